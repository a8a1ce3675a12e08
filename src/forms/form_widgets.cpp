/*
 * Makes the controls forms are built from: each function creates one under the given parent, which
 * then owns it, sets its object name and applies the settings forms share. Two private subclasses
 * adjust keyboard and size behaviour and are returned as their Qt base types, so callers never see
 * them. fillComboBox differs from the rest: it refills an existing drop-down from a statement's
 * rows.
 */
#include "forms/form_widgets.h"

#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Tab and Shift+Tab leave the picker for the next or the previous field, as in every other input. Inside it
// the arrow keys move between year, month and day, and typing fills them in turn: "20261216" is 2026. 12. 16.
class DatePicker : public QDateEdit
{
public:
    using QDateEdit::QDateEdit;

protected:
    // Calls QWidget's version directly, past the one in QDateTimeEdit, which would step through
    // year, month and day before letting the focus go.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// A value label keeps room for a short number while it shows nothing, and never less than its text needs
// (a minimum width of its own would let a layout cut "2532/26" to "2532/2").
class ValueLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override { return atLeastShortNumber(QLabel::minimumSizeHint()); }
    QSize sizeHint() const override { return atLeastShortNumber(QLabel::sizeHint()); }

private:
    static QSize atLeastShortNumber(QSize size)
    {
        // Only the width has a floor: a hint of 12 pixels becomes 60, while a hint of 85 stays 85.
        size.setWidth(qMax(size.width(), 60));
        return size;
    }
};

} // namespace

QPushButton *namedButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setMinimumHeight(30);
    return button;
}

QLineEdit *plainEdit(const QString &objectName, QWidget *parent, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(readOnly);
    return edit;
}

QDateEdit *datePicker(const QString &objectName, QWidget *parent, const QString &format)
{
    auto *picker = new DatePicker(parent);
    picker->setObjectName(objectName);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(format.isEmpty() ? TextValues::shortDateFormat() : format);
    return picker;
}

QComboBox *namedComboBox(const QString &objectName, QWidget *parent, const QStringList &items, bool editable)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(editable);
    box->addItems(items);
    return box;
}

// With rows A, B, C and B chosen before, Kept finds B again at index 1. If B is no longer among
// the rows, findText() returns -1 and nothing is chosen. When the statement gives no rows, every
// choice ends with nothing chosen.
void fillComboBox(QComboBox *box, Sql rows, ComboChoice choice)
{
    // Read before clear() wipes it. The null string stands for "nothing was chosen"; the index is
    // tested because an editable box can show typed text while no item is chosen.
    const QString chosen = box->currentIndex() < 0 ? QString() : box->currentText();
    // Stays in force until the function returns. Without it, handlers would run for the passing
    // states of clear() and of the first addItem().
    const QSignalBlocker quiet(box);
    box->clear();
    while (rows.next())
        box->addItem(rows.text(0));
    // A drop-down given items chooses its first by itself.
    if (choice == ComboChoice::Nothing)
        box->setCurrentIndex(-1);
    else if (choice == ComboChoice::Kept)
        box->setCurrentIndex(chosen.isNull() ? -1 : box->findText(chosen));
}

QGroupBox *namedGroup(const QString &objectName, const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    return box;
}

QCheckBox *namedCheckBox(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    return box;
}

DataGrid *namedGrid(const QString &objectName, const QString &accessibleName, QWidget *parent)
{
    auto *grid = new DataGrid(parent);
    grid->setObjectName(objectName);
    grid->setAccessibleName(accessibleName);
    return grid;
}

QLabel *valueLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new ValueLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    // Scales the font the label has at this point, so a 10 point font becomes 15 point.
    FormStyle::scaleFont(label, 1.5, true);
    return label;
}

QLabel *namedLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // QLabel otherwise guesses the format from the text and would render one that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *hintLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    QLabel *label = namedLabel(objectName, text, parent);
    FormStyle::setTextColor(label, FormStyle::red);
    return label;
}

QLabel *captionLabel(const QString &objectName, const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    // The buddy receives the focus when the caption's "&" shortcut is pressed. It must not be
    // null, as the next line uses it directly.
    label->setBuddy(buddy);
    buddy->setAccessibleName(caption);
    return label;
}

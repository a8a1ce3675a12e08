/*
 * Builds the small named controls that forms put together: each function creates a widget, gives
 * it its object name and hands it to the parent, which owns and deletes it. LabeledEdit joins a
 * label and an edit in one widget and forwards text() and setText() to the edit.
 */
#include "production/form_widgets.h"

#include "production/form_style.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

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

QDateEdit *datePicker(const QString &objectName, QWidget *parent)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(objectName);
    picker->setCalendarPopup(true);
    // The system format is read when the picker is made, so a later change of locale does not
    // alter an existing picker.
    picker->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    return picker;
}

QLabel *valueLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Plain text keeps QLabel from interpreting markup characters in the value as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(60);
    FormStyle::scaleFont(label, 1.5, true);
    return label;
}

// The buddy must already exist and must not be null, since its accessible name is set here. With a
// buddy, an ampersand in the caption marks a shortcut key, which QLabel supports for plain text
// only.
QLabel *captionLabel(const QString &objectName, const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    buddy->setAccessibleName(caption);
    return label;
}

LabeledEdit::LabeledEdit(const QString &objectName, const QString &caption, QWidget *parent, Caption where)
    : QWidget(parent), m_label(new QLabel(caption, this)), m_edit(new QLineEdit(this))
{
    // The name goes to the inner edit, not to this wrapper: looking up "LabeledEdit1" finds the
    // QLineEdit, and its label is "LabeledEdit1Label".
    m_edit->setObjectName(objectName);
    m_edit->setAccessibleName(caption);
    m_label->setObjectName(objectName + QStringLiteral("Label"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setBuddy(m_edit);
    // The two layout classes do not convert to each other, so the conditional needs both branches
    // cast to their common base.
    auto *layout = where == Caption::Above ? static_cast<QBoxLayout *>(new QVBoxLayout(this))
                                           : static_cast<QBoxLayout *>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(where == Caption::Above ? 2 : 6);
    layout->addWidget(m_label);
    // The stretch of 1 gives spare room to the edit, while the label keeps its own size.
    layout->addWidget(m_edit, 1);
}

QString LabeledEdit::text() const { return m_edit->text(); }

void LabeledEdit::setText(const QString &text) { m_edit->setText(text); }

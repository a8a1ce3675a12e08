/*
 * Walks a window's widgets and reports texts that outgrow their room or are cut off on screen.
 * misfits chooses the widgets, and labelText, groupTitle or buttonText turns each into a DrawnText
 * with the rectangle, font and flags it is drawn with. misfit measures that and returns an empty
 * string or a description. The window has to be shown first, as widgets with an empty visible
 * region are skipped.
 */
#include "support/text_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidget>

namespace {

// One text as a control draws it: laid out with flags in room, painted where the widget is on screen.
struct DrawnText
{
    const QWidget *widget;
    QString text;
    QFont font;
    // In the widget's own coordinates, like visibleRegion(), so misfit can compare the two.
    QRect room;
    int flags;
};

// The text as it reads on screen: "&&" is one "&", a single "&" marks the shortcut and is not drawn.
QString withoutMnemonic(const QString &text)
{
    // Matches the last & of a run. "&Save" becomes "Save", and "R&&D" is already "R&D" after the
    // removal. The replace below halves longer runs: "&&&&" becomes "&&&", then "&&".
    static const QRegularExpression single(QStringLiteral("&(?!&)"));
    QString shown = text;
    return shown.remove(single).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The lines the text breaks into in a room width pixels wide.
QStringList linesOf(const DrawnText &d)
{
    const QString text = d.flags & Qt::TextShowMnemonic ? withoutMnemonic(d.text) : d.text;
    if (!(d.flags & Qt::TextWordWrap))
        return text.split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // QTextLayout lays out a single paragraph, so each piece between newlines gets a layout of
        // its own.
        QTextLayout layout(paragraph, d.font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line ends, so it has to be set before the start and
            // length are read.
            line.setLineWidth(d.room.width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Empty when the lines lie inside the room and their ink inside the part of the widget on screen.
QString misfit(const DrawnText &d)
{
    const QFontMetrics metrics(d.font);
    const QRect layout = metrics.boundingRect(d.room, d.flags, d.text);
    const QStringList lines = linesOf(d);
    QRect ink;
    for (int i = 0; i < lines.size(); ++i) {
        const QRect glyphs = metrics.tightBoundingRect(lines.at(i));
        // The glyph rectangle is relative to the baseline. With layout.top() 4, height 15 and
        // ascent 12, the second line's baseline is 4 + 15 + 12 = 31; an accented capital with top
        // -14 then has ink from 17, above the line's own top at 19.
        const int baseline = layout.top() + i * metrics.height() + metrics.ascent();
        ink |= QRect(layout.left(), baseline + glyphs.top(), layout.width(), glyphs.height());
    }
    const QRect onScreen = d.widget->visibleRegion().boundingRect();
    // The layout is held against the room but the ink only against the visible part, so an accent
    // may rise above the room as long as it is not cut off.
    if (d.room.contains(layout) && onScreen.contains(ink))
        return QString();
    return QStringLiteral("%1 %2 \"%3\": the text takes %4 (its letters %5), its room is %6, on screen %7")
        .arg(QString::fromLatin1(d.widget->metaObject()->className()), d.widget->objectName(), d.text, rectText(layout),
             rectText(ink), rectText(d.room), rectText(onScreen));
}

DrawnText labelText(const QLabel *label)
{
    // As QLabel lays out plain text: inside its contents and margin, and its indent where it has a frame.
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align = label->alignment();
    int indent = label->indent();
    // A negative indent is QLabel's default and counts only with a frame: an "x" 8 pixels wide and
    // a margin of 1 give 8 / 2 - 1 = 3. Without a frame it stays negative and takes nothing off.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    // Only a label with a buddy treats & as a shortcut mark; in any other the & is drawn and takes
    // up room.
    const int flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (label->buddy() && label->text().contains(QLatin1Char('&')) ? Qt::TextShowMnemonic : 0);
    return {label, label->text(), label->font(), room, flags};
}

DrawnText groupTitle(const QGroupBox *box)
{
    // QGroupBox's own initStyleOption is protected, so the option is filled by hand. The style
    // places the title by these values, the check box among them, so they have to match what the
    // box paints with.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int flags = Qt::TextShowMnemonic | Qt::AlignLeft | int(box->alignment() & Qt::AlignHorizontal_Mask);
    return {box, box->title(), box->font(), room, flags};
}

DrawnText buttonText(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QRect room;
    int flags = Qt::TextShowMnemonic;
    if (qobject_cast<const QPushButton *>(button)) {
        // This rectangle holds icon and text together. With an icon 16 pixels wide the text's room
        // starts 16 + 4 = 20 pixels further right.
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!option.icon.isNull())
            room.setLeft(room.left() + option.iconSize.width() + 4);
        flags |= Qt::AlignCenter;
    } else {
        // Whatever is neither a push button nor a check box is measured as a radio button, so
        // misfits passes only these three kinds.
        const bool check = qobject_cast<const QCheckBox *>(button);
        room = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                               &option, button);
        if (!option.icon.isNull())
            room.setLeft(room.left() + option.iconSize.width() + 4);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    }
    return {button, button->text(), button->font(), room, flags};
}

bool isPlainText(const QLabel *label)
{
    // Rich text is left out because font metrics would measure its markup as letters.
    return label->pixmap().isNull() && (label->textFormat() == Qt::PlainText ||
                                        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
}

} // namespace

namespace TextFit {

QStringList misfits(QWidget *window)
{
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren leaves out the window itself, which may be a label or a button too.
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        // The second condition also drops widgets that are wholly covered or scrolled out of view,
        // so only texts in widgets that are at least partly on screen are judged.
        if (!w->isVisibleTo(window) || w->visibleRegion().isEmpty())
            continue;
        QString problem;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->text().isEmpty() && isPlainText(label))
                problem = misfit(labelText(label));
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            if (!box->title().isEmpty())
                problem = misfit(groupTitle(box));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            const bool drawsItsText =
                qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
            if (drawsItsText && !button->text().isEmpty())
                problem = misfit(buttonText(button));
        }
        if (!problem.isEmpty())
            found << window->objectName() + QStringLiteral(": ") + problem;
    }
    return found;
}

} // namespace TextFit

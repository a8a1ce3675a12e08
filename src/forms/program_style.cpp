#include "forms/program_style.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyleOption>

namespace {

// The label's top margin holds the room for accents; the property remembers how much of it is ours.
const char *const kLabelRoom = "accentRoom";

// Labels that hold a picture (a photo, the QR symbol) keep their whole rectangle for it.
bool showsText(const QLabel *label) { return !label->hasScaledContents() && label->pixmap().isNull(); }

void fitLabel(QLabel *label, int room)
{
    const int given = label->property(kLabelRoom).toInt();
    if (room == given)
        return;
    QMargins margins = label->contentsMargins();
    margins.setTop(margins.top() - given + room);
    label->setContentsMargins(margins);
    label->setProperty(kLabelRoom, room);
}

bool hasText(const QStyleOption *option)
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    return button && !button->text.isEmpty();
}

} // namespace

ProgramStyle::ProgramStyle() = default;

int ProgramStyle::accentRoom(const QFontMetrics &metrics)
{
    static const QString capitals = QStringLiteral("ÁÉÍÓÖŐÚÜŰ");
    return qMax(0, -metrics.tightBoundingRect(capitals).top() - metrics.ascent());
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                   const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty())
        return rect;
    // The title is drawn from the top of its rectangle: its accents rise above the rectangle by the room they
    // need, and must stay inside the group box. Where they would not, the title moves down, and the frame and
    // the contents with it.
    const QRect title = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
    const int down = qMax(0, accentRoom(option->fontMetrics) - (title.top() - option->rect.top()));
    switch (subControl) {
    case SC_GroupBoxLabel: {
        // Wide enough for the whole title, its blanks included: text that overflows its rectangle is clipped
        // to it, the accents above included.
        QRect label = rect.translated(0, down);
        label.setWidth(
            qMax(label.width(), option->fontMetrics.boundingRect(QRect(), Qt::TextShowMnemonic, box->text).width()));
        return label;
    }
    case SC_GroupBoxCheckBox:
        return rect.translated(0, down);
    case SC_GroupBoxFrame:
    case SC_GroupBoxContents:
        return rect.adjusted(0, down, 0, 0);
    default:
        return rect;
    }
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if ((element == SE_CheckBoxContents || element == SE_RadioButtonContents) && hasText(option))
        return rect.adjusted(0, accentRoom(option->fontMetrics), 0, 0);
    return rect;
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    QSize needed = QProxyStyle::sizeFromContents(type, option, size, widget);
    if ((type == CT_CheckBox || type == CT_RadioButton) && hasText(option))
        needed.rheight() += accentRoom(option->fontMetrics);
    return needed;
}

void ProgramStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    auto *label = qobject_cast<QLabel *>(widget);
    if (label && showsText(label)) {
        fitLabel(label, accentRoom(label->fontMetrics()));
        label->installEventFilter(this);
    }
}

void ProgramStyle::unpolish(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->removeEventFilter(this);
        fitLabel(label, 0);
    }
    QProxyStyle::unpolish(widget);
}

bool ProgramStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        if (auto *label = qobject_cast<QLabel *>(watched))
            fitLabel(label, accentRoom(label->fontMetrics()));
    return QProxyStyle::eventFilter(watched, event);
}

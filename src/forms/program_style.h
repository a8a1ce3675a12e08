// The look of the program's windows: the platform's own style, with room above every line of text for the
// dots and accents of Hungarian capitals ("Ö", "Ő", "Á"), which in some fonts rise above the ascent the font
// reports: the style would otherwise lay "Összesen:" out from the font's ascent and cut its dots off at the
// top of the label, the check box or the group box title. Start-up makes it the application's style.
#pragma once

#include <QProxyStyle>

class QFontMetrics;

class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ProgramStyle();

    // How many pixels the accents of capitals rise above the ascent of the font (0 where the font leaves room).
    static int accentRoom(const QFontMetrics &metrics);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/*
 * Puts the number into the one label of the control_number layout and moves it, converting
 * designer units to millimetres.
 */
#include "byproducts/control_number_layout_form.h"

namespace {

// 96 units are 25.4 mm, so 480 gives 127 mm.
double millimetres(int designerUnits) { return designerUnits * 25.4 / 96.0; }

} // namespace

TForm9::TForm9(QObject *parent) : LayoutForm(QStringLiteral("Form9"), QStringLiteral("control_number"), parent) {}

void TForm9::place(const QString &number, int top, int left)
{
    m_layout.setText(QStringLiteral("RLLabel1"), number);
    // QPointF takes x first, hence left before top.
    m_layout.moveTo(QStringLiteral("RLLabel1"), QPointF(millimetres(left), millimetres(top)));
}

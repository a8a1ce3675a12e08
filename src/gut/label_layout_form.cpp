/*
 * Fills the variable fields and the QR picture of a printed batch label and sends one copy to a
 * preset printer or through the print dialog.
 */
#include "gut/label_layout_form.h"

TForm45::TForm45(QObject *parent) : LayoutForm(QStringLiteral("Form45"), QStringLiteral("gut_label"), parent) {}

void TForm45::fill(const BatchLabel &label, const QString &qrBitmap)
{
    m_layout.setText(QStringLiteral("RLLabel5"), label.tartalom);
    m_layout.setText(QStringLiteral("RLLabel9"), label.kdatum);
    m_layout.setText(QStringLiteral("RLLabel10"), label.lezarva);
    m_layout.setText(QStringLiteral("RLLabel11"), label.fogyaszthato);
    m_layout.setText(QStringLiteral("RLMemo1"), QString());
    m_layout.setText(QStringLiteral("RLMemo1"), label.days);
    m_layout.setText(QStringLiteral("RLLabel17"), label.sorszam);
    m_layout.setText(QStringLiteral("RLLabel18"), label.quantity);
    m_layout.setImageFile(QStringLiteral("RLImage1"), qrBitmap);
}

bool TForm45::print(QWidget *parent)
{
    if (!printer())
        return printWithDialog(parent, 1);
    // Qualified, because this class's own print hides the base class's, so a plain print(1) would
    // not find it.
    LayoutForm::print(1);
    return true;
}

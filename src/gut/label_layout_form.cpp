#include "gut/label_layout_form.h"

#include "printing/report_output.h"

#include <QPrinter>

TForm45::TForm45(QObject *parent) : QObject(parent), m_layout(QStringLiteral("gut_label"))
{
    setObjectName(QStringLiteral("Form45"));
}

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
    if (!m_printer)
        return m_layout.printWithDialog(parent, 1);
    m_printer->setCopyCount(1);
    ReportOutput::print(m_layout.document(), *m_printer);
    return true;
}

/*
 * Adapts the general traceability form to live-animal intake by supplying its name, size, title
 * style and rows.
 */
#include "production/intake_traceability_form.h"

#include "production/traceability_data.h"

#include <QLabel>

TForm22::TForm22(QWidget *parent)
    : TraceabilityForm({.name = "Form22", .titlePanel = "BGRAPanel1", .size = {1180, 800}, .options = OnTop}, parent)
{
    // A gradient from white to black behind the title.
    titlePanel()->setStyleSheet(
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 black);"
                       " color: #c05000; border: 1px solid black; padding: 4px; }"));
}

// The period is passed on unchanged, so its format is a matter between the caller and
// TraceabilityData::intake().
Sql TForm22::rows(const QString &period) { return TraceabilityData::intake(period); }

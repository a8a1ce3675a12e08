#include "production/slaughter_traceability_form.h"

#include "production/traceability_data.h"

TForm23::TForm23(QWidget *parent) : TraceabilityForm(QStringLiteral("Form23"), QStringLiteral("Panel1"), parent)
{
    // The opener leaves this title as it is.
    setCaptions(QStringLiteral("Nyomonkövetés - vágásra adás"), QStringLiteral(" -= Nyomonkövetés - vágásra adás =- "));
}

Sql TForm23::rows(const QString &period) { return TraceabilityData::handover(period); }

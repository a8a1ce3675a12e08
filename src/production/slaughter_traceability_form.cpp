/*
 * Sets up the report on batches handed over to slaughter: the constructor gives TraceabilityForm
 * the titles and size, and rows() answers the period it receives with the handover statement.
 */
#include "production/slaughter_traceability_form.h"

#include "production/traceability_data.h"

// The opener leaves this title as it is.
TForm23::TForm23(QWidget *parent)
    : TraceabilityForm({.name = "Form23",
                        .caption = "Nyomonkövetés - vágásra adás",
                        .titlePanel = "Panel1",
                        .title = " -= Nyomonkövetés - vágásra adás =- ",
                        .size = {1180, 800},
                        .options = OnTop},
                       parent)
{}

Sql TForm23::rows(const QString &period) { return TraceabilityData::handover(period); }

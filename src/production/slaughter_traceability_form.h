// Traceability of the handover to slaughter: every batch of the deliveries of a period, as a report in the form.
#pragma once

#include "production/traceability_form.h"

#include <QPointer>

class TForm23 : public TraceabilityForm
{
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);

protected:
    Sql rows(const QString &period) override;
    QString templateName() const override { return QStringLiteral("nyom_vagas.lrf"); }
};

inline QPointer<TForm23> Form23;

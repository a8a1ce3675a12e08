// Traceability of the live-animal intake: the deliveries of a year, month or day as a report in the form.
#pragma once

#include "production/traceability_form.h"

#include <QPointer>

class TForm22 : public TraceabilityForm
{
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);

protected:
    Sql rows(const QString &period) override;
    QString templateName() const override { return QStringLiteral("nyom_besz.lrf"); }
};

inline QPointer<TForm22> Form22;

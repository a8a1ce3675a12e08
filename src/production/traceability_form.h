// What the two traceability report forms share: a period, "Keres", and the report shown inside the form.
#pragma once

#include "forms/form_base.h"
#include "printing/report_rows.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ReportPreview;
class Sql;

class TraceabilityForm : public FormBase
{
    Q_OBJECT
public:
    void BitBtn1Click(); // "Keres" (and Enter in "Időszak:"): the period's report in the form
    void BitBtn2Click(); // "Nyomtat": the shown report through the print dialog

    // The rows of the last search, as the report prints them.
    const ReportRows &reportRows() const { return m_rows; }

protected:
    TraceabilityForm(const Shape &shape, QWidget *parent);

    // The period's rows ("YYYY", "YYYY-MM" or "YYYY-MM-DD" as typed).
    virtual Sql rows(const QString &period) = 0;
    virtual QString templateName() const = 0;

    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormActivate();

    ReportPreview *frPreview1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    ReportRows m_rows;
};

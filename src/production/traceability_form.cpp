/*
 * Builds the period field, the buttons and the embedded preview, and runs the search and print
 * cycle. A search gets its rows and its template from the derived form through rows() and
 * templateName(), keeps the rows in m_rows and opens the report in the preview. Printing runs no
 * query and acts on what the preview holds.
 */
#include "production/traceability_form.h"

#include "core/sql.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "printing/report_preview.h"
#include "printing/reports.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// build() runs before the derived form is constructed, so virtual calls made during it stop at
// this class. rows() and templateName() are pure here and must not be called from the build steps.
TraceabilityForm::TraceabilityForm(const Shape &shape, QWidget *parent) : FormBase(shape, parent) { build(); }

void TraceabilityForm::buildControls()
{
    frPreview1 = new ReportPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    Edit1 = plainEdit(QStringLiteral("Edit1"), this);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Időszak:"), Edit1, this);
    Label2 = hintLabel(QStringLiteral("Label2"), QStringLiteral("* formátum: YYYY, vagy YYYY-MM,"), this);
    Label3 = hintLabel(QStringLiteral("Label3"), QStringLiteral("vagy YYYY-MM-DD!"), this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Keres"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Nyomtat"), this);
}

void TraceabilityForm::buildLayout()
{
    auto *side = new QVBoxLayout;
    side->addWidget(Label1);
    side->addWidget(Edit1);
    side->addWidget(Label2);
    side->addWidget(Label3);
    side->addSpacing(12);
    side->addWidget(BitBtn1);
    side->addWidget(BitBtn2);
    side->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(frPreview1, 1);
    body->addLayout(side);
    stackRows({{body, 1}});
}

void TraceabilityForm::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TraceabilityForm::BitBtn1Click}, {BitBtn2, &TraceabilityForm::BitBtn2Click}});
    // Enter in "Időszak:" (Edit1KeyDown) searches as "Keres" does.
    guardedConnect(Edit1, &QLineEdit::returnPressed, this, &TraceabilityForm::BitBtn1Click);
    connect(this, &FormBase::userActivated, this, &TraceabilityForm::FormActivate);
}

void TraceabilityForm::showEvent(QShowEvent *event)
{
    FormBase::showEvent(event);
    // Showing the form puts the cursor in the period field, just as userActivated does.
    FormActivate();
}

void TraceabilityForm::FormActivate() { Edit1->setFocus(); }

void TraceabilityForm::BitBtn1Click()
{
    Sql q = rows(Edit1->text());
    // m_rows is replaced before the report opens, so the report is given the same rows that
    // reportRows() returns.
    m_rows = ReportRows(q);
    frPreview1->setDocument(Reports::open(templateName(), m_rows, {{QStringLiteral("idoszak"), Edit1->text()}}));
}

void TraceabilityForm::BitBtn2Click() { frPreview1->print(); }

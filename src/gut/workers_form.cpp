/*
 * Shows the stored workers in a grid and lets the user add one by name, or edit and delete them
 * through the navigator. Both paths end in workersChanged, so that another form can read its list
 * again. The button's path reloads the grid itself, while the navigator is handed reload as its
 * refresh action.
 */
#include "gut/workers_form.h"

#include "core/database.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "gut/gut_data.h"

#include <QHBoxLayout>
#include <QPushButton>

TForm54::TForm54(QWidget *parent)
    : FormBase({.name = "Form54", .caption = "Új dolgozó", .size = {420, 460}, .options = OnTop | CloseOnly}, parent)
{
    // Runs from this constructor because a virtual call made while FormBase is being constructed
    // would not reach the overrides below.
    build();
}

void TForm54::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Dolgozó neve:"), this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Dolgozók"), this);
    DBGrid1->setHiddenColumns({QStringLiteral("ID")});
    // Takes the grid as an argument, so DBGrid1 has to exist by now.
    DBNavigator1 = new DbNavigator(QStringLiteral("DBNavigator1"), DBGrid1,
                                   {QStringLiteral("bdolgozo"), QStringLiteral("ID"), {QStringLiteral("nev")}},
                                   {DbNavigator::Delete, DbNavigator::Edit, DbNavigator::Post, DbNavigator::Refresh},
                                   Qt::Horizontal, this);
    DBNavigator1->setRefresh([this] { reload(); });
}

void TForm54::buildLayout()
{
    auto *entry = new QHBoxLayout;
    entry->addWidget(LabeledEdit1->block(), 1);
    entry->addWidget(BitBtn1, 0, Qt::AlignBottom);
    stackRows({{entry}, {DBGrid1, 1}, {DBNavigator1}});
}

void TForm54::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm54::BitBtn1Click}});
    connect(DBNavigator1, &DbNavigator::stored, this, &TForm54::workersChanged);
}

// Made at start-up: a database the program must not work on (start-up closed it) is not read.
void TForm54::FormCreate()
{
    if (Database::connection().isOpen())
        reload();
}

void TForm54::reload() { DBGrid1->loadAndFit(GutData::workers()); }

void TForm54::BitBtn1Click()
{
    if (!FieldCheck::require(LabeledEdit1, !LabeledEdit1->text().isEmpty(),
                             QStringLiteral("Nevet kell megadni a rögzítéshez")))
        return;
    // The name is stored before the box is cleared, and the grid is reloaded before listeners hear
    // of the change.
    GutData::addWorker(LabeledEdit1->text());
    LabeledEdit1->clear();
    reload();
    emit workersChanged();
}

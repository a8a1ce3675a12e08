/*
 * Lists one of four gate logs at a time in a shared grid and prints or exports the rows that grid
 * holds. A group's index, 0 to 3, ties together its entry in kGroups, its controls in m_groups and
 * its two button handlers, so these must keep the same order. A search shows that group's print
 * button alone and starts a background read; printing and saving wait for the read before they
 * take the rows. The report title is static state shared by all prints of the program run.
 */
#include "gates/gate_printing_form.h"

#include "export/spreadsheet_save.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "printing/reports.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct GroupPlan
{
    GateData::Log log;
    const char *caption;
    const char *templateName;
    const char *title; // the report title its print sets; nullptr keeps the last one
};

// Entry i serves GroupBox i + 1, so entry 2, the foreign log, belongs to GroupBox3. The two
// dirty-zone entries share one template and are told apart on paper by their titles.
const GroupPlan kGroups[] = {
    {GateData::Log::Staff, " Személyi bejáraton érkezés ", "szemelykapu.lrf", nullptr},
    {GateData::Log::DirtyDomestic, "Szennyes Övezet - Belföldi belépések ", "szennyeskb.lrf",
     "Szennyes övezeti kapu belföldi forgalma"},
    {GateData::Log::DirtyForeign, " Szennyes Övezet - Külföldi belépések", "szennyeskb.lrf",
     "Szennyes övezeti kapu külföldi forgalma"},
    {GateData::Log::Clean, "Tiszta Övezeti kapu - Hússzállítás forgalom", "tisztaovezeti.lrf",
     "Tiszta övezeti kapu hús-szállító forgalma"},
};

// Lives for the program run, whatever becomes of the form.
QString &title()
{
    static QString text;
    return text;
}

} // namespace

TForm29::TForm29(QWidget *parent)
    : FormBase({.name = "Form29", .titlePanel = "Panel3", .size = {1020, 760}, .options = OnTop}, parent)
{
    build();
}

QString TForm29::reportTitle() { return title(); }

void TForm29::buildControls()
{
    for (int i = 0; i < 4; ++i) {
        Group &g = m_groups[i];
        g.box = namedGroup(QStringLiteral("GroupBox%1").arg(i + 1), QString::fromUtf8(kGroups[i].caption), this);
        g.period = new LabeledEdit(QStringLiteral("LabeledEdit%1").arg(i + 1), QStringLiteral("Időszak: "), g.box,
                                   LabeledEdit::Caption::Left);
        // Button numbers run in pairs: group i searches with number 2i + 1 and prints with 2i + 2,
        // so i = 2 gives Button5 and Button6.
        g.search = namedButton(QStringLiteral("Button%1").arg(2 * i + 1), QStringLiteral("Keres"), g.box);
        g.print = namedButton(QStringLiteral("Button%1").arg(2 * i + 2), QStringLiteral("Nyomtat"), g.box);
        // Nothing has been searched yet, so there are no rows to print; search shows the button
        // later.
        g.print->setVisible(false);
    }
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Belépések"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("XLS mentés"), this);
    BitBtn2->setMinimumSize(140, 40);
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, SpreadsheetExport::Format::Xls, QStringLiteral("xls"));
}

void TForm29::buildLayout()
{
    auto *groups = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const Group &g = m_groups[i];
        auto *row = new QHBoxLayout(g.box);
        row->addWidget(g.period->block(), 1);
        row->addWidget(g.search);
        row->addWidget(g.print);
        // A hidden "Nyomtat" keeps its place, so the group does not change its look when it appears.
        QSizePolicy keep = g.print->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        g.print->setSizePolicy(keep);
        // Two rows of two: index 2 goes to row 1, column 0.
        groups->addWidget(g.box, i / 2, i % 2);
    }
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BitBtn2);
    stackRows({{groups}, {DBGrid1, 1}, {bottom}});
}

void TForm29::connectHandlers()
{
    connectClicks(this, {{m_groups[0].search, &TForm29::Button1Click},
                         {m_groups[1].search, &TForm29::Button3Click},
                         {m_groups[2].search, &TForm29::Button5Click},
                         {m_groups[3].search, &TForm29::Button7Click},
                         {m_groups[0].print, &TForm29::Button2Click},
                         {m_groups[1].print, &TForm29::Button4Click},
                         {m_groups[2].print, &TForm29::Button6Click},
                         {m_groups[3].print, &TForm29::Button8Click},
                         {BitBtn2, &TForm29::BitBtn2Click}});
}

void TForm29::Button1Click() { search(0); }
void TForm29::Button3Click() { search(1); }
void TForm29::Button5Click() { search(2); }
void TForm29::Button7Click() { search(3); }
void TForm29::Button2Click() { print(0); }
void TForm29::Button4Click() { print(1); }
void TForm29::Button6Click() { print(2); }
void TForm29::Button8Click() { print(3); }

void TForm29::search(int group)
{
    // The grid holds one log at a time. Hiding the other print buttons keeps its rows from going
    // through another group's template, and clearing the other periods leaves only the text that
    // belongs to the list shown.
    for (int i = 0; i < 4; ++i) {
        m_groups[i].print->setVisible(i == group);
        if (i != group)
            m_groups[i].period->clear();
    }
    // The log and the period text are copied into the lambda on the calling thread, because the
    // read runs in the background, where widgets must not be touched.
    DBGrid1->loadInBackground([log = kGroups[group].log, period = m_groups[group].period->text()](QSqlDatabase db) {
        return GateData::logOfPeriod(log, period, db);
    });
}

// Every row of the last search, a list still being read waited for.
void TForm29::print(int group)
{
    // Set before the wait, so the title changes even when the list does not load and no preview
    // opens.
    if (kGroups[group].title)
        title() = QString::fromUtf8(kGroups[group].title);
    if (!DBGrid1->waitUntilLoaded())
        return;
    Reports::preview(this, QString::fromLatin1(kGroups[group].templateName), DBGrid1->rows(),
                     [](const QString &name) -> std::optional<QString> {
                         // The title is looked up when the preview asks for it, and the name is
                         // matched without regard to case; other names get no value from here.
                         if (name.compare(QLatin1String("idoszak"), Qt::CaseInsensitive) == 0)
                             return title();
                         return std::nullopt;
                     });
}

void TForm29::BitBtn2Click()
{
    // rows() is dereferenced here, so it may be used only after the wait has reported success.
    if (DBGrid1->waitUntilLoaded())
        SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(), {});
}

/*
 * Keeps the ribbon as one constant table of tabs, panes and buttons and answers lookups against
 * it. tabs hands out the whole table, place finds where a button sits, and two functions give the
 * design state by name. Names tie these together, so renaming a row also means changing the
 * literals in visibleByDesign or selectedByDesign that mention it. Row order does not follow the
 * numbers in the names: SpkTab10 comes third.
 */
#include "core/ribbon_plan.h"

#include <array>

namespace {

// Tabs in ribbon order; each pane holds one large button.
const std::array<RibbonPlan::Tab, 14> kTabs{{
    {"SpkTab1",
     "Adatlap kitöltő",
     0x3d7a3d,
     {{"SpkPane1", "Brenkor kitöltő", "SpkLargeButton1", "Rögzít", "✎"},
      {"SpkPane2", "Tavin kitöltő", "SpkLargeButton2", "Rögzít", "✎"},
      {"SpkPane3", "Morvik kitöltő", "SpkLargeButton3", "Rögzít", "✎"},
      {"SpkPane4", "KELBO-Darm kitöltő", "SpkLargeButton4", "Rögzít", "✎"}}},
    {"SpkTab2",
     "OMNIR kitöltő",
     0x6a4c93,
     {{"SpkPane10", "OMNIR kitöltő", "SpkLargeButton10", "Rögzít", "✍"},
      {"SpkPane36", "Statisztika", "SpkLargeButton36", "Statisztika", "∑"}}},
    {"SpkTab10",
     "Kapuk-Bejárat",
     0x8a5a19,
     {{"SpkPane19", "Személyi bejárat", "SpkLargeButton19", "Személyi belépések", "☺"},
      {"SpkPane28", "Tiszta övezeti kapu", "SpkLargeButton28", "Tiszta övezeti kapu", "✓"},
      {"SpkPane24", "Szennyes belföld", "SpkLargeButton24", "Szennyes Belföld", "⇦"},
      {"SpkPane25", "Szennyes külföld", "SpkLargeButton25", "Szennyes Külföld", "✈"},
      {"SpkPane26", "Nyomtat", "SpkLargeButton26", "Nyomtat", "☰"}}},
    {"SpkTab5",
     "Egyéb adatlapok",
     0x5b6770,
     {{"SpkPane11", "Ellenőrzés", "SpkLargeButton11", "Kábító", "⚡"},
      {"SpkPane41", "Nyomonkövetés", "SpkLargeButton41", "Csomagolóanyag", "♻"}}},
    {"SpkTab3",
     "Beszállítások",
     0x2a6f97,
     {{"SpkPane9", "Összes", "SpkLargeButton9", "Betölt", "☷"},
      {"SpkPane5", "2018", "SpkLargeButton5", "Betölt", "☰"},
      {"SpkPane6", "2019", "SpkLargeButton6", "Betölt", "☰"},
      {"SpkPane7", "2020", "SpkLargeButton7", "Betölt", "☰"},
      {"SpkPane8", "2021", "SpkLargeButton8", "Betölt", "☰"},
      {"SpkPane38", "2022", "SpkLargeButton38", "Betölt", "☰"},
      {"SpkPane40", "2023", "SpkLargeButton40", "Betölt", "☰"},
      {"SpkPane17", "Statisztikák", "SpkLargeButton17", "Megnyit", "∑"}}},
    {"SpkTab4",
     "Szállítólevél - Bárca",
     0x1f7a6d,
     {{"SpkPane12", "Bárca", "SpkLargeButton12", "Rögzít", "№"},
      {"SpkPane32", "Súlyok rögzítése", "SpkLargeButton32", "Felvitel", "⚖"},
      {"SpkPane20", "Karbantartás", "SpkLargeButton20", "Karbantartás", "⚙"}}},
    {"SpkTab12",
     "Statisztika",
     0x9b2f2f,
     {{"SpkPane31", "1099 Áruforgalmi mérleg", "SpkLargeButton31", "Havi statisztika", "∑"},
      {"SpkPane30", "Vágás", "SpkLargeButton30", "Vágási satisztika", "✂"},
      {"SpkPane42", "Beszállítás", "SpkLargeButton42", "Fertőzött területek", "☣"},
      {"SpkPane43", "NebiH", "SpkLargeButton43", "Beszállítás adatok", "⚑"}}},
    {"SpkTab7",
     "Vágási adatok",
     0xa0522d,
     {{"SpkPane15", "Rögzít", "SpkLargeButton15", "Rögzítés", "✂"},
      {"SpkPane16", "Keres", "SpkLargeButton16", "Nyomonkövetés", "⌕"},
      {"SpkPane18", "Listák", "SpkLargeButton18", "Listázás", "☰"},
      {"SpkPane27", "Hétvégére", "SpkLargeButton27", "Hétvégére marad", "❄"}}},
    {"SpkTab9", "Napi Vágás kiírás", 0xb5651d, {{"SpkPane23", "Napi kiírás", "SpkLargeButton23", "Rögzít", "☑"}}},
    {"SpkTab8",
     "Nyomonkövetés",
     0x2e5e4e,
     {{"SpkPane21", "Élőállat átvétel", "SpkLargeButton21", "Megnyit", "⌕"},
      {"SpkPane22", "Vágásra adás", "SpkLargeButton22", "Megnyit", "⌕"}}},
    {"SpkTab14", "Karbantartási napló", 0x50606e, {{"SpkPane37", "Alaprajz", "SpkLargeButton37", "Hibajegyzék", "⚒"}}},
    {"SpkTab13",
     "Bélfeldolgozás",
     0x7a4a6b,
     {{"SpkPane33", "Új sorszám", "SpkLargeButton33", "Sorszám kiadás", "№"},
      {"SpkPane34", "Napi rögzítés", "SpkLargeButton34", "Napi rögzítés", "✎"},
      {"SpkPane35", "Lezárás, nyomtatás", "SpkLargeButton35", "Lezárás, nyomtatás", "⚗"},
      {"SpkPane39", "Nyomtatás", "SpkLargeButton39", "Listák nyomtatása", "☰"}}},
    {"SpkTab6",
     "Mosási igazolás",
     0x1b6ca8,
     {{"SpkPane13", "Nemzetközi - Belföldi", "SpkLargeButton13", "Új igazolás nyomtatása", "♨"},
      {"SpkPane14", "Magyar", "SpkLargeButton14", "Rögzít", "♨"}}},
    {"SpkTab11", "Üzenetküldő", 0x3a7d44, {{"SpkPane29", "Üzenetek", "SpkLargeButton29", "Belépés", "✉"}}},
}};

} // namespace

namespace RibbonPlan {

// The span points into kTabs, which lives until the program ends, so a caller may keep it. The
// array's length is fixed at 14: a fifteenth row does not compile until it is raised, and a
// removed row leaves an empty tab with null names at the end unless it is lowered.
std::span<const Tab> tabs() { return kTabs; }

// Answers by exclusion, so a name that no tab or pane has also counts as visible. A pane is judged
// apart from its tab: SpkPane21 gives true although its tab SpkTab8 is hidden, so the tab has to
// be asked about as well.
bool visibleByDesign(const QString &tabOrPane)
{
    return tabOrPane != QLatin1String("SpkTab1") && tabOrPane != QLatin1String("SpkTab8") &&
           tabOrPane != QLatin1String("SpkPane14");
}

// This must stay a tab that visibleByDesign shows; the first row, SpkTab1, is not one.
QString selectedByDesign() { return QStringLiteral("SpkTab12"); }

// Compares the button's name exactly, case included, in row order. SpkLargeButton36 gives SpkTab2
// and SpkPane36: pane and button share a number, but the tab cannot be worked out from it. Both
// pointers must be non-null, since a hit writes through them untested.
bool place(const QString &button, QString *tab, QString *pane)
{
    // The names are plain ASCII, so the Latin-1 conversion keeps them whole; captions and symbols
    // hold other characters and would not survive it.
    for (const Tab &t : kTabs)
        for (const Button &b : t.buttons)
            if (button == QLatin1String(b.button)) {
                *tab = QString::fromLatin1(t.name);
                *pane = QString::fromLatin1(b.pane);
                return true;
            }
    // A miss leaves both outputs as the caller had them.
    return false;
}

} // namespace RibbonPlan

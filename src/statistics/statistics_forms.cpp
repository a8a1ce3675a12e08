/*
 * Holds the table that ties ribbon buttons to the statistics windows they open. Each row names a
 * button and a form class and carries a function that makes the window, followed by its texts and
 * a flag.
 */
#include "statistics/statistics_forms.h"

#include "statistics/authority_report_form.h"
#include "statistics/delivery_browser_form.h"
#include "statistics/delivery_statistics_form.h"
#include "statistics/infected_areas_form.h"
#include "statistics/slaughter_statistics_form.h"
#include "statistics/trade_balance_form.h"

namespace StatisticsForms {

// Every statistics form is made anew on each press and freed when it closes.
const FormEntries &formTable()
{
    // The table is built on the first call. Each function hands perPress the global pointer of its
    // form; Form15, for one, is a QPointer and turns null when its window is deleted. The seven
    // TForm2 rows run the same code and differ only in button name and title, so a further year
    // needs only another row.
    static const FormEntries rows = {
        {"SpkLargeButton17", "TForm15", [](QWidget *) { return perPress(Form15); }, "Statisztikák",
         " -= Statisztikák =- ", true},
        {"SpkLargeButton30", "TForm37", [](QWidget *) { return perPress(Form37); }, "Vágási statisztikák",
         " -= Vágási statisztikák =- ", false},
        {"SpkLargeButton31", "TForm36", [](QWidget *) { return perPress(Form36); },
         "1099 Áruforgalmi statisztika lekérdezés", " -= 1099 Áruforgalmi statisztika lekérdezés =- ", false},
        {"SpkLargeButton42", "TForm58", [](QWidget *) { return perPress(Form58); }, nullptr, nullptr, true},
        {"SpkLargeButton43", "TForm59", [](QWidget *) { return perPress(Form59); }, "NéBiH beszállítás feladás",
         "NéBiH beszállítás feladás", true},
        {"SpkLargeButton5", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2018 =-", true},
        {"SpkLargeButton6", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2019 =-", true},
        {"SpkLargeButton7", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2020 =-", true},
        {"SpkLargeButton8", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2021 =-", true},
        {"SpkLargeButton38", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2022 =-", true},
        {"SpkLargeButton40", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2023 =-", true},
        {"SpkLargeButton9", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= Összes beszállítás =-",
         true},
    };
    // The table is static, so the returned reference stays valid after the call.
    return rows;
}

} // namespace StatisticsForms

#include "statistics/statistics_forms.h"

#include "statistics/delivery_browser_form.h"

namespace StatisticsForms {

// Every statistics form is made anew on each press and freed when it closes.
const FormEntries &formTable()
{
    static const FormEntries rows = {
        {"SpkLargeButton5", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2018 =-", true},
        {"SpkLargeButton6", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2019 =-", true},
        {"SpkLargeButton7", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2020 =-", true},
        {"SpkLargeButton8", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2021 =-", true},
        {"SpkLargeButton38", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2022 =-", true},
        {"SpkLargeButton40", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= 2023 =-", true},
        {"SpkLargeButton9", "TForm2", [](QWidget *) { return perPress(Form2); }, nullptr, "-= Összes beszállítás =-",
         true},
    };
    return rows;
}

} // namespace StatisticsForms

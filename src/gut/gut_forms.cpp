/*
 * Ties control panel buttons to the forms they open, and makes the three start-up forms, which are
 * then reached through Form45, Form46 and Form54.
 */
#include "gut/gut_forms.h"

#include "gut/batch_number_form.h"
#include "gut/batch_trace_form.h"
#include "gut/closing_form.h"
#include "gut/daily_recording_form.h"
#include "gut/gut_lists_form.h"
#include "gut/label_layout_form.h"
#include "gut/workers_form.h"

namespace GutForms {

// Each form carries its own title panel; the opener sets the window caption only.
const FormEntries &formTable()
{
    // Built at the first call and kept, so the returned reference stays valid. Each opener ignores
    // the widget handed to it and works on its form's global pointer.
    static const FormEntries rows = {
        {"SpkLargeButton33", "TForm42", [](QWidget *) { return perPress(Form42); },
         "Bélfeldolgozás   => sorszám kiadás", nullptr, true},
        {"SpkLargeButton34", "TForm43", [](QWidget *) { return perPress(Form43); },
         "Bélfeldolgozás   => napi adatfeltöltés", nullptr, true},
        {"SpkLargeButton35", "TForm44", [](QWidget *) { return perPress(Form44); },
         "Bélfeldolgozás   => lezárás és nyomtatás", nullptr, true},
        {"SpkLargeButton39", "TForm55", [](QWidget *) { return perPress(Form55); }, "Listák nyomtatása", nullptr, true},
    };
    return rows;
}

// A second call would replace the pointer while the first form lived on.
void createForm45() { Form45 = new TForm45; }
void createForm46() { Form46 = new TForm46; }
void createForm54() { Form54 = new TForm54; }

} // namespace GutForms

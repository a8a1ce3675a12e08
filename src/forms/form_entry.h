// One row of the control panel's form table: the ribbon button, the form it opens, the captions the opener
// gives it and how it is shown. Each subsystem supplies the rows of its own forms; a start-up form is made
// by its subsystem's factory, named in the shell's start-up order.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

#include <vector>

struct FormEntry
{
    const char *button;                       // SpkLargeButton12, BitBtn1, Button1
    const char *form;                         // the form's class: TForm10
    FormBase *(*open)(QWidget *controlPanel); // a new instance, or the one made at start-up
    const char *caption;                      // window caption; nullptr leaves the form's own
    const char *title;                        // title panel caption; nullptr when the form has none
    bool modal;
};

using FormEntries = std::vector<FormEntry>;

// A form made anew on each press: stored in its form variable, freed when it closes.
template <typename Form>
FormBase *perPress(QPointer<Form> &variable)
{
    variable = new Form;
    variable->setAttribute(Qt::WA_DeleteOnClose);
    return variable;
}

// A form made once at start-up and kept for the run.
struct StartupForm
{
    const char *form; // TForm20
    void (*create)();
};

// Which form each ribbon button opens, with the captions the control panel gives it and how it is shown.
#pragma once

#include <QString>

class FormBase;
class QWidget;

struct FormEntry
{
    const char *button;                       // SpkLargeButton12, BitBtn1, Button1
    FormBase *(*open)(QWidget *controlPanel); // a new instance, or the one made at start-up
    const char *caption;                      // window caption; nullptr leaves the form's own
    const char *title;                        // title panel caption; nullptr when the form has none
    bool modal;
};

namespace FormTable {

// The entry of a button, or nullptr while its form does not exist yet.
const FormEntry *find(const QString &button);

// Opens the button's form: caption, title panel, then modal (returns when it closes) or modeless.
// A button without a form does nothing.
void open(const QString &button, QWidget *controlPanel);

} // namespace FormTable

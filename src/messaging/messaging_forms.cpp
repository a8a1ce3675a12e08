#include "messaging/messaging_forms.h"

#include "messaging/messenger_form.h"

namespace MessagingForms {

// The messenger is made anew on each press and from the new-message notice, and freed when it closes.
const FormEntries &formTable()
{
    static const FormEntries rows = {
        {"SpkLargeButton29", "TForm34", [](QWidget *) { return perPress(Form34); }, "Egy rém egyszerű Üzenetküldő",
         nullptr, true},
    };
    return rows;
}

} // namespace MessagingForms

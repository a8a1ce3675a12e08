#include "orders/orders_forms.h"

#include "orders/order_form.h"

namespace OrdersForms {

// The control panel's "Rendelések" button, which stays hidden and disabled: no user level reaches it.
const FormEntries &formTable()
{
    static const FormEntries rows = {
        {"BitBtn1", "TForm39", [](QWidget *) { return perPress(Form39); }, "Rendelések", nullptr, true},
    };
    return rows;
}

} // namespace OrdersForms

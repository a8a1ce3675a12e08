/*
 * Runs a handler's body and turns an exception from it into an error dialog.
 */
#include "forms/guarded.h"

#include "core/app_error.h"
#include "forms/message_box.h"

namespace Guard {

void run(QWidget *parent, const std::function<void()> &body)
{
    try {
        body();
    } catch (const AppError &e) {
        // An AppError's text is shown as it is, without the unexpected-error heading of the other
        // branches.
        MessageBox::error(parent, e.text());
    } catch (const std::exception &e) {
        MessageBox::error(parent, QStringLiteral("Váratlan hiba történt.\n\n") + QString::fromUtf8(e.what()));
    } catch (...) {
        MessageBox::error(parent, QStringLiteral("Váratlan hiba történt."));
    }
}

} // namespace Guard

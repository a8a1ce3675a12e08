// Waiting for work of the background that the next step needs whole (a print of a list still being read):
// the wait cursor shows, the windows repaint, and no input is taken until it is done.
#pragma once

#include <functional>

namespace BusyWait {

// Returns at once when done() already holds.
void until(const std::function<bool()> &done);

} // namespace BusyWait

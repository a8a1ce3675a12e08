// The readings the stunner check form proposes, as the plant's practice has them: the usual voltage and
// current of the equipment, which the checker overwrites with what the meter shows.
#pragma once

#include <QString>

namespace ProposedReadings {

// A whole number of volts from 225 to 234.
QString voltage();
// Amperes r with 1.2 <= r < 1.4, with two decimals and "." ("1.40" where r rounds up to it).
QString current();

} // namespace ProposedReadings

/*
 * Draws a random voltage and current as text, new on each call, for a form to prefill.
 */
#include "checks/proposed_readings.h"

#include <QRandomGenerator>

namespace ProposedReadings {

QString voltage() { return QString::number(QRandomGenerator::global()->bounded(225, 235)); }

QString current() { return QString::number(1.2 + QRandomGenerator::global()->bounded(0.2), 'f', 2); }

} // namespace ProposedReadings

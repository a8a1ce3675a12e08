/*
 * Fills a data-driven test's table, so the test function runs once per server path.
 */
#include "support/stalling_servers.h"

#include <QtTest>

namespace StallingServers {

void addRows()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("silent") << "silent/";
    QTest::newRow("dripping") << "drip/";
}

} // namespace StallingServers

/*
 * Runs a Python script on the exported file and turns the JSON it prints into a ReadBack. Each
 * sheet adds one entry to sheetNames and one to sheets, so the same index serves both lists.
 */
#include "support/spreadsheet_reader.h"

#include "support/host_program.h"

#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace {
// Nulls go only from the end, so the other cells keep their columns: [null, 5, null] becomes
// [null, 5], and a row of nulls becomes empty.
QJsonArray withoutTrailingEmpties(QJsonArray row)
{
    while (!row.isEmpty() && row.last().isNull())
        row.removeLast();
    return row;
}
} // namespace

ReadBack readSpreadsheet(const QString &fileName)
{
    QProcess reader;
    HostProgram::start(reader, QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(VP_SOURCE_DIR "/tests/support/read_spreadsheet.py"), fileName});
    ReadBack result;
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
        // qFail records the failure but does not end the calling test function, which carries on
        // with the empty result.
        QTest::qFail(qPrintable(QStringLiteral("the reader could not open %1: %2")
                                    .arg(fileName, QString::fromUtf8(reader.readAllStandardError()))),
                     __FILE__, __LINE__);
        return result;
    }
    const QJsonObject doc = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    for (const QJsonValue &sheet : doc.value(QStringLiteral("sheets")).toArray()) {
        result.sheetNames << sheet[QStringLiteral("name")].toString();
        QJsonArray rows;
        for (const QJsonValue &row : sheet[QStringLiteral("rows")].toArray())
            rows.append(withoutTrailingEmpties(row.toArray()));
        result.sheets << rows;
    }
    result.warnings = doc.value(QStringLiteral("warnings")).toString();
    for (const QJsonValue &fault : doc.value(QStringLiteral("structure")).toArray())
        result.structure << fault.toString();
    return result;
}

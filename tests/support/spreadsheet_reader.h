// Reads an exported XLS or XLSX file back through real readers (xlrd, openpyxl) for a test.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

struct ReadBack
{
    QStringList sheetNames;
    QList<QJsonArray> sheets; // per sheet: rows, each a QJsonArray of null, number or text (trailing
                              // empty cells left off)
    QString warnings;         // what xlrd complained about
    QStringList structure;    // faults of the XLS record layout
};

// Fails the running test (and returns an empty result) when the reader cannot open the file.
ReadBack readSpreadsheet(const QString &fileName);

// 100,000 deliveries (all 27 columns) exported to XLSX and to XLS, against the time the database's own
// client takes to dump the same statement to a file: from the rows a grid holds (a form's button) and
// from the statement itself (its own time included). Run by scripts/bench-export, which loads the data.
//
// Targets: each export under 3 seconds and within 3 times the client's dump. Then where the time of a
// grid's XLSX export goes: this program's share (the grid's texts read, numbers parsed, texts made UTF-8),
// libxlsxwriter writing the cells as sheet XML into its temporary file, and the closing, which compresses
// that XML into the zip.
#include "core/app_error.h"
#include "core/database.h"
#include "core/sql.h"
#include "export/spreadsheet_export.h"
#include "export/xlsx_writer.h"
#include "forms/text_table_model.h"
#include "support/bench_setup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const QString kStatement = QStringLiteral("SELECT * FROM beszallitasok ORDER BY ID LIMIT 100000");
constexpr int kRuns = 3;
constexpr double kTargetSeconds = 3.0;
constexpr double kTargetRatio = 3.0;

double median(const std::function<void()> &run) { return BenchSetup::medianSeconds(kRuns, run); }

void clientDump(const ConnectionParams &p, const QString &file)
{
    BenchSetup::runClient(p, {QStringLiteral("--batch"), QStringLiteral("--execute=") + kStatement}, QString(), file);
}

// Runs the statement and exports its rows as they are read.
void exportStatement(const QString &file, SpreadsheetExport::Format format)
{
    Sql q(kStatement);
    q.exec();
    QueryRows rows(q);
    SpreadsheetExport::write(rows, file, format);
}

// Exports rows a grid already holds: what a form's "XLS mentés" button does.
void exportGrid(const TextTableModel &grid, const QString &file, SpreadsheetExport::Format format)
{
    ModelRows rows(grid);
    SpreadsheetExport::write(rows, file, format);
}

struct XlsxPhases
{
    double converting = 0, cells = 0, closing = 0;
    qsizetype textBytes = 0;
};

// Each cell of the grid as the export hands it on: a number where the column holds numbers, else its text
// in UTF-8, written to the sheet when one is given. Returns the UTF-8 bytes of the texts made here.
qsizetype passCells(const TextTableModel &grid, XlsxWriter *sheet)
{
    qsizetype bytes = 0;
    for (int c = 0; c < grid.columnCount(); ++c)
        if (sheet)
            sheet->writeText(0, c, grid.columns().at(c));
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QString value = grid.value(r, c);
            if (grid.isNumericColumn(c))
                if (const std::optional<double> number = SpreadsheetExport::numberValue(value)) {
                    if (sheet)
                        sheet->writeNumber(r + 1, c, *number);
                    continue;
                }
            if (value.isEmpty())
                continue;
            if (sheet)
                sheet->writeText(r + 1, c, value);
            else
                bytes += value.toUtf8().size();
        }
    return bytes;
}

XlsxPhases xlsxPhases(const TextTableModel &grid, const QString &file)
{
    std::vector<double> converting, cells, closing;
    qsizetype textBytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        converting.push_back(BenchSetup::medianSeconds(1, [&] { textBytes = passCells(grid, nullptr); }));
        XlsxWriter sheet(file);
        sheet.addSheet(QStringLiteral("Munka1"));
        cells.push_back(BenchSetup::medianSeconds(1, [&] { passCells(grid, &sheet); }));
        closing.push_back(BenchSetup::medianSeconds(1, [&] { sheet.close(); }));
    }
    return {BenchSetup::median(converting), BenchSetup::median(cells), BenchSetup::median(closing), textBytes};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        const ConnectionParams p = BenchSetup::params();
        Database::open(p);
        Sql shape(kStatement);
        shape.exec();
        qint64 rowCount = 0;
        while (shape.next())
            ++rowCount;
        std::printf("statement: %s\nrows: %lld, columns: %d\n", qPrintable(kStatement), rowCount, shape.columnCount());
        BenchSetup::printMachineLoad();
        std::printf("\n");

        TextTableModel grid;
        Sql forGrid(kStatement);
        forGrid.exec();
        grid.load(forGrid);

        using SpreadsheetExport::Format;
        QTemporaryDir dir;
        const QString dump = dir.filePath(QStringLiteral("dump.tsv"));
        const QString xlsx = dir.filePath(QStringLiteral("lista.xlsx"));
        const QString xls = dir.filePath(QStringLiteral("lista.xls"));
        const double client = median([&] { clientDump(p, dump); });
        const QList<std::tuple<const char *, std::function<void()>, QString>> cases{
            {"grid to XLSX", [&] { exportGrid(grid, xlsx, Format::Xlsx); }, xlsx},
            {"grid to XLS", [&] { exportGrid(grid, xls, Format::Xls); }, xls},
            {"statement to XLSX", [&] { exportStatement(xlsx, Format::Xlsx); }, xlsx},
            {"statement to XLS", [&] { exportStatement(xls, Format::Xls); }, xls},
        };

        bool met = true;
        std::printf("%-22s %8s %8s %10s\n", "median of 3 runs", "seconds", "ratio", "file size");
        std::printf("%-22s %8.3f %8s %9.1fM\n", "mariadb --batch", client, "1.00", QFileInfo(dump).size() / 1048576.0);
        for (const auto &[name, run, file] : cases) {
            const double seconds = median(run);
            const double ratio = seconds / client;
            const bool ok = seconds < kTargetSeconds && ratio <= kTargetRatio;
            met = met && ok;
            std::printf("%-22s %8.3f %8.2f %9.1fM  %s\n", name, seconds, ratio, QFileInfo(file).size() / 1048576.0,
                        ok ? "ok" : "OVER TARGET");
        }
        std::printf("\ntarget: each export under %.0f s and within %.0fx of mariadb --batch\n", kTargetSeconds,
                    kTargetRatio);

        const XlsxPhases phases = xlsxPhases(grid, xlsx);
        std::printf("\ngrid to XLSX, where the time goes (median of %d runs, seconds):\n", kRuns);
        std::printf("%-58s %8.3f  (%.1f MB of text)\n", "texts read, numbers parsed, texts made UTF-8 (this program)",
                    phases.converting, phases.textBytes / 1048576.0);
        std::printf("%-58s %8.3f\n", "cells written as sheet XML (libxlsxwriter)", phases.cells - phases.converting);
        std::printf("%-58s %8.3f\n", "workbook closed: the sheet XML compressed into the zip", phases.closing);
        BenchSetup::printMachineLoad();
        return met ? 0 : 1;
    } catch (const AppError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 2;
    }
}

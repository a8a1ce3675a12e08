// Renders a list template of many rows to PDF: the time it takes and the memory it needs beyond the rows.
// Usage: bench_report_render [ROWS]   (without ROWS: 1,000, 10,000 and 50,000 rows, each in a fresh process)
#include "printing/report_document.h"
#include "printing/report_output.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

// The column fields must match the names renderOnce gives ReportRows, and [honap] is the key of
// the value it passes to the document.
const char *const ListTemplate = R"lrf(<report>
  <list title="Havi tételes vágás" subtitle="Hónap: [honap]">
    <column field="datum" heading="Dátum" width="22"/>
    <column field="sorsz_intra" heading="Sorszám / INTRA" width="34"/>
    <column field="tenyeszet" heading="Tenyésztő"/>
    <column field="kod" heading="Kód" width="14"/>
    <column field="db" heading="Darab" width="16" align="right" total="sum"/>
    <column field="suly" heading="Súly (kg)" width="24" align="right" total="sum"/>
  </list>
</report>
)lrf";

// The second statm field counts resident pages, taken here as 4096 bytes each: 25600 pages give
// 100 MB. A file that can't be opened or parsed gives 0.
double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4096.0 / (1024 * 1024);
}

// Linux reports ru_maxrss in KiB, as the high-water mark of the process's whole life. It never
// falls again, so a second render in the same process would inherit the first one's peak.
double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

int renderOnce(int count)
{
    // Every value follows from the row index, so runs of one size get identical data: row 65 is
    // dated 2024-03-10, numbered INTRA.EU.100065, with 26 animals and weight 95.65.
    QList<QStringList> rows;
    rows.reserve(count);
    const QStringList names{"Árvíztűrő Tükörfúrógép Kft.", "Kovács Gábor", "Szőke Ödön", "Nagy-Érsek Zsófia"};
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("2024-03-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                     QStringLiteral("INTRA.EU.%1").arg(100000 + i), names.at(i % names.size()),
                     QString::number(1000 + i % 300), QString::number(i % 40 + 1),
                     QStringLiteral("%1.%2").arg(90 + i % 60).arg(i % 100, 2, 10, QLatin1Char('0'))});
    ReportRows data({"datum", "sorsz_intra", "tenyeszet", "kod", "db", "suly"}, rows);
    // Gives up the local hold on the list before the baseline is read, so it doesn't keep the rows
    // alive through the render.
    rows.clear();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    const double before = residentMb();

    QElapsedTimer timer;
    timer.start();
    // Parsing the template falls inside the timed span; the timer isn't restarted later, so the
    // total includes the layout time.
    ReportDocument document(Printing::Template::parse(ListTemplate, QStringLiteral("bench.lrf"), QString()),
                            std::move(data), {{QStringLiteral("honap"), QStringLiteral("2024-03")}});
    const int pages = document.pageCount();
    const qint64 layoutMs = timer.elapsed();
    ReportOutput::writePdf(document, pdf);
    const qint64 totalMs = timer.elapsed();

    std::printf("%7d rows %5d pages  layout %5lld ms  total %6lld ms  %7.1f ms/100 pages  "
                "memory beyond the rows %6.1f MB  PDF %6.1f MB\n",
                count, pages, layoutMs, totalMs, totalMs * 100.0 / pages, peakMb() - before,
                QFileInfo(pdf).size() / (1024.0 * 1024));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Children started below take this branch. Text that isn't a number becomes 0 rows.
    if (argc > 1)
        return renderOnce(QString::fromLocal8Bit(argv[1]).toInt());
    for (int count : {1000, 10000, 50000}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::number(count)});
        // Without a time limit, and before the next size starts, so the renders don't compete.
        child.waitForFinished(-1);
    }
    return 0;
}

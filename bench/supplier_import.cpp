// A supplier register of 200,000 lines (UTF-8, CR LF, as Excel saves "CSV UTF-8") imported into the
// own-slaughter register: the file read and split, every value checked against its column, the rows
// written, each step the median of three runs on an emptied register, against the time the database's
// own client takes to run the same rows as the same INSERT statements. Then the form: "Megnyit" until
// the list is filled, "Feltölt" until its message is answered (the registers' grids read again included).
// Run by scripts/bench-import; exits non-zero when a target is missed.
//
// Targets: file read, checked and imported in under 5 seconds; "Megnyit" in under 2 seconds.
#include "core/app_error.h"
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "production/supplier_import_file.h"
#include "production/supplier_register_data.h"
#include "production/supplier_register_form.h"
#include "support/bench_setup.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kLines = 200000;
constexpr int kRuns = 3;
constexpr double kTargetImportSeconds = 5.0;
constexpr double kTargetOpenSeconds = 2.0;
using SupplierRegisters::Register;

double median(const std::function<void()> &run, const std::function<void()> &prepare = {})
{
    return BenchSetup::medianSeconds(kRuns, run, prepare);
}

// Names, places and counties as a plant's register has them, varied line by line.
QString registerLine(int n)
{
    static const QStringList surnames{"Kovács", "Szabó",  "Tóth",   "Nagy", "Horváth", "Varga",  "Kiss",    "Molnár",
                                      "Németh", "Farkas", "Balogh", "Papp", "Takács",  "Juhász", "Lakatos", "Mészáros"};
    static const QStringList given{"Béla", "Ödön", "Éva", "Zoltán", "Ágnes", "Győző", "Ilona", "Ferenc", "Erzsébet"};
    static const QStringList places{"Szőreg",           "Ásotthalom", "Újszász",     "Kiskőrös",
                                    "Hódmezővásárhely", "Bácsalmás",  "Mórahalom",   "Jánoshalma",
                                    "Kecskemét",        "Őrbottyán",  "Püspökladány"};
    static const QStringList counties{
        "Csongrád-Csanád",        "Bács-Kiskun", "Jász-Nagykun-Szolnok", "Hajdú-Bihar", "Pest", "Győr-Moson-Sopron",
        "Szabolcs-Szatmár-Bereg", "SK"};
    return QStringLiteral("%1;%2 %3 Mezőgazdasági Kft. %1;%4;%5")
        .arg(n)
        .arg(surnames.at(n % surnames.size()), given.at(n / 7 % given.size()), places.at(n / 3 % places.size()),
             counties.at(n / 11 % counties.size()));
}

QByteArray registerFile()
{
    QString text;
    for (int n = 1; n <= kLines; ++n)
        text += registerLine(n) + QStringLiteral("\r\n");
    return text.toUtf8();
}

// The same rows as INSERT statements of 500 rows in one transaction, for the database's own client.
QByteArray clientStatements(const QList<SupplierRegisters::Supplier> &suppliers)
{
    const auto quoted = [](const QString &value) { return QLatin1Char('\'') + value + QLatin1Char('\''); };
    QString text = QStringLiteral("START TRANSACTION;\n");
    for (qsizetype from = 0; from < suppliers.size(); from += 500) {
        text += QStringLiteral("INSERT INTO sajatvagas (kod, beszallito, helyseg, megye) VALUES ");
        for (qsizetype i = from; i < std::min(from + 500, suppliers.size()); ++i) {
            const SupplierRegisters::Supplier &s = suppliers.at(i);
            text += (i == from ? QStringLiteral("(") : QStringLiteral(",(")) + quoted(s.kod) + QLatin1Char(',') +
                    quoted(s.beszallito) + QLatin1Char(',') + quoted(s.helyseg) + QLatin1Char(',') + quoted(s.megye) +
                    QLatin1Char(')');
        }
        text += QStringLiteral(";\n");
    }
    return (text + QStringLiteral("COMMIT;\n")).toUtf8();
}

void emptyRegister() { Sql(QStringLiteral("TRUNCATE TABLE sajatvagas")).exec(); }

void requireStored()
{
    const QString stored = Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM sajatvagas"));
    if (stored != QString::number(kLines))
        throw AppError(QStringLiteral("stored %1 rows instead of %2").arg(stored).arg(kLines));
}

// Answers the form's file dialog with path, as soon as it is open.
void chooseFile(const QString &path)
{
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no file dialog");
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// "Megnyit" with the file, until the list holds its lines; then the list emptied again.
double openFile(TForm20 &form, const QString &path)
{
    auto *list = form.findChild<QTableWidget *>(QStringLiteral("ListView1"));
    return median(
        [&] {
            chooseFile(path);
            form.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
            if (list->rowCount() != kLines)
                qFatal("listed %d lines", list->rowCount());
        },
        [&] { list->setRowCount(0); });
}

// "Feltölt" on the listed file, until its message is answered.
double importFromForm(TForm20 &form, const QString &path)
{
    auto *list = form.findChild<QTableWidget *>(QStringLiteral("ListView1"));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (box->text() != QStringLiteral("A saját beszállítók feltöltése sikerült."))
                qFatal("%s", qPrintable(box->text()));
            box->accept();
        }
    });
    answer.start(5);
    return median(
        [&] {
            form.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
            requireStored();
        },
        [&] {
            emptyRegister();
            list->setRowCount(0);
            chooseFile(path);
            form.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const ConnectionParams p = BenchSetup::params();
        Database::open(p);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("beszallitok.csv"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(registerFile()) < 0)
            throw AppError(QStringLiteral("cannot write %1").arg(path));
        file.close();
        std::printf("file: %d lines, %.1f MB, UTF-8 with CR LF\n", kLines, file.size() / 1048576.0);
        BenchSetup::printMachineLoad();
        std::printf("\n");

        QList<SupplierImportFile::Line> lines;
        QList<SupplierRegisters::Supplier> suppliers;
        const double read = median([&] { lines = SupplierImportFile::read(path); });
        const double check =
            median([&] { suppliers = SupplierImportFile::suppliers(lines, SupplierRegisters::widths(Register::Own)); });
        const double import = median([&] { SupplierRegisters::import(Register::Own, suppliers); }, emptyRegister);
        requireStored();
        const QString statements = dir.filePath(QStringLiteral("beszallitok.sql"));
        QFile sql(statements);
        if (!sql.open(QIODevice::WriteOnly) || sql.write(clientStatements(suppliers)) < 0)
            throw AppError(QStringLiteral("cannot write %1").arg(statements));
        sql.close();
        const double client = median([&] { BenchSetup::runClient(p, {}, statements); }, emptyRegister);
        requireStored();
        DataGrid grid;
        const double reload = median([&] { grid.loadAndFit(SupplierRegisters::list(Register::Own)); });

        emptyRegister();
        TForm20 form;
        form.showImportPanel(true);
        form.show();
        QCoreApplication::processEvents();
        const double open = openFile(form, path);
        const double feltolt = importFromForm(form, path);

        const double total = read + check + import;
        std::printf("%-52s %8s\n", "median of 3 runs", "seconds");
        std::printf("%-52s %8.3f\n", "file read, decoded, split", read);
        std::printf("%-52s %8.3f\n", "every value checked against its column", check);
        std::printf("%-52s %8.3f\n", "rows written (500 a statement, one transaction)", import);
        std::printf("%-52s %8.3f  %s\n", "read + checked + written", total,
                    total < kTargetImportSeconds ? "ok" : "OVER TARGET");
        std::printf("%-52s %8.3f  (import at %.2fx)\n", "the same INSERTs run by the mariadb client", client,
                    import / client);
        std::printf("%-52s %8.3f  %s\n", "form: \"Megnyit\" until the list is filled", open,
                    open < kTargetOpenSeconds ? "ok" : "OVER TARGET");
        std::printf("%-52s %8.3f\n", "form: \"Feltölt\" until its message is answered", feltolt);
        std::printf("%-52s %8.3f\n", "  of which one register grid read again", reload);
        std::printf("\ntargets: read + checked + written under %.0f s, \"Megnyit\" under %.0f s\n",
                    kTargetImportSeconds, kTargetOpenSeconds);
        return total < kTargetImportSeconds && open < kTargetOpenSeconds ? 0 : 1;
    } catch (const AppError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 2;
    }
}

// vezerlopult --render: template authors render a template from CSV files to PDF without the program's
// windows or database.
#include "support/form_controls.h"
#include "support/pdf_reader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exit code stays -1 unless the program finished in time, so a hung or unstarted run can't
// pass for one of the codes 0, 1 and 2 that the tests expect.
struct Run
{
    int exitCode = -1;
    QString out, err;
};

Run render(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(VP_BINARY_DIR "/" VP_PROGRAM_NAME), QStringList{QStringLiteral("--render")} + args);
    Run r;
    // waitForFinished() also answers false when the program could not be started. Both cases
    // return the -1 and the empty texts of a fresh Run.
    if (!p.waitForFinished(60000)) {
        p.kill();
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const char *const Template = R"lrf(<report page="A5">
  <band type="title" height="8"><text x="0" y="0" w="100" h="8" bold="true">[cim] ([nincs])</text></band>
  <band type="master" height="6"><text x="0" y="0" w="100" h="6">[nev]: [db]</text></band>
  <band type="data2" height="6"><text x="0" y="0" w="100" h="6">* [tetel]</text></band>
  <band type="summary" height="6"><text x="0" y="0" w="100" h="6">Összesen [SUM(db)]</text></band>
</report>
)lrf";

} // namespace

class TestRenderCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        FormControls::writeFile(path("t.lrf"), Template);
        // The quotes keep the comma of "Kiss, Ödön" inside one field. The db cells 2 and 3 give
        // the 5 of the summary line.
        FormControls::writeFile(path("rows.csv"), "nev,db\n\"Kiss, Ödön\",2\nŰr Éva,3\n");
        FormControls::writeFile(path("rows2.csv"), "tetel\nfőtt\n");
        FormControls::writeFile(path("bad.csv"), "nev,db\n\"nyitott,1\n");
    }

    void rendersTemplateFromCsvToPdf()
    {
        // Just the first = parts name from value: cim gets "Próba = 1". No --var answers nincs, so
        // the text around it prints as ().
        const Run r = render({path("t.lrf"), "--rows", path("rows.csv"), "--rows2", path("rows2.csv"), "--var",
                              "cim=Próba = 1", "--pdf", path("out.pdf")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(PdfReader::lines(PdfReader::text(path("out.pdf"))),
                 (QStringList{"Próba = 1 ()", "Kiss, Ödön: 2", "Űr Éva: 3", "* főtt", "Összesen 5"}));
    }

    // The author gets told what is wrong, and no PDF.
    void faults_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Exit code 2 goes with a fault in the arguments, 1 with a fault in a file they name.
        QTest::newRow("no PDF named") << QStringList{path("t.lrf"), "--rows", path("rows.csv")} << 2
                                      << "A --rows és a --pdf kötelező.";
        // --rows and --pdf are missing here too, yet the message is about --var: a malformed
        // option is reported ahead of a missing one.
        QTest::newRow("variable without value")
            << QStringList{path("t.lrf"), "--var", "cim"} << 2 << "A --var értéke név=érték alakú, nem \"cim\".";
        QTest::newRow("unknown option") << QStringList{path("t.lrf"), "--lap", "1"} << 2
                                        << "Ismeretlen kapcsoló: --lap";
        QTest::newRow("missing template")
            << QStringList{"nincs.lrf", "--rows", path("rows.csv"), "--pdf", path("x.pdf")} << 1
            << "A nyomtatási sablon nem található: nincs.lrf";
        QTest::newRow("malformed CSV") << QStringList{path("t.lrf"), "--rows", path("bad.csv"), "--pdf", path("x.pdf")}
                                       << 1 << QStringLiteral("A CSV fájl hibás: %1, 2. sor").arg(path("bad.csv"));
    }
    void faults()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run r = render(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Both rows that name a PDF name x.pdf, and the successful test writes out.pdf, so a file
        // found here would come from a faulty run.
        QVERIFY(!QFile::exists(path("x.pdf")));
    }
};

QTEST_MAIN(TestRenderCommand)
#include "tst_render_command.moc"

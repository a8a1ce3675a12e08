// config.ini reading and writing: values exactly as written, one line changed on write.
#include "core/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks reading and writing of config.ini at the level of bytes. Each case writes its own content
// to the same file in a temporary folder, lets IniFile read or change it, and compares the value
// or the whole file with what is expected. The cases run one after another on that single path, so
// write() replaces whatever the case before left behind.
class TestIniFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The file is closed when f goes out of scope on return, so the content is on disk before the
    // caller opens the path.
    QString write(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("config.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }

    // Opened without text mode, so line endings reach the comparison unchanged and a mix-up of
    // CRLF and LF shows.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void readsValuesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QByteArray ini = "[db]\r\nsql_host= 10.0.0.5 \r\nsql_port=3306\r\n;sql_db=comment\r\n"
                               "sql_lib=\r\n\r\n[update]\r\nhost=http://upd/a=b/\r\n[CHAT]\r\nusername=Kovács Éva\r\n";
        QTest::newRow("blanks kept") << ini << "db"
                                     << "sql_host"
                                     << " 10.0.0.5 ";
        // The lines end in CRLF, so this also shows that the carriage return does not become part
        // of the value.
        QTest::newRow("plain") << ini << "db"
                               << "sql_port"
                               << "3306";
        QTest::newRow("empty value") << ini << "db"
                                     << "sql_lib"
                                     << "";
        // The line starts with a semicolon, so the key counts as absent, and an absent key reads
        // as empty text.
        QTest::newRow("comment is not a key") << ini << "db"
                                              << "sql_db"
                                              << "";
        // Only the first equals sign separates key from value; the second belongs to the value.
        QTest::newRow("value after first =") << ini << "update"
                                             << "host"
                                             << "http://upd/a=b/";
        QTest::newRow("accents") << ini << "CHAT"
                                 << "username" << QStringLiteral("Kovács Éva");
        // The key exists under [db] only; a search that ran past the section's limits would find
        // it.
        QTest::newRow("key of another section") << ini << "update"
                                                << "sql_port"
                                                << "";
        QTest::newRow("missing section") << ini << "OS"
                                         << "platform"
                                         << "";
        QTest::newRow("section name exact") << ini << "DB"
                                            << "sql_port"
                                            << "";
        // The byte order mark stands directly before the first section's bracket, so unless it is
        // skipped, that section is not recognised.
        QTest::newRow("utf-8 BOM, LF endings") << QByteArray("\xEF\xBB\xBF[OS]\nplatform=win64\n") << "OS"
                                               << "platform"
                                               << "win64";
    }

    void readsValuesAsWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini(write(content));
        QCOMPARE(ini.value(section, key), expected);
    }

    void missingFileGivesEmptyText()
    {
        const IniFile ini(dir.filePath(QStringLiteral("nincs.ini")));
        QVERIFY(!ini.exists());
        QCOMPARE(ini.value(QStringLiteral("db"), QStringLiteral("sql_port")), QString());
    }

    void writingChangesOnlyThatLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("replace")
            << QByteArray("; beállítások\r\n[db]\r\nsql_host= x \r\n[CHAT]\r\nusername=régi\r\n[OS]\r\nplatform=w\r\n")
            << QByteArray(
                   "; beállítások\r\n[db]\r\nsql_host= x \r\n[CHAT]\r\nusername=Új Név\r\n[OS]\r\nplatform=w\r\n");
        // The new line goes after the section's last entry and before the blank line, and it takes
        // over the file's plain LF ending.
        QTest::newRow("add to section") << QByteArray("[CHAT]\nother=1\n\n[db]\nsql_port=1\n")
                                        << QByteArray("[CHAT]\nother=1\nusername=Új Név\n\n[db]\nsql_port=1\n");
        // A missing section is added at the end of the file, with the CRLF the other lines use.
        QTest::newRow("add section") << QByteArray("[db]\r\nsql_port=1\r\n")
                                     << QByteArray("[db]\r\nsql_port=1\r\n[CHAT]\r\nusername=Új Név\r\n");
    }

    void writingChangesOnlyThatLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = write(before);
        IniFile ini(path);
        QVERIFY(ini.setValue(QStringLiteral("CHAT"), QStringLiteral("username"), QStringLiteral("Új Név")));
        QCOMPARE(read(path), after);
        // A second IniFile reads the file afresh, so this shows what reached the disk and not what
        // the writing object remembers.
        QCOMPARE(IniFile(path).value(QStringLiteral("CHAT"), QStringLiteral("username")), QStringLiteral("Új Név"));
    }

    void valueWithLineBreakIsNeverWritten()
    {
        const QByteArray before("[CHAT]\r\nusername=a\r\n");
        const QString path = write(before);
        IniFile ini(path);
        // Written as it stands, this value would end its line and open a second [db] section, so
        // setValue() must return false and leave the file alone.
        QVERIFY(!ini.setValue(QStringLiteral("CHAT"), QStringLiteral("username"), QStringLiteral("x\r\n[db]")));
        // A lone LF is enough to be refused, since files with plain LF endings are read as well.
        QVERIFY(!ini.setValue(QStringLiteral("CHAT"), QStringLiteral("username"), QStringLiteral("x\ny")));
        QCOMPARE(read(path), before);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"

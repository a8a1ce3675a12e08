// Numbers and dates as the program converts them after start-up.
#include "core/text_values.h"

#include <QLocale>
#include <QtTest>

// Checks both what TextValues accepts and what it turns away, without a database or a window.
class TestTextValues : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other tests, so all of them see the program's locale.
    void initTestCase() { TextValues::useProgramLocale(); }

    // A Hungarian workstation writes "12,5"; the program reads and writes "12.5" only.
    void decimalSeparatorIsPointEverywhere()
    {
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        bool ok = false;
        QCOMPARE(QStringLiteral("12.5").toDouble(&ok), 12.5);
        QVERIFY(ok);
        QStringLiteral("12,5").toDouble(&ok);
        QVERIFY(!ok);
        QCOMPARE(QString::number(1234.5), QStringLiteral("1234.5"));
        QVERIFY(TextValues::isDecimalNumber(QStringLiteral("12.5")));
        QVERIFY(!TextValues::isDecimalNumber(QStringLiteral("12,5")));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("digits") << "40" << true;
        QTest::newRow("negative") << "-5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank around") << " 40" << false;
        QTest::newRow("decimal") << "4.0" << false;
        // The second character is the letter O, not a zero.
        QTest::newRow("letters") << "4O" << false;
        QTest::newRow("group separator") << "1 000" << false;
    }

    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        bool ok = false;
        TextValues::toWholeNumber(text, &ok);
        QCOMPARE(ok, whole);
        // Both functions must give the same verdict on each text.
        QCOMPARE(TextValues::isWholeNumber(text), whole);
    }

    void datesForTheDatabase()
    {
        QCOMPARE(TextValues::dbDate(QDate(2024, 3, 7)), QStringLiteral("2024-03-07"));
        QCOMPARE(TextValues::fromDbDate(QStringLiteral("2024-03-07")), QDate(2024, 3, 7));
        // A date with dots gives an invalid QDate, not a guessed one.
        QVERIFY(!TextValues::fromDbDate(QStringLiteral("2024.03.07")).isValid());
    }

    void likeLiteralEscapesWildcards()
    {
        // The backslash is escaped too: A_1%\x becomes A\_1\%\\x. Left single, it would act as an
        // escape itself.
        QCOMPARE(TextValues::likeLiteral(QStringLiteral("A_1%\\x")), QStringLiteral("A\\_1\\%\\\\x"));
    }
};

QTEST_GUILESS_MAIN(TestTextValues)
#include "tst_text_values.moc"

// Column fitting of the list grid: each column as wide as the widest of its title and texts plus 10
// pixels, also where many rows are never measured one by one (ten years of rows).
#include "core/sql.h"
#include "forms/data_grid.h"
#include "support/test_database.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QtTest>

// Loads small lists into a real grid from the test database and compares the fitted width of the
// only column with one worked out here by measuring every text whole. Each data row supplies texts
// for which a shortcut, such as counting characters or adding up single letter widths, could pick
// the wrong widest one. The table is emptied before each case, so widths never carry over.
class TestGridFitting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("grid_fitting")); }

    void widestTextWins_data()
    {
        QTest::addColumn<QStringList>("texts");
        // Twelve characters against five: choosing by length would fit the column to the wrong
        // text.
        QTest::newRow("short wide letters beat long narrow ones") << QStringList{"iiiiiiiiiiii", "WWWWW", "lllllllll"};
        QTest::newRow("accents") << QStringList{"Bácsalmás", "Hódmezővásárhely", "Öttömös", "Újfehértó"};
        QTest::newRow("equal digits, one letter differs") << QStringList{"AB1234567", "WM1234567", "II1234567"};
        QTest::newRow("kerned pairs") << QStringList{"AVAVAVAV", "LTLTLTLT", "WAWAWA", "To.Yo.Va."};
        QTest::newRow("scripts measured whole") << QStringList{"Ελληνικά", "Кириллица", "中文字符", "عربي", "abc"};
        // The first text has eight UTF-16 units but shows four letters, like the other two.
        QTest::newRow("combining marks") << QStringList{"e\u0301e\u0301e\u0301e\u0301", "eeee", "éééé"};
        QTest::newRow("blanks and signs") << QStringList{"   ", "-12.50", "1 - 25", "  x  "};
        QTest::newRow("title is widest") << QStringList{"1", "2"};
    }

    void widestTextWins()
    {
        QFETCH(QStringList, texts);
        TestDatabase::reset();
        QStringList values;
        // Every text is stored three times, so repeats must not alter the width; texts go into the
        // statement unescaped and therefore must hold no apostrophe.
        for (int copy = 0; copy < 3; ++copy)
            for (const QString &t : texts)
                values << QStringLiteral("('2024-03-01', 1, '%1')").arg(t);
        TestDatabase::exec(QStringLiteral("INSERT INTO vagas (datum, db, tenyeszet) VALUES ") + values.join(u','));
        DataGrid grid;
        Sql q(QStringLiteral("SELECT tenyeszet AS nev FROM vagas"));
        q.exec();
        grid.load(q);
        grid.fitColumns();
        const QFontMetrics cells(grid.font());
        // The title is measured in the header's own font, and starting from it lets it win over
        // narrower texts such as "1" and "2".
        int widest = QFontMetrics(grid.horizontalHeader()->font()).horizontalAdvance(QStringLiteral("nev"));
        for (const QString &t : texts)
            widest = std::max(widest, cells.horizontalAdvance(t));
        QCOMPARE(grid.columnWidth(0), widest + 10);
    }
};

QTEST_MAIN(TestGridFitting)
#include "tst_grid_fitting.moc"

// The by-product forms no user reaches: the data-sheet fillers behind SpkTab1 (and through them the list
// editor, the mail form and the declaration), the quick entry behind the hidden "Omnir" button, and the
// control-number sheet that nothing opens. Every level is asked the one question every door asks.
#include "app/form_table.h"
#include "core/user_rights.h"

#include <QtTest>

class TestHiddenDoors : public QObject
{
    Q_OBJECT

private slots:
    void noLevelOpensThem()
    {
        for (const char *level : {"0", "1", "2", "3", "4", "5"})
            for (const char *button : {"SpkLargeButton1", "SpkLargeButton2", "SpkLargeButton3", "SpkLargeButton4",
                                       "SpkLargeButton14", "Button1"})
                QVERIFY2(!UserRights::mayOpen(QLatin1String(level), QLatin1String(button)),
                         qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(level), QLatin1String(button))));
    }

    // The ribbon's doors that do open: the rendering sheet, its statistics and the washing certificate.
    void theOpenDoorsOpen()
    {
        for (const char *button : {"SpkLargeButton10", "SpkLargeButton36", "SpkLargeButton13"})
            QVERIFY2(UserRights::mayOpen(QStringLiteral("0"), QLatin1String(button)), button);
    }

    void nothingOpensTheControlNumberSheet()
    {
        QVERIFY(!FormTable::find(QStringLiteral("SpkLargeButton14")));
        for (const FormEntry &entry : FormTable::entries())
            QVERIFY(qstrcmp(entry.form, "TForm8") != 0);
    }
};

QTEST_MAIN(TestHiddenDoors)
#include "tst_hidden_doors.moc"

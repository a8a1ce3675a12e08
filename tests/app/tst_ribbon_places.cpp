// The ribbon plan and the registered forms agree: every form-table row sits behind a button of the ribbon
// plan, every button of the plan opens a registered form, and every form made at start-up is opened from the
// ribbon; the exceptions are named below, each with its reason, and must stay true.
#include "app/form_table.h"
#include "app/startup.h"
#include "core/ribbon_plan.h"

#include <QMap>
#include <QSet>
#include <QtTest>

namespace {

// Form-table rows behind a button of the control panel that is not on the ribbon.
const QMap<QString, QString> kOffRibbonButtons = {
    {QStringLiteral("Button1"), QStringLiteral("the control panel's hidden \"Omnir\" button (TForm48)")},
    {QStringLiteral("BitBtn1"), QStringLiteral("the control panel's hidden orders button (TForm39)")},
};

// Ribbon buttons that open no form.
const QMap<QString, QString> kButtonsWithoutForm = {
    {QStringLiteral("SpkLargeButton14"), QStringLiteral("\"Rögzít\" of the pane \"Magyar\", hidden, no action")},
};

// Forms made at start-up that no ribbon button opens: what opens them instead.
const QMap<QString, QString> kOpenedByOtherForms = {
    {QStringLiteral("TForm4"), QStringLiteral("the list editor of TForm3 and TForm7")},
    {QStringLiteral("TForm6"), QStringLiteral("page layout printed by TForm5")},
    {QStringLiteral("TForm7"), QStringLiteral("the mail form of TForm3")},
    {QStringLiteral("TForm8"), QStringLiteral("nothing opens it")},
    {QStringLiteral("TForm9"), QStringLiteral("page layout printed by TForm8")},
    {QStringLiteral("TForm11"), QStringLiteral("page layout printed by TForm10")},
    {QStringLiteral("TForm12"), QStringLiteral("page layout printed by TForm3")},
    {QStringLiteral("TForm13"), QStringLiteral("page layout printed by TForm14")},
    {QStringLiteral("TForm21"), QStringLiteral("the login, shown by start-up")},
    {QStringLiteral("TForm27"), QStringLiteral("opened by TForm10")},
    {QStringLiteral("TForm38"), QStringLiteral("page layout printed by TForm5")},
    {QStringLiteral("TForm41"), QStringLiteral("opened by TForm10")},
    {QStringLiteral("TForm45"), QStringLiteral("page layout printed by TForm44")},
    {QStringLiteral("TForm46"), QStringLiteral("opened by TForm42")},
    {QStringLiteral("TForm50"), QStringLiteral("opened by TForm49")},
    {QStringLiteral("TForm51"), QStringLiteral("opened by TForm49 and TForm50")},
    {QStringLiteral("TForm52"), QStringLiteral("the update dialog, shown by the update check")},
    {QStringLiteral("TForm54"), QStringLiteral("opened by TForm42")},
};

QSet<QString> ribbonButtons()
{
    QSet<QString> buttons;
    for (const RibbonPlan::Tab &tab : RibbonPlan::tabs())
        for (const RibbonPlan::Button &button : tab.buttons)
            buttons << QString::fromLatin1(button.button);
    return buttons;
}

} // namespace

class TestRibbonPlaces : public QObject
{
    Q_OBJECT

private slots:
    // Each row's button is on the ribbon, or a listed control-panel button that really has a row.
    void everyRowHasARibbonPlace()
    {
        const QSet<QString> ribbon = ribbonButtons();
        QSet<QString> offRibbon;
        for (const FormEntry &entry : FormTable::entries()) {
            const QString button = QString::fromLatin1(entry.button);
            if (ribbon.contains(button))
                continue;
            QVERIFY2(kOffRibbonButtons.contains(button),
                     qPrintable(QStringLiteral("%1 (%2) has no place on the ribbon").arg(button, entry.form)));
            offRibbon << button;
        }
        QCOMPARE(offRibbon, QSet<QString>(kOffRibbonButtons.keyBegin(), kOffRibbonButtons.keyEnd()));
    }

    // Each ribbon button opens a registered form, but the listed ones, which open none.
    void everyRibbonButtonOpensAForm()
    {
        QSet<QString> registered;
        for (const FormEntry &entry : FormTable::entries())
            registered << QString::fromLatin1(entry.button);
        QSet<QString> withoutForm;
        for (const QString &button : ribbonButtons())
            if (!registered.contains(button))
                withoutForm << button;
        QCOMPARE(withoutForm, QSet<QString>(kButtonsWithoutForm.keyBegin(), kButtonsWithoutForm.keyEnd()));
    }

    // A form made at start-up is opened from the ribbon (or a listed control-panel button), or listed with
    // what opens it; a listed form is made at start-up and no button opens it.
    void everyStartupFormIsOpenedFromTheRibbonOrListed()
    {
        QSet<QString> byButton;
        for (const FormEntry &entry : FormTable::entries())
            byButton << QString::fromLatin1(entry.form);
        QSet<QString> byForms;
        for (const StartupForm &form : Startup::startupForms()) {
            const QString name = QString::fromLatin1(form.form);
            if (!byButton.contains(name)) {
                QVERIFY2(kOpenedByOtherForms.contains(name),
                         qPrintable(name + QStringLiteral(": made at start-up, opened by no button and not listed")));
                byForms << name;
            }
        }
        QCOMPARE(byForms, QSet<QString>(kOpenedByOtherForms.keyBegin(), kOpenedByOtherForms.keyEnd()));
    }
};

QTEST_MAIN(TestRibbonPlaces)
#include "tst_ribbon_places.moc"

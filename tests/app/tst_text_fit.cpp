// Every text of the program fits the room it is drawn in, under the fonts the program ships with and its own
// style: each form the ribbon opens (with the captions the control panel gives it), each form made at
// start-up, the control panel with its ribbon, and the message box with its title. A label cut short, a group
// box title whose capital accents are clipped ("Összes beérkezés:" read "Osszes"), a button too narrow for its
// caption, a message box title the window manager has to shorten: each fails here, naming form, control and
// text.
#include "app/control_panel_form.h"
#include "app/form_table.h"
#include "app/ribbon.h"
#include "app/startup.h"
#include "forms/message_box.h"
#include "support/message_boxes.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"
#include "support/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// Shows the window as the user meets it and lists the texts that do not fit.
QStringList shownMisfits(QWidget *window, const QString &screenshot)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {window->objectName() + QStringLiteral(": never shown")};
    QApplication::processEvents();
    Screenshot::save(window, screenshot);
    return TextFit::misfits(window);
}

QWidget *topLevelOfClass(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    return nullptr;
}

// The width a window manager needs for a title: the title in bold, then the window's icon and three buttons.
int titleBarRoom(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

    ConnectionParams params;

private slots:
    void initTestCase()
    {
        Startup::prepareApplication();
        params = TestDatabase::create(QStringLiteral("text_fit"));
        MessageBoxes boxes; // start-up forms that miss their item lists say so
        for (const StartupForm &form : Startup::startupForms())
            form.create();
    }

    void everyRibbonForm_data()
    {
        QTest::addColumn<int>("entry");
        const FormEntries &entries = FormTable::entries();
        for (int i = 0; i < int(entries.size()); ++i)
            QTest::newRow(entries[i].button) << i;
    }

    void everyRibbonForm()
    {
        QFETCH(int, entry);
        const FormEntry &e = FormTable::entries().at(entry);
        MessageBoxes boxes;
        QPointer<FormBase> form = e.open(nullptr);
        QVERIFY(form);
        if (e.caption)
            form->setWindowTitle(QString::fromUtf8(e.caption));
        if (e.title)
            form->setCaptions(form->windowTitle(), QString::fromUtf8(e.title));
        const QStringList misfits = shownMisfits(form, QString::fromLatin1(e.form));
        form->hide();
        if (form->testAttribute(Qt::WA_DeleteOnClose))
            delete form.data();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    // The start-up forms that are windows (the page layouts behind the printed documents are not).
    void everyStartupForm_data()
    {
        QTest::addColumn<QString>("form");
        for (const StartupForm &form : Startup::startupForms())
            if (topLevelOfClass(form.form))
                QTest::newRow(form.form) << QString::fromLatin1(form.form);
    }

    void everyStartupForm()
    {
        QFETCH(QString, form);
        QWidget *window = topLevelOfClass(form.toLatin1().constData());
        QVERIFY2(window, qPrintable(form));
        MessageBoxes boxes;
        const QStringList misfits = shownMisfits(window, form);
        window->hide();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    // The control panel as a logged-in user sees it on a plant's screen: ribbon and status bar.
    void controlPanel()
    {
        const ProgramFolder folder(params);
        MessageBoxes boxes;
        TForm1 panel;
        panel.resize(1280, 800);
        panel.ribbon()->show();
        const QStringList misfits = shownMisfits(&panel, QStringLiteral("TForm1"));
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    // A short notice, a long error and a question under a caption of its own: texts, buttons and title fit.
    void messageBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("notice") << "Nincs Eredmény!" << QString();
        QTest::newRow("error")
            << QStringLiteral("Az adatbázis nem érhető el: Összes beérkezés nem menthető. ").repeated(4) << QString();
        QTest::newRow("own caption") << "Feloldja?"
                                     << "Feloldás";
    }

    void messageBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QStringList misfits;
        int width = 0;
        QString title;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QVERIFY(QTest::qWaitForWindowExposed(box));
            misfits = TextFit::misfits(box);
            width = box->width();
            title = box->windowTitle();
            Screenshot::save(box, QStringLiteral("message_box_") + QString::fromLatin1(QTest::currentDataTag()));
            box->buttons().value(0)->click();
        });
        if (caption.isEmpty())
            MessageBox::show(nullptr, text);
        else
            MessageBox::confirm(nullptr, text, caption);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        if (!caption.isEmpty())
            title += QStringLiteral(" \u2014 ") + QApplication::applicationDisplayName();
        QVERIFY2(width >= titleBarRoom(title), qPrintable(QStringLiteral("%1 px for \"%2\"").arg(width).arg(title)));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"

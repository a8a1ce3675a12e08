// The staff guide: every form a user can open has its page, every page its pictures, the start page leads to
// every page; and F1 on each form opens that form's page, converted to HTML beside the executable, in the
// program's own help window.
#include "app/form_table.h"
#include "app/startup.h"
#include "core/app_paths.h"
#include "forms/help_window.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

namespace {

const QDir kSource(QStringLiteral(VP_SOURCE_DIR "/docs/guide"));

QString markdown(const QString &page)
{
    QFile file(kSource.filePath(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// contents.txt: each page with the forms whose F1 opens it.
QMap<QString, QStringList> contents()
{
    QMap<QString, QStringList> pages;
    for (const QString &line : markdown(QStringLiteral("contents.txt")).split(QLatin1Char('\n'))) {
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && !words.first().startsWith(QLatin1Char('#')))
            pages.insert(words.takeFirst(), words);
    }
    return pages;
}

QString pageOf(const QString &formClass)
{
    const QMap<QString, QStringList> pages = contents();
    for (auto it = pages.begin(); it != pages.end(); ++it)
        if (it.value().contains(formClass))
            return it.key();
    return {};
}

QString titleOf(const QString &page)
{
    return QRegularExpression(QStringLiteral("^# (.+)$"), QRegularExpression::MultilineOption)
        .match(markdown(page))
        .captured(1);
}

QWidget *topLevelOfClass(const QString &className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (className == QLatin1String(w->metaObject()->className()))
            return w;
    return nullptr;
}

// Every form a user meets: the ribbon's, and the start-up forms that are windows (not the page layouts).
QStringList registeredForms()
{
    QStringList forms;
    for (const FormEntry &e : FormTable::entries())
        forms << QString::fromLatin1(e.form);
    for (const StartupForm &form : Startup::startupForms())
        if (qobject_cast<FormBase *>(topLevelOfClass(QString::fromLatin1(form.form))))
            forms << QString::fromLatin1(form.form);
    forms.removeDuplicates();
    return forms;
}

// Presses F1 where the focus is, as the user does, and returns the help window it opened.
HelpWindow *pressF1(QWidget *form)
{
    form->activateWindow();
    QWidget *target = form->focusWidget() ? form->focusWidget() : form;
    QTest::keyClick(target, Qt::Key_F1);
    return form->findChild<HelpWindow *>();
}

} // namespace

class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Startup::prepareApplication();
        TestDatabase::create(QStringLiteral("guide"));
        MessageBoxes boxes;
        for (const StartupForm &form : Startup::startupForms())
            form.create();
        AppPaths::setBaseDir(QStringLiteral(VP_BINARY_DIR));
    }

    void everyFormHasAPage()
    {
        QStringList missing;
        for (const QString &form : registeredForms())
            if (pageOf(form).isEmpty())
                missing << form;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no page: ") + missing.join(QLatin1Char(' '))));
    }

    // Each page exists, has its title and at least one picture, and every picture it shows is there; the start
    // page links every page, and every link leads to a page.
    void everyPageHasItsPictures()
    {
        const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
        const QRegularExpression link(QStringLiteral("[^!]\\[[^\\]]*\\]\\(([^)#]+\\.md)"));
        const QString start = markdown(QStringLiteral("kezdolap.md"));
        QStringList faults;
        for (const QString &page : contents().keys()) {
            const QString text = markdown(page);
            if (text.isEmpty() || titleOf(page).isEmpty())
                faults << page + QStringLiteral(": missing or without a title");
            int pictures = 0;
            for (auto it = picture.globalMatch(text); it.hasNext(); ++pictures) {
                const QString file = it.next().captured(1);
                if (QImage(kSource.filePath(file)).isNull())
                    faults << page + QStringLiteral(": no picture ") + file;
            }
            if (pictures == 0)
                faults << page + QStringLiteral(": no picture");
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (!contents().contains(target))
                    faults << page + QStringLiteral(": link to no page ") + target;
            }
            if (page != QLatin1String("kezdolap.md") && !start.contains(QStringLiteral("](") + page + QLatin1Char(')')))
                faults << page + QStringLiteral(": not linked from the start page");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void f1OpensTheFormsPage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("entry");
        const FormEntries &entries = FormTable::entries();
        for (int i = 0; i < int(entries.size()); ++i)
            QTest::newRow(entries[i].button) << QString::fromLatin1(entries[i].form) << i;
        for (const StartupForm &form : Startup::startupForms())
            if (qobject_cast<FormBase *>(topLevelOfClass(QString::fromLatin1(form.form))))
                QTest::newRow(form.form) << QString::fromLatin1(form.form) << -1;
    }

    void f1OpensTheFormsPage()
    {
        QFETCH(QString, form);
        QFETCH(int, entry);
        MessageBoxes boxes;
        QPointer<QWidget> window = entry >= 0 ? FormTable::entries().at(entry).open(nullptr) : topLevelOfClass(form);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        HelpWindow *help = pressF1(window);
        QVERIFY2(help, "F1 opened no help window");
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QString page = pageOf(form);
        QCOMPARE(help->page().fileName(), QFileInfo(page).baseName() + QStringLiteral(".html"));
        QCOMPARE(help->browser()->documentTitle(), titleOf(page));
        QVERIFY(help->windowTitle().endsWith(titleOf(page)));
        QVERIFY2(help->browser()->toPlainText().size() > 200, "the page is empty");
        Screenshot::save(help, QStringLiteral("help_") + form);

        // A second F1 brings the same window forward.
        QCOMPARE(pressF1(window), help);
        QCOMPARE(window->findChildren<HelpWindow *>().size(), 1);
        help->close();
        window->hide();
        if (window->testAttribute(Qt::WA_DeleteOnClose))
            delete window.data();
    }
};

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"

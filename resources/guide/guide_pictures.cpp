// Makes the staff guide's pictures with the program itself, on the demo database (scripts/guide-pictures):
//   guide_pictures GUIDE_DIR
// The program starts as at a workstation (config.ini beside the executable), the login is pictured, then the
// control panel of a level 0 user, then each page of GUIDE_DIR/contents.txt: its first form opened as its
// ribbon button opens it, filled with the example its page describes, saved as GUIDE_DIR/kepek/<page>.png.
#include "guide_examples.h"

#include "app/control_panel_form.h"
#include "app/form_table.h"
#include "app/login_form.h"
#include "app/startup.h"
#include "forms/data_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {

// Waits while the window repaints and its lists load in the background.
void settle(int ms = 400)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (DataGrid *grid : QApplication::activeWindow() ? QApplication::activeWindow()->findChildren<DataGrid *>()
                                                           : QList<DataGrid *>())
            grid->waitUntilLoaded();
    }
}

// A message box that a form shows while it opens or fills is answered with its first button; its text goes
// to the run's output, so the pages can be checked against it.
void answerMessageBoxes()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                std::printf("  üzenet: %s\n", qPrintable(box->text()));
                box->buttons().value(0)->click();
            }
    });
    timer->start(50);
}

bool save(QWidget *window, const QString &file)
{
    settle();
    const QImage picture = window->grab().toImage();
    if (!picture.save(file)) {
        std::fprintf(stderr, "guide_pictures: %s cannot be written\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The page files and their first forms, in the order of contents.txt.
QList<QStringList> pages(const QDir &guide)
{
    QList<QStringList> lines;
    QFile file(guide.filePath(QStringLiteral("contents.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() > 1 && !words.first().startsWith(QLatin1Char('#')))
            lines << words;
    }
    return lines;
}

// The ribbon button that opens the form; of several, the last (the deliveries' "Összes" rather than a year).
const FormEntry *entryOf(const QString &formClass)
{
    const FormEntry *found = nullptr;
    for (const FormEntry &e : FormTable::entries())
        if (formClass == QLatin1String(e.form) && (!found || QLatin1String(e.button).startsWith(QLatin1String("Spk"))))
            found = &e;
    return found;
}

bool pictureForm(const QString &formClass, const QString &file)
{
    const FormEntry *e = entryOf(formClass);
    if (!e) {
        std::fprintf(stderr, "guide_pictures: no ribbon button opens %s\n", qPrintable(formClass));
        return false;
    }
    QPointer<FormBase> form = e->open(Form1);
    if (e->caption)
        form->setWindowTitle(QString::fromUtf8(e->caption));
    if (e->title)
        form->setCaptions(form->windowTitle(), QString::fromUtf8(e->title));
    form->show();
    form->activateWindow();
    settle();
    GuideExamples::fill(formClass, form);
    const bool saved = save(form, file);
    if (form) {
        form->hide();
        if (form->testAttribute(Qt::WA_DeleteOnClose))
            delete form.data();
    }
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: guide_pictures GUIDE_DIR\n");
        return 2;
    }
    const QDir guide(QString::fromLocal8Bit(argv[1]));
    guide.mkpath(QStringLiteral("kepek"));
    Startup::prepareApplication();
    answerMessageBoxes();
    Startup::createForms();
    if (!Form1->connected()) {
        std::fprintf(stderr, "guide_pictures: the demo database is not reachable (scripts/demo-database)\n");
        return 1;
    }

    bool ok = true;
    GuideExamples::fillLogin(Form21);
    ok &= save(Form21, guide.filePath(QStringLiteral("kepek/belepes.png")));
    Form21->hide();
    Form1->logIn(QStringLiteral("0"), GuideExamples::kUser);
    Form1->showNormal();
    Form1->resize(1280, 800);
    ok &= save(Form1, guide.filePath(QStringLiteral("kepek/vezerlopult.png")));

    for (const QStringList &page : pages(guide)) {
        if (page.first() == QLatin1String("kezdolap.md"))
            continue; // the login and the control panel above
        const QString file = guide.filePath(QStringLiteral("kepek/") + QFileInfo(page.first()).baseName() + ".png");
        ok &= pictureForm(page.at(1), file);
    }
    return ok ? 0 : 1;
}

/*
 * Runs start-up unattended: a repeating timer prints, saves and closes message boxes, and a later
 * single shot reports the other visible windows and exits with code 0. arm has to come before
 * start-up, since a box opened there holds it up until the timer answers.
 */
#include "app/start_check.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void print(const QString &line)
{
    QString oneLine = line;
    oneLine.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::fputs(oneLine.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Into a pipe stdout is buffered, so without the flush the lines printed so far could be lost
    // if start-up crashes.
    std::fflush(stdout);
}

void saveScreenshot(QWidget *window, const QString &screenshotDir, const QString &name)
{
    if (screenshotDir.isEmpty())
        return;
    QDir().mkpath(screenshotDir);
    window->grab().save(QDir(screenshotDir).filePath(name + QStringLiteral(".png")));
}

// Message boxes run their own event loop, so they are answered from a timer that runs inside it.
void answerMessageBoxes(const QString &screenshotDir)
{
    static int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // The timer fires every 50 ms; the property keeps a box that is still open from being
        // reported twice.
        if (box && box->isVisible() && !box->property("vpReported").toBool()) {
            box->setProperty("vpReported", true);
            print(QStringLiteral("message: ") + box->text());
            saveScreenshot(box, screenshotDir, QStringLiteral("message-%1").arg(++shown));
            // Closed only after this walk over the windows has ended; with the box as context the
            // call is dropped if the box is deleted first.
            QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        }
    }
}

void reportWindows(const QString &screenshotDir)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMessageBox *>(w))
            continue;
        print(QStringLiteral("window: %1 | %2 | %3")
                  .arg(w->objectName(), w->windowTitle(),
                       w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")));
        saveScreenshot(w, screenshotDir, w->objectName());
    }
}

} // namespace

namespace StartCheck {

void arm(const QString &screenshotDir)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [screenshotDir] { answerMessageBoxes(screenshotDir); });
    poll->start(50);
}

void reportAndQuit(const QString &screenshotDir)
{
    QTimer::singleShot(500, qApp, [screenshotDir] {
        // Catches a box opened since the last poll, as reportWindows skips message boxes.
        answerMessageBoxes(screenshotDir);
        reportWindows(screenshotDir);
        QApplication::exit(0);
    });
}

} // namespace StartCheck

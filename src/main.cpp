// Vezérlőpult: the control panel of the Veltamar Kft. meat plant.
#include "app/command_line.h"
#include "app/start_check.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (const auto code = CommandLine::runTool(argc, argv))
        return *code;

    QApplication app(argc, argv);
    Startup::prepareApplication();
    const QStringList args = QApplication::arguments();
    // Index 0 is the program's own name, so the flag counts only from index 1 on. The argument
    // right after it is the screenshot folder; when the flag comes last, the folder stays empty.
    const qsizetype check = args.indexOf(QStringLiteral("--start-check"));
    const QString screenshotDir = check > 0 && check + 1 < args.size() ? args.at(check + 1) : QString();
    if (check > 0)
        StartCheck::arm(screenshotDir);
    Startup::createForms();
    if (check > 0)
        StartCheck::reportAndQuit(screenshotDir);
    return app.exec();
}

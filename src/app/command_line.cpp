#include "app/command_line.h"

#include "app/app_error.h"
#include "app/database.h"
#include "app/printing/render_command.h"
#include "app/schema_migrator.h"
#include "app/settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void printLine(FILE *to, const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), to);
}

// vezerlopult --migrate DBDIR [--user NAME]
// Connects as config.ini says, or as NAME with the password read from the first line of standard input
// (an administrator: the program's own account may not create tables), and applies the missing steps.
int migrate(const QStringList &args)
{
    if (args.size() < 2) {
        printLine(stderr, QStringLiteral("Használat: vezerlopult --migrate DB_MAPPA [--user FELHASZNÁLÓ]"));
        return 2;
    }
    ConnectionParams params = Database::fromSettings();
    const qsizetype userAt = args.indexOf(QStringLiteral("--user"));
    if (userAt > 0 && userAt + 1 < args.size()) {
        params.user = args.at(userAt + 1);
        std::string line;
        std::getline(std::cin, line);
        params.password = QString::fromStdString(line);
    }
    try {
        Database::open(params);
        const QStringList applied = SchemaMigrator::migrate(args.at(1), Database::connection());
        printLine(stdout, applied.isEmpty() ? QStringLiteral("Az adatbázis naprakész.")
                                            : QStringLiteral("Alkalmazva: ") + applied.join(QStringLiteral(", ")));
        return 0;
    } catch (const AppError &e) {
        printLine(stderr, e.text());
        return 1;
    }
}

} // namespace

namespace CommandLine {

std::optional<int> runTool(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    const std::string tool = argv[1];
    if (tool == "--migrate") {
        QCoreApplication app(argc, argv);
        QStringList args = QCoreApplication::arguments();
        args.removeFirst();
        return migrate(args);
    }
    if (tool == "--render") {
        // Drawing text needs the font machinery of a GUI application, not a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QStringList args = QGuiApplication::arguments();
        args.remove(0, 2);
        return RenderCommand::run(args);
    }
    return std::nullopt;
}

} // namespace CommandLine

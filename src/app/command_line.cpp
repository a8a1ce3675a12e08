#include "app/command_line.h"

#include "core/app_error.h"
#include "core/database.h"
#include "core/passwords.h"
#include "core/schema_migrator.h"
#include "core/settings.h"
#include "core/sql.h"
#include "printing/render_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

void printLine(FILE *to, const QString &text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), to); }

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

// vezerlopult --set-password USER [--level LEVEL]
// Users are kept outside the forms: this sets a user's password (read from the first line of standard
// input, stored as its argon2id hash) and, with --level, the level; a new user needs --level.
int setPassword(const QStringList &args)
{
    if (args.size() < 2 || args.at(1).startsWith(QLatin1String("--"))) {
        printLine(stderr, QStringLiteral("Használat: vezerlopult --set-password FELHASZNÁLÓ [--level SZINT] "
                                         "(a jelszó a szabványos bemenet első sora)"));
        return 2;
    }
    const QString user = args.at(1);
    const qsizetype levelAt = args.indexOf(QStringLiteral("--level"));
    const QString level = levelAt > 0 && levelAt + 1 < args.size() ? args.at(levelAt + 1) : QString();
    std::string line;
    std::getline(std::cin, line);
    QByteArray password = QByteArray::fromStdString(line);
    if (password.endsWith('\r'))
        password.chop(1);
    if (password.isEmpty()) {
        printLine(stderr, QStringLiteral("Üres jelszót nem állítok be."));
        return 2;
    }
    try {
        Database::open(Database::fromSettings());
        const QString hashed = Passwords::hash(password);
        Passwords::wipe(password);
        const bool exists = !Sql::scalar(QStringLiteral("SELECT user FROM login WHERE user = :puser"),
                                         {{QStringLiteral("puser"), user}})
                                 .isEmpty();
        if (!exists && level.isEmpty()) {
            printLine(stderr, QStringLiteral("Új felhasználóhoz meg kell adni a szintet (--level 0..5)."));
            return 2;
        }
        if (!exists)
            Sql(QStringLiteral("INSERT INTO login (user, password, level) VALUES (:puser, :phash, :plevel)"))
                .bind(QStringLiteral("puser"), user)
                .bind(QStringLiteral("phash"), hashed)
                .bind(QStringLiteral("plevel"), level)
                .exec();
        else
            Sql(QStringLiteral("UPDATE login SET password = :phash WHERE user = :puser"))
                .bind(QStringLiteral("phash"), hashed)
                .bind(QStringLiteral("puser"), user)
                .exec();
        if (exists && !level.isEmpty())
            Sql(QStringLiteral("UPDATE login SET level = :plevel WHERE user = :puser"))
                .bind(QStringLiteral("plevel"), level)
                .bind(QStringLiteral("puser"), user)
                .exec();
        printLine(stdout,
                  exists ? QStringLiteral("A jelszó beállítva: ") + user : QStringLiteral("Új felhasználó: ") + user);
        return 0;
    } catch (const AppError &e) {
        Passwords::wipe(password);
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
    // A tool that draws (a report to PDF) needs a GUI application's fonts, though no display.
    const struct
    {
        const char *name;
        int (*run)(const QStringList &);
        bool draws;
    } tools[] = {
        {"--migrate", migrate, false},
        {"--set-password", setPassword, false},
        {"--render", RenderCommand::run, true},
    };
    for (const auto &[name, run, draws] : tools)
        if (tool == name) {
            std::unique_ptr<QCoreApplication> app;
            if (draws) {
                if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                    qputenv("QT_QPA_PLATFORM", "offscreen");
                app = std::make_unique<QGuiApplication>(argc, argv);
            } else {
                app = std::make_unique<QCoreApplication>(argc, argv);
            }
            QStringList args = QCoreApplication::arguments();
            args.removeFirst();
            return run(args);
        }
    return std::nullopt;
}

} // namespace CommandLine

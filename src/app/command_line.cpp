#include "app/command_line.h"

#include "app/update_key_tools.h"
#include "core/app_error.h"
#include "core/database.h"
#include "core/passwords.h"
#include "core/program_account.h"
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
#include <optional>
#include <string>

namespace {

// A new password shorter than this is refused (passwords set before keep working).
constexpr int kShortestPassword = 8;

void printLine(FILE *to, const QString &text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), to); }

QString firstLine()
{
    std::string line;
    std::getline(std::cin, line);
    QString text = QString::fromStdString(line);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// The administrator named by --user NAME, with the password read from the next line of standard input, on
// the database config.ini names; nothing when --user is not given.
std::optional<ConnectionParams> administrator(const QStringList &args)
{
    const qsizetype userAt = args.indexOf(QStringLiteral("--user"));
    if (userAt < 0 || userAt + 1 >= args.size())
        return std::nullopt;
    ConnectionParams params = Database::fromSettings();
    params.user = args.at(userAt + 1);
    params.password = firstLine();
    return params;
}

// vezerlopult --migrate DBDIR [--user NAME]
// Connects as config.ini says, or as NAME with the password read from the first line of standard input
// (an administrator: the program's own account may not create tables), and applies the missing steps. As
// an administrator it then gives the program's account (config.ini's sql_user) its rights on every table.
int migrate(const QStringList &args)
{
    if (args.size() < 2) {
        printLine(stderr, QStringLiteral("Használat: vezerlopult --migrate DB_MAPPA [--user FELHASZNÁLÓ]"));
        return 2;
    }
    const std::optional<ConnectionParams> admin = administrator(args);
    try {
        Database::open(admin ? *admin : Database::fromSettings(), Database::Patience::Administration);
        const QStringList applied = SchemaMigrator::migrate(args.at(1), Database::connection());
        printLine(stdout, applied.isEmpty() ? QStringLiteral("Az adatbázis naprakész.")
                                            : QStringLiteral("Alkalmazva: ") + applied.join(QStringLiteral(", ")));
        const QString programUser = Database::fromSettings().user;
        if (admin && !programUser.isEmpty() && programUser != admin->user)
            printLine(stdout,
                      QStringLiteral("A program fiókjának jogai beállítva: ") +
                          ProgramAccount::grant(Database::connection(), programUser).join(QStringLiteral(", ")));
        return 0;
    } catch (const AppError &e) {
        printLine(stderr, e.text());
        return 1;
    }
}

// vezerlopult --set-password USER [--level LEVEL] --user ADMIN
// Users are kept outside the forms, by an administrator (the program's own account may not add users or
// change levels): standard input's first line is the administrator's password, the second the user's new
// password, stored as its argon2id hash; --level sets the level, and a new user needs it.
int setPassword(const QStringList &args)
{
    if (args.size() < 2 || args.at(1).startsWith(QLatin1String("--")) || !args.contains(QStringLiteral("--user"))) {
        printLine(stderr, QStringLiteral("Használat: vezerlopult --set-password FELHASZNÁLÓ [--level SZINT] --user "
                                         "RENDSZERGAZDA (a szabványos bemenet első sora a rendszergazda jelszava, "
                                         "a második az új jelszó)"));
        return 2;
    }
    const QString user = args.at(1);
    const qsizetype levelAt = args.indexOf(QStringLiteral("--level"));
    const QString level = levelAt > 0 && levelAt + 1 < args.size() ? args.at(levelAt + 1) : QString();
    const std::optional<ConnectionParams> admin = administrator(args);
    QByteArray password = firstLine().toUtf8();
    if (QString::fromUtf8(password).size() < kShortestPassword) {
        Passwords::wipe(password);
        printLine(stderr, QStringLiteral("A jelszó legalább %1 karakter legyen.").arg(kShortestPassword));
        return 2;
    }
    try {
        Database::open(*admin, Database::Patience::Administration);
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
        {"--make-update-key", UpdateKeyTools::makeKey, false},
        {"--sign-installer", UpdateKeyTools::signInstaller, false},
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

/*
 * Runs one report from the command line: it reads pairs of option and value, fills a template from
 * CSV rows and named variables, and writes the result as a PDF. Wrong arguments end in usage()
 * before a template or CSV is opened. Loading, layout and writing share one try block, where an
 * AppError becomes a line on stderr and exit code 1.
 */
#include "printing/render_command.h"

#include "core/app_error.h"
#include "printing/report_output.h"
#include "printing/reports.h"

#include <QFileInfo>
#include <QHash>

#include <cstdio>

namespace RenderCommand {

namespace {

void printLine(FILE *to, const QString &text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), to); }

int usage(const QString &why)
{
    printLine(stderr, why);
    printLine(stderr, QStringLiteral("Használat: vezerlopult --render SABLON --rows SOROK.csv [--rows2 SOROK2.csv] "
                                     "[--var név=érték ...] --pdf KIMENET.pdf"));
    return 2;
}

} // namespace

int run(const QStringList &args)
{
    // args[0] is the switch itself, so the template stands at index 1 and the options start at
    // index 2.
    if (args.size() < 2 || args.at(1).startsWith(QStringLiteral("--")))
        return usage(QStringLiteral("Hiányzik a sablon."));
    const QString templateName = args.at(1);
    QString rowsPath, rows2Path, pdfPath;
    QHash<QString, QString> variables;
    for (int i = 2; i < args.size(); ++i) {
        const QString &option = args.at(i);
        if (i + 1 >= args.size())
            return usage(QStringLiteral("Hiányzik a(z) %1 értéke.").arg(option));
        // The extra ++i consumes the value, so the loop's own ++i lands on the next option.
        const QString value = args.at(++i);
        if (option == QLatin1String("--rows")) {
            rowsPath = value;
        } else if (option == QLatin1String("--rows2")) {
            rows2Path = value;
        } else if (option == QLatin1String("--pdf")) {
            pdfPath = value;
        } else if (option == QLatin1String("--var")) {
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            // This turns away "netto" (no sign, -1) and "=5" (no name, 0). The first '=' divides,
            // so "a=b=c" gives a the value "b=c", and "a=" gives it an empty one.
            if (eq <= 0)
                return usage(QStringLiteral("A --var értéke név=érték alakú, nem \"%1\".").arg(value));
            // Names are kept in lower case and the lookup below lowers its argument too; a name
            // given twice keeps its last value.
            variables.insert(value.left(eq).toLower(), value.mid(eq + 1));
        } else {
            return usage(QStringLiteral("Ismeretlen kapcsoló: %1").arg(option));
        }
    }
    if (rowsPath.isEmpty() || pdfPath.isEmpty())
        return usage(QStringLiteral("A --rows és a --pdf kötelező."));

    try {
        // A template named by a path that exists is read from there, any other from the templates folder.
        const QString path = QFileInfo::exists(templateName) ? QFileInfo(templateName).absoluteFilePath()
                                                             : Reports::templatePath(templateName);
        ReportVariables lookup([variables](const QString &name) -> std::optional<QString> {
            const auto it = variables.constFind(name.toLower());
            return it == variables.constEnd() ? std::nullopt : std::optional<QString>(*it);
        });
        ReportDocument document(Printing::Template::load(path, templateName), ReportRows::fromCsv(rowsPath),
                                std::move(lookup));
        // Has to come before writePdf, because the layout depends on the second data set's row
        // count.
        if (!rows2Path.isEmpty())
            document.setSecondRows(ReportRows::fromCsv(rows2Path));
        ReportOutput::writePdf(document, pdfPath);
        printLine(stdout, QStringLiteral("%1 oldal: %2").arg(document.pageCount()).arg(pdfPath));
        return 0;
    } catch (const AppError &e) {
        printLine(stderr, e.text());
        return 1;
    }
}

} // namespace RenderCommand

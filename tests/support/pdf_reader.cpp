/*
 * Runs a command-line reader for each question and parses what it prints. Every call goes through
 * run(), which returns the whole standard output or ends the test program, so the parsers never
 * see a failed run. Nothing is cached: each call reads the file again.
 */
#include "support/pdf_reader.h"

#include "support/host_program.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    HostProgram::start(p, program, args);
    // A program that did not start, ran over 60 seconds, crashed or returned nonzero ends the test
    // program.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

namespace PdfReader {

int pageCount(const QString &pdf)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    // Without a "Pages:" line the capture is empty and the count is 0.
    return pages.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QString text(const QString &pdf, int page)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // Page 2 becomes "-f 2 -l 2", first and last page alike; 0 leaves the range out. The final "-"
    // sends the text to standard output.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

QStringList pages(const QString &pdf)
{
    // pdftotext ends each page with a form feed, so two pages "A\fB\f" split into "A", "B" and an
    // empty rest, which is dropped.
    QStringList out = text(pdf).split(QLatin1Char('\f'));
    if (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    return out;
}

QStringList lines(const QString &text)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            out << line.simplified();
    return out;
}

QList<Word> words(const QString &pdf, int page)
{
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    QList<Word> out;
    QXmlStreamReader xml(html);
    // A point is 1/72 inch, so 72 points make 25.4 mm.
    constexpr double MmPerPoint = 25.4 / 72;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        // Read the attributes first: readElementText below moves the reader on to the closing tag.
        const auto a = xml.attributes();
        const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
        const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
        out.append({xml.readElementText(), QRectF(topLeft * MmPerPoint, bottomRight * MmPerPoint)});
    }
    return out;
}

QStringList images(const QString &pdf)
{
    QStringList out;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    // The first two lines are the table's heading and its rule.
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // Fields 2 to 4 are type, width and height: "1 0 image 640 480" gives "640x480". Other
        // types, such as masks, are left out.
        if (f.size() > 4 && f.at(2) == QLatin1String("image"))
            out << f.at(3) + QLatin1Char('x') + f.at(4);
    }
    return out;
}

} // namespace PdfReader

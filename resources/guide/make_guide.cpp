// Turns the staff guide's Markdown pages into the HTML pages the program shows on F1:
//   make_guide SOURCE_DIR TARGET_DIR
// SOURCE_DIR/contents.txt lists the pages (a page's Markdown file, then the forms whose F1 opens it). Each page
// becomes TARGET_DIR/<page>.html, its links to other pages point at their HTML, its pictures are copied beside
// it (kepek/) and drawn no wider than the help window shows them; contents.txt is written with the HTML names.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cstdio>

namespace {

constexpr int kWidestPicture = 900;

// Says what went wrong; the exit code of a failed run.
int fail(const QString &text)
{
    std::fprintf(stderr, "make_guide: %s\n", qPrintable(text));
    return 1;
}

QString htmlName(QString page) { return page.replace(QRegularExpression(QStringLiteral("\\.md$")), ".html"); }

// Pictures wider than the help window shows them are drawn at that width, their height in proportion.
void fitPictures(QTextDocument &doc, const QDir &source)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QSize size = QImage(source.filePath(image.name())).size();
            if (size.width() <= kWidestPicture)
                continue;
            image.setWidth(kWidestPicture);
            image.setHeight(double(size.height()) * kWidestPicture / size.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
}

bool convert(const QDir &source, const QDir &target, const QString &page)
{
    QFile in(source.filePath(page));
    if (!in.open(QIODevice::ReadOnly))
        return !fail(page + QStringLiteral(": cannot be read"));
    QString markdown = QString::fromUtf8(in.readAll());
    markdown.replace(QRegularExpression(QStringLiteral("\\]\\(([^)#]+)\\.md([)#])")), QStringLiteral("](\\1.html\\2"));
    const QRegularExpression title(QStringLiteral("^# (.+)$"), QRegularExpression::MultilineOption);

    QTextDocument doc;
    doc.setMarkdown(markdown);
    doc.setMetaInformation(QTextDocument::DocumentTitle, title.match(markdown).captured(1));
    fitPictures(doc, source);

    const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    for (auto it = picture.globalMatch(markdown); it.hasNext();) {
        const QString file = it.next().captured(1);
        target.mkpath(QFileInfo(file).path());
        QFile::remove(target.filePath(file));
        // A page written before its picture is made still converts; tests/app/tst_guide.cpp names the gap.
        if (!QFile::copy(source.filePath(file), target.filePath(file)))
            std::fprintf(stderr, "make_guide: %s: picture %s is missing (scripts/guide-pictures)\n", qPrintable(page),
                         qPrintable(file));
    }
    QFile out(target.filePath(htmlName(page)));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return !fail(out.fileName() + QStringLiteral(": cannot be written"));
    out.write(doc.toHtml().toUtf8());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_guide SOURCE_DIR TARGET_DIR\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir target(QString::fromLocal8Bit(argv[2]));
    target.mkpath(QStringLiteral("."));
    QFile contents(source.filePath(QStringLiteral("contents.txt")));
    if (!contents.open(QIODevice::ReadOnly))
        return fail(contents.fileName() + QStringLiteral(": cannot be read"));
    QStringList lines;
    for (QString line : QString::fromUtf8(contents.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && !words.first().startsWith(QLatin1Char('#'))) {
            if (!convert(source, target, words.first()))
                return 1;
            line = htmlName(words.first()) + line.mid(words.first().size());
        }
        lines << line;
    }
    QFile out(target.filePath(QStringLiteral("contents.txt")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(out.fileName() + QStringLiteral(": cannot be written"));
    out.write(lines.join(QLatin1Char('\n')).toUtf8());
    return 0;
}

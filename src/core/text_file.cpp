#include "core/text_file.h"

#include "core/app_error.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace TextFile {

QString decode(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1250("windows-1250");
    return windows1250.isValid() ? windows1250(bytes) : QString::fromLatin1(bytes);
}

QStringList lines(const QString &text)
{
    QStringList out = text.split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    for (QString &line : out)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return out;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("A fájl nem olvasható: %1").arg(QDir::toNativeSeparators(path)),
                       file.errorString());
    return lines(decode(file.readAll()));
}

QString itemListPath(const QString &fileName) { return QDir::current().filePath(fileName); }

} // namespace TextFile

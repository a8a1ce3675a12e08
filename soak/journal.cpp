/*
 * Writes each action as a pair of tab-separated lines: a B line when it starts, and an E line with
 * the same number once its outcome is known. ok, refused and threw all finish through end, and
 * threw first has toldBy turn the error's sentence into an outcome and a kind. One clock and one
 * failure flag serve the whole journal, so an action must be ended before the next one begins.
 */
#include "journal.h"

#include "core/app_error.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Tabs and line breaks would split a journal line.
QString flat(QString text)
{
    // An empty field is still written between its tabs, so the columns keep their places.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// What the user was told, by the sentence the program chose: whether the step may have been saved, and the
// kind of failure for the tally.
struct Told
{
    QString outcome; // "unsure" or "failed"
    QString kind;
};

// The order of the tests matters: the third sentence is the beginning of the first, so testing it
// earlier would report an unsure save as failed.
Told toldBy(const AppError &error)
{
    const QString &m = error.message();
    if (m.startsWith(QStringLiteral("A kapcsolat megszakadt az adatbázissal a mentés közben")))
        return {QStringLiteral("unsure"), QStringLiteral("lost-during-change")};
    if (m.startsWith(QStringLiteral("A kapcsolat a mentés lezárása közben szakadt meg")))
        return {QStringLiteral("unsure"), QStringLiteral("lost-at-commit")};
    if (m.startsWith(QStringLiteral("A kapcsolat megszakadt az adatbázissal")))
        return {QStringLiteral("failed"), QStringLiteral("lost-in-transaction")};
    if (m.startsWith(QStringLiteral("Az adatbázis-kiszolgáló nem érhető el")))
        return {QStringLiteral("failed"), QStringLiteral("unreachable")};
    if (m.startsWith(QStringLiteral("Ezt a beszállítást egy másik munkaállomás éppen rögzíti")))
        return {QStringLiteral("failed"), QStringLiteral("lock-wait")};
    if (m.startsWith(QStringLiteral("Az adatbázis nem fogadta el a módosítást")))
        return {QStringLiteral("failed"), QStringLiteral("refused-") + error.code()};
    if (m.startsWith(QStringLiteral("Az adatok lekérdezése nem sikerült")))
        return {QStringLiteral("failed"), QStringLiteral("read-failed")};
    return {QStringLiteral("failed"), QStringLiteral("other")};
}

} // namespace

Journal::Journal(const QString &path) : m_file(path)
{
    // Append keeps what the file already holds, while numbering starts again from 1 with each
    // Journal. Unbuffered hands each line over as it is written.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered | QIODevice::Text)) {
        std::fprintf(stderr, "the journal %s cannot be written\n", qPrintable(path));
        std::exit(2);
    }
}

qint64 Journal::begin(const QString &action, const QString &key, const QString &value)
{
    ++m_seq;
    // Cleared here and set only by threw, so a later success or refusal ends the longer pause
    // after an error.
    m_lastThrew = false;
    // The texts go in through one arg call, so a "%1" inside a key or value is not taken for a
    // placeholder.
    m_file.write(QStringLiteral("B\t%1\t%2\t%3\t%4\n").arg(m_seq).arg(action, flat(key), flat(value)).toUtf8());
    m_clock.start();
    return m_seq;
}

void Journal::ok(qint64 seq, const QString &detail) { end(seq, QStringLiteral("ok"), QString(), detail); }

// A failed read gets its own B and E pair, so the tally counts it like any other action.
void Journal::readFailed(const AppError &error) { threw(begin(QStringLiteral("read"), QString(), QString()), error); }

void Journal::refused(qint64 seq, const QString &detail) { end(seq, QStringLiteral("refused"), QString(), detail); }

void Journal::threw(qint64 seq, const AppError &error)
{
    const Told told = toldBy(error);
    m_lastThrew = true;
    end(seq, told.outcome, told.kind, error.text());
}

void Journal::end(qint64 seq, const QString &outcome, const QString &kind, const QString &detail)
{
    m_file.write(QStringLiteral("E\t%1\t%2\t%3\t%4\t%5\n")
                     .arg(seq)
                     .arg(outcome)
                     .arg(m_clock.elapsed())
                     .arg(kind, flat(detail))
                     .toUtf8());
}

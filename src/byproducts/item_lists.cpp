/*
 * Reads and writes the lists as whole files: loading goes through fillAll, which hands each list
 * to its callback and gathers the failures, and load and loadQuietly differ only in whether those
 * are shown.
 */
#include "byproducts/item_lists.h"

#include "core/app_error.h"
#include "core/app_paths.h"
#include "core/text_file.h"
#include "forms/message_box.h"

#include <QSaveFile>

namespace ItemLists {

QString path(const QString &fileName) { return AppPaths::baseDir() + fileName; }

QStringList read(const QString &fileName) { return TextFile::readLines(path(fileName)); }

namespace {

QStringList fillAll(const Fills &lists)
{
    // The try stands inside the loop, so a list that fails costs only its own fill; an exception
    // other than AppError still ends the loop.
    QStringList failures;
    for (const auto &[fileName, fill] : lists) {
        try {
            fill(read(fileName));
        } catch (const AppError &e) {
            failures << e.message();
        }
    }
    return failures;
}

} // namespace

void load(QWidget *form, const Fills &lists)
{
    const QStringList failures = fillAll(lists);
    if (!failures.isEmpty())
        MessageBox::error(form, failures.join(QLatin1Char('\n')));
}

void loadQuietly(const Fills &lists) { fillAll(lists); }

void write(const QString &fileName, const QStringList &entries)
{
    // QSaveFile replaces the old list only at commit, so a write that fails halfway leaves the
    // earlier file whole.
    QSaveFile file(path(fileName));
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("A lista nem menthető: %1").arg(path(fileName)), file.errorString());
}

} // namespace ItemLists

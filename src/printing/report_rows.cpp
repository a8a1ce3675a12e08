/*
 * Copies rows from a grid, an executed statement, string lists or a CSV file into one flat list of
 * texts, row after row. Each constructor appends exactly one text per column for a row, and
 * rowCount() and value() depend on that, since they find rows by dividing and multiplying by the
 * column count. fromCsv() splits the file in one pass over its characters, checks every record
 * against the header's width and then uses the list constructor.
 */
#include "printing/report_rows.h"

#include "core/app_error.h"
#include "core/sql.h"
#include "forms/text_table_model.h"

#include <QFile>

ReportRows::ReportRows(const TextTableModel &model) : ReportRows(&model) {}

ReportRows::ReportRows(const TextTableModel *model)
{
    // No columns are set either, so rowCount() answers 0 without dividing by the column count.
    if (!model)
        return;
    m_columns = model->columns();
    const int rows = model->rowCount();
    m_cells.reserve(qsizetype(rows) * m_columns.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m_columns.size(); ++c)
            m_cells.append(model->value(r, c));
}

ReportRows::ReportRows(Sql &query) : m_columns(query.columnNames())
{
    while (query.next())
        for (int c = 0; c < m_columns.size(); ++c)
            m_cells.append(query.text(c));
}

ReportRows::ReportRows(QStringList columns, const QList<QStringList> &rows) : m_columns(std::move(columns))
{
    // value(c) gives an empty text past the end of a short row, and cells beyond the last column
    // are dropped, so the flat list stays rectangular.
    for (const QStringList &row : rows)
        for (int c = 0; c < m_columns.size(); ++c)
            m_cells.append(row.value(c));
}

int ReportRows::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString ReportRows::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return QString();
    // With 3 columns, row 2, column 1 is cell 2 * 3 + 1 = 7.
    return m_cells.at(qsizetype(row) * m_columns.size() + column);
}

ReportRows ReportRows::fromCsv(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("A CSV fájl nem olvasható: %1").arg(path), file.errorString());
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark left in place would become part of the first column's name, and
    // columnIndex() would miss it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Tells an empty quoted field from no field: a line with only "" is a record of one empty
    // text, an empty line is none. It also makes a quote inside an unquoted field an ordinary
    // character.
    bool fieldStarted = false;
    QList<int> recordLines;
    int line = 1;
    int recordLine = 1;
    int quoteLine = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one: "a""b" gives a"b.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CR LF is one line end; taken separately, the LF would count a second line.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            if (!record.isEmpty() || fieldStarted) { // a blank line is no record
                record << field;
                records << record;
                recordLines << recordLine;
            }
            record.clear();
            field.clear();
            fieldStarted = false;
            recordLine = ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        throw AppError(QStringLiteral("A CSV fájl hibás: %1, %2. sor").arg(path).arg(quoteLine),
                       QStringLiteral("Az idézőjeles mező nincs lezárva."));
    // The last record may lack a line break. "a," at the end still gives two fields, the second
    // empty.
    if (fieldStarted || !record.isEmpty()) {
        record << field;
        records << record;
        recordLines << recordLine;
    }
    if (records.isEmpty())
        throw AppError(QStringLiteral("A CSV fájl üres: %1").arg(path),
                       QStringLiteral("Az első sorban a mezők nevei állnak."));
    const QStringList header = records.takeFirst();
    // The header was taken out of records but not out of recordLines, hence r + 1 for the line
    // number.
    for (int r = 0; r < records.size(); ++r)
        if (records.at(r).size() != header.size())
            throw AppError(
                QStringLiteral("A CSV fájl hibás: %1, %2. sor").arg(path).arg(recordLines.at(r + 1)),
                QStringLiteral("A sorban %1 mező van, a fejlécben %2.").arg(records.at(r).size()).arg(header.size()));
    return ReportRows(header, records);
}

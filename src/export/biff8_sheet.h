// One worksheet of a BIFF8 workbook: its records built in memory, cells grouped in row blocks with the
// DBCELL and INDEX records Excel uses to find them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Biff8 {

class Sheet
{
public:
    Sheet(QString name, bool selected);

    const QString &name() const { return m_name; }

    // Cells in order: rows ascending, columns ascending within a row.
    void addTextCell(int row, int column, quint32 sharedStringIndex);
    void addNumberCell(int row, int column, double value);

    // Ends the cell table; call once, after the last cell.
    void finish();
    // The substream, BOF to EOF, is head() followed by body(); size() is their length together.
    qsizetype size() const;
    // BOF and INDEX, for a sheet that starts at stream position streamPos.
    QByteArray head(quint32 streamPos) const;
    const QByteArray &body() const { return m_body; }

private:
    struct RowEntry
    {
        int row;
        int firstColumn;
        int endColumn;
        qsizetype firstCellOffset; // inside m_blockCells
    };

    void beginCell(int row, int column);
    template <typename Value>
    void appendCell(quint16 id, int row, int column, Value value);
    void flushBlock();
    QByteArray indexRecord(quint32 bodyPos) const;

    QString m_name;
    bool m_selected;
    QByteArray m_body; // after BOF and INDEX: sheet settings, cell table, window, EOF
    qsizetype m_defColWidthPos = 0;
    qsizetype m_dimensionsPos = 0;
    QVector<qsizetype> m_dbCellPositions; // inside m_body

    QVector<RowEntry> m_blockRows;
    QByteArray m_blockCells;
    int m_row = -1;
    int m_firstRow = -1, m_lastRow = -1, m_firstColumn = -1, m_lastColumn = -1;
};

} // namespace Biff8

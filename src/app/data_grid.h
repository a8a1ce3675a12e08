// The list grid of every form: read-only rows of one statement, whole-row selection, a current row.
#pragma once

#include "app/text_table_model.h"

#include <QTableView>

class Sql;

class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    TextTableModel *rows() const { return m_model; }

    // Shows the rows of an executed statement; the first row becomes current, like a data set just opened.
    void load(Sql &query);
    void clear();

    int currentRowIndex() const; // -1 when the grid is empty
    // A column of the current row as text ("" when there is no current row).
    QString current(const QString &column) const;

    // Each column as wide as the wider of its title and its widest text, plus 10 pixels.
    void fitColumns();

signals:
    // The user clicked a cell (not keyboard movement).
    void cellClicked(int row);

private:
    TextTableModel *m_model;
};

// The list grid of every form: read-only rows of one statement, whole-row selection, a current row.
#pragma once

#include "forms/row_reader.h"
#include "forms/text_table_model.h"

#include <QTableView>

#include <initializer_list>

class QLabel;
class QLineEdit;
class Sql;

class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    TextTableModel *rows() const { return m_model; }

    // Shows the rows of an executed statement; the first row becomes current, like a data set just opened.
    void load(Sql &query);
    // load(), then fitColumns(): a short list shown whole.
    void loadAndFit(Sql query);
    // For lists that may run to ten years of rows: the statement runs on the reader thread and the grid
    // shows its first rows as soon as they are read (the first becomes current) and the rest as they come,
    // with the count read so far in a corner; the columns are fitted to the first rows and again to all of
    // them. The grid can be used meanwhile. A new load, clear() or the grid's end cancels it; a failure
    // shows the error dialog.
    void loadInBackground(RowReader::Statement statement);
    // The lane loadInBackground reads on; the program's shared lane unless set.
    void setReaderLane(std::shared_ptr<ReaderLane> lane) { m_reader->setLane(std::move(lane)); }
    bool isLoading() const { return m_reader->isReading(); }
    // Waits for a load in the background to end, with the wait cursor; the windows repaint meanwhile but
    // take no input. True when every row is there (at once when nothing is loading), false when the read
    // failed (its error already shown) or was cancelled.
    bool waitUntilLoaded();
    void clear();

    int currentRowIndex() const; // -1 when the grid is empty
    // The first row whose column holds text, or -1.
    int rowOf(const QString &column, const QString &text) const;
    // Makes that row current and shows it; nothing changes when there is none.
    void makeCurrent(const QString &column, const QString &text);
    // A column of the current row as text ("" when there is no current row).
    QString current(const QString &column) const;
    // Fills each edit with its column of the current row.
    struct Field
    {
        QLineEdit *edit;
        const char *column;
    };
    void showCurrentIn(std::initializer_list<Field> fields) const;

    // Columns the grid reads but does not show (a row's key), by name, on every load.
    void setHiddenColumns(const QStringList &names);
    // Ends typing in a cell: what was typed goes into the row.
    void commitEditor();

    // Each column as wide as the wider of its title and its widest text, plus 10 pixels.
    void fitColumns();

signals:
    // The user clicked a cell (not keyboard movement).
    void cellClicked(int row);
    // A key pressed on the grid was released: a key moves the current row on its press, so the row is the
    // one the key landed on.
    void keyReleased();
    // A load in the background ended: every row is there, or it failed.
    void loaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyWidths(const QVector<int> &widest);
    void showProgress(bool loading);
    void placeProgress();
    void hideColumns();

    TextTableModel *m_model;
    RowReader *m_reader;
    QLabel *m_progress;
    QStringList m_hidden;
    QVector<int> m_widest;  // of the rows read so far in the background
    int m_pressedKey = 0;   // the key last pressed on the grid, until its release
    bool m_complete = true; // the rows shown are all the statement returned
};

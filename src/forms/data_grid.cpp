/*
 * Fills a table view from a statement, either at once through load() or in batches from a
 * RowReader, whose signals feed the model, the column widths and a small progress label.
 * m_complete drops when a background read starts and rises again when it finishes, so a failed
 * read leaves it false. Around this sits the current row: current() and showCurrentIn() read it,
 * and keyReleased() tells that it may have moved. Hidden columns are kept by name and matched
 * again when the model resets.
 */
#include "forms/data_grid.h"

#include "core/app_error.h"
#include "forms/busy_wait.h"
#include "forms/column_widths.h"
#include "forms/message_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent), m_model(new TextTableModel(this)), m_reader(new RowReader(this)),
      m_progress(new QLabel(viewport()))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    // Hiding belongs to a column's position, so the names have to be matched again once a reset
    // may have brought other columns.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::hideColumns);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { emit cellClicked(i.row()); });

    m_progress->setObjectName(QStringLiteral("loadingRows"));
    m_progress->setAutoFillBackground(true);
    m_progress->setFrameShape(QFrame::StyledPanel);
    m_progress->setMargin(3);
    m_progress->hide();
    connect(m_reader, &RowReader::started, m_model, &TextTableModel::start);
    // The count is taken before the append: 200 rows held and a batch of 100 show 300. Only the
    // batch that brings the first rows sets the current row; doing so on later ones would throw
    // the user back to row 0 while they work in the list.
    connect(m_reader, &RowReader::rowsRead, this, [this](const TextRows &rows, const QVector<int> &widest) {
        const bool first = m_model->rowCount() == 0;
        m_progress->setText(QStringLiteral("Betöltés folyamatban: %1 sor").arg(m_model->rowCount() + rows.rowCount()));
        placeProgress();
        m_model->append(rows);
        m_widest = widest;
        if (first && m_model->rowCount() > 0) {
            applyWidths(m_widest);
            setCurrentIndex(m_model->index(0, 0));
        }
    });
    connect(m_reader, &RowReader::finished, this, [this] {
        applyWidths(m_widest);
        showProgress(false);
        m_complete = true;
        emit loaded();
    });
    // m_complete stays false, as loadInBackground() left it, yet loaded() is still emitted: a
    // listener cannot take the signal as proof of a full list.
    connect(m_reader, &RowReader::failed, this, [this](const QString &message, const QString &detail) {
        showProgress(false);
        MessageBox::error(window(), AppError(message, detail).text());
        emit loaded();
    });
}

void DataGrid::load(Sql &query)
{
    // Ends a background read first, or its later batches could be appended to the rows loaded
    // here.
    m_reader->cancel();
    m_complete = true;
    showProgress(false);
    m_model->load(query);
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, 0));
}

void DataGrid::loadAndFit(Sql query)
{
    load(query);
    fitColumns();
}

void DataGrid::loadInBackground(RowReader::Statement statement)
{
    m_model->clear();
    m_widest.clear();
    m_complete = false;
    m_reader->start(std::move(statement), font(), horizontalHeader()->font());
    m_progress->setText(QStringLiteral("Betöltés folyamatban..."));
    showProgress(true);
}

void DataGrid::clear()
{
    // Has to come before cancel(), after which isLoading() could no longer tell that a read was
    // cut short.
    m_complete = !isLoading(); // a read cancelled here never completes
    m_reader->cancel();
    showProgress(false);
    m_model->clear();
}

bool DataGrid::waitUntilLoaded()
{
    BusyWait::until([this] { return !isLoading(); });
    return m_complete;
}

int DataGrid::currentRowIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : (m_model->rowCount() > 0 ? 0 : -1);
}

int DataGrid::rowOf(const QString &column, const QString &text) const
{
    const int c = m_model->columnIndex(column);
    for (int r = 0; c >= 0 && r < m_model->rowCount(); ++r)
        if (m_model->value(r, c) == text)
            return r;
    return -1;
}

void DataGrid::makeCurrent(const QString &column, const QString &text)
{
    const int row = rowOf(column, text);
    if (row < 0)
        return;
    setCurrentIndex(m_model->index(row, std::max(0, currentIndex().column())));
    scrollTo(currentIndex());
}

QString DataGrid::current(const QString &column) const { return m_model->value(currentRowIndex(), column); }

// Measures all texts the model holds from scratch, then makes the first row current, so a call
// while the user is further down moves them back to the top.
void DataGrid::fitColumns()
{
    ColumnWidths widths(font(), horizontalHeader()->font(), m_model->columns());
    widths.add(m_model->texts());
    applyWidths(widths.widest());
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, std::max(0, currentIndex().column())));
}

void DataGrid::showCurrentIn(std::initializer_list<Field> fields) const
{
    for (const Field &f : fields)
        f.edit->setText(current(QString::fromLatin1(f.column)));
}

void DataGrid::setHiddenColumns(const QStringList &names)
{
    m_hidden = names;
    hideColumns();
}

void DataGrid::hideColumns()
{
    for (int c = 0; c < m_model->columnCount(); ++c)
        setColumnHidden(c, m_hidden.contains(m_model->columns().at(c), Qt::CaseInsensitive));
}

// Acts only while the focused widget sits inside the viewport, as a cell's editor does. The text
// has to be committed before closeEditor() lets the editor go; NoHint keeps the view from opening
// another cell.
void DataGrid::commitEditor()
{
    QWidget *editor = QApplication::focusWidget();
    if (state() != EditingState || !editor || !viewport()->isAncestorOf(editor))
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGrid::applyWidths(const QVector<int> &widest)
{
    for (int c = 0; c < widest.size() && c < m_model->columnCount(); ++c)
        horizontalHeader()->resizeSection(c, widest.at(c) + 10);
}

void DataGrid::showProgress(bool loading)
{
    m_progress->setVisible(loading);
    if (loading) {
        viewport()->setCursor(Qt::BusyCursor);
        placeProgress();
    } else {
        viewport()->unsetCursor();
    }
}

void DataGrid::placeProgress()
{
    m_progress->adjustSize();
    // Four pixels from the right and bottom edges: a viewport 400 wide and a label 120 wide give x
    // = 276.
    m_progress->move(viewport()->width() - m_progress->width() - 4, viewport()->height() - m_progress->height() - 4);
    m_progress->raise();
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    m_pressedKey = event->key();
    QTableView::keyPressEvent(event);
}

// Only a key pressed on the grid: the release of a key pressed in another control (Enter in an edit that
// then gave the focus to the grid) is no choice.
void DataGrid::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    if (event->key() != m_pressedKey)
        return;
    // A held key sends repeated releases; it stays remembered through them, so each one signals
    // and the final release still matches.
    if (!event->isAutoRepeat())
        m_pressedKey = 0;
    emit keyReleased();
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Also while the window is not shown yet: a list that starts loading as its form opens gets its size
    // from the form's layout afterwards.
    if (!m_progress->isHidden())
        placeProgress();
}

/*
 * Drives a grid through the states Browse, Editing and Inserting, and turns the open row into SQL.
 * Changes of state go through setState(), which copies the row's texts, opens or shuts the grid
 * for typing and updates the buttons; m_row has to be set before a row is opened. post() compares
 * an edited row with that copy to build its statement, while cancel() writes the copy back or
 * removes the added row. After a write refresh() has the form read its list again, and a reset of
 * the model also returns the state to Browse.
 */
#include "forms/db_navigator.h"

#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/guarded.h"
#include "forms/message_box.h"

#include <QBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace {

struct Look
{
    const char *name; // as the navigator's own buttons are named
    const char *glyph;
    const char *hint;
};

// By DbNavigator::Button.
const Look kLooks[] = {
    {"nbInsert", "+", "Új sor"},         {"nbDelete", "−", "Sor törlése"},       {"nbEdit", "▲", "Sor szerkesztése"},
    {"nbPost", "✔", "Változás mentése"}, {"nbCancel", "✖", "Változás elvetése"}, {"nbRefresh", "↻", "Frissítés"},
};

// Names cannot be bound as parameters, so they go into the statement's text in MySQL's backticks;
// a name must not contain a backtick itself.
QString quoted(const QString &identifier) { return QLatin1Char('`') + identifier + QLatin1Char('`'); }

} // namespace

DbNavigator::DbNavigator(const QString &objectName, DataGrid *grid, Table table, std::initializer_list<Button> buttons,
                         Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_table(std::move(table)), m_buttons(std::size(kLooks), nullptr)
{
    setObjectName(objectName);
    auto *layout =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Indexed by Button, as kLooks and the enabled list in updateButtons() are, so all three must
    // follow the enum's order.
    const std::function<void()> actions[] = {
        [this] { insertRow(); }, [this] { deleteRow(); }, [this] { editRow(); },
        [this] { post(); },      [this] { cancel(); },    [this] { refresh(); },
    };
    for (const Button b : buttons) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kLooks[b].name));
        button->setText(QString::fromUtf8(kLooks[b].glyph));
        button->setToolTip(QString::fromUtf8(kLooks[b].hint));
        button->setAccessibleName(button->toolTip());
        button->setFixedSize(26, 26);
        // A click takes the focus, so a cell being typed in hands its text over before "Mentés" runs.
        button->setFocusPolicy(Qt::StrongFocus);
        m_buttons[b] = button;
        layout->addWidget(button);
        guardedConnect(button, &QToolButton::clicked, this, actions[b]);
    }
    layout->addStretch();
    // A list read again ends an edit; rows coming or going change what can be deleted.
    connect(m_grid->rows(), &QAbstractItemModel::modelReset, this, [this] { setState(State::Browse); });
    connect(m_grid->rows(), &QAbstractItemModel::rowsInserted, this, &DbNavigator::updateButtons);
    connect(m_grid->rows(), &QAbstractItemModel::rowsRemoved, this, &DbNavigator::updateButtons);
    updateButtons();
}

void DbNavigator::deleteRow()
{
    // Taken before the question is shown, so the row deleted is the one chosen at the click, even
    // if the current row changes while the dialog is open.
    const QString key = keyOfCurrentRow();
    if (m_state != State::Browse || key.isEmpty() ||
        !MessageBox::confirm(window(), QStringLiteral("Törli a kijelölt sort?")))
        return;
    Sql statement(QStringLiteral("DELETE FROM %1 WHERE %2 = :pid").arg(quoted(m_table.name), quoted(m_table.key)));
    statement.bind(QStringLiteral("pid"), key).exec();
    if (statement.rowsAffected() == 0 && goneMeanwhile(key))
        return;
    emit stored();
    refresh();
}

void DbNavigator::editRow()
{
    if (m_state != State::Browse || m_table.editable.isEmpty() || keyOfCurrentRow().isEmpty())
        return;
    m_row = m_grid->currentRowIndex();
    setState(State::Editing);
}

void DbNavigator::insertRow()
{
    if (m_state != State::Browse || m_table.editable.isEmpty())
        return;
    m_row = m_grid->rows()->appendBlankRow();
    if (m_row < 0)
        return;
    setState(State::Inserting);
}

void DbNavigator::post()
{
    if (m_state == State::Browse)
        return;
    m_grid->commitEditor();
    const TextTableModel *rows = m_grid->rows();
    if (m_check) {
        QStringList texts;
        for (int c = 0; c < rows->columnCount(); ++c)
            texts << rows->value(m_row, c);
        // A new row left wholly blank skips the form's check: it yields no assignments below
        // either, so nothing is stored.
        const QString problem = m_state == State::Inserting && std::all_of(texts.begin(), texts.end(),
                                                                           [](const QString &t) { return t.isEmpty(); })
                                    ? QString()
                                    : m_check(rows->columns(), texts);
        if (!problem.isEmpty()) {
            MessageBox::show(window(), problem);
            return;
        }
    }
    QStringList assignments;
    QList<std::pair<QString, QString>> values;
    for (int c = 0; c < rows->columnCount(); ++c) {
        const QString text = rows->value(m_row, c);
        // An edit writes only the columns that changed, so what another workstation stored in the
        // others survives; a new row leaves out its empty columns, and the database fills them.
        // With only `price` changed from 10 to 12, the list is `price` = :v0.
        if (!editableColumns().at(c) || (m_state == State::Editing && text == m_original.value(c)) ||
            (m_state == State::Inserting && text.isEmpty()))
            continue;
        // Parameters are numbered by the values collected so far, as NULL takes none: a cleared
        // number followed by a changed name gives NULL and then :v0.
        const QString value = valueSql(c, int(values.size()));
        assignments << quoted(rows->columns().at(c)) + QStringLiteral(" = ") + value;
        if (value.startsWith(QLatin1Char(':')))
            values.append({value.mid(1), text});
    }
    if (!assignments.isEmpty()) {
        Sql statement(m_state == State::Editing
                          ? QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :pid")
                                .arg(quoted(m_table.name), assignments.join(QStringLiteral(", ")), quoted(m_table.key))
                          : QStringLiteral("INSERT INTO %1 SET %2")
                                .arg(quoted(m_table.name), assignments.join(QStringLiteral(", "))));
        for (const auto &[name, text] : values)
            statement.bind(name, text);
        // Read from the open row, since the user may have moved the current row after the edit
        // began.
        const QString key = rows->value(m_row, m_table.key);
        if (m_state == State::Editing)
            statement.bind(QStringLiteral("pid"), key);
        statement.exec();
        if (m_state == State::Editing && statement.rowsAffected() == 0 && goneMeanwhile(key))
            return;
    }
    // An error thrown by exec() passes this by and leaves the row open. Browse must be set before
    // refresh(), which would otherwise call cancel() and put the old texts back.
    setState(State::Browse);
    if (!assignments.isEmpty())
        emit stored();
    refresh();
}

void DbNavigator::cancel()
{
    if (m_state == State::Browse)
        return;
    // Closes an open editor first; left open, it could later write its text over the restored
    // cell.
    m_grid->commitEditor();
    if (m_state == State::Inserting)
        m_grid->rows()->removeLastRow();
    else
        for (int c = 0; c < m_original.size(); ++c)
            m_grid->rows()->setText(m_row, c, m_original.at(c));
    setState(State::Browse);
}

void DbNavigator::refresh()
{
    if (m_state != State::Browse)
        cancel();
    if (m_refresh)
        m_refresh();
}

void DbNavigator::setState(State state)
{
    TextTableModel *rows = m_grid->rows();
    m_state = state;
    if (state == State::Browse) {
        m_row = -1;
        m_original.clear();
        rows->setEditable(-1, {});
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        m_original.clear();
        for (int c = 0; c < rows->columnCount(); ++c)
            m_original << rows->value(m_row, c);
        rows->setEditable(m_row, editableColumns());
        m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
        // Starts at the first editable column: with ID, name and price in the grid and the last
        // two editable, the flags are false, true, true and indexOf() gives 1.
        const QModelIndex first = rows->index(m_row, int(editableColumns().indexOf(true)));
        m_grid->setCurrentIndex(first);
        m_grid->scrollTo(first);
    }
    updateButtons();
}

void DbNavigator::updateButtons()
{
    const bool browsing = m_state == State::Browse;
    // With no index chosen, row 0 counts as current, so this turns on whether the grid has rows; a
    // row with an empty key counts as none.
    const bool hasRow = !keyOfCurrentRow().isEmpty();
    const bool edits = !m_table.editable.isEmpty();
    const bool enabled[] = {browsing && edits, browsing && hasRow, browsing && edits && hasRow,
                            !browsing,         !browsing,          true};
    for (int b = 0; b < m_buttons.size(); ++b)
        if (m_buttons.at(b))
            m_buttons.at(b)->setEnabled(enabled[b]);
}

QVector<bool> DbNavigator::editableColumns() const
{
    QVector<bool> editable;
    for (const QString &column : m_grid->rows()->columns())
        editable << m_table.editable.contains(column, Qt::CaseInsensitive);
    return editable;
}

QString DbNavigator::keyOfCurrentRow() const { return m_grid->rows()->value(m_grid->currentRowIndex(), m_table.key); }

QString DbNavigator::valueSql(int column, int parameter) const
{
    // Blanks alone count as an empty number; an empty text column is still bound as empty text.
    // post() tells the two results apart by the leading colon.
    if (m_grid->rows()->isNumericColumn(column) && m_grid->rows()->value(m_row, column).trimmed().isEmpty())
        return QStringLiteral("NULL");
    return QStringLiteral(":v%1").arg(parameter);
}

// Zero affected rows do not prove a deletion, as MySQL may also report 0 for an UPDATE that leaves
// the values as they were; so the key is counted, and an answer other than "0" means the row is
// not gone. When it is gone, the open edit is dropped before the list is read again.
bool DbNavigator::goneMeanwhile(const QString &key)
{
    const QString left = Sql::scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :pid").arg(quoted(m_table.name), quoted(m_table.key)),
        {{QStringLiteral("pid"), key}});
    if (left != QStringLiteral("0"))
        return false;
    MessageBox::show(window(), QStringLiteral("A kijelölt sort időközben egy másik munkahelyen törölték. A lista "
                                              "frissül, más nem változott."));
    setState(State::Browse);
    refresh();
    return true;
}

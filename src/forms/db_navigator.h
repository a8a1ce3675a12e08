// The navigator beside a list grid, with the buttons its form gives it: the chosen row deleted after the
// question "Törli a kijelölt sort?", a row changed or added in the grid and then stored ("Mentés") or given
// up ("Mégse"), the list read again. It writes to the one table the rows come from, a row found by its key.
#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <initializer_list>

class DataGrid;
class QToolButton;

class DbNavigator : public QWidget
{
    Q_OBJECT
public:
    enum Button { Insert, Delete, Edit, Post, Cancel, Refresh };
    enum class State { Browse, Editing, Inserting };

    struct Table
    {
        QString name;         // the table the grid's rows come from
        QString key = "ID";   // its key column, one of the grid's columns (it may be hidden)
        QStringList editable; // the columns a changed or added row writes; none: rows are not edited here
    };

    DbNavigator(const QString &objectName, DataGrid *grid, Table table, std::initializer_list<Button> buttons,
                Qt::Orientation orientation, QWidget *parent);

    // How the form reads its list again: after a stored change and for "Frissítés".
    void setRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }
    // What the form says of a row before "Mentés" writes it (the grid's column names and the row's texts): a
    // message naming what cannot be stored, or empty. With a message nothing is written, the message shows
    // and the row stays open.
    using Check = std::function<QString(const QStringList &columns, const QStringList &texts)>;
    void setCheck(Check check) { m_check = std::move(check); }

    QToolButton *button(Button which) const { return m_buttons.value(which); }
    State state() const { return m_state; }

    // The buttons' actions, as a click runs them (errors go up to the caller).
    void deleteRow();
    void editRow();
    void insertRow();
    void post();
    void cancel();
    void refresh();

signals:
    // A row was deleted, changed or added.
    void stored();

private:
    void setState(State state);
    void updateButtons();
    QVector<bool> editableColumns() const;
    QString keyOfCurrentRow() const;
    // "col = NULL" for an empty number, else the text bound to a parameter.
    QString valueSql(int column, int parameter) const;
    // After a change that touched no row: if another workstation deleted the row meanwhile, says so and
    // reads the list again (true).
    bool goneMeanwhile(const QString &key);

    DataGrid *m_grid;
    Table m_table;
    QVector<QToolButton *> m_buttons; // by Button; nullptr for those the form has not
    std::function<void()> m_refresh;
    Check m_check;
    State m_state = State::Browse;
    int m_row = -1;         // the row being edited or added
    QStringList m_original; // its texts before the edit
};

// A form's total (the head count of its list) read off the interface thread: the statement runs on the list
// reader's thread after the rows started before it, so a sum over a year never holds the window.
#pragma once

#include "forms/row_reader.h"

#include <QObject>

class QWidget;

class TotalReader : public QObject
{
    Q_OBJECT
public:
    // Errors are shown over form's window.
    explicit TotalReader(QWidget *form);

    // Reads column of the statement's first row; a read still in progress is dropped and never arrives.
    void start(RowReader::Statement statement, const QString &column);
    bool isReading() const { return m_reader->isReading(); }

signals:
    // The value as the database gives it: "" when no row matched or the sum is NULL.
    void read(const QString &value);

private:
    QWidget *m_form;
    RowReader *m_reader;
    QString m_column;
    int m_index = -1;
    QString m_value;
};

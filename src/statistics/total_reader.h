// A form's total (the head count of its list): a large red value in its group box, read off the interface
// thread (on the shared lane after the rows started before it, unless the form gives it a lane of its own), so
// a sum over a year never holds the window.
#pragma once

#include "forms/row_reader.h"

#include <QObject>

class QGroupBox;
class QLabel;

class TotalReader : public QObject
{
    Q_OBJECT
public:
    // The value label of the total, named as the form names it, in box (titled "Összesen:"): "0", hidden.
    TotalReader(const QString &labelName, QGroupBox *box);

    QLabel *label() const { return m_label; }
    // The lane the statement runs on; the program's shared lane unless set.
    void setLane(std::shared_ptr<ReaderLane> lane) { m_reader->setLane(std::move(lane)); }

    // Hides the value until column of the statement's first row is read, then shows it as the database
    // gives it ("" when nothing matched). A read still in progress is dropped and never shows. Errors are
    // shown over the form.
    void start(RowReader::Statement statement, const QString &column);
    // "0", hidden; a read in progress still shows its value when it arrives.
    void hide();

private:
    QLabel *m_label;
    RowReader *m_reader;
    QString m_column;
    int m_index = -1;
    QString m_value;
};

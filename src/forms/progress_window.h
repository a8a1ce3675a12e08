// The progress window of long work over many rows: an export, an import.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

// It appears once the work has run for half a second, modal over the whole program, with the busy cursor
// meanwhile; it shows the rows done (a busy bar when the count is not known ahead) and lets the user stop
// the work with "Mégse" or by closing it. While it is up, the program's windows are repainted every 50 ms.
// What stopping means is the work's: an export leaves no file, an import takes back every row it wrote.
class ProgressWindow
{
public:
    enum class Label {
        AsGiven,      // "A táblázat mentése folyamatban..."
        WithRowCounts // "Feltöltés: 12500 / 200000 sor"
    };

    ProgressWindow(QWidget *form, qint64 rowCount, const QString &label, Label shown = Label::AsGiven);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // The work's progress callback: false once the user asked to stop.
    bool update(qint64 rowsDone);

private:
    QString labelText(qint64 rowsDone) const;

    QProgressDialog m_dialog;
    qint64 m_rowCount;
    QString m_label;
    Label m_shown;
    QElapsedTimer m_running;
    QElapsedTimer m_repainted;
};

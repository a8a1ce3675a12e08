// Fault completion ("Hibajegyzék műveletek"): the actions taken on an open fault, logged and saved, and the
// fault closed with the day and the worker; also the read-only view of any fault.
#pragma once

#include "forms/form_base.h"

#include <QPointer>
#include <QStringList>

class DataGrid;
class LabeledEdit;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Made at start-up and kept for the run; shown, not modally, from the open faults of the floor plan or the
// history of the fault entry. It holds one fault at a time.
class TForm51 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm51(QWidget *parent = nullptr);

    enum class Mode { Complete, ReadOnly }; // ReadOnly: the tabs hidden, the fault only read

    // The current row of a fault list (every column of karbantartas); the log as the database holds it now.
    void showFault(const DataGrid &grid, Mode mode);

    void BitBtn2Click(); // adds a line to the log being edited
    void BitBtn1Click(); // "Mentés": the log, unless it was changed elsewhere since it was read
    void Button1Click(); // "Lezár"

signals:
    // The form shows the fault of this station ("Eszközkód:"): the floor plan marks it.
    void stationShown(const QString &code);
    // The fault was closed here: the floor plan reads the open faults again.
    void faultCompleted();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    QWidget *buildCompletionTab();
    QWidget *buildLogTab();
    void FormActivate();
    void showDays();
    void showLog(const QString &stored);

    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2;
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QLineEdit *Edit1;
    QDateEdit *DateTimePicker1;
    QComboBox *ComboBox1;
    QPushButton *Button1;
    QWidget *TabSheet2;
    QComboBox *ComboBox2;
    LabeledEdit *LabeledEdit3;
    QPushButton *BitBtn2;
    QPlainTextEdit *Memo3;
    QPushButton *BitBtn1;
    QLineEdit *Edit2;
    QLabel *Label2;
    QLabel *Label3;

    QString m_readLog;      // the log exactly as read from the database
    QStringList m_newLines; // lines added here and not saved yet
};

inline QPointer<TForm51> Form51;

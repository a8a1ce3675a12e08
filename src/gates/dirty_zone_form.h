// The dirty-zone entries of the vehicles that bring live animals: TForm26 for domestic deliveries, TForm28
// for foreign ones. One form; the twins differ only in the switches of their Twin.
#pragma once

#include "forms/form_base.h"
#include "gates/gate_data.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGroup;

class DirtyZoneForm : public FormBase
{
    Q_OBJECT
public:
    struct Twin
    {
        const char *name; // the form variable: "Form26"
        const GateData::DirtyZone &zone;
        bool copyMinuteOnChange; // a changed arrival minute becomes the departure minute at once
        bool clearChoiceAtOnce;  // the time spent is cleared right after its click, else at "Rögzít"
        bool enterOnForm;        // Enter filters while the form itself has the focus (not passed up by a child)
    };

    void Button1Click();             // "Mehet": the zone's deliveries whose day starts with the filter
    void DBGrid1CellClick();         // a delivery chosen with the mouse fills the entry fields
    void RadioGroup1Click(int item); // the departure from the arrival and the time spent
    void ComboBox1Change();          // the departure minute follows the arrival minute (where switched on)
    void Button2Click();             // "Rögzít": the entry stored, the log read again

protected:
    DirtyZoneForm(const Twin &twin, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls() override;
    void buildEntryControls();
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    void loadLog();

    const Twin &m_twin;
    QGroupBox *GroupBox1;
    DataGrid *DBGrid1;
    QGroupBox *GroupBox2;
    DataGrid *DBGrid2;
    LabeledEdit *LabeledEdit1;
    QPushButton *Button1;
    QLabel *Label5;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    LabeledEdit *LabeledEdit4;
    LabeledEdit *LabeledEdit5;
    LabeledEdit *LabeledEdit6;
    QLabel *Label1;
    QComboBox *ComboBox1;
    LabeledEdit *LabeledEdit7;
    RadioGroup *RadioGroup1;
    QLabel *Label2;
    QLabel *Label3;
    QComboBox *ComboBox2;
    QLabel *Label4;
    QComboBox *ComboBox3;
    QPushButton *Button2;
};

// Domestic deliveries, log szennyesbelfold.
class TForm26 : public DirtyZoneForm
{
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);
};

// Foreign deliveries, log szennyeskulfold.
class TForm28 : public DirtyZoneForm
{
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);
};

inline QPointer<TForm26> Form26;
inline QPointer<TForm28> Form28;

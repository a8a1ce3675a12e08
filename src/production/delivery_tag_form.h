// The delivery-tag form: records a live-animal delivery, prints its tag and prepares the foreign notice.
#pragma once

#include "forms/form_base.h"
#include "production/delivery_tag.h"
#include "production/delivery_tag_data.h"

#include <QPointer>

#include <optional>

class DataGrid;
class LabeledEdit;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RadioGroup;

class TForm10 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);
    ~TForm10() override;

    // "Rögzít": stores the delivery, prints its tag and, for a foreign own-slaughter delivery, opens the
    // notice mail. After a tag that did not print, pressing it again with nothing changed prints the tag
    // again without storing the delivery twice.
    void BitBtn1Click();

    void DBGrid1DblClick();
    void DBGrid2CellClick();
    void DBGrid3CellClick();
    void Edit1KeyDown();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void BitBtn2Click();
    void SpeedButton1Click() { appendPen(1); }
    void SpeedButton2Click() { appendPen(2); }
    void SpeedButton3Click() { appendPen(3); }
    void SpeedButton4Click() { appendPen(4); }
    void SpeedButton5Click() { appendPen(5); }
    void SpeedButton6Click() { appendPen(6); }
    void SpeedButton7Click() { appendPen(7); }
    void SpeedButton8Click() { appendPen(8); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls() override;
    void buildSupplierControls();
    void buildLoadControls();
    void buildMovementReportControls();
    QPushButton *smallButton(const QString &name, const QString &caption, const QString &accessibleName);
    void buildLayout() override;
    void layoutSupplier(QGridLayout *g, int &r);
    void layoutLoad(QGridLayout *g, int &r);
    void layoutMovementReport(QGridLayout *g, int &r);
    void connectHandlers() override;
    void FormCreate() override;
    void loadItemLists();
    void reloadDeliveries();

    // Supplier picks and look-ups.
    void fillSupplier(const QString &kod, const QString &beszallito, const QString &helyseg, const QString &megye);
    void markForeign();
    void markDomestic(const QString &serialCaption);
    void setTracesEmail(bool shownAndChecked);
    void appendPen(int pen);

    // Recording.
    bool numbersAreValid();
    DeliveryTagData::NewDelivery newDelivery() const;
    QStringList noticeLines() const;
    void clearForNextDelivery();
    void store(const DeliveryTagData::NewDelivery &delivery);
    void offerNotice();
    void releaseOwnedWindows();

    QGroupBox *GroupBox1;
    RadioGroup *RadioGroup1;
    QLineEdit *Edit1;
    LabeledEdit *LabeledEdit1;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox6;
    LabeledEdit *LabeledEdit2;
    QCheckBox *CheckBox2;
    LabeledEdit *LabeledEdit3;
    LabeledEdit *LabeledEdit10;
    LabeledEdit *LabeledEdit4;
    LabeledEdit *LabeledEdit5;
    LabeledEdit *LabeledEdit14;
    QLabel *Label1;
    QDateEdit *DateTimePicker1;
    QLabel *Label2;
    QSpinBox *SpinEdit1;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QLabel *Label4;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    LabeledEdit *LabeledEdit6;
    LabeledEdit *LabeledEdit9;
    LabeledEdit *LabeledEdit8;
    QList<QPushButton *> SpeedButtons; // SpeedButton1 to SpeedButton8
    QPushButton *BitBtn2;
    LabeledEdit *LabeledEdit7;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    QCheckBox *CheckBox8;
    QCheckBox *CheckBox7;
    LabeledEdit *LabeledEdit11;
    QLabel *Label5;
    QComboBox *ComboBox4;
    QLabel *Label6;
    QComboBox *ComboBox5;
    LabeledEdit *LabeledEdit12;
    QLabel *Label7;
    QDateEdit *DateTimePicker2;
    LabeledEdit *LabeledEdit13;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox2;
    DataGrid *DBGrid1;
    QGroupBox *GroupBox3;
    DataGrid *DBGrid3;
    QGroupBox *GroupBox4;
    DataGrid *DBGrid2;

    // The delivery stored by the last "Rögzít" whose tag did not print: its row, what was stored, and the
    // notice last offered for it.
    struct Unprinted
    {
        qint64 id = 0;
        DeliveryTagData::NewDelivery delivery;
        QStringList noticeOffered;
    };
    std::optional<Unprinted> m_unprinted;
};

inline QPointer<TForm10> Form10;

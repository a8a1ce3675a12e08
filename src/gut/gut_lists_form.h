// The gut lists form: shipped batches by buyer, by shipping-date interval and by both, printed for the
// buyers (batch list, declaration) and for the plant's records.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

#include <optional>

class DataGrid;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

class TForm55 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm55(QWidget *parent = nullptr);

    void BitBtn1Click(); // search by buyer
    void BitBtn3Click(); // search by interval
    void BitBtn5Click(); // search by interval and buyer
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void Button1Click();
    void Button2Click();

    // The template variables of the last searches ("vevo", "adatum", ... "ossz"), kept for the program run;
    // nullopt for another name.
    static std::optional<QString> frReport1GetValue(const QString &name);

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void showPrintButtons(std::initializer_list<QPushButton *> shown);
    void print(const QString &templateName);
    void showPlainMeters();
    bool buyerChosen(const QComboBox *box);

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QComboBox *DBLookupComboBox1, *DBLookupComboBox2;
    QDateEdit *DateTimePicker1, *DateTimePicker2, *DateTimePicker3, *DateTimePicker4;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *Button1, *Button2;
    DataGrid *DBGrid1;
};

inline QPointer<TForm55> Form55;

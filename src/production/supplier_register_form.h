// The supplier register maintenance form: adds contract and own-slaughter suppliers, and for the top level
// imports a whole register from a CSV file or empties one.
#pragma once

#include "forms/form_base.h"
#include "production/supplier_import_file.h"
#include "production/supplier_register_data.h"

#include <QPointer>

#include <array>

class DataGrid;
class LabeledEdit;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class RadioGroup;

class TForm20 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);

    // The import and delete panel is for the top user level only.
    void showImportPanel(bool shown);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void buildRegisterHalf(int number, const QString &title, QGroupBox *&box, std::array<LabeledEdit **, 3> edits,
                           QLabel *&label, QComboBox *&county, QPushButton *&add, DataGrid *&grid);
    void buildImportPanel();
    void FormActivate();
    void loadRegister(SupplierRegisters::Register reg, DataGrid *grid);
    void reloadGrids();
    void addSupplier(SupplierRegisters::Register reg, LabeledEdit *code, LabeledEdit *name, LabeledEdit *locality,
                     QComboBox *county, DataGrid *grid);
    void addListLines(const QList<SupplierImportFile::Line> &lines);
    QList<SupplierImportFile::Line> listedLines() const;
    bool importWithProgress(SupplierRegisters::Register reg, const QList<SupplierRegisters::Supplier> &suppliers);

    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    QLabel *Label1;
    QComboBox *ComboBox1;
    QPushButton *Button1;
    DataGrid *DBGrid1;
    QGroupBox *GroupBox3;
    LabeledEdit *LabeledEdit4;
    LabeledEdit *LabeledEdit5;
    LabeledEdit *LabeledEdit6;
    QLabel *Label2;
    QComboBox *ComboBox2;
    QPushButton *Button2;
    DataGrid *DBGrid2;
    QFrame *Panel1;
    LabeledEdit *LabeledEdit7;
    QPushButton *Button3;
    QFileDialog *OpenDialog1;
    QTableWidget *ListView1;
    RadioGroup *RadioGroup1;
    QPushButton *Button4;
    RadioGroup *RadioGroup2;
    QPushButton *Button5;

    // "Feltölt" refused the list's lines: the next file chosen replaces them instead of joining them.
    bool m_listRefused = false;
};

inline QPointer<TForm20> Form20;

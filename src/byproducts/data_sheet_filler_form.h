// The data-sheet filler: the receipt declaration of one of the four foreign buyers, printed, saved as PDF
// and mailed.
#pragma once

#include "byproducts/declaration_layout_form.h"
#include "byproducts/item_lists.h"
#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

class TForm3 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // The buyer the ribbon button stands for (Label4, Label5, Label6); kept until another button sets one.
    void setBuyer(const QString &name, const QString &vatNumber, const QString &country);

    // The list editor saved: the lists are read again (nothing typed is lost).
    void reloadPlates();
    void reloadAddresses();

    // The full name of the PDF made last (empty before the first).
    const QString &lastPdf() const { return m_lastPdf; }

    void BitBtn1Click(); // "Rögzít": the list editor
    void BitBtn3Click(); // "Nyomtat és PDF"
    void BitBtn4Click(); // "Email"
    void BitBtn5Click(); // " Csak PDF mentése"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();
    // The drop-downs the lists fill, by file name.
    ItemLists::Fills lists(const QStringList &fileNames);

    Declaration declaration() const;
    // Fills the layout and saves the PDF; the name goes to the mail form's attachments.
    void makePdf();
    // What the next shipment of the same truck does not keep.
    void clearForNext();

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *BCLabel1;
    QLabel *BCLabel2;
    QLabel *BCLabel3;
    QFrame *Panel2;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    QDateEdit *DateTimePicker1;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QPushButton *BitBtn4;
    QPushButton *BitBtn5;
    QString m_lastPdf;
};

inline QPointer<TForm3> Form3;

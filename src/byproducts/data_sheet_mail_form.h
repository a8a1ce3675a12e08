// The data-sheet mail: the day's receipt declarations as PDF attachments to a buyer.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class TForm7 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    // A PDF the filler made: appended to the attachment list unless the list already holds that path.
    void addAttachment(const QString &path);
    QStringList attachments() const;

    // What the filler's "Email" composes: the subject and the body lines. The attachments stay.
    void compose(const QString &subject, const QStringList &lines);

    // Reads email.txt again; a recipient the user typed or chose stays.
    void reloadRecipients();

    void BitBtn1Click(); // "Rögzít": the list editor
    void BitBtn2Click(); // "Felvesz": a PDF from the PDF folder
    void BitBtn3Click(); // "Töröl": the attachment list emptied
    void BitBtn4Click(); // "Elküld"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();
    void loadRecipients(bool chooseFirst);

    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    QGroupBox *GroupBox4;
    QGroupBox *GroupBox5;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    LabeledEdit *LabeledEdit4;
    LabeledEdit *LabeledEdit5;
    LabeledEdit *LabeledEdit6;
    QComboBox *ComboBox1;
    QTreeWidget *ListView1;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QPushButton *BitBtn4;
};

inline QPointer<TForm7> Form7;

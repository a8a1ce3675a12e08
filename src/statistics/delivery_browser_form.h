// The yearly delivery browser: every column of the deliveries of the year the title names (or of all
// time), newest first, sorted by day, breeder or plate on request, and saved as an XLS file.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class QFileDialog;
class QGroupBox;
class QPushButton;
class RadioGroup;

class TForm2 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void RadioGroup1SelectionChanged();
    void RadioGroup2SelectionChanged();
    void RadioGroup3SelectionChanged();
    void BitBtn1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormActivate();
    // The deliveries the title selects, in this order (an ORDER BY clause).
    void load(const QString &orderBy);
    // A group's choice: "Növekvő" sorts ascending, "Csökkenő" descending.
    void sortBy(const RadioGroup *group, const QString &ascending, const QString &descending);

    QGroupBox *GroupBox1;
    RadioGroup *RadioGroup1;
    RadioGroup *RadioGroup2;
    RadioGroup *RadioGroup3;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    QFileDialog *SaveDialog1;
};

inline QPointer<TForm2> Form2;

// A new person for the staff entrance's name list.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QPushButton;

class TForm32 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Rögzít": the name stored trimmed, the form closes

signals:
    void nameStored(); // the entry form's list offers the new name at once

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    LabeledEdit *LabeledEdit1;
    QPushButton *BitBtn1;
};

inline QPointer<TForm32> Form32;

// A new company or plate for the clean-zone gate's lists; stays open for the next one.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QPushButton;

class TForm33 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Rögzít" beside "Cégnév: ": the company stored trimmed
    void BitBtn2Click(); // "Rögzít" beside "Rendszám: ": the plate stored trimmed

signals:
    void companyStored();
    void plateStored();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    void stored(const QString &typed, const QString &what);

    LabeledEdit *LabeledEdit1;
    QPushButton *BitBtn1;
    LabeledEdit *LabeledEdit2;
    QPushButton *BitBtn2;
};

inline QPointer<TForm33> Form33;

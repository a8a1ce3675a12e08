// A framed group of radio buttons in columns, one of them chosen, like the plant's "Keresés:" choices.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    // The first item is chosen.
    RadioGroup(const QString &objectName, const QString &caption, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    int itemIndex() const;        // -1 when no item is chosen
    void setItemIndex(int index); // -1 chooses none
    QRadioButton *item(int index) const;

signals:
    // Another item became the chosen one (clicked or set); clicking the chosen item again is no change.
    void selectionChanged();

private:
    QButtonGroup *m_buttons;
};

// A framed group of radio buttons in columns, like the plant's "Keresés:" choices: one of them chosen, or none
// ("Itt töltött idő: " opens with no choice).
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    enum class Start { First, None };

    // The first item is chosen, or none.
    RadioGroup(const QString &objectName, const QString &caption, const QStringList &items, int columns,
               QWidget *parent = nullptr, Start start = Start::First);

    int itemIndex() const;        // -1 when no item is chosen
    void setItemIndex(int index); // -1 chooses none
    QRadioButton *item(int index) const;

signals:
    // Another item became the chosen one (clicked or set); clicking the chosen item again is no change.
    void selectionChanged();
    // The user clicked an item (or moved to it with the arrow keys), the chosen one included.
    void itemClicked(int index);

private:
    QButtonGroup *m_buttons;
};

/*
 * Lays radio buttons out in a grid and ties them to an exclusive button group whose ids are the
 * items' positions. The index methods ask that group, and its signals are passed on as the class's
 * own.
 */
#include "forms/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString &objectName, const QString &caption, const QStringList &items, int columns,
                       QWidget *parent, Start start)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    setObjectName(objectName);
    setAccessibleName(caption);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        button->setObjectName(objectName + QStringLiteral("Item%1").arg(i));
        m_buttons->addButton(button, i);
        // Filled row by row: with 3 columns, item 4 goes to row 1, column 1. columns must not be
        // 0.
        layout->addWidget(button, i / columns, i % columns);
    }
    // Chosen before the signals are connected, so the opening choice emits no selectionChanged().
    if (start == Start::First)
        setItemIndex(0);
    // A change toggles two buttons, the old one off and the new one on; passing on only the second
    // gives one signal.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit selectionChanged();
    });
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

int RadioGroup::itemIndex() const { return m_buttons->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *b = m_buttons->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton *chosen = m_buttons->checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        m_buttons->setExclusive(false);
        chosen->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

QRadioButton *RadioGroup::item(int index) const { return qobject_cast<QRadioButton *>(m_buttons->button(index)); }

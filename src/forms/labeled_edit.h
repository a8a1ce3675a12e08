// An edit with its caption above it or on its left: the caption label is the edit's buddy and its accessible name.
#pragma once

#include <QLineEdit>

class QLabel;

class LabeledEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum class Caption { Above, Left };

    // The caption and the edit sit in block(), which the form places in its layout.
    LabeledEdit(const QString &objectName, const QString &caption, QWidget *parent = nullptr,
                Caption where = Caption::Above);

    QLabel *label() const { return m_label; }
    QString caption() const;
    void setCaption(const QString &caption);

    QWidget *block() const { return m_block; }

    // Every letter typed becomes upper case (plates, document serials).
    void setUpperCase();

private:
    QWidget *m_block;
    QLabel *m_label;
};

// Typed letters become upper case in any line edit (an editable drop-down's included).
void makeUpperCase(QLineEdit *edit);

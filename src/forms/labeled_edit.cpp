/*
 * Pairs a line edit with its caption inside a small block widget, and offers upper-case typing
 * through a validator. The block owns both the label and the edit, so a form places the block, and
 * deleting the block deletes them too.
 */
#include "forms/labeled_edit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QValidator>

namespace {

class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Changes the text in place and accepts it, so nothing typed is refused: "abc-123" becomes
    // "ABC-123".
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

// The edit starts without a parent and joins the block in the body. m_block must stay declared
// before m_label, whose creation uses it.
LabeledEdit::LabeledEdit(const QString &objectName, const QString &caption, QWidget *parent, Caption where)
    : m_block(new QWidget(parent)), m_label(new QLabel(caption, m_block))
{
    setParent(m_block);
    setObjectName(objectName);
    m_block->setObjectName(objectName + QStringLiteral("Block"));
    m_label->setObjectName(objectName + QStringLiteral("EditLabel"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setBuddy(this);
    setAccessibleName(caption);
    auto *layout = where == Caption::Above ? static_cast<QBoxLayout *>(new QVBoxLayout(m_block))
                                           : static_cast<QBoxLayout *>(new QHBoxLayout(m_block));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(where == Caption::Above ? 2 : 6);
    layout->addWidget(m_label);
    layout->addWidget(this);
}

QString LabeledEdit::caption() const { return m_label->text(); }

void LabeledEdit::setCaption(const QString &caption)
{
    m_label->setText(caption);
    setAccessibleName(caption);
}

void LabeledEdit::setUpperCase() { makeUpperCase(this); }

void makeUpperCase(QLineEdit *edit) { edit->setValidator(new UpperCaseValidator(edit)); }

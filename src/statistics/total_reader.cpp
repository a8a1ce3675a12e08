/*
 * Runs a statement through a RowReader and shows one value of its first row in a label. start()
 * resets the state, then the reader's signals find the column, keep the value and reveal it.
 */
#include "statistics/total_reader.h"

#include "core/app_error.h"
#include "forms/accessible_value.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/message_box.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

TotalReader::TotalReader(const QString &labelName, QGroupBox *box)
    : QObject(box), m_label(valueLabel(labelName, QStringLiteral("0"), box)), m_reader(new RowReader(this))
{
    m_label->setAlignment(Qt::AlignCenter);
    AccessibleValue::describe(m_label, box->title().trimmed() + QStringLiteral(" %1"));
    FormStyle::setTextColor(m_label, FormStyle::red);
    m_label->setVisible(false);
    // A missing column gives -1, and the label then shows empty text.
    connect(m_reader, &RowReader::started, this,
            [this](const QStringList &columns) { m_index = columns.indexOf(m_column); });
    // Rows may come in several batches; the null check keeps the value already taken.
    connect(m_reader, &RowReader::rowsRead, this, [this](const TextRows &rows) {
        if (m_index >= 0 && rows.rowCount() > 0 && m_value.isNull())
            m_value = rows.firstBatchText(0, m_index);
    });
    connect(m_reader, &RowReader::finished, this, [this] {
        m_label->setText(m_value);
        m_label->setVisible(true);
    });
    // After a failure the label stays hidden, so no old total is shown beside the new list.
    connect(m_reader, &RowReader::failed, this, [this](const QString &message, const QString &detail) {
        MessageBox::error(m_label->window(), AppError(message, detail).text());
    });
}

void TotalReader::start(RowReader::Statement statement, const QString &column)
{
    // Everything of the previous read is cleared before the new one starts.
    m_label->setVisible(false);
    m_column = column;
    m_index = -1;
    m_value = QString();
    m_reader->start(std::move(statement), QFont(), QFont());
}

void TotalReader::hide()
{
    m_label->setText(QStringLiteral("0"));
    m_label->setVisible(false);
}

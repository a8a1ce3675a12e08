#include "statistics/total_reader.h"

#include "core/app_error.h"
#include "forms/message_box.h"

#include <QFont>
#include <QWidget>

TotalReader::TotalReader(QWidget *form) : QObject(form), m_form(form), m_reader(new RowReader(this))
{
    connect(m_reader, &RowReader::started, this,
            [this](const QStringList &columns) { m_index = columns.indexOf(m_column); });
    connect(m_reader, &RowReader::rowsRead, this, [this](const QVector<QString> &cells) {
        if (m_index >= 0 && m_index < cells.size() && m_value.isNull())
            m_value = cells.at(m_index);
    });
    connect(m_reader, &RowReader::finished, this, [this] { emit read(m_value); });
    connect(m_reader, &RowReader::failed, this, [this](const QString &message, const QString &detail) {
        MessageBox::error(m_form->window(), AppError(message, detail).text());
    });
}

void TotalReader::start(RowReader::Statement statement, const QString &column)
{
    m_column = column;
    m_index = -1;
    m_value = QString();
    m_reader->start(std::move(statement), QFont(), QFont());
}

#include "forms/row_reader.h"

#include "core/app_error.h"
#include "core/database.h"
#include "forms/column_widths.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace {

const QString kConnectionName = QStringLiteral("ZCon-reader");

bool sameConnection(const ConnectionParams &a, const ConnectionParams &b)
{
    return a.host == b.host && a.port == b.port && a.database == b.database && a.clientLibrary == b.clientLibrary &&
           a.user == b.user && a.password == b.password;
}

// The one thread every reader's statements run on, one after the other, and its connection, opened on
// first use and kept; both end with the application.
class ReaderThread
{
public:
    static void post(std::function<void()> job)
    {
        static ReaderThread *instance = [] {
            auto *created = new ReaderThread;
            qAddPostRoutine([] { delete instance; });
            return created;
        }();
        QMetaObject::invokeMethod(instance->m_context, std::move(job), Qt::QueuedConnection);
    }

    // On the reader thread: its connection to the database the shared connection uses. After an outage it
    // comes back the way every connection does (Database::ensureOpen).
    static QSqlDatabase connection(const ConnectionParams &params)
    {
        static thread_local ConnectionParams openedWith;
        if (QSqlDatabase::contains(kConnectionName) && sameConnection(openedWith, params)) {
            QSqlDatabase db = QSqlDatabase::database(kConnectionName, false);
            Database::ensureOpen(db);
            return db;
        }
        QSqlDatabase db = Database::openNamed(params, kConnectionName);
        openedWith = params;
        return db;
    }

private:
    ReaderThread()
    {
        m_thread.setObjectName(QStringLiteral("RowReader"));
        m_context->moveToThread(&m_thread);
        QObject::connect(
            &m_thread, &QThread::finished, m_context,
            [] {
                if (!QSqlDatabase::contains(kConnectionName))
                    return;
                QSqlDatabase::database(kConnectionName, false).close();
                QSqlDatabase::removeDatabase(kConnectionName);
            },
            Qt::DirectConnection);
        m_thread.start();
    }
    ~ReaderThread()
    {
        m_thread.quit();
        m_thread.wait();
        delete m_context;
    }

    QThread m_thread;
    QObject *m_context = new QObject;
};

} // namespace

RowReader::RowReader(QObject *parent) : QObject(parent) {}

RowReader::~RowReader() { cancel(); }

void RowReader::cancel()
{
    if (m_cancelled)
        *m_cancelled = true;
    m_cancelled.reset();
}

void RowReader::start(Statement statement, const QFont &cellFont, const QFont &titleFont)
{
    cancel();
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_cancelled = cancelled;
    const QPointer<RowReader> reader(this);
    // Hands a step to this reader on the interface thread, unless the read was cancelled meanwhile.
    const auto deliver = [reader, cancelled](std::function<void(RowReader *)> step) {
        QMetaObject::invokeMethod(
            qApp,
            [reader, cancelled, step = std::move(step)] {
                if (reader && !*cancelled)
                    step(reader.data());
            },
            Qt::QueuedConnection);
    };
    ReaderThread::post(
        [statement = std::move(statement), params = Database::sharedParams(), cellFont, titleFont, cancelled, deliver] {
            if (*cancelled)
                return;
            try {
                Sql query = statement(ReaderThread::connection(params));
                const QStringList columns = query.columnNames();
                QVector<bool> numeric;
                for (int c = 0; c < columns.size(); ++c)
                    numeric.append(query.isNumericColumn(c));
                deliver([columns, numeric](RowReader *r) { emit r->started(columns, numeric); });
                ColumnWidths widths(cellFont, titleFont, columns);
                TextNumbering numbering(columns.size());
                int batch = kFirstBatch;
                const auto handOver = [&] {
                    TextRows rows = numbering.takeBatch();
                    widths.add(rows.newTexts);
                    deliver([rows, widest = widths.widest()](RowReader *r) { emit r->rowsRead(rows, widest); });
                };
                while (!*cancelled && query.next()) {
                    for (int c = 0; c < columns.size(); ++c)
                        numbering.add(query.text(c));
                    if (numbering.rowCount() == batch) {
                        handOver();
                        batch = kBatch;
                    }
                }
                if (*cancelled)
                    return;
                handOver();
                deliver([](RowReader *r) {
                    r->m_cancelled.reset();
                    emit r->finished();
                });
            } catch (const AppError &e) {
                deliver([e](RowReader *r) {
                    r->m_cancelled.reset();
                    emit r->failed(e.message(), e.detail());
                });
            } catch (const std::exception &e) {
                deliver([what = QString::fromUtf8(e.what())](RowReader *r) {
                    r->m_cancelled.reset();
                    emit r->failed(QStringLiteral("Váratlan hiba történt."), what);
                });
            }
        });
}

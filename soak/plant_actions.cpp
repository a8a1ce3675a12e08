// The steps of the plant beside the slaughter line: gut batches recorded and closed, faults reported,
// completed and logged, messages sent.
#include "actions.h"

#include "core/app_error.h"
#include "gut/gut_data.h"
#include "maintenance/action_log.h"
#include "maintenance/maintenance_data.h"
#include "messaging/messages_data.h"

#include <QDate>
#include <QDateTime>

namespace {

QString dbDate(const QDate &day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

const QStringList kStations{QStringLiteral("1"), QStringLiteral("2B"), QStringLiteral("7"), QStringLiteral("12A")};

} // namespace

const QString Workstation::kGutContent = QStringLiteral("SOAK-gyomor");
const QString Workstation::kFaultMark = QStringLiteral("SOAK ");

bool Workstation::chose(QString (Workstation::*choose)(), QString *chosen)
{
    try {
        *chosen = (this->*choose)();
        return true;
    } catch (const AppError &e) {
        m_journal.readFailed(e);
        return false;
    }
}

QString Workstation::chooseOpenGutBatch()
{
    QStringList open;
    Sql q = GutData::openBatches();
    while (q.next())
        if (q.text(QStringLiteral("tartalom")) == kGutContent)
            open << q.text(QStringLiteral("sorszam"));
    return open.isEmpty() ? QString() : open.at(oneOfOldest(open.size()));
}

QString Workstation::chooseOpenFault()
{
    QStringList open;
    Sql q = MaintenanceData::openFaults();
    while (q.next())
        if (q.text(QStringLiteral("hiba")).startsWith(kFaultMark))
            open << q.text(QStringLiteral("ID"));
    return open.isEmpty() ? QString() : open.at(oneOfOldest(open.size()));
}

// A slaughter day of the last few weeks against a batch that may be closed by another workstation meanwhile.
void Workstation::recordGutDay()
{
    QString sorszam;
    if (!chose(&Workstation::chooseOpenGutBatch, &sorszam))
        return;
    if (sorszam.isEmpty())
        return issueGutBatch();
    const QString day = dbDate(QDate::currentDate().addDays(-between(0, 20)));
    const qint64 seq = m_journal.begin(QStringLiteral("gutday"), sorszam, day);
    try {
        if (GutData::recordDay(sorszam, day))
            m_journal.ok(seq);
        else
            m_journal.refused(seq, QStringLiteral("closed"));
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

// The quantity is a number of nine digits drawn for the step, so the stored one tells which step closed the batch. The
// label's days are read after the close, as the form prints them; the journal keeps them.
void Workstation::closeGutBatch()
{
    QString sorszam;
    if (!chose(&Workstation::chooseOpenGutBatch, &sorszam))
        return;
    if (sorszam.isEmpty())
        return issueGutBatch();
    const QString quantity = QString::number(between(100000000, 999999999));
    const qint64 seq = m_journal.begin(QStringLiteral("gutclose"), sorszam, quantity);
    try {
        if (!GutData::close(sorszam, dbDate(QDate::currentDate()), dbDate(QDate::currentDate().addDays(30)), quantity,
                            false))
            return m_journal.refused(seq, QStringLiteral("closed"));
    } catch (const AppError &e) {
        return m_journal.threw(seq, e);
    }
    QString days = QStringLiteral("?");
    try {
        days = GutData::joinedDays(sorszam);
    } catch (const AppError &) {
        // The close stands; only its label's days stay unknown to the check.
    }
    m_journal.ok(seq, days);
}

void Workstation::reportFault()
{
    const qint64 seq = m_journal.begin(QStringLiteral("fault"), QString(), QString());
    try {
        MaintenanceData::record({kStations.at(between(0, int(kStations.size()) - 1)), QStringLiteral("Soak állomás"),
                                 kFaultMark + token(seq) + QStringLiteral(" szivárog a szelep"),
                                 dbDate(QDate::currentDate())});
        m_journal.ok(seq);
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

// Workstations complete the same oldest faults: one is told completed, the others that it was done meanwhile.
void Workstation::completeFault()
{
    QString id;
    if (!chose(&Workstation::chooseOpenFault, &id))
        return;
    if (id.isEmpty())
        return reportFault();
    const qint64 seq = m_journal.begin(QStringLiteral("completion"), id, QString());
    try {
        switch (MaintenanceData::complete(id, dbDate(QDate::currentDate()), token(seq), QStringLiteral("0"))) {
        case MaintenanceData::Completion::Completed:
            return m_journal.ok(seq);
        case MaintenanceData::Completion::AlreadyCompleted:
            return m_journal.refused(seq, QStringLiteral("completed"));
        case MaintenanceData::Completion::NotFound:
            return m_journal.refused(seq, QStringLiteral("gone"));
        }
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

// A line added to the log as read; the save stands only while nobody saved another meanwhile, so no line a
// workstation was told saved is ever written over.
void Workstation::logAction()
{
    QString id;
    std::optional<QString> read;
    try {
        id = chooseOpenFault();
        if (id.isEmpty())
            return reportFault();
        read = MaintenanceData::log(id);
    } catch (const AppError &e) {
        return m_journal.readFailed(e);
    }
    if (!read)
        return;
    const qint64 seq = m_journal.begin(QStringLiteral("actionlog"), id, QString());
    const QString text = ActionLog::stored(ActionLog::lines(*read)
                                           << ActionLog::line(QDate::currentDate(), kFaultMark + token(seq), {}));
    QString storedNow;
    try {
        switch (MaintenanceData::saveLog(id, *read, text, &storedNow)) {
        case MaintenanceData::LogSave::Saved:
            return m_journal.ok(seq);
        case MaintenanceData::LogSave::ChangedElsewhere:
            return m_journal.refused(seq, QStringLiteral("changed"));
        case MaintenanceData::LogSave::NotFound:
            return m_journal.refused(seq, QStringLiteral("gone"));
        }
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

void Workstation::sendMessage()
{
    const qint64 seq = m_journal.begin(QStringLiteral("message"), QString(), QString());
    try {
        MessagesData::send(QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss")), m_name,
                           QStringLiteral("w1"), QStringLiteral("@  ") + token(seq));
        m_journal.ok(seq);
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

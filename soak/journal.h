// What one simulated workstation was told, action by action, kept in a file as it happens so that a
// workstation killed mid-action leaves its last action begun and never ended.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

class AppError;

class Journal
{
public:
    explicit Journal(const QString &path);

    // An action starts: returns its number. key names what the action writes (a delivery's identifier, a
    // batch's token), value what it writes there.
    qint64 begin(const QString &action, const QString &key, const QString &value);
    // The program said it was stored.
    void ok(qint64 seq, const QString &detail = {});
    // The program said it was not stored, for a reason of the plant's own (another workstation came first).
    void refused(qint64 seq, const QString &detail);
    // The program threw: a failure or, when the answer was lost, "may or may not be saved".
    void threw(qint64 seq, const AppError &error);
    // A read the step needed failed (the step ends there, nothing written).
    void readFailed(const AppError &error);
    // Whether the last step ended with a failure, which the user reads before going on.
    bool lastThrew() const { return m_lastThrew; }

private:
    void end(qint64 seq, const QString &outcome, const QString &kind, const QString &detail);

    QFile m_file;
    qint64 m_seq = 0;
    QElapsedTimer m_clock; // started at begin
    bool m_lastThrew = false;
};

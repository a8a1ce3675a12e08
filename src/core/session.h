// Who is logged in on this workstation and what that user may open. The control panel sets it at login;
// forms and every door that opens a form ask it.
#pragma once

#include <QObject>
#include <QString>

class Session : public QObject
{
    Q_OBJECT
public:
    // The program's one session.
    static Session &current();

    // A successful login with a known level ("0" to "5").
    void logIn(const QString &user, const QString &level);
    // Nobody logged in (the control panel's start).
    void clear();

    bool loggedIn() const { return !m_level.isEmpty(); }
    QString user() const { return m_user; }
    QString level() const { return m_level; }

    // The rights question of every door: before a login nothing opens.
    bool mayOpen(const QString &button) const;

signals:
    // The login changed: level is the new user's, or empty when nobody is logged in.
    void changed(const QString &level);

private:
    QString m_user;
    QString m_level;
};

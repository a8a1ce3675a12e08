/*
 * Keeps the one login state of the program and emits changed only after both fields are set, so
 * listeners read matching values.
 */
#include "core/session.h"

#include "core/user_rights.h"

Session &Session::current()
{
    static Session session;
    return session;
}

void Session::logIn(const QString &user, const QString &level)
{
    m_user = user;
    m_level = level;
    emit changed(m_level);
}

void Session::clear()
{
    m_user.clear();
    m_level.clear();
    emit changed(m_level);
}

bool Session::mayOpen(const QString &button) const { return loggedIn() && UserRights::mayOpen(m_level, button); }

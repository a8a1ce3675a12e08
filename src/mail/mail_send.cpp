#include "mail/mail_send.h"

#include "forms/message_box.h"

#include <QApplication>

namespace Mail {

namespace {
// The busy cursor for one scope, taken back on every path.
struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

QString sentMessage(const QString &recipients)
{
    return QStringLiteral("Az email elküldve:  \"") + recipients + QStringLiteral("\"  részére");
}

QString notConnectedMessage() { return QStringLiteral("FIGYELEM!!!!   Hiba történt az email küldése során!!!"); }

bool sendAndConfirm(QWidget *form, const MailAccount &account, const MailMessage &message)
{
    Smtp::Outcome outcome;
    {
        BusyCursor busy;
        outcome = Smtp::send(account, message);
    }
    if (outcome == Smtp::Outcome::NotConnected) {
        MessageBox::show(form, notConnectedMessage());
        return false;
    }
    MessageBox::show(form, sentMessage(message.to));
    return true;
}

} // namespace Mail

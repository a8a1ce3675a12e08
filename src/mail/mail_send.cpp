/*
 * Checks the typed sender and recipients, hands the message to Smtp::send and reports the outcome
 * in a message box. sendAndConfirm ties the steps together: a refused field or a failed connection
 * ends it with false, and an exception from the send passes through to the caller. The message
 * functions only build the texts it shows.
 */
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

// The typed text with its line breaks and other control characters made visible.
QString visible(const QString &typed)
{
    QString out;
    for (const QChar c : typed) {
        // CR and LF each give an arrow, so a pasted CRLF shows as two.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            out += QChar(0x21B5);
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            out += QChar(0xFFFD);
        else
            out += c;
    }
    return out;
}
} // namespace

QString sentMessage(const QString &recipients)
{
    return QStringLiteral("Az email elküldve:  \"") + recipients + QStringLiteral("\"  részére");
}

QString notConnectedMessage() { return QStringLiteral("FIGYELEM!!!!   Hiba történt az email küldése során!!!"); }

QString wrongFieldMessage(const QString &caption, const QString &typed)
{
    return QStringLiteral("A(z) „%1” mezőben nem érvényes email cím áll: „%2”. Írjon be email címet (nev@ceg.hu "
                          "vagy Név <nev@ceg.hu>, több címzettet vesszővel elválasztva), sortörés és egyéb jel "
                          "nélkül. Az email nem ment el.")
        .arg(caption.trimmed(), visible(typed));
}

bool sendAndConfirm(QWidget *form, const MailAccount &account, const MailMessage &message, const AddressFields &fields)
{
    if (!MailText::isSingleAddress(message.fromAddress)) {
        MessageBox::show(form, wrongFieldMessage(fields.sender, message.fromAddress));
        return false;
    }
    const std::optional<QList<MailAddress>> recipients = MailText::parseAddressList(message.to);
    // An empty field passes here as an empty list; Smtp::send then throws for the missing
    // recipient.
    if (!recipients) {
        MessageBox::show(form, wrongFieldMessage(fields.recipients, message.to));
        return false;
    }
    Smtp::Outcome outcome;
    {
        // The inner block ends before the outcome is reported, so the message box appears with the
        // normal cursor.
        BusyCursor busy;
        outcome = Smtp::send(account, message);
    }
    if (outcome == Smtp::Outcome::NotConnected) {
        MessageBox::show(form, notConnectedMessage());
        return false;
    }
    MessageBox::show(form, sentMessage(MailText::addressesText(*recipients)));
    return true;
}

} // namespace Mail

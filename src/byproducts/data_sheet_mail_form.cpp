/*
 * Composes and sends a mail with PDF attachments. The subject and body arrive through compose, the
 * attachments through addAttachment or the file dialog, and the recipients from a list file that
 * loadRecipients reads when the form is made, at each activation and on reloadRecipients. The
 * widgets are the store: the attachment list has no copy elsewhere, and BitBtn4Click builds the
 * message from what they show at that moment. The password is the exception and comes from the
 * settings when sending.
 */
#include "byproducts/data_sheet_mail_form.h"

#include "byproducts/declaration_files.h"
#include "byproducts/item_lists.h"
#include "byproducts/list_editor_form.h"
#include "core/settings.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "mail/mail_send.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Reads from the "datasheet_mail" group, which is separate from the "mail" group that supplies the
// CA file.
QString mailSetting(const char *key) { return Settings::value(QStringLiteral("datasheet_mail"), QLatin1String(key)); }

} // namespace

TForm7::TForm7(QWidget *parent)
    : FormBase({.name = "Form7",
                .caption = "Email",
                .titlePanel = "Panel7",
                .title = " -= Email küldés =- ",
                .size = {720, 640},
                .options = OnTop | CloseOnly},
               parent)
{
    // Called from the derived constructor, because the build steps are virtual and FormBase's
    // constructor could not reach them here.
    build();
}

void TForm7::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Feladó"), this);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Feladó email címe: "), GroupBox1);
    // A starting value the user can change, unlike the server fields below; BitBtn4Click uses
    // whatever stands here both as sender address and as login name.
    LabeledEdit1->setText(mailSetting("smtp_user"));
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Feladó neve:"), GroupBox1);
    LabeledEdit2->setText(QStringLiteral("Veltamar Kft."));

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Email Szerver "), this);
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Szerver: "), GroupBox2);
    LabeledEdit4->setText(mailSetting("smtp_host"));
    LabeledEdit5 = new LabeledEdit(QStringLiteral("LabeledEdit5"), QStringLiteral("Port: "), GroupBox2);
    const QString port = mailSetting("smtp_port");
    // 465 is shown and used when the setting is empty, so the port check in BitBtn4Click has a
    // number to read.
    LabeledEdit5->setText(port.isEmpty() ? QStringLiteral("465") : port);
    // The password stays in the settings; the field only shows that one is set.
    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Jelszó: "), GroupBox2);
    LabeledEdit6->setEchoMode(QLineEdit::Password);
    // The mask has eight characters whatever the password's length, and this text is never used
    // for logging in.
    LabeledEdit6->setText(mailSetting("smtp_password").isEmpty() ? QString() : QStringLiteral("********"));
    // Host and port are changed in the settings, not here. They are read while the form is built,
    // so a later change does not show in these fields.
    for (LabeledEdit *e : {LabeledEdit4, LabeledEdit5, LabeledEdit6})
        e->setReadOnly(true);

    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral(" Címzett "), this);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), GroupBox3, {}, true);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), GroupBox3);
    GroupBox4 = namedGroup(QStringLiteral("GroupBox4"), QStringLiteral(" Melléklet: "), GroupBox3);
    ListView1 = new QTreeWidget(GroupBox4);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(QStringLiteral("Melléklet:"));
    ListView1->setHeaderLabels({QStringLiteral("Melléklet:")});
    ListView1->setRootIsDecorated(false);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Felvesz"), GroupBox4);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Töröl"), GroupBox4);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Üzenet tárgya: "), GroupBox3);

    GroupBox5 = namedGroup(QStringLiteral("GroupBox5"), QStringLiteral(" Szöveg: "), this);
    Memo1 = new QPlainTextEdit(GroupBox5);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Szöveg:"));
    BitBtn4 = namedButton(QStringLiteral("BitBtn4"), QStringLiteral("Elküld"), this);
}

void TForm7::buildLayout()
{
    auto *sender = new QHBoxLayout(GroupBox1);
    sender->addWidget(LabeledEdit1->block(), 3);
    sender->addWidget(LabeledEdit2->block(), 2);
    auto *server = new QHBoxLayout(GroupBox2);
    server->addWidget(LabeledEdit4->block(), 3);
    server->addWidget(LabeledEdit5->block(), 1);
    server->addWidget(LabeledEdit6->block(), 2);

    auto *attachmentButtons = new QVBoxLayout;
    attachmentButtons->addWidget(BitBtn2);
    attachmentButtons->addWidget(BitBtn3);
    attachmentButtons->addStretch(1);
    auto *attachments = new QHBoxLayout(GroupBox4);
    attachments->addWidget(ListView1, 1);
    attachments->addLayout(attachmentButtons);

    auto *recipientRow = new QHBoxLayout;
    recipientRow->addWidget(ComboBox1, 1);
    recipientRow->addWidget(BitBtn1);
    auto *recipient = new QVBoxLayout(GroupBox3);
    recipient->addWidget(
        captionLabel(QStringLiteral("Label1"), QStringLiteral("Címzett email címe:"), ComboBox1, GroupBox3));
    recipient->addLayout(recipientRow);
    recipient->addWidget(GroupBox4, 1);
    recipient->addWidget(LabeledEdit3->block());

    (new QVBoxLayout(GroupBox5))->addWidget(Memo1);
    auto *send = new QHBoxLayout;
    send->addStretch(1);
    send->addWidget(BitBtn4);
    // The recipient and text groups share the spare height equally; the sender, server and button
    // rows take none of it.
    stackRows({{GroupBox1}, {GroupBox2}, {GroupBox3, 2}, {GroupBox5, 2}, {send}});
}

void TForm7::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm7::BitBtn1Click},
                         {BitBtn2, &TForm7::BitBtn2Click},
                         {BitBtn3, &TForm7::BitBtn3Click},
                         {BitBtn4, &TForm7::BitBtn4Click}});
    // Coming back from the list editor or the filler counts as an activation too, so the
    // recipients are read afresh then.
    guardedConnect(this, &FormBase::userActivated, this, &TForm7::FormActivate);
}

void TForm7::FormCreate() { loadRecipients(true); }

void TForm7::FormActivate() { loadRecipients(false); }

void TForm7::reloadRecipients() { loadRecipients(false); }

// The first recipient is chosen when the form is made (at start-up, where a missing list is named only
// when the user comes to the form); afterwards a recipient the user typed or chose stays when the list is
// read again.
void TForm7::loadRecipients(bool chooseFirst)
{
    // Must be read before the load, whose callback empties the combo box and its text with it.
    const QString kept = ComboBox1->currentText();
    // Fills the entries and leaves the choice to the code after the load, which knows whether an
    // earlier recipient is to be kept.
    const ItemLists::Fills recipients{{ItemLists::kRecipients, [this](const QStringList &entries) {
                                           ComboBox1->clear();
                                           ComboBox1->addItems(entries);
                                       }}};
    if (chooseFirst)
        ItemLists::loadQuietly(recipients);
    else
        ItemLists::load(this, recipients);
    // With three entries and nothing kept, index 0 is chosen; with an empty list it is -1. A kept
    // address is put back as text, so it survives even when the file no longer lists it.
    if (chooseFirst || kept.isEmpty())
        ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    else
        ComboBox1->setCurrentText(kept);
}

// Compares the paths as plain text, so the same file written in another way would count as a
// second attachment. Making a declaration's PDF again gives the same text and adds no row.
void TForm7::addAttachment(const QString &path)
{
    if (attachments().contains(path))
        return;
    // Constructing the item with the list as parent appends it and hands its ownership to the
    // list, which is why the pointer is not kept.
    new QTreeWidgetItem(ListView1, {path});
}

// Paths in the order of the rows, which is the order they were added in; an empty list gives an
// empty result.
QStringList TForm7::attachments() const
{
    QStringList out;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        out << ListView1->topLevelItem(i)->text(0);
    return out;
}

// Replaces the subject and the whole body, including anything the user had typed there.
void TForm7::compose(const QString &subject, const QStringList &lines)
{
    Memo1->clear();
    LabeledEdit3->setText(subject);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm7::BitBtn1Click() { Form4->showModeless(); }

void TForm7::BitBtn2Click()
{
    // Starts in the folder where the filler saves its PDFs. Cancelling gives an empty name, and
    // then nothing is added.
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Felvesz"), DeclarationFiles::folder(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!file.isEmpty())
        addAttachment(file);
}

// Empties the whole list, not just a selected row; the PDF files themselves stay on disk.
void TForm7::BitBtn3Click() { ListView1->clear(); }

// A fresh message from what the form shows, each time: a second send attaches every file once again.
// The account logs in as the data-sheet mail settings say; the password never passes through the form.
void TForm7::BitBtn4Click()
{
    MailMessage message;
    message.fromAddress = LabeledEdit1->text().trimmed();
    message.fromName = LabeledEdit2->text();
    message.to = ComboBox1->currentText();
    message.subject = LabeledEdit3->text();
    message.body = Memo1->toPlainText();
    message.pdfAttachments = attachments();

    MailAccount account;
    account.host = LabeledEdit4->text().trimmed();
    // Login name and sender both follow the address field, so changing the address there changes
    // the login as well.
    account.user = LabeledEdit1->text().trimmed();
    // Read at each send and not from LabeledEdit6, which holds the mask.
    account.password = mailSetting("smtp_password").trimmed();
    account.caFile = Settings::value(QStringLiteral("mail"), QStringLiteral("ca_file"));
    account.sender = account.user;
    bool ok = false;
    // "465" parses; a text such as "smtp" leaves ok false, and the handler returns before anything
    // is sent.
    account.port = LabeledEdit5->text().trimmed().toInt(&ok);
    if (!FieldCheck::require(
            LabeledEdit5, ok,
            QStringLiteral("A levelezőszerver portja nem érvényes szám: %1").arg(LabeledEdit5->text())))
        return;
    Mail::sendAndConfirm(this, account, message, {LabeledEdit1->caption(), ComboBox1->accessibleName()});
}

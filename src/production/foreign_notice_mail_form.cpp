/*
 * Lets the user check, edit and send a notice whose text another form has composed. TForm10 passes
 * the lines to setMessage() and shows the window without blocking; sending then reads whatever the
 * fields and the memo hold at that moment. The window object is reused between notices, so the
 * memo and the send button are put back to their starting state on closing, while the four address
 * and subject fields keep what was typed.
 */
#include "production/foreign_notice_mail_form.h"

#include "core/settings.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/labeled_edit.h"
#include "mail/mail_send.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm41::TForm41(QWidget *parent)
    : FormBase(
          {.name = "Form41", .caption = "Traces email küldés...", .size = {760, 380}, .options = OnTop | CloseOnly},
          parent)
{
    // Virtual calls reach this class's overrides only once the base constructor has finished, so
    // build() is called from here.
    build();
}

void TForm41::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Feladó:"), this);
    // The settings are read once, when the controls are made; a later change to them does not
    // reach an existing window.
    LabeledEdit1->setText(Settings::value(QStringLiteral("mail"), QStringLiteral("sender")));
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Címzett:"), this);
    LabeledEdit2->setText(Settings::value(QStringLiteral("plant"), QStringLiteral("traces_recipient")));
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Üzenet tárgya:"), this);
    LabeledEdit3->setText(QStringLiteral("Beérkezett külföldi"));
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Feladó neve:"), this);
    LabeledEdit4->setText(QStringLiteral("Veltamar Kft. Traces"));
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Üzenet"));
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Elküld"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Bezár"), this);
}

void TForm41::buildLayout()
{
    auto *memoLayout = new QVBoxLayout(Panel1);
    memoLayout->setContentsMargins(2, 2, 2, 2);
    memoLayout->addWidget(Memo1);
    auto *fields = new QVBoxLayout;
    for (LabeledEdit *edit : {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4})
        fields->addWidget(edit->block());
    fields->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    fields->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    // Stretch factors share the width 3 to 2 between memo and fields, so of 750 pixels the memo
    // gets roughly 450.
    layout->addWidget(Panel1, 3);
    layout->addLayout(fields, 2);
}

void TForm41::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm41::BitBtn1Click}, {BitBtn2, &TForm41::BitBtn2Click}});
    guardedConnect(this, &FormBase::userActivated, this, &TForm41::FormActivate);
}

// Replaces the whole memo, including edits to an earlier notice. TForm10's twelve lines become one
// text with eleven line breaks, none at the end.
void TForm41::setMessage(const QStringList &lines) { Memo1->setPlainText(lines.join(QLatin1Char('\n'))); }

void TForm41::FormActivate() { BitBtn1->setEnabled(true); }

// The account logs in as the settings say, whatever "Feladó:" holds; the recipients are the field as typed.
void TForm41::BitBtn1Click()
{
    MailMessage message;
    message.fromAddress = LabeledEdit1->text();
    message.fromName = LabeledEdit4->text();
    message.to = LabeledEdit2->text();
    message.subject = LabeledEdit3->text();
    message.body = Memo1->toPlainText();
    // Only a send reported as successful disables the button; after a failure it stays enabled and
    // the fields keep their text, so the user can try again.
    if (Mail::sendAndConfirm(this, MailAccount::fromSettings(), message,
                             {LabeledEdit1->caption(), LabeledEdit2->caption()}))
        BitBtn1->setEnabled(false);
}

// close() runs closeEvent(), which does the same clearing and enabling.
void TForm41::BitBtn2Click()
{
    Memo1->clear();
    close();
    BitBtn1->setEnabled(true);
}

// Closing by the window frame does not pass through BitBtn2Click(), so the reset has to be here as
// well. Without it the next showing could start with a disabled send button.
void TForm41::closeEvent(QCloseEvent *event)
{
    Memo1->clear();
    BitBtn1->setEnabled(true);
    FormBase::closeEvent(event);
}

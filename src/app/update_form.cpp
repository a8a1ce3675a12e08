/*
 * Shows the installed and the offered version with the news, and starts the downloaded installer.
 * createForm52 makes the dialog at start-up without showing it and ties it to the control panel's
 * signal; showWhenOffered then looks at the local version file and, if it offers a newer version,
 * fills the widgets and shows the dialog. fill also stores the installer's path, which the button
 * uses later.
 */
#include "app/update_form.h"

#include "app/control_panel_form.h"
#include "app/installer_start.h"
#include "app/update_check.h"
#include "core/app_error.h"
#include "core/app_paths.h"
#include "core/ini_file.h"
#include "core/text_file.h"
#include "core/version.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The news as plain text: UTF-8 (a byte order mark dropped) or whatever else TextFile recognises; a file
// it refuses is still shown as far as it is UTF-8.
QString readNews(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // Read before decoding, so the fallback below still has the bytes when TextFile throws.
    const QByteArray bytes = f.readAll();
    try {
        return TextFile::lines(TextFile::decode(bytes)).join(QLatin1Char('\n'));
    } catch (const AppError &) {
        // fromUtf8 does not fail on bad bytes but puts replacement characters in their place, so
        // an odd news file cannot keep the dialog from opening.
        return QString::fromUtf8(bytes);
    }
}

} // namespace

TForm52::TForm52(QWidget *parent)
    : FormBase({.name = "Form52", .caption = "Frissítés...", .size = {560, 420}, .options = FixedSize | CloseOnly},
               parent)
{
    // The build steps are virtual, so they start here: during the base class's constructor the
    // overrides of this class would not be reached yet.
    build();
}

// Has to run before buildLayout and connectHandlers: they use the pointers set here, which have no
// initial value.
void TForm52::buildControls()
{
    Label1 = namedLabel(QStringLiteral("Label1"), QStringLiteral("Telepített verzió: "), this);
    Label3 = namedLabel(QStringLiteral("Label3"), QStringLiteral("0"), this);
    Label5 = namedLabel(QStringLiteral("Label5"), QStringLiteral("1"), this);
    Label2 = namedLabel(QStringLiteral("Label2"), QStringLiteral("Új verzió: "), this);
    Label4 = namedLabel(QStringLiteral("Label4"), QStringLiteral("0"), this);
    for (QLabel *value : {Label3, Label4}) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Újdonságok "), this);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Újdonságok"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Telepítés indítása"), this);
}

void TForm52::buildLayout()
{
    auto *versions = new QGridLayout;
    versions->addWidget(Label1, 0, 0);
    versions->addWidget(Label3, 0, 1);
    versions->addWidget(Label5, 0, 2);
    versions->addWidget(Label2, 1, 0);
    versions->addWidget(Label4, 1, 1);
    // Column 3 holds no widget; it takes the spare width and keeps the labels in columns 0 to 2
    // together on the left.
    versions->setColumnStretch(3, 1);
    versions->setHorizontalSpacing(12);
    (new QVBoxLayout(GroupBox1))->addWidget(Memo1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    stackRows({{versions}, {GroupBox1, 1}, {buttons}});
}

void TForm52::connectHandlers() { connectClicks(this, {{BitBtn1, &TForm52::BitBtn1Click}}); }

// Filled when the form is offered, not when it is made: the start-up check runs in the background and may
// still be fetching then. The labels come from the files the check left in Update; without the news they
// keep "0", "0" and "1".
void TForm52::fill()
{
    const UpdateCheck::Files files = UpdateCheck::Files::fromSettings(IniFile(AppPaths::configFile()));
    const QString offered = UpdateCheck::offeredVersion(files);
    // Set before the early return below, so the button has its path even when no news file was
    // downloaded.
    m_installer = UpdateCheck::Files::local(files.installer);
    const QString news = UpdateCheck::Files::local(files.news);
    if (!QFile::exists(news))
        return;
    Memo1->setPlainText(readNews(news));
    Label3->setText(QString::fromLatin1(Version::number));
    Label5->setText(QString::fromLatin1(Version::build));
    Label4->setText(offered);
}

// m_installer is empty until fill has run, which showWhenOffered does before the dialog appears.
void TForm52::BitBtn1Click() { InstallerStart::run(this, m_installer); }

void TForm52::showWhenOffered()
{
    if (!UpdateCheck::offeredAfterLogin())
        return;
    fill();
    showModeless();
}

void createForm52()
{
    // The control panel owns the dialog as its parent, and the QPointer Form52 turns null once the
    // dialog is deleted.
    Form52 = new TForm52(Form1);
    if (Form1)
        guardedConnect(Form1.data(), &TForm1::updateCheckedAndLoggedIn, Form52.data(), &TForm52::showWhenOffered);
}

#include "app/login_form.h"

#include "core/app_error.h"
#include "core/database.h"
#include "core/passwords.h"
#include "core/settings.h"
#include "core/sql.h"
#include "core/user_rights.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "net/download.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

QPixmap drawnBackground(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    g.setColorAt(1, QColor(0xd6, 0xe1, 0xee));
    p.fillRect(pm.rect(), g);
    p.fillRect(QRect(0, 0, size.width(), 6), QColor(0x1d, 0x3f, 0x63));
    return pm;
}

// Shown when the user has no photo on the dashboard server, or it cannot be reached.
QPixmap noPhoto(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(QColor(0xe9, 0xee, 0xf4));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa8, 0xb6, 0xc6));
    const qreal w = size.width(), h = size.height();
    p.drawEllipse(QPointF(w / 2, h * 0.36), w * 0.2, w * 0.2);
    p.drawRoundedRect(QRectF(w * 0.2, h * 0.6, w * 0.6, h * 0.5), w * 0.25, w * 0.25);
    return pm;
}

} // namespace

TForm21::TForm21(bool panelConnected, QWidget *parent)
    : FormBase(
          {.name = "Form21", .caption = "Bejelentkezés", .size = {460, 250}, .options = OnTop | FixedSize | CloseOnly},
          parent),
      m_panelConnected(panelConnected)
{
    build();
}

void TForm21::FormCreate() { fillUsers(); }

// The users' names. Filling the list picks nobody: no user's row or photo is read before a name is picked.
// When the control panel could not work on the database it has said why; the list then stays empty without
// a second message and is asked for again every few seconds, so it fills by itself once the database is
// back.
void TForm21::fillUsers()
{
    try {
        Sql q(QStringLiteral("SELECT user  FROM login ORDER BY user ASC "));
        q.exec();
        fillComboBox(DBLookupComboBox1, q, ComboChoice::Nothing);
        m_usersAgain->stop();
    } catch (const AppError &e) {
        if (m_panelConnected)
            MessageBox::error(this, e.text());
        else if (Database::connection().isValid())
            m_usersAgain->start();
    }
}

void TForm21::buildControls()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(drawnBackground(size()));
    Label2 = new QLabel(QStringLiteral("BEJELENTKEZÉS"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont = Label2->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    Label2->setFont(titleFont);
    Label2->setStyleSheet(QStringLiteral("color: #1d3f63;"));

    DBLookupComboBox1 = namedComboBox(QStringLiteral("DBLookupComboBox1"), this);
    DBLookupComboBox1->setMinimumWidth(180);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Felhasználónév:"), DBLookupComboBox1, this);
    Edit2 = plainEdit(QStringLiteral("Edit2"), this);
    Edit2->setEchoMode(QLineEdit::Password);
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("Jelszó:"), Edit2, this);
    BitBtn7 = new QPushButton(QStringLiteral("Belépés"), this);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setFixedSize(124, 154);
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    Image2->setPixmap(noPhoto(QSize(120, 150)));
    m_photo = new Http::Download(this);
}

void TForm21::buildLayout()
{
    auto *photoLayout = new QGridLayout(Panel1);
    photoLayout->setContentsMargins(2, 2, 2, 2);
    photoLayout->addWidget(Image2);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 18, 20, 18);
    grid->setHorizontalSpacing(12);
    grid->addWidget(Label2, 0, 0, 1, 3);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(DBLookupComboBox1, 1, 1);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    grid->addWidget(BitBtn7, 3, 1);
    grid->addWidget(Panel1, 1, 2, 3, 1);
    grid->setRowStretch(4, 1);
}

void TForm21::connectHandlers()
{
    m_usersAgain = new QTimer(this);
    m_usersAgain->setInterval(5000);
    m_usersAgain->setSingleShot(true);
    connect(m_usersAgain, &QTimer::timeout, this, &TForm21::fillUsers);
    guardedConnect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, &TForm21::DBLookupComboBox1Change);
    guardedConnect(BitBtn7, &QPushButton::clicked, this, &TForm21::BitBtn7Click);
    connect(m_photo, &Http::Download::finished, this, &TForm21::photoArrived);
    Edit2->installEventFilter(this);
}

void TForm21::DBLookupComboBox1Change()
{
    m_user.clear();
    Passwords::wipe(m_password);
    m_level.clear();
    const QString picked = DBLookupComboBox1->currentText();
    Sql q(QStringLiteral("SELECT user, password, level  FROM login WHERE user=:puser"));
    q.bind(QStringLiteral("puser"), picked).exec();
    if (q.next()) {
        m_user = q.text(QStringLiteral("user"));
        m_password = q.text(QStringLiteral("password"));
        m_level = q.text(QStringLiteral("level"));
    }
    showPhoto(picked);
    Edit2->setFocus();
}

// The photo is a picture of the dashboard server named after the user; the name goes into the address as
// one path segment, so blanks, accents and "/" cannot change which file is asked for. The drawn "no photo"
// shows until it arrives; picking another name drops the request, so an earlier user's photo never shows.
void TForm21::showPhoto(const QString &user)
{
    Image2->setPixmap(noPhoto(Image2->size()));
    const QString base = Settings::dashboardUrl();
    if (base.isEmpty() || user.isEmpty())
        m_photo->cancel();
    else
        m_photo->start(base + QString::fromLatin1(QUrl::toPercentEncoding(user)) + QStringLiteral(".jpg"));
}

void TForm21::photoArrived(const QByteArray &data)
{
    QPixmap photo;
    if (photo.loadFromData(data))
        Image2->setPixmap(photo);
}

void TForm21::BitBtn7Click()
{
    // The name in the list must still be the row that was read, and the password must match it exactly
    // (compared here: the database's collation would let "titok1" match "Titok1 ").
    QByteArray typed = Edit2->text().toUtf8();
    const bool same = DBLookupComboBox1->currentText() == m_user && Passwords::matches(m_password, typed);
    if (same && !Passwords::isHash(m_password) && !m_user.isEmpty() && Passwords::upgradeClearText())
        Guard::run(this, [&] { Passwords::replaceClearText(m_user, m_password, typed); });
    Passwords::wipe(typed);
    if (!same) {
        MessageBox::show(this, QStringLiteral("Hibás  jelszó!"));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    if (!UserRights::forLevel(m_level))
        return;
    Edit2->clear();
    Passwords::wipe(m_password);
    hide();
    emit loggedIn(m_level, DBLookupComboBox1->currentText());
}

bool TForm21::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit2 && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
        Guard::run(this, [this] { BitBtn7Click(); });
        return true;
    }
    return FormBase::eventFilter(watched, event);
}

void TForm21::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}

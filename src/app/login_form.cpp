#include "app/login_form.h"

#include "app/guarded.h"
#include "app/sql.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm21::TForm21(QWidget *parent) : FormBase(parent)
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Bejelentkezés"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    Label2 = new QLabel(QStringLiteral("BEJELENTKEZÉS"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont = Label2->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    Label2->setFont(titleFont);
    Label2->setAlignment(Qt::AlignCenter);

    Label3 = new QLabel(QStringLiteral("Felhasználónév:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setAccessibleName(Label3->text());
    Label3->setBuddy(DBLookupComboBox1);

    Label4 = new QLabel(QStringLiteral("Jelszó:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setAccessibleName(Label4->text());
    Label4->setBuddy(Edit2);

    BitBtn7 = new QPushButton(QStringLiteral("Belépés"), this);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(120, 140);
    Image2->setFrameShape(QFrame::Panel);
    Image2->setFrameShadow(QFrame::Raised);
    Image2->setScaledContents(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0, 1, 3);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(DBLookupComboBox1, 1, 1);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    grid->addWidget(BitBtn7, 3, 1);
    grid->addWidget(Image2, 1, 2, 3, 1);

    FormCreate();
}

void TForm21::FormCreate()
{
    Guard::run(this, [this] {
        Sql q(QStringLiteral("SELECT user  FROM login ORDER BY user ASC "));
        q.exec();
        while (q.next())
            DBLookupComboBox1->addItem(q.text(QStringLiteral("user")));
        DBLookupComboBox1->setCurrentIndex(-1);
    });
}

void TForm21::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}

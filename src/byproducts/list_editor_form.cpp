/*
 * Edits the item lists in four memos, one entry a line, each memo standing for one file.
 * Activating the form fills the memos from the files; a click either appends the typed entry and
 * saves, or saves the memo as it stands. Both ways end in savePlates, saveAddresses or
 * saveRecipients, which rewrite the whole file from the memo and then emit the signal that tells
 * other forms to read it again. The memos are thus the only state between reading and writing.
 */
#include "byproducts/list_editor_form.h"

#include "byproducts/item_lists.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Makes a memo for one list; the accessible name stands in for a caption, since no label is tied
// to it.
QPlainTextEdit *memo(const QString &objectName, const QString &accessibleName, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(objectName);
    m->setAccessibleName(accessibleName);
    // Without wrapping, one line on screen is one entry of the file, however long an address is.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// A save button with an icon and no caption; screen readers read its accessible name.
QPushButton *iconButton(const QString &objectName, const QString &accessibleName, QWidget *parent)
{
    QPushButton *b = namedButton(objectName, QString(), parent);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogSaveButton));
    b->setAccessibleName(accessibleName);
    b->setToolTip(accessibleName);
    return b;
}

// The memo's entries as ItemLists::write takes them, one for each line, blank lines included.
QStringList lines(const QPlainTextEdit *memo)
{
    const QString text = memo->toPlainText();
    // Splitting an empty text would give one empty entry, and the file would get a blank line; an
    // emptied memo has to give an empty list and so an empty file.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Appended as typed: no trimming, no duplicate check, no sorting.
void append(QPlainTextEdit *memo, const QString &entry)
{
    // appendPlainText adds a paragraph even for empty text, so an empty field would put a blank
    // entry into the list.
    if (!entry.isEmpty())
        memo->appendPlainText(entry);
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : FormBase({.name = "Form4", .caption = "Beállítások", .size = {760, 560}, .options = OnTop | CloseOnly}, parent)
{
    // Called from this constructor because virtual calls made while FormBase is being constructed
    // would not reach the overrides below.
    build();
}

// Each group box is made before its controls, which take it as their parent.
void TForm4::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Rendszámok "), this);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kocsi rendszáma:"), GroupBox1);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Pót rendszáma:"), GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), GroupBox1);
    Memo1 = memo(QStringLiteral("Memo1"), QStringLiteral("Kocsik rendszámai"), GroupBox1);
    Memo2 = memo(QStringLiteral("Memo2"), QStringLiteral("Pótkocsik rendszámai"), GroupBox1);
    BitBtn5 = iconButton(QStringLiteral("BitBtn5"), QStringLiteral("Rendszámok mentése"), GroupBox1);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Szállítási címek "), this);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Cím:"), GroupBox2);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Rögzít"), GroupBox2);
    Memo3 = memo(QStringLiteral("Memo3"), QStringLiteral("Szállítási címek"), GroupBox2);
    BitBtn4 = iconButton(QStringLiteral("BitBtn4"), QStringLiteral("Címek mentése"), GroupBox2);

    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral(" Email címek "), this);
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Email cím:"), GroupBox3);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Rögzít"), GroupBox3);
    Memo4 = memo(QStringLiteral("Memo4"), QStringLiteral("Email címek"), GroupBox3);
    BitBtn6 = iconButton(QStringLiteral("BitBtn6"), QStringLiteral("Email címek mentése"), GroupBox3);
}

void TForm4::buildLayout()
{
    auto *plates = new QGridLayout(GroupBox1);
    plates->addWidget(LabeledEdit1->block(), 0, 0);
    plates->addWidget(LabeledEdit2->block(), 0, 1);
    plates->addWidget(BitBtn1, 0, 2, Qt::AlignBottom);
    plates->addWidget(Memo1, 1, 0);
    plates->addWidget(Memo2, 1, 1);
    plates->addWidget(BitBtn5, 1, 2, Qt::AlignTop);

    auto *addresses = new QGridLayout(GroupBox2);
    addresses->addWidget(LabeledEdit3->block(), 0, 0);
    addresses->addWidget(BitBtn2, 0, 1, Qt::AlignBottom);
    addresses->addWidget(Memo3, 1, 0);
    addresses->addWidget(BitBtn4, 1, 1, Qt::AlignTop);

    auto *recipients = new QGridLayout(GroupBox3);
    recipients->addWidget(LabeledEdit4->block(), 0, 0);
    recipients->addWidget(BitBtn3, 0, 1, Qt::AlignBottom);
    recipients->addWidget(Memo4, 1, 0);
    recipients->addWidget(BitBtn6, 1, 1, Qt::AlignTop);

    auto *lower = new QHBoxLayout;
    lower->addWidget(GroupBox2);
    lower->addWidget(GroupBox3);
    stackRows({{GroupBox1, 1}, {lower, 1}});
}

// Buttons 1 to 3 add what was typed, 4 to 6 save what was edited. The lists are read on
// activation, not in the constructor, so the memos follow the files each time the user comes to
// the form.
void TForm4::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm4::BitBtn1Click},
                         {BitBtn2, &TForm4::BitBtn2Click},
                         {BitBtn3, &TForm4::BitBtn3Click},
                         {BitBtn4, &TForm4::BitBtn4Click},
                         {BitBtn5, &TForm4::BitBtn5Click},
                         {BitBtn6, &TForm4::BitBtn6Click}});
    guardedConnect(this, &FormBase::userActivated, this, &TForm4::FormActivate);
}

void TForm4::FormActivate()
{
    // A list that is read replaces the memo's whole text, including edits not yet saved. When a
    // list cannot be read its callback does not run, and that memo keeps what it showed.
    ItemLists::load(this,
                    {{ItemLists::kTrucks, [this](const QStringList &l) { Memo1->setPlainText(l.join('\n')); }},
                     {ItemLists::kTrailers, [this](const QStringList &l) { Memo2->setPlainText(l.join('\n')); }},
                     {ItemLists::kAddresses, [this](const QStringList &l) { Memo3->setPlainText(l.join('\n')); }},
                     {ItemLists::kRecipients, [this](const QStringList &l) { Memo4->setPlainText(l.join('\n')); }}});
}

// Writes both plate files before the signal, so listeners find both lists new. If a write throws,
// the signal is not sent, and a failure on the trucks leaves the trailers' file untouched.
void TForm4::savePlates()
{
    ItemLists::write(ItemLists::kTrucks, lines(Memo1));
    ItemLists::write(ItemLists::kTrailers, lines(Memo2));
    emit platesSaved();
}

// The signal follows the write because its receivers read the file, not this memo.
void TForm4::saveAddresses()
{
    ItemLists::write(ItemLists::kAddresses, lines(Memo3));
    emit addressesSaved();
}

void TForm4::saveRecipients()
{
    ItemLists::write(ItemLists::kRecipients, lines(Memo4));
    emit recipientsSaved();
}

// Either field may be empty: only the filled one is appended, yet both files are written. Saving
// takes the whole memo, so edits made there by hand are stored along with the new plate.
void TForm4::BitBtn1Click()
{
    append(Memo1, LabeledEdit1->text());
    append(Memo2, LabeledEdit2->text());
    savePlates();
    // Cleared last, so that the typed plates are still in the fields when the write throws.
    LabeledEdit1->clear();
    LabeledEdit2->clear();
}

void TForm4::BitBtn2Click()
{
    append(Memo3, LabeledEdit3->text());
    saveAddresses();
    LabeledEdit3->clear();
}

void TForm4::BitBtn3Click()
{
    append(Memo4, LabeledEdit4->text());
    saveRecipients();
    LabeledEdit4->clear();
}

// These three save the memos alone; text still standing in an entry field is neither added nor
// cleared.
void TForm4::BitBtn4Click() { saveAddresses(); }
void TForm4::BitBtn5Click() { savePlates(); }
void TForm4::BitBtn6Click() { saveRecipients(); }

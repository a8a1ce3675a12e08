/*
 * Shows one fault at a time, lets lines be added to its action log, and closes the fault with a
 * day and a worker. showFault() fills the fields from a grid row, and the hidden Edit2 keeps the
 * fault's ID, by which the log is read and saved and the fault completed. The log is held as the
 * text last read plus the lines not saved yet, and showLog() draws the memos from these two. A
 * save passes on the text last read beside the new one, so that a change made elsewhere is
 * noticed.
 */
#include "maintenance/fault_completion_form.h"

#include "core/text_values.h"
#include "forms/accessible_value.h"
#include "forms/data_grid.h"
#include "forms/field_check.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "maintenance/action_log.h"
#include "maintenance/maintenance_data.h"
#include "maintenance/maintenance_settings.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPlainTextEdit *readOnlyMemo(const QString &objectName, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setReadOnly(true);
    return memo;
}

} // namespace

TForm51::TForm51(QWidget *parent)
    : FormBase({.name = "Form51", .caption = "Hibajegyzék műveletek", .size = {760, 640}, .options = OnTop | CloseOnly},
               parent)
{
    build();
}

void TForm51::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Eszközkód:"), this);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Eszköz megnevezése:"), this);
    LabeledEdit1->setReadOnly(true);
    LabeledEdit2->setReadOnly(true);
    Memo1 = readOnlyMemo(QStringLiteral("Memo1"), this);
    Memo2 = readOnlyMemo(QStringLiteral("Memo2"), this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildCompletionTab(), QStringLiteral("Lezárás..."));
    PageControl1->addTab(buildLogTab(), QStringLiteral("További..."));
    Edit2 = plainEdit(QStringLiteral("Edit2"), this, true);
    Edit2->hide();
    Label3 = namedLabel(QStringLiteral("Label3"), QString(), this);
    FormStyle::setTextColor(Label3, FormStyle::red);
    FormStyle::scaleFont(Label3, 1.3, true);
    // Label3 has to exist before this call, which takes it as the widget the caption belongs to.
    Label2 =
        captionLabel(QStringLiteral("Label2"), QStringLiteral("Eltelt napok száma a bejelentéstől: "), Label3, this);
    AccessibleValue::describe(Label3, Label2->text() + QStringLiteral("%1"));
}

QWidget *TForm51::buildCompletionTab()
{
    // Made without a parent: addTab() in buildControls() hands the page to the tab widget, which
    // then owns it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Edit1 = plainEdit(QStringLiteral("Edit1"), TabSheet1, true);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), TabSheet1);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), TabSheet1, MaintenanceSettings::workers());
    // The box starts with nobody chosen, and Button1Click() refuses to close a fault while the
    // index is below 0.
    ComboBox1->setCurrentIndex(-1);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Lezár"), TabSheet1);
    auto *grid = new QGridLayout(TabSheet1);
    grid->addWidget(captionLabel(QStringLiteral("Label4"), QStringLiteral("Bejelentés dátuma:"), Edit1, TabSheet1), 0,
                    0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(captionLabel(QStringLiteral("Label5"), QStringLiteral("Hibajegy lezárásának ideje:"),
                                 DateTimePicker1, TabSheet1),
                    1, 0);
    grid->addWidget(DateTimePicker1, 1, 1);
    grid->addWidget(
        captionLabel(QStringLiteral("Label6"), QStringLiteral("Lezárást készítette:"), ComboBox1, TabSheet1), 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->addWidget(Button1, 3, 1, Qt::AlignLeft);
    // The empty column 2 and row 4 take up the spare room, which keeps the fields together at the
    // top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    return TabSheet1;
}

QWidget *TForm51::buildLogTab()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    ComboBox2 = namedComboBox(QStringLiteral("ComboBox2"), TabSheet2,
                              {QStringLiteral("alkatrész rendelés"), QStringLiteral("eszköz csere / új rendelés"),
                               QStringLiteral("külsős szakember bevonása"), QStringLiteral("egyéb")});
    // With no action chosen currentText() is empty, and a line added then carries only the note in
    // brackets.
    ComboBox2->setCurrentIndex(-1);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Egyéb:"), TabSheet2);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QString(), TabSheet2);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BitBtn2->setAccessibleName(QStringLiteral("Hozzáad"));
    BitBtn2->setToolTip(QStringLiteral("Hozzáad"));
    Memo3 = readOnlyMemo(QStringLiteral("Memo3"), TabSheet2);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Mentés"), TabSheet2);
    auto *line = new QHBoxLayout;
    auto *action = new QVBoxLayout;
    action->addWidget(captionLabel(QStringLiteral("Label7"), QStringLiteral("Művelet:"), ComboBox2, TabSheet2));
    action->addWidget(ComboBox2);
    line->addLayout(action, 1);
    line->addWidget(LabeledEdit3->block(), 1);
    line->addWidget(BitBtn2, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(TabSheet2);
    layout->addLayout(line);
    layout->addWidget(Memo3, 1);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    return TabSheet2;
}

void TForm51::buildLayout()
{
    auto *top = new QHBoxLayout;
    top->addWidget(LabeledEdit1->block());
    top->addWidget(LabeledEdit2->block(), 1);
    auto *memos = new QGridLayout;
    memos->addWidget(captionLabel(QStringLiteral("Label1"), QStringLiteral("Hiba leírása:"), Memo1, this), 0, 0);
    memos->addWidget(captionLabel(QStringLiteral("Label8"), QStringLiteral("Eddigi műveletek:"), Memo2, this), 0, 1);
    memos->addWidget(Memo1, 1, 0);
    memos->addWidget(Memo2, 1, 1);
    auto *days = new QHBoxLayout;
    days->addWidget(Label2);
    days->addWidget(Label3);
    days->addStretch(1);
    stackRows({{top}, {memos, 1}, {PageControl1, 1}, {days}});
}

void TForm51::connectHandlers()
{
    connectClicks(
        this,
        {{BitBtn2, &TForm51::BitBtn2Click}, {BitBtn1, &TForm51::BitBtn1Click}, {Button1, &TForm51::Button1Click}});
    guardedConnect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm51::showDays);
    guardedConnect(this, &FormBase::userActivated, this, &TForm51::FormActivate);
}

void TForm51::showFault(const DataGrid &grid, Mode mode)
{
    LabeledEdit1->setText(grid.current(QStringLiteral("kod")));
    LabeledEdit2->setText(grid.current(QStringLiteral("megnev")));
    Memo1->setPlainText(grid.current(QStringLiteral("hiba")));
    Edit1->setText(grid.current(QStringLiteral("bdatum")));
    // The ID goes in before the log is read, because the read below and both later writes take it
    // from Edit2.
    Edit2->setText(grid.current(QStringLiteral("ID")));
    // Lines not saved yet belong to the fault shown before; left here, showLog() would put them
    // under this fault's log.
    m_newLines.clear();
    // The log is read anew by ID, as the grid's row may be older; the row's own text is used only
    // when log() returns no value.
    showLog(MaintenanceData::log(Edit2->text()).value_or(grid.current(QStringLiteral("muvelet"))));
    // All three buttons of the form sit on the tabs, so hiding the tab widget leaves nothing to
    // add, save or close with.
    PageControl1->setVisible(mode == Mode::Complete);
    // This comes last, since it counts the days from Edit1 and announces the station from
    // LabeledEdit1, both filled above.
    FormActivate();
}

// Both memos show the log as read, with the lines added here and not saved yet below it in the one being
// edited.
void TForm51::showLog(const QString &stored)
{
    // The raw text is kept because one rebuilt from the lines could differ in its line ends or
    // lack an empty last line, and a save would then compare the wrong text.
    m_readLog = stored;
    const QStringList lines = ActionLog::lines(stored);
    Memo2->setPlainText(lines.join(QLatin1Char('\n')));
    Memo3->setPlainText((lines + m_newLines).join(QLatin1Char('\n')));
}

// The completion day starts at today; the marker shows on the plan which station the form holds.
void TForm51::FormActivate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    // QDateEdit emits dateChanged only when the day really changes. With today already set, a
    // newly shown fault would keep the previous one's figure without this call.
    showDays();
    emit stationShown(LabeledEdit1->text());
}

// Whole days from the report day to the completion day chosen, so the figure shown is the one stored.
void TForm51::showDays()
{
    // Edit1 is empty until the first showFault(), and an activation or a date change can come
    // earlier, with no day to count from.
    if (Edit1->text().isEmpty())
        return;
    const QDate reported = TextValues::fromDbDate(Edit1->text());
    // daysTo() is negative for a day before the report, and qAbs() drops the sign: a report of 10
    // May gives 3 for both 13 May and 7 May. A report day that cannot be read empties the label.
    Label3->setText(reported.isValid() ? QString::number(qAbs(reported.daysTo(DateTimePicker1->date()))) : QString());
}

void TForm51::BitBtn2Click()
{
    const QString line = ActionLog::line(QDate::currentDate(), ComboBox2->currentText(), LabeledEdit3->text());
    // The line goes into both the list and the memo, so Memo3 still equals the read log plus the
    // new lines without a redraw. The database is not touched until BitBtn1Click().
    m_newLines << line;
    Memo3->appendPlainText(line);
    LabeledEdit3->clear();
}

void TForm51::BitBtn1Click()
{
    // The old lines pass through ActionLog as well, so a log read as "A" and "B" with LF between
    // them, plus a new "C", is stored with CR LF at both breaks.
    const QString text = ActionLog::stored(ActionLog::lines(m_readLog) + m_newLines);
    QString storedNow;
    switch (MaintenanceData::saveLog(Edit2->text(), m_readLog, text, &storedNow)) {
    case MaintenanceData::LogSave::Saved:
        // The new lines are now part of the stored text. If they were cleared after showLog(),
        // Memo3 would show them twice.
        m_newLines.clear();
        showLog(text);
        break;
    case MaintenanceData::LogSave::ChangedElsewhere:
        // m_readLog becomes the text found in the database while m_newLines stays, so the next
        // save compares with the current log and puts the same lines after it.
        showLog(storedNow);
        MessageBox::show(this, QStringLiteral("A hibajegy műveleteit közben máshol módosították, ezért a mentés "
                                              "elmaradt. A mentett műveletek újra betöltődtek, az itt felvett sorok "
                                              "alattuk állnak: a Mentés most ezeket is menti."));
        break;
    case MaintenanceData::LogSave::NotFound:
        break;
    }
}

// A fault is completed by someone: with nobody chosen nothing is stored and the form stays open.
void TForm51::Button1Click()
{
    if (!FieldCheck::require(ComboBox1, ComboBox1->currentIndex() >= 0,
                             QStringLiteral("A „Lezárást készítette:” mezőben nincs kiválasztva senki. Válassza ki, "
                                            "ki zárja le a hibajegyet! Nem történt lezárás.")))
        return;
    // The day count is passed on as the text of Label3, which showDays() has kept in step with the
    // day chosen.
    const auto result = MaintenanceData::complete(Edit2->text(), TextValues::dbDate(DateTimePicker1->date()),
                                                  ComboBox1->currentText(), Label3->text());
    // This result only adds a message: the form still closes, and faultCompleted() still makes the
    // floor plan read the open faults again.
    if (result == MaintenanceData::Completion::AlreadyCompleted)
        MessageBox::show(this, QStringLiteral("Ezt a hibajegyet közben már lezárták, a lezárás nem módosult."));
    m_newLines.clear();
    emit faultCompleted();
    close();
}

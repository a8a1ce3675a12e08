// Every list form of the program on the database it is given (scripts/bench-lists loads "ten busy years"
// ending today, and one year for the tracking form's figures): each opened, or its list button pressed, until
// the first rows are painted and until every row is there, beside the statements the form sent, run through
// the database's own client. Targets: first rows under 200 ms and within 1.5 times the client's time (the
// 200 ms alone for statements the client runs in under 20 ms), and the window never waiting more than
// 100 ms. The statistics forms' searches and the messenger have benchmarks of their own. Exits non-zero when
// a target is missed.
//   bench_lists                every list
//   bench_lists TEXT           the lists whose name contains TEXT
// The memory of the longest list is bench_grid_memory's.
#include "byproducts/omnir_statistics_form.h"
#include "checks/packaging_form.h"
#include "checks/stunner_check_form.h"
#include "core/app_paths.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "gates/clean_zone_form.h"
#include "gates/dirty_zone_form.h"
#include "gates/gate_printing_form.h"
#include "gates/staff_entrance_form.h"
#include "gut/batch_number_form.h"
#include "gut/batch_trace_form.h"
#include "gut/closing_form.h"
#include "gut/daily_recording_form.h"
#include "gut/gut_lists_form.h"
#include "gut/workers_form.h"
#include "maintenance/fault_completion_form.h"
#include "maintenance/fault_entry_form.h"
#include "maintenance/floor_plan_form.h"
#include "maintenance/maintenance_forms.h"
#include "orders/order_form.h"
#include "orders/shop_form.h"
#include "printing/report_preview_dialog.h"
#include "production/daily_listing_form.h"
#include "production/delivery_tag_form.h"
#include "production/shipment_weights_form.h"
#include "production/slaughter_lists_form.h"
#include "production/slaughter_recording_form.h"
#include "production/slaughter_tracking_form.h"
#include "production/supplier_register_form.h"
#include "production/weekend_carryover_form.h"
#include "support/bench_setup.h"
#include "support/list_timing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 7;

// Object names of the grids a case waits for; most opening cases and each pressed one use these
// two lists, and a case with other grids gives its own.
const QStringList kGrid1 = {QStringLiteral("DBGrid1")};
const QStringList kGrid12 = {QStringLiteral("DBGrid1"), QStringLiteral("DBGrid2")};

// The form made as a press of its button makes it (fill, when given, is what the press does before it
// shows the form): shown and activated; closed after the run.
class Opening
{
public:
    // Form has to be named by the caller, as in of<TForm46>, because a lambda given as fill does
    // not let the compiler deduce it. The case returned keeps a pointer to this Opening, so the
    // Opening must outlive the case and stay where it is.
    template <typename Form>
    ListCase of(const QString &name, QStringList grids, std::function<void(Form &)> fill = {})
    {
        // The values go in by position: name, preparation, start, grid names, clean-up.
        // Preparation is empty here, so making the form, filling it and showing it all fall in the
        // start step.
        return {name,
                {},
                [this, fill] {
                    // A new form is made at every start, so no run finds rows or settings left by
                    // the one before.
                    auto form = std::make_unique<Form>();
                    if (fill)
                        fill(*form);
                    return show(std::move(form));
                },
                std::move(grids),
                [this] { m_form.reset(); }};
    }

private:
    // Takes ownership and hands back a plain pointer for the grid search. That pointer is good
    // until the clean-up resets m_form or the next form replaces it.
    QWidget *show(std::unique_ptr<QWidget> form)
    {
        m_form = std::move(form);
        m_form->show();
        m_form->activateWindow();
        return m_form.get();
    }
    // One holder serves all the opening cases, so two of their forms are not kept open together;
    // it is empty again after each clean-up.
    std::unique_ptr<QWidget> m_form;
};

// A form that stays open while its buttons are pressed.
template <typename Form>
Form *kept(std::vector<std::unique_ptr<QWidget>> &forms)
{
    auto form = std::make_unique<Form>();
    form->show();
    // The pointer is taken before the move, which leaves form empty. It stays valid while the
    // vector grows, since the vector moves the owners and not the widgets, and it ends with
    // forms.clear() in main.
    Form *f = form.get();
    forms.push_back(std::move(form));
    return f;
}

// The case for a button on a form that is already open: set puts in the search values as the
// preparation, start presses, and DBGrid1 is the grid waited for. There is no clean-up, so the
// form keeps its rows and settings for the next run, and set must put in every value the list
// depends on.
ListCase press(const QString &name, QWidget *form, const QString &button, const std::function<void()> &set = {})
{
    return {name, set,
            [form, button] {
                // click() runs the directly connected slots before it returns, so whatever the
                // form does inside the press itself counts in the start step.
                form->findChild<QPushButton *>(button)->click();
                return form;
            },
            kGrid1};
}

// A print: from the press until its preview is on the screen (then closed, as the user closes it).
ListCase printed(const QString &name, QWidget *form, const QString &button, const std::function<void()> &set)
{
    // Shared by the timer, which sets it, the start step, which clears it, and the last function
    // of the case, which reads it. Being static, it outlives this call, as the case's functions
    // run long after it has returned.
    static bool previewShown = false;
    // Made once, at the first call, however many printed cases there are. The application object
    // owns the timer, so the QApplication must exist before this function is called.
    static QTimer *watch = [] {
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [] {
            // The cast gives null for any other modal window, so a message box is left to the
            // dialog watch in main.
            if (auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget())) {
                // Noted before accept(), which ends the preview.
                previewShown = true;
                preview->accept();
            }
        });
        // A short interval, because the wait until the next tick adds to the time measured for the
        // preview.
        timer->start(1);
        return timer;
    }();
    // The variable is there for its initialiser alone, which starts the timer.
    Q_UNUSED(watch);
    // No grid is named for this case; its end is told by the sixth value, the function that
    // returns previewShown.
    return {name,
            [form, set] {
                ListTimingRun::activate(form);
                set();
            },
            [form, button] {
                // Cleared before each press; the true left by the run before would otherwise end
                // this one at once.
                previewShown = false;
                // The press is queued for the event loop so that start returns first. Pressed
                // directly, a preview that runs its own event loop would hold start until it was
                // closed.
                QTimer::singleShot(0, form->findChild<QPushButton *>(button), &QPushButton::click);
                return form;
            },
            {},
            [] {},
            [] { return previewShown; }};
}

// The user comes back to an open form from another window.
ListCase returning(const QString &name, QWidget *form, QWidget *elsewhere, QStringList grids)
{
    // Preparation gives the activation to the other window, because a window that is already
    // active gets no activation event and the form would have nothing to react to. The start step
    // then is the activation alone; the form itself is neither made nor shown again.
    return {name,
            [elsewhere] {
                elsewhere->show();
                ListTimingRun::activate(elsewhere);
            },
            [form] {
                form->activateWindow();
                return form;
            },
            std::move(grids)};
}

// Finds a control by its object name at any depth below the form. T must be the control's class or
// a base of it, else the result is null.
template <typename T>
T *child(QWidget *form, const char *name)
{
    return form->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

// Returns 0 when every list measured met the targets and 1 when one missed; the dialog watch ends
// the process with 2. A filter that matches no name measures nothing and returns 0.
int main(int argc, char **argv)
{
    // Set before the QApplication is made, which picks its platform plugin then; with this one the
    // forms need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Templates and icons lie beside this program's build, one folder up; item lists in the folder it runs in.
    AppPaths::setBaseDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    QTimer dialogWatch;
    // Nobody is there to answer a message box, and the run would wait on it for good. The timer
    // also ticks inside the box's own event loop, so it can print the text and end the process.
    QObject::connect(&dialogWatch, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "a message stopped the run: %s\n%s\n", qPrintable(box->text()),
                         qPrintable(box->informativeText()));
            std::exit(2);
        }
    });
    dialogWatch.start(200);
    const ConnectionParams params = BenchSetup::params();
    Database::open(params);
    BenchSetup::printMachineLoad();
    // The table names come from this fixed list and are joined into the statement, as a name
    // cannot be bound as a parameter.
    for (const char *table : {"beszallitasok", "vagas", "belsorsz", "beltetel", "karbantartas", "tszemelyek"})
        std::printf("%s: %s rows\n", table,
                    qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table))));
    std::printf("\n");
    // Just the first argument is read, so a text with spaces needs quotes. Left empty, it lets
    // every case through.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // The fault entry opens the completion form from its history.
    MaintenanceForms::createForm51();
    // The window that takes the activation from a kept form in the returning cases.
    QWidget elsewhere;
    std::vector<std::unique_ptr<QWidget>> forms;
    // Declared before the cases, like forms and elsewhere, so that it outlives the functions that
    // point to it.
    Opening opening;
    const QString year = QString::number(QDate::currentDate().year());
    // Year and month, such as 2031-04. The same text goes into MaskEdit1 for the day, month and
    // year lists alike; the button and the check boxes make the difference.
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));

    auto *lists = kept<TForm18>(forms);
    // Both check boxes are set on every run, also to unticked, because the six cases share one
    // open form and would otherwise inherit the ticks of the case before.
    const auto slaughterList = [lists](const char *name, const char *button, bool perDay, const QString &value) {
        return press(QString::fromUtf8(name), lists, QString::fromLatin1(button), [=] {
            child<QCheckBox>(lists, "CheckBox2")->setChecked(perDay);
            child<QCheckBox>(lists, "CheckBox3")->setChecked(perDay);
            child<QLineEdit>(lists, "MaskEdit1")->setText(value);
        });
    };
    auto *weights = kept<TForm35>(forms);
    auto *printing = kept<TForm29>(forms);
    auto *gutLists = kept<TForm55>(forms);
    auto *closing = kept<TForm44>(forms);
    // The recipient with the most rows: with 40 rows for one and 25 for another, the first is
    // taken. Blank recipients are left out, as they could otherwise win the count.
    const QString buyer = Sql::scalar(QStringLiteral(
        "SELECT cimzett FROM belsorsz WHERE cimzett <> '' GROUP BY cimzett ORDER BY COUNT(*) DESC LIMIT 1"));
    // Blank dates are left out because an empty text sorts before any date and would be the
    // minimum. The result is the start of the widest interval; the cases leave its end as the form
    // has it.
    const QDate firstShipped = QDate::fromString(
        Sql::scalar(QStringLiteral("SELECT MIN(kidatum) FROM belsorsz WHERE kidatum <> ''")), Qt::ISODate);
    // Counted over rows with a non-empty lezarva, so a content common among the other rows alone
    // is not chosen.
    const QString content = Sql::scalar(QStringLiteral(
        "SELECT tartalom FROM belsorsz WHERE lezarva <> '' GROUP BY tartalom ORDER BY COUNT(*) DESC LIMIT 1"));
    // Used twice: its own activation is timed, and its grid gives TForm46 the batch to show, which
    // is one reason its rows must be in before the cases run.
    auto *batches = kept<TForm42>(forms);
    const QString busiest =
        Sql::scalar(QStringLiteral("SELECT kod FROM karbantartas GROUP BY kod ORDER BY COUNT(*) DESC LIMIT 1"));

    // The lists the kept forms read as they are made are read whole before anything is timed or recorded.
    for (const auto &form : forms)
        for (DataGrid *grid : form->findChildren<DataGrid *>())
            grid->waitUntilLoaded();

    // Building the list runs none of the steps; they run in the loop below, in this order. The
    // names are also what the filter searches: tform18 picks the six slaughter lists.
    const std::vector<ListCase> cases = {
        opening.of<TForm10>(QStringLiteral("delivery tag (`TForm10`), opening: the year's list and both registers"),
                            {QStringLiteral("DBGrid1"), QStringLiteral("DBGrid2"), QStringLiteral("DBGrid3")}),
        opening.of<TForm16>(QStringLiteral("slaughter recording (`TForm16`), opening: pending"), kGrid1),
        opening.of<TForm17>(QStringLiteral("tracking (`TForm17`), opening: every delivery"), kGrid1),
        slaughterList("slaughter lists (`TForm18`), a day", "BitBtn1", false, month),
        slaughterList("slaughter lists (`TForm18`), month items", "BitBtn2", false, month),
        slaughterList("slaughter lists (`TForm18`), month per day", "BitBtn2", true, month),
        slaughterList("slaughter lists (`TForm18`), \"Éves tételes\" (year items)", "BitBtn3", false, month),
        slaughterList("slaughter lists (`TForm18`), year per month", "BitBtn3", true, month),
        slaughterList("slaughter lists (`TForm18`), year per day", "Button1", false, month),
        opening.of<TForm20>(QStringLiteral("supplier registers (`TForm20`), opening"),
                            {QStringLiteral("DBGrid1"), QStringLiteral("DBGrid2")}),
        opening.of<TForm24>(QStringLiteral("daily listing (`TForm24`), opening: pending"), kGrid1),
        opening.of<TForm30>(QStringLiteral("weekend carry-over (`TForm30`), opening"), kGrid12),
        returning(QStringLiteral("shipment weights (`TForm35`), each activation"), weights, &elsewhere, kGrid1),
        opening.of<TForm25>(QStringLiteral("staff entrance (`TForm25`), opening"), kGrid1),
        opening.of<TForm26>(QStringLiteral("dirty zone, domestic (`TForm26`), opening"), kGrid12),
        opening.of<TForm28>(QStringLiteral("dirty zone, foreign (`TForm28`), opening"), kGrid12),
        opening.of<TForm31>(QStringLiteral("clean-zone gate (`TForm31`), opening"), kGrid1),
        press(QStringLiteral("gate printing (`TForm29`), staff entrance, empty period"), printing,
              QStringLiteral("Button1")),
        press(QStringLiteral("gate printing (`TForm29`), dirty zone domestic, empty period"), printing,
              QStringLiteral("Button3")),
        press(QStringLiteral("gate printing (`TForm29`), dirty zone foreign, empty period"), printing,
              QStringLiteral("Button5")),
        press(QStringLiteral("gate printing (`TForm29`), clean-zone gate, empty period"), printing,
              QStringLiteral("Button7")),
        returning(QStringLiteral("gut batch numbers (`TForm42`), each activation"), batches, &elsewhere, kGrid1),
        opening.of<TForm46>(QStringLiteral("gut batch traceability (`TForm46`), a batch's days"), kGrid1,
                            [batches](TForm46 &f) { f.showBatch(*child<DataGrid>(batches, "DBGrid1")); }),
        opening.of<TForm43>(QStringLiteral("gut daily recording (`TForm43`), opening"), kGrid12),
        opening.of<TForm44>(QStringLiteral("gut closing (`TForm44`), opening: open and closed batches"), kGrid12),
        press(QStringLiteral("gut lists (`TForm55`), the busiest buyer"), gutLists, QStringLiteral("BitBtn1"),
              [gutLists, buyer] { child<QComboBox>(gutLists, "DBLookupComboBox1")->setCurrentText(buyer); }),
        press(QStringLiteral("gut lists (`TForm55`), shipped in the widest interval"), gutLists,
              QStringLiteral("BitBtn3"),
              [gutLists, firstShipped] { child<QDateEdit>(gutLists, "DateTimePicker1")->setDate(firstShipped); }),
        press(QStringLiteral("gut lists (`TForm55`), the busiest buyer in the widest interval"), gutLists,
              QStringLiteral("BitBtn5"),
              [gutLists, buyer, firstShipped] {
                  // This search has its own date and buyer controls, apart from those of the two
                  // searches above, so both are set here before the press.
                  child<QDateEdit>(gutLists, "DateTimePicker3")->setDate(firstShipped);
                  child<QComboBox>(gutLists, "DBLookupComboBox2")->setCurrentText(buyer);
              }),
        printed(QStringLiteral("gut closing (`TForm44`), the list by content of the most common content, printed"),
                closing, QStringLiteral("BitBtn3"),
                [closing, content] { child<QComboBox>(closing, "DBLookupComboBox1")->setCurrentText(content); }),
        opening.of<TForm54>(QStringLiteral("gut workers (`TForm54`), opening"), kGrid1),
        opening.of<TForm49>(QStringLiteral("maintenance floor plan (`TForm49`), opening: open faults"), kGrid1),
        opening.of<TForm50>(QStringLiteral("fault entry (`TForm50`), the busiest station's history"), kGrid1,
                            [busiest](TForm50 &f) { f.setStation(busiest, QStringLiteral("Állomás")); }),
        opening.of<TForm39>(QStringLiteral("shop orders (`TForm39`), opening"), kGrid1),
        opening.of<TForm40>(QStringLiteral("shops (`TForm40`), opening"), kGrid1),
        opening.of<TForm56>(QStringLiteral("stunner checks (`TForm56`), opening"), kGrid1),
        opening.of<TForm57>(QStringLiteral("packaging lots (`TForm57`), opening"), kGrid1),
        opening.of<TForm47>(QStringLiteral("by-product statistics (`TForm47`), opening: the full list"),
                            {QStringLiteral("DBGrid2")}),
    };

    bool met = true;
    ListTimingRun::printHead();
    for (const ListCase &c : cases) {
        // A case passed over does not run at all, not even its preparation, and has no effect on
        // the exit code.
        if (!only.isEmpty() && !c.name.contains(only, Qt::CaseInsensitive))
            continue;
        // The connection parameters go along for the client's side of the comparison.
        const ListTiming t = ListTimingRun::measure(params, c, kRuns);
        ListTimingRun::printRow(c.name, t);
        // One miss keeps this false to the end, while the remaining lists are still measured and
        // printed.
        met = met && ListTimingRun::met(t);
    }
    // Printed a second time so that load which came up during the run shows beside the figures.
    BenchSetup::printMachineLoad();
    std::printf(
        "\ntarget: first rows under %.0f ms and within %.1f times the client's time, no stall over %lld ms: %s\n",
        ListTimingRun::kTargetMs, ListTimingRun::kClientRatio, static_cast<long long>(ListTimingRun::kStallMs),
        met ? "met" : "MISSED");
    // No case may run after this, since the cases hold plain pointers to these forms.
    forms.clear();
    // The completion form is not among the kept forms, so it is deleted by hand while the
    // QApplication still exists, as widgets require.
    delete Form51.data();
    return met ? 0 : 1;
}

#include "app/startup.h"

#include "app/control_panel_form.h"
#include "app/login_form.h"
#include "app/update_form.h"
#include "byproducts/byproducts_forms.h"
#include "core/text_values.h"
#include "forms/guarded.h"
#include "forms/program_style.h"
#include "gut/gut_forms.h"
#include "maintenance/maintenance_forms.h"
#include "production/production_forms.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Startup {

void prepareApplication()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Veltamar Kft. - Vezérlőpult"));
    QApplication::setApplicationName(QStringLiteral("Vezérlőpult"));
    QApplication::setOrganizationName(QStringLiteral("Veltamar Kft."));
    auto *translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Hungarian widgets and dates whatever the machine's locale; numbers convert with "." whatever the region
    // settings say (see TextValues), also when the update check never gets to compare versions.
    TextValues::useProgramLocale();
    QApplication::setStyle(new ProgramStyle);
}

namespace {

// The start-up forms after the control panel, in this order: TForm3, TForm4, TForm6, TForm7, TForm8, TForm9,
// TForm11, TForm12, TForm13, TForm14, TForm20, TForm21 (login), TForm38, TForm41, TForm45, TForm46, TForm27,
// TForm48, TForm50, TForm51, TForm52 (update dialog, after the update check), TForm54, TForm57; a form joins
// the list at its place when its subsystem supplies the factory. Forms that query the database while they
// are created come after the connection, which the control panel opens. Every other form is created when
// its ribbon button is pressed.
const StartupForm kStartupForms[] = {
    {"TForm3", ByproductsForms::createForm3},
    {"TForm4", ByproductsForms::createForm4},
    {"TForm6", ByproductsForms::createForm6},
    {"TForm7", ByproductsForms::createForm7},
    {"TForm8", ByproductsForms::createForm8},
    {"TForm9", ByproductsForms::createForm9},
    {"TForm11", ProductionForms::createForm11},
    {"TForm12", ByproductsForms::createForm12},
    {"TForm13", ByproductsForms::createForm13},
    {"TForm14", ByproductsForms::createForm14},
    {"TForm20", ProductionForms::createForm20},
    {"TForm21", createLoginForm},
    {"TForm38", ByproductsForms::createForm38},
    {"TForm41", ProductionForms::createForm41},
    {"TForm45", GutForms::createForm45},
    {"TForm46", GutForms::createForm46},
    {"TForm27", ProductionForms::createForm27},
    {"TForm48", ByproductsForms::createForm48},
    {"TForm50", MaintenanceForms::createForm50},
    {"TForm51", MaintenanceForms::createForm51},
    {"TForm52", createForm52},
    {"TForm54", GutForms::createForm54},
};

} // namespace

std::span<const StartupForm> startupForms() { return kStartupForms; }

void createLoginForm()
{
    Form21 = new TForm21(Form1 && Form1->connected(), Form1);
    if (Form1)
        guardedConnect(Form21.data(), &TForm21::loggedIn, Form1.data(), &TForm1::logIn);
}

void createForms()
{
    Form1 = new TForm1;
    for (const StartupForm &form : kStartupForms)
        form.create();

    Form1->showMaximized();
    Form21->show();
    Form21->raise();
    Form21->activateWindow();
}

} // namespace Startup

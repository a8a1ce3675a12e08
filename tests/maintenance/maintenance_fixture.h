// What the maintenance tests share: a program folder with config.ini, the station icons and the report
// templates beside it, the three forms as the program makes them, and fault rows written straight to the
// table.
#pragma once

#include "core/settings.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "maintenance/fault_completion_form.h"
#include "maintenance/fault_entry_form.h"
#include "maintenance/floor_plan_form.h"
#include "maintenance/maintenance_forms.h"
#include "support/program_folder.h"
#include "support/test_database.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace MaintenanceFixture {

inline const QStringList kIconFiles{"Apply.ico", "Settings.ico", "Left.ico", "Right.ico", "Up.ico", "Down.ico"};

// config.ini (the test database, extraLines appended), the built icons and templates beside it.
class Folder : public ProgramFolder
{
public:
    explicit Folder(const ConnectionParams &params, const QString &extraLines = QString())
        : ProgramFolder(params, QStringLiteral("\n[maintenance]\nworkers=Péter|János|Gábor\n") + extraLines,
                        Templates::Built)
    {
        for (const QString &icon : kIconFiles)
            QVERIFY(QFile::copy(QStringLiteral(VP_BINARY_DIR "/") + icon, path() + QLatin1Char('/') + icon));
    }
};

// The entry and completion forms as start-up makes them (afresh for each test).
inline void createStartupForms()
{
    delete Form50.data();
    delete Form51.data();
    MaintenanceForms::createForm50();
    MaintenanceForms::createForm51();
}

struct Fault
{
    QString kod, megnev, hiba, bdatum, ldatum = QString(""), lezarva = QString(""), eltelt = QString(""),
                                       muvelet = QString("");
};

// Writes a fault row as the forms would and returns its ID.
inline QString insert(const Fault &f)
{
    Sql q(QStringLiteral("INSERT INTO karbantartas (kod, megnev, hiba, bdatum, ldatum, lezarva, eltelt, muvelet) "
                         "VALUES (:k, :m, :h, :b, :l, :z, :e, :u)"));
    q.bind("k", f.kod).bind("m", f.megnev).bind("h", f.hiba).bind("b", f.bdatum).bind("l", f.ldatum);
    q.bind("z", f.lezarva).bind("e", f.eltelt).bind("u", f.muvelet).exec();
    return QString::number(q.lastInsertId());
}

// One column of one row, as stored.
inline QString column(const QString &id, const QString &name)
{
    return Sql::scalar(QStringLiteral("SELECT %1 FROM karbantartas WHERE ID = :pID").arg(name), {{"pID", id}});
}

inline int rowCount() { return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM karbantartas")).toInt(); }

} // namespace MaintenanceFixture

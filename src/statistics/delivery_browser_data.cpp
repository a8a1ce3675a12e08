/*
 * Turns the title of the control panel into a selection, and the selection with a sort clause into
 * a query on beszallitasok. The title decides whether a day pattern is needed, and that same kind
 * later decides both the WHERE clause and the binding, so the two have to stay in step.
 */
#include "statistics/delivery_browser_data.h"

#include <QHash>

namespace DeliveryBrowserData {

// Titles are compared whole: "-= 2020 =-" gives Year with "2020%", while a year without an entry
// in this table gives Nothing and an empty pattern.
Selection selectionOf(const QString &title)
{
    static const QHash<QString, QString> years = {
        {QStringLiteral("-= 2018 =-"), QStringLiteral("2018%")},
        {QStringLiteral("-= 2019 =-"), QStringLiteral("2019%")},
        {QStringLiteral("-= 2020 =-"), QStringLiteral("2020%")},
        {QStringLiteral("-= 2021 =-"), QStringLiteral("2021%")},
        {QStringLiteral("-= 2022 =-"), QStringLiteral("2022%")},
        {QStringLiteral("-= 2023 =-"), QStringLiteral("2023%")},
    };
    if (title == QStringLiteral("-= Összes beszállítás =-"))
        return {Selection::All, QString()};
    if (const auto year = years.constFind(title); year != years.cend())
        return {Selection::Year, *year};
    return {};
}

// orderBy is joined to the SQL as text, not bound, so it has to be one of the fixed clauses and
// never typed input. The space before the closing quote keeps it apart from the word in front.
QString statement(const Selection &selection, const QString &orderBy)
{
    if (selection.kind == Selection::All)
        return QStringLiteral("Select * from beszallitasok ") + orderBy;
    return QStringLiteral("Select * from beszallitasok WHERE datum like :pdatum ") + orderBy;
}

Sql deliveries(const Selection &selection, const QString &orderBy, QSqlDatabase db)
{
    Sql q(statement(selection, orderBy), db);
    // The statement for All has no :pdatum, so there is nothing to bind for it.
    if (selection.kind == Selection::Year)
        q.bind(QStringLiteral("pdatum"), selection.dayPattern);
    q.exec();
    return q;
}

} // namespace DeliveryBrowserData

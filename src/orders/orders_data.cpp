/*
 * Reads and writes shops and orders through Sql. An order is one row in rendeles plus its lines in
 * rendelestetel, linked by rendeles_id; store and change write both inside one Transaction, and
 * insertLines opens none itself but relies on theirs. The shop is kept in the order as its name,
 * so the order can be listed without the row in bolt.
 */
#include "orders/orders_data.h"

#include "core/app_error.h"

namespace OrdersData {

namespace {

void insertLines(const QString &id, const QList<Line> &lines)
{
    // Inserted in the order of the list, as lines() reads them back by ID.
    for (const Line &l : lines)
        Sql(QStringLiteral("INSERT INTO rendelestetel (rendeles_id, sor, mennyiseg, egyseg, suly, extrak, megjegyzes) "
                           "VALUES (:pid, :psor, :pmennyiseg, :pegyseg, :psuly, :pextrak, :pmegjegyzes)"))
            .bind(QStringLiteral("pid"), id)
            .bind(QStringLiteral("psor"), l.sor)
            .bind(QStringLiteral("pmennyiseg"), l.mennyiseg)
            .bind(QStringLiteral("pegyseg"), l.egyseg)
            .bind(QStringLiteral("psuly"), l.suly)
            .bind(QStringLiteral("pextrak"), l.extrak)
            .bind(QStringLiteral("pmegjegyzes"), l.megjegyzes)
            .exec();
}

} // namespace

Sql shopNames()
{
    Sql q(QStringLiteral("SELECT boltnev FROM bolt ORDER BY boltnev ASC"));
    q.exec();
    return q;
}

Sql shops()
{
    Sql q(QStringLiteral("Select * FROM bolt ORDER BY boltnev ASC"));
    q.exec();
    return q;
}

void addShop(const QString &boltnev)
{
    Sql(QStringLiteral("INSERT INTO bolt (boltnev) VALUES (:pboltnev)"))
        .bind(QStringLiteral("pboltnev"), boltnev)
        .exec();
}

Sql orders()
{
    Sql q(QStringLiteral("SELECT ID, datum, boltnev FROM rendeles ORDER BY ID DESC"));
    q.exec();
    return q;
}

QString store(const Order &order)
{
    Transaction t;
    Sql head(QStringLiteral("INSERT INTO rendeles (datum, boltnev) VALUES (:pdatum, :pboltnev)"));
    head.bind(QStringLiteral("pdatum"), order.datum).bind(QStringLiteral("pboltnev"), order.boltnev).exec();
    // Read before the lines go in, since each of them carries this ID.
    const QString id = QString::number(head.lastInsertId());
    insertLines(id, order.lines);
    t.commit();
    return id;
}

// An order another workstation deleted meanwhile is said, not stored again.
void change(const QString &id, const Order &order)
{
    Transaction t;
    // FOR UPDATE locks the row until the transaction ends, so no other workstation can delete the
    // order between this check and the statements below.
    if (Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM rendeles WHERE ID = :pid FOR UPDATE"),
                    {{QStringLiteral("pid"), id}}) != QLatin1String("1"))
        throw AppError(
            QStringLiteral("A rendelés (ID: %1) időközben törlődött, a módosítás nem került mentésre.").arg(id));
    Sql(QStringLiteral("UPDATE rendeles SET datum = :pdatum, boltnev = :pboltnev WHERE ID = :pid"))
        .bind(QStringLiteral("pdatum"), order.datum)
        .bind(QStringLiteral("pboltnev"), order.boltnev)
        .bind(QStringLiteral("pid"), id)
        .exec();
    // Deleting first lets the number of lines change: five stored and three on the sheet leaves
    // three.
    Sql(QStringLiteral("DELETE FROM rendelestetel WHERE rendeles_id = :pid")).bind(QStringLiteral("pid"), id).exec();
    insertLines(id, order.lines);
    t.commit();
}

QList<Line> lines(const QString &id)
{
    Sql q(QStringLiteral("SELECT sor, mennyiseg, egyseg, suly, extrak, megjegyzes FROM rendelestetel "
                         "WHERE rendeles_id = :pid ORDER BY ID"));
    q.bind(QStringLiteral("pid"), id).exec();
    QList<Line> out;
    // The numbers follow the columns of the SELECT, which stand in the order of the members of
    // Line.
    while (q.next())
        out << Line{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)};
    return out;
}

} // namespace OrdersData

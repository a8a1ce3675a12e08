#include "actions.h"

#include "core/app_error.h"
#include "gut/gut_data.h"
#include "production/daily_listing_data.h"
#include "production/deliveries.h"
#include "production/delivery_tag_data.h"
#include "production/shipment_weights_data.h"
#include "production/supplier_register_data.h"

#include <QDate>

namespace {

// Every delivery the soak records carries this before its workstation's name, so the run's own rows are
// told from the year of demo data around them.
const QString kSoakMark = QStringLiteral("SOAK-");

const QStringList kSuppliers{QStringLiteral("Kiss Sertés Kft."), QStringLiteral("Tóth és Társa Bt."),
                             QStringLiteral("Alföldi Hízó Zrt."), QStringLiteral("Ős-Dráva Mg. Szövetkezet")};
const QStringList kTowns{QStringLiteral("Kecskemét"), QStringLiteral("Baja"), QStringLiteral("Szeged"),
                         QStringLiteral("Hódmezővásárhely")};

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

qint64 number(const QString &text) { return text.toLongLong(); }

} // namespace

Workstation::Workstation(QString name, Journal &journal, quint32 seed)
    : m_name(std::move(name)), m_journal(journal), m_random(seed)
{}

QString Workstation::token(qint64 seq) const { return QStringLiteral("%1/%2").arg(m_name).arg(seq); }

void Workstation::step()
{
    // A day's mix: handovers most, new deliveries enough to keep them going, the rest now and then.
    const int roll = between(1, 100);
    if (roll <= 18)
        recordDelivery();
    else if (roll <= 50)
        handOver();
    else if (roll <= 62)
        listForSlaughter();
    else if (roll <= 66)
        importRegister();
    else if (roll <= 74)
        recordWeight();
    else if (roll <= 79)
        issueGutBatch();
    else if (roll <= 84)
        recordGutDay();
    else if (roll <= 87)
        closeGutBatch();
    else if (roll <= 91)
        reportFault();
    else if (roll <= 94)
        completeFault();
    else if (roll <= 97)
        logAction();
    else
        sendMessage();
}

void Workstation::recordDelivery()
{
    DeliveryTagData::NewDelivery d;
    d.datum = today();
    d.ora = between(0, 1) ? QStringLiteral("7") : QStringLiteral("14");
    d.tenyeszet = kSuppliers.at(between(0, int(kSuppliers.size()) - 1));
    d.cim = kTowns.at(between(0, int(kTowns.size()) - 1));
    d.rendszam = QStringLiteral("ABC-%1").arg(between(100, 999));
    d.animals = QString::number(between(8, 40));
    d.kod = QString::number(between(1, 99));
    d.sorszIntra = QStringLiteral("%1%2-%3").arg(kSoakMark, m_name).arg(++m_deliveries);
    d.szallas = QStringLiteral(" 1 3");
    d.integrator = QStringLiteral("-");
    d.orszag = QStringLiteral("B");
    d.ht = QStringLiteral("N");
    d.megye = QStringLiteral("Bács-Kiskun");
    d.fert = QStringLiteral("N");
    d.tkod = QStringLiteral("4410273");
    d.bizt = QStringLiteral("BEJELENTES");
    d.okod = QStringLiteral("HU");
    d.kitkod = QString::number(between(1000000, 9999999));
    d.kidatum = d.datum;
    d.nemjel = QStringLiteral("0");
    const qint64 seq = m_journal.begin(QStringLiteral("delivery"), d.sorszIntra, d.animals);
    try {
        const qint64 id = DeliveryTagData::insert(d);
        m_journal.ok(seq, QString::number(id));
        m_ownDeliveryIds << QString::number(id);
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

bool Workstation::choosePending(Pending *chosen)
{
    QList<Pending> pending;
    Sql q = Deliveries::pending();
    while (q.next())
        if (q.text(QStringLiteral("sorsz_intra")).startsWith(kSoakMark) &&
            !m_exhausted.contains(q.text(QStringLiteral("sorsz_intra"))))
            pending << Pending{q.text(QStringLiteral("sorsz_intra")), q.text(QStringLiteral("kod")),
                               q.text(QStringLiteral("tenyeszet")),   q.text(QStringLiteral("cim")),
                               q.text(QStringLiteral("db")),          q.text(QStringLiteral("datum")),
                               q.text(QStringLiteral("bervagas"))};
    if (pending.isEmpty())
        return false;
    // The oldest few are what every workstation works on at once, as on the slaughter line.
    *chosen = pending.at(oneOfOldest(pending.size()));
    return true;
}

// What the form does once the user chose a delivery and typed a count: the form shows the handed-over sum,
// proposes the remainder, and stores the batch only while that sum still stands.
void Workstation::handOver()
{
    Pending p;
    QString seen;
    try {
        if (!choosePending(&p))
            return recordDelivery();
        seen = Deliveries::handedOverCount(p.sorszIntra);
    } catch (const AppError &e) {
        return m_journal.readFailed(e);
    }
    const qint64 remaining = number(p.db) - number(seen);
    if (remaining <= 0) {
        // Over-handed: it stays pending with nothing left, and the user passes it by from now on.
        m_exhausted.insert(p.sorszIntra);
        return;
    }
    const int roll = between(1, 100);
    qint64 count = remaining;
    if (roll <= 10)
        count = remaining + between(1, 3); // a deliberate over-hand
    else if (roll <= 40 && remaining > 1)
        count = between(1, int(remaining) - 1);
    Deliveries::Batch b{today(),  p.kod,     p.sorszIntra, p.tenyeszet, p.cim, QString::number(count),
                        p.bdatum, QString(), p.bervagas};
    const qint64 seq =
        m_journal.begin(QStringLiteral("handover"), p.sorszIntra, QStringLiteral("%1 %2").arg(count).arg(number(seen)));
    b.szallas = token(seq);
    try {
        const Deliveries::Handover h = Deliveries::recordBatch(b, p.db, seen);
        switch (h.outcome) {
        case Deliveries::Handover::Outcome::Recorded:
            m_journal.ok(seq, QStringLiteral("%1 %2").arg(h.sorszam, h.marked ? QStringLiteral("marked") : QString()));
            break;
        case Deliveries::Handover::Outcome::Changed:
            m_journal.refused(seq, QStringLiteral("changed ") + h.handedOver);
            break;
        case Deliveries::Handover::Outcome::Gone:
            m_journal.refused(seq, QStringLiteral("gone"));
            break;
        }
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

void Workstation::listForSlaughter()
{
    Pending p;
    QString handed;
    try {
        if (!choosePending(&p))
            return;
        handed = Deliveries::handedOverCount(p.sorszIntra);
    } catch (const AppError &e) {
        return m_journal.readFailed(e);
    }
    const qint64 remaining = number(p.db) - number(handed);
    if (remaining <= 0)
        return;
    const qint64 count = between(1, int(remaining));
    const qint64 seq = m_journal.begin(QStringLiteral("listing"), p.sorszIntra, QString::number(count));
    try {
        DailyListingData::addLine({p.tenyeszet, token(seq), QString::number(count), p.bervagas, p.sorszIntra, p.kod},
                                  count);
        m_journal.ok(seq);
    } catch (const AppError &e) {
        return m_journal.threw(seq, e);
    }
    try {
        Sql list = DailyListingData::list();
        while (list.next()) {
        }
    } catch (const AppError &e) {
        m_journal.readFailed(e);
    }
}

// A register file of a few hundred lines, imported whole: more than one statement's rows now and then. Each
// line's code starts with the import's own key, so the rows of one import can be counted.
void Workstation::importRegister()
{
    const bool own = between(0, 1);
    const auto reg = own ? SupplierRegisters::Register::Own : SupplierRegisters::Register::Contract;
    const QString key = QStringLiteral("R%1.%2").arg(m_name).arg(++m_imports);
    QList<SupplierRegisters::Supplier> suppliers;
    const int lines = between(20, 1200);
    for (int i = 1; i <= lines; ++i)
        suppliers << SupplierRegisters::Supplier{QStringLiteral("%1.%2").arg(key).arg(i),
                                                 kSuppliers.at(i % kSuppliers.size()), kTowns.at(i % kTowns.size()),
                                                 QStringLiteral("Bács-Kiskun")};
    const qint64 seq = m_journal.begin(QStringLiteral("register"), key,
                                       QStringLiteral("%1 %2").arg(own ? "sajatvagas" : "bervagas").arg(lines));
    try {
        SupplierRegisters::widths(reg);
        SupplierRegisters::import(reg, suppliers);
        m_journal.ok(seq);
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

// A weight of its own deliveries only: the last weight a workstation was told stored is the one that stays.
void Workstation::recordWeight()
{
    if (m_ownDeliveryIds.isEmpty())
        return recordDelivery();
    const QString id = m_ownDeliveryIds.at(between(0, int(m_ownDeliveryIds.size()) - 1));
    // Never the same twice on one workstation, so the stored value tells which step stored it.
    const QString kg = QStringLiteral("%1.00").arg(1000 + ++m_weights);
    const qint64 seq = m_journal.begin(QStringLiteral("weight"), id, kg);
    try {
        ShipmentWeightsData::setWeight(id, kg);
        m_journal.ok(seq);
    } catch (const AppError &e) {
        return m_journal.threw(seq, e);
    }
    try {
        ShipmentWeightsData::weight(id);
    } catch (const AppError &e) {
        m_journal.readFailed(e);
    }
}

// The batch-number form offers the counter's number; the user keeps it and stores the batch.
void Workstation::issueGutBatch()
{
    QString offered;
    try {
        offered = GutData::counter();
    } catch (const AppError &e) {
        return m_journal.readFailed(e);
    }
    const qint64 seq = m_journal.begin(QStringLiteral("gut"), offered, QString());
    GutData::NewBatch b;
    b.sorszam = offered;
    b.kdatum = today();
    b.tartalom = kGutContent;
    b.tarolo = QStringLiteral("hordó");
    b.keszito = token(seq);
    b.gyarto = QStringLiteral("Veltamar Kft.");
    b.gyartazon = QStringLiteral("V-LT1");
    try {
        const GutData::IssueOutcome issued = GutData::issue(b, true, offered);
        if (issued.issued)
            m_journal.ok(seq, issued.counter);
        else
            m_journal.refused(seq, QStringLiteral("counter ") + issued.counter);
    } catch (const AppError &e) {
        m_journal.threw(seq, e);
    }
}

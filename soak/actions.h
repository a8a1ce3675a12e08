// The steps one simulated workstation takes, each through the data modules behind the forms' buttons, each
// written to the journal with what the program told it.
#pragma once

#include "journal.h"

#include "production/serial_numbers.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>

class Workstation
{
public:
    Workstation(QString name, Journal &journal, quint32 seed);

    // One step chosen at random by the weights of a plant's day; every failure is journaled, none thrown.
    void step();

private:
    void recordDelivery();   // the delivery-tag form's "Rögzít"
    void handOver();         // the slaughter form's "Rögzít": the proposed remainder, a part, or an over-hand
    void listForSlaughter(); // the daily listing's new line, then its list read again
    void importRegister();   // the supplier register's "Feltölt" of a whole file
    void recordWeight();     // the shipment weights form's "Rögzít" and its read-back
    void issueGutBatch();    // the gut batch-number form's "Rögzít" with the offered number kept

    // A pending delivery of the soak (any workstation's), with its count and what is handed over; false
    // when there is none.
    struct Pending
    {
        QString sorszIntra, kod, tenyeszet, cim, db, bdatum, bervagas;
    };
    bool choosePending(Pending *chosen);
    QString token(qint64 seq) const;
    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }

    QString m_name;
    Journal &m_journal;
    QRandomGenerator m_random;
    qint64 m_deliveries = 0;
    qint64 m_imports = 0;
    qint64 m_weights = 0;
    SerialNumbers m_slaughterSerials; // as the slaughter form keeps them while it is open
    SerialNumbers m_listingSerials;   // as the daily listing form keeps them
    QList<QString> m_ownDeliveryIds;  // deliveries this workstation recorded, for their weights
    QSet<QString> m_exhausted;        // pending deliveries found over-handed, passed by
};

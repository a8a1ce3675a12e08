// The steps one simulated workstation takes, each through the data modules behind the forms' buttons, each
// written to the journal with what the program told it.
#pragma once

#include "journal.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>

#include <algorithm>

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
    void recordGutDay();     // the gut daily recording form's "Rögzít" of a day against an open batch
    void closeGutBatch();    // the gut closing form's "Lezár": the batch closed, then its label's days read
    void reportFault();      // the fault entry form's "Rögzít"
    void completeFault();    // the fault completion form's "Rögzít" of an open fault
    void logAction();        // a line added to a fault's action log and saved
    void sendMessage();      // the messenger's "Küld"

    // A pending delivery of the soak (any workstation's), with its count and what is handed over; false
    // when there is none.
    struct Pending
    {
        QString sorszIntra, kod, tenyeszet, cim, db, bdatum, bervagas;
    };
    bool choosePending(Pending *chosen);
    // One of the oldest few open gut batches of the soak, or "" when there is none.
    QString chooseOpenGutBatch();
    // The ID of one of the oldest few open faults of the soak, or "" when there is none.
    QString chooseOpenFault();
    // Runs a chooser; false (the failed read journaled) when it could not read.
    bool chose(QString (Workstation::*choose)(), QString *chosen);
    // The position of one of the oldest few of count rows the forms show newest first, so that workstations
    // meet on them.
    qsizetype oneOfOldest(qsizetype count) { return count - 1 - between(0, int(std::min<qsizetype>(3, count - 1))); }
    QString token(qint64 seq) const;
    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }

    static const QString kGutContent; // the content of the soak's gut batches, told from the demo data's
    static const QString kFaultMark;  // what the soak's fault reports and log lines begin with

    QString m_name;
    Journal &m_journal;
    QRandomGenerator m_random;
    qint64 m_deliveries = 0;
    qint64 m_imports = 0;
    qint64 m_weights = 0;
    QList<QString> m_ownDeliveryIds; // deliveries this workstation recorded, for their weights
    QSet<QString> m_exhausted;       // pending deliveries found over-handed, passed by
};

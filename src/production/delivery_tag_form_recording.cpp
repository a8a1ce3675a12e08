// The delivery-tag form's "Rögzít": the numbers checked, the delivery stored once (corrected in its row while
// its tag has not printed), the tag printed, the foreign notice prepared and the form cleared for the next truck.
#include "production/delivery_tag_form.h"

#include "core/text_values.h"
#include "forms/field_check.h"
#include "forms/labeled_edit.h"
#include "production/delivery_tag_layout_form.h"
#include "production/foreign_notice_mail_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>

bool TForm10::numbersAreValid()
{
    const QString count = LabeledEdit6->text().trimmed();
    const QString weight = LabeledEdit9->text().trimmed();
    const QString unreported = LabeledEdit13->text().trimmed();
    return FieldCheck::require(
               LabeledEdit6, TextValues::isWholeNumber(count),
               QStringLiteral("A „Mennyiség:” mezőben nem egész szám áll. Írja be az állatok számát!")) &&
           FieldCheck::require(
               LabeledEdit9, weight.isEmpty() || TextValues::isDecimalNumber(weight),
               QStringLiteral("A „Súly:” mezőben nem szám áll. Írja be a súlyt kilogrammban, tizedesponttal "
                              "(például 2450.5), vagy hagyja üresen, ha még nem ismert!")) &&
           FieldCheck::require(
               LabeledEdit13, TextValues::isWholeNumber(unreported),
               QStringLiteral("A „Nem jelentett egyedek:” mezőben nem egész szám áll. Írja be a számukat "
                              "(0, ha nincs ilyen)!"));
}

DeliveryTagData::NewDelivery TForm10::newDelivery() const
{
    DeliveryTagData::NewDelivery d;
    d.datum = TextValues::dbDate(DateTimePicker1->date());
    d.ora = QString::number(SpinEdit1->value());
    d.tenyeszet = LabeledEdit2->text().trimmed();
    d.cim = LabeledEdit3->text().trimmed();
    d.rendszam = ComboBox2->currentText();
    d.pot = ComboBox3->currentText();
    d.animals = LabeledEdit6->text().trimmed();
    d.bervagas = CheckBox1->isChecked() ? QStringLiteral("Bérvágás") : QString();
    d.kod = LabeledEdit1->text().trimmed();
    d.sorszIntra = DeliveryTagData::identifier(LabeledEdit4->caption(), LabeledEdit4->text());
    d.szallas = LabeledEdit8->text().trimmed();
    d.integrator = ComboBox1->currentText().trimmed();
    d.orszag = CheckBox2->isChecked() ? QStringLiteral("K") : QStringLiteral("B");
    d.ht = CheckBox6->isChecked() ? QStringLiteral("I") : QStringLiteral("N");
    d.kg = LabeledEdit9->text().trimmed();
    d.megye = LabeledEdit10->text().trimmed();
    d.fert = CheckBox8->isChecked() ? QStringLiteral("I") : QStringLiteral("N");
    d.tkod = LabeledEdit11->text().trimmed();
    d.bizt = ComboBox4->currentText().trimmed();
    d.okod = ComboBox5->currentText().trimmed();
    d.kitkod = LabeledEdit12->text().trimmed();
    d.kidatum = TextValues::dbDate(DateTimePicker2->date());
    d.impszall = LabeledEdit14->text().trimmed();
    d.nemjel = LabeledEdit13->text().trimmed();
    return d;
}

// The twelve lines of the foreign-delivery notice.
QStringList TForm10::noticeLines() const
{
    return {QStringLiteral("Beérkezett külföldi"),
            QStringLiteral(" "),
            QStringLiteral("Beérkezés dátuma: ") + TextValues::dbDate(DateTimePicker1->date()),
            QStringLiteral(" "),
            QStringLiteral("Feladás helye: ") + LabeledEdit10->text() + QStringLiteral(" SAJÁT"),
            QStringLiteral(" "),
            QStringLiteral("Mennyiség: ") + LabeledEdit6->text() + QStringLiteral(" db"),
            QStringLiteral(" "),
            QStringLiteral("INTRAKÓD: ") + LabeledEdit4->caption() + LabeledEdit4->text(),
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral("Küldte: Veltamar Kft. Vezérlőpult alkalmazás")};
}

// A delivery whose tag did not print yet is the same truck while its identifier stays: corrections go into
// its row. Any other identifier is the next truck.
void TForm10::store(const DeliveryTagData::NewDelivery &delivery)
{
    if (!m_unprinted || m_unprinted->delivery.sorszIntra != delivery.sorszIntra) {
        const qint64 id = DeliveryTagData::insert(delivery);
        m_unprinted = Unprinted{id, delivery, {}};
    } else if (m_unprinted->delivery != delivery) {
        DeliveryTagData::update(m_unprinted->id, delivery);
        m_unprinted->delivery = delivery;
    }
}

// The foreign-delivery notice, once for what was stored: again only when a correction changed it.
void TForm10::offerNotice()
{
    const QStringList lines = noticeLines();
    if (!CheckBox7->isChecked() || m_unprinted->noticeOffered == lines)
        return;
    m_unprinted->noticeOffered = lines;
    if (!Form41)
        Form41 = new TForm41;
    Form41->setMessage(lines);
    adopt(Form41);
    Form41->showModeless();
}

void TForm10::BitBtn1Click()
{
    if (!numbersAreValid())
        return;
    const DeliveryTagData::NewDelivery delivery = newDelivery();
    store(delivery);
    const DeliveryTag tag = deliveryTag(delivery, LabeledEdit7->text(), LabeledEdit5->text());

    if (!Form11)
        Form11 = new TForm11;
    // A tag that reached neither a printer nor a file (from the preview offered) is printed by "Rögzít" again.
    const bool printed = Form11->print(
        this, tag,
        QStringLiteral("A beszállítás rögzítve, de a bárca nyomtatása nem sikerült. Ha ugyanezzel az azonosítóval "
                       "(%1) nyomja meg újra a „Rögzít” gombot, a javításai ebbe a beszállításba kerülnek, és a bárca "
                       "kinyomtatódik: a beszállítás nem kerül rögzítésre még egyszer. Más azonosítóval a „Rögzít” "
                       "új beszállítást rögzít.")
            .arg(delivery.sorszIntra));
    offerNotice(); // the delivery is stored, printed or not
    if (!printed)
        return;

    m_unprinted.reset();
    clearForNextDelivery();
    reloadDeliveries();
    Edit1->setFocus();
}

// Kept for the next truck: both dates, the hour, the integrator and plates, the movement-report choices,
// the receiving holding, the infected-area box and the description presets.
void TForm10::clearForNextDelivery()
{
    const QList<QLineEdit *> emptied{Edit1,         LabeledEdit1,  LabeledEdit2, LabeledEdit3, LabeledEdit10,
                                     LabeledEdit4,  LabeledEdit8,  LabeledEdit6, LabeledEdit5, LabeledEdit9,
                                     LabeledEdit12, LabeledEdit14, LabeledEdit7};
    for (QLineEdit *edit : emptied)
        edit->clear();
    LabeledEdit13->setText(QStringLiteral("0"));
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    CheckBox6->setChecked(false);
    setTracesEmail(false);
}

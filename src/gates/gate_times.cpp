/*
 * Supplies the hour and minute combo boxes of the gate forms and the arithmetic on hour texts.
 * Hours are handled as two-character texts, so showHour can match a computed hour to a list item
 * by its text alone. departureHour passes its sum through twoDigitHour to bring it back into that
 * shape.
 */
#include "gates/gate_times.h"

#include "core/app_error.h"
#include "core/text_values.h"
#include "forms/form_widgets.h"
#include "forms/radio_group.h"

#include <QComboBox>

namespace GateTimes {

namespace {

constexpr int kHours = 24;

QComboBox *timeList(const QString &objectName, QWidget *parent, const QStringList &items, bool editable)
{
    QComboBox *list = namedComboBox(objectName, parent, items, editable);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(kHours);
    return list;
}

} // namespace

QStringList hours()
{
    QStringList items;
    for (int h = 0; h < kHours; ++h)
        items << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    return items;
}

QStringList minutes()
{
    return {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"),
            QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")};
}

QComboBox *hourList(const QString &objectName, QWidget *parent, bool editable)
{
    return timeList(objectName, parent, hours(), editable);
}

QComboBox *minuteList(const QString &objectName, QWidget *parent, bool editable)
{
    return timeList(objectName, parent, minutes(), editable);
}

RadioGroup *timeSpentGroup(QWidget *parent)
{
    return new RadioGroup(
        QStringLiteral("RadioGroup1"), QStringLiteral("Itt töltött idő: "),
        {QStringLiteral("+1 óra"), QStringLiteral("+2 óra"), QStringLiteral("+3 óra"), QStringLiteral("+4 óra")}, 2,
        parent, RadioGroup::Start::None);
}

std::optional<QString> twoDigitHour(const QString &number)
{
    if (number.size() == 1)
        return QLatin1Char('0') + number;
    if (number.size() == 2)
        return number;
    return std::nullopt;
}

std::optional<QString> departureHour(const QString &arrivalHour, int item)
{
    bool ok = false;
    const qint64 arrival = TextValues::toWholeNumber(arrivalHour, &ok);
    if (!ok)
        throw AppError(QStringLiteral("„%1” nem érvényes egész szám.").arg(arrivalHour));
    // Items count from 0, hence the + 1: arrival "07" with item 0 gives 8, padded to "08", and
    // "08" with item 1 gives 8 + 1 + 1 = "10".
    return twoDigitHour(QString::number(arrival + item + 1));
}

void showHour(QComboBox *list, const QString &hour)
{
    // An editable list can show a text that is not among its items, so nothing has to be added.
    if (list->isEditable()) {
        list->setCurrentText(hour);
        return;
    }
    // Items past the first 24 come from earlier calls. They are dropped from the end until the
    // wanted hour is met: "08" after "24" leaves the plain list again, while "24" after "24" keeps
    // the item already there.
    while (list->count() > kHours && list->itemText(list->count() - 1) != hour)
        list->removeItem(list->count() - 1);
    int index = list->findText(hour);
    if (index < 0) {
        list->addItem(hour);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

} // namespace GateTimes

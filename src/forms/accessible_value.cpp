#include "forms/accessible_value.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char *const kPattern = "accessibleValuePattern";

class ValueLabelInterface : public QAccessibleWidget
{
public:
    explicit ValueLabelInterface(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(object());
        switch (t) {
        case QAccessible::Name:
            return label->property(kPattern).toString().arg(label->text()).trimmed();
        case QAccessible::Value:
            return label->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *valueLabelInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel") && object && object->property(kPattern).isValid())
        return new ValueLabelInterface(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

namespace AccessibleValue {

void describe(QLabel *label, const QString &pattern)
{
    static const bool installed = [] {
        QAccessible::installFactory(valueLabelInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // An empty accessible name lets the label announce each new text to assistive technology.
    label->setAccessibleName(QString());
    label->setProperty(kPattern, pattern);
    // The label's plain interface, made when its first text was announced, gives way to the value's.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
    if (face && !dynamic_cast<ValueLabelInterface *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace AccessibleValue

// The washing and disinfection certificate's page layout, in four languages.
#pragma once

#include "printing/layout_form.h"

#include <QPointer>

class TForm13 : public LayoutForm
{
    Q_OBJECT
public:
    explicit TForm13(QObject *parent = nullptr);

    // The vehicle text in the four blocks, the permit in four, the date (or blanks) after "Kelt:  " and the
    // plant's town.
    void fill(const QString &vehicle, const QString &permit, const QString &date);
};

inline QPointer<TForm13> Form13;

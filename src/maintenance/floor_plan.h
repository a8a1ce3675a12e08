// The floor plan of the plant (Image3): our own drawing of the halls, rooms and offices, with every
// station's control, status lamp and icon on it.
#pragma once

#include "maintenance/stations.h"

#include <QHash>
#include <QWidget>

class StationIcon;
class StatusLamp;

class FloorPlan : public QWidget
{
    Q_OBJECT
public:
    explicit FloorPlan(QWidget *parent);

    StatusLamp *lamp(const Stations::Station &station) const;
    StationIcon *icon(const Stations::Station &station) const;
    QWidget *control(const Stations::Station &station) const;

    QSize sizeHint() const override;

signals:
    void stationClicked(const Stations::Station *station);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addStation(const Stations::Station &station);

    struct Parts
    {
        QWidget *control;
        StatusLamp *lamp;
        StationIcon *icon;
    };
    QHash<const Stations::Station *, Parts> m_parts;
};

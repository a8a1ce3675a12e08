// The stations of the plant's floor plan: the washing and disinfection points, saws, halls, coolers and
// offices a fault can be reported for, with the controls that stand for them on the plan.
#pragma once

#include <QRect>
#include <QString>

#include <span>

namespace Stations {

// How a station is clicked on the plan.
enum class Control {
    SpeedButton, // a small button captioned with the code ("1B")
    RoomPanel,   // a panel with a label named after the code, showing the room's name
    OfficeButton // a button named after the code, captioned with the office
};

struct Station
{
    const char *code; // stored in `kod`: "3B", "XA", "IC"
    Control control;
    const char *widget;  // object name of the clicked control: speed button "C", panel "Panel8", button "IC"
    const char *caption; // speed button: the code; panel: its label's text; office button: its caption
    const char *name;    // stored in `megnev`, the control's hint
    const char *lamp;    // object name of the status lamp
    const char *icon;    // object name of the icon image
    const char *marker;  // icon file shown while one of its faults is open for completion; nullptr: none
    QRect place;         // the control on the plan (pixels)
    bool hidden = false; // not shown on the plan (button and lamp), yet handled like the others
};

std::span<const Station> all();

// The station whose code is exactly this (case-sensitive); nullptr for any other text.
const Station *byCode(const QString &code);

// The station whose place list ComboBox3 of the fault entry offers.
inline constexpr const char *kOtherPlace = "Egyéb->";

// Icon files beside the executable.
inline constexpr const char *kInOrderIcon = "Apply.ico";
inline constexpr const char *kOpenFaultIcon = "Settings.ico";

} // namespace Stations

/*
 * Holds the fixed table of stations that the plan, the lamps and the fault rows share, and gives
 * access to it as a whole or by code. The code is the key: it comes from a fault's kod column or
 * from the completion form and leads to the entry whose lamp and icon are changed. Each code must
 * therefore stay unique and match the stored kod exactly, and changing one cuts its earlier faults
 * off from the plan. An entry may have nullptr as its marker, as "2", "2B" and "55" do, so code
 * that uses the marker has to test it first.
 */
#include "maintenance/stations.h"

namespace Stations {

namespace {

using enum Control;

// The speed buttons stand on the slaughter line inside the hall, the rooms around it, the offices in the
// building at the bottom right.
// clang-format off
const Station kStations[] = {
    {"1", SpeedButton, "A", "1", "Lepucolás eszközfertőtlenítő", "bgraLedEx4", "Image4", "Left.ico", {215, 250, 36, 24}},
    {"1B", SpeedButton, "AA", "1B", "Lepucolás kézmosó", "bgraLedEx3", "Image5", "Right.ico", {305, 250, 36, 24}},
    {"2", SpeedButton, "B", "2", "Leszalonnázás eszközfertőtlenítő", "bgraLedEx6", "Image7", nullptr, {395, 250, 36, 24}},
    {"2B", SpeedButton, "BB", "2B", "Leszalonnázás kézmosó", "bgraLedEx5", "Image6", nullptr, {485, 250, 36, 24}},
    {"3", SpeedButton, "C", "3", "Húsvizsgálat eszközfertőtlenítő", "bgraLedEx7", "Image8", "Up.ico", {35, 295, 36, 24}},
    {"3B", SpeedButton, "CC", "3B", "Húsvizsgálat kézmosó", "bgraLedEx8", "Image9", "Down.ico", {125, 295, 36, 24}},
    {"4", SpeedButton, "D", "4", "Hasítófűrész eszközfertőtlenítő", "bgraLedEx9", "Image10", "Left.ico", {215, 295, 36, 24}},
    {"5", SpeedButton, "E", "5", "Kuláré kivágás eszközfertőtlenítő", "bgraLedEx10", "Image11", "Right.ico", {395, 295, 36, 24}},
    {"5B", SpeedButton, "EE", "5B", "Kuláré kivágás kézmosó", "bgraLedEx11", "Image12", "Left.ico", {485, 295, 36, 24}},
    {"6", SpeedButton, "F", "6", "Belsőség darabolás eszközfertőtlenítő", "bgraLedEx12", "Image14", "Up.ico", {35, 340, 36, 24}},
    {"6B", SpeedButton, "FF", "6B", "Belsőség darabolás kézmosó", "bgraLedEx13", "Image13", "Down.ico", {125, 340, 36, 24}},
    {"7", SpeedButton, "G", "7", "Véreztetés eszközfertőtlenítő", "bgraLedEx14", "Image15", "Right.ico", {35, 250, 36, 24}},
    {"7B", SpeedButton, "GG", "7B", "Véreztetés kézmosó", "bgraLedEx15", "Image16", "Left.ico", {125, 250, 36, 24}},
    {"8", SpeedButton, "H", "8", "Achilles, fülg. szem. eszközfertőtlenítő", "bgraLedEx16", "Image17", "Right.ico", {215, 340, 36, 24}},
    {"8B", SpeedButton, "HH", "8B", "Achilles, fülg. szem. kézmosó", "bgraLedEx17", "Image18", "Left.ico", {305, 340, 36, 24}},
    {"9", SpeedButton, "I", "9", "Csizsmamosó", "bgraLedEx18", "Image19", "Down.ico", {35, 385, 36, 24}},
    {"9B", SpeedButton, "II", "9B", "Csizmamosó kézmosó", "bgraLedEx22", "Image23", "Down.ico", {125, 385, 36, 24}},
    {"10", SpeedButton, "J", "10", "Késköszörű tiszta eszközfertőtlenítő", "bgraLedEx19", "Image22", "Left.ico", {395, 340, 36, 24}, true},
    {"10B", SpeedButton, "JJ", "10B", "Késköszörű tiszta kézmosó", "bgraLedEx20", "Image21", "Right.ico", {485, 340, 36, 24}},
    {"11", SpeedButton, "K", "11", "Hasítófűrész", "bgraLedEx21", "Image20", "Down.ico", {305, 295, 36, 24}},
    {"55", SpeedButton, "WZ", "55", "Ládamosó kézmosó", "bgraLedEx43", "Image44", nullptr, {620, 295, 36, 24}},
    {"XA", RoomPanel, "Panel8", "Testhűtő \"2\"", "Testhűtő \"2\"", "bgraLedEx26", "Image26", "Left.ico", {20, 20, 150, 90}},
    {"XB", RoomPanel, "Panel9", "Testhűtő \"1\"", "Testhűtő \"1\"", "bgraLedEx25", "Image27", "Left.ico", {180, 20, 150, 90}},
    {"XC", RoomPanel, "Panel5", "Szalonnahűtő", "Szalonnahűtő", "bgraLedEx24", "Image25", "Left.ico", {340, 20, 130, 90}},
    {"XD", RoomPanel, "Panel6", "Belsőség hűtő", "Belsőség hűtő", "bgraLedEx27", "Image28", "Left.ico", {480, 20, 130, 90}},
    {"XE", RoomPanel, "Panel7", "Fej, lábvég h.", "Fej, lábvég hűtő", "bgraLedEx28", "Image29", "Left.ico", {620, 20, 120, 90}},
    {"XF", RoomPanel, "Panel11", "Ládamosó", "Ládamosó", "bgraLedEx32", "Image31", "Left.ico", {600, 230, 140, 110}},
    {"XG", RoomPanel, "Panel10", "Gyanúshús hűtő", "Gyanúshús hűtő", "bgraLedEx29", "Image30", "Left.ico", {750, 20, 130, 90}},
    {"XH", RoomPanel, "Panel4", "Vágócsarnok", "Vágócsarnok", "bgraLedEx23", "Image24", "Left.ico", {20, 130, 560, 300}},
    {"XI", RoomPanel, "Panel12", "Forrázó", "Forrázó", "bgraLedEx30", "Image32", "Left.ico", {150, 165, 110, 60}},
    {"XJ", RoomPanel, "Panel13", "Utókoppasztó", "Utókoppasztó", "bgraLedEx31", "Image33", "Left.ico", {270, 165, 120, 60}},
    {"XK", RoomPanel, "Panel14", "Szúró", "Szúró", "bgraLedEx37", "Image38", "Left.ico", {35, 165, 105, 60}},
    {"XL", RoomPanel, "Panel15", "Bontó folyosó", "Bontó folyosó", "bgraLedEx38", "Image39", "Left.ico", {400, 165, 160, 60}},
    {"XM", RoomPanel, "Panel16", "Árukiadó", "Árukiadó", "bgraLedEx39", "Image40", "Left.ico", {600, 130, 140, 85}},
    {"TA", RoomPanel, "Panel17", "Bélfeldolgozás", "Bélfeldolgozás", "bgraLedEx41", "Image42", "Left.ico", {750, 130, 130, 210}},
    {"TB", RoomPanel, "Panel18", "Udvar, Kocsik", "Udvar, Kocsik", "bgraLedEx42", "Image41", "Left.ico", {20, 450, 370, 150}},
    {"TC", RoomPanel, "Panel19", "Egyéb->", "Egyéb->", "bgraLedEx40", "Image43", "Left.ico", {400, 450, 180, 150}},
    {"IA", OfficeButton, "IA", "Főnök", "Főnök iroda", "bgraLedEx33", "Image34", "Left.ico", {615, 400, 96, 26}},
    {"IB", OfficeButton, "IB", "Iroda", "Iroda", "bgraLedEx34", "Image35", "Left.ico", {615, 450, 96, 26}},
    {"IC", OfficeButton, "IC", "Minősítő", "Minősítő", "bgraLedEx35", "Image36", "Left.ico", {615, 500, 96, 26}},
    {"IX", OfficeButton, "IX", "Orvosi", "Orvosi", "bgraLedEx36", "Image37", "Left.ico", {615, 550, 96, 26}},
};
// clang-format on

} // namespace

// A view of the table, not a copy. The entries exist for the whole run, so references and pointers
// to them may be kept, as when a station is passed along with a click. fullRefresh walks this span
// to turn the stations green, so an entry added to the table joins the refresh without further
// code there, provided the plan has a lamp and an icon for it.
std::span<const Station> all() { return kStations; }

// Compares whole codes, with case and blanks counting: "3B" finds its entry, while "3b", "3B " and
// an empty code give nullptr. Callers have to test the result, because a fault row may carry a
// code that is not in the table. The pointer refers to the table itself, so it stays valid and
// must not be deleted.
const Station *byCode(const QString &code)
{
    // A plain scan in table order is enough for some forty entries. If a code were entered twice,
    // the first entry would win and the second would never get a red lamp from markOpenFaults.
    for (const Station &s : kStations)
        if (code == QString::fromUtf8(s.code))
            return &s;
    return nullptr;
}

} // namespace Stations

#pragma once
// The pixels a resource list screen is laid out by: its title's height and the gap under it, and
// its rows' height, at the values most kinds keep (TDispositionListeRessource); for the lists of
// student groupings (promotions, groups) also the room below for the student selection list and
// the drag ghost's colours over the list (TDispositionListeRegroupements). A kind's layout is one
// of them, or adds its own pixels to one.
// Threads: any (plain values).

#include <cstdint>

namespace orv {

struct TDispositionListeRessource
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 19;
};

struct TDispositionListeRegroupements : TDispositionListeRessource
{
    // Below the list in the timetable display of a base managed by students: the folded student
    // selection list's strip, and the gap before the next frame.
    int32_t PlaceSelectionEleves = 40;
    int32_t EcartSuivant = 5;
    // The drag ghost while the pointer is over the list itself: navy, its shape white.
    int32_t FondFantomeSurListe = 0x800000;
    int32_t FormeFantome = 0xFFFFFF;
};

} // namespace orv

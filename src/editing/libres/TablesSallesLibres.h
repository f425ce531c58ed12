#pragma once
// The two in-memory tables of the free-room search, which the free-room screen reads: the rooms
// met by a search (TXiSalleLibre, one row per room, kept across searches with its week editor)
// and, per place of the week, the rooms free at that place (TXiPlaceLibre).
//
//   TXiPlaceLibre& t = …;                               // the table of one place
//   TypePlaceLibre p;
//   t.FIndexParValeurTri_RangSalleLibre->ArticleDuRang(1, p);   // first row in the screen's order
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class IEditeurSemainesSalle;

// What a search is for: the course of the course sheet, or a room booking (no course evaluated).
enum class TypeRechercheSalle : uint8_t { tr_RechercheSallePourCours, tr_ReservationSalle };

struct TypeSalleLibre
{
    // Rank of the room in the resource table's index by genre, name and code.
    uint32_t RangDeLaSalle = 0;
    // Picked by the user at the chosen place.
    bool Selectionnee = false;
    // Not protected against the connected user: it may be picked.
    bool Permutable = false;
    // The weeks the user takes in this room; owned by the search, not by the row.
    IEditeurSemainesSalle* EditeurDomaine = nullptr;
};

class TXiSalleLibre : public TXiC<TypeSalleLibre>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiSalleLibre, TXiC<TypeSalleLibre>, "TXiSalleLibre")
    TXiSalleLibre();

    // Ascending RangDeLaSalle (unsigned).
    TIndexComparaison<TypeSalleLibre>* FIndexParRangDeLaSalle;
};

struct TypePlaceLibre
{
    // Sort key of the row in the screen's list, 0 when the search makes it.
    int32_t ValeurTri = 0;
    // Rank of the room's row in TXiSalleLibre under FIndexParRangDeLaSalle.
    uint32_t RangSalleLibre = 0;
    // Rooms of the room's group still free at this place over the whole duration; 1 without group.
    uint32_t MaxSallesLibres = 0;
    // Fitness of the room at this place, summed over the weeks week by week.
    uint32_t Priorite = 0;
    // Weeks in which the room is free at this place.
    TypeDomaine DomaineLibre;
};

class TXiPlaceLibre : public TXiC<TypePlaceLibre>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiPlaceLibre, TXiC<TypePlaceLibre>, "TXiPlaceLibre")
    TXiPlaceLibre();

    // Ascending ValeurTri (signed), then RangSalleLibre (unsigned); level 1 compares ValeurTri
    // alone.
    TIndexComparaison<TypePlaceLibre>* FIndexParValeurTri_RangSalleLibre;
};

} // namespace orv

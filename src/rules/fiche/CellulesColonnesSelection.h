#pragma once
// The other cells of a row of the resource-choice dialog, drawn on a canvas: a room's site
// with its coloured square, its head count or the number of rooms it stands for, how many of
// them the row asks, its occupancy; a teacher's occupation or a class's hour volume, with what
// the sheet's course would add; a public's head count. Numbers keep 5 pixels on each side.
//
//   TInfosCelluleHeures h;
//   h.Valeur = QStringLiteral("12h00");
//   h.AvecApport = true; h.Apport = QStringLiteral("2h00"); h.ApportEnAlerte = true;
//   DessinerCelluleHeuresSelection(canevas, rect, h, selectionnee);

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TCanevas;
struct TypeSelection;

struct TInfosCelluleSite
{
    QString Nom;           // the room's site (empty: none)
    int32_t Couleur = 0;   // its colour (0x00BBGGRR)
    // No site on the course's weeks, or a site in conflict with the sheet's other rooms.
    bool Alerte = false;
};
void DessinerCelluleSiteSelection(TCanevas& ACanevas, const QRect& ARect, const TInfosCelluleSite& AInfos,
                                  bool ASelectionnee);

// A room counting as one room (or rooms sorted by capacity): its entered head count, " - " for
// 0; a room standing for several rooms: "Gr. (n)".
void DessinerCelluleCapaciteSelection(TCanevas& ACanevas, const QRect& ARect, bool AUneSalle, int32_t AEffectifSaisi,
                                      int32_t ANombreSalles, bool ASelectionnee);

// A room standing for several rooms: how many the row asks, "/", how many are still free;
// nothing for a single room.
void DessinerCelluleNombreSelection(TCanevas& ACanevas, const QRect& ARect, const TypeSelection& ALigne,
                                    int32_t ANombreSalles, int32_t ADisponibles, bool ASelectionnee);

// A room's weighted occupancy, already formatted in the user's display kind.
void DessinerCelluleOccupationSelection(TCanevas& ACanevas, const QRect& ARect, const QString& AOccupation,
                                        bool ASelectionnee);

// A teacher's occupation or T1 service, a class's hour volume; with the sheet's course, the
// value is drawn in the left part and " + " what the course adds from 75 pixels on.
struct TInfosCelluleHeures
{
    QString Valeur;
    bool ValeurEnAlerte = false; // above the service or the quota
    bool AvecApport = false;
    QString Apport;
    bool ApportEnAlerte = false; // the value plus the course goes above it
};
void DessinerCelluleHeuresSelection(TCanevas& ACanevas, const QRect& ARect, const TInfosCelluleHeures& AInfos,
                                    bool ASelectionnee);

// A class's, TD's or option's computed head count, " - " for 0.
void DessinerCelluleEffectifSelection(TCanevas& ACanevas, const QRect& ARect, int32_t AEffectif, bool ASelectionnee);

} // namespace orv

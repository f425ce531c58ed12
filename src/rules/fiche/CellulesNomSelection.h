#pragma once
// The name cell of a row of the resource-choice dialog, drawn on a canvas: a family title, a
// partition, the row of no resource, or a resource's display name with the marks a planner
// reads at a glance (a part's colour square, a grouped room, a room too small on some week, a
// protected room and its owner, a group without components).
//
//   TInfosCelluleNom i;
//   i.Nom = noms.NomSalle(ligne.NumeroPointeur, TypeGenreAffichage::GA_Liste);
//   DessinerCelluleNomSelection(canevas, rect, ligne, i, selectionnee);

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TCanevas;
struct TypeSelection;

// What the cell shows beyond the row itself.
struct TInfosCelluleNom
{
    TypeGenreRessource Genre = TypeGenreRessource::Salle;
    QString Nom;                      // display name, family or partition name (empty: none given)
    int32_t CouleurPartition = 0;     // a part's partition colour (0x00BBGGRR)
    bool SalleUniqueDeGroupe = false; // a room counting as one room, in a room group
    bool AvecEffectifSaisi = false;   // a room with an entered head count
    bool Protegee = false;            // a protected room
    bool ProtegeeContreUtilisateur = false;
    QString NomProprietaire;          // who protected it
    bool SansComposante = false;      // a group without class, TD or option
    bool Aucune = false;              // the row of no resource (the genre's empty article)
};

// Colours of the cell (0x00BBGGRR).
inline constexpr int32_t CouleurTitreSelection = 0x00800000;
inline constexpr int32_t CouleurPartieSelection = 0x00FF0000;
inline constexpr int32_t CouleurAccesRefuse = 0x00C0C0C0;
inline constexpr int32_t CouleurAlerteSelection = 0x000000FF;
inline constexpr int32_t CouleurProtectionAutre = 0x00008000;

void DessinerCelluleNomSelection(TCanevas& ACanevas, const QRect& ARect, const TypeSelection& ALigne,
                                 const TInfosCelluleNom& AInfos, bool ASelectionnee);

} // namespace orv

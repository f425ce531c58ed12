#pragma once
// What the label cell of a course-sheet line shows beside its text, read from the sheet's model
// and its base: the line hidden by the user's data filtering (italics and a barred eye after
// the text), a room too small for the single course's head-count in the line's weeks (a red "<"
// after the text), the colour of a room's site when a course of the sheet has no fixed site
// (a triangle before the text), the booking state of a room or requested room (a picture at the
// cell's left) and a resource protected against the user (a red point at the cell's right end).
// Apart from the window so that a test reads it without looking at pixels.
//
//   const TLibelleLigneFiche l = DecrireLibelleLigne(fiche, rubrique);
//   if (l.CapaciteInsuffisante) ...
//
// Threads: the user-interface thread only.

#include "timetable/requetes/RequetesDemandeReservation.h"

#include <QString>

#include <cstdint>

namespace orv {

class TRubrique;
class TypeFicheCours;

// A site as the sheet shows it: its number (0: none), name and colour (0x00BBGGRR).
struct TSiteFicheCours
{
    uint32_t Numero = 0;
    QString Nom;
    int32_t Couleur = 0;
};

struct TLibelleLigneFiche
{
    bool MasqueeParFiltrage = false;
    bool CapaciteInsuffisante = false;
    TSiteFicheCours Site;
    TypeGenreAffectationSalle Affectation = TypeGenreAffectationSalle::AffectationSalle_Aucune;
    bool Protegee = false;
};

TLibelleLigneFiche DecrireLibelleLigne(const TypeFicheCours& AFiche, const TRubrique& ARubrique);

// The picture a room-allocation kind puts at a room line's left, empty for none.
QString ImageAffectationSalle(TypeGenreAffectationSalle AGenre);

// The fixed site of a course when the base's sites are active, none otherwise.
TSiteFicheCours SiteFixeDuCours(const TypeFicheCours& AFiche, uint32_t ANumeroCours);

} // namespace orv

#pragma once
// What the course detail dialogs read of the connected user and of the display: whether
// unplaced courses count, how resources are labelled and rooms sorted, how courses are
// coloured and on which weeks, whether the weekly apprenticeship follow-up is the current
// display (its dialog then shows average weekly durations), the screen-size class and the
// figures of the list (font, row height, column widths per size class, with their defaults).
//
//   TParametresDetailCours p = ParametresDetailCoursCourants(base, false);
//   p.Largeur(TypeColonneDetailCours::Duree);   // 40 in the size classes from 1024 pixels on
//
// Threads: the user-interface thread only.

#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>

namespace orv {

class TBaseXiOV;

enum class TypeGenreAffichageCouleurCours : uint8_t;

// The columns of the course detail, in display order (the teachers' column only without a
// resource). DureeMoyenne and Cumul share the name "0": one or the other shows.
enum class TypeColonneDetailCours : uint8_t {
    Duree,
    DureeMoyenne,
    Cumul,
    Ponderation,
    Dates,
    Place,
    Typologie,
    Etat,
    Couleur,
    Matiere,
    Classes,
    Salles,
    Enseignants
};
inline constexpr int NombreColonnesDetailCours = 13;
inline constexpr int NombreClassesTaille = 7;

using TypeLargeursColonne = std::array<int32_t, NombreClassesTaille>;

struct TParametresDetailCours
{
    bool CompterCoursNonPlaces = true;
    bool SuiviHebdomadaire = false;
    TypeLibellesAffichage Libelles = LibellesAffichageParDefaut();
    TypeParamsChampTri ChampsTriSalles;
    TypeGenreAffichageCouleurCours GenreCouleur{};
    TypeDomaine DomaineAffichage = DomainePlein;
    // The width class of the display zone less 1 (0 to 6).
    uint8_t GenreTailleColonne = 0;
    int32_t TaillePolice = 9;
    int32_t HauteurLigne = 19;
    // Width of each column per size class, in TypeColonneDetailCours order.
    std::array<TypeLargeursColonne, NombreColonnesDetailCours> Largeurs{{
        {36, 36, 36, 40, 40, 40, 40},
        {52, 62, 62, 70, 70, 70, 70},
        {75, 85, 85, 100, 100, 100, 100},
        {36, 36, 36, 40, 40, 40, 40},
        {70, 80, 90, 110, 110, 110, 110},
        {52, 62, 62, 70, 70, 70, 70},
        {52, 62, 62, 70, 70, 70, 70},
        {18, 22, 22, 30, 30, 30, 30},
        {15, 18, 18, 25, 25, 25, 25},
        {75, 85, 85, 100, 100, 100, 100},
        {97, 107, 107, 115, 115, 115, 115},
        {52, 62, 62, 70, 70, 70, 70},
        {95, 105, 105, 120, 120, 120, 120},
    }};

    // The column's width in the current size class (a class beyond the table takes the last).
    int32_t Largeur(TypeColonneDetailCours AColonne) const;
};

// The connected user's settings of the base (a new user's without one) and the current size
// class of the main window's display zone.
TParametresDetailCours ParametresDetailCoursCourants(const TBaseXiOV& ABase, bool ASuiviHebdomadaire);

} // namespace orv

#pragma once
// The colours and black-and-white texts of the course list's lines: the duration's background
// telling a family's compactability, the grouping cell's background alternating from one
// grouping to the next, and the state written out where a black-and-white printer cannot
// show its picture. Colours are 0x00BBGGRR values.
//
//   ligne.TabColFondCouleur[duree] = CouleurCompactabilite(cours.Compactabilite);
//
// Threads: any.

#include "domain/enums/EnsembleEnum.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

inline constexpr uint32_t CouleurRegroupementA = 0x8000FF, CouleurRegroupementB = 0xFF8000;

// Not evaluable, else not compactable, else compactable.
uint32_t CouleurCompactabilite(const TEnsembleEnum<TypeGenreCompactabilite, 1>& ACompactabilite);
// The grouping colour of a course: the first colour for the first course of the table, else
// the previous course's, switched to the other one when the grouping differs from its.
uint32_t CouleurRegroupement(bool APremierCours, uint32_t ACouleurPrecedente, bool AMemeRegroupement);
// "En échec", "Imposé", "Posé", "A poser" or "Non plaçable".
QString TexteEtatNoirEtBlanc(TypeEtatCours AEtat);
// "V" for a fractionable course, "F" otherwise.
QString TexteFractionnementNoirEtBlanc(bool AFractionnable);

} // namespace orv

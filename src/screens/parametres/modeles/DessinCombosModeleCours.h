#pragma once
// The owner-drawn items of the template detail's type and weighting combos: a course type as its
// name then its duration, a weighting as its reduced fraction then its decimal value, each text
// at a fixed position so that the values line up down the list. The texts come with the items
// (Qt::DisplayRole and the roles below), so drawing reads no base. The closed box draws its
// chosen item the same way.

#include <qnamespace.h>

namespace orv {

class TSXbsSkinComboBox;

// The item data roles the page fills.
inline constexpr int RoleDureeTypologieModele = Qt::UserRole + 1;
inline constexpr int RoleFractionPonderationModele = Qt::UserRole + 2;
inline constexpr int RoleDecimalePonderationModele = Qt::UserRole + 3;

// Where the texts lie in an item, from its left edge, in pixels: the first text from 3 (a type's
// name up to 65), the second from 68 to 3 pixels before the item's right edge.
struct TMesuresCombosModeleCours
{
    int DebutPremierTexte = 3;
    int FinNomTypologie = 65;
    int DebutSecondTexte = 68;
    int MargeDroite = 3;
};

// Gives the combo's drop-down list and its closed box their drawing (the combo owns the drawing
// object).
void DessinerTypologiesModeleCours(TSXbsSkinComboBox& ACombo);
void DessinerPonderationsModeleCours(TSXbsSkinComboBox& ACombo);

} // namespace orv

#pragma once
// The owner-drawn items of the course creation form's lists of weightings and of sites: a
// weighting as its reduced fraction and its decimal value, each aligned on its separator so that
// the values line up down the list; a site as its name after a square of its colour. The texts
// and colours come with the items (Qt::UserRole and after), so drawing reads no base. The closed
// box draws its chosen item the same way.

#include <qnamespace.h>


namespace orv {

// The item data roles the form fills.
inline constexpr int RoleFractionPonderation = Qt::UserRole + 1;
inline constexpr int RoleDecimalePonderation = Qt::UserRole + 2;
inline constexpr int RoleCouleurSite = Qt::UserRole + 3; // 0x00BBGGRR; absent for the "none" item

class TSXbsSkinComboBox;

// Gives the combo's drop-down list and its closed box their drawing (the combo owns the drawing
// object).
void DessinerPonderationsDansListe(TSXbsSkinComboBox& ACombo);
void DessinerSitesDansListe(TSXbsSkinComboBox& ACombo);

} // namespace orv

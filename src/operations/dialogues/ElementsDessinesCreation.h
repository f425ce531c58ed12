#pragma once
// The owner-drawn items of the course creation form's lists of weightings and of sites: a
// weighting as its reduced fraction and its decimal value, each aligned on its separator so that
// the values line up down the list; a site as its name after a square of its colour. The texts
// and colours come with the items (Qt::UserRole and after), so drawing reads no base.

#include <qnamespace.h>

class QComboBox;

namespace orv {

// The item data roles the form fills.
inline constexpr int RoleFractionPonderation = Qt::UserRole + 1;
inline constexpr int RoleDecimalePonderation = Qt::UserRole + 2;
inline constexpr int RoleCouleurSite = Qt::UserRole + 3; // 0x00BBGGRR; absent for the "none" item

// Gives the combo's drop-down list its drawing (the combo owns the drawing object).
void DessinerPonderationsDansListe(QComboBox& ACombo);
void DessinerSitesDansListe(QComboBox& ACombo);

} // namespace orv

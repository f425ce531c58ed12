#pragma once
// The colour swatches a dialog lays next to its captions: a small filled panel named and placed on
// its parent (which owns it), showing a stored 0x00BBGGRR colour that it also keeps in a named
// property, so the dialog and its tests read back the colour shown; a click on it runs a handler.
//
//   QWidget* s = PastilleCouleur(groupe, "pnlCouleurFond", QRect(215, 44, 40, 18));
//   MontrerCouleurPastille(*s, "couleurDebutCours", 0x00FFC0C0);
//   SurClicPastille(s, [this, s] { ChoixCouleur(s); });
//   CouleurPastille(*s, "couleurDebutCours")   -> 0x00FFC0C0
//
// Threads: the user-interface thread only.

#include <QRect>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

QWidget* PastilleCouleur(QWidget* AParent, const char* ANom, const QRect& AGeometrie);
// Keeps the colour in the property APropriete and paints the swatch's background with it.
void MontrerCouleurPastille(QWidget& APastille, const char* APropriete, int32_t ACouleur);
int32_t CouleurPastille(const QWidget& APastille, const char* APropriete);
// A mouse button released on the swatch runs AClic (and goes no further).
void SurClicPastille(QWidget* APastille, std::function<void()> AClic);

} // namespace orv

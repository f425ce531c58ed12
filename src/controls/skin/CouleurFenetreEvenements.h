#pragma once
// The events of the window colours, taken from the application's events manager by their type:
// the user picked another window colour set (the new set comes with it), and the global window
// colour must be updated.

#include "controls/skin/JeuxCouleurs.h"
#include "core/objet/Delegue.h"

namespace orv {

ORV_TYPE_EVENEMENT(TJeuCouleursFenetreChangeEvent, const TJeuxCouleurs& /*AJeuCouleurs*/)
ORV_TYPE_EVENEMENT(TCouleurFenetreGlobaleAMettreAJourEvent)

} // namespace orv

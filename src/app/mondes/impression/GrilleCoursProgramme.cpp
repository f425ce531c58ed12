/*
 * Reads the resource numbers of the timetable grid on display by going from the registered display
 * engine to its composition and then to the current display. Each step that finds nothing ends in
 * an empty list.
 */
#include "app/mondes/impression/GrilleCoursProgramme.h"

#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"

#include <QLatin1String>

namespace orv {

std::vector<uint32_t> RessourcesGrilleCoursAffichee()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!moteur || moteur->DonnerIDAffichageCourant(2) != QLatin1String("GRILLEOZMNG"))
        return {};
    TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
    // dynamic_cast on a null display gives null, so the test below covers both no display and
    // another type of display.
    const auto* grille = composition ? dynamic_cast<const TFicheAffichageGrilleOZM*>(composition->AffichageCourant()) : nullptr;
    if (!grille)
        return {};
    std::vector<uint32_t> ressources;
    // Zeros are copied too, which keeps each number at its grid's position.
    for (const TypeRessourceEx& r : grille->GetRessources())
        ressources.push_back(r.Numero);
    return ressources;
}

} // namespace orv

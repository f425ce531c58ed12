/*
 * Finds the day shown alone by asking the display engine for the identifier of its current
 * display, then casting that display to the matching planning form. The form yields a day only
 * when it is viewed by day and the tag of its grid is a valid day. An absent engine, composition
 * or form gives no day.
 */
#include "app/mondes/impression/JoursPlanningProgramme.h"

#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/planning/cadres/FrameGrilleAvecOnglet.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"

namespace orv {

namespace {

// A display viewed day by day gives the day of its tab; viewed by week, none.
template <class TFiche>
std::optional<TypeJourOV> JourDe(const TFiche* AFiche)
{
    // Null also covers a failed dynamic_cast in the caller.
    if (!AFiche || AFiche->GetBoutonCheck() != TypeFrameRadioBouton::frb_ParJour)
        return std::nullopt;
    const int32_t jour = AFiche->GetTagGrille();
    // Tested before the conversion to TypeJourOV, so a tag that is no day never becomes one.
    if (!TypeEnsembleJoursOV::EstUnJour(uint32_t(jour)))
        return std::nullopt;
    return TypeJourOV(jour);
}

} // namespace

std::optional<TypeJourOV> TJoursPlanningProgramme::JourAfficheSeul() const
{
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!moteur)
        return std::nullopt;
    TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
    if (!composition)
        return std::nullopt;
    const QString affichage = moteur->DonnerIDAffichageCourant(2);
    if (affichage == QLatin1String("PLANNINGGENERALNG"))
        return JourDe(dynamic_cast<const TFicheAffichageGrillePlanningGeneral*>(composition->AffichageCourant()));
    if (affichage == QLatin1String("PLANNINGRESSNG"))
        return JourDe(dynamic_cast<const TFicheAffichageGrillePlanningRessource*>(composition->AffichageCourant()));
    return std::nullopt;
}

} // namespace orv

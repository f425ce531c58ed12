/*
 * Passes the base writer's arguments on unchanged and replaces one thing only: the label fields
 * for promotions, parts and options, which the base writer asks for through GetParamAffichage
 * while it builds an event's texts.
 */
#include "printing/ical/ExportIcalClient.h"

#include <utility>

namespace orv {

TExportIcalClientOV::TExportIcalClientOV(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TRenduCoursOV* ARenduCours,
                                         QString ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire,
                                         bool AEstEleve, bool AIgnorerCalendrierVide,
                                         const TypeLibellesAffichage& ALibellesUtilisateur)
    : TExportIcalOV(ABase, ADomaine, ARenduCours, std::move(ARepertoire), AAvecDateCreation, AGestionFuseauHoraire,
                    AEstEleve, AIgnorerCalendrierVide),
      FLibellesUtilisateur(ALibellesUtilisateur)
{
}

TypeParametresAffichage TExportIcalClientOV::GetParamAffichage() const
{
    // Runs for each event whose texts are computed anew, not for those replayed from FContenus.
    return LireChampsLibelleAffichage(FLibellesUtilisateur, TypeCategorieRessource::CR_Diplomes,
                                      TypeGenreAffichage::GA_Grille);
}

} // namespace orv

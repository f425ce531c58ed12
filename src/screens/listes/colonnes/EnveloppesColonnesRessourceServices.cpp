#include "screens/listes/colonnes/EnveloppesColonnesRessourceServices.h"

#include "business/services/EnveloppesRessources.h"
#include "rules/noms/ModificationsSalles.h"

namespace orv {

// clang-format off
TStatut TEnveloppesColonnesRessourceServices::ModifierCode(uint32_t r, const QString& v, TypeRefusCle& x) { return ModifierCodeRessourceViaService(r, v, &x.PourDroits, &x.Doublon); }
TStatut TEnveloppesColonnesRessourceServices::ModifierNom(uint32_t r, const QString& v, TypeRefusCle& x) { return ModifierNomRessourceViaService(r, v, &x.PourDroits, &x.Doublon); }
TStatut TEnveloppesColonnesRessourceServices::ModifierEffectifSaisi(uint32_t r, uint32_t v) { return ModifierEffectifSaisiViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierMaxHeuresJour(uint32_t r, uint32_t v) { return ModifierMaxHeuresJourViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierMaxHeuresHebdo(uint32_t r, uint32_t v) { return ModifierMaxHeuresHebdoViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::AjouterLibelleSalle(uint32_t r, const QString& v) { return AjouterLibelleSalleViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::AjouterLibelleClasse(uint32_t r, const QString& v) { return AjouterLibelleClasseViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierSite(uint32_t r, uint32_t v) { return ModifierSiteViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierEmailResponsable(uint32_t r, const QString& v) { return ModifierEmailResponsableViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierCalendrier(uint32_t r, uint32_t v) { return ModifierCalendrierRessourceViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierHorsEnseignement(uint32_t r, bool v) { return ModifierHorsEnseignementViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierLiensSelonEleves(uint32_t r, bool v) { return ModifierLiensSelonElevesViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierPrenom(uint32_t r, const QString& v, TypeRefusCle& x) { x.PourDroits = false; return ModifierPrenomViaService(r, v, &x.Doublon); }
TStatut TEnveloppesColonnesRessourceServices::ModifierCivilite(uint32_t r, uint32_t v) { return ModifierCiviliteViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierMotDePasse(uint32_t r, const QString& v) { return ModifierMotDePasseViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierIdentifiantConnexion(uint32_t r, const QString& v, TypeRefusCle& x) { x.PourDroits = false; return ModifierIdentifiantConnexionViaService(r, v, &x.Doublon); }
TStatut TEnveloppesColonnesRessourceServices::ModifierEmail(uint32_t r, const QString& v) { return ModifierEmailViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierQuotiteService(uint32_t r, int32_t v) { return ModifierQuotiteServiceViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierPublication(uint32_t r, bool v) { return ModifierPublicationViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierJoursParAnMaximum(uint32_t r, int32_t v) { return ModifierJoursParAnMaximumViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierJoursParSemaineMaximum(uint32_t r, int32_t v) { return ModifierJoursParSemaineMaximumViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierDemiJoursParSemaineMaximum(uint32_t r, int32_t v) { return ModifierDemiJoursParSemaineMaximumViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierReceptionSMS(uint32_t r, bool v) { return ModifierReceptionSMSViaService(r, v); }
// clang-format on

TStatut TEnveloppesColonnesRessourceServices::ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre)
{
    // The room rules first (a room of a group, a group lowered below what its courses use...);
    // the rooms service only when they allow it.
    return orv::ModifierNombreSallesAvecControle(FBase, ASalle, ANombre);
}

} // namespace orv

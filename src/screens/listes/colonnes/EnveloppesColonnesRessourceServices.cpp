#include "screens/listes/colonnes/EnveloppesColonnesRessourceServices.h"

#include "business/services/EnveloppesRessources.h"
#include "rules/noms/ModificationsSalles.h"

namespace orv {

// clang-format off
bool TEnveloppesColonnesRessourceServices::ModifierCode(uint32_t r, const QString& v) { return ModifierCodeRessourceViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierNom(uint32_t r, const QString& v) { return ModifierNomRessourceViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierEffectifSaisi(uint32_t r, uint32_t v) { return ModifierEffectifSaisiViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierMaxHeuresJour(uint32_t r, uint32_t v) { return ModifierMaxHeuresJourViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierMaxHeuresHebdo(uint32_t r, uint32_t v) { return ModifierMaxHeuresHebdoViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::AjouterLibelleSalle(uint32_t r, const QString& v) { return AjouterLibelleSalleViaService(r, v); }
TStatut TEnveloppesColonnesRessourceServices::AjouterLibelleClasse(uint32_t r, const QString& v) { return AjouterLibelleClasseViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierSite(uint32_t r, uint32_t v) { return ModifierSiteViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierEmailResponsable(uint32_t r, const QString& v) { return ModifierEmailResponsableViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierCalendrier(uint32_t r, uint32_t v) { return ModifierCalendrierRessourceViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierHorsEnseignement(uint32_t r, bool v) { return ModifierHorsEnseignementViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierLiensSelonEleves(uint32_t r, bool v) { return ModifierLiensSelonElevesViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierPrenom(uint32_t r, const QString& v) { return ModifierPrenomViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierCivilite(uint32_t r, uint32_t v) { return ModifierCiviliteViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierMotDePasse(uint32_t r, const QString& v) { return ModifierMotDePasseViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierIdentifiantConnexion(uint32_t r, const QString& v) { return ModifierIdentifiantConnexionViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierEmail(uint32_t r, const QString& v) { return ModifierEmailViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierQuotiteService(uint32_t r, int32_t v) { return ModifierQuotiteServiceViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierPublication(uint32_t r, bool v) { return ModifierPublicationViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierJoursParAnMaximum(uint32_t r, int32_t v) { return ModifierJoursParAnMaximumViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierJoursParSemaineMaximum(uint32_t r, int32_t v) { return ModifierJoursParSemaineMaximumViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierDemiJoursParSemaineMaximum(uint32_t r, int32_t v) { return ModifierDemiJoursParSemaineMaximumViaService(r, v); }
bool TEnveloppesColonnesRessourceServices::ModifierReceptionSMS(uint32_t r, bool v, QString& m) { return ModifierReceptionSMSViaService(r, v, m); }
// clang-format on

TStatut TEnveloppesColonnesRessourceServices::ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre)
{
    // The room rules first (a room of a group, a group lowered below what its courses use...);
    // the rooms service only when they allow it.
    return orv::ModifierNombreSallesAvecControle(ASalle, ANombre);
}

bool TEnveloppesColonnesRessourceServices::LireEtEffacerEchecDroits()
{
    const bool echec = DernierEchecPourDroits();
    DefinirDernierEchecPourDroits(false);
    return echec;
}

} // namespace orv

/*
 * Stores the edits made in the resource-list columns by handing each one to a free function
 * together with the base held in FBase. Most methods return the answer untouched; the two label
 * methods keep only its status, and the first name and login methods filter it through
 * SansRefusPourDroits. Apart from the room count, nothing here looks at the value: input limits,
 * questions and messages belong to the column, so a caller that bypasses the column bypasses them
 * too.
 */
#include "screens/listes/colonnes/EnveloppesColonnesRessourceServices.h"

#include "business/services/EnveloppesRessources.h"
#include "rules/noms/ModificationsSalles.h"

namespace orv {

namespace {

// The first name and the login columns tell a refusal for lack of rights as any other: by its
// reason, the input staying on the cell.
TStatutRefus SansRefusPourDroits(TStatutRefus AStatut)
{
    // Passing through a plain TStatut leaves the kind of refusal behind. Without this step the
    // column would see a rights refusal and end the edit.
    if (AStatut.EstPourDroits())
        return TStatutRefus(TStatut(AStatut));
    // Success and duplicate refusals go on unchanged; the column needs the duplicate kind to show
    // its own "already" text.
    return AStatut;
}

} // namespace

// clang-format off
TStatutRefus TEnveloppesColonnesRessourceServices::ModifierCode(uint32_t r, const QString& v) { return ModifierCodeRessourceViaService(FBase, r, v); }
// Unlike the first name, the name and code keep a rights refusal as it is, because the column ends
// the edit on it.
TStatutRefus TEnveloppesColonnesRessourceServices::ModifierNom(uint32_t r, const QString& v) { return ModifierNomRessourceViaService(FBase, r, v); }
// The comparison with the room group's capacity comes earlier, in ModifierEffectifAvecControle: 10
// entered against a group's 20 never gets here.
TStatut TEnveloppesColonnesRessourceServices::ModifierEffectifSaisi(uint32_t r, uint32_t v) { return ModifierEffectifSaisiViaService(FBase, r, v); }
// The value is in places, not hours: three hours at 2 places an hour arrive as 6, and 0 means no
// maximum.
TStatut TEnveloppesColonnesRessourceServices::ModifierMaxHeuresJour(uint32_t r, uint32_t v) { return ModifierMaxHeuresJourViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierMaxHeuresHebdo(uint32_t r, uint32_t v) { return ModifierMaxHeuresHebdoViaService(FBase, r, v); }
// The wrapper's result holds more than a status; only the status is handed on.
TStatut TEnveloppesColonnesRessourceServices::AjouterLibelleSalle(uint32_t r, const QString& v) { return AjouterLibelleSalleViaService(FBase, r, v).Statut(); }
TStatut TEnveloppesColonnesRessourceServices::AjouterLibelleClasse(uint32_t r, const QString& v) { return AjouterLibelleClasseViaService(FBase, r, v).Statut(); }
TStatut TEnveloppesColonnesRessourceServices::ModifierSite(uint32_t r, uint32_t v) { return ModifierSiteViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierEmailResponsable(uint32_t r, const QString& v) { return ModifierEmailResponsableViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierCalendrier(uint32_t r, uint32_t v) { return ModifierCalendrierRessourceViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierHorsEnseignement(uint32_t r, bool v) { return ModifierHorsEnseignementViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierLiensSelonEleves(uint32_t r, bool v) { return ModifierLiensSelonElevesViaService(FBase, r, v); }
TStatutRefus TEnveloppesColonnesRessourceServices::ModifierPrenom(uint32_t r, const QString& v) { return SansRefusPourDroits(ModifierPrenomViaService(FBase, r, v)); }
TStatut TEnveloppesColonnesRessourceServices::ModifierCivilite(uint32_t r, uint32_t v) { return ModifierCiviliteViaService(FBase, r, v); }
// The minimum length is not tested here; the column refuses a short password before calling.
TStatut TEnveloppesColonnesRessourceServices::ModifierMotDePasse(uint32_t r, const QString& v) { return ModifierMotDePasseViaService(FBase, r, v); }
TStatutRefus TEnveloppesColonnesRessourceServices::ModifierIdentifiantConnexion(uint32_t r, const QString& v) { return SansRefusPourDroits(ModifierIdentifiantConnexionViaService(FBase, r, v)); }
TStatut TEnveloppesColonnesRessourceServices::ModifierEmail(uint32_t r, const QString& v) { return ModifierEmailViaService(FBase, r, v); }
// The column has already turned minutes into centi-hours: 90 minutes arrive as 150.
TStatut TEnveloppesColonnesRessourceServices::ModifierQuotiteService(uint32_t r, int32_t v) { return ModifierQuotiteServiceViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierPublication(uint32_t r, bool v) { return ModifierPublicationViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierJoursParAnMaximum(uint32_t r, int32_t v) { return ModifierJoursParAnMaximumViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierJoursParSemaineMaximum(uint32_t r, int32_t v) { return ModifierJoursParSemaineMaximumViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierDemiJoursParSemaineMaximum(uint32_t r, int32_t v) { return ModifierDemiJoursParSemaineMaximumViaService(FBase, r, v); }
TStatut TEnveloppesColonnesRessourceServices::ModifierReceptionSMS(uint32_t r, bool v) { return ModifierReceptionSMSViaService(FBase, r, v); }
// clang-format on

TStatut TEnveloppesColonnesRessourceServices::ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombre)
{
    // The room rules first (a room of a group, a group lowered below what its courses use...);
    // the rooms service only when they allow it.
    return orv::ModifierNombreSallesAvecControle(FBase, ASalle, ANombre);
}

} // namespace orv

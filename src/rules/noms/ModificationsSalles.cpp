/*
 * Puts a room rule in front of each of two service calls. The rule is evaluated on the base first,
 * and a refusal returns its text as a failure without reaching the service; otherwise the
 * service's own status is returned unchanged.
 */
#include "rules/noms/ModificationsSalles.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/ressources/Salle.h"
#include "business/services/EnveloppesRessources.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

namespace orv {

TStatut ModifierNombreSallesAvecControle(TBaseXiOV& ABase, uint32_t ASalle, uint32_t ANombreSalles, int32_t* AVerdict)
{
    const int32_t verdict = VerifierNombreSalles(ABase, ASalle, ANombreSalles);
    if (AVerdict)
        *AVerdict = verdict;
    if (VerificationNombreSallesAcceptee(verdict))
        return ModifierNombreSallesViaService(ABase, ASalle, ANombreSalles);
    uint32_t necessaires = 0;
    if (verdict == VerifNombreSallesTropFaible) {
        // The count below takes no room number, so the room is made the current record first,
        // within the scope of the cursor guard.
        TGardeCurseur garde{ABase.XiRessource()->_Courant()};
        ABase.XiRessource()->_Courant()->Acceder(ASalle);
        necessaires = NombreSallesNecessairesGroupe(ABase);
    }
    return TStatut::Echec(TexteVerificationNombreSalles(verdict, necessaires));
}

TStatut VerifierCapaciteSalle(TBaseXiOV& ABase, uint32_t ASalle, uint32_t ACapacite)
{
    const uint32_t groupe = ABase.RequetesSalles()->NumeroGroupeDeSalles(ASalle);
    TypeRessource g;
    // Equality passes: in a group of 30, 20 is refused and 30 goes on to the service.
    if (groupe != 0 && groupe != ASalle && ABase.XiRessource()->TryGet(groupe, g) && ACapacite < g.EffectifSaisi)
        return TStatut::Echec(QStringLiteral("Une salle ne peut pas avoir une capacité inférieure à celle de son groupe."));
    return ModifierEffectifSaisiViaService(ABase, ASalle, ACapacite);
}

} // namespace orv

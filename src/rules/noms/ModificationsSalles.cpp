#include "rules/noms/ModificationsSalles.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/ressources/Salle.h"
#include "business/services/EnveloppesRessources.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/ressources/Ressource.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

namespace orv {

namespace {

// The verdict of the room rules; when allowed the change goes to the service (AEnregistre tells
// whether it was stored), otherwise the reason is shown.
int32_t ControlerEtModifierNombreSalles(uint32_t ASalle, uint32_t ANombreSalles, bool& AEnregistre)
{
    AEnregistre = false;
    const int32_t verdict = VerifierNombreSalles(ASalle, ANombreSalles);
    if (VerificationNombreSallesAcceptee(verdict)) {
        AEnregistre = ModifierNombreSallesViaService(ASalle, ANombreSalles);
        return verdict;
    }
    uint32_t necessaires = 0;
    if (verdict == VerifNombreSallesTropFaible) {
        TBaseXiOV& base = BaseOVCourante();
        TGardeCurseur garde{base.XiRessource()->_Courant()};
        base.XiRessource()->_Courant()->Acceder(ASalle);
        necessaires = NombreSallesNecessairesGroupe();
    }
    const QString texte = TexteVerificationNombreSalles(verdict, necessaires);
    if (!texte.isEmpty())
        DonnerDialoguesApplication().OzmMessage(texte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    return verdict;
}

} // namespace

int32_t VerifierNombreSallesDeSalle(uint32_t ASalle, uint32_t ANombreSalles)
{
    bool enregistre = false;
    return ControlerEtModifierNombreSalles(ASalle, ANombreSalles, enregistre);
}

bool ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombreSalles)
{
    bool enregistre = false;
    (void)ControlerEtModifierNombreSalles(ASalle, ANombreSalles, enregistre);
    return enregistre;
}

bool VerifierCapaciteSalle(uint32_t ASalle, uint32_t ACapacite)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t groupe = base.RequetesSalles()->NumeroGroupeDeSalles(ASalle);
    TypeRessource g;
    if (groupe != 0 && groupe != ASalle && base.XiRessource()->TryGet(groupe, g) && ACapacite < g.EffectifSaisi) {
        DonnerDialoguesApplication().OzmMessage(
            QStringLiteral("Une salle ne peut pas avoir une capacité inférieure à celle de son groupe."),
            QStringLiteral("Modification impossible !"), TOzMMsgDlgType::MDTInformation, MDBOK);
        return false;
    }
    return ModifierEffectifSaisiViaService(ASalle, ACapacite);
}

} // namespace orv

#pragma once
// TMondePartiesProgramme: the parts screen's world over the open base: the promotions among the
// promotions list's selection (GL_Classe of InfosListes), the rights over TDs, the question with
// a Cancel button and the waiting box, the connected user's displayed weeks and automatic-creation
// choices, the extraction mark of new parts and the in-place number input; the host's part
// (access, beep, alert, yes/no question honouring the user's confirmation setting, refresh,
// in-place text input) is THoteEcranProgramme's.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/parties/MondeParties.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondePartiesProgramme : public THoteEcranProgramme<IMondeParties>
{
public:
    // AMarquerExtraite marks a resource extracted in the lists, AAffecterEffectif runs the
    // resource lists' head-count command over resources (nothing when empty). The base and the
    // settings outlive this object.
    TMondePartiesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                           std::function<void(uint32_t)> AMarquerExtraite,
                           std::function<void(const std::vector<uint32_t>&)> AAffecterEffectif = {});

    std::vector<uint32_t> PromotionsSelectionnees() override;
    bool DroitCreationTD() override;
    bool DroitModificationTD() override;
    bool DroitSuppressionTD() override;
    bool ConfirmerAvecAnnuler(const QString& AMessage) override;
    void ExecuterSousAttente(const QString& ACaption, const std::function<void()>& ATravail) override;
    TypeDomaine SemainesAffichees() override;
    TypeParametresCreationAutoTDOpt ParametresCreationAuto(bool ACreationTD) override;
    void DefinirParametresCreationAuto(bool ACreationTD, const TypeParametresCreationAutoTDOpt& AValeur) override;
    void MarquerRessourceExtraite(uint32_t ARessource) override;
    bool PromotionDeployee(uint32_t APartie) override;
    void AppliquerTriClasses() override;
    void MettreAJourLignesPromotions() override;
    void AffecterEffectif(const std::vector<uint32_t>& ARessources) override;
    bool ExecuterCreationComposant(TFicheCreationComposant& AFiche) override;
    bool SaisirEntier(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t AMin, int32_t AMax,
                      TypeToucheDeValidation& AToucheFinale, int32_t& AValeur) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    std::function<void(uint32_t)> FMarquerExtraite;
    std::function<void(const std::vector<uint32_t>&)> FAffecterEffectif;
};

} // namespace orv

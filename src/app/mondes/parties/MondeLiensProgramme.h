#pragma once
// TMondeLiensProgramme: the world of the links screen over the open base: the promotions list's
// selection (GL_Classe of InfosListes), the session access and the rights over promotions and
// TDs, the connected user's labels, the program's boxes, the resource service's link
// operations, the settings of links following the students (the class service after the check
// of parts sharing students; the base's setting through the configuration service, put back
// when the class service refuses), the promotions list refreshed, and the dialogs shown modally.
// Each failure answers the service's reason.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/appartenances/MondeLiens.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondeLiensProgramme : public THoteEcranProgramme<IMondeLiens>
{
public:
    // The base and the settings outlive this object.
    TMondeLiensProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeLiensProgramme() override;

    // The connected user's settings the links are named by (also those of their print).
    TParametresUtilisateur& Parametres() const { return FParametres; }

    std::vector<uint32_t> RelationsSelectionnees() override;
    bool DroitModificationDiplome() override;
    bool DroitModificationTD() override;
    const IParametresUtilisateurClient& ParametresClient() override;
    void Alerte(const QString& ATitre, const QString& AMessage) override;
    void Information(const QString& ATitre, const QString& AMessage) override;
    TStatut AjouterLien(uint32_t S, uint32_t C) override;
    TStatut SupprimerLien(uint32_t S, uint32_t C) override;
    uint32_t AjouterLiens(uint32_t S, const std::vector<uint32_t>& ARessources) override;
    TStatut SupprimerLiens(uint32_t S, const std::vector<uint32_t>& ARessources) override;
    bool LiensSelonEleves(uint32_t APromotion) override;
    bool LienSelonAutresClasses() override;
    TStatut ModifierLiensSelonEleves(uint32_t APromotion, bool AValeur) override;
    TStatut ModifierLiensAutresClasses(bool AValeur) override;
    void MettreAJourLignesPromotions() override;
    void ActualiserListePromotions() override;
    void ExecuterSaisieLien(TFicheSaisieLien& AFiche) override;
    void ExecuterParamLiens(TFicheParamLiens& AFiche) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
};

} // namespace orv

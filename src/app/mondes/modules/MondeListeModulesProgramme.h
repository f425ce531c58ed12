#pragma once
// TMondeListeModulesProgramme: the module list's world over the open base: the connected user's
// settings, rights and session access, the module visibility of his settings file, the column
// catalogue, the skinned boxes and in-place input, the family chooser, the owner dialog, the
// family pop-up of the global data module, the confirmed deletion of modules and the display
// engine. Its family (CreerEcransListeModules) makes it when a base has opened and frees it before the base
// closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/MondeListeModules.h"

#include <memory>

namespace orv {

class TParametresUtilisateur;
class TRubriquesDeployeesParametres;

class TMondeListeModulesProgramme : public THoteEcranProgramme<IMondeListeModules>
{
public:
    // Both arguments outlive this object.
    TMondeListeModulesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeListeModulesProgramme() override;

    const TContexteCursus& Cursus() override { return *FContexte; }
    void RenseignerContexteTable(TContexteAffichageListeModule& AContexte) override;
    bool DroitCreationCursus() override;
    bool DroitModificationCursus() override;
    bool DroitSuppressionCursus() override;
    TypeColonneModule ColonneTri() override;
    void DefinirColonneTri(TypeColonneModule AColonne) override;
    std::vector<TFamilleListeCursusModules> Familles() override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;
    void ColonnesDeplacees(TSXSkinListe& AListe) override;
    void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) override;
    bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) override;
    bool ChoisirProprietaire(TSXSkinListe& AListe) override;
    void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) override;
    void BasculerVisibilite(uint32_t AModule) override;
    bool DetailExiste() override;
    bool Supprimer(const std::vector<uint32_t>& AModules) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TContexteCursus> FContexte;
    Possede<TRubriquesDeployeesParametres> FRubriques;
};

} // namespace orv

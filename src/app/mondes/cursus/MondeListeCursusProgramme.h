#pragma once
// TMondeListeCursusProgramme: the cursus list's world over the open base: the connected user's
// settings, rights and session access, the cursus visibility of his settings file, the column
// catalogue, the skinned boxes and in-place input, the family pop-up of the global data module
// and the display engine. Its family (CreerEcransListeCursus) makes it when a base has opened and frees it
// before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/MondeListeCursus.h"

#include <memory>

namespace orv {

class TParametresUtilisateur;
class TRubriquesDeployeesParametres;

class TMondeListeCursusProgramme : public THoteEcranProgramme<IMondeListeCursus>
{
public:
    // Both arguments outlive this object.
    TMondeListeCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeListeCursusProgramme() override;

    const TContexteCursus& Cursus() override { return *FContexte; }
    void RenseignerContexteTable(TContexteAffichageListeCursus& AContexte) override;
    bool DroitCreationCursus() override;
    bool DroitModificationCursus() override;
    bool DroitSuppressionCursus() override;
    TypeColonneCursus ColonneTri() override;
    void DefinirColonneTri(TypeColonneCursus AColonne) override;
    std::vector<TFamilleListeCursusModules> Familles() override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;
    void ColonnesDeplacees(TSXSkinListe& AListe) override;
    void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) override;
    std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) override;
    bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) override;
    bool ChoisirProprietaire(TSXSkinListe& AListe) override;
    void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) override;
    void BasculerVisibilite(uint32_t ACursus) override;
    bool DetailExiste() override;
    bool Supprimer(const std::vector<uint32_t>& ACursus) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TContexteCursus> FContexte;
    Possede<TRubriquesDeployeesParametres> FRubriques;
};

} // namespace orv

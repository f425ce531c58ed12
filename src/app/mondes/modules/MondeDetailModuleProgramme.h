#pragma once
// TMondeDetailModuleProgramme: the module detail's world over the open base: the connected
// user's settings (used course types, the choice of columns), rights and session access, the module
// list's published selection and its rows, the subject-in-cursus service of the base, the
// removal of subjects after confirmation, the in-place inputs, the dialogs, the subject choices,
// the boxes and the display engine. Its family (CreerEcransDetailModule) makes it after the module list's world
// and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/choix/ChoixElementsDuCursus.h"
#include "screens/cursus/detail/MondeDetailModule.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;
struct IServiceCursus;

class TMondeDetailModuleProgramme : public THoteEcranProgramme<IMondeDetailModule>
{
public:
    // Both arguments outlive this object.
    TMondeDetailModuleProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeDetailModuleProgramme() override;

    const TContexteCursus& Cursus() override { return *FContexte; }
    std::vector<uint32_t> ModulesSelectionnes() override;
    QString TexteNombreModules(int32_t ANombre) override;
    bool DroitModificationCursus() override;
    bool AfficherUniquementTypesUtilises() override;
    void DefinirAfficherUniquementTypesUtilises(bool AValeur) override;
    TProprietes* ReglagesColonnes() override;
    bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) override;
    IServiceMatiereCursus* ServiceMatiereCursus() override;
    bool SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus,
                                  const std::vector<uint32_t>& ALibelles) override;
    void MettreAJourLignesModules(const std::vector<uint32_t>& AModules) override;
    bool SaisirECTS(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                    double& AValeur) override;
    bool SaisirDuree(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                     int32_t& AMinutes) override;
    bool SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree) override;
    bool SaisirECTSMatiere(double& AECTS) override;
    void ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules) override;
    void ChoisirMatieresDesLibelles(const std::vector<uint32_t>& AModules, const std::vector<uint32_t>& ALibelles) override;

private:
    // What the subject box reads and asks over the open base.
    TContexteChoixCursus ContexteChoix();

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TContexteCursus> FContexte;
    // The service reached for the last call (the base's list of services keeps it alive).
    IPtr<IServiceMatiereCursus> FService;
    IPtr<IServiceCursus> FServiceCursus;
};

} // namespace orv

#pragma once
// TMondeDetailCursusProgramme: the cursus detail's world over the open base: the connected
// user's settings, rights and session access, the cursus list's published selection and its
// rows, the subject-in-cursus service of the base, the removal from cursus after confirmation,
// the in-place inputs, the boxes and the display engine. Its family (CreerEcransDetailCursus) makes it
// over the cursus list's world and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/choix/ChoixElementsDuCursus.h"
#include "screens/cursus/detail/MondeDetailCursus.h"

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;

class TMondeDetailCursusProgramme : public THoteEcranProgramme<IMondeDetailCursus>
{
public:
    // Both first arguments outlive this object; the filter is the cursus list's.
    TMondeDetailCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                std::function<bool(uint32_t)> ACursusPasseLeFiltre);
    ~TMondeDetailCursusProgramme() override;

    const TContexteCursus& Cursus() override { return *FContexte; }
    std::vector<uint32_t> CursusSelectionnes() override;
    QString TexteNombreCursus(int32_t ANombre) override;
    bool DroitModificationCursus() override;
    bool AfficherUniquementTypesUtilises() override;
    void DefinirAfficherUniquementTypesUtilises(bool AValeur) override;
    TProprietes* ReglagesColonnes() override;
    bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) override;
    IServiceMatiereCursus* ServiceMatiereCursus() override;
    bool EnleverDuCursus(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                         const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) override;
    void MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus) override;
    bool SaisirECTS(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                    double& AValeur) override;
    bool SaisirDuree(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                     int32_t& AMinutes) override;
    bool SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree) override;
    bool SaisirECTSMatiere(double& AECTS) override;
    void ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus) override;
    void ChoisirMatieresDesLibelles(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& ALibelles) override;

private:
    // What the boxes of modules and subjects read and ask over the open base.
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

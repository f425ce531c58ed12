#pragma once
// TMondeEmploiDuTempsProgramme: the program's answers to the timetable displays over one open
// base: its base and the connected user's settings, the program's grid frame context over the
// course operations' collaborators, and what start-up lends (the grids' subscribers, the course
// sheet and its window, the main menu's grid commands). The first selected student is the
// current article of the student list, else the first of its selection; the students picked in
// the selection list under the promotion or group list stand for those resources.
//
// Threads: the user-interface thread only.

#include "app/mondes/emploidutemps/EcransEmploiDuTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTemps.h"
#include "core/objet/IPtr.h"
#include "app/mondes/hote/HoteEcranProgramme.h"

#include <memory>

namespace orv {

class TMondeCadresGrilleProgramme;
class TPreferencesGrilleCoursUtilisateur;

class TMondeEmploiDuTempsProgramme final : public THoteEcranProgramme<IMondeEmploiDuTemps>
{
public:
    // The base, the settings and the operations outlive the world.
    TMondeEmploiDuTempsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                 TContexteOperationsCoursProgramme& AOperations,
                                 const TContexteEmploiDuTempsProgramme& AContexte);
    ~TMondeEmploiDuTempsProgramme() override;

    TParametresUtilisateur& Parametres() override { return FParametres; }
    IPreferencesGrilleCours* PreferencesGrille() override;
    IMondeCadresGrille& Cadres() override;
    TypeAbonnes AbonnesGrilles() override;
    TypeFicheCours* FicheCours() override;
    void AfficherFicheCours() override;
    void MasquerFicheCours() override;
    void SetEnsembleFrame(IEnsembleGrilleMenus* AEnsemble) override;
    void RetirerEnsembleFrame(IEnsembleGrilleMenus* AEnsemble) override;
    uint32_t NumeroPremierEleveSelectionne() override;
    // The current display's secondary list, when it is the student selection list and active.
    bool SelectionEtudiantsActive(std::vector<uint32_t>& ASelection) override;
    // The resource lists other than the one on show follow the course sheet's courses.
    void SynchroniserRessourcesCourantesAvecFiche(bool APartieSeule, bool AClasseSeule, bool AGroupeSeul) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    const TContexteEmploiDuTempsProgramme& FContexte;
    Possede<TMondeCadresGrilleProgramme> FCadres;
    IPtr<TPreferencesGrilleCoursUtilisateur> FPreferences;
};

} // namespace orv

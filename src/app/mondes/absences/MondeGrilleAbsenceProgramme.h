#pragma once
// TMondeGrilleAbsenceProgramme: the monthly absence entry's world over the open base: the base's
// absence service, the absence list's world for the rows, rights and justification, the students
// selected in the student list (GL_Eleve of InfosListes), the user's grid preferences, today, the
// month tab last shown (kept as long as this world, that is while the base is open), refusals
// told in a message box, the program's skinned waiting box, and the month list's columns in the
// connected user's catalogue.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/grille/MondeGrilleAbsence.h"

#include <memory>

namespace orv {

class TMondeListeAbsenceEleveProgramme;
class TPreferencesGrilleCoursUtilisateur;

class TMondeGrilleAbsenceProgramme : public THoteEcranProgramme<IMondeGrilleAbsence>
{
public:
    // Every argument outlives this world.
    TMondeGrilleAbsenceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                 TMondeListeAbsenceEleveProgramme& AAbsences);
    ~TMondeGrilleAbsenceProgramme() override;
    TMondeGrilleAbsenceProgramme(const TMondeGrilleAbsenceProgramme&) = delete;
    TMondeGrilleAbsenceProgramme& operator=(const TMondeGrilleAbsenceProgramme&) = delete;

    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override;
    // The connected user's, read at each call.
    IPreferencesGrilleCours* PreferencesGrille() override;
    IMondeListeAbsenceEleve& Absences() override;
    IPtr<IServiceAbsenceEleve> ServiceAbsences() override;
    std::vector<uint32_t> ElevesSelectionnes() override;
    TDateTime Aujourdhui() override;
    int32_t& OngletMoisCourant() override { return FOngletMoisCourant; }
    void DireRefus(const QString& ARefus) override;
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) override;
    TEnsembleColonnesLignes ColonnesVisibles() override;
    void AppliquerColonnes(TSXSkinListe& AListe) override;
    void EnregistrerColonnes(TSXSkinListe& AListe) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TMondeListeAbsenceEleveProgramme& FAbsences;
    Possede<IMondeCadresGrille> FCadres;
    IPtr<TPreferencesGrilleCoursUtilisateur> FPreferences;
    int32_t FOngletMoisCourant = -1;
};

} // namespace orv

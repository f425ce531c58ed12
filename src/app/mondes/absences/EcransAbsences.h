#pragma once
// TEcransAbsences: the students' absence list and the monthly absence entry in the program. Made
// once by start-up, it registers the frame classes "TFicheListeAbsenceEleve" (the primary list of
// the "ABSENCEELEVE" display) and "TFicheAffichageGrilleAbsence" (the display of "GRILLEABSENCES") with
// a factory that hands the screen the world of the open base, makes that world when a base has
// opened (over the student lists' world) and frees it before the base closes, after the displays
// made over it. The classes are withdrawn when this object goes.
//
//   FEcransAbsences = FairePossede<TEcransAbsences>(registre, lignes, masquer);
//   FEcransAbsences->Ouvrir();    // a base has opened
//   FEcransAbsences->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IMondeListesEtudiants;
class TMondeGrilleAbsenceProgramme;
class TMondeListeAbsenceEleveProgramme;
class TRegistreClassesCadres;

class TEcransAbsences
{
public:
    // ARegistre outlives this object; ALignes answers the student lists' world of the open base
    // (null between bases); AMasquerFicheCours hides the floating course sheet.
    TEcransAbsences(TRegistreClassesCadres& ARegistre, std::function<IMondeListesEtudiants*()> ALignes,
                    std::function<void()> AMasquerFicheCours);
    ~TEcransAbsences();
    TEcransAbsences(const TEcransAbsences&) = delete;
    TEcransAbsences& operator=(const TEcransAbsences&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeAbsenceEleveProgramme* Monde();
    // The monthly absence entry's world of the open base; null while no base is open.
    TMondeGrilleAbsenceProgramme* MondeGrille();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    std::function<IMondeListesEtudiants*()> FLignes;
    std::function<void()> FMasquerFicheCours;
    Possede<TMondeListeAbsenceEleveProgramme> FMonde;
    // The monthly entry's world, over the list's.
    Possede<TMondeGrilleAbsenceProgramme> FMondeGrille;
    bool FBaseOuverte = false;
};

} // namespace orv

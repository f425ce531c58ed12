#pragma once
// TEcransAbsences: the students' absence list in the program. Made once by start-up, it registers
// the frame class "TFicheListeAbsenceEleve" (the primary list of the "ABSENCEELEVE" display) with
// a factory that hands the screen the world of the open base, makes that world when a base has
// opened (over the student lists' world) and frees it before the base closes, after the displays
// made over it. The class is withdrawn when this object goes.
//
//   FEcransAbsences = std::make_unique<TEcransAbsences>(registre, lignes, masquer);
//   FEcransAbsences->Ouvrir();    // a base has opened
//   FEcransAbsences->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include <functional>
#include <memory>

namespace orv {

class IMondeListesEtudiants;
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

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    std::function<IMondeListesEtudiants*()> FLignes;
    std::function<void()> FMasquerFicheCours;
    std::unique_ptr<TMondeListeAbsenceEleveProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv

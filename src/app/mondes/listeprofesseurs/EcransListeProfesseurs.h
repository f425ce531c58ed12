#pragma once
// TEcransListeProfesseurs: the teacher list in the program. Made once by start-up, it registers the
// teacher list's frame class ("TFicheListeProfesseur") with a factory that hands the screen the world
// of the open base (TMondeListeProfesseurProgramme), makes that world when a base has opened and
// frees it before the base closes, after the displays made over it; between bases the teachers
// tab shows the registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransListeProfesseurs = FairePossede<TEcransListeProfesseurs>(registre);
//   FEcransListeProfesseurs->Ouvrir();    // a base has opened
//   FEcransListeProfesseurs->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeListeProfesseurProgramme;
class TRegistreClassesCadres;

class TEcransListeProfesseurs
{
public:
    // ARegistre outlives this object.
    explicit TEcransListeProfesseurs(TRegistreClassesCadres& ARegistre);
    ~TEcransListeProfesseurs();
    TEcransListeProfesseurs(const TEcransListeProfesseurs&) = delete;
    TEcransListeProfesseurs& operator=(const TEcransListeProfesseurs&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListeProfesseurProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListeProfesseurProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv

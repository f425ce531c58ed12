#pragma once
// TEcransApportMatiere: the subject-contribution display in the program. Made once by start-up,
// it registers the frame class "TFicheAffichageApportMatiere" with a factory that hands the
// screen the world of the open base (TMondeApportMatiereProgramme), makes that world when a base
// has opened and frees it before the base closes; between bases the tab shows the registry's
// labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransApportMatiere = FairePossede<TEcransApportMatiere>(registre);
//   FEcransApportMatiere->Ouvrir();    // a base has opened
//   FEcransApportMatiere->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeApportMatiereProgramme;
class TRegistreClassesCadres;

class TEcransApportMatiere
{
public:
    // ARegistre outlives this object.
    explicit TEcransApportMatiere(TRegistreClassesCadres& ARegistre);
    ~TEcransApportMatiere();
    TEcransApportMatiere(const TEcransApportMatiere&) = delete;
    TEcransApportMatiere& operator=(const TEcransApportMatiere&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeApportMatiereProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeApportMatiereProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv

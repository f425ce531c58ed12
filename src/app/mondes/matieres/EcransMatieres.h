#pragma once
// TEcransMatieres: the subject screens in the program. Made once by start-up, it registers the
// frame classes of the teaching team ("TFicheAffEquipePedagogique", display INTERVENANT of the
// promotions and rooms tabs), of the personal subject labels ("TFicheAffichageMatierePerso",
// MATIEREPERSO) and of the subject incompatibilities ("TFicheAffichageContraintesMatiere",
// CONTRAINTES of the subjects tab) with factories that hand the screens the world of the open
// base (TMondeMatieresProgramme), makes that world when a base has opened and frees it before the
// base closes; between bases the tabs show the registry's labelled placeholder. The classes are
// withdrawn when this object goes.
//
//   FEcransMatieres = FairePossede<TEcransMatieres>(registre);
//   FEcransMatieres->Ouvrir();    // a base has opened
//   FEcransMatieres->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeMatieresProgramme;
class TRegistreClassesCadres;

class TEcransMatieres
{
public:
    // ARegistre outlives this object.
    explicit TEcransMatieres(TRegistreClassesCadres& ARegistre);
    ~TEcransMatieres();
    TEcransMatieres(const TEcransMatieres&) = delete;
    TEcransMatieres& operator=(const TEcransMatieres&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeMatieresProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    Possede<TMondeMatieresProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv

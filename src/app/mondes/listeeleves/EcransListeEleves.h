#pragma once
// TEcransListeEleves: the student lists in the program. Made once by start-up, it registers the
// student list's frame class ("TFicheListeEtudiants") with a factory that hands the screen the
// world of the open base (TMondeFicheListeEtudiantsProgramme, over the row table's world the
// program holds for the student lists), makes that world when a base has opened and frees it
// before the base closes, after the displays made over it; between bases the students tab shows
// the registry's labelled placeholder. The student selection list under the promotion and group
// lists ("TFicheListeElevesSelection") and the students of the promotions or groups beside
// ("TFicheAffEleves") are registered the same way, each over a world of its own
// (TMondeElevesDePromotionsProgramme), so that neither hands the other's list to the in-place
// inputs. The classes are withdrawn when this object goes.
//
//   FEcransListeEleves = FairePossede<TEcransListeEleves>(registre, [&] { return lignes(); });
//   FEcransListeEleves->Ouvrir();    // a base has opened
//   FEcransListeEleves->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IMondeListesEtudiants;
class TMondeElevesDePromotionsProgramme;
class TMondeFicheListeEtudiantsProgramme;
class TRegistreClassesCadres;

class TEcransListeEleves
{
public:
    using TFournisseurLignes = std::function<IMondeListesEtudiants*()>;

    // ARegistre outlives this object; ALignes answers the row table's world of the open base.
    TEcransListeEleves(TRegistreClassesCadres& ARegistre, TFournisseurLignes ALignes);
    ~TEcransListeEleves();
    TEcransListeEleves(const TEcransListeEleves&) = delete;
    TEcransListeEleves& operator=(const TEcransListeEleves&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeFicheListeEtudiantsProgramme* Monde();
    // The worlds of the selection list and of the students of promotions, likewise.
    TMondeElevesDePromotionsProgramme* MondeSelection();
    TMondeElevesDePromotionsProgramme* MondeAffEleves();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    TFournisseurLignes FLignes;
    Possede<TMondeFicheListeEtudiantsProgramme> FMonde;
    Possede<TMondeElevesDePromotionsProgramme> FMondeSelection;
    Possede<TMondeElevesDePromotionsProgramme> FMondeAffEleves;
    bool FBaseOuverte = false;
};

} // namespace orv

#pragma once
// TEcransParties: the parts of promotions and the memberships in the program. Made once by
// start-up, it registers the frame classes of the parts screen ("TFicheAffichageParties", display
// COMPOSANTE of the promotions tab), of the links between parts ("TFicheAffichageLiens", display
// LIENS of the promotions tab), of the selected students' parts ("TFicheAffLstParties", display
// COMPOSANTE of the students tab) and of the components of groups ("TFicheAffichageComposantes",
// display COMPOSANTE of the groups tab) with factories that hand each screen its world over the
// open base (TMondePartiesProgramme, TMondeLiensProgramme, TMondeAffLstPartiesProgramme,
// TMondeComposantesProgramme), makes those worlds when a base
// has opened and frees them before the base closes; between bases the tabs show the registry's
// labelled placeholder. The classes are withdrawn when this object goes.
//
//   FEcransParties = FairePossede<TEcransParties>(registre, marquer);
//   FEcransParties->Ouvrir();    // a base has opened
//   FEcransParties->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TMondeAffLstPartiesProgramme;
class TMondeComposantesProgramme;
class TMondeLiensProgramme;
class TMondePartiesProgramme;
class TRegistreClassesCadres;

class TEcransParties
{
public:
    // ARegistre outlives this object; AMarquerExtraite marks a new part extracted in the lists;
    // AAffecterEffectif runs the resource lists' head-count command over parts; ARelireFicheCours
    // reads the main course sheet again after a group's components changed.
    TEcransParties(TRegistreClassesCadres& ARegistre, std::function<void(uint32_t)> AMarquerExtraite,
                   std::function<void(const std::vector<uint32_t>&)> AAffecterEffectif = {},
                   std::function<void()> ARelireFicheCours = {});
    ~TEcransParties();
    TEcransParties(const TEcransParties&) = delete;
    TEcransParties& operator=(const TEcransParties&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondePartiesProgramme* Monde();
    TMondeAffLstPartiesProgramme* MondeAffLstParties();
    TMondeComposantesProgramme* MondeComposantes();
    TMondeLiensProgramme* MondeLiens();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    std::function<void(uint32_t)> FMarquerExtraite;
    std::function<void(const std::vector<uint32_t>&)> FAffecterEffectif;
    std::function<void()> FRelireFicheCours;
    Possede<TMondePartiesProgramme> FMonde;
    Possede<TMondeAffLstPartiesProgramme> FMondeAffLstParties;
    Possede<TMondeComposantesProgramme> FMondeComposantes;
    Possede<TMondeLiensProgramme> FMondeLiens;
    bool FBaseOuverte = false;
};

} // namespace orv

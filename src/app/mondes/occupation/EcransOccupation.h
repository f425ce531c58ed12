#pragma once
// TEcransOccupation: the occupancy display in the program. Made once by start-up, it registers
// the frame classes "TFicheListeSallesTauxOccupation" and "TFicheAffichageOccupationMatiere" with
// factories that hand the screens the world of the open base (the base, the user's settings, the
// base's occupancy model, the current tab of the display engine, the user's names of resources,
// the name column of the user's column catalogue and the saving of every current article around
// a paint), makes that world when a base has opened and frees it, with the base's occupancy
// model, before the base closes.
//
//   FEcransOccupation = FairePossede<TEcransOccupation>(registre, detailCours);
//   FEcransOccupation->Ouvrir();    // a base has opened
//   FEcransOccupation->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TArticlesCourantsGlobaux;
class TBaseXiOV;
class TNomsRessources;
class TRegistreClassesCadres;
struct IParametresUtilisateurClient;
struct TMondeOccupation;
struct TMondeOccupationMatiere;

class TEcransOccupation
{
public:
    // Opens the course-detail window on courses, each over its weeks, holidays and unplaced
    // courses counted as said.
    using TDetailCours = std::function<void(const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                                            bool AAvecFeries, bool AAvecNonPlaces)>;

    // ARegistre outlives this object.
    explicit TEcransOccupation(TRegistreClassesCadres& ARegistre, TDetailCours ADetailCours = {});
    ~TEcransOccupation();
    TEcransOccupation(const TEcransOccupation&) = delete;
    TEcransOccupation& operator=(const TEcransOccupation&) = delete;

    // The worlds of the open base; null while no base is open.
    TMondeOccupation* Monde();
    TMondeOccupationMatiere* MondeMatiere();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TDetailCours FDetailCours;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TNomsRessources> FNoms;
    Possede<TArticlesCourantsGlobaux> FArticlesCourants;
    Possede<TMondeOccupation> FMonde;
    Possede<TMondeOccupationMatiere> FMondeMatiere;
    const TBaseXiOV* FBase = nullptr;
    bool FBaseOuverte = false;
};

} // namespace orv

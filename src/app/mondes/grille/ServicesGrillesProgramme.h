#pragma once
// TServicesGrillesProgramme: what the program's planning worlds answer alike over the open base:
// the frames' world of the course grids, the grids' marker subscribers, the main menu's binding of
// its grid commands to the current frame set, the current list's kind of grid element, the main
// window's course sheet (its courses, narrowed to the resources shown, shown) and the waiting box.
// The weekly planning's and the plannings' worlds each hold one and add what differs.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "domain/enums/GenreElementGrille.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QString;

namespace orv {

class IEnsembleGrilleMenus;
class IFichePatience;
class IMondeCadresGrille;
class TContexteOperationsCoursProgramme;
class TFrameEnsembleGrille;
class TMondeCadresGrilleProgramme;

// What start-up hands a planning world: the grids' marker subscribers (the course sheet window,
// the week panel) and the main menu's binding of its grid commands (none: unbound).
struct TSourcesGrillesProgramme
{
    std::function<TypeAbonnes()> Abonnes;
    std::function<void(IEnsembleGrilleMenus*)> LierMenus;
};

class TServicesGrillesProgramme
{
public:
    // The course operations outlive this object.
    TServicesGrillesProgramme(TContexteOperationsCoursProgramme& AOperations, TSourcesGrillesProgramme ASources);
    ~TServicesGrillesProgramme();
    TServicesGrillesProgramme(const TServicesGrillesProgramme&) = delete;
    TServicesGrillesProgramme& operator=(const TServicesGrillesProgramme&) = delete;

    IMondeCadresGrille& Cadres();
    TypeAbonnes AbonnesMarqueurs();
    // The menus' grid commands act on the set through a binding that lives while it is bound;
    // none unbinds them.
    void LierMenus(TFrameEnsembleGrille* AEnsemble);
    TypeGenreElementGrille GenreElementGrille();
    std::vector<uint32_t> CoursFiche();
    // Narrows the sheet to its courses present for the resources over the domain; its courses after.
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine);
    void AfficherFicheCours();
    void CommencerAttente(const QString& ATexte);
    void FinirAttente();

private:
    TContexteOperationsCoursProgramme& FOperations;
    TSourcesGrillesProgramme FSources;
    Possede<TMondeCadresGrilleProgramme> FCadres;
    Possede<IFichePatience> FPatience;
    Possede<IEnsembleGrilleMenus> FMenus;
};

} // namespace orv

#pragma once
// The program's collaborators of the course operations, made once by start-up and handed to the
// menus, lists and grids that act on courses: the user's settings and rights, the boxes, the screens, the course
// list's sort, the week editor (while a base is open, the week edits of the course screens over
// the main window's week-set panel; between bases, one that keeps every course as it is), the
// placeable-lessons cache and the extraction refresh after a deletion or a change of display
// weeks. The course sheet is the open base's, asked each time a context is handed out, since
// each base read makes new sheets.
//
//   TContexteOperationsCoursProgramme programme({.DomaineTraitement = [&] { return fiches.DomaineTraitement(); },
//                                                .FicheCours = [&] { return FicheCoursPrincipale(); },
//                                                .Base = [&] { return familles.Base(); }});
//   TContexteOperationsCours ctx = programme.Contexte();
//   ModifierPonderationCours(ctx, cours, 3);
//
// Threads: the user-interface thread only.
//
// `app/mondes/cours` is listed after `editing/semaines` and `rules/extraction`: while a base is
// open its week editor is `TEditionSemainesCours` over `TMondeSemainesCoursProgramme` (the main
// window's panel, the user's display weeks and room right), its sort keeps courses in the display
// weeks through the free `GarderCoursDansDomaine` of `editing/semaines`, and the refresh after a
// deletion or a change of display weeks runs `TActualisationExtraction` behind the waiting box over
// the program's `IEcransExtraction` and `IEcransActualisationExtraction` (a test hands fakes in
// through `TSourcesContexteOperationsCours`); between bases the week editor keeps every course. The
// program's answers to the course sheet's edit commands (`TContexteCommandesFiche`: the connected
// user's rights, protections, copy and display weeks, the selection dialog over the program's
// dialog, the skinned waiting box, the grouping screens), to the creation form's
// `IMondeCreationCours` and the pre-fill of that form from the current list's selection live in
// `app/mondes/fiche`, listed right after `app/mondes/cours`, whose context and week editor it uses;
// start-up (`app/demarrage/ContexteFicheDemarrage`) makes and installs its
// `TContexteFicheProgramme` when a base has opened and removes it before the base closes, and the
// menu commands "CmdNouveauCoursClick" and the two access-rights commands run over it. The creation
// form's lists reach the sheet's edit command (`EditerRubriqueFicheCours`, `editing/commandes`)
// through the function its `TContexteCreationCours` carries; on a creation sheet that command hands
// the line to the resource choice of the edited sheet.

#include "core/objet/IPtr.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

class TActualisationExtractionProgramme;
class TBaseXiOV;
class TCacheSeancesPlacablesProgramme;
class TDialoguesOperationsCoursProgramme;
class TEcransOperationsCoursProgramme;
class TEditionSemainesAfficheesProgramme;
class TEditionSemainesCours;
class TEditionSemainesCoursSansEffet;
class TFicheSelection;
class TGestionFicheCours;
class TMondeSemainesCoursProgramme;
class TObjetDomaineOV;
class TObjetDomainePrincipal;
class TMondeTriCoursProgramme;
class TParametresOperationsCoursProgramme;
class TTriListeCoursProgramme;
struct IDefinitionImpressionOV;
struct IEcransActualisationExtraction;
struct IEcransExtraction;

// What the context reads of start-up: the processing weeks of the open base and its course
// sheet (null between bases); the screens the extraction refresh talks to (null: the
// program's own over this context); the open base the operations work on (empty or null
// between bases: nothing is read); the main window's week panel object, whose rows the week
// edits read (empty or null while there is no main window: no row); the application's print
// catalogue the grids print through (empty or null: nothing is printed).
struct TSourcesContexteOperationsCours
{
    std::function<TypeDomaine()> DomaineTraitement{};
    std::function<TypeFicheCours*()> FicheCours{};
    IEcransExtraction* EcransExtraction = nullptr;
    IEcransActualisationExtraction* EcransActualisationExtraction = nullptr;
    std::function<TBaseXiOV*()> Base{};
    std::function<TObjetDomainePrincipal*()> ObjetDomainePrincipal{};
    std::function<IPtr<IDefinitionImpressionOV>()> Catalogue{};
};

class TContexteOperationsCoursProgramme
{
public:
    explicit TContexteOperationsCoursProgramme(TSourcesContexteOperationsCours ASources);
    ~TContexteOperationsCoursProgramme();
    TContexteOperationsCoursProgramme(const TContexteOperationsCoursProgramme&) = delete;
    TContexteOperationsCoursProgramme& operator=(const TContexteOperationsCoursProgramme&) = delete;

    // The record the operations take, over the sheet of the moment.
    TContexteOperationsCours Contexte();
    TypeFicheCours* FicheCours() const;
    // The open base the operations work on (null between bases).
    TBaseXiOV* Base() const { return FSources.Base ? FSources.Base() : nullptr; }
    // The application's print catalogue (null when start-up handed none).
    IPtr<IDefinitionImpressionOV> Catalogue() const;

    TParametresOperationsCoursProgramme& Parametres();
    TDialoguesOperationsCoursProgramme& Dialogues();
    TEcransOperationsCoursProgramme& Ecrans();
    TTriListeCoursProgramme& Tri();
    // The week edits of the course screens, over the sheet of the moment: ask it at each use,
    // since the sheet it works on is brought up to date then.
    TEditionSemainesCours& EditionSemaines();
    // The display weeks as the extraction commands read and widen them.
    TEditionSemainesAfficheesProgramme& SemainesAffichees();
    // The program's course sheet window, which the screens show, hide and read (not owned).
    void DefinirFicheCours(TGestionFicheCours* AFiche);
    // The program's selection dialog the operations' choices open (not owned; null: they answer
    // cancelled). The start-up hands it in once made and takes it back before freeing it.
    void DefinirDialogueSelection(TFicheSelection* ADialogue);
    TFicheSelection* DialogueSelection() const { return FDialogueSelection; }
    // The main window's week panel as the grids tell it (not owned; null: no drag is followed).
    void DefinirObjetDomaine(TObjetDomaineOV* AObjet);
    // Runs the extraction refresh of the open base behind the waiting box of that caption.
    void ActualiserExtraction(const QString& ATitrePatience);
    // The resources selected on the course sheet, as the sheet's commands keep them (none while
    // no sheet context is bound).
    std::vector<uint32_t> RessourcesSelectionneesFiche() const;
    void DefinirRessourcesSelectionneesFiche(std::function<std::vector<uint32_t>()> ASource)
    {
        FRessourcesSelectionneesFiche = std::move(ASource);
    }

    // The unplaced-courses window of the course list, as the grid frames open it: a resource's
    // unplaced courses in those weeks, or those that could take a place; nothing while the
    // course list does not answer (the course list's screens install it while they live).
    using TAfficherCoursNonPlaces = std::function<void(const std::vector<uint32_t>&, const TypeDomaine&)>;
    using TAfficherCoursALaPlace = std::function<void(const std::vector<uint32_t>&, uint32_t, const TypeDomaine&)>;
    void DefinirCoursNonPlaces(TAfficherCoursNonPlaces ADesRessources, TAfficherCoursALaPlace AALaPlace)
    {
        FCoursNonPlaces = std::move(ADesRessources);
        FCoursALaPlace = std::move(AALaPlace);
    }
    void AfficherCoursNonPlaces(const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine) const
    {
        if (FCoursNonPlaces)
            FCoursNonPlaces(ARessources, ADomaine);
    }
    void AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                        const TypeDomaine& ADomaine) const
    {
        if (FCoursALaPlace)
            FCoursALaPlace(ARessources, APlace, ADomaine);
    }

private:
    TContexteOperationsCours& ContexteEdition();

    TSourcesContexteOperationsCours FSources;
    std::function<std::vector<uint32_t>()> FRessourcesSelectionneesFiche;
    TAfficherCoursNonPlaces FCoursNonPlaces;
    TAfficherCoursALaPlace FCoursALaPlace;
    Possede<TParametresOperationsCoursProgramme> FParametres;
    Possede<TDialoguesOperationsCoursProgramme> FDialogues;
    Possede<TEcransOperationsCoursProgramme> FEcrans;
    TFicheSelection* FDialogueSelection = nullptr;
    // The sort's world reads this context, so it is made before the sort and goes after it.
    Possede<TMondeTriCoursProgramme> FMondeTri;
    Possede<TTriListeCoursProgramme> FTri;
    Possede<TEditionSemainesCoursSansEffet> FEdition;
    Possede<TCacheSeancesPlacablesProgramme> FCache;
    Possede<IEcransExtraction> FEcransExtraction;
    Possede<IEcransActualisationExtraction> FEcransActualisationExtraction;
    Possede<TActualisationExtractionProgramme> FActualisationExtraction;
    Possede<TMondeSemainesCoursProgramme> FEnvironnementSemaines;
    // The record the week edits keep: its sheet is brought up to date before each use.
    Possede<TContexteOperationsCours> FContexteEdition;
    Possede<TEditionSemainesCours> FEditionSemaines;
    Possede<TEditionSemainesAfficheesProgramme> FSemainesAffichees;
};

} // namespace orv

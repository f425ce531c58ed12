/*
 * Gives the planning worlds the services they share, by relaying to the course operations, to the
 * functions received at start-up and to objects it owns. The course sheet is not kept here: it is
 * asked of the operations at each call and may be null, so narrowing it changes what the next
 * reading returns. The menu binding and the waiting box are owned here, and each lives until it is
 * replaced, released or this object goes.
 */
#include "app/mondes/grille/ServicesGrillesProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/cadres/MenusEnsembleGrille.h"
#include "users/parametres/InfosListes.h"

#include <QString>

namespace orv {

TServicesGrillesProgramme::TServicesGrillesProgramme(TContexteOperationsCoursProgramme& AOperations,
                                                     TSourcesGrillesProgramme ASources)
    : FOperations(AOperations), FSources(std::move(ASources)),
      FCadres(FairePossede<TMondeCadresGrilleProgramme>(AOperations))
{
}

TServicesGrillesProgramme::~TServicesGrillesProgramme()
{
    // A binding left behind would point at a set that went.
    if (FMenus && FSources.LierMenus)
        FSources.LierMenus(nullptr);
}

IMondeCadresGrille& TServicesGrillesProgramme::Cadres()
{
    return *FCadres;
}

// Start-up may leave the function empty, and calling an empty std::function would throw; the grids
// then get an empty set of subscribers.
TypeAbonnes TServicesGrillesProgramme::AbonnesMarqueurs()
{
    return FSources.Abonnes ? FSources.Abonnes() : TypeAbonnes{};
}

void TServicesGrillesProgramme::LierMenus(TFrameEnsembleGrille* AEnsemble)
{
    // The old binding goes only after the menus have been told of the new one.
    Possede<IEnsembleGrilleMenus> ancien = std::move(FMenus);
    // With a null set FMenus stays empty after the move, so the call below passes null and unbinds
    // the menus.
    if (AEnsemble != nullptr)
        FMenus = FairePossede<TMenusEnsembleGrille>(*AEnsemble);
    if (FSources.LierMenus)
        FSources.LierMenus(FMenus.get());
}

TypeGenreElementGrille TServicesGrillesProgramme::GenreElementGrille()
{
    return GenreElementGrilleDuGenreListe(GenreListeCourante());
}

std::vector<uint32_t> TServicesGrillesProgramme::CoursFiche()
{
    const TypeFicheCours* fiche = FOperations.FicheCours();
    return fiche != nullptr ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TServicesGrillesProgramme::GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                                                     const TypeDomaine& ADomaine)
{
    TypeFicheCours* fiche = FOperations.FicheCours();
    if (fiche == nullptr)
        return {};
    // This narrows the sheet itself, not a copy: the courses dropped are gone from CoursFiche too.
    fiche->BasculeListeCoursPresentDesRessourcesSurLaPeriode(-1, ARessources, ADomaine);
    return {fiche->Cours.begin(), fiche->Cours.end()};
}

void TServicesGrillesProgramme::AfficherFicheCours()
{
    FOperations.Ecrans().AfficherFicheCours(false);
}

void TServicesGrillesProgramme::CommencerAttente(const QString& ATexte)
{
    // A second call without FinirAttente replaces the box held, so one FinirAttente ends the wait
    // however many times it was begun.
    FPatience = DonnerDialoguesApplication().CreerFichePatience(ATexte, QString(), false, false, false);
    if (FPatience)
        FPatience->Afficher();
}

void TServicesGrillesProgramme::FinirAttente()
{
    // The box may be null, either because none was begun or because the dialogues gave none;
    // ending the wait then does nothing.
    if (FPatience)
        FPatience->Masquer();
    FPatience.reset();
}

} // namespace orv

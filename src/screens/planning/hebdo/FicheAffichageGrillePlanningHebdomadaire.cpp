/*
 * Builds the weekly planning form over a world object that outlives it, and refreshes its
 * contents. The constructor creates the set of grids, adds one weekly frame to it and binds the
 * world's menus to that set; the destructor undoes the binding. On a refresh the world supplies
 * the selected resource and the display weeks, the set shows them, and the courses kept by the
 * world become the grid's selection.
 */
#include "screens/planning/hebdo/FicheAffichageGrillePlanningHebdomadaire.h"

#include "screens/planning/hebdo/FrameGrillePlanningHebdomadaire.h"
#include "screens/planning/hebdo/InfoCommuneGrilleCoursHebdo.h"
#include "screens/planning/hebdo/MondePlanningHebdo.h"

#include "screens/planning/cadres/AttenteActualisation.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "controls/grillevue/MultiGrille.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <memory>

namespace orv {

TFicheAffichageGrillePlanningHebdomadaire::TFicheAffichageGrillePlanningHebdomadaire(QWidget* AProprietaire,
                                                                                     IMondePlanningHebdo& AMonde,
                                                                                     const TReglagesPlanningHebdo& AReglages)
    : TFicheAffichageEnsembleGrille(AProprietaire, NomClasse, AReglages.LargeursNecessaires), FMonde(AMonde)
{
    // The panel paints the client area in its parent's colour (the palette a child inherits).
    CreerEnsemble(FairePossede<TInfoCommuneGrilleCoursHebdo>(&FMonde.Base(), FMonde.AbonnesMarqueurs(),
                                                             FMonde.PreferencesGrille(), &FMonde.Parametres()),
                  FMonde.Base(), FMonde.Parametres(), FMonde.Cadres(), true);
    // Owned by the set, which it joins when made.
    (void)FairePossede<TFrameGrillePlanningHebdomadaire>(EnsembleFrameGrille(), FMonde.GenreElementGrille()).release();
    // Bound once the frame has joined the set, so the menus receive a set that already has its
    // grid.
    FMonde.LierMenus(EnsembleFrameGrille());
    FMonde.ViderParametresTraitement();
}

TFicheAffichageGrillePlanningHebdomadaire::~TFicheAffichageGrillePlanningHebdomadaire()
{
    // The world lives on after the form, so the null binding keeps it from holding a pointer to a
    // set that is about to go. This body runs before the base class is destroyed.
    FMonde.RestaurerFicheCours();
    FMonde.ViderParametresTraitement();
    FMonde.LierMenus(nullptr);
}

TFrameGrillePlanningHebdomadaire* TFicheAffichageGrillePlanningHebdomadaire::Frame() const
{
    // Null when the first frame is of another class, or when there is none.
    return dynamic_cast<TFrameGrillePlanningHebdomadaire*>(EnsembleFrameGrille()->PremiereFrame());
}

void TFicheAffichageGrillePlanningHebdomadaire::ActualiserCadre(bool)
{
    {
        // Lives only to the end of the inner block, so the wait is over before the course sheet is
        // shown.
        TAttenteActualisation attente(FMonde, EnsembleFrameGrille()->MultiGrille());
        const TypeDomaine domaine = FMonde.Parametres().DomaineAffichage();
        EnsembleFrameGrille()->ActualiserRessourcesEtDomaine({FMonde.RessourceSelectionnee()}, FMonde.CoursFiche(), domaine);
        // Asked after the set has received its new resource, and over the same weeks, so that the
        // courses kept match what the grid now shows.
        const std::vector<uint32_t> cours =
            FMonde.GarderCoursPresents(EnsembleFrameGrille()->GetRessourcesAssociees(domaine), domaine);
        EnsembleFrameGrille()->SetCoursSelectionne(cours);
    }
    FMonde.AfficherFicheCours();
}

} // namespace orv

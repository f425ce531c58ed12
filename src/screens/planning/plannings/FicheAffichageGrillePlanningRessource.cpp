/*
 * Shows the planning of the resources selected in the world's list and holds the helpers for
 * building the shared information and for storing the view, which the general planning form uses
 * too. The form creates the set, then its frame, then replays the stored view and binds the menus;
 * its destructor stores the view and undoes the binding. A refresh runs one way: selected
 * resources into the set, the set's associated resources into the course sheet, and the courses
 * kept there back into the grids as the selection.
 */
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"

#include "screens/planning/plannings/AttentePlanning.h"
#include "screens/planning/plannings/FrameGrillePlanningRessource.h"
#include "screens/planning/plannings/MondePlannings.h"
#include "screens/planning/plannings/NomsRessourcesPlanning.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

std::vector<TypeRessourceEx> RessourcesSansDoublon(const std::vector<TypeRessourceEx>& ARessources)
{
    std::vector<TypeRessourceEx> r;
    r.reserve(ARessources.size());
    // The first occurrence fixes a resource's place and invalid entries are dropped: A, B,
    // invalid, A gives A, B. The search is linear over the result, so the cost grows with the
    // square of the number of distinct resources.
    for (const TypeRessourceEx& x : ARessources)
        if (!x.EstInvalide() && std::find(r.begin(), r.end(), x) == r.end())
            r.push_back(x);
    return r;
}

Possede<TInfoCommuneGrilleCours> CreerInfoCommunePlanning(IMondePlannings& AMonde)
{
    return FairePossede<TInfoCommuneGrilleCoursPlanning>(&AMonde.Base(), AMonde.AbonnesMarqueurs(), AMonde.PreferencesGrille(),
                                                         CreerPartage<TNomsRessourcesPlanning>(AMonde.Base()).get());
}

void AppliquerVueStockee(TFrameGrillePlanningRessource& AFrame, int32_t AVue)
{
    // Any negative value selects the week view on tab 0; a value of 3 selects the day view on tab
    // 3.
    if (AVue < 0)
        AFrame.SetBoutonCheckEtOnglet(TypeFrameRadioBouton::frb_ParSemaine, 0);
    else
        AFrame.SetBoutonCheckEtOnglet(TypeFrameRadioBouton::frb_ParJour, AVue);
}

int32_t VueAStocker(const TFrameGrillePlanningRessource& AFrame)
{
    if (AFrame.GetBoutonCheck() == TypeFrameRadioBouton::frb_ParSemaine)
        return -1;
    // A negative tab number is raised to 0, because a negative value stored here would come back
    // as the week view in AppliquerVueStockee.
    return std::max(AFrame.GetNumeroOnglet(), 0);
}

TFicheAffichageGrillePlanningRessource::TFicheAffichageGrillePlanningRessource(QWidget* AProprietaire,
                                                                               IMondePlannings& AMonde,
                                                                               const TReglagesAffichagePlannings& AReglages)
    : TFicheAffichageEnsembleGrille(AProprietaire, NomClasse, AReglages.LargeursNecessaires), FMonde(AMonde)
{
    CreerEnsemble(CreerInfoCommunePlanning(FMonde), FMonde.Base(), FMonde.Parametres(), FMonde.Cadres(), false);
    // Owned by the set, which it joins when made.
    FFrameGrille = FairePossede<TFrameGrillePlanningRessource>(EnsembleFrameGrille(), FMonde.GenreElementGrille()).release();
    AppliquerVueStockee(*FFrameGrille, FMonde.Parametres().AfficherPlanningEnJourEnSemaine());
    FMonde.LierMenus(EnsembleFrameGrille());
}

TFicheAffichageGrillePlanningRessource::~TFicheAffichageGrillePlanningRessource()
{
    FMonde.Parametres().SetAfficherPlanningEnJourEnSemaine(VueAStocker(*FFrameGrille));
    (void)FMonde.RetablirCoursFiche();
    FMonde.LierMenus(nullptr);
    FMonde.MasquerFicheCours();
}

TypeFrameRadioBouton TFicheAffichageGrillePlanningRessource::GetBoutonCheck() const
{
    return FFrameGrille->GetBoutonCheck();
}

int32_t TFicheAffichageGrillePlanningRessource::GetTagGrille() const
{
    return FFrameGrille->GetTag(FFrameGrille->GetNumeroOnglet());
}

void TFicheAffichageGrillePlanningRessource::ActualiserCadre(bool)
{
    {
        TAttentePlanning attente(FMonde, *EnsembleFrameGrille());
        // Read once, so that the rows, the course sheet and the selection all work on the same
        // weeks.
        const TypeDomaine domaine = FMonde.Parametres().DomaineAffichage();
        EnsembleFrameGrille()->ActualiserRessourcesEtDomaine(RessourcesSansDoublon(FMonde.RessourcesSelectionnees()),
                                                            FMonde.CoursFiche(), domaine);
        // The associated resources are asked for only after the set has received its new rows;
        // before that they would be those of the previous display.
        const std::vector<uint32_t> cours =
            FMonde.GarderCoursPresents(EnsembleFrameGrille()->GetRessourcesAssociees(domaine), domaine);
        EnsembleFrameGrille()->SetCoursSelectionne(cours);
    }
    FMonde.AfficherFicheCours();
}

} // namespace orv

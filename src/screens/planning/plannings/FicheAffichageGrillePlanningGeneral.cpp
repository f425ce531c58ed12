/*
 * Hosts one general planning frame and ties it to the user's settings and to the world's menus and
 * course sheet. The constructor builds the set, then the frame, replays the stored view and
 * relations, and only then binds the menus and applies the list sorts. The destructor takes both
 * settings back from the frame and unbinds the menus. A refresh updates the set, derives the rows
 * again from the frame's relations and selects the sheet's courses.
 */
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"

#include "screens/planning/plannings/AttentePlanning.h"
#include "screens/planning/plannings/FrameGrillePlanningGeneral.h"
#include "screens/planning/plannings/MondePlannings.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFicheAffichageGrillePlanningGeneral::TFicheAffichageGrillePlanningGeneral(QWidget* AProprietaire, IMondePlannings& AMonde)
    : TFicheAffichageEnsembleGrille(AProprietaire, NomClasse, std::nullopt), FMonde(AMonde)
{
    // A display of fixed size.
    CreerEnsemble(CreerInfoCommunePlanning(FMonde), FMonde.Base(), FMonde.Parametres(), FMonde.Cadres(), false);
    // Owned by the set, which it joins when made.
    FFrameGrille =
        FairePossede<TFrameGrillePlanningGeneral>(EnsembleFrameGrille(), FMonde.GenreElementGrille(), FMonde).release();
    AppliquerVueStockee(*FFrameGrille, FMonde.Parametres().AfficherPlanningEnJourEnSemaine());
    {
        TSilenceGrilles silence(*EnsembleFrameGrille());
        // Setting the relations already displays them, through ForceSetRessourceEtDomaine, so the
        // constructor needs no refresh of its own.
        FFrameGrille->SetTableauRelations(FMonde.Parametres().ListeRessourcesPlanningGeneral);
    }
    FMonde.LierMenus(EnsembleFrameGrille());
    FMonde.AppliquerTrisListes();
}

TFicheAffichageGrillePlanningGeneral::~TFicheAffichageGrillePlanningGeneral()
{
    // Both values are read from the live frame, so they are saved in this body, before the base
    // classes are torn down.
    FMonde.Parametres().ListeRessourcesPlanningGeneral = FFrameGrille->TableauRelations();
    FMonde.Parametres().SetAfficherPlanningEnJourEnSemaine(VueAStocker(*FFrameGrille));
    FMonde.LierMenus(nullptr);
    FMonde.MasquerFicheCours();
}

TypeFrameRadioBouton TFicheAffichageGrillePlanningGeneral::GetBoutonCheck() const
{
    return FFrameGrille->GetBoutonCheck();
}

int32_t TFicheAffichageGrillePlanningGeneral::GetTagGrille() const
{
    return FFrameGrille->GetTag(FFrameGrille->GetNumeroOnglet());
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheAffichageGrillePlanningGeneral::GetTableauRelation() const
{
    return FFrameGrille->TableauRelations();
}

void TFicheAffichageGrillePlanningGeneral::ActualiserCadre(bool)
{
    {
        TSilenceGrilles silence(*EnsembleFrameGrille());
        EnsembleFrameGrille()->Actualiser();
        FFrameGrille->ForceSetRessourceEtDomaine();
        EnsembleFrameGrille()->SetCoursSelectionne(FMonde.RetablirCoursFiche());
    }
    // Called after the inner block closes, so the silence on the grids has already ended.
    FMonde.AfficherFicheCours();
}

} // namespace orv

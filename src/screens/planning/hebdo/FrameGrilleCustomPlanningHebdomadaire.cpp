/*
 * Turns the user's planning settings and the base's time parameters into the options, dimensions
 * and configuration choices of a weekly grid. The option, orientation and hint methods read the
 * settings at each call and keep no copy, so a changed setting counts the next time they are
 * called. Options and configuration both start from what the general grid frame gives, and only
 * the weekly differences are written over it.
 */
#include "screens/planning/hebdo/FrameGrilleCustomPlanningHebdomadaire.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "domain/enums/GenreElementGrille.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "domain/temps/ParametresTemps.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

// A virtual call made inside a base constructor does not reach this class's override, hence the
// call here. For the same reason, a further derived class that overrides the buttons must call its
// own version from its own constructor.
TFrameGrilleCustomPlanningHebdomadaire::TFrameGrilleCustomPlanningHebdomadaire(TFrameEnsembleGrille* AOwner,
                                                                               TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrille(AOwner, AGenreElementGrille)
{
    // The base frame laid its own buttons out before this frame existed.
    InitialiserBoutonsTitre();
}

TFrameGrilleCustomPlanningHebdomadaire::~TFrameGrilleCustomPlanningHebdomadaire() = default;

TParametresUtilisateur& TFrameGrilleCustomPlanningHebdomadaire::Parametres() const
{
    // The frame needs a parent set that has user parameters: both pointers are followed without a
    // test.
    return *FrameParente()->ParametresUtilisateur();
}

Possede<TOptionsGrille> TFrameGrilleCustomPlanningHebdomadaire::CreerOptionsGrille()
{
    Possede<TOptionsGrille> options = TFrameGrille::CreerOptionsGrille();
    FixerTaillesPlanning(*options);
    // A slice is a week in these grids. The value is written after the planning sizes, so the
    // user's number of weeks is the one that stays.
    options->Taille.MIN_TRANCHES_VISIBLES = Parametres().NombreSemainePlanning();
    return options;
}

void TFrameGrilleCustomPlanningHebdomadaire::GetParametresGrille(Possede<TOptionsGrille>& AOptions,
                                                                 bool& ATranchesVerticales, bool& AAfficherHint)
{
    // Goes through the virtual method, so a derived frame that changes its options is followed
    // here too; whatever AOptions held before is replaced.
    AOptions = CreerOptionsGrille();
    ATranchesVerticales = JoursVerticaux();
    AAfficherHint = Parametres().AffichageHintDatePlanningHebdommadaire();
}

bool TFrameGrilleCustomPlanningHebdomadaire::JoursVerticaux() const
{
    return Parametres().AfficherLesJoursVerticalementPlanning();
}

void TFrameGrilleCustomPlanningHebdomadaire::DimensionnerInfoGrille(TInfoGrille& AModele, int32_t)
{
    // One row per place of the day, with a floor of one: 20 places give 20 rows, and 0 places
    // still give 1. The model's own corridors and slices are handed back to it, so only the days
    // and rows are decided here.
    const uint32_t places = XiB()->ParametresTemps()->PlacesParJour();
    (void)AModele.Dimensionner(GetJoursAAfficher(), AModele.ListeCouloirs(), AModele.Tranches(),
                               int32_t(std::max<uint32_t>(places, 1)), 0);
}

void TFrameGrilleCustomPlanningHebdomadaire::InitialiserBoutonsTitre()
{
    ActiverBoutonConfiguration(Txt_(u"SupGrilleZoomParametresEmploisDuTemps"));
}

TypeParametrageFicheConfigurationGrille TFrameGrilleCustomPlanningHebdomadaire::GetParametrageConfiguration() const
{
    TypeParametrageFicheConfigurationGrille r = TFrameGrille::GetParametrageConfiguration();
    // With several resources the first one decides the kind; with none, the kind comes from the
    // grid's element, so the dialog has one even on an empty grid.
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    r.FGenreOngletCours = ressources.empty() ? GenreRessourceExDuGenreElementGrille(GenreElementGrille())
                                             : ressources.front().Genre;
    r.FAvecHintGrilleVisible = true;
    r.FTexteTranche = Txt_(u"SupConstHeures");
    r.FTexteHoraire = Txt_(u"SupConstSemaine");
    r.FTypeTranche = TypeParametreTranche::pt_Semaine;
    r.FAvecDureeHebdo = true;
    return r;
}

} // namespace orv

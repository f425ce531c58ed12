/*
 * Gives the base grid frame its settings for a one-week day grid: cell sizes, orientation, the
 * days and places to lay out, and the configuration dialog's parameters. GetParametresGrille
 * gathers the options and the orientation in one answer and gets both through virtual methods, so
 * an override in a derived frame counts there too. The sizes come from the public Tailles field,
 * and the places and working days from the time parameters of the open base, which must therefore
 * exist before the options or the dimensions are asked for.
 */
#include "screens/planning/emploidutemps/FrameGrilleCustomOZM.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <climits>

namespace orv {

TypeGenreRessourceEx GenreOngletCoursDuGenreElement(TypeGenreElementGrille AGenre)
{
    switch (AGenre) {
    case TypeGenreElementGrille::geg_Professeur: return TypeGenreRessourceEx::ProfesseurEx;
    case TypeGenreElementGrille::geg_Classe:
    case TypeGenreElementGrille::geg_Cours:
    case TypeGenreElementGrille::geg_Eleve:
    case TypeGenreElementGrille::geg_DemandeReservation: return TypeGenreRessourceEx::ClasseEx;
    case TypeGenreElementGrille::geg_Salle: return TypeGenreRessourceEx::SalleEx;
    case TypeGenreElementGrille::geg_Groupe: return TypeGenreRessourceEx::GroupeEx;
    }
    // Reached only by a value outside the cases above, since each of them returns.
    return TypeGenreRessourceEx::InvalideEx;
}

TFrameGrilleCustomOZM::TFrameGrilleCustomOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrille(AOwner, AGenreElementGrille)
{
    ActiverBoutonConfiguration(Txt_(u"SupGrilleZoomParametresEmploisDuTemps"));
}

TFrameGrilleCustomOZM::~TFrameGrilleCustomOZM() = default;

Possede<TOptionsGrille> TFrameGrilleCustomOZM::CreerOptionsGrille()
{
    // The inherited options come first and only the fields below are replaced; the others keep the
    // base frame's values.
    Possede<TOptionsGrille> options = TFrameGrille::CreerOptionsGrille();
    options->Taille.MIN_TAILLE_TRANCHE = Tailles.MinTailleTranche;
    // INT32_MAX lifts the upper limit on both axes, so only the minimum sizes bind.
    options->Taille.MAX_TAILLE_TRANCHE = INT32_MAX;
    options->Taille.MAX_TAILLE_HORAIRE = INT32_MAX;
    // Written to the entry of the theme these options carry, not to every theme.
    options->PaintTheme(options->Theme()).TAILLE_POLICE_BLOC = Tailles.TaillePoliceBloc;
    // At least 1, because the next line divides by it.
    const int32_t placesParHeure = std::max<int32_t>(1, int32_t(XiB()->ParametresTemps()->PlacesParHeure()));
    // Integer division, then the floor: with the default sizes, 1 place an hour gives 18, 2 give
    // 9, and 4 give 18 / 4 = 4, raised to 5.
    options->Taille.MIN_TAILLE_HORAIRE = std::max(Tailles.HauteurHeureMinimum / placesParHeure, Tailles.MinTailleHoraireMinimum);
    return options;
}

void TFrameGrilleCustomOZM::GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                                                bool& AAfficherHint)
{
    AOptions = CreerOptionsGrille();
    ATranchesVerticales = JoursVerticaux();
    AAfficherHint = true;
}

bool TFrameGrilleCustomOZM::JoursVerticaux() const
{
    return FrameParente()->ParametresUtilisateur()->AfficherLesJoursVerticalementOZM();
}

void TFrameGrilleCustomOZM::DimensionnerInfoGrille(TInfoGrille& AModele, int32_t)
{
    // Only working days enter the list, in week order, so a closed Wednesday leaves no gap:
    // Thursday follows Tuesday directly. The day numbers themselves are passed on, not positions
    // in the list. A base with 0 places a day still gets one, and the tag has no influence.
    const TParametresTemps& temps = *XiB()->ParametresTemps();
    std::vector<int32_t> jours;
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (temps.JoursOuvres().EstUnJourOuvre(j))
            jours.push_back(int32_t(j));
    (void)AModele.Dimensionner({0}, {0}, jours, std::max<int32_t>(1, int32_t(temps.PlacesParJour())), 0);
}

TypeParametrageFicheConfigurationGrille TFrameGrilleCustomOZM::GetParametrageConfiguration() const
{
    TypeParametrageFicheConfigurationGrille r = TFrameGrille::GetParametrageConfiguration();
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    // A resource on show decides before the frame's own kind: a course frame showing a group gives
    // GroupeEx, while the same frame left empty falls back on ClasseEx. Only the first resource is
    // looked at.
    r.FGenreOngletCours = ressources.empty() ? GenreOngletCoursDuGenreElement(GenreElementGrille())
                                             : ressources.front().Genre;
    r.FAvecOngletGrilleNombreJourMaximunVisible = false;
    r.FAfficherLesCoursVertical = TypeParametreUtilisateurVertical::puv_Ozm;
    r.FTexteTranche = Txt_(u"SupConstHeures");
    r.FTexteHoraire = Txt_(u"SupConstJours");
    return r;
}

} // namespace orv

/*
 * Supplies what the tabbed grid frame needs to show a resource planning: tab labels, model
 * dimensions, the model object, display options and the configuration sheet's parameters. Labels
 * and dimensions both start from a day tag, so a tab and its grid speak of the same day. User
 * settings are read again through Parametres() at each call and no copy is kept here; the only
 * value the frame stores itself is FReglages, fixed at construction. A derived frame can replace
 * single pieces, as the general planning does with the message for an empty selection.
 */
#include "screens/planning/plannings/FrameGrillePlanningRessource.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "grid/planning/InfoGrilleCoursPlanning.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

// The virtual calls in this body reach this class's overrides at most, not those of
// TFrameGrillePlanningGeneral, whose own part is not built yet at this point.
TFrameGrillePlanningRessource::TFrameGrillePlanningRessource(TFrameEnsembleGrille* AOwner,
                                                             TypeGenreElementGrille AGenreElementGrille,
                                                             const TReglagesPlanningRessource& AReglages)
    : TFrameGrilleAvecOngletEtRadioBouton(AOwner, AGenreElementGrille), FReglages(AReglages)
{
    // The base frames laid their own buttons out before this frame existed.
    InitialiserBoutonsTitre();
    // FReglages is already set by the initialiser list, so CreerOptionsGrille can read it from
    // here on.
    CreerGrille();
    FTitreFrame = Txt_(u"EcrAffPlanningTitrePlanningRessource");
    FEtendreBoutonSelectionCours = true;
}

TFrameGrillePlanningRessource::~TFrameGrillePlanningRessource() = default;

TParametresUtilisateur& TFrameGrillePlanningRessource::Parametres() const
{
    // Dereferenced without a test: the parent set must have its user settings before a method here
    // reads them.
    return *FrameParente()->ParametresUtilisateur();
}

void TFrameGrillePlanningRessource::InitialiserBoutonsTitre()
{
    const TypeGenreElementGrille genre = GenreElementGrille();
    if (genre == TypeGenreElementGrille::geg_Professeur || genre == TypeGenreElementGrille::geg_Salle)
        ActiverBoutonAide(QStringLiteral("MFichePlanningParJour"));
    ActiverBoutonConfiguration(Txt_(u"EcrAffPlanningConfigurer"));
}

QStringList TFrameGrillePlanningRessource::GetLibellesOnglets() const
{
    QStringList libelles;
    const TParametresTemps* temps = XiB()->ParametresTemps();
    const TypeDomaine& semaines = Parametres().DomaineAffichage();
    for (int32_t tag : GetTagsOnglets()) {
        QString court, long_;
        // The label is emptied for the week's tag, without time parameters, or when the day cannot
        // be labelled, which also drops anything half filled. It is still appended, so label i
        // stays that of tag i.
        if (tag == cTagSemaine || temps == nullptr
            || !TInfoCommuneGrilleCours::RemplirLibellesJour(*temps, TypeJourOV(tag), semaines, court, long_))
            court = QString();
        libelles << court;
    }
    return libelles;
}

// Sets the model's days and places and hands it back its own rows. Tag 3 gives the single day 3; a
// tag outside 1 to 7 gives the whole list of days to show.
void TFrameGrillePlanningRessource::DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag)
{
    // The week's tag, and the tag of the grid made before any tab, show every day.
    const std::vector<int32_t> jours = ATag >= 1 && ATag <= 7 ? std::vector<int32_t>{ATag} : GetJoursAAfficher();
    const uint32_t places = XiB()->ParametresTemps()->PlacesParJour();
    // A new model has no corridor yet: one, where the courses lie.
    TypeListeCouloirs couloirs = AModele.ListeCouloirs();
    // Corridors already in the model are kept, so sizing it again does not reduce it to one.
    if (couloirs.empty())
        couloirs = {0};
    (void)AModele.Dimensionner(jours, couloirs, AModele.Tranches(), int32_t(std::max<uint32_t>(places, 1)), 0);
}

Possede<TInfoGrille> TFrameGrillePlanningRessource::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    auto* planning = dynamic_cast<TInfoCommuneGrilleCoursPlanning*>(AInfoCommune);
    // A null argument ends here too, since the cast then also yields null.
    if (planning == nullptr)
        throw Exception(QStringLiteral("Le planning des ressources demande des informations de grille de planning."));
    return FairePossede<TInfoGrilleCoursPlanning>(planning);
}

Possede<TOptionsGrille> TFrameGrillePlanningRessource::CreerOptionsGrille()
{
    Possede<TOptionsGrille> options = TFrameGrilleAvecOngletEtRadioBouton::CreerOptionsGrille();
    FixerTaillesPlanning(*options);
    // The user's number of rows and the legend width are written last, so they hold whatever the
    // inherited options and the planning sizes put there before.
    options->Taille.MIN_TRANCHES_VISIBLES = Parametres().NombreRessourcePlanning();
    options->Taille.MAX_TAILLE_LEGENDE_TRANCHE = FReglages.LargeurMaxLegendeTranche;
    return options;
}

bool TFrameGrillePlanningRessource::JoursVerticaux() const
{
    return Parametres().AfficherLesJoursVerticalementPlanning();
}

void TFrameGrillePlanningRessource::GetParametresGrille(Possede<TOptionsGrille>& AOptions,
                                                        bool& ATranchesVerticales, bool& AAfficherHint)
{
    AOptions = CreerOptionsGrille();
    ATranchesVerticales = JoursVerticaux();
    AAfficherHint = false;
}

TypeParametrageFicheConfigurationGrille TFrameGrillePlanningRessource::GetParametrageConfiguration() const
{
    TypeParametrageFicheConfigurationGrille r = TFrameGrilleAvecOngletEtRadioBouton::GetParametrageConfiguration();
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    // The first resource shown decides the kind of the course tab, even if others follow: a
    // collection starting with a class gives the class kind. With no resource, the frame's own
    // kind is used.
    r.FGenreOngletCours = ressources.empty() ? GenreRessourceExDuGenreElementGrille(GenreElementGrille())
                                             : ressources.front().Genre;
    r.FTexteTranche = Txt_(u"SupConstHeures");
    r.FTexteHoraire = Txt_(u"SupAffRessource");
    r.FTypeTranche = TypeParametreTranche::pt_Ressource;
    return r;
}

QString TFrameGrillePlanningRessource::GetMessageAucuneRessource() const
{
    switch (GenreElementGrille()) {
    case TypeGenreElementGrille::geg_Professeur: return Txt_(u"EcrAffPlanningAucuneSelectionProf");
    case TypeGenreElementGrille::geg_Classe: return Txt_(u"EcrAffPlanningAucuneSelectionClasse");
    case TypeGenreElementGrille::geg_Salle: return Txt_(u"EcrAffPlanningAucuneSelectionSalle");
    default: return QStringLiteral(" ");
    }
}

} // namespace orv

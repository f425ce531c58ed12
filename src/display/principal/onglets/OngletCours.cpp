/*
 * Describes the displays of the courses' tab and builds those named in the caller's key set. Two
 * levels of rights apply: one condition covers the tab as a whole, another only the free-room
 * search.
 */
#include "display/principal/onglets/OngletCours.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using D = TypeDroitArbre;

const std::vector<TDescriptionAffichage>& TableCours()
{
    // GRILLEINDISPO and GRILLEINDISPONG share their display name and texts but differ in frame
    // class, so the key set decides which grid appears. Given both of them and GRILLEOZMNG,
    // PremiereCle returns GRILLEOZMNG, which it compares as GRILLEI; without it, GRILLEINDISPO
    // wins as the shorter prefix.
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstAfficherLaListe", {}},
        {"GRILLEINDISPO", "AffichageContrainteRessource", L::Onglet, nullptr, "TFicheAffichageDonneeGrilleOzM",
         "EcrAffDonneeProfesseurHintGrilleOccProfs", "EcrMenusLaGrille", {}},
        {"GRILLEINDISPONG", "AffichageContrainteRessource", L::Onglet, nullptr, "TFicheAffichageGrilleIndispoCours",
         "EcrAffDonneeProfesseurHintGrilleOccProfs", "EcrMenusLaGrille", {}},
        {"GRILLEOZMNG", "AffichageEmploiDuTemps", L::Onglet, nullptr, "TFicheAffichageGrilleOZM",
         "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", {}},
        {"PLANNINGGENERALNG", "AFFICHAGEPLANNING", L::Aucune, nullptr, "TFicheAffichageGrillePlanningGeneral",
         "EcrAffDonneeCoursPlanningGeneral", "EcrMenusAfficherPlanningGeneral", {}},
        {"RESERVATIONSALLE", "AffichageRechercheSalle", L::Onglet, nullptr, "TFicRechercheSallesLibres",
         "EcrAffDonneeCoursHintRechercheSalle", "EcrMenusSalleLibreCours", conditions::Droit(D::RechercheDeSalle)},
    };
    return table;
}

} // namespace

TOngletCours::TOngletCours(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                           const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFicheListeCours2"))
{
    // CoursConsult governs the tab itself, so the rows do not repeat it.
    LierOnglet({"SupConstCours1"}, conditions::Droit(D::CoursConsult));
    ConstruireSelonCles(TableCours(), AEnsemble);
}

} // namespace orv

/*
 * Describes the rooms' tab in a table and has the base class build the rows named by the key set.
 * The tab itself has no condition, so its updates only refresh its name; free-room search and hour
 * counts each depend on a right of their own.
 */
#include "display/principal/onglets/OngletSalles.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using P = TypePublipostage;
using D = TypeDroitArbre;

// The texts are translation keys read at each update, and some are shared with other tabs, so a
// key's wording may speak of teachers or classes. INTERVENANT is the only row with mail merge:
// Option1 gives its letter and SMS options the list [1].
const std::vector<TDescriptionAffichage>& TableSalles()
{
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstAfficherLaListe", {}},
        {"GRILLEINDISPONG", "AffichageContrainteRessource", L::Onglet, nullptr, "TFicheAffichageGrilleIndispo",
         "EcrAffDonneeProfesseurHintGrilleOccProfs", "EcrMenusLaGrille", {}},
        {"GRILLEOZMNG", "AffichageEmploiDuTemps", L::Onglet, nullptr, "TFicheAffichageGrilleOZM",
         "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", {}},
        {"PLANNINGHEBDONG", "AffichagePlanningHebdomadaire", L::Onglet, nullptr,
         "TFicheAffichageGrillePlanningHebdomadaire", "EcrAffPlanningClasseHintParSemaine",
         "EcrMenusPlanningHebdoParClasse", {}},
        {"PLANNINGRESSNG", "AFFICHAGEPLANNING", L::Onglet, nullptr, "TFicheAffichageGrillePlanningRessource",
         "EcrAffPlanningRessourceHintEnListe", "EcrMenusPlanningParRessource", {}},
        {"OCCUPATION", "AffichageStatistiques", L::Autre, "TFicheListeSallesTauxOccupation", "TFicheAffichageNulle",
         "EcrAffDonneeSalleHintTauxOccupation", "EcrMenusTauxOccupation", {}},
        {"INTERVENANT", "AFFICHAGEEQUIPEPEDAGOGIQUE", L::Onglet, nullptr, "TFicheAffEquipePedagogique",
         "EcrMenusLesIntervenants", "EcrAffDonneeClasseHintListeIntervenants", {}, P::Option1},
        {"GROUPESALLE", "AFFICHAGEGROUPE", L::Onglet, nullptr, "TFicheGeneration", "EcrMenusGroupeSalle",
         "EcrAffDonneeClasseHintGroupeSalle", {}},
        {"RESERVATIONSALLE", "AffichageRechercheSalle", L::Onglet, nullptr, "TFicRechercheSallesLibres",
         "EcrAffDonneeSalleHintRechercheSalle", "EcrMenusSalleLibre", conditions::Droit(D::ReservationDeSalle)},
        {"SERVICE", "AffichageDecompteHoraire", L::Aucune, nullptr, "TFicheAffichageServices",
         "SupConstLesDecomptesHoraires", "EcrMenusDecompteHoraire", conditions::Droit(D::ServicesSallesConsult)},
    };
    return table;
}

} // namespace

TOngletSalles::TOngletSalles(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                             const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFicheListeSalle"))
{
    LierOnglet({"SupConstSalles1"});
    // With an empty set, this call alone hides the tab, since the handler bound above never
    // touches the visibility flags. It must therefore run after LierOnglet, whose assignment would
    // replace the hiding handler.
    ConstruireSelonCles(TableSalles(), AEnsemble);
}

} // namespace orv

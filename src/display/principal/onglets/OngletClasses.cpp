/*
 * Describes the displays of the promotions' tab in one static table and builds those whose keys
 * the caller asks for. Each row joins a key to its list mode, frame class, texts, visibility
 * condition and mail-merge option. The constructor gives the base class the tab's list, binds the
 * tab's name, then passes the table and the key set on together. The conditions receive the
 * IMondeArbrePrincipal when they are evaluated and store none, so the same table serves tabs built
 * with different contexts.
 */
#include "display/principal/onglets/OngletClasses.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using P = TypePublipostage;
using D = TypeDroitArbre;

// Returns a reference to a function-local static, which stays valid after the call and is
// initialised once.
const std::vector<TDescriptionAffichage>& TableClasses()
{
    // The list class is null except in OCCUPATION, the one L::Autre row, which brings its own
    // list. SERVICE depends on a right, APPMATIERE on the modules switch and LISTEELEVES on
    // student management; the other rows carry no condition. Keys are unique within the table. The
    // two texts of GRILLEINDISPONG are also used by the courses' and groups' tabs, so rewording
    // them shows in all three.
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstAfficherLaListe", {}},
        {"COMPOSANTE", "AffichageParties", L::Onglet, nullptr, "TFicheAffichageParties", "EcrAffPartiesPartiesDe",
         "EcrAffDonneeClasseHintPartitions", {}},
        {"GRILLEINDISPONG", "AffichageContrainteRessource", L::Onglet, nullptr, "TFicheAffichageGrilleIndispo",
         "EcrAffDonneeProfesseurHintGrilleOccProfs", "EcrMenusLaGrille", {}, P::SansOptions},
        {"GRILLEOZMNG", "AffichageEmploiDuTemps", L::OngletPrimaireSeule, nullptr, "TFicheAffichageGrilleOZM",
         "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", {}},
        {"PLANNINGHEBDONG", "AffichagePlanningHebdomadaire", L::Onglet, nullptr,
         "TFicheAffichageGrillePlanningHebdomadaire", "EcrAffPlanningClasseHintParSemaine",
         "EcrMenusPlanningHebdoParClasse", {}},
        {"PLANNINGRESSNG", "AFFICHAGEPLANNING", L::Onglet, nullptr, "TFicheAffichageGrillePlanningRessource",
         "EcrAffPlanningRessourceHintEnListe", "EcrMenusPlanningParRessource", {}},
        {"COURSRESSOURCE", "AffichageListeDesCoursDeRessource", L::Onglet, nullptr,
         "TFicheAffichageCoursDeRessource", "SupConstRecapitulatifCoursDiplome", "EcrMenusLesCoursDiplome", {}},
        {"SERVICE", "AffichageDecompteHoraire", L::Aucune, nullptr, "TFicheAffichageServices",
         "SupConstLesDecomptesHoraires", "EcrMenusDecompteHoraire", conditions::Droit(D::ServicesClassesConsult)},
        {"DEBUTCOURS", "AffichageDebutDesCours", L::Onglet, nullptr, "TFicheAffichageDebutCours",
         "SupConstDebutDesCours", "EcrMenusDebutDesCours", {}},
        {"INTERVENANT", "AFFICHAGEEQUIPEPEDAGOGIQUE", L::Onglet, nullptr, "TFicheAffEquipePedagogique",
         "EcrMenusLesIntervenants", "EcrAffDonneeClasseHintListeIntervenants", {}, P::Option1},
        {"APPMATIERE", "AFFICHAGECURSUS", L::Onglet, nullptr, "TFicheAffichageApportMatiere", "EcrMenusApports",
         "SupConstLes_apports_matière4", conditions::ModulesEtCursusActives()},
        {"LISTEELEVES", "AFFICHAGEELEVE", L::Onglet, nullptr, "TFicheAffEleves", "EcrMenusEleves",
         "EcrAffDonneeClasseHintEleves", conditions::GestionParEleves(), P::Option0},
        {"OCCUPATION", "AffichageStatistiques", L::Autre, "TFicheListeSallesTauxOccupation", "TFicheAffichageNulle",
         "EcrAffDonneeSalleHintTauxOccupation", "EcrMenusTauxOccupation", {}},
        {"PRESENCE", "AffichageSemainePresence", L::Onglet, nullptr, "TFicheAffichageDomaineDePresence",
         "EcrAffDonneeProfesseurHintListeDomainesDePresence", "EcrMenusPresents", {}},
        {"LIENS", "AffichageLienEntreParties", L::Onglet, nullptr, "TFicheAffichageLiens",
         "SupConstLes_liens_entre_parties4", "EcrMenusLiens", {}},
        {"MATIEREPERSO", "AffichageMatieresPerso", L::Onglet, nullptr, "TFicheAffichageMatierePerso",
         "SupConstLibelleslongsMatieres", "SupOngletClassesDescriptionLibellelongMatiere", {}},
        {"OCCUPATIONMATIERE", "AffichageVolumeHoraireMatiereSemaine", L::Onglet, nullptr,
         "TFicheAffichageOccupationMatiere", "SupConstOccupationMatiere",
         "SupOngletClassesDescriptionOccupationMatiere", {}},
    };
    return table;
}

} // namespace

// AEnsemble selects rows by exact key: for LISTE, SERVICE and a key absent from the table, only
// the first two can yield a display. The conditions are a separate matter, so a requested SERVICE
// still depends on ServicesClassesConsult.
TOngletClasses::TOngletClasses(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                               const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFicheListeClasse"))
{
    LierOnglet({"SupConstDiplomes2"});
    ConstruireSelonCles(TableClasses(), AEnsemble);
}

} // namespace orv

/*
 * Describes the teachers' tab: one table row per display, with its key, picture, list, frame,
 * texts, condition and mail merge. The constructor binds the tab to the right to consult teachers,
 * then lets the base class pick the rows whose key is in the set. A row's condition acts later, on
 * each update, so a display refused by a right is still built and only hidden. The tab's condition
 * and those of the rows are separate handlers.
 */
#include "display/principal/onglets/OngletProfesseurs.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using P = TypePublipostage;
using D = TypeDroitArbre;

// Row order is the order of the displays, whatever the order of the keys, but it does not decide
// which one opens. With CFABASESTATUTAIRE, COURSRESSOURCE and GRILLEOZMNG, the displays are built
// as GRILLEOZMNG, COURSRESSOURCE, CFABASESTATUTAIRE, and the tab opens on the last of them,
// because PremiereCle ranks it first.
const std::vector<TDescriptionAffichage>& TableProfesseurs()
{
    // An empty condition leaves the display's visibility flags alone. A row that stops before the
    // mail merge field, as SERVICE and the two archives do, gets none. Keys, pictures and class
    // names are read as Latin-1 but the texts as UTF-8, so an accented translation key works only
    // in the two text fields.
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstAfficherLaListe", {}, P::SansOptions},
        {"IDENTITE", "AffichageFiche", L::Onglet, nullptr, "TFicheAffichageInfosProfIdent",
         "EcrAffDonneeProfesseurHintIdentite", "EcrMenusFicheEnseignant", {}, P::SansOptions},
        {"GRILLEINDISPONG", "AffichageContrainteRessource", L::Onglet, nullptr, "TFicheAffichageGrilleIndispo",
         "EcrAffDonneeProfesseurHintGrilleOccProfs", "EcrMenusLaGrille", {}, P::SansOptions},
        {"GRILLEOZMNG", "AffichageEmploiDuTemps", L::Onglet, nullptr, "TFicheAffichageGrilleOZM",
         "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", {}, P::SansOptions},
        {"PLANNINGHEBDONG", "AffichagePlanningHebdomadaire", L::Onglet, nullptr,
         "TFicheAffichageGrillePlanningHebdomadaire", "EcrAffPlanningClasseHintParSemaine",
         "EcrMenusPlanningHebdoParClasse", {}, P::SansOptions},
        {"PLANNINGRESSNG", "AFFICHAGEPLANNING", L::Onglet, nullptr, "TFicheAffichageGrillePlanningRessource",
         "EcrAffPlanningRessourceHintEnListe", "EcrMenusPlanningParRessource", {}, P::SansOptions},
        {"COURSRESSOURCE", "AffichageListeDesCoursDeRessource", L::Onglet, nullptr,
         "TFicheAffichageCoursDeRessource", "SupConstServicesParEnseignants", "EcrMenusLesCoursEnseignant", {},
         P::SansOptions},
        {"SERVICE", "AffichageDecompteHoraire", L::Aucune, nullptr, "TFicheAffichageServices",
         "SupConstLesDecomptesHoraires", "EcrMenusDecompteHoraire", conditions::Droit(D::ServicesProfsConsult)},
        {"DEBUTCOURS", "AffichageDebutDesCours", L::Onglet, nullptr, "TFicheAffichageDebutCours",
         "SupConstDebutDesCours", "EcrMenusDebutDesCours", {}, P::SansOptions},
        {"OCCUPATION", "AffichageStatistiques", L::Autre, "TFicheListeSallesTauxOccupation", "TFicheAffichageNulle",
         "EcrAffDonneeSalleHintTauxOccupation", "EcrMenusTauxOccupation", conditions::Droit(D::EnseignantsOccConsult),
         P::SansOptions},
        {"PRESENCE", "AffichageSemainePresence", L::Onglet, nullptr, "TFicheAffichageDomaineDePresence",
         "EcrAffDonneeProfesseurHintListeDomainesDePresence", "EcrMenusPresents", {}, P::SansOptions},
        {"PROGRAMME", "AffichageContenus", L::Onglet, nullptr, "TFicheAffichageProgramme", "SupConstProgramme",
         "EcrMenusProgramme", {}, P::SansOptions},
        {"ARCHIVELETTRETYPE", "AffichageCourriersEnvoyes", L::Autre, "TFicheListeLettresEnvoyees",
         "TFicheAffichageLettreEnvoyee", "SupConstListeArchiveCourrier", "EcrMenusArchiveCourriers",
         conditions::ImpressionsOuMails()},
        {"ARCHIVESMSTYPE", "AffichageSmsEnvoyes", L::Aucune, nullptr, "TFicheOVSMSEnvoye", "SupConstListeArchiveSMS",
         "EcrMenusArchiveSMS", conditions::Droit(D::ActivationEmissionSMS)},
        {"CFABASESTATUTAIRE", "AffichageListeCCCA", L::Autre, "TFicheListeProfesseursCFA", "TFicheAffichageNulle",
         "SupConstBase_annuelle_statutaire3", "SupConstAfficherBaseAnnuelleStatutaire", conditions::CFAEtOccupation(),
         P::SansOptions},
        {"CFASUIVIHEBDO", "AffichageRealiseParSemaine", L::Autre, "TFicheListeProfesseursCFA",
         "TFicheSuiviHebdomadaireCFA", "SupConstSuivi_par_semaine3", "SupConstAfficherSuiviParSemaine",
         conditions::CFAEtOccupation(), P::SansOptions},
        {"CFAECARTST3", "AffichageTempsNonUtilise", L::Autre, "TFicheListeEcartsT3ProfesseursCFA",
         "TFicheAffichageNulle", "EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA", "EcrMenusAfficherEcartT3",
         conditions::CFAEtOccupation(), P::SansOptions},
        {"CFARECAPANNUEL", "AffichageTableau", L::Autre, "TFicheListeProfesseursCFA", "TFicheAffichageNulle",
         "SupConstRécapitulatif_annuel3", "SupConstAfficherRecapitulatifAnnuel", conditions::CFAEtOccupation(),
         P::SansOptions},
    };
    return table;
}

} // namespace

// The list class given here serves the rows of kind Onglet. The rows of kind Autre replace it with
// their own, as the occupancy and CFA ones do, and those of kind Aucune ignore it.
TOngletProfesseurs::TOngletProfesseurs(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                                       const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFicheListeProfesseur"))
{
    LierOnglet({"SupConstEnseignants1"}, conditions::Droit(D::EnseignantsConsult));
    // Automatic mode is only the starting value: an empty key set makes the next call switch it to
    // manual, so this line has to stay before it.
    ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Automatique;
    ConstruireSelonCles(TableProfesseurs(), AEnsemble);
}

} // namespace orv

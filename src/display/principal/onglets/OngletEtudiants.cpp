/*
 * Describes the displays of the students' tab and builds those named in the caller's key set. The
 * tab as a whole depends on student management, while the two archive displays add conditions on
 * rights. Most texts are given by identifier, but the absence displays pass the constants of
 * Messages.h.
 */
#include "display/principal/onglets/OngletEtudiants.h"

#include "display/principal/onglets/ConditionsAffichage.h"
#include "display/principal/onglets/Messages.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using P = TypePublipostage;
using D = TypeDroitArbre;

const std::vector<TDescriptionAffichage>& TableEtudiants()
{
    // ARCHIVELETTRETYPE needs either the printing or the mailing right; the second is asked only
    // when the first is missing. ARCHIVESMSTYPE asks for the SMS right alone. These two rows and
    // COURSMANQUES leave the mail-merge column at its default, and the others set P::SansOptions.
    // A key fixes its frame only within one tab: COMPOSANTE opens TFicheAffLstParties here, but
    // other frames for promotions and groups.
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstAfficherLaListe", {}, P::SansOptions},
        {"IDENTITE", "AffichageFiche", L::Onglet, nullptr, "TFicheAffichageInfosEleve",
         "EcrAffDonneeEleveHintIdentite", "EcrMenusEleveIdentite", {}, P::SansOptions},
        {"COMPOSANTE", "AffichageParties", L::Onglet, nullptr, "TFicheAffLstParties",
         "SupConstLesPartiesEtLesRegroupements", "SupConstAfficherLesPartiesEtLesRegroupements", {},
         P::SansOptions},
        {"GRILLEOZMNG", "AffichageEmploiDuTemps", L::Onglet, nullptr, "TFicheAffichageGrilleOZM",
         "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", {}, P::SansOptions},
        {"COURSRESSOURCE", "AffichageListeDesCoursDeRessource", L::Onglet, nullptr,
         "TFicheAffichageCoursDeRessource", "SupConstRecapitulatifCoursEtudiant", "EcrMenusLesCoursEtudiant", {},
         P::SansOptions},
        {"PRESENCE", "AffichageSemainePresence", L::Onglet, nullptr, "TFicheAffichageDomaineDePresence",
         "EcrAffDonneeProfesseurHintListeDomainesDePresence", "EcrMenusPresents", {}, P::SansOptions},
        {"ARCHIVELETTRETYPE", "AffichageCourriersEnvoyes", L::Autre, "TFicheListeLettresEnvoyees",
         "TFicheAffichageLettreEnvoyee", "SupConstListeArchiveCourrier", "EcrMenusArchiveCourriers",
         conditions::ImpressionsOuMails()},
        {"ARCHIVESMSTYPE", "AffichageSmsEnvoyes", L::Aucune, nullptr, "TFicheOVSMSEnvoye", "SupConstListeArchiveSMS",
         "EcrMenusArchiveSMS", conditions::Droit(D::ActivationEmissionSMS)},
        {"RELEVEABSENCES", "AffichageRecapAbsRetard", L::Onglet, nullptr, "TFicheAffichageReleveAbsences",
         Onglets_RS_ReleveAbsences, Onglets_RS_AfficherReleveAbsences, {}, P::SansOptions},
        {"COURSMANQUES", "AffichageCoursManques", L::Onglet, nullptr, "TFicheListeCoursManques",
         Onglets_RS_CoursManques, Onglets_RS_AfficherCoursManques, {}},
    };
    return table;
}

} // namespace

TOngletEtudiants::TOngletEtudiants(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                                   const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFicheListeEtudiants"))
{
    // Rows such as LISTE carry no condition of their own, as student management is tested here for
    // the whole tab.
    LierOnglet({"EcrOngletDonneeEleves"}, conditions::GestionParEleves());
    // Set explicitly for this tab; the other tab constructors beside it leave the inherited value.
    ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Automatique;
    ConstruireSelonCles(TableEtudiants(), AEnsemble);
}

} // namespace orv

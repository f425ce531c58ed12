/*
 * Describes the displays of the booking requests' tab and builds those named in the caller's key
 * set. The tab depends on the booking-request switch, and its room search also on a right.
 */
#include "display/principal/onglets/OngletDemande.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using D = TypeDroitArbre;

const std::vector<TDescriptionAffichage>& TableDemande()
{
    // GRILLEOZMNG and HISTORIQUE use the same frame class with different lists: the first takes
    // the tab's list, the second names its own. A change to that frame affects both.
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstListeDesDemandes", {}},
        {"RESERVATIONSALLE", "AffichageRechercheSalle", L::Onglet, nullptr, "TFicRechercheSallesLibres",
         "EcrAffDonneeCoursHintRechercheSalle", "EcrMenusSalleLibreCours", conditions::Droit(D::RechercheDeSalle)},
        {"GRILLEOZMNG", "AffichageEmploiDuTemps", L::Onglet, nullptr, "TFicheAffichageGrilleOZMDemandeReservation",
         "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", {}},
        {"HISTORIQUE", "AffichageSuiviDesDemandes", L::Autre, "TFicheListeSuiviDeDemandes",
         "TFicheAffichageGrilleOZMDemandeReservation", "SupOngletDemandeHistorique",
         "SupOngletDemandeAfficherHistorique", {}},
    };
    return table;
}

} // namespace

TOngletDemande::TOngletDemande(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                               const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFicheListeDemandeReservation"))
{
    // The condition reads GestionDemandeReservation from the context it is given at each
    // evaluation, not once at construction.
    LierOnglet({"SupConstDemandeReservation"}, conditions::GestionDemandeReservation());
    ConstruireSelonCles(TableDemande(), AEnsemble);
}

} // namespace orv

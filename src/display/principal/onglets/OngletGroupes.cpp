/*
 * Describes the displays of the groups' tab and builds those named in the caller's key set. The
 * tab itself has no condition; only its student list depends on a switch of the base.
 */
#include "display/principal/onglets/OngletGroupes.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using P = TypePublipostage;

const std::vector<TDescriptionAffichage>& TableGroupes()
{
    // No row names a list class, since none is L::Autre. LISTEELEVES matches the promotions' row,
    // with the same frame, condition and P::Option0, so the two are best changed together.
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstAfficherLaListe", {}},
        {"COMPOSANTE", "AffichageParties", L::Onglet, nullptr, "TFicheAffichageComposantes", "SupConstLes_parties2",
         "SupConstLes_composantes2", {}},
        {"GRILLEINDISPONG", "AffichageContrainteRessource", L::Onglet, nullptr, "TFicheAffichageGrilleIndispo",
         "EcrAffDonneeProfesseurHintGrilleOccProfs", "EcrMenusLaGrille", {}, P::SansOptions},
        {"GRILLEOZMNG", "AffichageEmploiDuTemps", L::OngletPrimaireSeule, nullptr, "TFicheAffichageGrilleOZM",
         "SupConstLemploi_du_temps3", "EcrMenusLEmploiTemps", {}},
        {"COURSRESSOURCE", "AffichageListeDesCoursDeRessource", L::Onglet, nullptr,
         "TFicheAffichageCoursDeRessource", "SupConstRecapitulatifCoursGroupe", "EcrMenusLesCoursGroupe", {}},
        {"LISTEELEVES", "AFFICHAGEELEVE", L::Onglet, nullptr, "TFicheAffEleves", "EcrMenusEleves",
         "EcrAffDonneeClasseHintEleves", conditions::GestionParEleves(), P::Option0},
    };
    return table;
}

} // namespace

TOngletGroupes::TOngletGroupes(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                               const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFicheListeGroupe"))
{
    // Passes a second text identifier after the name, which the other tabs omit; the empty last
    // element leaves the tab without a condition.
    LierOnglet({"SupConstGroupes1", "SupConstRegroupCourt", {}});
    // For GRILLEINDISPONG, GRILLEOZMNG and LISTE, PremiereCle gives GRILLEOZMNG; adding COMPOSANTE
    // makes that key first.
    ConstruireSelonCles(TableGroupes(), AEnsemble);
}

} // namespace orv

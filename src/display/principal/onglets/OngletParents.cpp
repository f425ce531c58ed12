/*
 * Offers the two archive displays of the parents' tab, each under its own condition, while the tab
 * as a whole depends on the base managing students.
 */
#include "display/principal/onglets/OngletParents.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using D = TypeDroitArbre;

const std::vector<TDescriptionAffichage>& TableParents()
{
    static const std::vector<TDescriptionAffichage> table{
        {"ARCHIVELETTRETYPE", "AffichageCourriersEnvoyes", L::Autre, "TFicheListeLettresEnvoyees",
         "TFicheAffichageLettreEnvoyee", "SupConstListeArchiveCourrier", "EcrMenusArchiveCourriers",
         conditions::ImpressionsOuMails()},
        {"ARCHIVESMSTYPE", "AffichageSmsEnvoyes", L::Aucune, nullptr, "TFicheOVSMSEnvoye", "SupConstListeArchiveSMS",
         "EcrMenusArchiveSMS", conditions::Droit(D::ActivationEmissionSMS)},
    };
    return table;
}

} // namespace

// No list class is given to the base: one row names its own and the other has none. A row of kind
// Onglet added here would get an empty list class.
TOngletParents::TOngletParents(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                               const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QString())
{
    // This handler must exist before ConstruireSelonCles, which wraps it when the set is empty.
    LierOnglet({"EcrOngletDonneeParents"}, conditions::GestionParEleves());
    ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Automatique;
    ConstruireSelonCles(TableParents(), AEnsemble);
}

} // namespace orv

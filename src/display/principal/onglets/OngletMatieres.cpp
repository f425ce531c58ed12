/*
 * Holds the displays of the subjects' tab as a table and passes it to the base class, which builds
 * the rows whose key is in the set, in table order.
 */
#include "display/principal/onglets/OngletMatieres.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using D = TypeDroitArbre;

const std::vector<TDescriptionAffichage>& TableMatieres()
{
    static const std::vector<TDescriptionAffichage> table{
        {"LISTE", "AffichageListe", L::Onglet, nullptr, "TFicheAffichageNulle", "SupConstListe",
         "SupConstAfficherLaListe", {}},
        {"CONTRAINTES", "AffichageContrainteMatiere", L::Onglet, nullptr, "TFicheAffichageContraintesMatiere",
         "EcrAffDonneeMatiereHintContraintesMatieres", "SupongletMatieresAfficherContraintes", {}},
        {"SERVICE", "AffichageDecompteHoraire", L::Aucune, nullptr, "TFicheAffichageServices",
         "SupConstLesDecomptesHoraires", "EcrMenusDecompteHoraire", conditions::Droit(D::ServicesMatiereConsult)},
    };
    return table;
}

} // namespace

TOngletMatieres::TOngletMatieres(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
                                 const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QStringLiteral("TFichelisteMatiere"))
{
    // The names and the visibility mode are set before building. On an empty set
    // ConstruireSelonCles wraps OnUpdate and switches the mode to manual, and either of these
    // lines run after it would overwrite that.
    LierOnglet({"SupConstMatieres1"});
    ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Automatique;
    ConstruireSelonCles(TableMatieres(), AEnsemble);
}

} // namespace orv

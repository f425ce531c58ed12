/*
 * Builds a tab whose two displays are fixed, so no key set is taken and both rows of the table are
 * always asked for.
 */
#include "display/principal/onglets/OngletModulesCursus.h"

#include "display/principal/onglets/ConditionsAffichage.h"

namespace orv {

namespace {

using L = TypeListeAffichage;

const std::vector<TDescriptionAffichage>& TableModulesCursus()
{
    static const std::vector<TDescriptionAffichage> table{
        {"MODULES", "AFFICHAGEMODULE", L::Autre, "TFicheListeModules", "TFicheAffichageModule",
         "EcrAffDonneeModuleCursusHintModule", "EcrMenusModuleCursusHintModule", {}},
        {"CURSUS", "AFFICHAGECURSUS", L::Autre, "TFicheListeCursus", "TFicheAffichageCursus",
         "EcrAffDonneeModuleCursusHintCursus", "EcrMenusHintCursus", {}},
    };
    return table;
}

} // namespace

// The tab's own list class stays empty because both rows are of kind Autre and name their list
// themselves.
TOngletModulesCursus::TOngletModulesCursus(TOnglets* ACollection, const QString& AID,
                                           const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QString())
{
    // The empty third text leaves the tab's description untouched on update; the condition is
    // asked again at each update.
    LierOnglet({"SupConstModulesEtCursus", "SupConstModules", {}}, conditions::ModulesEtCursusActives());
    // The opening key must be the Cle of a row in the table.
    ConstruireTous(TableModulesCursus(), QStringLiteral("MODULES"));
}

} // namespace orv

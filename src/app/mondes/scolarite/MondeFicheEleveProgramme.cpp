/*
 * Joins the identity and schooling worlds over one base, the second reading students through the
 * first.
 */
#include "app/mondes/scolarite/MondeFicheEleveProgramme.h"

#include <QWidget>
#include <utility>

namespace orv {

TMondeFicheEleveProgramme::TMondeFicheEleveProgramme(TBaseXiOV& ABase, TCreateurParents ACreateurParents,
                                                     std::function<void()> AEnvoyerEmail)
    : FIdentite(ABase), FScolarite(ABase, FIdentite), FCreateurParents(std::move(ACreateurParents))
{
    // The e-mail command goes to the identity world, which receives the request.
    FIdentite.DefinirEnvoiEmail(std::move(AEnvoyerEmail));
}

TCadreParentsEleve TMondeFicheEleveProgramme::CreerCadreParents(QWidget* AParent)
{
    // An empty std::function would throw if called, so without a creator a default
    // TCadreParentsEleve is returned.
    return FCreateurParents ? FCreateurParents(AParent) : TCadreParentsEleve{};
}

} // namespace orv

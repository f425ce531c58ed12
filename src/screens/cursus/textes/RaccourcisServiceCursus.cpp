/*
 * Each shortcut only supplies a lambda holding its one service call. The wrappers of Enveloppes.h
 * run it on the base's service and turn the outcome into the status returned, so no error handling
 * belongs here.
 */
#include "screens/cursus/textes/RaccourcisServiceCursus.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesCursus.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TStatutOu<uint32_t> CreerCursus(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode)
{
    // The service hands the new cursus number back through n, which becomes the value of the
    // TStatutOu.
    return enveloppes::Creer<IServiceCursus>(ABase, [&](IServiceCursus& s, uint32_t& n) { s.Creer(ALibelle, ACode, n); });
}

TStatut ModifierLibelleCursus(TBaseXiOV& ABase, uint32_t ANumeroCursus, const QString& ALibelle)
{
    return enveloppes::Modifier<IServiceCursus>(ABase, [&](IServiceCursus& s) { s.ModifierLibelle(ANumeroCursus, ALibelle); });
}

TStatut ModifierCodeCursus(TBaseXiOV& ABase, uint32_t ANumeroCursus, const QString& ACode)
{
    return enveloppes::Modifier<IServiceCursus>(ABase, [&](IServiceCursus& s) { s.ModifierCode(ANumeroCursus, ACode); });
}

TStatut ModifierProprioCursus(TBaseXiOV& ABase, const std::vector<uint32_t>& ACursus, uint32_t ANumeroCopieUtilisateur)
{
    return enveloppes::Tableau<IServiceCursus>(ABase, ACursus, [&](IServiceCursus& s, TypeOptionOperationTableau AOption) {
        // AOption is supplied by the wrapper and goes to the service unchanged.
        return s.ModifierProprioTableau(ACursus, ANumeroCopieUtilisateur, AOption);
    });
}

} // namespace orv

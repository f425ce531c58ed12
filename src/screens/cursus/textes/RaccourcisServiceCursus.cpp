#include "screens/cursus/textes/RaccourcisServiceCursus.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesCursus.h"

namespace orv {

TStatutOu<uint32_t> CreerCursus(const QString& ALibelle, const QString& ACode)
{
    return enveloppes::Creer<IServiceCursus>([&](IServiceCursus& s, uint32_t& n) { s.Creer(ALibelle, ACode, n); });
}

TStatut ModifierLibelleCursus(uint32_t ANumeroCursus, const QString& ALibelle)
{
    return enveloppes::Modifier<IServiceCursus>([&](IServiceCursus& s) { s.ModifierLibelle(ANumeroCursus, ALibelle); });
}

TStatut ModifierCodeCursus(uint32_t ANumeroCursus, const QString& ACode)
{
    return enveloppes::Modifier<IServiceCursus>([&](IServiceCursus& s) { s.ModifierCode(ANumeroCursus, ACode); });
}

TStatut ModifierProprioCursus(const std::vector<uint32_t>& ACursus, uint32_t ANumeroCopieUtilisateur)
{
    return enveloppes::Tableau<IServiceCursus>(ACursus, [&](IServiceCursus& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioTableau(ACursus, ANumeroCopieUtilisateur, AOption);
    });
}

} // namespace orv

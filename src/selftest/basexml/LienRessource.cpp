// What a link does unless its class says otherwise.

#include "selftest/basexml/LienRessource.h"

namespace orv {

bool TLienRessource::Comparer(TCorrespondance*, TLienRessource&)
{
    return true;
}

QString TLienRessource::NomClasse() const
{
    return QStringLiteral("TLienRessource");
}

} // namespace orv

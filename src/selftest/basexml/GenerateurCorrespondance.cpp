// What a generator of correspondences does unless its class says otherwise.

#include "selftest/basexml/GenerateurCorrespondance.h"

namespace orv {

bool TGenerateurCorrespondance::TestDebug1(const QString&, const EnsembleCardinal&)
{
    return true;
}

} // namespace orv

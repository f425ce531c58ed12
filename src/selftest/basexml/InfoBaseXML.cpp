// What base information does unless its class says otherwise.

#include "selftest/basexml/InfoBaseXML.h"

namespace orv {

bool TInfoBaseXML::ComparerParametres(const TInfoBaseXML&)
{
    return true;
}

bool TInfoBaseXML::CreerBase(uint32_t, const QString&)
{
    return false;
}

} // namespace orv

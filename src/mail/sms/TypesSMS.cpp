/*
 * Turns positions counted from 1 into vector indexes from 0: position 1 is FSMS[0], 10,000 is
 * FSMS[9999].
 */
#include "mail/sms/TypesSMS.h"

#include <cassert>

namespace orv {

TypeSMS& TypeTabSMS::operator[](int32_t APosition)
{
    assert(APosition >= 1 && APosition <= Capacite);
    // at() still throws when NDEBUG removes the assertion: position 0 becomes a huge index.
    return FSMS.at(size_t(APosition - 1));
}

const TypeSMS& TypeTabSMS::operator[](int32_t APosition) const
{
    assert(APosition >= 1 && APosition <= Capacite);
    return FSMS.at(size_t(APosition - 1));
}

} // namespace orv

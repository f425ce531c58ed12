/*
 * Finds a type's string representation through its DefaultStringRepr attribute, null without one,
 * and supplies a default parse that refuses any text.
 */
#include "core/serialisation/BaseStringRepr.h"

namespace orv {

bool TStringReprDecl::FromStrinRepr(void*, const QString&) const
{
    return false;
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TTypeInfo* AInfos, int32_t)
{
    if (!AInfos)
        return nullptr;
    if (const auto* a = AInfos->Attribut<DefaultStringRepr>())
        return a->FStringRepr_;
    return nullptr;
}

} // namespace orv

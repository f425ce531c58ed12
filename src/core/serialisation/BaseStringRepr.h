#pragma once
// The registry of string representations by type. No representation is registered at
// start-up: they come from the DefaultStringRepr attribute of a type only.
//
//   TClassStringReprDecl d = TInfosGlobalesStringRepr::GetInfo(TypeInfoDomaine(), 8);
//   if (d) texte = d->ToStringRepr(&domaine);

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/InfosGlobales.h"

namespace orv {

class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>
{
public:
    static TClassStringReprDecl CalculerInfo(const TTypeInfo* AInfos, int32_t ASize);
};

} // namespace orv

#pragma once
// The refusal of the calendar service, known by name across the client-server boundary.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/ResultatsBase.h"

namespace orv {

// Answered (not raised) when the default calendar is asked to become the default: the user must
// name the new one instead. An error.
class TResultatBaseAffectationCalendrierParDefaut : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseAffectationCalendrierParDefaut, TResultatBase)
    TResultatBaseAffectationCalendrierParDefaut() = default;
    QString GetStrMessage() override;
};

// Registers the class by name (the module initialiser calls it).
void InitialiserUnite_ResultatsCalendrier();

} // namespace orv

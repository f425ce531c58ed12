#pragma once
// What the call sheet tells the print of attendance sheets: the date chosen.

#include "core/objet/Interface.h"
#include "platform/rtl/DateTime.h"

namespace orv {

struct IFicheAffichageFeuilleAppel : virtual IInterface
{
    ORV_INTERFACE("{8F58A97E-2E7F-4F50-92B9-788F8CAA5F94}")
    virtual TDateTime GetDateChoisie() = 0;
};

} // namespace orv

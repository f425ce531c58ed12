#pragma once
// What the call sheet reads of its display's selector: the working date chosen and whether the
// promotions (0) or the teachers (1) are listed; Choisir switches the list.

#include "core/objet/Interface.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>

namespace orv {

struct IFrameSelecteurPromotionsProfesseurs : virtual IInterface
{
    ORV_INTERFACE("{02062A91-CE5A-4A4A-A9B9-40F0D9E5414D}")
    virtual TDateTime DonnerDate() = 0;
    virtual int32_t DonnerChoix() = 0;
    virtual void Choisir(int32_t AChoix) = 0;
};

} // namespace orv

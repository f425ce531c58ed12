#pragma once
// An object told about language changes in two steps: first asked whether the change to a
// language module is possible, then, once every notifiable has agreed, told to make it.

#include "core/objet/Interface.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

struct INotifiableChangementDeLangue : virtual IInterface
{
    ORV_INTERFACE("{6A839580-0498-4E00-B216-1882F1485993}")
    virtual bool ChangementDeLanguePossible(HMODULE AModule) = 0;
    virtual void EffectuerChangementDeLangue(HMODULE AModule) = 0;
};

} // namespace orv

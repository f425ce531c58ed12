#include "storage/referentiel/ConfigurationBase.h"

#include "data/basexi/BaseXi.h"
#include "domain/parametres/ParametresConfiguration.h"

namespace orv {

TParametresConfiguration* ConfigurationDeBase(const TBaseXi* ABaseXi)
{
    if (!ABaseXi)
        return nullptr;
    for (int32_t i = 0; i < ABaseXi->NombreParametresBase(); ++i)
        if (auto* c = dynamic_cast<TParametresConfiguration*>(ABaseXi->ParametresBase(i)))
            return c;
    return nullptr;
}

} // namespace orv

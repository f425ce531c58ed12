#pragma once
// The sub-trees the report, its printables and its targets write their options into.

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <memory>

namespace orv {

// The sub-tree under the key, made empty when the tree has none (an existing one keeps its
// keys: the writers replace theirs).
inline TProprietes& SousArbrePourEcriture(TProprietes& AProps, const QString& ACle)
{
    if (!AProps.ProprieteExiste(ACle))
        AProps.Ajouter(ACle, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    return *AProps.GetAvecException(ACle).EnProprietes();
}

// The sub-tree under the key; raises the tree's error when it is absent.
inline const TProprietes& SousArbreExige(const TProprietes& AProps, const QString& ACle)
{
    return *AProps.GetAvecException(ACle).EnProprietes();
}

} // namespace orv

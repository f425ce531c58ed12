#pragma once
// The print catalogue of the program: one object registered at start-up under both of its
// interfaces, through which the screens find what they can print. It describes nothing yet:
// the list printing will fill it.
//
//   IPtr<IInterface> c(CreerPartage<TDefinitionImpressionClientOV>().get());
//   TSingletonDictionnaireExtensions::AjouterExtension({IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, c);
//   IPtr<IDefinitionImpressionOV> d = DonnerExtension<IDefinitionImpressionOV>();

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

struct IDefinitionImpression : virtual IInterface
{
    ORV_INTERFACE("{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}")
};

struct IDefinitionImpressionOV : virtual IInterface
{
    ORV_INTERFACE("{954377C1-EB20-4818-A0EB-B252057FC69A}")
};

class TDefinitionImpressionClientOV : public TObjetInterfacable,
                                      public virtual IDefinitionImpression,
                                      public virtual IDefinitionImpressionOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDefinitionImpression, IDefinitionImpressionOV)
};

} // namespace orv

#pragma once
// The print catalogue of the program: one object registered at start-up under both of its
// interfaces, through which the screens find what they can print. It describes no print yet
// (the list printing will fill it); it keeps the print options every print dialog shares, which
// the user's settings file reads and writes (SectionOptionsImpression.h).
//
//   IPtr<IInterface> c(CreerPartage<TDefinitionImpressionClientOV>().get());
//   TSingletonDictionnaireExtensions::AjouterExtension({IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, c);
//   IPtr<IDefinitionImpressionOV> d = DonnerExtension<IDefinitionImpressionOV>();

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TOptionsImpressionCommunOV;

// IDefinitionImpression is declared with the display engines, which find the catalogue.

struct IDefinitionImpressionOV : virtual IInterface
{
    ORV_INTERFACE("{954377C1-EB20-4818-A0EB-B252057FC69A}")
    // The options every print dialog shares (the alert, the e-mail settings), the user's.
    virtual TOptionsImpressionCommunOV& OptionsImpressionCommunOV() = 0;
};

class TDefinitionImpressionClientOV : public TObjetInterfacable,
                                      public virtual IDefinitionImpression,
                                      public virtual IDefinitionImpressionOV
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDefinitionImpression, IDefinitionImpressionOV)

    TDefinitionImpressionClientOV();
    ~TDefinitionImpressionClientOV() override;

    TOptionsImpressionCommunOV& OptionsImpressionCommunOV() override;

private:
    Possede<TOptionsImpressionCommunOV> FOptionsImpressionCommun;
};

} // namespace orv

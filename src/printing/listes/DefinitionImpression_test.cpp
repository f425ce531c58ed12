// The print catalogue is one object under both of its interfaces: registered once, it is found
// through either, and withdrawn from both at once.

#include "printing/listes/DefinitionImpression.h"

#include "core/objet/DictionnaireExtensions.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(DefinitionImpression, UnSeulObjetSousLesDeuxInterfaces)
{
    IPtr<IInterface> catalogue(CreerPartage<TDefinitionImpressionClientOV>().get());
    TSingletonDictionnaireExtensions::AjouterExtension({IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, catalogue);
    IPtr<IDefinitionImpression> d = DonnerExtension<IDefinitionImpression>();
    IPtr<IDefinitionImpressionOV> ov = DonnerExtension<IDefinitionImpressionOV>();
    ASSERT_TRUE(d && ov);
    EXPECT_EQ(static_cast<IInterface*>(d.get()), static_cast<IInterface*>(ov.get()));
    TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
    EXPECT_FALSE(DonnerExtension<IDefinitionImpressionOV>());
}

#include "values/numerique/Type_OrigineConstruction.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(OrigineConstruction, Texte)
{
    QString texte = QStringLiteral("inchangé");
    OrigineConstructionEnChaine(TypeOrigineConstruction::OC_AUTRE, texte);
    EXPECT_EQ(texte, QStringLiteral("Autre"));
    OrigineConstructionEnChaine(TypeOrigineConstruction::OC_NouvelleBase, texte);
    EXPECT_EQ(texte, QStringLiteral("NouvelleBase"));
    // A value read from a damaged record leaves the text alone.
    OrigineConstructionEnChaine(static_cast<TypeOrigineConstruction>(7), texte);
    EXPECT_EQ(texte, QStringLiteral("NouvelleBase"));
}

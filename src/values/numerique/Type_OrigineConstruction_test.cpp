#include "values/numerique/Type_OrigineConstruction.h"

#include "core/serialisation/BaseComparer.h"
#include "values/numerique/Type_GenreService.h"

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

// Stored in one byte, both enumerations are compared as bytes by generic code (the indexes of
// the establishment and service tables).
TEST(OrigineConstruction, ComparesAsAByteByType)
{
    const TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfoOrigineConstruction(), 1);
    ASSERT_EQ(c, &TBaseComparer::ComparerByte);
    const TypeOrigineConstruction nouvelle = TypeOrigineConstruction::OC_NouvelleBase;
    const TypeOrigineConstruction autre = TypeOrigineConstruction::OC_AUTRE;
    EXPECT_EQ(c(&nouvelle, &autre), -1);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(TypeInfoGenreService(), 1), &TBaseComparer::ComparerByte);
    EXPECT_EQ(TypeInfoGenreService()->NomsValeurs.at(3), QStringLiteral("ServiceSalle"));
}

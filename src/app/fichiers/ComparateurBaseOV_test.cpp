// The comparator of two bases of the program: the fields left out and shown, and a product's own
// choice applied once the comparator is made.

#include "app/fichiers/ComparateurBaseOV.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

class TComparateurSansOrdre : public TComparateurBases
{
public:
    using TComparateurBases::TComparateurBases;

protected:
    void RemplirChampsNonCompares(QStringList& AChamps) override { AChamps << QStringLiteral("Ordre"); }
};

} // namespace

TEST(ComparateurBaseOV, ChampsNonComparesEtAffiches)
{
    TInstanciateurComparateurBasesOV instanciateur;
    Possede<TComparateurBases> c = instanciateur.Instancier(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<TComparateurBasesOV*>(c.get()), nullptr);
    EXPECT_EQ(c->ChampsNonCompares(), QStringList({QStringLiteral("Ident"), QStringLiteral("EstExtrait"),
                                                   QStringLiteral("EstExtraite"), QStringLiteral("Ordre")}));
    EXPECT_EQ(c->ChampsAffiches(), QStringList({QStringLiteral("Ident")}));

    // A product's override is what the lists hold once made, however often they are filled.
    TComparateurSansOrdre propre(nullptr, nullptr);
    propre.Initialiser();
    propre.Initialiser();
    EXPECT_EQ(propre.ChampsNonCompares(), QStringList({QStringLiteral("Ordre")}));
    EXPECT_EQ(propre.ChampsAffiches(), QStringList({QStringLiteral("Ident")}));
}

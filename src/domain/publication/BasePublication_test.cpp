// The settings tree held by an in-memory base: the parent reference declared when the base
// completes its referencing, changes undone by a base transaction.

#include "data/testing/BaseXiEssai.h"
#include "data/xi/ExceptionsXi.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "domain/publication/PublicationSurInternet.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A base reduced to a single table, the settings tree. Arbre is a plain pointer to the table
// handed over to AjouterTable, for direct use by the tests.
class TBasePublicationEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;
    TXiPublicationSurInternet* Arbre = nullptr;

protected:
    void InstancierTables() override
    {
        Arbre = AjouterTable(FairePossede<TXiPublicationSurInternet>());
        // Needs Arbre already assigned, since the persistence is built on the table it serves.
        Arbre->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(Arbre));
    }
};

class BasePublication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order is fixed: the fake transaction object is built on the base, then attached to
        // it.
        FBase = TBaseXi::CreerBase<TBasePublicationEssai>(0);
        FTrans = CreerPartage<test::TBaseTransEssai>(FBase.get());
        TSetupBaseXi::SetBaseTrans(FBase.get(), IPtr<IBaseTrans>(FTrans.get()));
    }
    // Detaches the fake transaction before the fixture's members are destroyed. FTrans, declared
    // after FBase, is then released first.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr); }

    // Creates a node and returns its identifier, read back from the stored record because CreerCS
    // returns the record's number, not its Ident.
    uint32_t Categorie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice)
    {
        TypePublicationSurInternet n;
        n.IdentPere = AIdentPere;
        n.Nom = ANom;
        n.Indice = AIndice;
        return FBase->Arbre->Get(FBase->Arbre->CreerCS(n)).Ident;
    }

    Possede<TBasePublicationEssai> FBase;
    IPtr<test::TBaseTransEssai> FTrans;
};

} // namespace

TEST_F(BasePublication, ParentVerifieUneFoisLeReferencementComplete)
{
    // No node 77 exists, yet the creation passes.
    EXPECT_NO_THROW(Categorie(77, QStringLiteral("Avant"), 0)) << "nothing checked before the base completes it";
    FBase->CompleterReferencement();
    // The same kind of missing parent, 78, is now refused at creation.
    EXPECT_THROW(Categorie(78, QStringLiteral("Orphelin"), 0), EExceptionReferencementInvalide);
    // Parent 0 stands for no parent, so a root node is still accepted after the check is switched
    // on.
    const uint32_t espace = Categorie(0, QStringLiteral("Espace"), 0);
    EXPECT_NE(Categorie(espace, QStringLiteral("Onglet"), 0), 0u);
}

TEST_F(BasePublication, TransactionAnnuleeRestaureLArbre)
{
    FBase->CompleterReferencement();
    // Created before the transaction opens, so this node must survive the rollback and serve as
    // parent again.
    const uint32_t espace = Categorie(0, QStringLiteral("Espace"), 0);
    IPtr<ITransactionBase> t = FBase->CreerTransaction(false);
    const uint32_t onglet = Categorie(espace, QStringLiteral("Onglet"), 2);
    // Each path step pairs a name with an index; the 2 must match the index given at creation.
    EXPECT_EQ(FBase->Arbre->IdentDuChemin({{QStringLiteral("Espace"), 0}, {QStringLiteral("Onglet"), 2}}), onglet);
    t->Rollback();
    // 0 is the answer for a path that leads nowhere.
    EXPECT_EQ(FBase->Arbre->IdentDuChemin({{QStringLiteral("Espace"), 0}, {QStringLiteral("Onglet"), 2}}), 0u);
    // Looks from the parent's side as well: its list of children must be undone, not just the path
    // lookup.
    EXPECT_TRUE(FBase->Arbre->NumerosArticlesDePereNumero(FBase->Arbre->IdentEnNumero(espace)).empty());
    // Creating the same parent, name and index again would fail if the rollback had left the key
    // taken.
    EXPECT_NE(Categorie(espace, QStringLiteral("Onglet"), 2), 0u) << "the key was given back";
}

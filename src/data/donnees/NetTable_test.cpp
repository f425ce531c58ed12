/*
 * Takes a small layout of two stored fields through construction, conversion and a reload.
 * TNetSiteTest fills the container and EcrireConteneur dumps it through the table's serialiser, so
 * the tests can compare exact bytes as well as the values read back. The overrides that play no
 * part here simply answer success or zero.
 */
#include "data/donnees/NetTable.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"
#include "values/types/DescripteurType.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The stored article and the in-memory article of a small table.
struct TypeNetSiteTest
{
    uint32_t Ident;
    QString Nom;
};
// Libelle corresponds to Nom in the stored article; the conversions below pair them by hand.
struct TypeSiteTest
{
    uint32_t Ident;
    QString Libelle;
    int32_t Calcule; // never stored
};

const TTypeInfo* TypeInfoNetSiteTest()
{
    // Static, so the pointer returned stays valid after the call.
    static const TTypeInfo ti = ORV_RECORD(TypeNetSiteTest, 8, ORV_CHAMP(TypeNetSiteTest, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetSiteTest, Nom, TypeInfoString()));
    return &ti;
}

class TInfosSitesTest : public TInfoCustomNetTable
{
public:
    int32_t FCompteur = 0;
};

class TNetSiteTest : public TCustomNetTable
{
public:
    using TCustomNetTable::TCustomNetTable;

    void DonnerInfosArticle(TypeInfosArticle& AInfos) override
    {
        // Resets AInfos to its defaults, so it has to come before the change below, which it would
        // otherwise undo.
        TCustomNetTable::DonnerInfosArticle(AInfos);
        AInfos.GestionCanaryArticle = false;
    }
    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = ConstruireSerialisateurNetArticle(TypeInfoNetSiteTest(), int32_t(sizeof(TypeNetSiteTest)), AInfos);
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* N, void* X, TypeNetCommande) override
    {
        // Reading the container's memory as this record relies on the serialiser having been built
        // from the same record's description and size.
        const auto* net = static_cast<const TypeNetSiteTest*>(N);
        auto* xi = static_cast<TypeSiteTest*>(X);
        xi->Ident = net->Ident;
        xi->Libelle = net->Nom;
        return {};
    }
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void* X, void* N, uint32_t, TypeNetCommande) override
    {
        const auto* xi = static_cast<const TypeSiteTest*>(X);
        auto* net = static_cast<TypeNetSiteTest*>(N);
        // An empty name is not written, so Nom keeps whatever the container held. This makes the
        // clearing done by SerialiserArticle_ visible to the tests.
        if (!xi->Libelle.isEmpty())
            net->Nom = xi->Libelle;
        net->Ident = xi->Ident;
        return {};
    }
    uint32_t GetNombreArticles() override { return 0; }
    [[nodiscard]] IPtr<IErreur> OuvrirTable() override { return {}; }
    [[nodiscard]] IPtr<IErreur> FermerTable() override { return {}; }
    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireContenuDonnee(IFormatter*) override { return {}; }

    Possede<TInfoCustomNetTable> CreerInfosTable() override
    {
        // A null answer makes SauverInfos return without adding a key.
        return FGarderInfos ? FairePossede<TInfosSitesTest>() : nullptr;
    }
    // The cast relies on CreerInfosTable above making a TInfosSitesTest; the caller guarantees
    // only the base class.
    void SauverInfosTable(TInfoCustomNetTable* I) override { static_cast<TInfosSitesTest*>(I)->FCompteur = FCompteur; }
    void RestaurerInfosTable(TInfoCustomNetTable* I) override { FCompteur = static_cast<TInfosSitesTest*>(I)->FCompteur; }

    bool FGarderInfos = false;
    int32_t FCompteur = 0;
};

// Dumps the table's own container, so the bytes are those of the last article serialised into it.
// The stream is declared before the formatter that writes to it and so outlives it.
QByteArray EcrireConteneur(TCustomNetTable& ATable)
{
    TMemoryStream flux;
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
    ATable.Serialisateur()->ConteneurVersFormateur(ATable.ConteneurNetArticle(), f.get(), false);
    return flux.Donnees();
}

} // namespace

TEST(NetTable, ConstructionEtConteneurDeLaTable)
{
    Possede<TNetSiteTest> t(Creer<TNetSiteTest>(nullptr, QStringLiteral("SITE"), 8u, 0u, 2u, 0u));
    EXPECT_EQ(t->NomDonnee(), QStringLiteral("SITE"));
    EXPECT_EQ(t->VersionCreation(), TypeVersion::FaireVersion(8, 0, 2, 0));
    // False comes from the layout's override, while the next check shows that a default it did not
    // touch is kept.
    EXPECT_FALSE(t->InfosArticle().GestionCanaryArticle);
    EXPECT_TRUE(t->InfosArticle().ChampsContigus);
    EXPECT_EQ(t->TailleNetArticle(), int32_t(sizeof(TypeNetSiteTest)));
    ASSERT_TRUE(t->ConteneurNetArticle());
    // The name is that of the most derived class, not the table's name "SITE"; the container is
    // made late enough for the class to be known.
    EXPECT_EQ(t->ConteneurNetArticle()->FNom, QStringLiteral("TNetSiteTest"));
    EXPECT_EQ(t->GestionnaireConteneurNetArticle().Nombre(), 3); // the article and its two fields
}

TEST(NetTable, ArticleVersConteneurEtRetour)
{
    Possede<TNetSiteTest> t(Creer<TNetSiteTest>(nullptr, QStringLiteral("SITE"), 8u, 0u, 0u, 0u));
    IPtr<IErreur> erreur;
    TypeSiteTest site{7, QStringLiteral("Nord"), 99};
    erreur = t->SerialiserArticle_(&site, t->ConteneurNetArticle(), TypeNetCommande::M, 1);
    EXPECT_FALSE(erreur);
    // Ident 7 takes four bytes, low byte first, then come the length 4 and the letters of "Nord":
    // 4 + 4 + 4 = 12 bytes. Calcule, 99, appears nowhere. The explicit size is needed because the
    // text contains zero bytes.
    EXPECT_EQ(EcrireConteneur(*t), QByteArray("\x07\x00\x00\x00\x04\x00\x00\x00Nord", 12));

    // The container is cleared before each article: nothing of the previous one is left.
    TypeSiteTest sansNom{8, QString(), 0};
    erreur = t->SerialiserArticle_(&sansNom, t->ConteneurNetArticle(), TypeNetCommande::C, 2);
    // Ident 8 and a length of 0 make 4 + 4 = 8 bytes. Without the clearing, "Nord" would still
    // follow and the size would be 12.
    EXPECT_EQ(EcrireConteneur(*t), QByteArray("\x08\x00\x00\x00\x00\x00\x00\x00", 8));

    // Calcule starts at 5 so that the check below can show that reading leaves an unstored field
    // alone.
    TypeSiteTest relu{0, QString(), 5};
    // The container last held the article without a name, so it is filled again before being read
    // back.
    erreur = t->SerialiserArticle_(&site, t->ConteneurNetArticle(), TypeNetCommande::M, 1);
    erreur = t->DeserialiserArticle_(t->ConteneurNetArticle(), &relu, TypeNetCommande::C);
    EXPECT_EQ(relu.Ident, 7u);
    EXPECT_EQ(relu.Libelle, QStringLiteral("Nord"));
    EXPECT_EQ(relu.Calcule, 5);
}

TEST(NetTable, InfosGardeesAuRechargement)
{
    TAssociationStringObject infos(true, false);
    Possede<TNetSiteTest> t(Creer<TNetSiteTest>(nullptr, QStringLiteral("SITE"), 8u, 0u, 0u, 0u));
    t->FCompteur = 3;
    t->SauverInfos(infos);
    EXPECT_EQ(infos.NombreCles(), 0); // nothing to keep by default

    t->FGarderInfos = true;
    t->SauverInfos(infos);
    ASSERT_EQ(infos.NombreCles(), 1);
    // Has the same name, and so the same key, as the table that saved; its own counter starts at
    // 0, so the 3 can only come from infos. Restoring does not consult FGarderInfos, which is
    // false here.
    Possede<TNetSiteTest> nouvelle(Creer<TNetSiteTest>(nullptr, QStringLiteral("SITE"), 8u, 0u, 0u, 0u));
    nouvelle->RestaurerInfos(infos);
    EXPECT_EQ(nouvelle->FCompteur, 3);
    Possede<TNetSiteTest> autre(Creer<TNetSiteTest>(nullptr, QStringLiteral("AUTRE"), 8u, 0u, 0u, 0u));
    autre->RestaurerInfos(infos);
    // Nothing was saved under "AUTRE", so the counter keeps its initial 0 although infos holds the
    // state of "SITE".
    EXPECT_EQ(autre->FCompteur, 0);
}

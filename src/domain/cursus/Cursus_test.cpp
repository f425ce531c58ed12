// Cursus and modules: twin tables, unique name and code, the connected user's copy as owner.

#include "domain/cursus/Cursus.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using NumerosCursus = std::vector<uint32_t>;

// Each test gets fresh tables through T, with nobody connected at the start.
class CursusEtModules : public ::testing::Test
{
protected:
    // ANoOriginal is the user's own number, the one compared with Connecte->Numero; the result is
    // the number of the copy, which is what Proprietaire stores.
    uint32_t CopieDe(uint32_t ANoOriginal, const QString& ANom)
    {
        TypeCopieUtilisateur c;
        c.NoOriginal = ANoOriginal;
        c.Nom = ANom;
        return T.C.R.Copies->CreerCS(c);
    }

    TTablesCursusEssai T;
};

} // namespace

TEST_F(CursusEtModules, NouvelArticleAuConnecte)
{
    const uint32_t alice = CopieDe(7, QStringLiteral("Alice"));
    TypeCursus c;
    // A leftover name, to show that InitialiserArticle clears what the record held before.
    c.Libelle = QStringLiteral("reste");
    T.Cursus.InitialiserArticle(c);
    EXPECT_TRUE(c.Libelle.isEmpty());
    EXPECT_EQ(c.Proprietaire, 0u) << "nobody connected";

    // User 7 is the original of Alice's copy, so new articles now get the number of that copy as
    // owner, not 7.
    T.C.R.Connecte->Numero = 7;
    T.Cursus.InitialiserArticle(c);
    EXPECT_EQ(c.Proprietaire, alice);
    TypeModule m;
    T.Modules.InitialiserArticle(m);
    EXPECT_EQ(m.Proprietaire, alice);

    const uint32_t cursus = T.UnCursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t module = T.UnModule(QStringLiteral("Analyse"));
    EXPECT_THROW(T.C.R.Copies->DetruireCS(alice), EExceptionReferencementArticleSurSuppression)
        << "the copy still owns a cursus and a module";
    // Once both owned articles are gone, nothing refers to the copy any more and its deletion goes
    // through.
    T.Cursus.DetruireCS(cursus);
    T.Modules.DetruireCS(module);
    T.C.R.Copies->DetruireCS(alice);

    // An owner of 0 is accepted, but any other number must be that of an existing copy.
    c.Proprietaire = 99;
    EXPECT_THROW(T.Cursus.CreerCS(c), EExceptionReferencementInvalide) << "an owner that is no copy";
}

// Uniqueness bears on the pair: the same name with another code is a different cursus, and each
// table checks only its own articles.
TEST_F(CursusEtModules, LibelleEtCodeUniques)
{
    const uint32_t licence = T.UnCursus(QStringLiteral("Licence"), QStringLiteral("L1"));
    const uint32_t licence2 = T.UnCursus(QStringLiteral("Licence"), QStringLiteral("L2"));
    EXPECT_THROW(T.UnCursus(QStringLiteral("Licence"), QStringLiteral("L1")), EExceptionCreationImpossible);
    EXPECT_THROW(T.UnCursus(QStringLiteral("LICENCE"), QStringLiteral("l1")), EExceptionCreationImpossible)
        << "name and code compared without case";
    // The module table is independent of the cursus table.
    const uint32_t module = T.UnModule(QStringLiteral("Licence"), QStringLiteral("L1"));
    EXPECT_NE(module, 0u);
    EXPECT_THROW(T.UnModule(QStringLiteral("Licence"), QStringLiteral("L1")), EExceptionCreationImpossible);

    struct Cas { const char* Libelle; const char* Code; uint32_t Attendu; };
    // Covers both exact pairs, then a match on one field only, then two empty texts; each of the
    // last three must give 0.
    const Cas cas[] = {
        {"Licence", "L1", licence},
        {"Licence", "L2", licence2},
        {"Licence", "L3", 0},  // the right name, another code
        {"Master", "L1", 0},   // the right code, another name
        {"", "", 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T.Cursus.NumeroArticleDeLibelleEtCode(QString::fromUtf8(c.Libelle), QString::fromUtf8(c.Code)),
                  c.Attendu)
            << c.Libelle << " / " << c.Code;
    EXPECT_EQ(T.Modules.NumeroArticleDeLibelleEtCode(QStringLiteral("Licence"), QStringLiteral("L1")), module);

    // Renaming onto an existing pair is refused as well.
    TypeCursus c = T.Cursus.Get(licence2);
    // Changes only the local copy; the table is not touched until ModifierCS.
    c.Code = QStringLiteral("L1");
    EXPECT_ANY_THROW(T.Cursus.ModifierCS(licence2, c));
    // The refused change must leave the stored article with its former code.
    EXPECT_EQ(T.Cursus.Get(licence2).Code, QStringLiteral("L2"));
}

// The first cursus is created before anyone is connected and so has no owner; the articles made
// after user 1 connects belong to Alice's copy.
TEST_F(CursusEtModules, ParProprietaire)
{
    const uint32_t alice = CopieDe(1, QStringLiteral("Alice"));
    const uint32_t sansProprietaire = T.UnCursus(QStringLiteral("A"));
    T.C.R.Connecte->Numero = 1;
    const uint32_t b = T.UnCursus(QStringLiteral("B"));
    const uint32_t c = T.UnCursus(QStringLiteral("C"));
    const uint32_t module = T.UnModule(QStringLiteral("M"));

    EXPECT_EQ(T.Cursus.NumerosArticlesDeProprietaireNumero(alice), (NumerosCursus{b, c}));
    // Here 0 is searched as an ordinary value: it selects the articles without owner, not all of
    // them.
    EXPECT_EQ(T.Cursus.NumerosArticlesDeProprietaireNumero(0), NumerosCursus{sansProprietaire});
    EXPECT_EQ(T.Modules.NumerosArticlesDeProprietaireNumero(alice), NumerosCursus{module});
    EXPECT_TRUE(T.Modules.NumerosArticlesDeProprietaireNumero(0).empty());
}

/*
 * Tests the subjects table: the values a new article receives, the protection of the empty
 * subject, the uniqueness of label and code together, and the owner as a reference to a user copy.
 * The fixture builds a fake connected user, a table of user copies over it and the subjects table
 * over both. Tests choose who is connected by writing FConnecte->Numero, which the next
 * InitialiserArticle reads, then add rows through CreerCS and compare the numbers it returned.
 */
#include "domain/matieres/Matiere.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class Matieres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
        FCopies = FairePossede<TXiCopieUtilisateur>(FConnecte.get());
        FMatieres = FairePossede<TXiMatiere>(FConnecte.get(), FCopies.get());
        NumeroterIdents(*FCopies);
        NumeroterIdents(*FMatieres);
        FMatieres->InitialiserReferencement();
    }

    // Goes through InitialiserArticle first, so owner and publication hold their defaults. An
    // exception from CreerCS passes through to the caller, which the duplicate test relies on.
    uint32_t Matiere(const char* ALibelle, const char* ACode)
    {
        TypeMatiere m;
        FMatieres->InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.CodeMatiere = QString::fromUtf8(ACode);
        return FMatieres->CreerCS(m);
    }

    // Declaration order matters: members are destroyed in reverse, so the subjects go before the
    // copies and the user whose raw pointers they received.
    IPtr<TUtilisateurConnecteFactice> FConnecte;
    Possede<TXiCopieUtilisateur> FCopies;
    Possede<TXiMatiere> FMatieres;
};

} // namespace

TEST_F(Matieres, NouvelleMatiere)
{
    TypeMatiere m;
    // Set against the expected default, to prove that InitialiserArticle overwrites the field
    // instead of leaving it alone.
    m.NonImprimable = true;
    FMatieres->InitialiserArticle(m);
    EXPECT_TRUE(m.EstPublie);
    EXPECT_FALSE(m.NonImprimable);
    EXPECT_EQ(m.CouleurMatiere, 0x808080);
    EXPECT_EQ(m.Proprietaire, 0u) << "nobody connected";

    TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
    const uint32_t copie = FCopies->CreerCS(alice);
    FConnecte->Numero = 12;
    FMatieres->InitialiserArticle(m);
    // The owner is the number of Alice's copy in FCopies, not her user number 12.
    EXPECT_EQ(m.Proprietaire, copie);

    // A connected user without a copy owns nothing.
    FConnecte->Numero = 13;
    FMatieres->InitialiserArticle(m);
    EXPECT_EQ(m.Proprietaire, 0u);
}

TEST_F(Matieres, MatiereVideProtegee)
{
    const uint32_t vide = Matiere("", "");
    const uint32_t maths = Matiere("Mathématiques", "MATH");
    // Unknown yet: every subject may change.
    EXPECT_TRUE(FMatieres->EstModifiable(vide));
    // An empty label alone protects nothing; the protection starts once the number is stored here.
    FMatieres->FNumeroArticleVide = vide;
    EXPECT_FALSE(FMatieres->EstModifiable(vide));
    EXPECT_FALSE(FMatieres->EstSupprimable(vide));
    EXPECT_TRUE(FMatieres->EstModifiable(maths));
    EXPECT_TRUE(FMatieres->EstSupprimable(maths));
    FMatieres->Vider();
    EXPECT_EQ(FMatieres->FNumeroArticleVide, 0u);
    EXPECT_EQ(FMatieres->NombreArticles(), 0u);
}

TEST_F(Matieres, LibelleEtCodeUniques)
{
    const uint32_t maths = Matiere("Maths", "M1");
    const uint32_t autre = Matiere("Maths", "M2");
    EXPECT_THROW(Matiere("MATHS", "m1"), Exception) << "label and code compared without case";
    EXPECT_EQ(FMatieres->NumeroArticleDeLibelleEtCodeMatiere(QStringLiteral("Maths"), QStringLiteral("M1")), maths);
    EXPECT_EQ(FMatieres->NumeroArticleDeLibelleEtCodeMatiere(QStringLiteral("Maths"), QStringLiteral("M2")), autre);
    EXPECT_EQ(FMatieres->NumeroArticleDeLibelleEtCodeMatiere(QStringLiteral("Maths"), QStringLiteral("M3")), 0u);
    EXPECT_TRUE(FMatieres->EstPubliee(maths));
    EXPECT_FALSE(FMatieres->EstPubliee(99));
}

TEST_F(Matieres, ProprietaireReference)
{
    TypeCopieUtilisateur bob{0, 2, QStringLiteral("Bob"), 0};
    const uint32_t copie = FCopies->CreerCS(bob);
    TypeMatiere m;
    FMatieres->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Histoire");
    // No copy has the number 77, so the creation is refused.
    m.Proprietaire = 77;
    EXPECT_THROW(FMatieres->CreerCS(m), EExceptionReferencementInvalide);
    m.Proprietaire = copie;
    const uint32_t histoire = FMatieres->CreerCS(m);
    m.Libelle = QStringLiteral("Géographie");
    const uint32_t geo = FMatieres->CreerCS(m);
    // Nobody is connected, so this subject has owner 0 and must stay out of the list below.
    Matiere("Anglais", "");
    // In label order.
    EXPECT_EQ(FMatieres->NumerosArticlesDeProprietaireNumero(copie), (std::vector<uint32_t>{geo, histoire}));
}

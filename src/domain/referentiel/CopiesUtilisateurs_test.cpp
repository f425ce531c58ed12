/*
 * Checks the searches in the user copies and the group copies, as two separate tables without a
 * base. The helpers create one copy each and return its number, which the tests compare with what
 * the searches find. Creation order matters throughout, since numbers are handed out in increasing
 * order and the lowest wins among equals.
 */
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"

#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using NumerosCopies = std::vector<uint32_t>;

class CopiesUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
        FCopies = FairePossede<TXiCopieUtilisateur>(FConnecte.get());
        NumeroterIdents(*FCopies);
        // The group table is a plain member because it needs no argument; the user table must wait
        // until the fake connected user exists.
        NumeroterIdents(FGroupes);
    }

    uint32_t Copie(uint32_t ANoOriginal, const char* ANom, uint32_t ANoCopieGroupe = 0)
    {
        // The leading 0 is the copy's own number, left for CreerCS to assign; the returned value
        // is the one to use afterwards.
        TypeCopieUtilisateur c{0, ANoOriginal, QString::fromUtf8(ANom), ANoCopieGroupe};
        return FCopies->CreerCS(c);
    }
    uint32_t Groupe(uint32_t ANoOriginal, const char* ANom)
    {
        TypeCopieGroupeUtilisateur g{0, ANoOriginal, QString::fromUtf8(ANom)};
        return FGroupes.CreerCS(g);
    }

    IPtr<TUtilisateurConnecteFactice> FConnecte;
    Possede<TXiCopieUtilisateur> FCopies;
    TXiCopieGroupeUtilisateur FGroupes;
};

} // namespace

TEST_F(CopiesUtilisateurs, CopieDUnUtilisateurDuFichier)
{
    // Created so that a copy with original number 0 really exists: the 0 expected below then comes
    // from the rule, not from an empty table.
    const uint32_t orphelin = Copie(0, "Ancien");
    const uint32_t alice = Copie(12, "Alice");
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNoOriginal(12), alice);
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNoOriginal(13), 0u);
    // 0 stands for nobody, even when a copy stands for nobody.
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNoOriginal(0), 0u);
    EXPECT_NE(orphelin, 0u);
}

TEST_F(CopiesUtilisateurs, CopieParNom)
{
    const uint32_t x = Copie(1, "X");
    const uint32_t bob = Copie(2, "Bob");
    Copie(3, "Bob");
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNom(QStringLiteral("Bob")), bob);
    // The index on the name ignores case.
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNom(QStringLiteral("bob")), bob);
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNom(QString()), 0u);
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNom(QStringLiteral("Inconnu")), 0u);

    // A newer homonym that takes a freed lower number wins: the lowest number, not the oldest.
    FCopies->DetruireCS(x);
    const uint32_t bobRecent = Copie(4, "Bob");
    EXPECT_EQ(bobRecent, x);
    EXPECT_EQ(FCopies->GetCopieUtilisateurDeNom(QStringLiteral("Bob")), bobRecent);
}

TEST_F(CopiesUtilisateurs, CopieDeLUtilisateurConnecte)
{
    const uint32_t alice = Copie(12, "Alice");
    EXPECT_EQ(FCopies->GetCopieUtilisateurDUtilisateurConnecte(), 0u) << "nobody connected";
    // A number that no copy holds, to tell this case apart from nobody connected: both give 0.
    FConnecte->Numero = 40;
    EXPECT_EQ(FCopies->GetCopieUtilisateurDUtilisateurConnecte(), 0u) << "a user without copy";
    FConnecte->Numero = 12;
    EXPECT_EQ(FCopies->GetCopieUtilisateurDUtilisateurConnecte(), alice);

    TXiCopieUtilisateur sansUtilisateur(nullptr);
    EXPECT_EQ(sansUtilisateur.GetCopieUtilisateurDUtilisateurConnecte(), 0u);
}

TEST_F(CopiesUtilisateurs, CopiesDUnGroupe)
{
    const uint32_t profs = Groupe(5, "Professeurs");
    const uint32_t a = Copie(1, "A", profs);
    const uint32_t b = Copie(2, "B");
    const uint32_t c = Copie(3, "C", profs);
    const uint32_t d = Copie(4, "D");
    EXPECT_EQ(FCopies->NumerosArticlesDeNoCopieGroupe(profs), (NumerosCopies{a, c}));
    EXPECT_EQ(FCopies->NumerosArticlesDeNoCopieGroupe(0), (NumerosCopies{b, d}));
    // An unknown group gives an empty list, not an error.
    EXPECT_TRUE(FCopies->NumerosArticlesDeNoCopieGroupe(99).empty());
    // The group copy is not checked when a copy is written.
    EXPECT_NE(Copie(6, "E", 99), 0u);
}

TEST_F(CopiesUtilisateurs, CopiesDeGroupes)
{
    const uint32_t profs = Groupe(5, "Professeurs");
    EXPECT_EQ(FGroupes.GetCopieGroupeUtilisateurDeNoOriginal(5), profs);
    // 0 is looked up like any number: none while every copy stands for a group.
    EXPECT_EQ(FGroupes.GetCopieGroupeUtilisateurDeNoOriginal(0), 0u);
    Groupe(6, "Direction");
    const uint32_t perdu = Groupe(0, "Perdu");
    // A second copy with original number 0, created later and so numbered higher, makes the search
    // choose between two.
    Groupe(0, "Autre perdu");
    EXPECT_EQ(FGroupes.GetCopieGroupeUtilisateurDeNoOriginal(0), perdu);

    // "Direction" is the second group created, hence number 2; a group added before it would
    // change the expected figure.
    EXPECT_EQ(FGroupes.GetCopieGroupeUtilisateurDeNom(QStringLiteral("direction")), 2u);
    EXPECT_EQ(FGroupes.GetCopieGroupeUtilisateurDeNom(QString()), 0u);
    EXPECT_EQ(FGroupes.GetCopieGroupeUtilisateurDeNom(QStringLiteral("Élèves")), 0u);
}

/*
 * Exercises the small reference tables in memory: creation, lookup by text and by number,
 * uniqueness, deletion, and the reference from places to countries. Each table first goes through
 * NumeroterIdents, and records are then created with Ident 0, their number coming back from
 * CreerCS. The country and place tests share a fixture holding two countries, while the other
 * tests build their own tables.
 */
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Countries and their places, with the places' reference to their country declared.
class PaysEtLieux : public ::testing::Test
{
protected:
    // The reference is declared before the first place is created, so that creations and deletions
    // in the tests are checked against it. France and Switzerland exist in each test of the
    // fixture, but no place does.
    void SetUp() override
    {
        NumeroterIdents(FPays);
        NumeroterIdents(FLieux);
        FLieux.InitialiserReferencement();
        FFrance = Pays("FR", "France", "française");
        FSuisse = Pays("CH", "Suisse", "suisse");
    }

    // CreerCS is given a named record, not a temporary, and its result is the number by which the
    // tests know the country. A refused creation leaves through the exception, which the tests
    // expect from this helper.
    uint32_t Pays(const char* ACode, const char* ANom, const char* ANationalite)
    {
        TypePays p{0, QString::fromUtf8(ACode), QString::fromUtf8(ANom), QString::fromUtf8(ANationalite)};
        return FPays.CreerCS(p);
    }
    uint32_t Lieu(uint32_t APays, const char* ALibelle)
    {
        TypeLieu l{0, APays, QString::fromUtf8(ALibelle)};
        return FLieux.CreerCS(l);
    }

    TXiPays FPays;
    // FLieux takes the address of FPays, so FPays is declared first: members are built in
    // declaration order and destroyed in reverse, and the countries outlive the places that refer
    // to them.
    TXiLieu FLieux{&FPays};
    uint32_t FFrance = 0;
    uint32_t FSuisse = 0;
};

} // namespace

TEST_F(PaysEtLieux, RecherchesEtTextes)
{
    // Searches ignore case: the stored name is "Suisse", and below "Française" finds the stored
    // "française".
    EXPECT_EQ(FPays.NumeroArticleDeNom(QStringLiteral("suisse")), FSuisse);
    EXPECT_EQ(FPays.NumeroArticleDeNationalite(QStringLiteral("Française")), FFrance);
    EXPECT_EQ(FPays.NumeroArticleDeNom(QStringLiteral("Italie")), 0u);
    EXPECT_EQ(FPays.GetNom(FFrance), QStringLiteral("France"));
    // 0 and 99 were never given to a country, and both read as an empty name.
    EXPECT_EQ(FPays.GetNom(0), QString());
    EXPECT_EQ(FPays.GetNom(99), QString());
    // No place names Switzerland in this test, so the deletion is accepted, and its old number
    // then reads like an unknown one.
    FPays.DetruireCS(FSuisse);
    EXPECT_EQ(FPays.GetNom(FSuisse), QString());
}

TEST_F(PaysEtLieux, UnicitesDesPays)
{
    // A code may be shared; a name or a nationality may not.
    EXPECT_NE(Pays("FR", "France métropolitaine", "française (métropole)"), 0u);
    // Only the name clashes here, and only by ignoring case; on the next line only the nationality
    // does, "Suisse" against "suisse".
    EXPECT_THROW(Pays("XX", "FRANCE", "autre"), EExceptionCreationImpossible);
    EXPECT_THROW(Pays("XX", "Autre", "Suisse"), EExceptionCreationImpossible);
}

TEST_F(PaysEtLieux, LieuxDUnPays)
{
    // Genève is created between the two French places, so the list expected for France has to skip
    // a number while staying in increasing order.
    const uint32_t paris = Lieu(FFrance, "Paris");
    const uint32_t geneve = Lieu(FSuisse, "Genève");
    const uint32_t lyon = Lieu(FFrance, "Lyon");
    const uint32_t ailleurs = Lieu(0, "Ailleurs");
    EXPECT_EQ(FLieux.NumerosArticlesDePaysNumero(FFrance), (std::vector<uint32_t>{paris, lyon}));
    EXPECT_EQ(FLieux.NumerosArticlesDePaysNumero(0), (std::vector<uint32_t>{ailleurs}));
    EXPECT_TRUE(FLieux.NumerosArticlesDePaysNumero(99).empty());
    EXPECT_EQ(FLieux.NumeroArticleDeLibelle(QStringLiteral("genève")), geneve);
    EXPECT_EQ(FLieux.GetLibelle(lyon), QStringLiteral("Lyon"));
    EXPECT_EQ(FLieux.GetLibelle(0), QString());

    // One name over all the countries.
    EXPECT_THROW(Lieu(FSuisse, "Paris"), EExceptionCreationImpossible);
    // A country that does not exist is refused; a country that places name cannot be deleted.
    EXPECT_THROW(Lieu(77, "Nulle part"), EExceptionReferencementInvalide);
    EXPECT_THROW(FPays.DetruireCS(FSuisse), EExceptionReferencementArticleSurSuppression);
    // Genève was the last place naming Switzerland, since the refused "Paris" was not stored; once
    // it is gone the same country deletion succeeds.
    FLieux.DetruireCS(geneve);
    EXPECT_NO_THROW(FPays.DetruireCS(FSuisse));
}

TEST(Civilites, CiviliteVide)
{
    TXiCivilite civilites;
    NumeroterIdents(civilites);
    TypeCivilite m{0, TypeChaineCourte<5>(QStringLiteral("M."))};
    const uint32_t monsieur = civilites.CreerCS(m);
    // The default record has an empty name, which is a key like another: it can be created and
    // then found by an empty search.
    TypeCivilite vide;
    const uint32_t numeroVide = civilites.CreerCS(vide);

    EXPECT_EQ(civilites.NumeroArticleDeNom(TypeChaineCourte<5>()), numeroVide);
    EXPECT_EQ(civilites.NumeroArticleDeNom(TypeChaineCourte<5>(QStringLiteral("m."))), monsieur);
    EXPECT_EQ(civilites.NumeroArticleDeNom(TypeChaineCourte<5>(QStringLiteral("Mme"))), 0u);
    // Five characters at most: a longer name is cut, and then collides.
    TypeCivilite longue{0, TypeChaineCourte<5>(QStringLiteral("Docteur"))};
    civilites.CreerCS(longue);
    // "M." and the empty civility came first, so "Docteur" is article 3. "Docteure" is cut to the
    // same "Docte" and is refused as a duplicate.
    EXPECT_EQ(civilites.Get(3).Nom.EnChaine(), QStringLiteral("Docte"));
    TypeCivilite longue2{0, TypeChaineCourte<5>(QStringLiteral("Docteure"))};
    EXPECT_THROW(civilites.CreerCS(longue2), EExceptionCreationImpossible);

    // Unknown, every civility may change; known, the empty one may not.
    EXPECT_TRUE(civilites.EstModifiable(numeroVide));
    EXPECT_TRUE(civilites.EstSupprimable(numeroVide));
    // Creating the empty civility did not protect it; the protection starts when its number is
    // stored in this field.
    civilites.FNumeroArticleVide = numeroVide;
    EXPECT_FALSE(civilites.EstModifiable(numeroVide));
    EXPECT_FALSE(civilites.EstSupprimable(numeroVide));
    EXPECT_TRUE(civilites.EstModifiable(monsieur));
    EXPECT_TRUE(civilites.EstSupprimable(monsieur));

    civilites.Vider();
    EXPECT_EQ(civilites.NombreArticles(), 0u);
    // Emptying the table also forgets the protected number, which would otherwise still block
    // whichever article received that number later.
    EXPECT_EQ(civilites.FNumeroArticleVide, 0u);
    EXPECT_TRUE(civilites.EstModifiable(numeroVide));
}

TEST(Provinces, ListeDeChoix)
{
    TXiProvince provinces;
    NumeroterIdents(provinces);
    // The list starts with a stale line, to show that filling replaces the content even when there
    // is no province.
    TListeChoix lignes{{QStringLiteral("ancienne"), 7}};
    provinces.RemplirProvinces(lignes);
    EXPECT_EQ(lignes, (TListeChoix{{QString(), 0}}));

    // "b" is created before "a", so creation order and name order differ and the expected list
    // proves the sort is by name.
    TypeProvince b{0, QStringLiteral("b")};
    TypeProvince a{0, QStringLiteral("a")};
    const uint32_t nb = provinces.CreerCS(b);
    const uint32_t na = provinces.CreerCS(a);
    provinces.RemplirProvinces(lignes);
    EXPECT_EQ(lignes, (TListeChoix{{QString(), 0}, {QStringLiteral("a"), na}, {QStringLiteral("b"), nb}}));
    EXPECT_EQ(provinces.GetNom(na), QStringLiteral("a"));
    EXPECT_EQ(provinces.GetNom(0), QString());
    EXPECT_EQ(provinces.NumeroArticleDeNom(QStringLiteral("B")), nb);
}

TEST(ListesDePersonnes, LibellesUniques)
{
    TXiProfession professions;
    TXiLienParente liens;
    TXiModaliteAdmission modalites;
    NumeroterIdents(professions);
    NumeroterIdents(liens);
    NumeroterIdents(modalites);

    TypeProfession p{0, QStringLiteral("Ingénieur")};
    const uint32_t ingenieur = professions.CreerCS(p);
    EXPECT_EQ(professions.NumeroArticleDeLibelle(QStringLiteral("INGÉNIEUR")), ingenieur);
    EXPECT_EQ(professions.NumeroArticleDeLibelle(QStringLiteral("Ingenieur")), 0u) << "accents count";
    EXPECT_EQ(professions.GetLibelle(ingenieur), QStringLiteral("Ingénieur"));
    EXPECT_EQ(professions.GetLibelle(5), QString());
    TypeProfession doublon{0, QStringLiteral("ingénieur")};
    // The two labels differ only in the case of their first letter, accent included, which is
    // enough for a clash.
    EXPECT_THROW(professions.CreerCS(doublon), EExceptionCreationImpossible);

    TypeLienParente l{0, QStringLiteral("Mère")};
    const uint32_t mere = liens.CreerCS(l);
    EXPECT_EQ(liens.NumeroArticleDeLibelle(QStringLiteral("mère")), mere);
    EXPECT_EQ(liens.GetLibelle(mere), QStringLiteral("Mère"));

    TypeModaliteAdmission m{0, TypeChaineCourte<60>(QStringLiteral("Sur dossier"))};
    const uint32_t dossier = modalites.CreerCS(m);
    EXPECT_EQ(modalites.NumeroArticleDeLibelle(TypeChaineCourte<60>(QStringLiteral("SUR DOSSIER"))), dossier);
    TypeModaliteAdmission longue{0, TypeChaineCourte<60>(QString(70, QLatin1Char('x')))};
    // The 70 characters are cut to 60 when the short string is built, and the creation succeeds
    // with the cut label.
    EXPECT_EQ(modalites.Get(modalites.CreerCS(longue)).Libelle.Longueur(), 60);
}

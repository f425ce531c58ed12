/*
 * Checks the calendar table outside any base, with a user copies table and a fake connected user
 * beside it. The fixture does by hand what a base would do, declaring the references included, and
 * creates one copy for user 12. Tests choose the owner of new calendars by changing the fake
 * user's number before they create them.
 */
#include "domain/referentiel/Calendrier.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class Calendriers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
        FCopies = FairePossede<TXiCopieUtilisateur>(FConnecte.get());
        FCalendriers = FairePossede<TXiCalendrier>(FCopies.get());
        NumeroterIdents(*FCopies);
        NumeroterIdents(*FCalendriers);
        // No base does it here: without this call the owner would not be checked, and neither
        // refusal expected in the last test would occur.
        FCalendriers->InitialiserReferencement();
        // Stands for user 12 of the users file. FAlice is the number of the copy, not 12: owners
        // are compared with the former.
        TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
        FAlice = FCopies->CreerCS(alice);
    }
    void TearDown() override
    {
        // The calendars point to the copies: they go first.
        FCalendriers.reset();
        FCopies.reset();
    }

    // Creates a calendar through InitialiserArticle, so its owner follows from FConnecte->Numero
    // at the time of the call. Returns the new number.
    uint32_t Calendrier(const char* ALibelle, bool AParDefaut = false)
    {
        TypeCalendrier c;
        FCalendriers->InitialiserArticle(c);
        c.Libelle = QString::fromUtf8(ALibelle);
        c.EstParDefaut = AParDefaut;
        return FCalendriers->CreerCS(c);
    }

    IPtr<TUtilisateurConnecteFactice> FConnecte;
    Possede<TXiCopieUtilisateur> FCopies;
    Possede<TXiCalendrier> FCalendriers;
    uint32_t FAlice = 0;
};

} // namespace

TEST_F(Calendriers, NouveauCalendrierEnTrimestres)
{
    FConnecte->Numero = 12;
    TypeCalendrier c;
    // The record is dirtied on purpose, to show that InitialiserArticle clears old values and does
    // not just fill in the new ones.
    c.Libelle = QStringLiteral("reste");
    c.EstParDefaut = true;
    FCalendriers->InitialiserArticle(c);
    EXPECT_TRUE(c.Libelle.isEmpty());
    EXPECT_FALSE(c.EstParDefaut);
    EXPECT_EQ(c.Proprietaire, FAlice);
    EXPECT_EQ(c.Periode(TypeGenreCalendrier::P1), DomainePlein);

    // Four quarters of 13 weeks that together make the whole year.
    TypeDomaine reunion;
    uint32_t premiere = 1;
    for (TypeGenreCalendrier g : {TypeGenreCalendrier::P2, TypeGenreCalendrier::P3, TypeGenreCalendrier::P4,
                                  TypeGenreCalendrier::P5}) {
        const TypeDomaine& d = c.Periode(g);
        EXPECT_EQ(d.NombreSemaines(), 13u);
        EXPECT_EQ(d.PremiereSemaine(), premiere);
        EXPECT_EQ(d.DerniereSemaine(), premiere + 12);
        // Must precede the union below: once d has been added, the intersection would be d itself.
        // No overlap in any turn, together with a union equal to P1, proves that the four quarters
        // divide the year exactly.
        EXPECT_TRUE((reunion & d).EstVide());
        reunion = TypeDomaine(reunion.FValeur | d.FValeur);
        premiere += 13;
    }
    EXPECT_EQ(reunion, c.Periode(TypeGenreCalendrier::P1));
    for (const QString& libelle : c.LibPeriodes)
        EXPECT_TRUE(libelle.isEmpty());

    // Without a connected user's copy, no owner.
    FConnecte->Numero = 0;
    // Reuses the record owned by FAlice, so the 0 shows that the old owner is replaced and not
    // merely left alone.
    FCalendriers->InitialiserArticle(c);
    EXPECT_EQ(c.Proprietaire, 0u);
}

TEST_F(Calendriers, CalendrierParDefaut)
{
    EXPECT_EQ(FCalendriers->NumeroDuCalendrierParDefaut(), 0u);
    const uint32_t annee = Calendrier("Année");
    const uint32_t semestres = Calendrier("Semestres", true);
    EXPECT_EQ(FCalendriers->NumeroDuCalendrierParDefaut(), semestres);
    EXPECT_FALSE(FCalendriers->EstSupprimable(semestres));
    // The default flag blocks deletion, not modification.
    EXPECT_TRUE(FCalendriers->EstModifiable(semestres));
    EXPECT_TRUE(FCalendriers->EstSupprimable(annee));
    // Case is ignored for accented letters too. The index on the label is unique, so the same rule
    // makes "ANNÉE" a duplicate of "Année" and its creation fails.
    EXPECT_EQ(FCalendriers->NumeroArticleDeLibelle(QStringLiteral("année")), annee);
    EXPECT_THROW(Calendrier("ANNÉE"), EExceptionCreationImpossible);
}

TEST_F(Calendriers, LibelleDUnePeriode)
{
    TypeCalendrier c;
    FCalendriers->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Année");
    c.LibPeriodes[size_t(TypeGenreCalendrier::P2)] = QStringLiteral("Trimestre 1");
    const uint32_t n = FCalendriers->CreerCS(c);
    EXPECT_EQ(FCalendriers->StrLibelleCalendrier(n, TypeGenreCalendrier::P2), QStringLiteral("Année > Trimestre 1"));
    // P5 was given no label: the text ends after the separator.
    EXPECT_EQ(FCalendriers->StrLibelleCalendrier(n, TypeGenreCalendrier::P5), QStringLiteral("Année > "));
    // The table holds a single calendar, so n + 1 is surely free.
    EXPECT_THROW(FCalendriers->StrLibelleCalendrier(n + 1, TypeGenreCalendrier::P2), EExceptionArticleInexistant);

    QString texte = QStringLiteral("inchangé");
    GenreCalendrierEnTexte(TypeGenreCalendrier::P3, texte);
    EXPECT_EQ(texte, QStringLiteral("gcP3"));
    // Ranks run from 0 to 4, so 5 is the first value outside; the text from the previous call must
    // survive.
    GenreCalendrierEnTexte(static_cast<TypeGenreCalendrier>(5), texte);
    EXPECT_EQ(texte, QStringLiteral("gcP3"));
}

TEST_F(Calendriers, ProprietaireDesCalendriers)
{
    FConnecte->Numero = 12;
    const uint32_t a = Calendrier("A");
    const uint32_t b = Calendrier("B");
    // Back to nobody connected, so that "C" is created without owner while "A" and "B" belong to
    // FAlice.
    FConnecte->Numero = 0;
    const uint32_t sansProprietaire = Calendrier("C");
    EXPECT_EQ(FCalendriers->NumerosArticlesDeProprietaireNumero(FAlice), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(FCalendriers->NumerosArticlesDeProprietaireNumero(0), (std::vector<uint32_t>{sansProprietaire}));

    // The owner must be a copy; a copy that owns calendars cannot be deleted.
    TypeCalendrier c;
    FCalendriers->InitialiserArticle(c);
    c.Libelle = QStringLiteral("D");
    // Replaces the owner proposed by InitialiserArticle with a number that no copy bears.
    c.Proprietaire = 99;
    EXPECT_THROW(FCalendriers->CreerCS(c), EExceptionReferencementInvalide);
    // Refused because "A" and "B" still refer to this copy.
    EXPECT_THROW(FCopies->DetruireCS(FAlice), EExceptionReferencementArticleSurSuppression);
}

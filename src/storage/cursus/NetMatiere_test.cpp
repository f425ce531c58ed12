/*
 * Checks how subjects are read from several stored versions: their daily and weekly limits when
 * the time grid changes, the blank subject a base keeps, and the subject pairs of a 6.0 base.
 * Recent layouts are built field by field behind a canary, older ones as the raw image of a packed
 * record. The grid conversion needs two things at once, the former places per hour in the
 * process-wide ConversionGrilleHoraire and the conversion state active on the base while the
 * articles are read.
 */
#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/testing/BaseCursusEssai.h"
#include "storage/testing/OctetsStockesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

TypeVersion VersionMatiere(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

// Builds one subject record without its canary, which the callers put in front. The code derives
// from the ident (ident 3 gives "C3"), so records with different idents have different codes; the
// fields the tests do not look at hold fixed values.
QByteArray MatiereChamps(uint32_t AIdent, const QString& ALibelle, uint32_t AParJour, uint32_t AParSemaine)
{
    return U32(AIdent) + Texte(QStringLiteral("C%1").arg(AIdent)) + Texte({}) + Texte(ALibelle) + Texte({}) + U32(0) +
           U32(1) + U32(AParJour) + U32(AParSemaine) + Octet(1) + Octet(0) + U32(0);
}

// Uses EXPECT_TRUE because the ASSERT macros of GoogleTest can only be used in functions returning
// void. When the ident is not found the failure is recorded with the ident, and a default subject
// is returned, so the caller's own checks still run.
TypeMatiere MatiereLue(TBaseCursusEssai& ABase, uint32_t AIdent)
{
    TypeMatiere m;
    EXPECT_TRUE(ABase.BaseXi->Matieres->TryGet(ABase.BaseXi->Matieres->IdentEnNumero(AIdent), m)) << AIdent;
    return m;
}

// The conversion of the time grid is process-wide: each test starts and ends without one.
class NetMatiereGrille : public ::testing::Test
{
protected:
    // Resetting before the test as well as after it means that a conversion left behind by a test
    // outside this fixture cannot change the limits read here.
    void SetUp() override { ConversionGrilleHoraire().Reinitialiser(); }
    void TearDown() override { ConversionGrilleHoraire().Reinitialiser(); }
};

} // namespace

TEST(NetMatiere, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();
}

// From 2 places an hour to 4 (40 places a day over 10 hours, 6 days): the limits double,
// bounded by the places of a day and of a week.
TEST_F(NetMatiereGrille, LesLimitesSuiventLaNouvelleGrille)
{
    struct Cas
    {
        uint32_t ParJour, ParSemaine, AttenduJour, AttenduSemaine;
    };
    // The factor is 4 / 2 = 2. 3 and 7 become 6 and 14; 25 and 200 would become 50 and 400 and are
    // cut to 40 and 240; 0 stays 0.
    const Cas cas[] = {{3, 7, 6, 14}, {25, 200, 40, 240}, {0, 0, 0, 0}};
    TBaseCursusEssai b(VersionMatiere(9, 0, 0));
    b.BaseXi->Temps->SetPlacesParJour(40);
    // The expected limits hold only for these two figures, so the test stops here if the grid
    // gives others.
    ASSERT_EQ(b.BaseXi->Temps->PlacesParHeure(), 4u);
    ASSERT_EQ(b.BaseXi->Temps->PlacesParSemaine(), 240u);
    ConversionGrilleHoraire().AnciennesPlacesParHeure = 2;
    QByteArray octets;
    for (uint32_t i = 0; i < std::size(cas); ++i)
        octets += CanaryEcrit + MatiereChamps(i + 1, QStringLiteral("M%1").arg(i), cas[i].ParJour, cas[i].ParSemaine);
    // The limits are converted during the read itself, so the state has to be active before
    // LireArticles is called, and it is taken off as soon as the read returns, ahead of the
    // checks.
    b.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("MATIERE"), octets, int32_t(std::size(cas)));
    b.Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const TypeMatiere m = MatiereLue(b, i + 1);
        EXPECT_EQ(m.MaxHeuresJour, cas[i].AttenduJour);
        EXPECT_EQ(m.MaxHeuresHebdo, cas[i].AttenduSemaine);
    }
}

// Outside a conversion, and in the older layouts even during one, the limits stay as stored.
TEST_F(NetMatiereGrille, SansConversionOuDansUneAncienneDispositionLesLimitesRestent)
{
    ConversionGrilleHoraire().AnciennesPlacesParHeure = 2;
    TBaseCursusEssai courante(VersionMatiere(9, 0, 0));
    courante.BaseXi->Temps->SetPlacesParJour(40);
    // The former places per hour are set but the conversion state is not active, so the 3 places a
    // day are not doubled to 6.
    ASSERT_FALSE(courante.LireArticles(QStringLiteral("MATIERE"), CanaryEcrit + MatiereChamps(1, QStringLiteral("A"), 3, 7), 1));
    EXPECT_EQ(MatiereLue(courante, 1).MaxHeuresJour, 3u);

    TBaseCursusEssai ancienne(VersionMatiere(7, 0, 5));
    ancienne.BaseXi->Temps->SetPlacesParJour(40);
    // The braces set the fields not named below to zero, so the raw image taken by Image holds no
    // indeterminate field. These records have no canary in front of them.
    TypeNetMatiereAvant8_0_0 m{};
    m.Ident = 5;
    m.Libelle = QStringLiteral("Histoire");
    m.MaxHeuresJour = 3;
    m.MaxHeuresHebdo = 7;
    // Here both conditions of a conversion are met, and the limits still come back as 3 and 7: the
    // layout alone makes the difference with the previous test.
    ancienne.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    IPtr<IErreur> e = ancienne.LireArticles(QStringLiteral("MATIERE"), Image(m), 1);
    ancienne.Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    ASSERT_FALSE(e) << TexteErreur(e.get()).toStdString();
    const TypeMatiere lu = MatiereLue(ancienne, 5);
    EXPECT_EQ(lu.Libelle, QStringLiteral("Histoire"));
    EXPECT_EQ(lu.MaxHeuresJour, 3u);
    EXPECT_EQ(lu.MaxHeuresHebdo, 7u);
}

// The blank subject: created through the service when missing, an existing one used, nothing
// created when searching only, a failing service reported.
TEST(NetMatiere, LaMatiereVide)
{
    // Empty base: the service is asked for one creation, and the number kept in FNumeroArticleVide
    // is the one that a search by empty label and empty code finds.
    TBaseCursusEssai neuve(VersionMatiere(9, 0, 0));
    EXPECT_FALSE(neuve.BaseXi->GererArticlesInitiaux(&TXiMatiere::MetaClasse(), false));
    EXPECT_EQ(neuve.Service->Creations, 1);
    const uint32_t vide = neuve.BaseXi->Matieres->FNumeroArticleVide;
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(neuve.BaseXi->Matieres->NumeroArticleDeLibelleEtCodeMatiere(QString(), QString()), vide);

    // A subject with an empty label is already there, so its number is taken and the service is
    // not called.
    TBaseCursusEssai garnie(VersionMatiere(9, 0, 0));
    const uint32_t existante = garnie.Matiere(QString());
    EXPECT_FALSE(garnie.BaseXi->GererArticlesInitiaux(&TXiMatiere::MetaClasse(), false));
    EXPECT_EQ(garnie.Service->Creations, 0);
    EXPECT_EQ(garnie.BaseXi->Matieres->FNumeroArticleVide, existante);

    // The second argument asks for a search only: the missing blank subject is no error, its
    // number stays 0 and the table stays empty.
    TBaseCursusEssai recherche(VersionMatiere(9, 0, 0));
    EXPECT_FALSE(recherche.BaseXi->GererArticlesInitiaux(&TXiMatiere::MetaClasse(), true));
    EXPECT_EQ(recherche.BaseXi->Matieres->FNumeroArticleVide, 0u);
    EXPECT_EQ(recherche.BaseXi->Matieres->NombreArticles(), 0u);

    // When the service refuses, its own text reaches the caller in the returned error, and the
    // number stays 0 instead of naming an article that was not created.
    TBaseCursusEssai refusee(VersionMatiere(9, 0, 0));
    refusee.Service->Refuser = true;
    IPtr<IErreur> e = refusee.BaseXi->GererArticlesInitiaux(&TXiMatiere::MetaClasse(), false);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("matière refusée"))) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(refusee.BaseXi->Matieres->FNumeroArticleVide, 0u);
}

// Subject pairs of a 6.0 base name their subjects by the position at which each was read (the
// first record of these bytes is at 0, which the pairs' layout takes for "none").
TEST(NetMatiere, LesPairesDUneBase6_0ParPosition)
{
    TBaseCursusEssai b(VersionMatiere(6, 0, 3));
    QByteArray matieres;
    // A record takes 228 bytes, so Maths is at position 0, Latin at 228 and Grec at 456. The
    // idents 4, 9 and 2 do not follow the reading order, so a position cannot be mistaken for an
    // ident or a rank.
    for (const auto& [ident, libelle] : {std::pair{4u, "Maths"}, std::pair{9u, "Latin"}, std::pair{2u, "Grec"}}) {
        TypeNetMatiereAvant7_0_0 m{};
        m.Ident = ident;
        m.Libelle = QString::fromLatin1(libelle);
        matieres += Image(m);
    }
    ASSERT_FALSE(b.LireArticles(QStringLiteral("MATIERE"), matieres, 3));
    // The first pair points at the starts of Latin and Grec. In the second, 100 falls inside the
    // first record, where no subject begins, and the error names that position.
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("RELATIONMATIERE"),
                                     Image(TypeNetRelationMatieresAvant7_0_0{228, 456}) +
                                         Image(TypeNetRelationMatieresAvant7_0_0{100, 228}),
                                     2, 0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("Position = 100"))) << TexteErreur(e.get()).toStdString();
    TypeRelationMatieres r;
    // The error on the second pair does not undo the first, which is found under ident 1 and joins
    // the subjects of idents 9 and 2.
    ASSERT_TRUE(b.BaseXi->PairesMatieres->TryGet(b.BaseXi->PairesMatieres->IdentEnNumero(1), r));
    EXPECT_EQ(r.NumeroMatiere1, b.BaseXi->Matieres->IdentEnNumero(9));
    EXPECT_EQ(r.NumeroMatiere2, b.BaseXi->Matieres->IdentEnNumero(2));
}

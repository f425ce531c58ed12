/*
 * Exercises the splitting of a job into documents, the refusal of a repeated page number, the page
 * range, clearing and merging. Most tests start from the fixture's three pages, two under one name
 * and one unnamed. NumerosDePages reduces a document to its page numbers, so contents can be
 * compared as plain lists.
 */
#include "printing/dessin/ListeDocuments.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

constexpr TPrinterOrientation Portrait = TPrinterOrientation::poPortrait;
constexpr TPrinterOrientation Paysage = TPrinterOrientation::poLandscape;

std::vector<int32_t> NumerosDePages(const TDocument& ADocument)
{
    std::vector<int32_t> r;
    for (const TPage& p : ADocument.Pages())
        r.push_back(p.FNumeroPage);
    return r;
}

class ListeDocumentsEssai : public ::testing::Test
{
protected:
    // Pages 1 and 2 under "Dupont", page 3 without a name.
    void SetUp() override
    {
        ASSERT_TRUE(FListe.AjouterPage(QStringLiteral("Dupont"), 1, Portrait));
        // The blanks around the name are trimmed, so this page joins the first document; its
        // landscape orientation is what the refusal test looks for later.
        ASSERT_TRUE(FListe.AjouterPage(QStringLiteral(" Dupont\t"), 2, Paysage));
        ASSERT_TRUE(FListe.AjouterPage(QStringLiteral("  "), 3, Portrait));
    }
    TListeDocuments FListe;
};

TEST_F(ListeDocumentsEssai, PagesNommeesEtSansNom)
{
    ASSERT_EQ(FListe.Count(), 2);
    EXPECT_EQ(FListe.GetDocument(0)->Nom(), QStringLiteral("Dupont"));
    EXPECT_EQ(NumerosDePages(*FListe.GetDocument(0)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(FListe.GetDocument(1)->Nom(), QStringLiteral("DocumentSansNom"));
    EXPECT_EQ(NumerosDePages(*FListe.GetDocument(1)), (std::vector<int32_t>{3}));
    EXPECT_EQ(FListe.GetDocument(2), nullptr);
    EXPECT_EQ(FListe.GetDocument(-1), nullptr);
    EXPECT_EQ(NumerosDePages(FListe.DocumentUnique()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(FListe.NumeroPremierePage(), 1);
    EXPECT_EQ(FListe.NumeroDernierePage(), 3);
    EXPECT_EQ(FListe.NombrePagesTotal(), 3);
    EXPECT_EQ(FListe.NombrePagesDocumentCourant(), 1);
}

TEST_F(ListeDocumentsEssai, UnePageDejaDonneeEstRefusee)
{
    EXPECT_FALSE(FListe.AjouterPage(QStringLiteral("Martin"), 2, Portrait));
    // Still 2: the refusal comes before a "Martin" document is made.
    EXPECT_EQ(FListe.Count(), 2);
    // The page keeps its first document and its orientation.
    EXPECT_EQ(FListe.GetDocument(0)->Pages()[1].FOrientation, Paysage);
}

TEST_F(ListeDocumentsEssai, BornesDeLaPlageDImpression)
{
    FListe.SetPremierePage(0);
    EXPECT_EQ(FListe.NumeroPremierePage(), 1);
    FListe.SetDernierePage(10);
    EXPECT_EQ(FListe.NumeroDernierePage(), 3);
    // Puts the first page above the coming last page, so that the next call must pull it down: 2
    // to 3 becomes 1 to 1.
    FListe.SetPremierePage(2);
    FListe.SetDernierePage(1);
    EXPECT_EQ(FListe.NumeroPremierePage(), 1);
    EXPECT_EQ(FListe.NumeroDernierePage(), 1);
    // Goes the other way: from 1 to 1, the last page is pushed up to 3.
    FListe.SetPremierePage(3);
    EXPECT_EQ(FListe.NumeroDernierePage(), 3);
}

TEST_F(ListeDocumentsEssai, ViderGardeLeDocumentUnique)
{
    TDocument* unique = &FListe.DocumentUnique();
    unique->SetNom(QStringLiteral("Emplois du temps"));
    FListe.Clear();
    // The same object, so a reference taken before Clear remains usable.
    EXPECT_EQ(&FListe.DocumentUnique(), unique);
    EXPECT_EQ(unique->Nom(), QStringLiteral("Emplois du temps"));
    EXPECT_TRUE(unique->Pages().EstVide());
    EXPECT_EQ(FListe.Count(), 0);
    EXPECT_EQ(FListe.NumeroPremierePage(), 0);
    EXPECT_EQ(FListe.NumeroDernierePage(), 0);
    EXPECT_EQ(FListe.NombrePagesDocumentCourant(), 0);
}

TEST(Documents, FusionEtNomDeFichier)
{
    TDocument a;
    TDocument b;
    b.SetNom(QStringLiteral("Mme Dupré: 1ère S/2"));
    // Added as 4 then 2, and merged with 3 below, to show that the set orders pages by number.
    ASSERT_TRUE(b.AjouterPage(4, Portrait));
    ASSERT_TRUE(b.AjouterPage(2, Portrait));
    EXPECT_FALSE(b.AjouterPage(2, Paysage));
    ASSERT_TRUE(a.AjouterPage(3, Portrait));
    EXPECT_FALSE(a.Add(nullptr));
    EXPECT_TRUE(a.Add(&b));
    EXPECT_EQ(a.Nom(), b.Nom());
    EXPECT_EQ(NumerosDePages(a), (std::vector<int32_t>{2, 3, 4}));
    // Spaces become underscores, accents are dropped, and the colon and slash disappear.
    EXPECT_EQ(b.NomEnAscii(), QStringLiteral("Mme_Dupre_1ere_S2"));
}

} // namespace

} // namespace orv

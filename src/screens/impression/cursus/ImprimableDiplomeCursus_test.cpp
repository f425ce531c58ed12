// The cursus of promotions on paper over fixed rows: a promotion longer than a page repeats its
// title with the continuation text and the two rows of titles; a contribution marked complete
// draws the green tick at its cell's left, its text right-justified either way; one list a
// promotion.

#include "screens/impression/cursus/ImprimableDiplomeCursus.h"

#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/cursus/SourceCursusDePromo.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace orv {

namespace {

TLigneCursusDePromoImp Matiere(const QString& ANom, bool ACoche)
{
    TLigneCursusDePromoImp l;
    l.Matiere = ANom;
    l.Nature = QStringLiteral("Obligatoire");
    l.ECTS = QStringLiteral("3");
    l.Apports = {{1, QStringLiteral("10h00"), ACoche}};
    return l;
}

class CursusDePromoImprimes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                                          {QStringLiteral("SupConstNature"), QStringLiteral("Nature")},
                                          {QStringLiteral("SupConstECTS"), QStringLiteral("ECTS")},
                                          {QStringLiteral("SupConstSuiteEntreParentheses"), QStringLiteral("(suite)")}}));
        Source.Types = {{1, QStringLiteral("Magistral"), 0x000000FF}};
        Source.Titre = [](uint32_t P) { return P == 1 ? QStringLiteral("3A (Année)") : QStringLiteral("3B (Année)"); };
        Source.Lignes = [this](uint32_t P) { return Lignes[P]; };
        TLigneCursusDePromoImp entete;
        entete.EstEntete = true;
        entete.CursusEtPeriode = QStringLiteral("Licence - Semestre 1");
        Lignes[1] = {entete, Matiere(QStringLiteral("Algèbre"), true), Matiere(QStringLiteral("Chimie"), false)};
        Lignes[2] = {entete, Matiere(QStringLiteral("Optique"), false)};
    }

    void Imprimer(std::vector<uint32_t> APromotions)
    {
        auto& imp = E.Rapport.CreerImprimable<TImprimableDiplomeCursus>(Source);
        imp.OptionsListe().Titre = QStringLiteral("Apports des cursus");
        imp.Init(APromotions);
        imp.PropagerPolice();
        E.Cible.Lancer();
    }
    static std::vector<TRect> Images(const TPageEnregistree& APage)
    {
        std::vector<TRect> r;
        for (const TOperationPage& op : APage.Operations())
            if (const auto* i = std::get_if<TOpImage>(&op))
                r.push_back(i->Rect);
        return r;
    }

    test::TTraductionsEssai FTraductions;
    TSourceCursusDePromo Source;
    std::map<uint32_t, std::vector<TLigneCursusDePromoImp>> Lignes;
    test::TRapportEssai E;
};

TEST_F(CursusDePromoImprimes, CocheVerteAGaucheTexteADroite)
{
    Imprimer({1});
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const TPageEnregistree& page = E.Cible.Pages[0];
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("3A (Année)")), 1);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Licence - Semestre 1")), 1);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Duree")), 1);
    // The ticks: one in the second title row, one for Algèbre's contribution, none for Chimie's.
    const std::vector<TRect> images = Images(page);
    ASSERT_EQ(images.size(), 2u);
    const std::vector<QPoint> textes = test::PositionsTexte(page, QStringLiteral("10h00"));
    ASSERT_EQ(textes.size(), 2u);
    // Both texts stand right-justified at the same place; the tick sits left of Algèbre's.
    EXPECT_EQ(textes[0].x(), textes[1].x());
    EXPECT_LT(images[1].Right, textes[0].x());
    EXPECT_LE(images[1].Top, textes[0].y());
    EXPECT_GT(images[1].Bottom, textes[0].y());
}

TEST_F(CursusDePromoImprimes, PromotionPlusLongueQuUnePage)
{
    for (int i = 0; i < 150; ++i)
        Lignes[1].push_back(Matiere(QStringLiteral("Matière %1").arg(i), false));
    Imprimer({1, 2});
    ASSERT_GE(E.Cible.Pages.size(), 2u);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("3A (Année)")), 1);
    // The later pages of 3A: its title followed by the continuation text, the two title rows.
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[1], QStringLiteral("3A (Année) (suite)")), 1);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[1], QStringLiteral("Matière")), 1);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[1], QStringLiteral("Duree")), 1);
    // 3B is a list of its own, without the continuation text.
    int32_t troisB = 0;
    for (const TPageEnregistree& p : E.Cible.Pages) {
        troisB += test::CompterTexte(p, QStringLiteral("3B (Année)"));
        EXPECT_EQ(test::CompterTexte(p, QStringLiteral("3B (Année) (suite)")), 0);
    }
    EXPECT_EQ(troisB, 1);
}

} // namespace

} // namespace orv

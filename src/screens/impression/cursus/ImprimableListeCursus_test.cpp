// The list of the cursus on paper over fixed rows: family headings and cursus lines, the
// promotions one a row under "Une ligne par promotion" with the other columns on the first row
// only, the empty placeholder column, and a heading as high as what it prints (a family heading
// longer than a page prints instead of failing for want of room).

#include "screens/impression/cursus/ImprimableListeCursus.h"

#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/cursus/OptionsListeCursus.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {

namespace {

using C = TypeColonneCursus;

class ListeCursusImprimee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        Source.Colonnes = {{C::ColCursusBidon, 300}, {C::ColCursusCode, 500}, {C::ColCursusLibelle, 900},
                           {C::ColCursusDuree, 500}, {C::ColCursusPromotions, 900}};
        Source.Titre = [](C AColonne) {
            switch (AColonne) {
            case C::ColCursusBidon: return QStringLiteral("Bidon");
            case C::ColCursusCode: return QStringLiteral("Code");
            case C::ColCursusLibelle: return QStringLiteral("Libellé");
            case C::ColCursusDuree: return QStringLiteral("Durée");
            default: return QStringLiteral("Promotions");
            }
        };
        TLigneListeCursusImp famille;
        famille.EstFamille = true;
        famille.Rubriques = QStringLiteral("Licences");
        TLigneListeCursusImp l1;
        l1.Textes[size_t(C::ColCursusBidon)] = QStringLiteral("rien");
        l1.Textes[size_t(C::ColCursusCode)] = QStringLiteral("L1");
        l1.Textes[size_t(C::ColCursusLibelle)] = QStringLiteral("Licence");
        l1.Textes[size_t(C::ColCursusDuree)] = QStringLiteral("120h00");
        l1.Textes[size_t(C::ColCursusPromotions)] = QStringLiteral("PA, PB, PC");
        l1.Promotions = {QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PC")};
        TLigneListeCursusImp l2;
        l2.Textes[size_t(C::ColCursusCode)] = QStringLiteral("M1");
        l2.Textes[size_t(C::ColCursusLibelle)] = QStringLiteral("Master");
        Lignes = {famille, l1, l2};
        Source.Lignes = [this] { return Lignes; };
    }

    void Imprimer(bool AUnePromotionParLigne)
    {
        auto& imp = E.Rapport.CreerImprimable<TImprimableListeCursus>(Source);
        imp.OptionsCursus().Titre = QStringLiteral("Liste des cursus");
        imp.OptionsCursus().FUnePromotionParLigne = AUnePromotionParLigne;
        imp.PropagerPolice();
        E.Cible.Lancer();
    }
    int32_t Y(const char* ATexte) const
    {
        const std::vector<QPoint> p = test::PositionsTexte(E.Cible.Pages.at(0), QString::fromUtf8(ATexte));
        return p.empty() ? -1 : p.front().y();
    }

    TSourceListeCursus Source;
    std::vector<TLigneListeCursusImp> Lignes;
    test::TRapportEssai E;
};

TEST_F(ListeCursusImprimee, UneLigneParPromotion)
{
    Imprimer(true);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const TPageEnregistree& page = E.Cible.Pages[0];
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Licences")), 1);
    // Three rows: the promotions one under the other, the other columns on the first only.
    ASSERT_GT(Y("PA"), 0);
    EXPECT_EQ(Y("L1"), Y("PA"));
    EXPECT_EQ(Y("120h00"), Y("PA"));
    EXPECT_LT(Y("PA"), Y("PB"));
    EXPECT_LT(Y("PB"), Y("PC"));
    EXPECT_EQ(Y("PC") - Y("PB"), Y("PB") - Y("PA"));
    // The next cursus starts under the third row.
    EXPECT_EQ(Y("M1") - Y("PC"), Y("PB") - Y("PA"));
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("PA, PB, PC")), 0);
    // The placeholder column has its title and an empty cell.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Bidon")), 1);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("rien")), 0);
}

TEST_F(ListeCursusImprimee, PromotionsEnUnTexte)
{
    Imprimer(false);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("PA, PB, PC")), 1);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("PB")), 0);
    EXPECT_EQ(Y("M1") - Y("L1"), Y("L1") - Y("Licences"));
}

TEST_F(ListeCursusImprimee, EnTeteAussiHautQueCeQuIlImprime)
{
    // A family heading far longer than a page is wide many times over.
    Lignes[0].Rubriques = QStringLiteral("Licences professionnelles ").repeated(400);
    Imprimer(false);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_GT(Y("M1"), 0);
}

} // namespace

} // namespace orv

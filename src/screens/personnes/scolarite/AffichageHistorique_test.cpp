// The history of a student's memberships as rows: the year's first date for a zero date, the
// most recent date first with its exits before its entries, one heading per date, a part under
// its promotion changed the same day or named with it after the promotions, no relation at all;
// and the frame's height.

#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/FrameHistoriquePromosEtudiant.h"

#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

constexpr uint32_t KEleveHisto = 1;
// Day numbers, with KD1 before KD2, so KD2 comes first in the expected rows. Cases that mix KD1
// with the test world's first date expect KD1 on top, so that first date has to stay below 45010.
constexpr double KD1 = 45010;
constexpr double KD2 = 45050;

// Promotions P1 (10) and Q1 (11), TDA (20) of P1 and TDB (21) of Q1.
void PreparerRessourcesHisto(test::MondeScolariteEleveEssai& AMonde)
{
    AMonde.AjouterRessource(10, TypeGenreRessource::Classe, QStringLiteral("P1"));
    AMonde.AjouterRessource(11, TypeGenreRessource::Classe, QStringLiteral("Q1"));
    AMonde.AjouterRessource(20, TypeGenreRessource::TD, QStringLiteral("TDA"), 10);
    AMonde.AjouterRessource(21, TypeGenreRessource::TD, QStringLiteral("TDB"), 11);
}

// A row as "D <date>" for a heading, else "E"/"S" (entry, exit), the text, "@" the margin, and
// "+" when an arrow is drawn.
QStringList LignesHisto(TAffichageHistorique& ATable)
{
    QStringList lignes;
    TypeAffichageHistorique l;
    // Stops at the first rank without a row, so a missing row shows up as a shorter list and not
    // as an error here.
    for (uint32_t r = 1; ATable.GetElementDeLigne(r, l); ++r) {
        if (l.EstArticleDate)
            lignes << QStringLiteral("D ") + l.StrDate;
        else
            lignes << QStringLiteral("%1 %2@%3%4")
                          .arg(l.EstEntree ? QStringLiteral("E") : QStringLiteral("S"), l.StrNomAAfficher)
                          .arg(MargeLigneHistorique(l))
                          .arg(l.EstAffectationALAnnee ? QString() : QStringLiteral("+"));
    }
    return lignes;
}

QString D(double AJour)
{
    // Uses the same date function as the table, so the expected headings hold whatever the date
    // format gives.
    return QStringLiteral("D ") + TexteDateHistorique(TDateTime(AJour));
}

struct TCasHistorique
{
    // Becomes the suffix of the test's name, so it must be unique in the list and made of
    // characters that GoogleTest accepts in a name.
    const char* Nom;
    std::function<void(test::MondeScolariteEleveEssai&)> Relations;
    // Receives the world because some expected headings need its first date.
    std::function<QStringList(const test::MondeScolariteEleveEssai&)> Attendu;
};

class HistoriqueLignes : public ::testing::TestWithParam<TCasHistorique>
{
};

// Runs one case through a fresh world: the resources come first, then the case's relations, then
// the table is built and compared in full, order included.
TEST_P(HistoriqueLignes, DonneLesLignesAttendues)
{
    test::MondeScolariteEleveEssai monde;
    PreparerRessourcesHisto(monde);
    GetParam().Relations(monde);
    TAffichageHistorique table(monde);
    table.Initialiser(KEleveHisto);
    EXPECT_EQ(LignesHisto(table), GetParam().Attendu(monde));
    // Built again for the same student, the table is the same.
    table.Initialiser(KEleveHisto);
    EXPECT_EQ(LignesHisto(table), GetParam().Attendu(monde));
}

INSTANTIATE_TEST_SUITE_P(
    Scolarite, HistoriqueLignes,
    ::testing::Values(
        TCasHistorique{"DatesNulles",
                       [](auto& M) { M.AjouterRelation(1, KEleveHisto, 10); },
                       [](const auto& M) { return QStringList{D(M.Premiere), QStringLiteral("E P1@35")}; }},
        TCasHistorique{"EntreeEtSortie",
                       [](auto& M) { M.AjouterRelation(1, KEleveHisto, 10, KD1, KD2); },
                       [](const auto&) {
                           // One relation gives four rows: the later date with its exit, then the
                           // earlier date with its entry.
                           return QStringList{D(KD2), QStringLiteral("S P1@35+"), D(KD1), QStringLiteral("E P1@35+")};
                       }},
        TCasHistorique{"DeuxEntreesUnJour",
                       [](auto& M) {
                           // Q1 is added before P1, yet P1 is expected first: the rows of one day
                           // follow the sort and not the order of adding. The shared date gives a
                           // single heading.
                           M.AjouterRelation(2, KEleveHisto, 11, KD1);
                           M.AjouterRelation(1, KEleveHisto, 10, KD1);
                       },
                       [](const auto&) {
                           return QStringList{D(KD1), QStringLiteral("E P1@35+"), QStringLiteral("E Q1@35+")};
                       }},
        TCasHistorique{"PartieSousOuHorsPromotion",
                       [](auto& M) {
                           // TDA finds the row of P1 on KD1 and is drawn at margin 70. The
                           // promotion of TDB has its entry on the first date, so TDB stays
                           // unlinked, keeps its promotion in the text and comes last on that day.
                           M.AjouterRelation(3, KEleveHisto, 21, KD1);
                           M.AjouterRelation(4, KEleveHisto, 20, KD1);
                           M.AjouterRelation(1, KEleveHisto, 10, KD1);
                           M.AjouterRelation(2, KEleveHisto, 11);
                       },
                       [](const auto& M) {
                           return QStringList{D(KD1), QStringLiteral("E P1@35+"), QStringLiteral("E TDA@70+"),
                                              QStringLiteral("E <Q1> TDB@35+"), D(M.Premiere),
                                              QStringLiteral("E Q1@35")};
                       }},
        TCasHistorique{"SortiesAvantEntrees",
                       [](auto& M) {
                           // The exit of P1 and the entry of Q1 fall on the same day. The exit
                           // comes first although P1 also has an older entry under the first date.
                           M.AjouterRelation(1, KEleveHisto, 10, 0, KD1);
                           M.AjouterRelation(2, KEleveHisto, 11, KD1);
                       },
                       [](const auto& M) {
                           return QStringList{D(KD1), QStringLiteral("S P1@35+"), QStringLiteral("E Q1@35+"),
                                              D(M.Premiere), QStringLiteral("E P1@35")};
                       }},
        TCasHistorique{"RelationIllisibleIgnoree",
                       [](auto& M) {
                           M.AjouterRelation(1, KEleveHisto, 10, KD1);
                           // Resource 99 is not among the prepared ones. The relation must leave
                           // no trace, not even a heading for KD2.
                           M.AjouterRelation(2, KEleveHisto, 99, KD2);
                       },
                       [](const auto&) { return QStringList{D(KD1), QStringLiteral("E P1@35+")}; }},
        TCasHistorique{"AucuneRelation", [](auto&) {}, [](const auto&) { return QStringList{}; }}),
    [](const ::testing::TestParamInfo<TCasHistorique>& AInfo) { return AInfo.param.Nom; });

// An empty history keeps a height of 12, cut down to the maximum when that is smaller and held at
// 0 for a negative maximum: 300 gives 12, 5 gives 5, -4 gives 0.
TEST(HistoriqueFrame, SansRelationLePanneauEstVideEtLeCadreFait12AuPlus)
{
    test::MondeScolariteEleveEssai monde;
    PreparerRessourcesHisto(monde);
    TFrameHistoriquePromosEtudiant cadre(nullptr, monde, KEleveHisto);
    EXPECT_EQ(cadre.HauteurPanneau(), 0);
    const struct
    {
        int32_t Max;
        int32_t Hauteur;
    } cas[] = {{300, 12}, {5, 5}, {0, 0}, {-4, 0}};
    for (const auto& c : cas) {
        cadre.Retailler(c.Max);
        EXPECT_EQ(cadre.height(), c.Hauteur) << "max " << c.Max;
    }
}

TEST(HistoriqueFrame, LaHauteurSuitLesLignesEtActualiserRelitLaBase)
{
    test::MondeScolariteEleveEssai monde;
    PreparerRessourcesHisto(monde);
    monde.AjouterRelation(1, KEleveHisto, 10, KD1, KD2);
    TFrameHistoriquePromosEtudiant cadre(nullptr, monde, KEleveHisto);
    // Two headings, one exit and one entry make the four rows.
    EXPECT_EQ(cadre.HauteurPanneau(), 4 * cadre.HauteurLigne());
    cadre.Retailler(1000);
    EXPECT_EQ(cadre.height(), 4 * cadre.HauteurLigne() + 12);
    // The relation is removed from the world alone, so the empty table expected below can come
    // only from Actualiser reading it again.
    monde.Relations.erase(1);
    cadre.Actualiser(KEleveHisto);
    EXPECT_EQ(cadre.TableAffichage().NombreLignes(), 0u);
    EXPECT_EQ(cadre.PanelHistorique()->height(), 0);
}

} // namespace
} // namespace orv

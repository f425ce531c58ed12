// The rows of a student's assignments: a promotion followed by its parts, the parts without
// their promotion under the heading row at the end, the rows of one resource together in date
// order (one merged cell), the rows that follow deletions and changes of dates, and the
// selection that never takes the heading row.

#include "screens/personnes/scolarite/AffichageListeAffectations.h"

#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr uint32_t KEleveAffect = 1;

// Each test adds its relations to the world, then Initialiser reads them into the table.
// AjouterRelation takes the relation, the student, the resource, then the entry and exit dates; a
// date left out or 0 gives an empty text. Resource 10 shows as P1, 11 as Q1, 20 as TDA and 21 as
// OPTB.
class AffectationsEleve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Monde.AjouterPromotionsAffectations();
    }

    // A row as its text, "|" the entry and exit texts; the heading as "# <text>"; a part under
    // its promotion indented by "  ".
    QStringList Lignes()
    {
        QStringList lignes;
        TypeAffichageListeAffectations l;
        // Ranks start at 1 and the read fails past the last row, which ends the loop; an empty
        // table gives an empty list.
        for (uint32_t r = 1; Table.GetElementDeLigne(r, l); ++r) {
            if (l.EstLigneTitreHorsPromotion)
                lignes << QStringLiteral("# ") + l.Promotion;
            else
                lignes << (TAffichageListeAffectations::EstPromotion(l) || l.EstHorsPromotion ? QString()
                                                                                              : QStringLiteral("  "))
                              + l.Promotion + QLatin1Char('|') + l.Entree + QLatin1Char('|') + l.Sortie;
        }
        return lignes;
    }
    QString Titre() { return QStringLiteral("# Hors promotion"); }

    test::MondeScolariteEleveEssai Monde;
    // Declared after Monde, so built after it and destroyed before it: the table keeps a reference
    // to the world.
    TAffichageListeAffectations Table{Monde};
};

TEST_F(AffectationsEleve, UnePromotionPuisSaPartieSansSonNom)
{
    // The part is added first and under the higher relation number, so the expected order can't
    // come from the order of insertion.
    Monde.AjouterRelation(2, KEleveAffect, 20, 45010);
    Monde.AjouterRelation(1, KEleveAffect, 10);
    Table.Initialiser(KEleveAffect);
    const QString entree = TexteDateHistorique(TDateTime(45010));
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("P1||"), QStringLiteral("  TDA|") + entree + QLatin1Char('|')}));
}

TEST_F(AffectationsEleve, UnePartieSansSaPromotionVientSousLeTitreALaFin)
{
    // OPTB belongs to Q1, which the student isn't a member of: its row names that promotion in
    // angle brackets and goes under the heading.
    Monde.AjouterRelation(3, KEleveAffect, 21);
    Monde.AjouterRelation(1, KEleveAffect, 10);
    Table.Initialiser(KEleveAffect);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("P1||"), Titre(), QStringLiteral("<Q1> OPTB||")}));
}

TEST_F(AffectationsEleve, UnEleveSortiPuisRevenuDonneDeuxLignesDUneMemeCellule)
{
    // Relation 5, entered at 45100, is added before relation 4, which ends at 45050: the rows must
    // come out by date, 4 then 5.
    Monde.AjouterRelation(5, KEleveAffect, 10, 45100);
    Monde.AjouterRelation(4, KEleveAffect, 10, 0, 45050);
    Monde.AjouterRelation(6, KEleveAffect, 11);
    Table.Initialiser(KEleveAffect);
    ASSERT_EQ(Table.NombreLignes(), 3u);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("P1||") + TexteDateHistorique(TDateTime(45050)),
                                     QStringLiteral("P1|") + TexteDateHistorique(TDateTime(45100)) + QLatin1Char('|'),
                                     QStringLiteral("Q1||")}));
    // Ranks 0 and 4 lie outside the three rows and answer false both ways. Rank 3 is Q1, so the
    // merged cell covers ranks 1 and 2 only.
    const struct
    {
        uint32_t Rang;
        bool Precedente;
        bool Suivante;
    } cas[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, false, false}, {4, false, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(Table.LaLignePrecedenteALaMemePromo(c.Rang), c.Precedente) << c.Rang;
        EXPECT_EQ(Table.LaLigneSuivanteALaMemePromo(c.Rang), c.Suivante) << c.Rang;
    }
}

TEST_F(AffectationsEleve, SupprimerLaPromotionAjouteLeTitreSupprimerLaPartieLeRetire)
{
    Monde.AjouterRelation(1, KEleveAffect, 10);
    Monde.AjouterRelation(2, KEleveAffect, 20);
    Table.Initialiser(KEleveAffect);
    // The world changes first and the table is told afterwards, since MettreAJourLignes reads the
    // relations again from it.
    Monde.Relations.erase(1);
    Table.MettreAJourLignes({1});
    EXPECT_EQ(Lignes(), (QStringList{Titre(), QStringLiteral("<P1> TDA||")}));
    // With its last part gone the heading has nothing left to introduce, so the table must end up
    // empty.
    Monde.Relations.erase(2);
    Table.MettreAJourLignes({2});
    EXPECT_EQ(Lignes(), QStringList{});
}

TEST_F(AffectationsEleve, MettreAJourRelitLesDatesDeLaRessourceEtIgnoreLesInconnues)
{
    Monde.AjouterRelation(1, KEleveAffect, 10, 0, 45050);
    Monde.AjouterRelation(2, KEleveAffect, 10, 45100);
    Table.Initialiser(KEleveAffect);
    Monde.Relations[1].DateSortie = TDateTime(45060);
    // 77 and 0 match no relation: they must neither add a row nor stop relation 1 from being read
    // again.
    Table.MettreAJourLignes({1, 77, 0});
    TypeAffichageListeAffectations l;
    ASSERT_TRUE(Table.GetElementDeLigne(1, l));
    EXPECT_EQ(l.Sortie, TexteDateHistorique(TDateTime(45060)));
    EXPECT_EQ(Table.NombreLignes(), 2u);
}

TEST_F(AffectationsEleve, LaSelectionNePrendJamaisLeTitre)
{
    Monde.AjouterRelation(1, KEleveAffect, 10);
    Monde.AjouterRelation(3, KEleveAffect, 21);
    Table.Initialiser(KEleveAffect);
    ASSERT_EQ(Table.NombreLignes(), 3u);
    // The row table's own selection: no list is on show in this test.
    Table.SetSelection({1, 2, 3, 9});
    // Rank 2 is the heading and rank 9 doesn't exist, so both are dropped. The relations happen to
    // bear the same numbers as the ranks left, 1 and 3.
    EXPECT_EQ(Table.GetSelection(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Table.GetRelationsRessourceEleveSelectionnes(), (std::vector<uint32_t>{1, 3}));
    // A selected row that goes leaves the selection.
    Monde.Relations.erase(1);
    Table.MettreAJourLignes({1});
    // The heading and OPTB remain, so relation 3 moves from rank 3 to rank 2 and stays selected:
    // the selection follows the row, not its rank.
    EXPECT_EQ(Table.GetRelationsRessourceEleveSelectionnes(), (std::vector<uint32_t>{3}));
    Table.SetSelection({});
    EXPECT_TRUE(Table.GetSelection().empty());
}

TEST_F(AffectationsEleve, LesIndicesDesColonnes)
{
    Monde.AjouterRelation(1, KEleveAffect, 10, 45010, 45050);
    Table.Initialiser(KEleveAffect);
    EXPECT_EQ(Table.GetHint(QString::fromLatin1(KColPromotionAffectation), 1), QStringLiteral("P1"));
    EXPECT_EQ(Table.GetHint(QString::fromLatin1(KColEntreeAffectation), 1), TexteDateHistorique(TDateTime(45010)));
    EXPECT_EQ(Table.GetHint(QString::fromLatin1(KColSortieAffectation), 1), TexteDateHistorique(TDateTime(45050)));
    // There is a single row, so rank 2 gives an empty hint.
    EXPECT_TRUE(Table.GetHint(QString::fromLatin1(KColSortieAffectation), 2).isEmpty());
}

} // namespace
} // namespace orv

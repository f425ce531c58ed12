/*
 * Checks the timetable grid, its day separators, its titles and the preparation of a plain grid
 * against times built by TempsEssai, with no open base. The line routines are tested on pixels:
 * the fixture paints one cell into a small picture and the tests read the colour at chosen
 * heights. The title functions are called directly and fill string lists, whose sizes and
 * positions are compared with places per day and working days.
 */
#include "screens/planning/jourshoraires/CustomGrilleZoom.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"
#include "screens/planning/jourshoraires/RequeteSeparateurGrille.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"
#include "screens/planning/jourshoraires/TitresGrilleZoom.h"

#include "controls/anciens/CadreLibelles.h"
#include "values/temps/Domaine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orv {
namespace {

using test::TempsEssai;

// Builds a set of weeks from a list, so that a test can write {1, 2}. How many weeks it holds
// matters to the titles: one week gives dates, several give day names.
TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

// One row of the table below: the settings that choose a minimum cell size, then the size expected
// from them.
struct CasMinima
{
    TypeMinimaGrille Minima;
    TypeFonctionnementGrille Mode;
    TDirectionStyle Direction;
    uint32_t PlacesParHeure;
    int Largeur; // expected minimum width (the grid starts at 3 × 3)
    int Hauteur;
};

TEST(GrilleZoom, MinimaDesCellulesSelonLesPlacesParHeure)
{
    using M = TypeMinimaGrille;
    using F = TypeFonctionnementGrille;
    using D = TDirectionStyle;
    // An expected 3 means that the starting minimum was kept. With 4 places per hour in fg_Ozm the
    // display size raises both sides, to 20 × 5, while the dialog size raises only the height, to
    // 8. With 3 places per hour the same display size changes nothing.
    const CasMinima cas[] = {
        {M::mg_TailleAffichage, F::fg_Ozm, D::dsVertical, 4, 20, 5},
        {M::mg_TailleBoiteDeDialogue, F::fg_Ozm, D::dsVertical, 4, 3, 8},
        {M::mg_TailleBoiteDeDialogue, F::fg_Ozm, D::dsVertical, 1, 3, 3},
        {M::mg_TailleAffichage, F::fg_Ozm, D::dsVertical, 3, 3, 3},
        {M::mg_TailleBoiteDeDialogue, F::fg_PlanningHebdomadaire, D::dsVertical, 4, 3, 3},
        {M::mg_TailleAffichage, F::fg_PlanningParJour, D::dsHorizontal, 2, 15, 25},
        {M::mg_TailleAffichage, F::fg_PlanningParJour, D::dsVertical, 6, 5, 8},
        {M::mg_TailleAffichage, F::fg_PlanningGeneral, D::dsVertical, 1, 25, 30},
        {M::mg_TailleAffichage, F::fg_PlanningHebdomadaire, D::dsHorizontal, 6, 5, 25},
    };
    for (const CasMinima& c : cas) {
        TCustomGrilleZoom grille;
        // The places per hour reach the grid through its times, so they are set before
        // InitMinimaCellule reads them.
        grille.SetTemps(TempsEssai(8, c.PlacesParHeure));
        grille.SetFonctionnementGrille(c.Mode);
        // The grid's direction follows its groups of cells.
        if (c.Direction == D::dsHorizontal) {
            grille.SetCellulesParLigne(1);
            grille.SetCellulesParColonne(4);
        }
        // Stops the test when the direction is not the one the row is about, since the minima
        // depend on it: in fg_PlanningParJour the two directions swap the longer side.
        ASSERT_EQ(grille.Direction(), c.Direction);
        grille.SetMinColWidth(3);
        grille.SetMinRowHeight(3);
        grille.InitMinimaCellule(c.Minima);
        EXPECT_EQ(grille.MinColWidth(), c.Largeur) << int(c.Mode) << " p=" << c.PlacesParHeure;
        EXPECT_EQ(grille.MinRowHeight(), c.Hauteur) << int(c.Mode) << " p=" << c.PlacesParHeure;
    }
}

TEST(GrilleZoom, SeparateursAuDebutDeChaqueJour)
{
    TCustomGrilleZoom grille;
    grille.SetCellulesParColonne(4); // places along the columns
    ASSERT_EQ(grille.Direction(), TDirectionStyle::dsHorizontal);
    // With 10 places per day, columns 0, 10 and 20 start a day and carry a separator; the other 27
    // columns do not.
    for (int c = 0; c < 30; ++c)
        EXPECT_EQ(TRequeteSeparateurGrille::Get(grille, 10, TDirectionStyle::dsVertical, {c, 3}), c % 10 == 0) << c;
    // The other direction asks for rows, which do not hold places in this grid.
    EXPECT_FALSE(TRequeteSeparateurGrille::Get(grille, 10, TDirectionStyle::dsHorizontal, {0, 0}));
    EXPECT_EQ(TRequeteSeparateurGrille::Style(grille, 10, TDirectionStyle::dsVertical, {20, 0}),
              TSeparateurGrille::ssSeparateur);
    // A day of zero places has no first column, so the answer is no, and the query must not divide
    // by that zero.
    EXPECT_FALSE(TRequeteSeparateurGrille::Get(grille, 0, TDirectionStyle::dsVertical, {0, 0}));
}

// Paints one cell of a vertical grid (places down the rows) with the line routines and tells
// which rows of the picture took which colour.
class TraitsGrilleZoom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ten places per day, so place p of day d (from 0) is 10 × d + p. Tests change Temps
        // afterwards; the grid gets it later, in Peindre.
        Temps = TempsEssai(10, 1);
        Grille.SetDirection(TDirectionStyle::dsVertical);
    }
    // The colour of the middle pixel of each row of the cell rectangle, painted white first.
    QImage Peindre(uint32_t APlace, void (TCustomGrilleZoom::*ATrait)(QPainter&, uint32_t, const QRect&) const)
    {
        // The times are handed over again for each picture, so that changes a test made to Temps
        // since the last one take effect.
        Grille.SetTemps(Temps);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        // A colour and width that no line routine uses, so a pen left changed by the routine shows
        // in the two checks below.
        peintre.setPen(QPen(Qt::darkCyan, 3));
        (Grille.*ATrait)(peintre, APlace, Cellule);
        EXPECT_EQ(peintre.pen().color(), QColor(Qt::darkCyan)); // the painter's pen comes back
        EXPECT_EQ(peintre.pen().width(), 3);
        return image;
    }
    // Column 20 lies inside the cell, which covers columns 10 to 29 and rows 10 to 21. Heights 10
    // and 11 therefore look for a line at the top, height 20 for one at the bottom.
    static QColor A(const QImage& AImage, int AY) { return AImage.pixelColor(20, AY); }

    TTempsJoursHoraires Temps;
    TCustomGrilleZoom Grille;
    const QRect Cellule{10, 10, 20, 12}; // outer bottom edge at 22
};

TEST_F(TraitsGrilleZoom, PauseDejeunerDebutEtFin)
{
    Temps.DebutDemiPension = 5;
    Temps.FinDemiPension = 7;
    // 25 modulo 10 is 5, the start of the break, so the line lies on the top edge of the cell.
    const QImage debut = Peindre(25, &TCustomGrilleZoom::DessinTraitDemiPension); // place 5 of day 2
    EXPECT_EQ(A(debut, 11), QColor(Qt::green));
    EXPECT_EQ(A(debut, 20), QColor(Qt::white));
    // The break ends at 7, and its closing line belongs to the place before that boundary: place
    // 6, on the bottom edge.
    const QImage fin = Peindre(6, &TCustomGrilleZoom::DessinTraitDemiPension);
    EXPECT_EQ(A(fin, 11), QColor(Qt::white));
    EXPECT_EQ(A(fin, 20), QColor(Qt::green));
    // The sum is 37, place 7 of its day. The end boundary is drawn by place 6 alone, so this cell
    // stays white.
    const QImage rien = Peindre(5 + 1 + 10 * 3 + 1, &TCustomGrilleZoom::DessinTraitDemiPension);
    EXPECT_EQ(A(rien, 11), QColor(Qt::white));
    EXPECT_EQ(A(rien, 20), QColor(Qt::white));
}

TEST_F(TraitsGrilleZoom, DemiJourneeRienQuandElleVautLesPlacesDuJour)
{
    // A half-day equal to the places per day falls on the end of the day and separates nothing, so
    // no place draws it.
    Temps.PlaceDemiJournee = 10;
    for (uint32_t p = 0; p < 10; ++p) {
        const QImage image = Peindre(p, &TCustomGrilleZoom::DessinTraitDemiJournee);
        EXPECT_EQ(A(image, 10), QColor(Qt::white)) << p;
        EXPECT_EQ(A(image, 20), QColor(Qt::white)) << p;
    }
    Temps.PlaceDemiJournee = 4;
    // With the half-day at 4 both neighbours draw the boundary: place 3 at its bottom and place
    // 14, which is place 4 of the next day, at its top. Place 5 touches it nowhere.
    EXPECT_EQ(A(Peindre(3, &TCustomGrilleZoom::DessinTraitDemiJournee), 20), QColor(Qt::magenta));
    EXPECT_EQ(A(Peindre(14, &TCustomGrilleZoom::DessinTraitDemiJournee), 10), QColor(Qt::magenta));
    EXPECT_EQ(A(Peindre(5, &TCustomGrilleZoom::DessinTraitDemiJournee), 10), QColor(Qt::white));
}

TEST_F(TraitsGrilleZoom, PauseEnFinDeJourSurLeBordDeLaDernierePlace)
{
    // Place 10 does not exist in a day of ten places, so no cell starts there. The pause is drawn
    // instead at the bottom of the last place, 9, here 19 in the second day.
    Temps.Pauses[2] = {true, 10};
    const QImage derniere = Peindre(19, &TCustomGrilleZoom::DessinTraitPauses);
    EXPECT_EQ(A(derniere, 20), QColor(Qt::yellow));
    EXPECT_EQ(A(derniere, 11), QColor(Qt::white));
    EXPECT_EQ(A(Peindre(18, &TCustomGrilleZoom::DessinTraitPauses), 20), QColor(Qt::white));
    // An inactive pause draws nothing; an active one inside the day draws its start border.
    Temps.Pauses[0] = {false, 3};
    Temps.Pauses[1] = {true, 6};
    EXPECT_EQ(A(Peindre(3, &TCustomGrilleZoom::DessinTraitPauses), 11), QColor(Qt::white));
    EXPECT_EQ(A(Peindre(6, &TCustomGrilleZoom::DessinTraitPauses), 11), QColor(Qt::yellow));
}

TEST(TitresGrilleZoom, JoursNommesOuDatesSelonLesSemaines)
{
    const TTempsJoursHoraires temps = TempsEssai(8, 4, JoursLundiAVendredi);
    QStringList titres;
    // Saturday is asked for but is no working day.
    RemplirTitresJours(temps, Semaines({1, 2}), QStringLiteral("ddd dd mmmm"), titres, {1, 3, 6});
    // Over two weeks a column stands for several dates, so it is titled by the day's name. Day 6
    // gets no title at all, not an empty one.
    EXPECT_EQ(titres, (QStringList{TJourOV::JourToStr(1, true, false, true), TJourOV::JourToStr(3, true, false, true)}));
    RemplirTitresJours(temps, Semaines({2}), QStringLiteral("dd/mm"), titres, {1, 3});
    // A single week gives each column one date: days 1 and 3 of week 2 are 09/09 and 11/09.
    EXPECT_EQ(titres, (QStringList{QStringLiteral("09/09"), QStringLiteral("11/09")}));
}

TEST(TitresGrilleZoom, TitresDesPlacesAuMilieuDeChaqueJour)
{
    const TTempsJoursHoraires temps = TempsEssai(9, 1, JoursLundiAVendredi);
    QStringList titres;
    // 27 places are three days of nine. Each day is titled once, on its middle place 9 / 2 = 4,
    // hence positions 4, 13 and 22; the other entries exist but are empty.
    RemplirTitresPlaces(temps, 27, Semaines({1}), QStringLiteral("dd/mm"), titres, 1);
    ASSERT_EQ(titres.size(), 27);
    for (int i = 0; i < 27; ++i) {
        if (i != 4 && i != 13 && i != 22) {
            EXPECT_TRUE(titres[i].isEmpty()) << i;
        }
    }
    EXPECT_EQ(titres[4], QStringLiteral("02/09"));
    EXPECT_EQ(titres[13], QStringLiteral("03/09"));
    EXPECT_EQ(titres[22], QStringLiteral("04/09"));
    // From Thursday on, the third day is the next working day: Monday.
    RemplirTitresPlaces(temps, 27, Semaines({1, 5}), QStringLiteral("dd/mm"), titres, 4);
    EXPECT_EQ(titres[22], TJourOV::JourToStr(1, true, false, true));
}

TEST(TitresGrilleZoom, LibellesHorairesMontresSeulement)
{
    QStringList titres;
    std::vector<std::optional<TInfosLibelleHoraire>> infos;
    RemplirTitresHoraires(TempsEssai(8), 8, titres, &infos);
    // Eight places have nine boundaries, so nine labels are made even when none is visible.
    EXPECT_EQ(titres, QStringList(9, QString()));
    ASSERT_EQ(infos.size(), 9u);
    EXPECT_FALSE(infos[8].has_value());

    using test::CleVisible;
    using P = TypePositionPlage;
    // The last boundary shows when the start of the place after the last is shown.
    RemplirTitresHoraires(TempsEssai(8, 4, JoursLundiAVendredi, {CleVisible(P::H_Debut, 2), CleVisible(P::H_Debut, 8)}), 8,
                          titres, &infos);
    EXPECT_EQ(titres[2], QStringLiteral("d2"));
    EXPECT_EQ(titres[3], QString());
    // The ninth boundary has no place of its own and takes the end label of place 7, which is why
    // its information says H_Fin and 7.
    EXPECT_EQ(titres[8], QStringLiteral("f7"));
    ASSERT_TRUE(infos[8].has_value());
    EXPECT_EQ(infos[8]->PositionPlage(), P::H_Fin);
    EXPECT_EQ(infos[8]->Place(), 7u);
    EXPECT_FALSE(infos[3].has_value());
    // The end of place 7 being visible is enough too, and the information list may be left out.
    RemplirTitresHoraires(TempsEssai(8, 4, JoursLundiAVendredi, {CleVisible(P::H_Fin, 7)}), 8, titres);
    EXPECT_EQ(titres[8], QStringLiteral("f7"));
}

TEST(PreparerGrilleJoursHoraires, UneColonneParJourUneLigneParPlace)
{
    const TTempsJoursHoraires temps = TempsEssai(10, 1, JoursLundiASamedi, {test::CleVisible(TypePositionPlage::H_Debut, 0)});
    TSXCustomGrille grille;
    PreparerGrilleJoursHoraires(grille, temps, Semaines({1}), 10, JoursLundiAVendredi);
    EXPECT_EQ(grille.ColCount(), 5);
    EXPECT_EQ(grille.RowCount(), 10);
    EXPECT_EQ(grille.Direction(), TDirectionStyle::dsVertical);
    EXPECT_EQ(grille.LinesColor(), QColor(Qt::black));
    EXPECT_TRUE(grille.ForceLinesColor());
    EXPECT_TRUE(grille.PanelLignes().Transparent);
    EXPECT_FALSE(grille.PanelColonnes().Transparent);
    const QStringList colonnes = grille.PanelColonnes().Libelles;
    ASSERT_EQ(colonnes.size(), 5);
    EXPECT_TRUE(colonnes[0].contains(QStringLiteral("02 septembre"))) << colonnes[0].toStdString();
    EXPECT_TRUE(colonnes[4].contains(QStringLiteral("06 septembre"))) << colonnes[4].toStdString();
    const QStringList lignes = grille.PanelLignes().Libelles;
    // One label per boundary: ten rows need eleven.
    ASSERT_EQ(lignes.size(), 11);
    EXPECT_EQ(lignes[0], QStringLiteral("d0"));

    PreparerGrilleJoursHoraires(grille, temps, Semaines({1, 3}), 10, {2, 7});
    EXPECT_EQ(grille.ColCount(), 2);
    // Sunday is counted as a column but is no working day of the base: only Tuesday is titled.
    EXPECT_EQ(grille.PanelColonnes().Libelles, QStringList{TJourOV::JourToStr(2, true, false, true)});
}

} // namespace
} // namespace orv

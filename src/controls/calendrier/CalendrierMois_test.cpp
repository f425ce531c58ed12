/*
 * Drives the month calendar and its popup variant through their public calls, simulated clicks,
 * key presses and pixels read from a grab. Each fixture test starts from a calendar of its own set
 * on 15 May 2012, with two counters fed by its callbacks, so that a date set by code can be told
 * from one picked by the user. Grid cells are given as column then row, both counted from 0. Dates
 * are compared through their numeric value, whole days plus a fraction for the time.
 */
#include "controls/calendrier/SXbsSkinMonthCalendar.h"
#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

namespace orv {

namespace {

// Takes day, month, year, the order of a written French date, while EncodeDate takes the year
// first: J(15, 5, 2012) is 15 May 2012.
TDateTime J(int AJour, int AMois, int AAnnee)
{
    return EncodeDate(AAnnee, AMois, AJour);
}

QString Texte(TDateTime ADate)
{
    return DateToStr(ADate, FormatSettingsFrancais());
}

// A calendar shown in a window, on a date of its own (not today).
class CalendrierMois : public ::testing::Test
{
protected:
    // The date is set before the callbacks are attached, so placing the calendar can't be counted
    // as a click.
    void SetUp() override
    {
        Calendrier.SetDate(J(15, 5, 2012));
        Calendrier.OnClick = [this] { ++Clics; };
        Calendrier.OnNumberClick = [this] { ++ClicsJour; };
    }
    void Cliquer(const QPoint& APoint)
    {
        QTest::mouseClick(&Calendrier, Qt::LeftButton, {}, APoint);
    }
    TSXbsSkinMonthCalendar Calendrier;
    // Counts OnClick, which in these tests follows a change of month or year in the header, not
    // the choice of a day.
    int Clics = 0;
    // Counts OnNumberClick, raised by a click on an allowed day or by Return.
    int ClicsJour = 0;
};

} // namespace

TEST_F(CalendrierMois, ValeursInitiales)
{
    // A calendar of its own is needed here: the fixture's has already been moved to 2012 and no
    // longer shows the defaults.
    TSXbsSkinMonthCalendar c;
    EXPECT_EQ(c.size(), QSize(200, 150));
    EXPECT_EQ(c.FirstDayOfWeek(), TJourSemaine::Mon);
    EXPECT_TRUE(c.TodayDefault());
    EXPECT_EQ(c.DateMin().Valeur(), 0);
    // trunc drops any time of day, since only the day has to be today's.
    EXPECT_EQ(std::trunc(c.Date().Valeur()), Date().Valeur());
    EXPECT_EQ(c.ListeMois()->count(), 12);
    EXPECT_EQ(c.Entete()->geometry(), QRect(1, 1, 199, 29));
    EXPECT_EQ(c.ListeMois()->geometry(), QRect(8, 6, 100, 17));
    EXPECT_EQ(c.ChampAnnee()->geometry(), QRect(116, 6, 60, 17));
}

TEST_F(CalendrierMois, PremiereCellule)
{
    struct Cas
    {
        TDateTime Date;
        TJourSemaine Premier;
        TDateTime Attendu;
    };
    // The first cell is the nearest Premier on or before the 1st of the month. July 2012 begins on
    // a Sunday: with weeks starting on Monday the grid goes back six days to 25 June, with weeks
    // starting on Sunday it begins on the 1st itself.
    const Cas cas[] = {
        {J(17, 10, 2012), TJourSemaine::Mon, J(1, 10, 2012)}, // the 1st is a Monday
        {J(4, 7, 2012), TJourSemaine::Mon, J(25, 6, 2012)},   // the 1st is a Sunday
        {J(4, 7, 2012), TJourSemaine::Sun, J(1, 7, 2012)},
        {J(29, 2, 2012), TJourSemaine::Mon, J(30, 1, 2012)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Texte(c.Date).toStdString());
        Calendrier.SetFirstDayOfWeek(c.Premier);
        Calendrier.SetDate(c.Date);
        EXPECT_EQ(Calendrier.DatePremiereCellule().Valeur(), c.Attendu.Valeur());
        // The grid has six rows of seven days, so column 6 of row 5 is 5 × 7 + 6 = 41 days after
        // the first cell.
        EXPECT_EQ(Calendrier.DateCellule(6, 5).Valeur(), c.Attendu.Valeur() + 41);
    }
}

TEST_F(CalendrierMois, ListeDesMoisDansLesBornes)
{
    Calendrier.SetDateMin(J(15, 3, 2012));
    Calendrier.SetDateMax(J(10, 11, 2012));
    // The bounds cut the months of 2012 to March through November. 2013 is past the upper bound
    // and still gets all twelve.
    EXPECT_EQ(Calendrier.MoisProposes(2012), QList<int>({3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Calendrier.MoisProposes(2013).size(), 12);
    EXPECT_EQ(Calendrier.MoisListe(), Calendrier.MoisProposes(2012));
    // Once the list is cut, an index is no longer the month number less one: index 0 is March and
    // May is at index 2.
    ASSERT_EQ(Calendrier.ListeMois()->count(), 9);
    EXPECT_EQ(Calendrier.ListeMois()->itemText(0), QStringLiteral("mars"));
    EXPECT_EQ(Calendrier.ListeMois()->itemText(8), QStringLiteral("novembre"));
    EXPECT_EQ(Calendrier.ListeMois()->currentText(), QStringLiteral("mai"));
    EXPECT_EQ(Calendrier.ChampAnnee()->MinValue(), 2012);
    EXPECT_EQ(Calendrier.ChampAnnee()->MaxValue(), 2012);

    // Dates are brought within the bounds.
    Calendrier.SetDate(J(5, 5, 2013));
    EXPECT_EQ(Calendrier.Date().Valeur(), J(10, 11, 2012).Valeur());
    Calendrier.SetDate(J(1, 1, 2012));
    EXPECT_EQ(Calendrier.Date().Valeur(), J(15, 3, 2012).Valeur());
    EXPECT_EQ(Calendrier.ListeMois()->currentIndex(), 0);
    // Dates set by code raise no OnClick, even when they are brought back to a bound.
    EXPECT_EQ(Clics, 0);
}

TEST_F(CalendrierMois, BornesQuiDeplacentLaDate)
{
    // A new bound moves the current date only if it leaves it outside: 15 May goes up to 20 June
    // here, while the upper bound set next already admits 20 June and leaves it there.
    Calendrier.SetDateMin(J(20, 6, 2012));
    EXPECT_EQ(Calendrier.Date().Valeur(), J(20, 6, 2012).Valeur());
    Calendrier.SetDateMax(J(1, 6, 2013));
    EXPECT_EQ(Calendrier.Date().Valeur(), J(20, 6, 2012).Valeur());
    Calendrier.SetDate(J(1, 1, 2013));
    Calendrier.SetDateMax(J(10, 12, 2012));
    EXPECT_EQ(Calendrier.Date().Valeur(), J(10, 12, 2012).Valeur());
    // Back to no bound.
    Calendrier.SetDateMin(0);
    Calendrier.SetDateMax(0);
    // A bound of 0 means none, so a date in 1990 is accepted again and the list is back to twelve
    // months.
    Calendrier.SetDate(J(1, 1, 1990));
    EXPECT_EQ(Calendrier.Date().Valeur(), J(1, 1, 1990).Valeur());
    EXPECT_EQ(Calendrier.ListeMois()->count(), 12);
}

TEST_F(CalendrierMois, DatesInterdites)
{
    // The period starts at 18:00 on 1 May, yet counts three days, 1 to 3 May: the time is dropped
    // before the days are listed.
    Calendrier.AjouterPeriodeInterdite(J(1, 5, 2012).Valeur() + 0.75, J(3, 5, 2012));
    EXPECT_EQ(Calendrier.DateInterdites().Nombre(), 3);
    Calendrier.AjouterJourInterdit(J(25, 12, 2012).Valeur() + 0.5);
    Calendrier.AjouterJourSemaineInterdit(TJourSemaine::Sun);
    Calendrier.SetDateMin(J(2, 1, 2012));
    Calendrier.SetDateMax(J(31, 12, 2012));
    struct Cas
    {
        TDateTime Date;
        bool Interdite;
    };
    // The bounds themselves are allowed (2 January, 31 December) and the days just outside are
    // not. 2 May is refused even with 0.9 of a day added, so the time of the date asked about
    // plays no part either.
    const Cas cas[] = {
        {J(30, 4, 2012), false}, {J(1, 5, 2012), true},   {J(2, 5, 2012).Valeur() + 0.9, true},
        {J(3, 5, 2012), true},   {J(4, 5, 2012), false},  {J(6, 5, 2012), true}, // a Sunday
        {J(25, 12, 2012), true}, {J(1, 1, 2012), true},   {J(2, 1, 2012), false},
        {J(1, 1, 2013), true},   {J(31, 12, 2012), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Texte(c.Date).toStdString());
        EXPECT_EQ(Calendrier.EstInterdite(c.Date), c.Interdite);
    }
    // The list is replaced; nothing before the start.
    Calendrier.SetDateInterdites({J(14, 7, 2012)});
    EXPECT_EQ(Calendrier.DateInterdites().Nombre(), 1);
    Calendrier.AjouterPeriodeInterdite(J(5, 7, 2012), J(4, 7, 2012));
    EXPECT_EQ(Calendrier.DateInterdites().Nombre(), 1);
    // 14 July is already in the list and is not added twice: only 1 August counts, which makes 2.
    Calendrier.AjouterJoursInterdits({J(1, 8, 2012), J(14, 7, 2012)});
    EXPECT_EQ(Calendrier.DateInterdites().Nombre(), 2);
}

TEST_F(CalendrierMois, ClicsSurLaGrille)
{
    Calendrier.SetDate(J(15, 6, 2012)); // 1 June 2012 is a Friday: the grid starts on 28 May
    Calendrier.AjouterJourInterdit(J(20, 6, 2012));
    const TGeometrieCalendrier g = Calendrier.Geometrie();
    // The day names row.
    Cliquer(QPoint(g.Gauche + 2 + g.LargeurCellule / 2, g.HautNomsJours + 3));
    // A forbidden day (Wednesday 20 June: column 2 of row 3).
    ASSERT_EQ(Calendrier.DateCellule(2, 3).Valeur(), J(20, 6, 2012).Valeur());
    Cliquer(Calendrier.CentreCellule(2, 3));
    // The header.
    Cliquer(QPoint(190, 10));
    // None of the three clicks above, on the day names, a forbidden day and the header, may move
    // the date or count as a pick.
    EXPECT_EQ(Calendrier.Date().Valeur(), J(15, 6, 2012).Valeur());
    EXPECT_EQ(ClicsJour, 0);

    // A day of the month.
    Cliquer(Calendrier.CentreCellule(3, 3));
    // Column 3 of row 3 is 3 × 7 + 3 = 24 days after 28 May, that is 21 June.
    EXPECT_EQ(Calendrier.Date().Valeur(), J(21, 6, 2012).Valeur());
    EXPECT_EQ(ClicsJour, 1);
    // A day of the next month in the last row moves the calendar to that month.
    ASSERT_EQ(Calendrier.DateCellule(6, 5).Valeur(), J(8, 7, 2012).Valeur());
    Cliquer(Calendrier.CentreCellule(6, 5));
    EXPECT_EQ(Calendrier.Date().Valeur(), J(8, 7, 2012).Valeur());
    EXPECT_EQ(Calendrier.ListeMois()->currentText(), QStringLiteral("juillet"));
    // The grid is laid out again for July, so a cell no longer holds the date it held in June.
    EXPECT_EQ(Calendrier.DatePremiereCellule().Valeur(), J(25, 6, 2012).Valeur());
    EXPECT_EQ(ClicsJour, 2);
    EXPECT_EQ(Clics, 0);
}

TEST_F(CalendrierMois, MoisEtAnneeDeLEntete)
{
    Calendrier.SetDate(J(31, 1, 2012).Valeur() + 0.5);
    Calendrier.ListeMois()->setCurrentIndex(1);
    // February has no 31st: the day comes down to the last of the month, 29 in a leap year, and
    // the half day of the time is kept.
    EXPECT_EQ(Calendrier.Date().Valeur(), J(29, 2, 2012).Valeur() + 0.5);
    EXPECT_EQ(Clics, 1);
    Calendrier.ChampAnnee()->SetValue(2013);
    // 2013 is not a leap year, so the 29th becomes the 28th by the same rule.
    EXPECT_EQ(Calendrier.Date().Valeur(), J(28, 2, 2013).Valeur() + 0.5);
    EXPECT_EQ(Clics, 2);
    // Years before 1761 are ignored.
    Calendrier.ChampAnnee()->SetValue(1760);
    EXPECT_EQ(Calendrier.Date().Valeur(), J(28, 2, 2013).Valeur() + 0.5);
    EXPECT_EQ(Clics, 2);
    Calendrier.ChampAnnee()->SetValue(1761);
    // Dates before 30 December 1899 have a negative value, and their time is counted away from
    // zero: noon on 29 December 1899 is -1.5. Noon is therefore the day's value minus 0.5 here,
    // where it was plus 0.5 above.
    EXPECT_EQ(Calendrier.Date().Valeur(), J(28, 2, 1761).Valeur() - 0.5);
    EXPECT_EQ(Clics, 3);
}

TEST_F(CalendrierMois, MarqueDeSelection)
{
    Calendrier.SetDate(J(15, 6, 2012));
    Calendrier.AjouterJourInterdit(J(20, 6, 2012));
    const QImage image = Calendrier.grab().toImage();
    const QColor selection = Calendrier.palette().color(QPalette::Highlight);
    // 15 June: column 4 of row 2; the mark's inside left of the number.
    const QPoint centre = Calendrier.CentreCellule(4, 2);
    // The pixel is read 11 to the left of the cell's centre, clear of the digits, whose colour
    // would upset the comparison. The neighbouring cell, 14 June, is read at the same offset and
    // must not be marked.
    EXPECT_EQ(image.pixelColor(centre + QPoint(-11, 1)), selection);
    EXPECT_NE(image.pixelColor(Calendrier.CentreCellule(3, 2) + QPoint(-11, 1)), selection);
    // A day picked then shows the mark.
    Calendrier.SetDate(J(21, 6, 2012));
    // A grab is a still picture, so a second one is needed to see the mark move.
    const QImage apres = Calendrier.grab().toImage();
    EXPECT_EQ(apres.pixelColor(Calendrier.CentreCellule(3, 3) + QPoint(-11, 1)), selection);
    EXPECT_NE(apres.pixelColor(centre + QPoint(-11, 1)), selection);
}

TEST_F(CalendrierMois, CouleursDuSkin)
{
    // Declared before the popup, the skin data is destroyed after it and outlives the popup that
    // was given its address.
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Tomette"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    TSXbsSkinPopupMonthCalendar popup;
    popup.SetSXSkinData(&skin);
    EXPECT_EQ(popup.JeuCouleurs().CouleurFoncee, jeu.CouleurFoncee);
    EXPECT_EQ(popup.Entete()->palette().color(popup.Entete()->backgroundRole()), QColorDeCouleur(jeu.CouleurFoncee));
    EXPECT_EQ(popup.Arrondi().CouleurBordure().CouleurActive(), jeu.CouleurFoncee);
    EXPECT_EQ(popup.Arrondi().CouleurBordure().CouleurInactive(), jeu.CouleurFoncee);
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::Popup));
    EXPECT_EQ(popup.Arrondi().CoinsArrondis(), CoinsArrondisParDefaut);
    EXPECT_TRUE(popup.Arrondi().Bordure());
    // Without a frame the grid takes the whole window.
    EXPECT_EQ(popup.Geometrie().Gauche, 0);
    // The fixture's calendar has its frame, which moves the grid one pixel in.
    EXPECT_EQ(Calendrier.Geometrie().Gauche, 1);
}

TEST_F(CalendrierMois, Clavier)
{
    Calendrier.SetDate(J(15, 6, 2012));
    Calendrier.AjouterJourSemaineInterdit(TJourSemaine::Sun);
    Calendrier.SetDateMax(J(20, 7, 2012));
    struct Cas
    {
        Qt::Key Touche;
        TDateTime Attendu;
    };
    // Each key starts from the date the previous one left, so the order of the rows matters. The
    // second PageDown would reach 16 August and stops at the bound, 20 July; PageUp then keeps day
    // 20.
    const Cas cas[] = {
        {Qt::Key_Right, J(16, 6, 2012)},
        {Qt::Key_Right, J(18, 6, 2012)}, // over Sunday 17 June
        {Qt::Key_Down, J(25, 6, 2012)},
        {Qt::Key_Left, J(23, 6, 2012)},  // over Sunday 24 June
        {Qt::Key_Up, J(16, 6, 2012)},
        {Qt::Key_PageDown, J(16, 7, 2012)},
        {Qt::Key_PageDown, J(20, 7, 2012)}, // the upper bound
        {Qt::Key_PageUp, J(20, 6, 2012)},
    };
    for (const Cas& c : cas) {
        QTest::keyClick(&Calendrier, c.Touche);
        EXPECT_EQ(Calendrier.Date().Valeur(), c.Attendu.Valeur()) << Texte(c.Attendu).toStdString();
    }
    // Moving with the keys changes the date without picking it; Return is what picks.
    EXPECT_EQ(ClicsJour, 0);
    QTest::keyClick(&Calendrier, Qt::Key_Return);
    EXPECT_EQ(ClicsJour, 1);

    TSXbsSkinPopupMonthCalendar popup;
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QTest::keyClick(&popup, Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(CalendrierMois, ChargementPrendAujourdhui)
{
    // TodayDefault is true at first, so Loaded replaces the fixture's 15 May 2012 with today.
    Calendrier.Loaded();
    EXPECT_EQ(std::trunc(Calendrier.Date().Valeur()), Date().Valeur());
    Calendrier.SetDate(J(1, 1, 2000));
    // With TodayDefault off, Loaded leaves the date as it was set.
    Calendrier.SetTodayDefault(false);
    Calendrier.Loaded();
    EXPECT_EQ(Calendrier.Date().Valeur(), J(1, 1, 2000).Valeur());
}

} // namespace orv

/*
 * Checks what the date field accepts, as a text handed to it, as keys typed one by one and as a
 * paste, and how it shares its limits with its drop-down calendar. The field makes the calendar at
 * its first use and passes it the bounds and forbidden days, whether they were set before or
 * after. A day picked in the calendar comes back to the field as its date and text, with one
 * OnDateChange. A date of 0 means that the field holds none.
 */
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <functional>

namespace orv {

namespace {

// Takes day, month, year, while EncodeDate takes the year first.
TDateTime Le(int AJour, int AMois, int AAnnee)
{
    return EncodeDate(AAnnee, AMois, AJour);
}

} // namespace

// Texts as typed in the "dd/mm/yyyy" format, a blank where nothing is typed yet.
TEST(ChampDate, TextesSaisis)
{
    struct Cas
    {
        const char* Texte;
        // Sets the limits of the case on a new field before the text is tried.
        std::function<void(TSXbsSkinDateEdit&)> Reglage;
        bool Accepte;
    };
    // Cases without limits still need something to call: an empty std::function throws when it is
    // called.
    const auto aucun = [](TSXbsSkinDateEdit&) {};
    // A complete text must be a real date within the limits. In an unfinished one, each part is
    // judged alone once it has no blank: "01/2 /2012" passes because the month is still open,
    // "01/13/    " fails on its month although the year is empty. A text of another length, such
    // as "01/01", or with a letter in it is refused.
    const Cas cas[] = {
        {"31/02/2012", aucun, false},
        {"29/02/2012", aucun, true},
        {"29/02/2011", aucun, false},
        {"01/07/2012", [](TSXbsSkinDateEdit& e) { e.SetMaxDate(Le(30, 6, 2012)); }, false},
        {"30/06/2012", [](TSXbsSkinDateEdit& e) { e.SetMaxDate(Le(30, 6, 2012)); }, true},
        {"31/12/2011", [](TSXbsSkinDateEdit& e) { e.SetMinDate(Le(1, 1, 2012)); }, false},
        {"01/07/2012", [](TSXbsSkinDateEdit& e) { e.SetJoursInterdits({TJourSemaine::Sun}); }, false}, // a Sunday
        {"02/07/2012", [](TSXbsSkinDateEdit& e) { e.SetJoursInterdits({TJourSemaine::Sun}); }, true},
        {"03/07/2012", [](TSXbsSkinDateEdit& e) { e.AjouterJourSemaineInterdit(TJourSemaine::Tue); }, false},
        {"14/07/2012", [](TSXbsSkinDateEdit& e) { e.AjouterJourInterdit(Le(14, 7, 2012)); }, false},
        {"02/05/2012",
         [](TSXbsSkinDateEdit& e) { e.AjouterPeriodeInterdite(Le(1, 5, 2012).Valeur() + 0.75, Le(3, 5, 2012)); },
         false},
        {"01/01/0000", aucun, false},
        {"01/2 /2012", aucun, true},
        {"01/25/2012", aucun, false},
        {"01/1 /    ", aucun, true},
        {"01/13/    ", aucun, false},
        {"3 /  /    ", aucun, true},
        {"4 /  /    ", aucun, true}, // only parts without a blank are checked
        {"32/  /    ", aucun, false},
        {"00/  /    ", aucun, false},
        {"  /  /    ", aucun, true},
        {"  /  /0   ", aucun, true},
        {"a1/01/2012", aucun, false},
        {"01/01", aucun, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        // A new field for each case keeps the limits of one from weighing on the next.
        TSXbsSkinDateEdit champ;
        c.Reglage(champ);
        EXPECT_EQ(champ.TexteAcceptable(QString::fromUtf8(c.Texte)), c.Accepte);
    }
}

TEST(ChampDate, FrappesRefusees)
{
    QWidget fenetre;
    auto* champ = test::CreerEnfant<TSXbsSkinDateEdit>(&fenetre);
    champ->resize(100, 17);
    int changements = 0;
    champ->OnDateChange = [&changements] { ++changements; };
    fenetre.show();
    // The focus set next takes effect only in an active window, so being exposed is not enough
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    champ->setFocus();
    champ->setCursorPosition(0);
    QTest::keyClicks(champ, QStringLiteral("310220"));
    // 31 and 02 are each possible alone, and the pair is not judged until the year is complete.
    EXPECT_EQ(champ->displayText(), QStringLiteral("31/02/20  "));
    // The last digit would make 31/02/2012.
    QTest::keyClicks(champ, QStringLiteral("12"));
    EXPECT_EQ(champ->displayText(), QStringLiteral("31/02/201 "));
    // Of "12" the 1 was taken and the 2 refused, so the field never held a complete date: no
    // change is announced and the date is still 0.
    EXPECT_EQ(changements, 0);
    EXPECT_EQ(champ->Date().Valeur(), 0);

    champ->clear();
    champ->setCursorPosition(0);
    // The separator typed is refused; the mask steps over it.
    QTest::keyClicks(champ, QStringLiteral("29/0220x12"));
    EXPECT_EQ(champ->displayText(), QStringLiteral("29/02/2012"));
    EXPECT_EQ(champ->Date().Valeur(), Le(29, 2, 2012).Valeur());
    // The ten keys gave a single call, made when the date became complete, not one per digit.
    EXPECT_EQ(changements, 1);
    // A first digit of the month above 1 is refused.
    champ->clear();
    champ->setCursorPosition(0);
    // The 2 stays, because a month with a blank is not checked yet; the 5 typed next would make
    // month 25 and is refused.
    QTest::keyClicks(champ, QStringLiteral("012"));
    EXPECT_EQ(champ->displayText(), QStringLiteral("01/2 /    "));
    QTest::keyClicks(champ, QStringLiteral("5"));
    EXPECT_EQ(champ->displayText(), QStringLiteral("01/2 /    "));

    // A paste giving an impossible date is undone; a correct one is taken.
    QClipboard* pressePapiers = QGuiApplication::clipboard();
    pressePapiers->setText(QStringLiteral("31022012"));
    // Reading the text back shows whether the platform has a working clipboard. The skip leaves
    // the test at this point, after the typing checks have run.
    if (pressePapiers->text() != QStringLiteral("31022012"))
        GTEST_SKIP() << "no clipboard on this platform";
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    // The whole text was selected and would have been replaced; the refusal brings back the
    // unfinished text as it was, not an empty field.
    EXPECT_EQ(champ->displayText(), QStringLiteral("01/2 /    "));
    pressePapiers->setText(QStringLiteral("14072012"));
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ->displayText(), QStringLiteral("14/07/2012"));
    EXPECT_EQ(champ->Date().Valeur(), Le(14, 7, 2012).Valeur());
}

TEST(ChampDate, CalendrierPartage)
{
    TSXbsSkinDateEdit champ;
    // The calendar is made before any limit is set, so each one has to be passed on to it as it
    // comes. The next test covers the opposite order.
    TSXbsSkinPopupMonthCalendar& calendrier = champ.Calendrier();
    IGestionCalendrier& gestion = champ;
    gestion.SetDateMin(Le(1, 1, 2012));
    gestion.SetDateMax(Le(31, 12, 2012));
    gestion.AjouterJourSemaineInterdit(TJourSemaine::Sat);
    gestion.AjouterJoursInterdits({Le(14, 7, 2012), Le(15, 8, 2012)});
    gestion.AjouterPeriodeInterdite(Le(1, 5, 2012), Le(2, 5, 2012));
    EXPECT_EQ(champ.MinDate().Valeur(), Le(1, 1, 2012).Valeur());
    EXPECT_EQ(calendrier.DateMin().Valeur(), Le(1, 1, 2012).Valeur());
    EXPECT_EQ(calendrier.DateMax().Valeur(), Le(31, 12, 2012).Valeur());
    EXPECT_TRUE(calendrier.JoursInterdits().Contient(TJourSemaine::Sat));
    EXPECT_TRUE(champ.JoursInterdits().Contient(TJourSemaine::Sat));
    // Two single days and the two days of the period make 4. Forbidden Saturdays are kept apart
    // from this list, and 14 July 2012, itself a Saturday, still counts in it.
    EXPECT_EQ(calendrier.DateInterdites().Nombre(), 4);
    gestion.SetDateInterdites({Le(1, 6, 2012)});
    // Setting the list replaces it, where the Ajouter calls add to it.
    EXPECT_EQ(calendrier.DateInterdites().Nombre(), 1);
    EXPECT_TRUE(champ.DateInterdite(Le(1, 6, 2012)));
    champ.SetJoursInterdits({TJourSemaine::Mon});
    // The days of the week are replaced as well: Saturday is allowed again and Monday 4 June is
    // now refused.
    EXPECT_FALSE(calendrier.JoursInterdits().Contient(TJourSemaine::Sat));
    EXPECT_TRUE(calendrier.EstInterdite(Le(4, 6, 2012)));
}

// The calendar is made at its first use: the bounds and days of the week forbidden before it
// is made are its own all the same, and the field refuses them meanwhile.
TEST(ChampDate, BornesPoseesAvantLeCalendrier)
{
    TSXbsSkinDateEdit champ;
    champ.SetMinDate(Le(1, 1, 2012));
    champ.SetMaxDate(Le(31, 12, 2012));
    champ.AjouterJourSemaineInterdit(TJourSemaine::Sun);
    EXPECT_TRUE(champ.DateInterdite(Le(31, 12, 2011)));
    EXPECT_TRUE(champ.DateInterdite(Le(1, 1, 2013)));
    EXPECT_TRUE(champ.DateInterdite(Le(3, 6, 2012))); // a Sunday
    EXPECT_FALSE(champ.DateInterdite(Le(4, 6, 2012)));
    // Looks among the children because calling Calendrier() would make the very calendar that must
    // not exist yet. The checks above have therefore not needed it.
    for (QObject* enfant : champ.children())
        EXPECT_EQ(dynamic_cast<TSXbsSkinPopupMonthCalendar*>(enfant), nullptr);

    TSXbsSkinPopupMonthCalendar& calendrier = champ.Calendrier();
    EXPECT_EQ(calendrier.DateMin().Valeur(), Le(1, 1, 2012).Valeur());
    EXPECT_EQ(calendrier.DateMax().Valeur(), Le(31, 12, 2012).Valeur());
    EXPECT_TRUE(calendrier.EstInterdite(Le(3, 6, 2012)));
    EXPECT_FALSE(calendrier.EstInterdite(Le(4, 6, 2012)));
    // Making the calendar does not show it; Derouler does.
    EXPECT_FALSE(calendrier.isVisible());
    // Later changes reach the calendar made.
    champ.SetMaxDate(Le(30, 6, 2012));
    EXPECT_EQ(calendrier.DateMax().Valeur(), Le(30, 6, 2012).Valeur());
    // The same address shows that later calls answer the calendar already made.
    EXPECT_EQ(&champ.Calendrier(), &calendrier);
}

TEST(ChampDate, DateEcriteEtCalendrierDeroule)
{
    QWidget fenetre;
    fenetre.resize(300, 300);
    auto* champ = test::CreerEnfant<TSXbsSkinDateEdit>(&fenetre);
    champ->setGeometry(10, 10, 100, 17);
    int changements = 0;
    champ->OnDateChange = [&changements] { ++changements; };
    champ->InitDate(Le(15, 6, 2012));
    EXPECT_EQ(champ->text(), QStringLiteral("15/06/2012"));
    // InitDate writes the date silently, while SetDate below announces it.
    EXPECT_EQ(changements, 0);
    champ->SetDate(Le(18, 6, 2012));
    EXPECT_EQ(changements, 1);
    EXPECT_TRUE(champ->AvecBoutonDeroulant());

    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    champ->Derouler();
    TSXbsSkinPopupMonthCalendar& calendrier = champ->Calendrier();
    ASSERT_TRUE(calendrier.isVisible());
    EXPECT_EQ(calendrier.Date().Valeur(), Le(18, 6, 2012).Valeur());
    // The calendar opens with its top left corner at the field's bottom left one: (10, 10 + 17) =
    // (10, 27) in the window.
    EXPECT_EQ(calendrier.pos(), champ->mapToGlobal(QPoint(0, champ->height())));
    // 21 June 2012: column 3 of row 3 of the June grid.
    QTest::mouseClick(&calendrier, Qt::LeftButton, {}, calendrier.CentreCellule(3, 3));
    EXPECT_FALSE(calendrier.isVisible());
    EXPECT_EQ(champ->Date().Valeur(), Le(21, 6, 2012).Valeur());
    EXPECT_EQ(champ->text(), QStringLiteral("21/06/2012"));
    // The pick closes the calendar, writes the date and is announced once.
    EXPECT_EQ(changements, 2);

    // From the keyboard: F4 drops the calendar down, an arrow moves, Enter picks.
    QTest::keyClick(champ, Qt::Key_F4);
    ASSERT_TRUE(calendrier.isVisible());
    // From here the keys go to the calendar, which is the window dropped down.
    QTest::keyClick(&calendrier, Qt::Key_Right);
    QTest::keyClick(&calendrier, Qt::Key_Return);
    EXPECT_FALSE(calendrier.isVisible());
    EXPECT_EQ(champ->Date().Valeur(), Le(22, 6, 2012).Valeur());
    // The arrow and Enter together give one more call.
    EXPECT_EQ(changements, 3);

    champ->SetDate(0);
    // Without a date the field shows blanks between the separators of its mask.
    EXPECT_EQ(champ->displayText(), QStringLiteral("  /  /    "));
}

} // namespace orv

// The dialog of the time grid of a new base, driven through its own widgets.

#include "app/fichiers/FicheParametresAutorisations.h"

#include "app/fichiers/ParametrageCreationBase.h"
#include "app/fichiers/RangeeJoursOuvres.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void Cliquer(TRangeeJoursOuvres& ARangee, int AColonne)
{
    // Aims at the middle of the column, half a width past its left edge, so the click stays clear
    // of the borders with its neighbours. Columns count from 0, Monday, to 6, Sunday.
    QTest::mouseClick(&ARangee, Qt::LeftButton, {},
                      QPoint(AColonne * TRangeeJoursOuvres::LargeurColonne + TRangeeJoursOuvres::LargeurColonne / 2, 5));
}

// The dialog on show, as the program shows it, for the clicks.
void Montrer(TFicheParametresAutorisations& AFiche)
{
    AFiche.show();
    // Lets Qt handle the pending show events before a test starts clicking.
    QApplication::processEvents();
}

} // namespace

// Pins the defaults of new parameters: 2 places per hour over 10 hours make the 20 places. The
// widgets are checked first, so a wrong start is told apart from a wrong validation.
TEST(FicheParametresAutorisations, ValideeTelleQuelleUneBaseNeuveA20PlacesParJour)
{
    IPtr<TSupParametrageCreationBase> p = CreerPartage<TSupParametrageCreationBase>();
    TFicheParametresAutorisations fiche;
    fiche.InitialiserParametres(false, *p);
    Montrer(fiche);
    EXPECT_TRUE(fiche.RadioButton3->isChecked());
    // The list starts at 2 hours, so index 8 stands for 10.
    EXPECT_EQ(fiche.ComboBox1->currentIndex(), 8);
    EXPECT_EQ(fiche.ListeJoursOuvres->Jours(), JoursLundiASamedi);
    test::CliquerBouton(*fiche.OKBtn);
    EXPECT_EQ(p->PlacesParJour(), 20);
    EXPECT_EQ(p->FJoursOuvres, JoursLundiASamedi);
}

TEST(FicheParametresAutorisations, DixMinutesEtVingtQuatreHeuresFont144Places)
{
    IPtr<TSupParametrageCreationBase> p = CreerPartage<TSupParametrageCreationBase>();
    TFicheParametresAutorisations fiche;
    fiche.InitialiserParametres(false, *p);
    Montrer(fiche);
    test::CocherCase(*fiche.RadioButton1, true);
    // The last entry is the maximum, 24 hours; with the 10-minute step that gives 6 * 24 = 144
    // places.
    test::ChoisirDansLaListe(*fiche.ComboBox1, fiche.ComboBox1->count() - 1);
    test::CliquerBouton(*fiche.OKBtn);
    EXPECT_EQ(p->FPlacesParHeure, 6);
    EXPECT_EQ(p->FHeuresParJour, 24);
    EXPECT_EQ(p->PlacesParJour(), 144);
}

TEST(FicheParametresAutorisations, LundiResteOuvreDimancheSeBascule)
{
    IPtr<TSupParametrageCreationBase> p = CreerPartage<TSupParametrageCreationBase>();
    TFicheParametresAutorisations fiche;
    fiche.InitialiserParametres(false, *p);
    Montrer(fiche);
    // A click on Monday changes nothing: this day cannot be closed, while the Sunday click below
    // does toggle.
    Cliquer(*fiche.ListeJoursOuvres, 0);
    EXPECT_EQ(fiche.ListeJoursOuvres->Jours(), JoursLundiASamedi);
    Cliquer(*fiche.ListeJoursOuvres, 6);
    EXPECT_TRUE(fiche.ListeJoursOuvres->Jours().Contient(JourDimanche));
    // Cancelled, the parameters keep what they held.
    test::CliquerBouton(*fiche.CancelBtn);
    // Sunday was opened in the row alone; without Valider it never reached the parameters.
    EXPECT_EQ(p->FJoursOuvres, JoursLundiASamedi);
    // A second dialog on the same parameters starts again from Monday to Saturday, so one click
    // opens Sunday and one closes Saturday.
    TFicheParametresAutorisations autre;
    autre.InitialiserParametres(true, *p);
    Montrer(autre);
    Cliquer(*autre.ListeJoursOuvres, 6);
    Cliquer(*autre.ListeJoursOuvres, 5);
    test::CliquerBouton(*autre.OKBtn);
    EXPECT_TRUE(p->FJoursOuvres.Contient(JourDimanche));
    // Day 6 is the one shown in column 5, closed by the click above: the row counts from 0, the
    // set of days from 1.
    EXPECT_FALSE(p->FJoursOuvres.Contient(6));
    EXPECT_TRUE(p->FJoursOuvres.Contient(JourLundi));
}

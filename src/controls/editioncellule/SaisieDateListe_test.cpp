// The in-place date field driven with keys, clicks and its calendar while SaisirDateDansListe
// waits: how each ends the input, what date and key come back, and that the editor never
// outlives the routine.

#include "controls/editioncellule/ChampsSkinSaisieDate.h"
#include "controls/editioncellule/SaisieDateListe.h"
#include "controls/editioncellule/ToucheValidation.h"

#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/MessagesEssai.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orv {

namespace {

using TVDate = TypeToucheDeValidation;

// 15/03/2023 and 02/07/2024.
constexpr double JourInitial = 45000;
constexpr double JourNouveau = 45475;

TChampsSkinSaisieDate* EditeurDateOuvert()
{
    return dynamic_cast<TChampsSkinSaisieDate*>(ControleDynamiqueSaisie());
}

// A window with a list of 2 columns and 20 rows and another field to move the focus to.
struct SaisieDateListe : ::testing::Test
{
    SaisieDateListe()
    {
        Remettre();
        Fenetre.resize(400, 300);
        Autre = test::CreerEnfant<QLineEdit>(&Fenetre);
        Autre->setGeometry(250, 0, 100, 25);
        Liste = test::CreerEnfant<TOzMStringList>(&Fenetre);
        Liste->SetBorderStyle(TBorderStyle::bsNone);
        Liste->SetFixedCols(0);
        for (const char* nom : {"Nom", "Naissance"})
            Liste->AjouterColonne(Liste->CreerColonne(QLatin1String(nom), 110));
        Liste->InitialiserNombreLignes(20, 0);
        Liste->setGeometry(0, 0, 240, 280);
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
        // A case that forgets to end its input fails instead of waiting for ever.
        Garde.setSingleShot(true);
        QObject::connect(&Garde, &QTimer::timeout, [] {
            ADD_FAILURE() << "the date input was never ended";
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        Garde.start(5000);
    }
    ~SaisieDateListe() override { Remettre(); }
    static void Remettre()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }
    // Runs the action on the open editor once the routine waits.
    static void PendantSaisieDate(std::function<void(TChampsSkinSaisieDate*)> AAction)
    {
        QTimer::singleShot(0, [AAction] {
            TChampsSkinSaisieDate* editeur = EditeurDateOuvert();
            ASSERT_NE(editeur, nullptr);
            AAction(editeur);
        });
    }

    QWidget Fenetre;
    QLineEdit* Autre = nullptr;
    TOzMStringList* Liste = nullptr;
    test::TEnregistreurMessages Messages;
    QTimer Garde;
};

// The editor is still open and its input not ended.
void AttendreOuvert(TChampsSkinSaisieDate* AEditeur, const char* APourquoi)
{
    EXPECT_EQ(IndicateursSaisieDynamique(), 0u) << APourquoi;
    EXPECT_EQ(EditeurDateOuvert(), AEditeur) << APourquoi;
    EXPECT_TRUE(AEditeur->isVisible()) << APourquoi;
}

} // namespace

TEST_F(SaisieDateListe, TouchesClicsEtCalendrier)
{
    struct Cas
    {
        const char* Nom;
        bool Obligatoire;
        TypeFctTestToucheDeValidation Test;
        std::function<void(SaisieDateListe&, TChampsSkinSaisieDate*)> Action;
        bool Resultat;
        double Date;
        TVDate Touche;
    };
    auto nouvelleDate = [](TChampsSkinSaisieDate* AEditeur) { AEditeur->SetDate(JourNouveau); };
    const Cas cas[] = {
        {"Escape cancels and keeps the date", false, nullptr,
         [&](SaisieDateListe&, TChampsSkinSaisieDate* e) { nouvelleDate(e); QTest::keyClick(e, Qt::Key_Escape); },
         false, JourInitial, TVDate::tvAucune},
        {"Return validates the date shown", false, nullptr,
         [&](SaisieDateListe&, TChampsSkinSaisieDate* e) { nouvelleDate(e); QTest::keyClick(e, Qt::Key_Return); },
         true, JourNouveau, TVDate::tvRetour},
        {"a date typed over the selected text", false, nullptr,
         [](SaisieDateListe&, TChampsSkinSaisieDate* e) {
             e->selectAll();
             QTest::keyClicks(e, QStringLiteral("02072024"));
             QTest::keyClick(e, Qt::Key_Return);
         },
         true, JourNouveau, TVDate::tvRetour},
        {"Delete empties an optional field and validates", false, nullptr,
         [](SaisieDateListe&, TChampsSkinSaisieDate* e) { QTest::keyClick(e, Qt::Key_Delete); }, true, 0,
         TVDate::tvRetour},
        {"Delete only edits a mandatory field", true, nullptr,
         [](SaisieDateListe&, TChampsSkinSaisieDate* e) {
             QTest::keyClick(e, Qt::Key_Delete);
             AttendreOuvert(e, "Delete in a mandatory field");
             QTest::keyClick(e, Qt::Key_Escape);
         },
         false, JourInitial, TVDate::tvAucune},
        {"Return on an emptied mandatory field keeps it open", true, nullptr,
         [](SaisieDateListe&, TChampsSkinSaisieDate* e) {
             e->selectAll();
             QTest::keyClick(e, Qt::Key_Backspace);
             EXPECT_EQ(e->Date().Valeur(), 0.0) << "Backspace over the whole text empties the date";
             QTest::keyClick(e, Qt::Key_Return);
             AttendreOuvert(e, "Return on an empty mandatory field");
             QTest::keyClick(e, Qt::Key_Escape);
         },
         false, JourInitial, TVDate::tvRetour},
        {"a press elsewhere validates", false, nullptr,
         [&](SaisieDateListe& f, TChampsSkinSaisieDate* e) {
             nouvelleDate(e);
             QTest::mouseClick(f.Fenetre.windowHandle(), Qt::LeftButton, {}, f.Autre->geometry().center());
             EXPECT_FALSE(f.Autre->hasFocus()) << "the press went no further";
         },
         true, JourNouveau, TVDate::tvAucune},
        {"the focus moving to another control validates", false, nullptr,
         [&](SaisieDateListe& f, TChampsSkinSaisieDate* e) { nouvelleDate(e); f.Autre->setFocus(Qt::TabFocusReason); },
         true, JourNouveau, TVDate::tvAucune},
        {"Tab the caller's test takes validates with its key", false, ValiderSurEntreeOuTabulation,
         [&](SaisieDateListe&, TChampsSkinSaisieDate* e) { nouvelleDate(e); QTest::keyClick(e, Qt::Key_Tab); }, true,
         JourNouveau, TVDate::tvTabulationAvant},
        {"Tab refused by the test moves the focus, which validates", false, nullptr,
         [&](SaisieDateListe&, TChampsSkinSaisieDate* e) { nouvelleDate(e); QTest::keyClick(e, Qt::Key_Tab); }, true,
         JourNouveau, TVDate::tvAucune},
        {"a day picked in the calendar validates", false, nullptr,
         [](SaisieDateListe&, TChampsSkinSaisieDate* e) {
             e->Derouler();
             AttendreOuvert(e, "the calendar opening");
             e->Calendrier().SetDate(JourNouveau);
             e->Calendrier().OnNumberClick();
         },
         true, JourNouveau, TVDate::tvRetour},
        {"never a time part", false, nullptr,
         [](SaisieDateListe&, TChampsSkinSaisieDate* e) {
             e->SetDate(JourNouveau + 0.75);
             QTest::keyClick(e, Qt::Key_Return);
         },
         true, JourNouveau, TVDate::tvRetour},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDateTime date = JourInitial + 0.5;
        TVDate touche = TVDate::tvFlecheBas;
        QPointer<TChampsSkinSaisieDate> ouvert;
        const QRect cellule = Liste->CellRect(1, 3);
        PendantSaisieDate([&](TChampsSkinSaisieDate* e) {
            ouvert = e;
            EXPECT_EQ(e->parentWidget(), Liste->viewport());
            EXPECT_EQ(e->geometry().topLeft(), cellule.topLeft() + QPoint(2, 1));
            EXPECT_EQ(e->width(), cellule.width() - 4);
            EXPECT_EQ(e->Date().Valeur(), JourInitial) << "the day shown, without its time";
            c.Action(*this, e);
        });
        EXPECT_EQ(SaisirDateDansListe(Liste, cellule, c.Obligatoire, 0, 0, true, c.Test, touche, date), c.Resultat);
        EXPECT_EQ(date.Valeur(), c.Resultat ? c.Date : JourInitial + 0.5);
        EXPECT_EQ(touche, c.Touche);
        EXPECT_EQ(ControleDynamiqueSaisie(), nullptr);
        EXPECT_TRUE(ouvert.isNull()) << "the editor is freed";
        Remettre();
    }
}

TEST_F(SaisieDateListe, BornesSeulementQuandDonnees)
{
    struct Cas
    {
        double Min;
        double Max;
    };
    for (const Cas& c : {Cas{0, 0}, Cas{JourInitial - 10, 0}, Cas{0, JourInitial + 10}, Cas{44000, 46000}}) {
        TDateTime date = JourInitial;
        TVDate touche = TVDate::tvAucune;
        PendantSaisieDate([&](TChampsSkinSaisieDate* e) {
            EXPECT_EQ(e->MinDate().Valeur(), c.Min);
            EXPECT_EQ(e->MaxDate().Valeur(), c.Max);
            // No bound: neither end of the calendar refuses a day.
            EXPECT_EQ(e->DateInterdite(1), c.Min != 0);
            EXPECT_EQ(e->DateInterdite(100000), c.Max != 0);
            QTest::keyClick(e, Qt::Key_Escape);
        });
        EXPECT_FALSE(SaisirDateDansListe(Liste, Liste->CellRect(1, 1), false, c.Min, c.Max, false, nullptr, touche,
                                         date));
        Remettre();
    }
}

TEST_F(SaisieDateListe, UneExceptionLibereLEditeur)
{
    TDateTime date = JourInitial;
    TVDate touche = TVDate::tvAucune;
    QPointer<TChampsSkinSaisieDate> ouvert;
    auto enPanne = [](int, Qt::KeyboardModifiers, bool, bool, TVDate&) -> bool {
        throw Exception(QStringLiteral("Panne"));
    };
    PendantSaisieDate([&](TChampsSkinSaisieDate* e) {
        ouvert = e;
        QTest::keyClick(e, Qt::Key_Return);
    });
    EXPECT_FALSE(SaisirDateDansListe(Liste, Liste->CellRect(1, 2), false, 0, 0, true, enPanne, touche, date));
    EXPECT_EQ(date.Valeur(), JourInitial);
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieErreurAffichee);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Panne"));
    EXPECT_EQ(ControleDynamiqueSaisie(), nullptr);
    EXPECT_TRUE(ouvert.isNull());
}

} // namespace orv

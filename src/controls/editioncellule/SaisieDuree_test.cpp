// The in-place duration editor: typing like a calculator in hours and minutes or centi-hours,
// the sign, erasing, the bounds told as an alert, and what ends the input.

#include "controls/editioncellule/ChampsSaisieDuree.h"
#include "controls/editioncellule/SaisieDuree.h"

#include "controls/testing/EnfantEssai.h"
#include "controls/testing/MessagesEssai.h"

#include "values/temps/CustomTime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orv {

namespace {

struct SaisieDuree : ::testing::Test
{
    SaisieDuree()
    {
        Reinitialiser();
        TCustomTime::DefinirReglages(QLatin1Char('h'), QLatin1Char(','));
        Fenetre.resize(300, 200);
        Proprietaire = test::CreerEnfant<QWidget>(&Fenetre);
        Proprietaire->setGeometry(0, 0, 150, 100);
        Autre = test::CreerEnfant<QLineEdit>(&Fenetre);
        Autre->setGeometry(160, 0, 100, 25);
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
        Garde.setSingleShot(true);
        QObject::connect(&Garde, &QTimer::timeout, [] {
            ADD_FAILURE() << "the input was never ended";
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        Garde.start(5000);
    }
    ~SaisieDuree() override
    {
        Reinitialiser();
        TCustomTime::DefinirReglages(Heure, Centiemes);
    }
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        IndicateursSaisieDynamique() = 0;
    }
    // Runs the action on the open editor, the caret at the given place (-1: left as it is).
    static void Pendant(int ACaret, std::function<void(TChampsSaisieDuree*)> AAction)
    {
        QTimer::singleShot(0, [ACaret, AAction] {
            auto* editeur = dynamic_cast<TChampsSaisieDuree*>(ControleDynamiqueSaisie());
            ASSERT_NE(editeur, nullptr);
            if (ACaret >= 0) {
                editeur->deselect();
                editeur->setCursorPosition(ACaret);
            }
            AAction(editeur);
        });
    }
    bool Saisir(bool ACentiemes, int32_t AMin, int32_t AMax, int32_t& ADuree)
    {
        return SaisirDuree(Proprietaire, QRect(0, 0, 80, 22), false, ACentiemes, 0, AMin, AMax, ADuree);
    }

    const QChar Heure = TCustomTime::CaractereHeure();
    const QChar Centiemes = TCustomTime::SeparateurCentiemes();
    QWidget Fenetre;
    QWidget* Proprietaire = nullptr;
    QLineEdit* Autre = nullptr;
    test::TEnregistreurMessages Messages;
    QTimer Garde;
};

TEST_F(SaisieDuree, MaximumBorne)
{
    int32_t duree = 90;
    Pendant(-1, [](TChampsSaisieDuree* AEditeur) {
        EXPECT_EQ(AEditeur->MaxValue(), 30000000);
        EXPECT_EQ(AEditeur->text(), QStringLiteral("1h30"));
        EXPECT_EQ(AEditeur->LongueurDuMax(), 6);
        QTest::keyClick(AEditeur, Qt::Key_Escape);
    });
    EXPECT_FALSE(Saisir(false, 0, 40000000, duree));
    EXPECT_EQ(duree, 90);
}

TEST_F(SaisieDuree, HeuresPousseesMinutesRecouvertes)
{
    int32_t duree = 0;
    Pendant(1, [](TChampsSaisieDuree* AEditeur) {
        EXPECT_EQ(AEditeur->LongueurDuMax(), 2);
        struct Cas
        {
            char Touche;
            const char* Texte;
            int Caret;
        };
        for (const Cas& c : {Cas{'1', "1h00", 1}, Cas{'2', "12h00", 3}, Cas{'7', "12h00", 3}, Cas{'3', "12h30", 4},
                             Cas{'0', "12h30", 5}, Cas{'-', "12h30", 5}}) {
            QTest::keyClick(AEditeur, c.Touche);
            EXPECT_EQ(AEditeur->text(), QLatin1String(c.Texte)) << c.Touche;
            EXPECT_EQ(AEditeur->cursorPosition(), c.Caret) << c.Touche;
        }
        QTest::keyClick(AEditeur, Qt::Key_Return);
    });
    EXPECT_TRUE(Saisir(false, 0, 5999, duree));
    EXPECT_EQ(duree, 750);
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

TEST_F(SaisieDuree, CentiemesEtSigne)
{
    // In centi-hours a 7 may start the decimals; the separator key jumps to them.
    int32_t duree = 0;
    Pendant(0, [](TChampsSaisieDuree* AEditeur) {
        QTest::keyClick(AEditeur, ',');
        EXPECT_EQ(AEditeur->cursorPosition(), 2);
        QTest::keyClicks(AEditeur, QStringLiteral("75"));
        EXPECT_EQ(AEditeur->text(), QStringLiteral("0,75"));
        QTest::keyClick(AEditeur, Qt::Key_Tab);
    });
    EXPECT_TRUE(Saisir(true, 0, 1000, duree));
    EXPECT_EQ(duree, 75);

    // With a negative minimum the minus sign switches, and the hours follow the minimum's length
    // (4 digits) instead of the maximum's (2).
    duree = 0;
    Pendant(1, [](TChampsSaisieDuree* AEditeur) {
        EXPECT_EQ(AEditeur->LongueurDuMin(), 4);
        EXPECT_EQ(AEditeur->LongueurDuMax(), 2);
        QTest::keyClick(AEditeur, '-');
        EXPECT_EQ(AEditeur->text(), QStringLiteral("-0h00"));
        QTest::keyClicks(AEditeur, QStringLiteral("512"));
        EXPECT_EQ(AEditeur->text(), QStringLiteral("-512h00"));
        EXPECT_EQ(AEditeur->cursorPosition(), 4);
        QTest::keyClick(AEditeur, Qt::Key_Return);
    });
    EXPECT_TRUE(Saisir(false, -60000, 600, duree));
    EXPECT_EQ(duree, -512 * 60);
    // Without a negative minimum the sign is refused.
    duree = 60;
    Pendant(1, [](TChampsSaisieDuree* AEditeur) {
        QTest::keyClick(AEditeur, '-');
        EXPECT_EQ(AEditeur->text(), QStringLiteral("1h00"));
        QTest::keyClick(AEditeur, Qt::Key_Escape);
    });
    EXPECT_FALSE(Saisir(false, 0, 600, duree));
}

// The caret put before the minus sign (Home) is at the first hours digit: a digit typed there
// goes in front of the hours, and the text keeps its hours, separator and two digits.
TEST_F(SaisieDuree, ChiffreTapeDevantLeSigne)
{
    int32_t duree = -300;
    Pendant(-1, [](TChampsSaisieDuree* AEditeur) {
        EXPECT_EQ(AEditeur->text(), QStringLiteral("-5h00"));
        QTest::keyClick(AEditeur, Qt::Key_Home);
        EXPECT_EQ(AEditeur->cursorPosition(), 0);
        QTest::keyClick(AEditeur, '2');
        EXPECT_EQ(AEditeur->text(), QStringLiteral("-25h00"));
        EXPECT_EQ(AEditeur->cursorPosition(), 2);
        QTest::keyClick(AEditeur, Qt::Key_Return);
    });
    EXPECT_TRUE(Saisir(false, -60000, 600, duree));
    EXPECT_EQ(duree, -25 * 60);
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

TEST_F(SaisieDuree, Effacement)
{
    struct Cas
    {
        int32_t Duree;
        int Caret;
        Qt::Key Touche;
        const char* Texte;
        int CaretApres;
    };
    for (const Cas& c : {Cas{750, 4, Qt::Key_Backspace, "12h00", 3}, Cas{300, 1, Qt::Key_Backspace, "0h00", 1},
                         Cas{750, 3, Qt::Key_Delete, "12h00", 3}, Cas{750, 3, Qt::Key_Backspace, "12h30", 2},
                         Cas{750, 1, Qt::Key_Backspace, "2h30", 0}}) {
        int32_t duree = c.Duree;
        Pendant(c.Caret, [&c](TChampsSaisieDuree* AEditeur) {
            QTest::keyClick(AEditeur, c.Touche);
            EXPECT_EQ(AEditeur->text(), QLatin1String(c.Texte)) << c.Duree << " " << c.Caret;
            EXPECT_EQ(AEditeur->cursorPosition(), c.CaretApres) << c.Duree << " " << c.Caret;
            QTest::keyClick(AEditeur, Qt::Key_Escape);
        });
        EXPECT_FALSE(Saisir(false, 0, 6000, duree));
    }
}

TEST_F(SaisieDuree, HorsBornesAlerteEtResultatFaux)
{
    int32_t duree = 660;
    Pendant(-1, [](TChampsSaisieDuree* AEditeur) { QTest::keyClick(AEditeur, Qt::Key_Return); });
    EXPECT_FALSE(Saisir(false, 0, 600, duree));
    EXPECT_EQ(duree, 660);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("La durée doit être comprise entre  0h00 et 10h00."));
    EXPECT_EQ(Messages.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_TRUE(Messages.Messages[0].Titre.isEmpty());
}

TEST_F(SaisieDuree, UnClicAilleursAnnule)
{
    int32_t duree = 60;
    Pendant(-1, [this](TChampsSaisieDuree* AEditeur) {
        QTest::keyClick(AEditeur, '2');
        QTest::mouseClick(Fenetre.windowHandle(), Qt::LeftButton, {}, Autre->geometry().center());
    });
    EXPECT_FALSE(Saisir(false, 0, 600, duree));
    EXPECT_EQ(duree, 60);
}

} // namespace

} // namespace orv

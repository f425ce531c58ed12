// The in-place editors driven with keys and clicks while their routine waits: how each key, a
// focus move, a press elsewhere and a second input end the input, and what comes back.

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/editioncellule/ToucheValidation.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/MessagesEssai.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orv {

namespace {

using TV = TypeToucheDeValidation;

// Casts across from the registered control to its widget. The result is null when no input is
// registered.
QWidget* EditeurOuvert()
{
    return dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
}

// A window with an owner panel, another field to move the focus to, and a list of 3 columns
// and 30 rows of 25 pixels.
struct SaisieEnPlace : ::testing::Test
{
    // Builds the scene from a clean global state, then shows and activates the window, since
    // several tests depend on real focus changes.
    SaisieEnPlace()
    {
        Reinitialiser();
        Fenetre.resize(400, 300);
        Proprietaire = test::CreerEnfant<QWidget>(&Fenetre);
        Proprietaire->setGeometry(0, 0, 200, 100);
        Autre = test::CreerEnfant<QLineEdit>(&Fenetre);
        Autre->setGeometry(210, 0, 100, 25);
        Liste = test::CreerEnfant<TOzMStringList>(&Fenetre);
        Liste->SetBorderStyle(TBorderStyle::bsNone);
        Liste->SetFixedCols(0);
        for (const char* nom : {"A", "B", "C"})
            Liste->AjouterColonne(Liste->CreerColonne(QLatin1String(nom), 60));
        Liste->InitialiserNombreLignes(30, 0);
        Liste->setGeometry(0, 110, 200, 180);
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
        // A test that forgets to end its input fails instead of waiting for ever.
        Garde.setSingleShot(true);
        // The timer fires inside the routine's nested loop. Adding SaisieAnnulee ends that loop,
        // so the test goes on to its own expectations with a failure already recorded.
        QObject::connect(&Garde, &QTimer::timeout, [] {
            ADD_FAILURE() << "the input was never ended";
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        // Started once per fixture: the 5 seconds cover all the inputs of a test together, not
        // each one.
        Garde.start(5000);
    }
    ~SaisieEnPlace() override { Reinitialiser(); }
    // The registered control, the running input and the flags are global, so they are cleared
    // before and after each test to keep one from reaching the next.
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }
    // Runs the action on the open editor once the routine waits.
    static void Pendant(std::function<void(QWidget*)> AAction)
    {
        // Must be called before the routine it acts on. The timer of 0 ms is queued here and fires
        // when the routine's loop first handles events. The action is copied, but what it captures
        // by reference has to live until then.
        QTimer::singleShot(0, [AAction] {
            QWidget* editeur = EditeurOuvert();
            // Fails the test and leaves only this lambda; the guard timer then has to end the
            // input.
            ASSERT_NE(editeur, nullptr);
            AAction(editeur);
        });
    }
    // Sends the text, then the key meant to end the input. Where the editor selected its content
    // on opening, the typed text replaces it.
    static void Taper(QWidget* AEditeur, const QString& ATexte, Qt::Key AFin = Qt::Key_Return)
    {
        QTest::keyClicks(AEditeur, ATexte);
        QTest::keyClick(AEditeur, AFin);
    }

    QWidget Fenetre;
    QWidget* Proprietaire = nullptr;
    QLineEdit* Autre = nullptr;
    TOzMStringList* Liste = nullptr;
    test::TEnregistreurMessages Messages;
    QTimer Garde;
    // Starts at a value that no test expects, so finding tvAucune proves that the routine wrote
    // it.
    TV Touche = TV::tvFlecheBas;
};

// The same typing ended in two ways: Enter hands the new text back, Escape leaves the caller's
// text alone and still resets the key.
TEST_F(SaisieEnPlace, CelluleEntreeValideEchapAnnule)
{
    struct Cas
    {
        Qt::Key Fin;
        bool Resultat;
        QString Texte;
        TV Touche;
    };
    for (const Cas& c : {Cas{Qt::Key_Return, true, "neuf", TV::tvRetour}, Cas{Qt::Key_Escape, false, "ancien", TV::tvAucune}}) {
        QString texte = QStringLiteral("ancien");
        Pendant([&](QWidget* AEditeur) {
            EXPECT_EQ(AEditeur->parentWidget(), Liste->viewport());
            // Move leaves the last column and row of pixels of the cell rectangle uncovered.
            EXPECT_EQ(AEditeur->geometry(), Liste->CellRect(1, 2).adjusted(0, 0, -1, -1));
            Taper(AEditeur, QStringLiteral("neuf"), c.Fin);
        });
        EXPECT_EQ(SaisirTexteDansCellule(Liste, 1, 2, 0, true, false, nullptr, Touche, texte), c.Resultat);
        EXPECT_EQ(texte, c.Texte);
        EXPECT_EQ(Touche, c.Touche);
        EXPECT_EQ(ControleDynamiqueSaisie(), nullptr);
    }
}

// An empty mandatory text holds out against Enter, yet a press elsewhere still ends the input, as
// cancelled.
TEST_F(SaisieEnPlace, ObligatoireVideEntreeSansEffetClicAilleursAnnule)
{
    QString texte = QStringLiteral("nom");
    Pendant([&](QWidget* AEditeur) {
        // One Backspace empties the field, since AAutoSelect is true and "nom" is wholly selected.
        QTest::keyClick(AEditeur, Qt::Key_Backspace);
        QTest::keyClick(AEditeur, Qt::Key_Return);
        EXPECT_EQ(IndicateursSaisieDynamique(), 0u) << "Enter on an empty mandatory text";
        EXPECT_EQ(EditeurOuvert(), AEditeur);
        // The press elsewhere ends the input and goes no further.
        QTest::mouseClick(Fenetre.windowHandle(), Qt::LeftButton, {}, Autre->geometry().center());
        EXPECT_FALSE(Autre->hasFocus());
    });
    EXPECT_FALSE(SaisirTexteDansCellule(Liste, 0, 1, 0, true, true, nullptr, Touche, texte));
    EXPECT_EQ(texte, QStringLiteral("nom"));
    // The exact value shows that the end from outside was replaced, and not merely completed, by
    // the cancellation.
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieAnnulee);
}

// Same press elsewhere with a text that is not empty: the mandatory rule does not apply and the
// input is validated.
TEST_F(SaisieEnPlace, ClicAilleursValideUnTexteNonVide)
{
    QString texte = QStringLiteral("a");
    const int32_t ligne = Liste->Row();
    Pendant([&](QWidget* AEditeur) {
        QTest::keyClicks(AEditeur, QStringLiteral("b"));
        // With 26 pixels per row, 110 falls in row 4, away from the edited row 1, so a press that
        // got through could move the selection.
        QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {}, {10, 110});
        EXPECT_EQ(Liste->Row(), ligne) << "the press went no further";
    });
    EXPECT_TRUE(SaisirTexteDansCellule(Liste, 0, 1, 0, false, true, nullptr, Touche, texte));
    EXPECT_EQ(texte, QStringLiteral("ab"));
    // No key ended the input, hence tvAucune although it was validated.
    EXPECT_EQ(Touche, TV::tvAucune);
}

// A limit of 0 means 255 in a cell and 32767 over a rectangle, while a limit other than 0 is
// applied as given.
TEST_F(SaisieEnPlace, LongueurZero)
{
    QString texte;
    Pendant([](QWidget* AEditeur) {
        EXPECT_EQ(static_cast<QLineEdit*>(AEditeur)->maxLength(), 255);
        QTest::keyClick(AEditeur, Qt::Key_Escape);
    });
    SaisirTexteDansCellule(Liste, 0, 1, 0, false, false, nullptr, Touche, texte);
    Pendant([](QWidget* AEditeur) {
        EXPECT_EQ(static_cast<QLineEdit*>(AEditeur)->maxLength(), 32767) << "no limit";
        QTest::keyClick(AEditeur, Qt::Key_Escape);
    });
    SaisirTexte(Proprietaire, QRect(0, 0, 100, 20), 0, false, false, true, nullptr, Touche, texte);
    Pendant([](QWidget* AEditeur) {
        auto* edit = static_cast<QLineEdit*>(AEditeur);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        Taper(AEditeur, QStringLiteral("secret"));
    });
    // The limit of 4 drops the last two characters typed: "secret" comes back as "secr". The text
    // was still empty before, as the two cancelled inputs wrote nothing.
    EXPECT_TRUE(SaisirMotDePasseDansCellule(Liste, 0, 1, 4, false, nullptr, Touche, texte));
    EXPECT_EQ(texte, QStringLiteral("secr"));
}

// A refused number must leave the same editor open, its content selected, until a valid number is
// typed.
TEST_F(SaisieEnPlace, EntierHorsBornesResteOuvert)
{
    int32_t valeur = 7;
    Pendant([&](QWidget* AEditeur) {
        Taper(AEditeur, QStringLiteral("0"));
        // Checked once the loop has handled the key.
        QTimer::singleShot(0, [&, AEditeur] {
            ASSERT_EQ(Messages.Messages.size(), 1);
            EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Le nombre saisi doit être compris entre 1 et 999."));
            EXPECT_EQ(Messages.Messages[0].Titre, QStringLiteral("Saisie incorrecte"));
            EXPECT_EQ(EditeurOuvert(), AEditeur) << "the input goes on";
            // The selection lets the "42" typed next replace the "0" instead of making "042".
            EXPECT_EQ(static_cast<QLineEdit*>(AEditeur)->selectedText(), QStringLiteral("0"));
            Taper(AEditeur, QStringLiteral("42"));
        });
    });
    EXPECT_TRUE(SaisirEntier(Proprietaire, QRect(0, 0, 80, 20), false, 1, 999, true, false, nullptr, Touche, valeur,
                             false, QString()));
    EXPECT_EQ(valeur, 42);
    // Still a single message: 42 lies within 1 to 999 and is accepted silently.
    EXPECT_EQ(Messages.Messages.size(), 1);

    // The caller's own message, and a real's bounds written with two decimals.
    Pendant([](QWidget* AEditeur) {
        Taper(AEditeur, QStringLiteral("0"));
        // The refused "0" left the input open, so Escape is needed to end it.
        QTimer::singleShot(0, [AEditeur] { QTest::keyClick(AEditeur, Qt::Key_Escape); });
    });
    double reel = 1;
    EXPECT_FALSE(SaisirReel(Proprietaire, QRect(0, 0, 80, 20), false, 1, 5, 2, true, false, nullptr, Touche, reel,
                            false, QString()));
    Pendant([](QWidget* AEditeur) {
        Taper(AEditeur, QStringLiteral("0"));
        QTimer::singleShot(0, [AEditeur] { QTest::keyClick(AEditeur, Qt::Key_Escape); });
    });
    SaisirEntier(Proprietaire, QRect(0, 0, 80, 20), false, 1, 999, true, false, nullptr, Touche, valeur, false,
                 QStringLiteral("Trop peu."));
    // The recorder is never emptied in this test: one message from each of the three refused
    // zeros.
    ASSERT_EQ(Messages.Messages.size(), 3);
    EXPECT_EQ(Messages.Messages[1].Message, QStringLiteral("Le nombre saisi doit être compris entre 1,00 et 5,00."));
    EXPECT_EQ(Messages.Messages[2].Message, QStringLiteral("Trop peu."));
}

// Enter on the untouched marker counts as a cancellation, whereas a typed number replaces the
// marker and is validated.
TEST_F(SaisieEnPlace, PlusieursValeurs)
{
    int32_t valeur = 3;
    Pendant([](QWidget* AEditeur) {
        EXPECT_EQ(static_cast<QLineEdit*>(AEditeur)->text(), QStringLiteral("XXX"));
        QTest::keyClick(AEditeur, Qt::Key_Return);
    });
    EXPECT_FALSE(SaisirEntier(Proprietaire, QRect(0, 0, 80, 20), false, 0, 100, true, false, nullptr, Touche, valeur,
                              true, QString()));
    EXPECT_EQ(valeur, 3);
    // VerifierNombre overwrote the flags, so no trace of the Enter that ended the input is left.
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieAnnulee);
    Pendant([](QWidget* AEditeur) { Taper(AEditeur, QStringLiteral("12")); });
    EXPECT_TRUE(SaisirEntier(Proprietaire, QRect(0, 0, 80, 20), false, 0, 100, true, false, nullptr, Touche, valeur,
                             true, QString()));
    EXPECT_EQ(valeur, 12);
}

// The two number editors differ when they lose the focus: the integer keeps what was typed, the
// real goes back to its old value.
TEST_F(SaisieEnPlace, QuitterValideLEntierAnnuleLeReel)
{
    int32_t entier = 1;
    Pendant([this](QWidget* AEditeur) {
        QTest::keyClicks(AEditeur, QStringLiteral("8"));
        Autre->setFocus(Qt::TabFocusReason);
    });
    EXPECT_TRUE(SaisirEntier(Proprietaire, QRect(0, 0, 80, 20), false, 0, 100, true, false, nullptr, Touche, entier,
                             false, QString()));
    EXPECT_EQ(entier, 8);
    // SaisieParSortie alone does not cancel. It would only do so for an empty mandatory field, and
    // here the field holds 8.
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieTerminee | SaisieParToucheValidation | SaisieParSortie);

    double reel = 1.5;
    Pendant([this](QWidget* AEditeur) {
        QTest::keyClicks(AEditeur, QStringLiteral("8"));
        Autre->setFocus(Qt::TabFocusReason);
    });
    EXPECT_FALSE(SaisirReel(Proprietaire, QRect(0, 0, 80, 20), false, 0, 100, 2, true, false, nullptr, Touche, reel,
                            false, QString()));
    EXPECT_EQ(reel, 1.5);
}

// With a test that accepts Tab, the real is validated by that key, which comes back as
// tvTabulationAvant. The decimal is typed with a comma.
TEST_F(SaisieEnPlace, TabulationSurLeReel)
{
    double reel = 0;
    Pendant([](QWidget* AEditeur) { Taper(AEditeur, QStringLiteral("12,5"), Qt::Key_Tab); });
    EXPECT_TRUE(SaisirReel(Proprietaire, QRect(0, 0, 80, 20), false, 0, 100, 2, true, false,
                           ValiderSurEntreeOuTabulation, Touche, reel, false, QString()));
    EXPECT_DOUBLE_EQ(reel, 12.5);
    EXPECT_EQ(Touche, TV::tvTabulationAvant);
}

TEST_F(SaisieEnPlace, SaisirTextePendantUneAutreSaisie)
{
    int32_t valeur = 0;
    // Starts at true, so that the false expected below must come from the call itself.
    bool interieur = true;
    Pendant([&](QWidget* AEditeur) {
        QTest::keyClicks(AEditeur, QStringLiteral("6"));
        QString texte;
        TV touche = TV::tvAucune;
        // Called from within the outer loop. It returns at once without opening an editor, so no
        // action has to be queued for it.
        interieur = SaisirTexte(Proprietaire, QRect(0, 30, 100, 20), 0, false, false, true, nullptr, touche, texte);
    });
    EXPECT_TRUE(SaisirEntier(Proprietaire, QRect(0, 0, 80, 20), false, 0, 100, true, false, nullptr, Touche, valeur,
                             false, QString()));
    EXPECT_FALSE(interieur);
    EXPECT_EQ(valeur, 6) << "the open input was validated";
}

// The end of an input opened inside another ends both, because the two loops read the same flags.
// SaisirTexteDansCellule is used since, unlike SaisirTexte, it opens without first ending the
// input in progress.
TEST_F(SaisieEnPlace, UneSaisieInterieureTermineLaSaisieExterieure)
{
    struct Cas
    {
        Qt::Key Fin;
        bool Resultat;
    };
    for (const Cas& c : {Cas{Qt::Key_Return, true}, Cas{Qt::Key_Escape, false}}) {
        int32_t valeur = 0;
        QString texte;
        // Starts as the opposite of what is expected, so an inner call that never ran would be
        // noticed.
        bool interieur = !c.Resultat;
        Pendant([&](QWidget* AEditeurExterieur) {
            QTest::keyClicks(AEditeurExterieur, QStringLiteral("9"));
            // Queued before the inner routine starts, so it runs in the inner loop, where the
            // registered editor is already the new one.
            Pendant([&](QWidget* AEditeur) {
                EXPECT_NE(AEditeur, AEditeurExterieur) << "the inner input took the registration over";
                Taper(AEditeur, QStringLiteral("x"), c.Fin);
            });
            TV touche = TV::tvAucune;
            interieur = SaisirTexteDansCellule(Liste, 0, 1, 0, false, false, nullptr, touche, texte);
        });
        EXPECT_EQ(SaisirEntier(Proprietaire, QRect(0, 0, 80, 20), false, 0, 100, true, false, nullptr, Touche, valeur,
                               false, QString()),
                  c.Resultat);
        EXPECT_EQ(interieur, c.Resultat);
        // The outer editor received no ending key of its own: its 9 is kept or dropped according
        // to how the inner input ended.
        EXPECT_EQ(valeur, c.Resultat ? 9 : 0);
        EXPECT_EQ(ControleDynamiqueSaisie(), nullptr);
    }
}

// An exception thrown by the caller's test does not leave the routine; it is shown as a message
// and the input answers false.
TEST_F(SaisieEnPlace, UneExceptionEstMontreeEtAnnule)
{
    QString texte = QStringLiteral("a");
    auto test = [](int, Qt::KeyboardModifiers, bool, bool, TV&) -> bool { throw Exception(QStringLiteral("Panne")); };
    Pendant([](QWidget* AEditeur) { QTest::keyClick(AEditeur, Qt::Key_Return); });
    EXPECT_FALSE(SaisirTexte(Proprietaire, QRect(0, 0, 100, 20), 0, false, false, true, test, Touche, texte));
    EXPECT_EQ(texte, QStringLiteral("a"));
    // SaisieTerminee is absent, which is enough for SaisieValidee() to refuse the text.
    EXPECT_EQ(IndicateursSaisieDynamique(), SaisieErreurAffichee);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Panne"));
}

TEST_F(SaisieEnPlace, MemoShiftEntree)
{
    // The default test validates on Shift+Enter too.
    QString texte = QStringLiteral("un");
    Pendant([](QWidget* AEditeur) { QTest::keyClick(AEditeur, Qt::Key_Return, Qt::ShiftModifier); });
    EXPECT_TRUE(SaisirTexteMultiligne(Liste, Liste->CellRect(0, 1), 0, 0, 0, false, false, false, nullptr, Touche,
                                      texte));
    EXPECT_EQ(Touche, TV::tvRetour);
    // A test that refuses Enter with Shift down gets a line break.
    auto sansShift = [](int ATouche, Qt::KeyboardModifiers AShift, bool AGauche, bool ADroite, TV& AFinale) {
        // Answering false leaves the key to the editor, which inserts a line break. Other keys go
        // through the default test.
        return !(AShift & Qt::ShiftModifier) && ValiderSurEntree(ATouche, AShift, AGauche, ADroite, AFinale);
    };
    Pendant([](QWidget* AEditeur) {
        QTest::keyClick(AEditeur, Qt::Key_Return, Qt::ShiftModifier);
        Taper(AEditeur, QStringLiteral("deux"));
    });
    EXPECT_TRUE(SaisirTexteMultiligne(Liste, Liste->CellRect(0, 1), 0, 0, 0, false, false, false, sansShift, Touche,
                                      texte));
    // The break lands after "un" because the cursor starts at the end of the text.
    EXPECT_EQ(texte, QStringLiteral("un\ndeux"));
}

// Losing the focus cancels by default and validates with AValiderSurClickAilleurs, except when a
// mandatory text is empty.
TEST_F(SaisieEnPlace, MemoQuitter)
{
    struct Cas
    {
        bool ValiderAilleurs;
        bool Obligatoire;
        QString Tape;
        bool Resultat;
    };
    for (const Cas& c : {Cas{false, false, "b", false}, Cas{true, false, "b", true}, Cas{true, true, "", false}}) {
        // The mandatory case starts empty and types nothing, so its text is still empty when the
        // focus leaves.
        QString texte = c.Obligatoire ? QString() : QStringLiteral("a");
        Pendant([&](QWidget* AEditeur) {
            QTest::keyClicks(AEditeur, c.Tape);
            Autre->setFocus(Qt::MouseFocusReason);
        });
        EXPECT_EQ(SaisirTexteMultiligne(Liste, Liste->CellRect(0, 1), 0, 0, 0, c.Obligatoire, c.ValiderAilleurs,
                                        false, nullptr, Touche, texte),
                  c.Resultat);
        if (c.Resultat) {
            EXPECT_EQ(texte, QStringLiteral("ab"));
        }
    }
}

TEST_F(SaisieEnPlace, MemoEnBasDeListeDefileJusquALaLigneArret)
{
    // Row 6 is the last one shown whole; the editor of 40 characters is several rows high. The
    // list moves up row by row until it fits, or stops at the stop row.
    for (const int32_t arret : {2, 20}) {
        // Each pass starts from the same scroll position, since the previous one left the list
        // scrolled.
        Liste->SetTopRow(1);
        const QRect cellule = Liste->CellRect(0, 6);
        QString texte;
        int32_t haut = 0;
        QRect place;
        // Position and size are noted while the editor is open; Escape then ends the input, as
        // only the layout matters here.
        Pendant([&](QWidget* AEditeur) {
            haut = Liste->TopRow();
            place = AEditeur->geometry();
            QTest::keyClick(AEditeur, Qt::Key_Escape);
        });
        SaisirTexteMultiligne(Liste, cellule, 0, arret, 40, false, false, false, nullptr, Touche, texte);
        // The editor climbs by one row plus its line for each row scrolled: with rows of 25 pixels
        // and a top row of 3, that is 2 * 26 = 52 pixels above the cell's first place.
        EXPECT_EQ(place.top(), cellule.top() - (haut - 1) * (Liste->RowHeights(1) + 1));
        EXPECT_EQ(place.width(), cellule.width());
        EXPECT_GT(place.height(), 2 * cellule.height());
        // With the stop row at 2, a single scroll is allowed and the editor still runs past the
        // bottom of the viewport.
        if (arret == 2) {
            EXPECT_EQ(haut, 2);
            EXPECT_GT(place.bottom(), Liste->viewport()->height());
        } else {
            EXPECT_GT(haut, 2);
            EXPECT_LE(place.bottom(), Liste->viewport()->height());
            // One row lower the editor would not have fitted, so the scrolling stopped at the
            // first position that suited.
            EXPECT_GT(place.bottom() + Liste->RowHeights(1), Liste->viewport()->height()) << "no row further";
        }
    }
}

// Validating without typing shows how the starting text is read: a valid time comes back the same,
// while a blank or unreadable one becomes midnight.
TEST_F(SaisieEnPlace, HeureDepuisTexte)
{
    struct Cas
    {
        QString Texte;
        QString Tape;
        QString Attendu;
    };
    for (const Cas& c : {Cas{"08h30", "", "08h30"}, Cas{"", "", "00h00"}, Cas{"n'importe", "", "00h00"}}) {
        QString texte = c.Texte;
        Pendant([](QWidget* AEditeur) { QTest::keyClick(AEditeur, Qt::Key_Return); });
        EXPECT_TRUE(SaisirHeureDepuisTexte(Proprietaire, QRect(0, 0, 60, 20), QLatin1Char('h'), false, false,
                                           nullptr, Touche, texte));
        EXPECT_EQ(texte, c.Attendu);
    }
    // Half a day, so noon. After Escape neither this value nor the empty text may have changed.
    TDateTime heure(0.5);
    QString texte;
    Pendant([](QWidget* AEditeur) { QTest::keyClick(AEditeur, Qt::Key_Escape); });
    EXPECT_FALSE(SaisirHeure(Proprietaire, QRect(0, 0, 60, 20), QLatin1Char(':'), false, false, nullptr, Touche, heure,
                             texte));
    EXPECT_EQ(heure.Valeur(), 0.5);
    EXPECT_TRUE(texte.isEmpty());
}

} // namespace

} // namespace orv

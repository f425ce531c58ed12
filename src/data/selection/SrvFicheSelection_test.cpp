/*
 * Drives the real pop-up through its blocking Afficher and checks results, sizes, positions and
 * focus. Since Afficher does not return before a choice, each test first queues its action with
 * QuandAffichee, and a timer runs it inside the window's own loop. Measures that depend on the
 * visible window are copied to locals there and checked after the return. The fixture owns the
 * pop-up, a fake for the dialogs and a guard timer that turns a hang into a failure.
 */
#include "data/selection/SrvFicheSelection.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/testing/ApplicationEssai.h"
#include "data/selection/ListeSelection.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>
#include <memory>

namespace orv {
namespace {

// A fresh pop-up for each test, so states such as the first display or the Ctrl flag do not pass
// from one to the next.
class FicheSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FFiche = FairePossede<TSrvFicheSelection>();
        FFiche->SrvListeSelection()->SetSurTexteCellule(
            [](int32_t c, int32_t l) { return QStringLiteral("L%1C%2").arg(l).arg(c); });
        // A window that never closes would hang the suite: cancel it and fail instead.
        FGarde.setSingleShot(true);
        // The 15 seconds cover the whole test from SetUp, not each Afficher in it.
        FGarde.setInterval(15000);
        QObject::connect(&FGarde, &QTimer::timeout, [this] {
            FGardeDeclenchee = true;
            FFiche->SetModalResult(mrCancel);
        });
        FGarde.start();
    }
    void TearDown() override
    {
        // The guard is stopped before FFiche is freed, because its handler uses FFiche. The
        // application object goes last: one test registers it, and the next must start without it.
        FGarde.stop();
        EXPECT_FALSE(FGardeDeclenchee);
        FFiche.reset();
        TApplicationSarvex::LibererInstance();
    }

    // Runs AAction once the window is shown and active (inside Afficher's own loop).
    void QuandAffichee(std::function<void()> AAction)
    {
        // Call it before Afficher, which blocks. The probe looks every 5 ms, since visibility and
        // activation may come at different moments.
        auto* sonde = new QTimer();
        sonde->setInterval(5);
        QObject::connect(sonde, &QTimer::timeout, [this, sonde, AAction] {
            QWidget* f = FFiche->Fenetre();
            if (!f->isVisible() || !f->isActiveWindow())
                return;
            // Stopped before the action, so that an action that keeps the loop running is not
            // started twice. The timer is inside its own signal, hence deleteLater() rather than
            // delete.
            sonde->stop();
            sonde->deleteLater();
            AAction();
        });
        sonde->start();
    }

    static QRect Ecran() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QAbstractScrollArea* ZoneListe() const
    {
        return qobject_cast<QAbstractScrollArea*>(FFiche->SrvListeSelection()->Controle());
    }
    // The list's width when no scroll bar is added.
    int32_t LargeurColonnes() const
    {
        IListeSelection* l = FFiche->SrvListeSelection();
        return l->LargeurColonne(0) + l->LargeurColonne(1);
    }

    Possede<TSrvFicheSelection> FFiche;
    // Takes the place of the message boxes and records them, so the test of an empty list does not
    // wait for a user.
    test::TFauxDialogues FDialogues;

private:
    QTimer FGarde;
    bool FGardeDeclenchee = false;
};

TEST_F(FicheSelection, SansElementUnMessageLeDitEtRienNeSAffiche)
{
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 0, false, false, nullptr, nullptr), mrNone);
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message, QStringLiteral("Pas d'élément correspondant à la sélection"));
    EXPECT_EQ(FDialogues.Messages[0].Type, TOzMMsgDlgType::MDTInformation);
    EXPECT_FALSE(FFiche->Fenetre()->isVisible());

    // Allowed empty, the window shows, "Valider" enabled.
    bool valider = false;
    // Capturing locals by reference works because Afficher returns only after the action has run.
    QuandAffichee([&] {
        valider = FFiche->BoutonValider()->isEnabled();
        FFiche->BoutonAnnuler()->click();
    });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 0, false, true, nullptr, nullptr), mrCancel);
    EXPECT_TRUE(valider);
    // Still one message, the one from the first call: an allowed empty list shows no box.
    EXPECT_EQ(FDialogues.Messages.size(), 1);
}

TEST_F(FicheSelection, UneLongueListePrendLesDeuxTiersDeLEcranAvecUneBarreDeDefilement)
{
    QSize taille;
    bool barre = false;
    int32_t largeurListe = 0;
    // Visibility has to be read here, as the window is hidden again when Afficher returns.
    QuandAffichee([&] {
        taille = FFiche->TailleFenetre();
        barre = ZoneListe()->verticalScrollBar()->isVisible();
        largeurListe = FFiche->SrvListeSelection()->Controle()->width();
        FFiche->BoutonAnnuler()->click();
    });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 500, false, false, nullptr, nullptr), mrCancel);
    // 500 rows of 18 pixels need 9000, far over two thirds of the screen. The top is at 100 - 12 =
    // 88, so the two thirds apply as long as they fit below it.
    EXPECT_EQ(taille.height(), int(std::nearbyint(Ecran().height() * 2.0 / 3.0)));
    EXPECT_TRUE(barre);
    EXPECT_TRUE(FFiche->SrvListeSelection()->BarreVerticaleVisible());
    const int32_t barreLargeur = FFiche->Fenetre()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(largeurListe, LargeurColonnes() + barreLargeur);
    // The buttons share the panel under the list.
    EXPECT_EQ(FFiche->BoutonAnnuler()->width(), largeurListe / 2);
    EXPECT_EQ(FFiche->BoutonValider()->x(), largeurListe / 2);
    EXPECT_EQ(FFiche->BoutonValider()->width(), largeurListe - largeurListe / 2);
    // The list ends 10 pixels short of the room above the panel's share and the panel starts at 8,
    // hence the 2.
    EXPECT_EQ(FFiche->PanelBoutons()->y(),
              FFiche->SrvListeSelection()->Controle()->height() + 2);
}

TEST_F(FicheSelection, UneCourteListeGardeSaHauteurMinimaleSansBarre)
{
    QuandAffichee([&] { FFiche->BoutonAnnuler()->click(); });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 3, false, false, nullptr, nullptr), mrCancel);
    // Three rows need only 54 pixels, so the minimum outer height decides.
    EXPECT_EQ(FFiche->TailleFenetre().height(), 200);
    EXPECT_FALSE(FFiche->SrvListeSelection()->BarreVerticaleVisible());
    EXPECT_EQ(FFiche->SrvListeSelection()->Controle()->width(), LargeurColonnes());
}

TEST_F(FicheSelection, LaFenetreSePlaceACoteDuRectangleClique)
{
    // The window's own width, once computed for 3 rows.
    FFiche->SrvListeSelection()->InitialiserNombreLignes(3, 1);
    // Sized beforehand because the expected positions are built from w and h, and Afficher checks
    // the bottom edge with the height the window already has.
    FFiche->CalculTailleFenetre();
    const int32_t w = FFiche->TailleFenetre().width();
    const int32_t h = FFiche->TailleFenetre().height();
    const QRect e = Ecran();
    struct TCas
    {
        const char* Nom;
        QRect Clique;
        QPoint Attendu;
    };
    // The vertical 288 is 300 - 12. In the third case the rectangle starts at w / 2, too near the
    // left edge, and ends 10 pixels from the right one, so neither side has room. In the last case
    // the low rectangle first centres the window on both axes, then the free right side sets the
    // left edge to 100 + 50 = 150 and only the vertical centring remains. The values suppose an
    // available area that starts at 0, 0.
    const TCas cas[] = {
        {"a droite du rectangle", QRect(100, 300, 50, 20), QPoint(150, 288)},
        {"a gauche pres du bord droit", QRect(e.width() - 60, 300, 50, 20), QPoint(e.width() - 60 - w, 288)},
        {"centree sans place d'aucun cote", QRect(w / 2, 300, e.width() - w / 2 - 10, 20),
         QPoint((e.width() - w) / 2, (e.height() - h) / 2)},
        {"centree quand le bas deborderait", QRect(100, e.height() - 30, 50, 20),
         QPoint(150, (e.height() - h) / 2)},
    };
    for (const TCas& c : cas) {
        QPoint position;
        QuandAffichee([&] {
            position = FFiche->Fenetre()->pos();
            FFiche->BoutonAnnuler()->click();
        });
        EXPECT_EQ(FFiche->Afficher(c.Clique, 3, false, false, nullptr, nullptr), mrCancel) << c.Nom;
        EXPECT_EQ(position, c.Attendu) << c.Nom;
    }
}

TEST_F(FicheSelection, UnClicAilleursAnnuleLeChoix)
{
    QWidget ailleurs;
    ailleurs.setGeometry(600, 600, 100, 100);
    bool visibleApres = true;
    // The action sets no result itself: the cancellation has to come from the window losing its
    // activation.
    QuandAffichee([&] {
        ailleurs.show();
        ailleurs.activateWindow();
    });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 5, false, false, nullptr, nullptr), mrCancel);
    visibleApres = FFiche->Fenetre()->isVisible();
    EXPECT_FALSE(visibleApres);
    EXPECT_FALSE(FFiche->CtrlEnfonceSurDesactivation());
}

TEST_F(FicheSelection, LaFinDeLApplicationPendantLAttenteAnnule)
{
    Possede<TApplicationSarvex> possede = Creer<TApplicationSarvex>();
    // Kept as a plain pointer because the registration below takes the ownership away from
    // possede.
    TApplicationSarvex* app = possede.get();
    ASSERT_TRUE(TApplicationSarvex::Enregistrer(std::move(possede)));
    // No button is clicked and no result set: the pop-up has to notice the end by itself while it
    // waits.
    QuandAffichee([app] { app->Terminer(); });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 5, false, false, nullptr, nullptr), mrCancel);
    EXPECT_FALSE(FFiche->Fenetre()->isVisible());
}

TEST_F(FicheSelection, ValiderRendLaSelectionSaufRefusDuControle)
{
    // Without validation callback: the selected row comes back with mrOk.
    QuandAffichee([&] {
        // The dialog server's own test: its list's selection is made in code.
        FFiche->SrvListeSelection()->SelectionnerLigne(3);
        FFiche->BoutonValider()->click();
    });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 5, true, false, nullptr, nullptr), mrOk);
    EXPECT_EQ(FFiche->SrvListeSelection()->LignesSelectionnees(), QList<int32_t>{3});
    EXPECT_TRUE(FFiche->DrapeauAffichage());
    EXPECT_TRUE(FFiche->PremierAffichageFait());

    // A callback that refuses once keeps the window open; the second "Valider" is accepted.
    int appels = 0;
    bool resteOuverte = false;
    QuandAffichee([&] {
        // click() runs its handlers before it returns, so the state can be read on the next line.
        // The first call has appels at 1, and 1 > 1 refuses; the second has 2 and accepts.
        FFiche->BoutonValider()->click();
        resteOuverte = FFiche->Fenetre()->isVisible() && FFiche->ModalResult() == mrNone;
        FFiche->BoutonValider()->click();
    });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 5, false, false, nullptr, [&] { return ++appels > 1; }),
              mrOk);
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(appels, 2);
}

TEST_F(FicheSelection, LaFrappeChercheParLeParseurEtEntreeDonneLaMainAValider)
{
    QStringList chaines;
    QList<int32_t> selection;
    bool focusValider = false;
    QuandAffichee([&] {
        QWidget* l = FFiche->SrvListeSelection()->Controle();
        QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        // Sent straight to the list's widget, so the test does not depend on where the platform
        // puts the keyboard focus.
        QCoreApplication::sendEvent(l, &b);
        QKeyEvent o(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
        QCoreApplication::sendEvent(l, &o);
        // Read before Enter, so that it shows the effect of the typed letters alone.
        selection = FFiche->SrvListeSelection()->LignesSelectionnees();
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(l, &entree);
        focusValider = FFiche->BoutonValider()->hasFocus();
        FFiche->BoutonAnnuler()->click();
    });
    const auto parseur = [&](const QString& s) {
        chaines << s;
        // "b" finds nothing and "bo" names data row 4: the list must pass the accumulated text,
        // not the last letter.
        return s == QStringLiteral("bo") ? 4 : -1;
    };
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 6, false, false, parseur, nullptr), mrCancel);
    EXPECT_EQ(chaines, (QStringList{"b", "bo"}));
    EXPECT_EQ(selection, QList<int32_t>{3}); // data row 4 is list row 3
    EXPECT_TRUE(focusValider);
}

TEST_F(FicheSelection, ActualiserReafficheSeulementUneFenetreVisible)
{
    // Never shown and without Ctrl, the window takes the new row count but stays hidden.
    FFiche->Actualiser(8, 1);
    EXPECT_FALSE(FFiche->Fenetre()->isVisible());
    EXPECT_EQ(FFiche->SrvListeSelection()->NombreLignes(), 8);

    int32_t lignes = 0;
    bool visible = false;
    QuandAffichee([&] {
        // Hides and shows the window again within the same call, so the checks can follow
        // directly, still inside the first Afficher.
        FFiche->Actualiser(2, 1);
        visible = FFiche->Fenetre()->isVisible();
        lignes = FFiche->SrvListeSelection()->NombreLignes();
        FFiche->SetModalResult(mrCancel);
    });
    EXPECT_EQ(FFiche->Afficher(QRect(100, 100, 40, 20), 5, false, false, nullptr, nullptr), mrCancel);
    EXPECT_TRUE(visible);
    EXPECT_EQ(lignes, 2);
}

} // namespace
} // namespace orv

// The settings window on the real settings engine, offscreen: where it opens, its measures, the
// hidden course sheet, no closing during an in-place input, the refreshes once closed, the tabs a
// user may see, and an opening that fails told to the user.

#include "screens/parametres/fenetre/FicheParametresPrincipaleNouvelle.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/objetsaffichage/CollectionAffichage.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/ArbreAffichage.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "display/parametres/GroupesParametres.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "screens/testing/MondeArbresParametresEssai.h"
#include "screens/testing/ReglagesIsolesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace orv {
namespace {

// An engine whose update of its groups fails, as a broken tree would.
class TMoteurQuiEchoue : public TMoteurAffichageParametre
{
public:
    using TMoteurAffichageParametre::TMoteurAffichageParametre;
    // AfficherFicheParametres calls this before showing the window, so the failure comes while the
    // window exists but is not yet visible.
    bool MettreAJour(bool, bool) override { throw Exception(QStringLiteral("Arbre des paramètres illisible")); }
};

// Null when no settings window is visible; one that exists but is hidden does not count.
TFicheParametresPrincipaleNouvelle* FenetreOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

void AttendreEvenements(int AMillisecondes = 0)
{
    // The loop body runs before the test, so a delay of 0 still handles the pending events once.
    // With 50, passes of at most 20 ms each follow one another until 50 ms have gone by.
    QElapsedTimer chrono;
    chrono.start();
    do
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    while (chrono.elapsed() < AMillisecondes);
}

// Each test opens the real window over an engine built on test trees; the context's callbacks
// write to Journal and Messages, which the tests then read.
class FicheParametresPrincipale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Reglages.Isoler());
        // The in-place input test is shared by the whole process, so it is cleared before and
        // after each test; one left returning true would stop the next window from closing.
        DefinirSaisieDynamiqueEnCours({});
        Moteur = CreerPartage<TMoteurAffichageParametre>(FairePossede<TGroupesParametres>(Arbres),
                                                         FairePossede<TCompositionAffichageParametre>());
        Contexte.FicheCours = [this]() -> QWidget* { return FicheCours.get(); };
        Contexte.RafraichirAffichageCourant = [this] { Journal << QStringLiteral("AffichageCourant"); };
        Contexte.MettreAJourListePrimaire = [this] { Journal << QStringLiteral("ListePrimaire"); };
        Contexte.ActualiserListeCalendriers = [this] { Journal << QStringLiteral("Calendriers"); };
        Contexte.Alerter = [this](const QString& A) { Messages << A; };
    }
    void TearDown() override
    {
        DefinirSaisieDynamiqueEnCours({});
        TMagasinReglages::DefinirRacines({}, {});
        OptionsCommunProduits() = {};
    }

    // Opens the window on a place; APendant runs once it shows, then the window is closed.
    void Ouvrir(const QString& ACategorie, const QString& AOnglet,
                const std::function<void(TFicheParametresPrincipaleNouvelle&)>& APendant)
    {
        bool vue = false;
        // The opening call below blocks until the window closes, so the work is queued beforehand
        // and runs from the window's own event loop.
        QTimer::singleShot(0, [&] {
            TFicheParametresPrincipaleNouvelle* f = FenetreOuverte();
            // A failed assertion leaves only this lambda; vue then stays false and the check after
            // the opening fails as well.
            ASSERT_NE(f, nullptr);
            vue = true;
            AttendreEvenements(50);
            // APendant may close the window itself; the guarded pointer becomes null if the window
            // is deleted, where f would dangle.
            QPointer<TFicheParametresPrincipaleNouvelle> garde(f);
            APendant(*f);
            if (garde && garde->isVisible()) {
                // An input still marked as open would make the window refuse the click, and the
                // opening call would never return.
                DefinirSaisieDynamiqueEnCours({});
                test::CliquerBouton(*garde->BtnFermer1());
            }
        });
        TFicheParametresPrincipaleNouvelle::AfficherFicheParametres(Contexte, ACategorie, AOnglet, Moteur.get());
        EXPECT_TRUE(vue);
    }

    // The order of these members matters: the engine's groups are built on Arbres, which is
    // declared before Moteur and so destroyed after it.
    test::TReglagesIsolesEssai Reglages;
    test::TMondeArbresParametresEssai Arbres;
    IPtr<TMoteurAffichageParametre> Moteur;
    TContexteFicheParametres Contexte;
    Possede<QWidget> FicheCours = FairePossede<QWidget>();
    QStringList Journal;
    QStringList Messages;
};

TEST_F(FicheParametresPrincipale, OuvreSurLOngletDemandeOuResteSurLeCourant)
{
    // Read while the window is open and checked once it has closed.
    QString adresse;
    QString groupe;
    Ouvrir(QStringLiteral("GEN"), QStringLiteral("PERIODES"), [&](TFicheParametresPrincipaleNouvelle& AFiche) {
        adresse = Moteur->DonnerAdresseAffichageCourant();
        groupe = AFiche.ControleGroupesDeTravail()->CollectionAffichage()->ObjetAffichageCourant()->ID();
        EXPECT_EQ(AFiche.size(), QSize(1000, 610));
    });
    // Only the start is compared, as the address may go on below the tab.
    EXPECT_TRUE(adresse.startsWith(QStringLiteral("GEN.PERIODES"))) << adresse.toStdString();
    EXPECT_EQ(groupe, QStringLiteral("GEN"));

    // An unknown tab: the engine stays where it was.
    Ouvrir(QStringLiteral("GEN"), QStringLiteral("INCONNU"),
           [&](TFicheParametresPrincipaleNouvelle&) { adresse = Moteur->DonnerAdresseAffichageCourant(); });
    // Both openings share one engine, so its current tab is still the one reached by the first. An
    // unknown place is not a failure, hence no message.
    EXPECT_TRUE(adresse.startsWith(QStringLiteral("GEN.PERIODES"))) << adresse.toStdString();
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(FicheParametresPrincipale, TropPetiteElleReprendSaTailleMinimale)
{
    // One size is too low only, one too narrow only and one both; each must give 780 × 600, which
    // shows that the measure that was large enough is brought to the minimum too.
    for (const QSize taille : {QSize(900, 500), QSize(700, 800), QSize(500, 400)}) {
        Ouvrir(QStringLiteral("ETA"), QStringLiteral("IDENTITE"), [&](TFicheParametresPrincipaleNouvelle& AFiche) {
            AFiche.resize(taille);
            AttendreEvenements();
            EXPECT_EQ(AFiche.size(), QSize(780, 600)) << taille.width() << "x" << taille.height();
            // Above both minimums, the size asked is kept as it is.
            AFiche.resize(820, 640);
            AttendreEvenements();
            EXPECT_EQ(AFiche.size(), QSize(820, 640));
        });
    }
}

TEST_F(FicheParametresPrincipale, LaFicheCoursEstMasqueeEtLaFermetureAttendLaSaisie)
{
    Ouvrir(QStringLiteral("GEN"), QStringLiteral("SITE"), [&](TFicheParametresPrincipaleNouvelle& AFiche) {
        ASSERT_NE(AFiche.Minuterie(), nullptr);
        EXPECT_EQ(AFiche.Minuterie()->interval(), 300);
        // The sheet is shown after the window's own showing has hidden it once, so only the timer
        // can hide it now; 450 ms leaves room for one tick of 300 ms.
        FicheCours->show();
        AttendreEvenements(450);
        EXPECT_FALSE(FicheCours->isVisible());

        // An in-place input is open: closing does nothing until it ends.
        DefinirSaisieDynamiqueEnCours([] { return true; });
        // Both ways of closing are tried, the button and close(); neither may get past the open
        // input.
        test::CliquerBouton(*AFiche.BtnFermer1());
        EXPECT_FALSE(AFiche.close());
        AttendreEvenements();
        EXPECT_TRUE(AFiche.isVisible());
        // The refreshes belong to the end of the window, so a refused closing must run none of
        // them.
        EXPECT_TRUE(Journal.isEmpty());
        // From here closing is allowed again, and Ouvrir closes the window with its button.
        DefinirSaisieDynamiqueEnCours({});
    });
    // Closed: the main window is brought up to date, in that order, once.
    EXPECT_EQ(Journal, QStringList({"AffichageCourant", "ListePrimaire", "Calendriers"}));
}

TEST_F(FicheParametresPrincipale, SauvegardePourLAdministrateurJournalJamais)
{
    // The same engine and trees serve both passes. Only the user's right changes between them, so
    // the second opening must hide a tab that the first one showed.
    for (const bool administrateur : {true, false}) {
        Arbres.Administrateur = administrateur;
        Ouvrir(QStringLiteral("AUT"), QStringLiteral("POND"), [&](TFicheParametresPrincipaleNouvelle&) {
            // The tabs looked at are not the one opened: GENSAU follows the administrator's right,
            // while GENJOU stays hidden in both passes.
            const TOnglets& onglets = Moteur->GetGroupesDeTravail()->GroupeDeTravailDeID("AUT")->Onglets();
            EXPECT_EQ(onglets.OngletDeID("GENSAU")->Visible, administrateur);
            EXPECT_FALSE(onglets.OngletDeID("GENJOU")->Visible);
        });
    }
}

TEST_F(FicheParametresPrincipale, UnEchecALOuvertureEstDitALUtilisateur)
{
    IPtr<TMoteurQuiEchoue> moteur = CreerPartage<TMoteurQuiEchoue>(FairePossede<TGroupesParametres>(Arbres),
                                                                  FairePossede<TCompositionAffichageParametre>());
    // Called directly rather than through Ouvrir, which expects a visible window to work on and
    // close; here the call returns by itself.
    TFicheParametresPrincipaleNouvelle::AfficherFicheParametres(Contexte, QStringLiteral("GEN"),
                                                               QStringLiteral("HORAIRES"), moteur.get());
    // An assertion, because the next line reads the first message and needs it to exist.
    ASSERT_EQ(Messages.size(), 1);
    // The reason is only part of the message, after the general sentence, so it is searched for
    // rather than compared whole.
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("Arbre des paramètres illisible"))) << Messages[0].toStdString();
    EXPECT_EQ(FenetreOuverte(), nullptr);
}

} // namespace
} // namespace orv

// The preferences window over a real preferences engine, opened modally as the program opens
// it: the page an address opens on, base-creation mode, the language change that makes the
// current page anew, the course sheet kept hidden, the minimum size, the close refused while a
// value is typed, the closing refreshes, and a failure while opening told once.

#include "screens/planning/preferences/FichePreference.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/listes/SaisieDynamique.h"
#include "core/trace/Publisher.h"
#include "core/trace/PublisherStd.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "display/parametres/GroupesPreference.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "screens/testing/MondeArbresParametresEssai.h"
#include "screens/testing/ReglagesIsolesEssai.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace orv {
namespace {

// An engine whose refresh raises, as a tree that cannot be read would.
class TMoteurPreferenceEnPanne : public TMoteurAffichageParametresPref
{
public:
    using TMoteurAffichageParametresPref::TMoteurAffichageParametresPref;
    // Throws whatever the two arguments are, so an opening that refreshes this engine fails; the
    // message is what the failure test looks for in the alert.
    bool MettreAJour(bool, bool) override { throw Exception(QStringLiteral("Arbre illisible")); }
};

// Runs the queued events without waiting for new ones. Several passes are made because handling
// one event can post another, as when a notification leads to a page being made anew.
void Traiter()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// The window is made inside AfficherFichePreferences, which hands no pointer out, so it is looked
// for among the top-level widgets. A hidden window does not count: null means that none is on
// screen, even if the object still exists.
TFichePreference* FenetreOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFichePreference*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Member order matters: members go in reverse order, so the fixture lets go of FMoteur before
// FMonde, over which its groups are made, and Reglages goes last.
class FichePreferenceEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first, so that nothing below touches the real settings; a failure here skips the
        // test body, while TearDown still runs.
        ASSERT_TRUE(Reglages.Isoler());
        // The typing state is global to the process: a value left by an earlier test could keep
        // the window from closing.
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
        // A base with modules and students managed one by one: every preference tab is offered.
        FMonde.ModulesEtCursus = true;
        FMonde.ParEleves = true;
        FMoteur = CreerPartage<TMoteurAffichageParametresPref>(FairePossede<TGroupesPreference>(FMonde),
                                                               FairePossede<TCompositionAffichageParametre>());
        // The placement page counts the times it is made.
        TRegistreClassesCadres::Programme().Enregistrer(QStringLiteral("TFichePreferencePlacement"),
                                                        [this](QWidget* AProprietaire) -> QWidget* {
                                                            ++FPagesPlacement;
                                                            // Ownership leaves with the raw pointer, normally
                                                            // for the Qt parent; a Possede kept here would
                                                            // destroy the page on return.
                                                            return FairePossede<QWidget>(AProprietaire).release();
                                                        });
        FContexte.Publisher = &FPublisher;
        // Lends the sheet only: the fixture keeps ownership, and the tests show it again behind
        // the window's back.
        FContexte.FicheCours = [this] { return FFicheCours.get(); };
        FContexte.RafraichirCouleurs = [this] { ++FCouleurs; };
        FContexte.ActualiserListeCalendriers = [this] { ++FCalendriers; };
        FContexte.Alerter = [this](const QString& A) { FAlertes << A; };
    }
    void TearDown() override
    {
        // The registered maker captures this fixture, so it must leave the global registry before
        // the fixture is destroyed. The lines below likewise clear process-wide state that the
        // next test would inherit.
        TRegistreClassesCadres::Programme().Retirer(QStringLiteral("TFichePreferencePlacement"));
        FenetrePreferencesProgramme() = {};
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
        TMagasinReglages::DefinirRacines({}, {});
        OptionsCommunProduits() = {};
    }

    // Opens the window modally; AAction runs on it once shown, then the window is closed.
    void Ouvrir(const QString& ACategorie, const QString& ASousOnglet, bool ACreation,
                const std::function<void(TFichePreference&)>& AAction)
    {
        bool vue = false;
        QTimer minuterie;
        minuterie.setInterval(10);
        // AfficherFichePreferences blocks until the window closes, so the action can only run from
        // a timer ticking in the modal loop. For the same reason the locals captured by reference
        // stay alive.
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            TFichePreference* f = FenetreOuverte();
            if (!f || vue)
                return;
            // Set before any event is processed: Traiter, or a wait inside AAction, would
            // otherwise let this timer come in again and run the action twice.
            vue = true;
            minuterie.stop();
            Traiter();
            AAction(*f);
            // An action may leave a typing callback that refuses the close; without this reset the
            // click below would not close the window.
            DefinirSaisieDynamiqueEnCours({});
            test::CliquerBouton(*f->BtnFermer1());
        });
        minuterie.start();
        // Turns a window that stays open into a test failure instead of an endless modal loop. The
        // eight seconds include the opening and the action.
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [] {
            if (TFichePreference* f = FenetreOuverte()) {
                ADD_FAILURE() << "fenetre restee ouverte";
                DefinirSaisieDynamiqueEnCours({});
                f->hide();
            }
        });
        garde.start(8000);
        TFichePreference::AfficherFichePreferences(FContexte, FMoteur.get(), ACreation, ACategorie,
                                                   [this] { ++FCouleursChangees; }, ASousOnglet);
        // The action's expectations count only if it ran; a window that never showed would
        // otherwise pass unnoticed.
        EXPECT_TRUE(vue);
    }

    QString Adresse() { return FMoteur->DonnerAdresseAffichageCourant(); }

    test::TReglagesIsolesEssai Reglages;
    test::TMondeArbresParametresEssai FMonde;
    IPtr<TMoteurAffichageParametresPref> FMoteur;
    TPublisher FPublisher;
    TContexteFichePreference FContexte;
    Possede<QWidget> FFicheCours = FairePossede<QWidget>();
    QStringList FAlertes;
    int FPagesPlacement = 0;
    int FCouleurs = 0;
    int FCalendriers = 0;
    // Counts the callback given at opening, whereas FCouleurs counts the context's own colour
    // refresh; a close must trigger both.
    int FCouleursChangees = 0;
};

TEST_F(FichePreferenceEssai, UneCategorieSeuleOuvreSonPremierOnglet)
{
    struct Cas
    {
        const char* Categorie;
        const char* SousOnglet;
        const char* Adresse;
    };
    // An empty sub-tab leaves the choice to the window: PRFDON alone gives PRFDONMAT, while PRFDON
    // with PRFDONSAL gives PRFDONSAL. AFFICHAGESEUL ends each address.
    const Cas cas[] = {
        {"PRFPLA", "", "PRFPLA.PRFPLAPLA.AFFICHAGESEUL"},
        {"PRFDON", "", "PRFDON.PRFDONMAT.AFFICHAGESEUL"},
        {"PRFDON", "PRFDONSAL", "PRFDON.PRFDONSAL.AFFICHAGESEUL"},
        {"PRFAFF", "PRFAFFCOULEUR", "PRFAFF.PRFAFFCOULEUR.AFFICHAGESEUL"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Adresse);
        QString vue;
        Ouvrir(QString::fromLatin1(c.Categorie), QString::fromLatin1(c.SousOnglet), false,
               [&](TFichePreference& f) {
                   // Read while the window is still open, then compared after Ouvrir returns.
                   vue = Adresse();
                   EXPECT_FALSE(f.ModeCreationBase());
                   EXPECT_TRUE(f.ControleGroupesDeTravail()->isVisible());
               });
        EXPECT_EQ(vue.toStdString(), c.Adresse);
    }
    EXPECT_GE(FPagesPlacement, 1);
    EXPECT_TRUE(FAlertes.isEmpty());
}

// Here the category argument carries a dotted address, tab and sub-tab together, and the sub-tab
// argument is left out.
TEST_F(FichePreferenceEssai, OuvertureParAdresse)
{
    bool vue = false;
    QTimer::singleShot(50, [&] {
        if (TFichePreference* f = FenetreOuverte()) {
            Traiter();
            vue = Adresse() == QStringLiteral("PRFDON.PRFDONGRO.AFFICHAGESEUL");
            test::CliquerBouton(*f->BtnFermer1());
        }
    });
    TFichePreference::AfficherFichePreferences(FContexte, FMoteur.get(), false, QStringLiteral("PRFDON.PRFDONGRO"), {});
    EXPECT_TRUE(vue);
}

// PRFPLA is asked for on purpose: in creation mode the request gives way to the display tab.
TEST_F(FichePreferenceEssai, ModeCreationSansGroupesSurLAffichage)
{
    Ouvrir(QStringLiteral("PRFPLA"), {}, true, [&](TFichePreference& f) {
        EXPECT_TRUE(f.ModeCreationBase());
        EXPECT_FALSE(f.ControleGroupesDeTravail()->isVisible());
        EXPECT_TRUE(Adresse().startsWith(QStringLiteral("PRFAFF.PRFAFFAFFICHAGE")));
    });
}

TEST_F(FichePreferenceEssai, ChangerDeLangueRefaitLOngletCourant)
{
    Ouvrir(QStringLiteral("PRFPLA"), {}, false, [&](TFichePreference& f) {
        // The test compares with this count rather than a fixed number, so only the makings caused
        // by the language change are measured: exactly one more, at the same address.
        const int avant = FPagesPlacement;
        ASSERT_GE(avant, 1);
        FPublisher.Notifier(TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                                              QStringLiteral("ChangementLangue")));
        Traiter();
        EXPECT_EQ(FPagesPlacement, avant + 1);
        EXPECT_EQ(Adresse(), QStringLiteral("PRFPLA.PRFPLAPLA.AFFICHAGESEUL"));
        EXPECT_EQ(f.BtnFermer1()->Caption(), QStringLiteral("Fermer"));
    });
    // Once closed, the window follows the language no more.
    const int apres = FPagesPlacement;
    // The same notification again, with no window to hear it: a subscription outliving the close
    // would make another page and raise the count.
    FPublisher.Notifier(TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                                          QStringLiteral("ChangementLangue")));
    Traiter();
    EXPECT_EQ(FPagesPlacement, apres);
}

TEST_F(FichePreferenceEssai, LaFicheCoursResteCachee)
{
    // Shown beforehand, so that the first expectation proves the opening hid it.
    FFicheCours->show();
    Ouvrir(QStringLiteral("PRFPLA"), {}, false, [&](TFichePreference& f) {
        EXPECT_FALSE(FFicheCours->isVisible());
        EXPECT_EQ(f.Minuterie()->interval(), 300);
        FFicheCours->show();
        // Longer than one 300 ms tick, so the window's timer has had time to hide the sheet shown
        // again above.
        QTest::qWait(400);
        EXPECT_FALSE(FFicheCours->isVisible());
    });
}

TEST_F(FichePreferenceEssai, TailleMinimaleEtFermeture)
{
    Ouvrir(QStringLiteral("PRFPLA"), {}, false, [&](TFichePreference& f) {
        EXPECT_EQ(f.size(), QSize(780, 630));
        // Only the width, 500, is under the minimum of 780 by 600, yet the height also goes from
        // 700 to 600: one dimension too small brings both to the minimum. At 900 by 700 neither
        // changes.
        f.resize(500, 700);
        EXPECT_EQ(f.size(), QSize(780, 600));
        f.resize(900, 700);
        EXPECT_EQ(f.size(), QSize(900, 700));
        // A value typed in place keeps the window open.
        DefinirSaisieDynamiqueEnCours([] { return true; });
        // Both ways out are tried, the button and close(), and each must be refused while the
        // callback answers true.
        test::CliquerBouton(*f.BtnFermer1());
        EXPECT_TRUE(f.isVisible());
        f.close();
        EXPECT_TRUE(f.isVisible());
        // A refused close must not run the closing refreshes; they are counted once Ouvrir has
        // cleared the callback and really closed the window.
        EXPECT_EQ(FCouleurs, 0);
    });
    // Closed: the main window's colours and calendars follow.
    EXPECT_EQ(FCouleurs, 1);
    EXPECT_EQ(FCalendriers, 1);
    EXPECT_EQ(FCouleursChangees, 1);
    EXPECT_EQ(FenetreOuverte(), nullptr);
}

TEST_F(FichePreferenceEssai, UnEchecALOuvertureEstDitUneFois)
{
    IPtr<TMoteurPreferenceEnPanne> moteur = CreerPartage<TMoteurPreferenceEnPanne>(
        FairePossede<TGroupesPreference>(FMonde), FairePossede<TCompositionAffichageParametre>());
    // No timer is needed to close anything: the failure ends the opening before a modal loop
    // starts. The exception must not reach the caller, only the alert.
    TFichePreference::AfficherFichePreferences(FContexte, moteur.get(), false, QStringLiteral("PRFPLA"), {}, {});
    ASSERT_EQ(FAlertes.size(), 1);
    EXPECT_TRUE(FAlertes.first().contains(QStringLiteral("Arbre illisible")));
    EXPECT_EQ(FenetreOuverte(), nullptr);
}

TEST_F(FichePreferenceEssai, LeMenuDesPreferencesFaitLaFenetreEnregistree)
{
    // While Classe is set, ClasseFichePreferences answers with this maker; once emptied, it falls
    // back on one that does not make a TFichePreference.
    FenetrePreferencesProgramme().Classe = [this](QWidget* AProprietaire) -> QWidget* {
        return CreerFicheModaleAffichageParametre<TFichePreference>(AProprietaire, FContexte);
    };
    // Made without a parent, so the Possede is the sole owner.
    Possede<QWidget> fiche(ClasseFichePreferences()(nullptr));
    EXPECT_NE(dynamic_cast<TFichePreference*>(fiche.get()), nullptr);
    FenetrePreferencesProgramme() = {};
    Possede<QWidget> generique(ClasseFichePreferences()(nullptr));
    EXPECT_EQ(dynamic_cast<TFichePreference*>(generique.get()), nullptr);
}

} // namespace
} // namespace orv

// The pages of the base's keeping over a world of spies. Backup: a folder never set shows the
// base's, unchecking disables the controls and stops the timer, a shorter frequency pulls a far
// next backup in but leaves a near one, the developer option counts in minutes, a chosen folder
// is stored trimmed. Journal: 0 stored days becomes 5, each change written, the clean-up on
// leaving. Passwords: 9 or nothing stored shows 12 and writes nothing, a click stores its length,
// a refusal is told and the stored length shown.

#include "screens/parametres/securite/FicheParametrePreferencesGeneralesJournal.h"
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesSauvegarde.h"
#include "screens/parametres/securite/FicheParametresGenerauxSecurite.h"

#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/securite/MondeParametresSecuriteEssai.h"
#include "screens/testing/PageConstruiteEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace orv {
namespace {

// Builds the page over the given world, shows it and lets Qt deal with the pending events, so that
// later clicks land on widgets already laid out. The world must be declared before the page and
// outlive it: leaving a page can still call the world, as the journal page does for its clean-up.
// The caller owns the page and ends it by letting the pointer go.
template <class T>
Possede<T> CreerPage(test::TMondeParametresSecuriteEssai& AMonde)
{
    Possede<T> page = test::ConstruirePageSansAppels<T>(AMonde);
    // On show, for the clicks of a user.
    page->resize(700, 500);
    page->show();
    QApplication::processEvents();
    return page;
}

// Dates here count in days, so an hour is 1/24 and 20 hours is about 0.833.
constexpr double UneHeure = 1.0 / 24.0;

TEST(PageSauvegarde, UnDossierJamaisChoisiMontreCeluiDeLaBase)
{
    test::TMondeParametresSecuriteEssai monde;
    monde.Sauvegarde.Active = true;
    auto page = CreerPage<TFicheParametrePreferencesGeneralesSauvegarde>(monde);
    // The page may show the path with the platform's own separators, so it is brought back to
    // forward slashes before comparing.
    EXPECT_EQ(QDir::fromNativeSeparators(page->EditRepertoire()->text()), "/bases/lycee");
    EXPECT_TRUE(page->ComboFrequence()->isEnabled());
    // The base's folder is only displayed: were it stored at this point, a base moved later would
    // keep backing up to its old place.
    EXPECT_TRUE(monde.Journal.Appels.isEmpty());
    monde.Sauvegarde.Repertoire = "/sauvegardes";
    // A second page over the same world shows that a stored folder wins over the base's. The page
    // already open is not asked to follow the change.
    auto autre = CreerPage<TFicheParametrePreferencesGeneralesSauvegarde>(monde);
    EXPECT_EQ(autre->EditRepertoire()->text(), "/sauvegardes");
}

TEST(PageSauvegarde, DecocherDesactiveEtArreteLaMinuterie)
{
    test::TMondeParametresSecuriteEssai monde;
    monde.Sauvegarde.Active = true;
    monde.Minuterie = true;
    auto page = CreerPage<TFicheParametrePreferencesGeneralesSauvegarde>(monde);
    test::CliquerCase(*page->CheckBoxActiverSauvegarde());
    // The whole list is compared, so the order counts as well: the switch is stored first, then
    // the timer is programmed from the stored state.
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierSauvegardeActive 0", "ProgrammerSauvegardeAutomatique"}));
    EXPECT_FALSE(monde.Minuterie);
    EXPECT_FALSE(page->EditRepertoire()->isEnabled());
    EXPECT_FALSE(page->BoutonRepertoire()->isEnabled());
    EXPECT_FALSE(page->ComboFrequence()->isEnabled());

    // A refused switch is told, the box shows the stored state and the timer is left alone.
    monde.Journal.Refuser = {"ModifierSauvegardeActive"};
    monde.Journal.Appels.clear();
    test::CliquerCase(*page->CheckBoxActiverSauvegarde());
    // The list holds the refused write alone: programming the timer must not follow a switch that
    // was not stored.
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierSauvegardeActive 1"}));
    EXPECT_FALSE(page->CheckBoxActiverSauvegarde()->isChecked());
    EXPECT_EQ(monde.Messages.size(), 1);
}

TEST(PageSauvegarde, UneFrequencePlusCourteRapprocheLaProchaineSauvegarde)
{
    struct Cas
    {
        const char* Nom;
        bool EnMinutes;
        double Ecart;   // the next backup, from now, in days
        double Attendu; // after choosing "every 2 hours"
    };
    // Choosing 2 hours keeps the sooner of the planned date and now plus the new delay. A backup
    // 20 hours away comes in to 2 hours, one 30 minutes away stays. With the minutes option the
    // same choice means 2 minutes, or 2 / 1440 of a day.
    const std::vector<Cas> cas{
        {"20 heures", false, 20 * UneHeure, 2 * UneHeure},
        {"30 minutes", false, UneHeure / 2, UneHeure / 2},
        {"en minutes", true, 20 * UneHeure, 2.0 / (24 * 60)},
    };
    for (const Cas& c : cas) {
        test::TMondeParametresSecuriteEssai monde;
        monde.Sauvegarde.Active = true;
        // The stored frequency starts away from 1, so that picking entry 1 is a real change.
        monde.Sauvegarde.Frequence = 5;
        monde.EnMinutes = c.EnMinutes;
        monde.Sauvegarde.DateProchaine = monde.Heure.Valeur() + c.Ecart;
        auto page = CreerPage<TFicheParametrePreferencesGeneralesSauvegarde>(monde);
        test::ChoisirDansLaListe(*page->ComboFrequence(), 1);
        // An assertion that fails here ends the whole test, the remaining cases included, since
        // the later checks mean nothing if the choice was not made.
        ASSERT_EQ(page->ComboFrequence()->currentIndex(), 1) << c.Nom;
        EXPECT_EQ(monde.Sauvegarde.Frequence, 1u) << c.Nom;
        // The difference of two large day numbers is not exact in floating point; 1e-9 of a day is
        // under a tenth of a millisecond.
        EXPECT_NEAR(monde.Sauvegarde.DateProchaine.Valeur() - monde.Heure.Valeur(), c.Attendu, 1e-9) << c.Nom;
        EXPECT_EQ(monde.Journal.Appels.last(), "ProgrammerSauvegardeAutomatique") << c.Nom;
    }
}

TEST(PageSauvegarde, LeDossierChoisiEstEnregistre)
{
    QTemporaryDir dossier;
    test::TMondeParametresSecuriteEssai monde;
    monde.Sauvegarde.Active = true;
    // The base sits inside the temporary folder, so the folder choice is expected to start there
    // as long as no backup folder is stored.
    monde.Fichier = dossier.filePath("cours.orv");
    // The spaces around the path are there to be trimmed: both the stored folder and the field
    // must come out without them.
    monde.RepertoireChoisi = "  " + dossier.filePath("copies") + "  ";
    auto page = CreerPage<TFicheParametrePreferencesGeneralesSauvegarde>(monde);
    page->ChoisirRepertoire();
    EXPECT_EQ(QDir::fromNativeSeparators(monde.DepartChoix), dossier.path());
    EXPECT_EQ(monde.Sauvegarde.Repertoire, dossier.filePath("copies"));
    EXPECT_EQ(page->EditRepertoire()->text(), dossier.filePath("copies"));
    // Cancelled: nothing written.
    monde.Journal.Appels.clear();
    monde.RepertoireChoisi.clear();
    page->ChoisirRepertoire();
    EXPECT_TRUE(monde.Journal.Appels.isEmpty());
}

TEST(PageJournal, LesJoursEtLaConservationSontEcrits)
{
    test::TMondeParametresSecuriteEssai monde;
    monde.Config.FJoursConservationJournaux = 0;
    {
        // Built directly rather than through CreerPage, because the write made during construction
        // is itself under test: 0 stored days is corrected to 5 at once.
        Possede<TFicheParametrePreferencesGeneralesJournal> page(
            TImplFrameAffichage::Construire<TFicheParametrePreferencesGeneralesJournal>(nullptr, monde));
        EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierJoursConservationJournaux 5"}));
        // Entry i stands for i + 1 days, so 5 days is entry 4 and the 30 entries run from 1 to 30
        // days.
        EXPECT_EQ(page->ComboBoxNbJours()->currentIndex(), 4);
        EXPECT_EQ(page->ComboBoxNbJours()->count(), 30);
        EXPECT_EQ(page->ComboBoxNbJours()->itemText(0), "1 jour");
        EXPECT_EQ(page->ComboBoxNbJours()->itemText(29), "30 jours");
        EXPECT_TRUE(page->LabelRepertoire()->text().contains("cours\\Journaux"));
        page->resize(700, 500);
        page->show();
        QApplication::processEvents();
        // Forgets the write of the construction, so that the next comparison sees the user's two
        // changes alone.
        monde.Journal.Appels.clear();
        test::CliquerCase(*page->CheckBoxConserverTrace());
        test::ChoisirDansLaListe(*page->ComboBoxNbJours(), 11);
        EXPECT_EQ(page->ComboBoxNbJours()->currentIndex(), 11);
        EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierConserverTrace 1", "ModifierJoursConservationJournaux 12"}));
        monde.Journal.Appels.clear();
    }
    // The inner block has just destroyed the page, and the list was emptied right before that, so
    // this one call comes from the page going away.
    EXPECT_EQ(monde.Journal.Appels, QStringList({"SupprimerLesJournauxInutiles"}));

    monde.Journal.Refuser = {"ModifierJoursConservationJournaux"};
    auto page = CreerPage<TFicheParametrePreferencesGeneralesJournal>(monde);
    // Entry 2 asks for 3 days. The write is refused, so the box must stand on entry 11, the 12
    // days stored by the block above.
    emit page->ComboBoxNbJours()->activated(2);
    EXPECT_EQ(page->ComboBoxNbJours()->currentIndex(), 11);
    EXPECT_EQ(monde.Messages.size(), 1);
}

TEST(PageSecurite, LaLongueurStockeeEtLeClic)
{
    struct Cas
    {
        uint32_t Stockee;
        int Coche; // 8, 10 or 12
    };
    // 8, 10 and 12 check their own button; 9 and 0 have none and fall back to 12. The three checks
    // together also prove that the other two buttons stay off.
    for (const Cas& c : {Cas{8, 8}, Cas{10, 10}, Cas{12, 12}, Cas{9, 12}, Cas{0, 12}}) {
        test::TMondeParametresSecuriteEssai monde;
        monde.Longueur = c.Stockee;
        auto page = CreerPage<TFicheParametresGenerauxSecurite>(monde);
        EXPECT_EQ(page->CBMotDePasse8Caract()->isChecked(), c.Coche == 8) << c.Stockee;
        EXPECT_EQ(page->CBMotDePasse10Caract()->isChecked(), c.Coche == 10) << c.Stockee;
        EXPECT_EQ(page->CBMotDePasse12Caract()->isChecked(), c.Coche == 12) << c.Stockee;
        // Falling back to 12 is a matter of display: opening the page must not replace the stored
        // 9 or 0.
        EXPECT_TRUE(monde.Journal.Appels.isEmpty()) << c.Stockee;
    }
    test::TMondeParametresSecuriteEssai monde;
    auto page = CreerPage<TFicheParametresGenerauxSecurite>(monde);
    test::CliquerCase(*page->CBMotDePasse10Caract());
    EXPECT_EQ(monde.Longueur, 10u);
    monde.Journal.Refuser = {"ModifierLongueurMotDePasseProfesseur"};
    // The click itself checks the 8 button, so after the refusal the page has to move the mark
    // back to 10, the length still stored.
    test::CliquerCase(*page->CBMotDePasse8Caract());
    EXPECT_EQ(monde.Longueur, 10u);
    EXPECT_TRUE(page->CBMotDePasse10Caract()->isChecked());
    EXPECT_EQ(monde.Messages.size(), 1);

    // Set before the page is built, which then shows the choices without letting them be changed.
    monde.Modification = false;
    auto consultation = CreerPage<TFicheParametresGenerauxSecurite>(monde);
    EXPECT_FALSE(consultation->CBMotDePasse8Caract()->isEnabled());
}

} // namespace
} // namespace orv

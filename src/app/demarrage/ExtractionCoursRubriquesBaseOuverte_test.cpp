// "Définir une extraction" on the course list of a base the program opened: the course extraction
// dialog's room list starts empty; its heading opens the program's selection dialog, the room
// chosen there is the one line of the list, and "Remplacer" leaves extracted the course in that
// room and takes out the course in another room. While the selection dialog shows, the sheet the
// rubric choice edits is the base's criteria sheet; afterwards the shared sheet is again. A room's
// name typed into the list opens the selection dialog on that room.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "editing/choixrubriques/FicheEditeeCours.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/ChoixRubriqueFiche.h"
#include "rules/selection/EtatSelection.h"
#include "screens/planning/jourshoraires/FicheExtractionCours.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// False also when the course cannot be read, so a false result alone does not prove that the
// course exists; the test checks the numbers it got at creation for that.
bool CoursExtraitEssai(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    return ABase.XiCours()->TryGet(ACours, c) && c.EstExtrait;
}

} // namespace

// The work runs inside the callback given to Executer, and the results are copied to locals
// declared outside it. An ASSERT in the callback leaves only the callback, so the expectations
// after Executer still run and report whatever was not reached.
TEST(ExtractionCoursRubriquesBaseOuverte, LaSalleChoisieParLEnTeteExtraitSesCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Each result starts at the value that fails its expectation: ailleurs is true although false
    // is expected, and both modes are -1. A probe that never runs therefore cannot let the test
    // pass.
    bool dialogueVu = false, listeVideAvant = false;
    int32_t modePendant = -1, modeApres = -1;
    QStringList lignes;
    bool dansLaSalle = false, ailleurs = true;
    test::TChoixSelectionEssai choix;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        uint32_t matiere = 0, salleA = 0, salleB = 0;
        {
            // The block commits and releases the transaction before the courses are created from
            // these numbers.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Matière des rubriques"));
            salleA = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Salle rubrique A"));
            salleB = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Salle rubrique B"));
            t->Commit();
        }
        const TypeDomaine semaines = programme.Operations()->Contexte().Parametres.DomaineTraitement();
        // ValeurOu(0) turns a failed creation into 0, which the assertions below catch before a
        // dialog is opened. Both courses are created the same way and differ only in their room,
        // so the room alone can explain a different outcome.
        const uint32_t coursA = CreerCoursExtrait(ABase, matiere, 1, {salleA}, semaines).ValeurOu(0);
        const uint32_t coursB = CreerCoursExtrait(ABase, matiere, 1, {salleB}, semaines).ValeurOu(0);
        ASSERT_NE(coursA, 0u);
        ASSERT_NE(coursB, 0u);
        // Fetched before the dialog opens, so that the same object can be asked for its mode
        // during the selection and again afterwards.
        auto* editee = dynamic_cast<TFicheEditeeCours*>(FicheEditeeChoix());
        ASSERT_NE(editee, nullptr) << "le démarrage n'a pas installé la fiche éditée";

        // Rooms made here are in no extraction: the planner unticks "only the extracted ones".
        bool& uniquementExtraites =
            programme.Selection()->Etat().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementExtraites;
        // The option belongs to the program's selection state, reached here by reference, so its
        // former value is kept and put back once the command has returned.
        const bool uniquementExtraitesAvant = uniquementExtraites;
        uniquementExtraites = false;
        // The current list matters to the command: the same CmdDefinirExtractionClick opens the
        // resource extraction dialog when the room list is current.
        DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
        menus->ContexteCours = true;
        // Executer does not return while the modal dialog is open, so the dialog has to be driven
        // from a timer, which fires inside the dialog's own event loop. Every 20 ms the probe
        // looks for the dialog among the visible top-level windows and gives up until the next
        // tick if it is not there yet.
        QTimer sonde;
        sonde.setInterval(20);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            TFicheExtractionCours* fiche = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    if (auto* f = dynamic_cast<TFicheExtractionCours*>(w))
                        fiche = f;
            if (!fiche)
                return;
            // Stopped before anything else, because the waits below process events and a further
            // tick would start the same steps again on the same dialog.
            sonde.stop();
            dialogueVu = QTest::qWaitForWindowExposed(fiche);
            auto& salles = static_cast<QListWidget&>(fiche->Controle("ListeSalles"));
            listeVideAvant = salles.count() == 0;
            QWidget& titre = fiche->Controle("TitreListeSalles");
            // The heading's parent is its tab page; making it current shows the heading, which
            // must be visible to be clicked like a user would.
            static_cast<QTabWidget&>(fiche->Controle("MultiListesExtraction")).setCurrentWidget(titre.parentWidget());
            // Called with the selection dialog as argument, so this is the moment to read the mode
            // while that dialog is up. The returned line is the one to choose, here the line of
            // room A.
            choix.Ligne = [&](TFicheSelection& ADialogue) {
                modePendant = editee->Mode();
                return test::LigneArticleSelection(ADialogue, salleA);
            };
            // Must come before the click: the click opens the selection dialog, and the answer has
            // to be already scheduled by then.
            choix.Programmer();
            QTest::mouseClick(&titre, Qt::LeftButton);
            // Read once the click has returned, when the chosen room should be in the list.
            for (int i = 0; i < salles.count(); ++i)
                lignes << salles.item(i)->text();
            // The window manager gives the dialog back its activation when the selection closes.
            fiche->activateWindow();
            (void)QTest::qWaitForWindowActive(fiche);
            // With an empty list the dialog is cancelled, so no extraction runs without a
            // criterion; the expectation on lignes then reports the missing room.
            QTest::mouseClick(&fiche->Bouton(lignes.isEmpty() ? "BtnAnnuler" : "BtnExtraire"), Qt::LeftButton);
            // A click that did not reach the button fails the test instead of leaving it waiting.
            if (fiche->isVisible())
                fiche->reject();
        });
        sonde.start();
        menus->Executer(TypeCommandeMenu::CmdDefinirExtractionClick);
        // Needed when no dialog appeared: the probe would otherwise still be ticking while the
        // results are read.
        sonde.stop();
        dansLaSalle = CoursExtraitEssai(ABase, coursA);
        ailleurs = CoursExtraitEssai(ABase, coursB);
        // Read after both dialogs have closed, to compare with the mode noted during the
        // selection.
        modeApres = editee->Mode();
        uniquementExtraites = uniquementExtraitesAvant;
        menus->ContexteCours = false;
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(dialogueVu) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(listeVideAvant);
    EXPECT_TRUE(choix.Vu && choix.Propose && choix.Valide);
    EXPECT_EQ(lignes, QStringList{QStringLiteral("Salle rubrique A")});
    EXPECT_TRUE(dansLaSalle);
    EXPECT_FALSE(ailleurs);
    // The pair shows the switch and its return: extraction mode while choosing, existing-courses
    // mode once done.
    EXPECT_EQ(modePendant, ModeFicheExtraction);
    EXPECT_EQ(modeApres, ModeFicheCoursExistants);
}

// A room's name typed into the room list of the dialog: the program's selection dialog opens on
// that room's line, the room validated there is the list's one line.
TEST(ExtractionCoursRubriquesBaseOuverte, UnNomTapeOuvreLaSelectionSurSaSalle)
{
    // Same set-up as the test above, but no course is needed: the check stops at the content of
    // the room list.
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool dialogueVu = false, editeurVu = false;
    // The two start values differ on purpose. If the selection dialog never shows, they stay at -2
    // and -3, so neither the equality nor the "at least 0" check can pass; -1 stands for a dialog
    // opened with no line selected.
    int32_t preselectionnee = -2, ligneDeLaSalle = -3;
    QStringList lignes;
    test::TChoixSelectionEssai choix;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        uint32_t salle = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // This room's name differs from the searched one only in its last letter, so a
            // preselection that ignored the end of the typed text could land on it.
            test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Salle saisie A"));
            salle = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Salle saisie B"));
            t->Commit();
        }
        bool& uniquementExtraites =
            programme.Selection()->Etat().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementExtraites;
        const bool uniquementExtraitesAvant = uniquementExtraites;
        uniquementExtraites = false;
        DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
        menus->ContexteCours = true;
        QTimer sonde;
        sonde.setInterval(20);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            TFicheExtractionCours* fiche = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    if (auto* f = dynamic_cast<TFicheExtractionCours*>(w))
                        fiche = f;
            if (!fiche)
                return;
            sonde.stop();
            dialogueVu = QTest::qWaitForWindowExposed(fiche);
            auto& salles = static_cast<QListWidget&>(fiche->Controle("ListeSalles"));
            static_cast<QTabWidget&>(fiche->Controle("MultiListesExtraction"))
                .setCurrentWidget(fiche->Controle("TitreListeSalles").parentWidget());
            // Returns the line the dialog had preselected, not the line looked up for the room.
            // The list can then end with room B only if the typed name led to it.
            choix.Ligne = [&](TFicheSelection& ADialogue) {
                const QList<int32_t> l = ADialogue.ListeSelection()->LignesSelectionnees();
                preselectionnee = l.isEmpty() ? -1 : l.front();
                ligneDeLaSalle = test::LigneArticleSelection(ADialogue, salle);
                return preselectionnee;
            };
            choix.Programmer();
            salles.setFocus();
            // The first letter goes to the list itself, which should open the line editor. The
            // rest goes to that editor, so "S" followed by "alle saisie B" gives "Salle saisie B".
            QTest::keyClicks(&salles, QStringLiteral("S"));
            auto* editeur = salles.viewport()->findChild<QLineEdit*>(QStringLiteral("SaisieLigne"));
            // Without an editor the remaining keys are skipped, and the dialog is still closed
            // below, so the failure is reported instead of a blocked run.
            editeurVu = editeur != nullptr;
            if (editeur) {
                QTest::keyClicks(editeur, QStringLiteral("alle saisie B"));
                QTest::keyClick(editeur, Qt::Key_Return);
            }
            for (int i = 0; i < salles.count(); ++i)
                lignes << salles.item(i)->text();
            fiche->activateWindow();
            (void)QTest::qWaitForWindowActive(fiche);
            // Cancelled in every case, since the lines were already collected and no extraction is
            // expected here.
            QTest::mouseClick(&fiche->Bouton("BtnAnnuler"), Qt::LeftButton);
            if (fiche->isVisible())
                fiche->reject();
        });
        sonde.start();
        menus->Executer(TypeCommandeMenu::CmdDefinirExtractionClick);
        sonde.stop();
        uniquementExtraites = uniquementExtraitesAvant;
        menus->ContexteCours = false;
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogueVu) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(editeurVu);
    EXPECT_TRUE(choix.Vu && choix.Propose && choix.Valide);
    EXPECT_GE(preselectionnee, 0);
    EXPECT_EQ(preselectionnee, ligneDeLaSalle);
    EXPECT_EQ(lignes, QStringList{QStringLiteral("Salle saisie B")});
}

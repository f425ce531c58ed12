// The main menu's selection commands on a base the program opened. "Affecter un calendrier...":
// two classes of the test's own are selected in the class list; the command opens the shared
// selection dialog over the base's calendars, and the calendar chosen there becomes the calendar
// of both classes in the base. A room, which has no calendar, is refused and named in the box
// that ends the command.
// "Affecter un effectif": the number typed in the number window becomes the capacity of two rooms
// of the test's own selected in the room list.
// "Affecter une civilité ...": a teacher of the test's own, selected in the teachers' tab list
// sorted on civility, gets the civility chosen in the same dialog, and the list shows him at the
// place a list made afresh gives him.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/LigneSelectionEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/RangListeProfesseursEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "data/selection/ListeSelection.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "screens/selection/FicheSelection.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

// Everything the test checks is taken inside the function given to Executer, while the base is
// open, and kept in the locals above it; the expectations come after the program has ended. The
// command runs twice with the same choice in the dialog: on two classes, then on a room.
TEST(CommandesSelectionBaseOuverte, LeCalendrierChoisiDevientCeluiDesClassesSelectionnees)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t calendrier = 0;
    std::vector<uint32_t> calendriersApres;
    // The starting values are failing ones: an ASSERT inside the function below leaves that
    // function only, and the expectations after Executer still run. With -1 rows, an empty list
    // and two false flags, a run cut short cannot pass.
    int32_t lignesVues = -1;
    bool sansRefus = false;
    bool salleRefusee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        TypeCalendrier c;
        ABase.XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Calendrier essai commandes");
        calendrier = ABase.XiCalendrier()->CreerCS(c);
        ASSERT_NE(calendrier, 0u);
        const std::vector<uint32_t> calendriers = ABase.XiCalendrier()->NumerosArticles();
        // The calendar's place among the base's numbers, from 0, serves as its row in the dialog:
        // with three calendars and the new one last, row 2 is clicked. This holds as long as the
        // dialog lists the calendars in the order of NumerosArticles, with no row before them.
        const auto rang = int32_t(std::find(calendriers.begin(), calendriers.end(), calendrier) - calendriers.begin());
        const uint32_t classe1 = CreerClasseViaService(ABase, QStringLiteral("CAL1"), QStringLiteral("Classe calendrier 1"), 20).Valeur();
        const uint32_t classe2 = CreerClasseViaService(ABase, QStringLiteral("CAL2"), QStringLiteral("Classe calendrier 2"), 20).Valeur();
        ASSERT_NE(classe1, 0u);
        ASSERT_NE(classe2, 0u);
        // The list kind and the selection of that kind go together: the selection is filled under
        // the same kind as the one made current, and emptied first so that the two classes are
        // alone in it.
        DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection;
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, classe1));
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, classe2));
        const int32_t messagesAvant = int32_t(programme.Messages.size());
        // Context object of the delayed calls. The choice refers to locals of this function, so a
        // call still waiting when the function ends must be dropped, which Qt does when this
        // object is destroyed.
        QObject garde;
        const auto choisir = [&] {
            TFicheSelection* f = programme.Selection();
            if (!f)
                return;
            lignesVues = f->ListeSelection()->NombreLignes();
            test::CliquerLigneSelection(*f, rang);
            test::CliquerBouton(*f->BoutonValider());
        };
        // Set before the command, since Executer comes back only once the dialog is left: the
        // timer fires in the dialog's own event loop. Set afterwards, it would leave the dialog
        // with nobody to answer it.
        QTimer::singleShot(20, &garde, choisir);
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterCalendrierClick, &item);
        for (const uint32_t classe : {classe1, classe2})
            calendriersApres.push_back(ABase.XiRessource()->Get(classe).NumeroCalendrier);
        // Taken before the room's turn, which is expected to add a message: two accepted classes
        // must leave the count as it was.
        sansRefus = programme.Messages.size() == messagesAvant;

        // A room takes no calendar: refused, and named.
        const uint32_t salle = CreerSalleViaService(ABase, QStringLiteral("CAL3"), QStringLiteral("Salle calendrier"), 20).Valeur();
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
        auto& salles = InfosListes()[size_t(TypeGenreListe::GL_Salle)].Selection;
        salles.Vider();
        salles.Ajouter(test::RelationDeRessourceEssai(ABase, salle));
        QTimer::singleShot(20, &garde, choisir);
        menus->Executer(TypeCommandeMenu::CmdAffecterCalendrierClick, &item);
        // Two conditions together: the room did not receive the chosen calendar, and its label
        // stands in a message. The label is given to this room alone, so finding it among all the
        // messages of the run is enough.
        salleRefusee = ABase.XiRessource()->Get(salle).NumeroCalendrier != calendrier
                       && programme.Messages.join(QLatin1Char('|')).contains(QStringLiteral("Salle calendrier"));
        // The selections and the current list kind are reached through free functions and not
        // through the program object, so they are emptied here and not left to whatever runs next.
        salles.Vider();
        selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    // Two rows at least: the calendar made by the test and one that the base already had.
    EXPECT_GE(lignesVues, 2) << "the dialog lists every calendar of the base";
    EXPECT_EQ(calendriersApres, std::vector<uint32_t>({calendrier, calendrier}))
        << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(sansRefus);
    EXPECT_TRUE(salleRefusee) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// Compares three ranks of one teacher: before the command, just after it, and after the list is
// made again. The second teacher keeps no civility, which leaves a row for the first to move past.
// If those two were the only rows and teachers without civility came first, Alpha would go from 1
// to 2.
TEST(CommandesSelectionBaseOuverte, LaCiviliteChoisieReplaceLEnseignantDansLaListeTrieeParCivilite)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // A rank of 0 means that the teacher was not found in the list, so ranks count from 1 and 0 is
    // a failing start for each of them.
    uint32_t civiliteApres = 0, rangApres = 0, rangRecalcule = 0, rangAvant = 0;
    bool dialogue = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        const uint32_t alpha = CreerProfesseurViaService(ABase, QStringLiteral("CIV1"), QStringLiteral("Civilite Alpha"), QString(), 0).Valeur();
        const uint32_t zulu = CreerProfesseurViaService(ABase, QStringLiteral("CIV2"), QStringLiteral("Civilite Zulu"), QString(), 0).Valeur();
        ASSERT_NE(alpha, 0u);
        ASSERT_NE(zulu, 0u);
        {
            // The list shows extracted teachers only.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // Marked and committed before the list is shown, and the transaction is released at
            // the end of this block, ahead of the command's own work on the base.
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {alpha, zulu}));
            t->Commit();
        }
        // The sort column is set before the list is shown and refreshed, so that the first rank is
        // already one of the civility order.
        parametres->TriAffichage.ChampsListeProf = uint8_t(TypeColonneProf::ColProfCivilite);
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
        ASSERT_NE(liste, nullptr) << "the teachers' tab shows no teacher list";
        liste->ActualiserListe();
        rangAvant = test::RangDuProfesseurEssai(*liste->TableAffichage(), alpha);
        ASSERT_NE(rangAvant, 0u);
        test::CliquerLigne(*liste->Liste(), rangAvant);

        // The first civility of the dialog (its first row is "no civility").
        QTimer sonde;
        // Repeats until the dialog is visible, where a single shot could come too early and leave
        // it waiting.
        sonde.setInterval(20);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            TFicheSelection* f = programme.Selection();
            if (!f || !f->Fenetre()->isVisible())
                return;
            // Stopped before the double click, so that no later tick can click a second time while
            // the choice is being handled.
            sonde.stop();
            dialogue = true;
            // The civilities show no "Valider": a double click on a row chooses it.
            QWidget* c = f->ListeSelection()->Controle();
            // A scroll area receives its mouse events on its viewport, so the click goes there;
            // any other control takes it directly.
            auto* zone = qobject_cast<QAbstractScrollArea*>(c);
            // One row with its separating pixel. For a height of 20, h is 21 and the click falls
            // at 21 + 10 = 31, the middle of the second row, which covers 21 to 41.
            const int32_t h = f->ListeSelection()->HauteurLigneParDefaut() + 1;
            QTest::mouseDClick(zone ? zone->viewport() : c, Qt::LeftButton, {}, QPoint(20, h + h / 2));
        });
        sonde.start();
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterCiviliteClick, &item);
        civiliteApres = ABase.XiRessource()->Get(alpha).NumeroCivilite;
        // Read before the refresh below, which would hide a wrong place: this rank is the one the
        // command itself gave him.
        rangApres = test::RangDuProfesseurEssai(*liste->TableAffichage(), alpha);
        liste->ActualiserListe();
        rangRecalcule = test::RangDuProfesseurEssai(*liste->TableAffichage(), alpha);
        // The sort goes back to the name, since the settings are not the program object's own.
        parametres->TriAffichage.ChampsListeProf = uint8_t(TypeColonneProf::ColProfNom);
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Vider();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(dialogue);
    EXPECT_NE(civiliteApres, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(rangApres, 0u);
    // Without a civility he was listed among the teachers without one; he moved.
    EXPECT_NE(rangApres, rangAvant);
    EXPECT_EQ(rangApres, rangRecalcule) << "the list sorted on civility places the teacher as a new list does";
}

// The rooms start at 20 and 25, both different from 37, so an unchanged room shows in the result.
TEST(CommandesSelectionBaseOuverte, LEffectifSaisiDevientCeluiDesDeuxSallesSelectionnees)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::vector<uint32_t> effectifs;
    bool fini = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        const uint32_t salle1 = CreerSalleViaService(ABase, QStringLiteral("EFF1"), QStringLiteral("Salle effectif 1"), 20).Valeur();
        const uint32_t salle2 = CreerSalleViaService(ABase, QStringLiteral("EFF2"), QStringLiteral("Salle effectif 2"), 25).Valeur();
        ASSERT_NE(salle1, 0u);
        ASSERT_NE(salle2, 0u);
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Salle)].Selection;
        selection.Vider();
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, salle1));
        selection.Ajouter(test::RelationDeRessourceEssai(ABase, salle2));
        // The number window opens its value's editor at once: 37 typed, then "Valider".
        test::TScenarioSaisie scenario;
        // The steps run in order. The second waits for a modal window without an in-place editor,
        // so the button is clicked only once the typed number has left its editor.
        scenario.QuandEditeur([] { test::Taper(QStringLiteral("37")); })
            .Quand([] { return QApplication::activeModalWidget() != nullptr && test::EditeurEnPlace() == nullptr; },
                   [] {
                       // Looks for the visible button whose result is mrOk, whatever its caption,
                       // and returns right after the click, which may free the window and the
                       // widgets still to be visited.
                       for (QWidget* w : QApplication::activeModalWidget()->findChildren<QWidget*>())
                           if (auto* b = dynamic_cast<TSXbsSkinButton*>(w); b && b->isVisible() && b->ModalResult() == mrOk) {
                               test::CliquerBouton(*b);
                               return;
                           }
                   });
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterEffectifClick, &item);
        // True only if both steps have run, which tells a window that never opened from a number
        // that was not stored.
        fini = scenario.Fini();
        for (const uint32_t salle : {salle1, salle2})
            effectifs.push_back(ABase.XiRessource()->Get(salle).EffectifSaisi);
        selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(fini) << "the number window did not open";
    EXPECT_EQ(effectifs, std::vector<uint32_t>({37, 37})) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

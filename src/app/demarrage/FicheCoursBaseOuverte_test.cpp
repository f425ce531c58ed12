// The course sheet window in the program over a copy of the reference base: two courses of the
// test's own put in the main sheet, the menu command "Réactiver la fiche cours" shows the window,
// a tool window of the main form, titled with the two courses; hidden, the command shows it again.
// A teacher line of the sheet removed with the keyboard leaves the course in the base. Closing the
// base hides the window: it shows nothing of a closed base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "display/menus/EcrMenus.h"
#include "business/rubriques/Rubrique.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Adds a simple, placed course of duration 1 at APlace and returns its number. It opens no
// transaction itself, so the caller must hold one and commit it.
uint32_t CoursDeLaFiche(TBaseXiOV& ABase, uint32_t APlace)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 1;
    // Both domains take the full domain and the week count is read from that same value, so the
    // three fields agree with each other.
    c.DomaineCours = c.DomainePotentiel = DomainePlein;
    c.NombreSemaines = DomainePlein.NombreSemaines();
    c.EstVisualisable = true;
    c.DansDomaine = true;
    return ABase.XiCours()->CreerCS(c);
}

} // namespace

TEST(FicheCoursBaseOuverte, ReactiverLaFicheMontreLaFenetre)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // A failed ASSERT inside the callback leaves only the callback, not the test. This flag is set
    // on the callback's last line, so checking it afterwards proves that every step was reached.
    bool vue = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        TFicheMenus* menus = app->FicheMenus();
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(operations, nullptr);
        TGestionFicheCours* gestion = operations->Ecrans().FicheCours();
        ASSERT_NE(gestion, nullptr);
        // Made, hidden, once the base's user settings were loaded.
        ASSERT_NE(gestion->Fenetre(), nullptr);
        EXPECT_FALSE(gestion->Fenetre()->isVisible());
        uint32_t a = 0, b = 0;
        {
            // The inner block releases the transaction before the sheet is touched, so the sheet
            // works on courses already committed.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            a = CoursDeLaFiche(ABase, 0);
            // With a duration of 1, the first course takes place 0 and this one place 2. Place 1
            // stays free between them, so the two never overlap.
            b = CoursDeLaFiche(ABase, 2);
            t->Commit();
        }
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_NE(fiche, nullptr);
        // Empties the sheet of whatever it held, so that the count in the title depends on this
        // test alone. The numbers are copied to a vector first, because the removal changes the
        // very container they come from.
        fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
        fiche->AjouterLesCours({a, b});

        menus->Executer(TypeCommandeMenu::CmdReactiverFicheCoursClick);
        QApplication::processEvents();
        TFicheCours* fenetre = gestion->Fenetre();
        ASSERT_NE(fenetre, nullptr);
        EXPECT_TRUE(fenetre->isVisible());
        // The count comes first in the title: the sheet was emptied, then given a and b, hence "2
        // " before the translated word.
        EXPECT_EQ(fenetre->Titre(), QStringLiteral("2 ") + Txt_(u"SupConstCours"));
        EXPECT_EQ(fenetre->window()->parentWidget(), app->FichePrincipale());
        EXPECT_TRUE(fenetre->windowFlags().testFlag(Qt::Tool));

        // The pointer taken before hiding is the one checked after the second command, so the test
        // expects the same window to come back, not a new one.
        gestion->MasquerFicheCours();
        EXPECT_FALSE(fenetre->isVisible());
        menus->Executer(TypeCommandeMenu::CmdReactiverFicheCoursClick);
        EXPECT_TRUE(fenetre->isVisible());
        vue = true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(vue);
}

TEST(FicheCoursBaseOuverte, EnseignantRetireParLaToucheSuppr)
{
    // Same arrangement as the first test: the callback runs on the open base, and vu tells whether
    // it ran to its end.
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool vu = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        TGestionFicheCours* gestion = operations->Ecrans().FicheCours();
        ASSERT_NE(gestion, nullptr);
        uint32_t cours = 0, prof = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            cours = CoursDeLaFiche(ABase, 0);
            // Two teachers: a course never loses its last resource.
            for (const QString& nom : {QStringLiteral("ESSAI-FICHE-A"), QStringLiteral("ESSAI-FICHE-B")}) {
                TypeRessource r;
                ABase.XiRessource()->InitialiserArticle(r);
                r.Genre = TypeGenreRessource::Professeur;
                r.Nom = nom;
                const uint32_t numero = ABase.XiRessource()->CreerCS(r);
                // Only the first teacher's number is kept. The second is there just to stay on the
                // course once the first is removed.
                if (prof == 0)
                    prof = numero;
                TypeRelationCours rc;
                ABase.XiRelationCours()->InitialiserArticle(rc);
                rc.NumeroCours = cours;
                rc.NumeroRessource = numero;
                rc.Genre = TypeGenreRessource::Professeur;
                // On the course's own weeks, as the program links resources.
                rc.DomaineRelation = ABase.XiCours()->Get(cours).DomainePotentiel;
                ABase.XiRelationCours()->CreerCS(rc);
            }
            t->Commit();
        }
        // The link must exist before the removal, otherwise finding it empty at the end would
        // prove nothing.
        ASSERT_FALSE(ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, prof).empty());
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
        fiche->AjouterLesCours({cours});
        // The sheet is shown through its manager here, not through the menu command, and the
        // commands object is checked just after.
        gestion->AfficherFicheCours(false);
        ASSERT_NE(gestion->Commandes(), nullptr);
        TFicheCours* fenetre = gestion->Fenetre();
        const TRubrique* ligne = fiche->ChercherTRubrique(prof, TypeGenreRubrique::RubProfesseur);
        ASSERT_NE(ligne, nullptr);
        // The rubric's number within its kind counts from 1 and the list's rows from 0: rubric 1
        // is clicked at row 0. List 2 is also the one named to Supprimer below.
        test::CliquerLigne(*fenetre->MultiListes()->Liste(2), uint32_t(fiche->NumeroDeLaRubriqueDansLeGenre(ligne) - 1));
        ASSERT_EQ(fenetre->RubriquesSelectionnees().size(), 1u);
        // The keyboard removal of the line reaches the program's removal of resources with the
        // teacher's rubric (the removal itself is the sheet commands' own, tested with them).
        std::vector<uint32_t> retirees;
        // Taken by reference, so that replacing a function in it changes what the sheet's commands
        // call.
        TContexteCommandesFicheCours& contexte = gestion->Commandes()->Contexte();
        ASSERT_TRUE(contexte.RetirerRessources);
        ASSERT_TRUE(contexte.DroitModificationCours && contexte.DroitModificationCours());
        // The program's own function is copied before being replaced. Calling
        // contexte.RetirerRessources from inside the replacement would make it call itself without
        // end.
        auto retirer = contexte.RetirerRessources;
        // Notes the resource behind each rubric number, then hands over to the real removal. The
        // notes come first because a rubric may no longer be found in the sheet once its resource
        // has been removed.
        contexte.RetirerRessources = [&](TypeGenreRubrique AGenre, const std::vector<uint32_t>& ARubriques) {
            for (uint32_t n : ARubriques)
                if (const TRubrique* r = fiche->TRubriqueNumero(n))
                    retirees.push_back(r->NumeroRessource());
            retirer(AGenre, ARubriques);
        };
        gestion->Commandes()->Supprimer(2, true, QPoint());
        QApplication::processEvents();
        // Comparing the whole vector checks that the teacher was passed exactly once and that no
        // other resource went with him.
        EXPECT_EQ(retirees, (std::vector<uint32_t>{prof}));
        EXPECT_TRUE(ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, prof).empty());
        vu = true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(vu);
}

TEST(FicheCoursBaseOuverte, FermerLaBaseCacheLaFiche)
{
    test::TProgrammeSurBaseEssai programme(mrNo); // closing: nothing saved
    ASSERT_TRUE(programme.Preparer());
    bool montree = false, cachee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        uint32_t cours = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            cours = CoursDeLaFiche(ABase, 0);
            t->Commit();
        }
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_NE(fiche, nullptr);
        // The sheet is not emptied first, unlike in the other tests: only the window's visibility
        // is checked here, not its title or lines.
        fiche->AjouterLesCours({cours});
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdReactiverFicheCoursClick);
        QApplication::processEvents();
        // A QPointer becomes null by itself when the window is destroyed, so it can still be
        // questioned after the base has closed. A plain pointer could dangle there.
        QPointer<TFicheCours> fenetre = operations->Ecrans().FicheCours()->Fenetre();
        ASSERT_FALSE(fenetre.isNull());
        montree = fenetre->isVisible();

        // The base closes while the callback is still running. From here on the callback reads
        // only the guarded window pointer, neither ABase nor the sheet, which belong to the base
        // being closed.
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdFermerBaseClick);
        QApplication::processEvents();
        // Hidden, or gone with the worlds of the closed base.
        cachee = fenetre.isNull() || !fenetre->isVisible();
    });
    EXPECT_EQ(code, 0);
    // Expected true although the test has closed the base: the flag tells that the base was opened
    // during the run, not that it is still open.
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(montree);
    EXPECT_TRUE(cachee);
}

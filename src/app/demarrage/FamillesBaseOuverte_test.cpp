// The families on a base the program opened: a family and its first sub-family typed on the
// families page (the family of the teachers' tab's kind), two teachers ticked under the
// sub-family from "Affecter une famille...", all of it read back once the base is saved and
// opened again; "Modifier le proprio" over the selected teachers, by the supervisor, gives them
// the owner clicked in the dialog's list.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "app/demarrage/testing/AutreProprietaireEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/RangListeProfesseursEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "app/testing/UtilisateurModifiantEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/parametres/familles/FicheChoixFamille.h"
#include "screens/parametres/familles/FicheFamille.h"
#include "screens/parametres/familles/InfoColonneOVFamille.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// Looks through the family-relation table for an article that ties this element to this
// sub-family, and stops at the first one. The genre is part of the test, so a relation with the
// same two numbers but another genre does not count.
bool EstClasse(TBaseXiOV& ABase, uint32_t AElement, uint32_t ASousFamille)
{
    // One record serves for the whole loop. TryGet comes first in the && chain, so the fields are
    // compared after a successful read and values left from an earlier article cannot match.
    TypeRelationFamille r;
    for (const uint32_t n : ABase.XiRelationFamille()->NumerosArticles())
        if (ABase.XiRelationFamille()->TryGet(n, r) && r.NumeroElement == AElement && r.NumeroSousFamille == ASousFamille &&
            r.GenreFamille == TypeGenreFamilles::GF_Professeurs)
            return true;
    return false;
}

// Returns the first visible top-level widget that really is a T, or null. Hidden widgets are
// passed over, because a dialog that is closed but not yet destroyed would still be among the
// top-level ones.
template <class T>
T* FicheOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TEST(FamillesBaseOuverte, FamilleCreeeElementsClassesEtProprietaireChange)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Only an administrator of the profile may hand the teachers to another user.
    programme.Login = QStringLiteral("ZIR");
    // These live outside the lambda because the checks and the second run need them. Zero and
    // false stand for "not obtained": if the lambda leaves early, the checks after it fail instead
    // of passing on leftovers.
    uint32_t famille = 0, rubrique = 0, prof1 = 0, prof2 = 0;
    bool page = false, oeil = false, choix = false, proprio = false, listeOuverte = false;
    uint32_t proprietaireAvant = 0, proprietaireApres = 0, proprietaireAttendu = 0, copieChoisie = 0;
    QString choisi;
    QString rubriqueLue;
    TypeGenresFamilles genres;
    // An ASSERT in this lambda leaves the lambda, not the test, so the code after Executer still
    // runs with whatever was filled in by then.
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        // Context object of the single-shot timers below. It dies with the lambda, and Qt then
        // drops a timer that has not fired, so no handler runs later on references that are gone.
        QObject garde;
        prof1 = CreerProfesseurViaService(ABase, QStringLiteral("FAM1"), QStringLiteral("Famille Alpha"), QString(), 0).Valeur();
        prof2 = CreerProfesseurViaService(ABase, QStringLiteral("FAM2"), QStringLiteral("Famille Zulu"), QString(), 0).Valeur();
        ASSERT_NE(prof1, 0u);
        ASSERT_NE(prof2, 0u);
        // The teachers' tab: new families are teachers' families.
        if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
            (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"), false);
        // Delivers what the tab switch may have posted before the families page is built, since
        // that page is expected to take its genre from the current tab.
        QCoreApplication::sendPostedEvents();

        // The families page as the settings window makes it: a family typed in the creation
        // row, then its first sub-family at once.
        {
            // Declared before cadre and therefore destroyed after it: the page's holder goes while
            // the parent window still exists.
            QWidget fenetre;
            fenetre.resize(1000, 800);
            // The page is made from its class name through the registry, not with its constructor.
            // The cast then tells the real page from any other widget registered under that name.
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheFamille::NomClasse), &fenetre));
            auto* fiche = dynamic_cast<TFicheFamille*>(cadre.get());
            page = fiche != nullptr;
            ASSERT_NE(fiche, nullptr) << "the placeholder shows";
            oeil = fiche->BoutonOeil() != nullptr;
            fiche->AfficherDansParent(&fenetre);
            fiche->setGeometry(fenetre.rect());
            fenetre.show();
            fiche->show();
            QCoreApplication::processEvents();
            // The answers are listed in typing order, the family and then its sub-family. They are
            // prepared before the edition starts because a timer has to supply them while the
            // edition code is running.
            QTimer sonde;
            test::RepondreSaisiesListe(sonde, {QStringLiteral("Famille essai"), QStringLiteral("Rubrique essai")},
                                       test::TSuiteSaisiesListe::Annuler);
            TOzMStringList* grille = fiche->ListeFamilles()->Liste();
            // The column is found by its name, so the test does not depend on the order of the
            // columns.
            auto* nom = dynamic_cast<TInfoColonneOVFamille*>(grille->Colonne(grille->NumeroColonneParNom(QStringLiteral("Nom"))));
            ASSERT_NE(nom, nullptr);
            TypeToucheDeValidation touche{};
            bool continuer = false;
            // The creation row is the last of the fixed rows: with two fixed rows, FixedRows() - 1
            // gives row 1. The call fills continuer, which decides whether the creation goes on to
            // the sub-family.
            nom->AppliquerProcedureEdition(0, grille->FixedRows() - 1, touche, continuer);
            // When the end of the creation returns false, events are pumped until the page has a
            // sub-family. The limit of 3 seconds keeps a failed creation from hanging the test;
            // the ASSERT on rubrique then reports it.
            if (continuer && !fiche->ListeFamillesSurTerminerCreation()) {
                QElapsedTimer attente;
                attente.start();
                while (fiche->Rubriques().empty() && attente.elapsed() < 3000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            // Read from the base's tables and not from the page. If the family is not found its
            // number is 0, and the sub-family is not looked up.
            famille = ABase.XiFamille()->NumeroArticleDeNom(QStringLiteral("Famille essai"));
            rubrique = famille ? ABase.XiSousFamille()->NumeroArticleDeFamilleEtNom(famille, QStringLiteral("Rubrique essai")) : 0;
            TypeFamille f;
            if (ABase.XiFamille()->TryGet(famille, f))
                genres = f.Genres;
            fiche->Retirer();
        }
        ASSERT_NE(rubrique, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();

        // "Affecter une famille..." over the two teachers selected in the teachers' tab list,
        // which lists extracted teachers only: the sub-family ticked.
        {
            // The braces end the transaction's scope after the commit, before the list that
            // depends on these marks is shown.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof1, prof2}));
            t->Commit();
        }
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
        ASSERT_NE(liste, nullptr) << "the teachers' tab shows no teacher list";
        ASSERT_EQ(GenreListeCourant(), TypeGenreListe::GL_Professeur);
        // Refreshed before the ranks are looked up, because they come from the display table and
        // the marks have just changed.
        liste->ActualiserListe();
        std::vector<uint32_t> rangs;
        for (const uint32_t prof : {prof1, prof2}) {
            const uint32_t rang = test::RangDuProfesseurEssai(*liste->TableAffichage(), prof);
            ASSERT_NE(rang, 0u) << "a teacher of the test is not listed";
            rangs.push_back(rang);
        }
        // The first teacher clicked, the second Ctrl-clicked.
        test::CliquerLignes(*liste->Liste(), rangs);
        // A reference to the program's shared selection, not a copy. The count of 2 shows that the
        // clicks reached the selection the menu commands are to work on.
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection;
        ASSERT_EQ(selection.Count(), 2);
        // Started before the command, because the command is expected to stay in the dialog until
        // it closes. The handler then runs from the dialog's event loop, and choix stays false if
        // no such dialog is open.
        QTimer::singleShot(20, &garde, [&] {
            TFicheChoixFamille* f = FicheOuverte<TFicheChoixFamille>();
            choix = f != nullptr;
            if (!f)
                return;
            const std::vector<TypeFamilleChoix>& familles = f->Matrice().Familles();
            // The position clicked is twice the family's index, so the family at index 0 is at 0
            // and the one at index 3 is at 6.
            for (size_t i = 0; i < familles.size(); ++i)
                if (familles[i].Numero == famille)
                    f->Cliquer(int32_t(2 * i), 1);
            test::CliquerBouton(*f->BtnValider());
        });
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdAffecterFamilleClick, &item);

        // "Modifier le proprio" over the same teachers: the first user offered other than theirs,
        // clicked in the owner list the administrator may open.
        TypeRessource r;
        // The owner before the change is read on the first teacher, the owner after it on the
        // second. The second one shows that the change went beyond the first teacher of the
        // selection.
        if (ABase.XiRessource()->TryGet(prof1, r))
            proprietaireAvant = r.Proprietaire;
        // Without a second user the dialog might have no owner to offer other than the present
        // one.
        ASSERT_NE(test::AjouterUtilisateurModifiantEssai(ABase, QStringLiteral("Second modifiant des familles")), 0u)
            << "the second user was not added to the program's users file";
        QTimer::singleShot(20, &garde, [&] {
            TFicheProprio* f = FicheOuverte<TFicheProprio>();
            proprio = f != nullptr;
            if (!f)
                return;
            // The helper returns the name it clicked, empty if there was none, and fills
            // listeOuverte. proprietaireAttendu is a 0 or 1 flag for that, not a user number.
            choisi = test::DonnerAutreProprietaire(*f, listeOuverte);
            proprietaireAttendu = !choisi.isEmpty() ? 1 : 0;
        });
        menus->Executer(TypeCommandeMenu::CmdModifierProprioClick, &item);
        if (ABase.XiRessource()->TryGet(prof2, r))
            proprietaireApres = r.Proprietaire;
        // Turns the clicked name into the number of the user's copy in the base, which is what a
        // teacher's Proprietaire is compared with.
        copieChoisie = choisi.isEmpty() ? 0 : ABase.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(choisi);
        // The selection and the current list kind are shared by the program, so both are reset
        // before the base is run a second time.
        selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(page);
    EXPECT_TRUE(oeil) << "the eye of the user's data filter";
    EXPECT_EQ(genres, TypeGenresFamilles({TypeGenreFamilles::GF_Professeurs}));
    EXPECT_TRUE(choix);
    EXPECT_TRUE(proprio);
    EXPECT_TRUE(listeOuverte) << "the owner list is closed to the administrator";
    // Stops here if no user was clicked, since the owner comparisons below would mean nothing.
    ASSERT_EQ(proprietaireAttendu, 1u) << "a user to give the teachers to";
    EXPECT_NE(proprietaireApres, proprietaireAvant);
    EXPECT_NE(proprietaireApres, 0u);
    EXPECT_EQ(proprietaireApres, copieChoisie) << "the teachers go to another user than the one clicked";

    // The base opened again reads it all back.
    bool relus = false, classes = false;
    uint32_t proprietaireRelu = 0;
    // The family and sub-family are looked up again by name, while the teachers keep the numbers
    // from the first run. The check therefore also relies on those numbers surviving the save.
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const uint32_t f = ABase.XiFamille()->NumeroArticleDeNom(QStringLiteral("Famille essai"));
        const uint32_t s = f ? ABase.XiSousFamille()->NumeroArticleDeFamilleEtNom(f, QStringLiteral("Rubrique essai")) : 0;
        relus = s != 0;
        classes = s != 0 && EstClasse(ABase, prof1, s) && EstClasse(ABase, prof2, s);
        TypeRessource r;
        if (ABase.XiRessource()->TryGet(prof1, r))
            proprietaireRelu = r.Proprietaire;
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(relus);
    EXPECT_TRUE(classes);
    // The first teacher is read here, against the owner seen on the second one before closing, so
    // the two teachers must have ended with the same owner.
    EXPECT_EQ(proprietaireRelu, proprietaireApres);
}

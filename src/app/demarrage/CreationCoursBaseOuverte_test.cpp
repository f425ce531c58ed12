// The course commands on a base the program opened: the program started on a copy of the
// reference base, a guest connected, a subject, a class, a room and a placed course made in a
// committed transaction.
// - "Création de cours" (the menu's bound handler) opens the creation form; its subject and
//   class lists' headings open the program's selection dialog, the subject and the class are
//   validated there, "Créer" makes the course and the base holds it with that class.
// - The room road: a room chosen in the program's dialog for the main sheet's course through
//   AjouterSallesAuxCoursFiche reaches the base as a relation of the course.
// - "Droits d'accès" of the courses opens on the main sheet's courses; that of the rooms, without
//   a room list's selection, opens nothing.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "editing/commandes/RemplacementRessourcesFiche.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "operations/fiche/FicheCours.h"
#include "rules/dialogues/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/DomaineEssai.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CreerRessourceCreationEssai(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, AGenre);
    r.Nom = ANom;
    r.NombreSalles = 1;
    return ABase.XiRessource()->CreerCS(r);
}

uint32_t CreerMatiereCreationEssai(TBaseXiOV& ABase, const QString& ALibelle)
{
    TypeMatiere m;
    ABase.XiMatiere()->InitialiserArticle(m);
    m.Libelle = ALibelle;
    return ABase.XiMatiere()->CreerCS(m);
}

// Items made here are in no extraction: the planner unticks "only the extracted ones".
void MontrerNonExtraits()
{
    for (TypeGenreSelection g : {TypeGenreSelection::SelectionMatieres, TypeGenreSelection::SelectionClasses,
                                 TypeGenreSelection::SelectionSalles})
        EtatSelection().OptionsSelectionParGenre[size_t(g)].UniquementExtraites = false;
}

// Once the program's selection dialog shows, opens the rubric of the row of AArticle, selects
// that row and validates; records whether the row was offered.
struct TChoixCreationEssai
{
    uint32_t Article = 0;
    bool Propose = false;
    bool Valide = false;

    void Programmer(int32_t AEssais = 100)
    {
        QTimer::singleShot(0, [this, AEssais] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->Fenetre()->isVisible()) {
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                return;
            }
            TXiSelection& t = EtatSelection().Table();
            const auto ligneDe = [&t](auto APredicat) {
                for (uint32_t rang = 1; rang <= t.NombreLignesAffichees(); ++rang)
                    if (APredicat(t.LigneDeRang(rang)))
                        return int32_t(rang) - 1;
                return -1;
            };
            const auto estArticle = [this](const TypeSelection& l) { return !l.EstInfo && l.NumeroPointeur == Article; };
            // Under a closed rubric the row is not shown: its title is clicked first.
            if (ligneDe(estArticle) < 0) {
                const int32_t rubrique = int32_t(t.LigneDeRang(t.RangDeNumero(t.NumeroLigneDe(Article))).ValeurTriSelection) / 100000;
                const int32_t titre = ligneDe([&](const TypeSelection& l) {
                    return l.EstInfo && int32_t(l.ValeurTriSelection) / 100000 == rubrique;
                });
                if (titre >= 0) {
                    f->ListeSelection()->SelectionnerLigne(titre);
                    f->ListeSelectionClick(false);
                }
            }
            const int32_t ligne = ligneDe(estArticle);
            if (ligne >= 0) {
                Propose = true;
                f->ListeSelection()->SelectionnerLigne(ligne);
                f->ListeSelectionClick(false);
            }
            Valide = Propose && f->BoutonValider()->isEnabled();
            (Valide ? f->BoutonValider() : f->BoutonAnnuler())->click();
        });
    }
};

// The item of that name in the main window's menus.
QAction* ItemMenuPrincipal(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

void CliquerTitreListe(QWidget& AFiche, int ANoListe)
{
    if (QWidget* liste = AFiche.findChild<QWidget*>(QStringLiteral("MultiListesCreation%1").arg(ANoListe)))
        QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

} // namespace

TEST(CreationCoursBaseOuverte, LeMenuOuvreLaFicheQuiCreeLeCoursDansLaBase)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t matiere = 0, classe = 0;
    bool installe = false, formulaire = false, creerActif = false, itemActif = false;
    std::vector<uint32_t> crees;
    TChoixCreationEssai choixMatiere, choixClasse;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        matiere = CreerMatiereCreationEssai(ABase, QStringLiteral("Création par le menu"));
        classe = CreerRessourceCreationEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe de création"));
        t->Commit();
        installe = ContexteFicheProgramme() != nullptr;
        MontrerNonExtraits();

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000); // the form stays up while the course is made
        pilote.Puis([&](QWidget& AFiche) {
            formulaire = AFiche.findChild<QWidget*>(QStringLiteral("MultiListesCreation1")) != nullptr;
            choixMatiere.Article = matiere;
            choixMatiere.Programmer();
            CliquerTitreListe(AFiche, 1);
            choixClasse.Article = classe;
            choixClasse.Programmer();
            CliquerTitreListe(AFiche, 4);
            auto* creer = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnCreer"));
            creerActif = creer != nullptr && creer->isEnabled();
            if (creerActif)
                creer->ButtonClick();
            else if (auto* annuler = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnAnnuler")))
                annuler->ButtonClick();
        });
        // The main menu's item, as the planner clicks it.
        QAction* item = ItemMenuPrincipal(QStringLiteral("CmdNouveauCours"));
        ASSERT_NE(item, nullptr);
        itemActif = item->isEnabled();
        item->trigger();
        for (uint32_t n : ABase.XiCours()->FIndexParMatiere->NumerosArticles()) {
            TypeCours c;
            if (ABase.XiCours()->TryGet(n, c) && c.NumeroMatiere == matiere
                && !ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(n, classe).empty())
                crees.push_back(n);
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(installe);
    EXPECT_TRUE(itemActif);
    EXPECT_TRUE(formulaire);
    EXPECT_TRUE(choixMatiere.Propose && choixMatiere.Valide);
    EXPECT_TRUE(choixClasse.Propose && choixClasse.Valide);
    EXPECT_TRUE(creerActif);
    EXPECT_EQ(crees.size(), 1u) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // Closed with the base, the context is removed.
    EXPECT_EQ(ContexteFicheProgramme(), nullptr);
}

TEST(CreationCoursBaseOuverte, UneSalleAjouteeAuxCoursDeLaFicheAtteintLaBase)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint8_t resultat = KCodeAbandon;
    bool relation = false;
    TChoixCreationEssai choix;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t salle = CreerRessourceCreationEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Salle de la route"));
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::Pose;
        c.Place = 3;
        c.Duree = 1;
        c.DomaineCours = c.DomainePotentiel = test::Intervalle(1, 10);
        c.NombreSemaines = 10;
        c.EstVisualisable = true;
        c.DansDomaine = true;
        const uint32_t cours = ABase.XiCours()->CreerCS(c);
        t->Commit();

        TContexteFicheProgramme* programmeFiche = ContexteFicheProgramme();
        ASSERT_NE(programmeFiche, nullptr);
        TypeFicheCours* fiche = ContexteOperationsCoursProgramme()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->AjouterLesCours({cours});
        MontrerNonExtraits();
        choix.Article = salle;
        choix.Programmer();
        const std::unique_ptr<TCommandesFicheProgramme> commandes = programmeFiche->Commandes();
        resultat = AjouterSallesAuxCoursFiche(commandes->Contexte);
        relation = !ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, salle).empty();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(choix.Propose && choix.Valide);
    EXPECT_EQ(resultat, KCodeModifie) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(relation);
}

// "Droits d'accès" of the courses opens on the main sheet's courses; that of the rooms needs a
// room list's selection, which the program's lists do not give yet: nothing opens.
TEST(CreationCoursBaseOuverte, LesDroitsDAccesSOuvrentSurLesCoursDeLaFiche)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    int boitesCours = -1, boitesSalles = -1;
    bool trouves = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::APoser;
        c.Duree = 1;
        c.DomaineCours = c.DomainePotentiel = test::Intervalle(1, 10);
        c.NombreSemaines = 10;
        c.EstVisualisable = true;
        c.DansDomaine = true;
        const uint32_t cours = ABase.XiCours()->CreerCS(c);
        t->Commit();
        TypeFicheCours* fiche = ContexteOperationsCoursProgramme()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->AjouterLesCours({cours});
        QAction* itemCours = ItemMenuPrincipal(QStringLiteral("CmdModifierProtectionCours"));
        QAction* itemSalles = ItemMenuPrincipal(QStringLiteral("CmdModifierProtectionSalles"));
        trouves = itemCours != nullptr && itemSalles != nullptr;
        if (!trouves)
            return;
        {
            test::TPiloteBoites pilote;
            pilote.Puis([](QWidget& ABoite) { ABoite.close(); });
            itemCours->trigger();
            boitesCours = pilote.NombreBoitesVues();
        }
        {
            test::TPiloteBoites pilote;
            pilote.Puis([](QWidget& ABoite) { ABoite.close(); });
            itemSalles->trigger();
            boitesSalles = pilote.NombreBoitesVues();
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(trouves);
    EXPECT_EQ(boitesCours, 1) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boitesSalles, 0);
}

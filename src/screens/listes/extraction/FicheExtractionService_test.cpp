#include "screens/listes/extraction/FicheExtractionService.h"

#include "screens/listes/extraction/ActionsExtractionServices.h"
#include "screens/planning/jourshoraires/MondeExtractionCoursEssai.h"

#include "business/rubriques/Rubrique.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <string>

namespace orv {
namespace {

// The services display's action table as the dialog sees it: what was recorded, discarded and
// recomputed.
struct TTableActionsServicesEssai : IActionsExtractionServices
{
    void OublierActionsExtractionServices() override
    {
        std::erase_if(Actions, [](const TypeActionService& A) { return !A.SurCoursExtraits; });
        ++Oublis;
    }
    void AjouterActionExtractionServices(const TypeActionService& AAction) override { Actions.push_back(AAction); }
    void RecalculerServices() override { Journal.push_back("recalcul"); }
    void ActualiserListeServices() override { Journal.push_back("liste"); }

    std::vector<TypeActionService> Actions;
    int Oublis = 0;
    std::vector<std::string> Journal;
};

class FicheExtractionServiceEcran : public ::testing::Test
{
protected:
    FicheExtractionServiceEcran()
    {
        using G = TypeGenreRubrique;
        Monde.RessourcesParGenre[G::RubMatiere] = {{5, QStringLiteral("Maths"), QColor(Qt::green)}};
        Monde.RessourcesParGenre[G::RubProfesseur] = {{11, QStringLiteral("Durand"), {}}, {12, QStringLiteral("Martin"), {}}};
        Monde.RessourcesParGenre[G::RubClasse] = {{21, QStringLiteral("L1"), {}}};
        Monde.RessourcesParGenre[G::RubSalle] = {{31, QStringLiteral("S101"), {}}};
        // Two actions already pending: one on the extracted services only.
        Table.Actions = {{TypeGenreOperationService::GOS3_Ajouter, false, {}},
                         {TypeGenreOperationService::GOS2_Extraire, true, {}}};
        Ouvrir();
    }
    void Ouvrir()
    {
        Fiche = FairePossede<TFicheExtractionService>(Contexte);
        Fiche->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fiche.get()));
    }
    void Bouton(const char* ANom) { test::CliquerBouton(Fiche->Bouton(ANom)); }

    test::TMondeExtractionCoursEssai Monde;
    TTableActionsServicesEssai Table;
    TContexteFicheExtractionService Contexte{&Table, &Monde};
    Possede<TFicheExtractionService> Fiche;
};

TEST_F(FicheExtractionServiceEcran, ChaqueBoutonEnregistreSonAction)
{
    const std::vector<std::string> recalcul{"recalcul", "liste"};

    // "Ajouter" without rubric records nothing, yet closes with OK and recomputes.
    Bouton("BtnAjouter");
    EXPECT_EQ(Table.Actions.size(), 2u);
    EXPECT_EQ(Fiche->result(), QDialog::Accepted);
    EXPECT_EQ(Table.Journal, recalcul);

    // "Enlever" without rubric records four empty sets.
    Table.Journal.clear();
    Ouvrir();
    Bouton("BtnEnlever");
    ASSERT_EQ(Table.Actions.size(), 3u);
    EXPECT_EQ(Table.Actions.back().GenreOperation, TypeGenreOperationService::GOS4_Retirer);
    EXPECT_FALSE(Table.Actions.back().SurCoursExtraits);
    EXPECT_TRUE(Table.Actions.back().TableSelection.EstVide());
    EXPECT_EQ(Table.Journal, recalcul);

    // "Extraire" without the limit box discards the pending actions not on extracted services.
    Ouvrir();
    Bouton("BtnRemplacer");
    EXPECT_EQ(Table.Oublis, 1);
    ASSERT_EQ(Table.Actions.size(), 2u);
    EXPECT_EQ(Table.Actions[0].GenreOperation, TypeGenreOperationService::GOS2_Extraire);
    EXPECT_EQ(Table.Actions[1].GenreOperation, TypeGenreOperationService::GOS1_Remplacer);

    // With it, nothing is discarded and the action narrows the extraction.
    Ouvrir();
    test::CocherCase(Fiche->BtnDepuisExtraction(), true);
    Bouton("BtnRemplacer");
    EXPECT_EQ(Table.Oublis, 1);
    ASSERT_EQ(Table.Actions.size(), 3u);
    EXPECT_EQ(Table.Actions.back().GenreOperation, TypeGenreOperationService::GOS2_Extraire);
    EXPECT_FALSE(Table.Actions.back().SurCoursExtraits);
}

TEST_F(FicheExtractionServiceEcran, LesRubriquesDeviennentLaSelection)
{
    EXPECT_TRUE(Fiche->AjouterRubrique(2, 12));
    EXPECT_TRUE(Fiche->AjouterRubrique(2, 11));
    EXPECT_TRUE(Fiche->AjouterRubrique(4, 31));
    EXPECT_TRUE(Fiche->AjouterRubrique(1, 5));
    // A resource not offered in that list is refused; one rubric a resource.
    EXPECT_FALSE(Fiche->AjouterRubrique(3, 31));
    EXPECT_TRUE(Fiche->AjouterRubrique(2, 11));
    EXPECT_EQ(Fiche->Liste(2).count(), 2);
    // The input row adds the chosen resource.
    auto& saisie = *Fiche->findChild<QComboBox*>(QStringLiteral("SaisieDiplomes"));
    ASSERT_EQ(saisie.count(), 2);
    test::ChoisirDansLaListe(saisie, 1);
    EXPECT_EQ(Fiche->Liste(3).count(), 1);
    // Deleting a row removes its rubric.
    Fiche->RetirerRubrique(1, 0);
    EXPECT_EQ(Fiche->Liste(1).count(), 0);
    Bouton("BtnAjouter");
    ASSERT_EQ(Table.Actions.size(), 3u);
    const TypeActionService& a = Table.Actions.back();
    EXPECT_EQ(a.GenreOperation, TypeGenreOperationService::GOS3_Ajouter);
    EXPECT_EQ(a.TableSelection.Tables[SelectionMatieres], (TNumerosServices{}));
    EXPECT_EQ(a.TableSelection.Tables[SelectionProfesseurs], (TNumerosServices{11, 12}));
    EXPECT_EQ(a.TableSelection.Tables[SelectionClasses], (TNumerosServices{21}));
    EXPECT_EQ(a.TableSelection.Tables[SelectionSalles], (TNumerosServices{31}));
}

TEST_F(FicheExtractionServiceEcran, AnnulerNEnregistreNiNeRecalcule)
{
    Fiche->AjouterRubrique(2, 11);
    Bouton("BtnAnnuler");
    EXPECT_EQ(Fiche->result(), QDialog::Rejected);
    EXPECT_EQ(Table.Actions.size(), 2u);
    EXPECT_EQ(Table.Oublis, 0);
    EXPECT_TRUE(Table.Journal.empty());
}

// A name typed into a list opens the selection dialog on it beside the list: its choice is added,
// or, typed over a line, takes that line's place; a subject line shows its colour band.
TEST_F(FicheExtractionServiceEcran, UnNomTapeOuvreLaSelectionSurLui)
{
    using G = TypeGenreRubrique;
    QListWidget& enseignants = Fiche->Liste(2);
    const auto taper = [&](const QString& ATexte) {
        enseignants.setFocus();
        QTest::keyClicks(&enseignants, ATexte.left(1));
        auto* editeur = enseignants.viewport()->findChild<QLineEdit*>(QStringLiteral("SaisieLigne"));
        ASSERT_NE(editeur, nullptr);
        QTest::keyClicks(editeur, ATexte.mid(1));
        QTest::keyClick(editeur, Qt::Key_Return);
    };
    Monde.Choix[G::RubProfesseur] = {12};
    // No line current, as the list opens: no click leads there.
    enseignants.setCurrentRow(-1);
    taper(QStringLiteral("Ma"));
    ASSERT_EQ(Monde.SaisiesDemandees.size(), 1u);
    EXPECT_EQ(Monde.SaisiesDemandees[0].Genre, G::RubProfesseur);
    EXPECT_EQ(Monde.SaisiesDemandees[0].Texte, QStringLiteral("Ma"));
    EXPECT_FALSE(Monde.SaisiesDemandees[0].UneSeule);
    EXPECT_EQ(Monde.SaisiesDemandees[0].Controle, &enseignants);
    ASSERT_EQ(enseignants.count(), 1);
    EXPECT_EQ(enseignants.item(0)->text(), QStringLiteral("Martin"));

    // Typed over the line: the choice replaces it.
    Monde.Choix[G::RubProfesseur] = {11};
    test::CliquerLigneVue(enseignants, 0);
    taper(QStringLiteral("Du"));
    ASSERT_EQ(Monde.SaisiesDemandees.size(), 2u);
    EXPECT_TRUE(Monde.SaisiesDemandees[1].UneSeule);
    ASSERT_EQ(enseignants.count(), 1);
    EXPECT_EQ(enseignants.item(0)->text(), QStringLiteral("Durand"));

    ASSERT_TRUE(Fiche->AjouterRubrique(1, 5));
    EXPECT_EQ(Fiche->Liste(1).item(0)->data(Qt::DecorationRole).value<QColor>(), QColor(Qt::green));
    EXPECT_FALSE(enseignants.item(0)->data(Qt::DecorationRole).isValid());
}

} // namespace
} // namespace orv

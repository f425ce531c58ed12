// The selection dialog offscreen, through its real widgets: what it does with nothing to show,
// its rubric title rows, the shrinking of a selection that holds a line that may not be chosen,
// leaving it for another window, its height floor and its place at the main window's edges.

#include "rules/dialogues/FicheSelection.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/MessagesEssai.h"
#include "data/selection/ListeSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace orv;
using G = TypeGenreSelection;

namespace {

class FicheSelectionEcran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserOptionsSelection();
        EtatSelection().RappelerFicheSelection = false;
        Principale.setGeometry(100, 50, 900, 700);
        Principale.show();
        Fiche = std::make_unique<TFicheSelection>();
        Fiche->DefinirSource(&Base);
        Fiche->DefinirEntreeFiche(&Sheet);
        Fiche->DefinirFenetrePrincipale(&Principale);
    }
    void TearDown() override
    {
        Fiche.reset();
        ReinitialiserOptionsSelection();
        EtatSelection().RecreerTable();
        EtatSelection().RappelerFicheSelection = false;
    }
    // Shows the dialog and runs AAction inside its loop; the modal result.
    int32_t AfficherPuis(int32_t ANombre, bool AEditable, std::function<void()> AAction,
                         const QRect& ARect = QRect(300, 200, 40, 20))
    {
        QTimer::singleShot(0, Fiche->Fenetre(), [this, a = std::move(AAction)] {
            a();
            // Whatever the action left, the loop must end.
            if (Fiche->Fenetre()->isVisible())
                QTimer::singleShot(0, Fiche->Fenetre(), [this] { Fiche->BoutonAnnuler()->click(); });
        });
        return Fiche->Afficher(ARect, ANombre, AEditable, false, false, {}, {});
    }
    QWidget* Zone() const
    {
        QWidget* c = Fiche->ListeSelection()->Controle();
        auto* s = qobject_cast<QAbstractScrollArea*>(c);
        return s != nullptr ? s->viewport() : c;
    }
    void Cliquer(int32_t ALigne, Qt::KeyboardModifiers AModificateurs = {})
    {
        const int32_t h = Fiche->ListeSelection()->HauteurLigneParDefaut() + 1;
        QTest::mouseClick(Zone(), Qt::LeftButton, AModificateurs, QPoint(20, ALigne * h + h / 2));
    }

    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Sheet;
    test::TEnregistreurMessages Messages;
    QWidget Principale;
    std::unique_ptr<TFicheSelection> Fiche;
};

} // namespace

TEST_F(FicheSelectionEcran, RienAChoisirDitLeMessageSaufEditable)
{
    // Rooms for a sheet, and the base has none: the message, nothing shown.
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    EXPECT_EQ(Fiche->Afficher(QRect(300, 200, 40, 20), 0, false, false, false, {}, {}), mrNone);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages.front().Message, Txt_(u"EcrSelecPasElementCorrespondantSelection"));
    EXPECT_FALSE(Fiche->Fenetre()->isVisible());

    // Editable: shown empty.
    bool visible = false;
    EXPECT_EQ(AfficherPuis(0, true, [&] { visible = Fiche->Fenetre()->isVisible(); }), mrCancel);
    EXPECT_TRUE(visible);
    EXPECT_EQ(Messages.Messages.size(), 1);
}

TEST_F(FicheSelectionEcran, OuvrePremierCumulSeulementAvecUnTitre)
{
    Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ALG"));
    Base.AjouterMatiere(QStringLiteral("Anglais"), QStringLiteral("ANG"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 1);
    Fiche->OuvrePremierCumul();
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 3);
    EXPECT_EQ(Fiche->ListeSelection()->LignesSelectionnees(), QList<int32_t>{0});

    Base.AjouterMatiere(QStringLiteral("Biologie"), QStringLiteral("BIO"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 2);
    Fiche->OuvrePremierCumul();
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 2);
}

TEST_F(FicheSelectionEcran, UnClicSurUnTitreBasculeSaRubriqueEtInterditValider)
{
    Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ALG"));
    Base.AjouterMatiere(QStringLiteral("Anglais"), QStringLiteral("ANG"));
    Base.AjouterMatiere(QStringLiteral("Biologie"), QStringLiteral("BIO"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    std::vector<int32_t> lignes;
    bool validerApresTitre = true, validerApresMatiere = false;
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
        Cliquer(0); // "A" opens
        lignes.push_back(Fiche->ListeSelection()->NombreLignes());
        validerApresTitre = Fiche->BoutonValider()->isEnabled();
        Cliquer(1); // a subject
        validerApresMatiere = Fiche->BoutonValider()->isEnabled();
        Cliquer(0); // "A" closes
        lignes.push_back(Fiche->ListeSelection()->NombreLignes());
    });
    EXPECT_EQ(lignes, (std::vector<int32_t>{4, 2}));
    EXPECT_FALSE(validerApresTitre);
    EXPECT_TRUE(validerApresMatiere);
}

TEST_F(FicheSelectionEcran, DeuxLignesDontUneNonLibreSeReduisentALaCliquee)
{
    const uint32_t a = Base.Salle(QStringLiteral("A101"));
    const uint32_t b = Base.Salle(QStringLiteral("B202"));
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, false, 0, false, false);
    Fiche->DefinirMultiSelection(true);
    // Two rows of which the second may not be chosen.
    TXiSelection& t = EtatSelection().RecreerTable();
    TypeSelection r;
    r.EstExtrait = true;
    r.EstLibre = true;
    r.NumeroPointeur = a;
    r.ValeurTriSelection = 1;
    t.Ajouter(r);
    r.EstLibre = false;
    r.NumeroPointeur = b;
    r.ValeurTriSelection = 2;
    t.Ajouter(r);
    QList<int32_t> selection;
    bool valider = true;
    AfficherPuis(2, false, [&] {
        Cliquer(0);
        Cliquer(1, Qt::ControlModifier);
        selection = Fiche->ListeSelection()->LignesSelectionnees();
        valider = Fiche->BoutonValider()->isEnabled();
    });
    EXPECT_EQ(selection, QList<int32_t>{1});
    EXPECT_FALSE(valider); // "Valider" follows the clicked line
}

TEST_F(FicheSelectionEcran, QuitterAvecCtrlAnnuleEtActualiserLaRemontre)
{
    Fiche->ReInitialiserSelection(G::SelectionSimple, false, false, false, 0, false, false);
    QWidget autre;
    const int32_t r = AfficherPuis(3, false, [&] { Fiche->FormDeactivate(&autre, true); });
    EXPECT_EQ(r, mrCancel);
    EXPECT_FALSE(Fiche->Fenetre()->isVisible());
    EXPECT_TRUE(EtatSelection().RappelerFicheSelection);
    Fiche->Actualiser(5, 1);
    EXPECT_TRUE(Fiche->Fenetre()->isVisible());
    EXPECT_EQ(Fiche->ListeSelection()->NombreLignes(), 5);
    Fiche->Fenetre()->hide();

    // Without Ctrl, the next refresh keeps it hidden.
    AfficherPuis(3, false, [&] { Fiche->FormDeactivate(&autre, false); });
    Fiche->Actualiser(5, 1);
    EXPECT_FALSE(Fiche->Fenetre()->isVisible());
}

namespace essai_fiche_selection {
// Stand-ins named as the waiting box and the drag ghost: the dialog knows them by class name.
class TSXSkinPatience : public QWidget
{
};
class TFantome : public QWidget
{
};
} // namespace essai_fiche_selection

TEST_F(FicheSelectionEcran, BoiteDAttenteEtFantomeNeLaFermentPas)
{
    Fiche->ReInitialiserSelection(G::SelectionSimple, false, false, false, 0, false, false);
    essai_fiche_selection::TSXSkinPatience patience;
    essai_fiche_selection::TFantome fantome;
    bool toujoursVisible = false;
    const int32_t r = AfficherPuis(3, false, [&] {
        Fiche->FormDeactivate(&patience, false);
        Fiche->FormDeactivate(&fantome, false);
        toujoursVisible = Fiche->Fenetre()->isVisible() && Fiche->ModalResult() == mrNone;
    });
    EXPECT_TRUE(toujoursVisible);
    EXPECT_EQ(r, mrCancel); // the test's own cancellation afterwards
}

TEST_F(FicheSelectionEcran, HauteurPlancherEtPlaceAuBordDroit)
{
    Fiche->ReInitialiserSelection(G::SelectionSimple, false, false, false, 0, false, false);
    QRect geometrie;
    int32_t plancher = 0, apresReduction = 0;
    // A control near the main window's right edge (1000): the dialog opens to its left.
    AfficherPuis(
        3, false,
        [&] {
            geometrie = Fiche->Fenetre()->frameGeometry();
            plancher = Fiche->HauteurMinimale();
            Fiche->Fenetre()->resize(Fiche->Fenetre()->width(), 10);
            apresReduction = Fiche->Fenetre()->height();
        },
        QRect(960, 200, 30, 20));
    EXPECT_EQ(plancher, 3 * Fiche->ListeSelection()->HauteurLigneParDefaut() + 35 + 1 + 3);
    EXPECT_GE(apresReduction, plancher);
    // To the control's left (the frame, known only once shown, may add its few pixels).
    EXPECT_NEAR(geometrie.x() + geometrie.width(), 960, 8);
    EXPECT_EQ(geometrie.y(), 200 - 12);
}

// The selection dialog offscreen, through its real widgets: what it does with nothing to show,
// its rubric title rows, the shrinking of a selection that holds a line that may not be chosen,
// leaving it for another window, its height floor and its place at the main window's edges;
// its sort menu, its occupation menu, its families tree, its arrow and Enter keys and its
// "Nouveau" button.

#include "screens/selection/FicheSelection.h"

#include "screens/selection/EditeursSelection.h"
#include "screens/selection/ReglagesFicheSelection.h"
#include "controls/testing/ClicsEssai.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "data/selection/ListeSelection.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/patience/SXSkinPatience.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace orv;
using G = TypeGenreSelection;

namespace {

// Drives a real dialog through its own widgets and checks what reaches the list, the buttons, the
// menus and the state. Most tests keep one order: fill Base (and Sheet where a course sheet
// counts), call ReInitialiserSelection so that the rows are built from them, then open the dialog
// through AfficherPuis, whose action runs inside the modal loop. What the action sees is copied
// into locals and compared once the loop has ended. Two tests replace the state's table after the
// build, to get an exact mix of free, refused and title rows. The last two tests do without the
// fixture and set two dialogs side by side.
class FicheSelectionEcran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Puts the right edge at 100 + 900 = 1000. The test of the dialog's place needs it there:
        // a control at x = 960 then leaves no room on its right.
        Principale.setGeometry(100, 50, 900, 700);
        Principale.show();
        // Made without a base function, so DefinirSource has to come before the first
        // ReInitialiserSelection: a build with neither raises an exception.
        Fiche = FairePossede<TFicheSelection>(Etat);
        Fiche->DefinirSource(&Base);
        Fiche->DefinirEntreeFiche(&Sheet);
        Fiche->DefinirFenetrePrincipale(&Principale);
    }
    void TearDown() override
    {
        Fiche.reset();
    }
    // Shows the dialog and runs AAction inside its loop; the modal result.
    int32_t AfficherPuis(int32_t ANombre, bool AEditable, std::function<void()> AAction,
                         const QRect& ARect = QRect(300, 200, 40, 20), bool ASansValidation = false)
    {
        // Posted before Afficher, which blocks: the timer fires once the dialog's own loop runs.
        // Call this only with something to show. If Afficher answered at once, the action would
        // stay pending and run in a later loop, when the locals it refers to are gone.
        QTimer::singleShot(0, Fiche->Fenetre(), [this, a = std::move(AAction)] {
            // A failed ASSERT inside an action leaves that lambda only. Control comes back here,
            // the cancellation below is still posted, and the test goes on to its checks with
            // whatever was copied so far.
            a();
            // Whatever the action left, the loop must end.
            if (Fiche->Fenetre()->isVisible())
                QTimer::singleShot(0, Fiche->Fenetre(), [this] { test::CliquerBouton(*Fiche->BoutonAnnuler()); });
        });
        // No parser is handed in: the type-ahead tests count on the search that the
        // re-initialisation installed for the kind.
        return Fiche->Afficher(ARect, ANombre, AEditable, false, ASansValidation, {}, {});
    }
    // Where mouse events must be sent. A scroll area gets them through its viewport, and the click
    // positions are relative to it; keys go to the control itself instead.
    QWidget* Zone() const
    {
        QWidget* c = Fiche->ListeSelection()->Controle();
        auto* s = qobject_cast<QAbstractScrollArea*>(c);
        return s != nullptr ? s->viewport() : c;
    }
    // A row of the selection's table, extracted, at that place of the sort; a free row may be
    // chosen, a title row (AInfo) names a group of rows.
    static void AjouterLigne(TXiSelection& ATable, uint32_t APointeur, int32_t ATri, bool ALibre, bool AInfo = false)
    {
        TypeSelection r;
        r.EstExtrait = true;
        r.EstLibre = ALibre;
        r.EstInfo = AInfo;
        r.NumeroPointeur = APointeur;
        r.ValeurTriSelection = ATri;
        ATable.Ajouter(r);
    }
    void Cliquer(int32_t ALigne, Qt::KeyboardModifiers AModificateurs = {})
    {
        const int32_t h = Fiche->ListeSelection()->HauteurLigneParDefaut() + 1;
        QTest::mouseClick(Zone(), Qt::LeftButton, AModificateurs, QPoint(20, ALigne * h + h / 2));
    }

    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Sheet;
    // Records the messages, so that a test can count them and compare their texts without having a
    // box to close.
    test::TEnregistreurMessages Messages;
    QWidget Principale;
    // The dialog's own state, fresh for each test.
    TEtatSelection Etat;
    // Declared after everything it refers to. Members are destroyed in reverse order, so the
    // state, the main window, the sheet and the source outlive the dialog even without the reset
    // in TearDown.
    Possede<TFicheSelection> Fiche;
};

} // namespace

// The same empty list is shown twice, and only the editable flag differs: the first showing is
// refused with a message, the second opens.
TEST_F(FicheSelectionEcran, RienAChoisirDitLeMessageSaufEditable)
{
    // Rooms for a sheet, and the base has none: the message, nothing shown.
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    // Called directly and not through AfficherPuis: the refusal enters no loop, so there is
    // nothing to end and a posted action would be left waiting.
    EXPECT_EQ(Fiche->Afficher(QRect(300, 200, 40, 20), 0, false, false, false, {}, {}), mrNone);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages.front().Message, Txt_(u"EcrSelecPasElementCorrespondantSelection"));
    EXPECT_FALSE(Fiche->Fenetre()->isVisible());

    // Editable: shown empty.
    bool visible = false;
    // The action closes nothing, so mrCancel comes from the helper's own click on "Annuler".
    EXPECT_EQ(AfficherPuis(0, true, [&] { visible = Fiche->Fenetre()->isVisible(); }), mrCancel);
    EXPECT_TRUE(visible);
    // Still the message of the first showing: the editable one added none.
    EXPECT_EQ(Messages.Messages.size(), 1);
}

// Both first subjects fall under "A", whatever their case, which gives the single title row that
// OuvrePremierCumul needs. "Biologie" then adds a second title, and the same call must do nothing.
TEST_F(FicheSelectionEcran, OuvrePremierCumulSeulementAvecUnTitre)
{
    Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ALG"));
    Base.AjouterMatiere(QStringLiteral("Anglais"), QStringLiteral("ANG"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 1);
    Fiche->OuvrePremierCumul();
    // The title and its two subjects: 1 + 2.
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 3);
    // The title row is selected again after the rebuild, not the first subject under it.
    EXPECT_EQ(Fiche->ListeSelection()->LignesSelectionnees(), QList<int32_t>{0});

    Base.AjouterMatiere(QStringLiteral("Biologie"), QStringLiteral("BIO"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    // Two folded titles. Had the rubric opened above stayed open there would be 4 lines, so this
    // re-initialisation folds it.
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 2);
    Fiche->OuvrePremierCumul();
    EXPECT_EQ(Fiche->NombreLignesAffichees(), 2);
}

// Follows the line count through three title clicks. The list starts with two titles, "A" and "B",
// and each count is read right after the click, because the position of the next click depends on
// it.
TEST_F(FicheSelectionEcran, UnClicSurUnTitreBasculeSaRubriqueEtInterditValider)
{
    Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ALG"));
    Base.AjouterMatiere(QStringLiteral("Anglais"), QStringLiteral("ANG"));
    Base.AjouterMatiere(QStringLiteral("Biologie"), QStringLiteral("BIO"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    std::vector<int32_t> lignes;
    // Each flag starts at the opposite of what is expected, so an action that did not run, or
    // stopped early, fails the checks below. Other tests here do the same.
    bool validerApresTitre = true, validerApresMatiere = false;
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
        Cliquer(0); // "A" opens
        lignes.push_back(Fiche->ListeSelection()->NombreLignes());
        validerApresTitre = Fiche->BoutonValider()->isEnabled();
        Cliquer(1); // a subject
        validerApresMatiere = Fiche->BoutonValider()->isEnabled();
        Cliquer(0); // "A" closes
        lignes.push_back(Fiche->ListeSelection()->NombreLignes());
        // A title below the current line: the title row the dialog selects again after the
        // rubric opens is no second click, which would fold it back at once.
        Cliquer(1); // "B" opens
        lignes.push_back(Fiche->ListeSelection()->NombreLignes());
    });
    // Opening "A" gives A, two subjects and B, so 4. Folding it gives 2. Opening "B" gives A, B
    // and one subject, so 3. A second toggle of "B" would show as 2 again.
    EXPECT_EQ(lignes, (std::vector<int32_t>{4, 2, 3}));
    EXPECT_FALSE(validerApresTitre);
    EXPECT_TRUE(validerApresMatiere);
}

TEST_F(FicheSelectionEcran, DeuxLignesDontUneNonLibreSeReduisentALaCliquee)
{
    const uint32_t a = Base.Salle(QStringLiteral("A101"));
    const uint32_t b = Base.Salle(QStringLiteral("B202"));
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, false, 0, false, false);
    // Comes after the re-initialisation, which prepares the dialog for a new use; what a caller
    // sets afterwards is what holds for the showing.
    Fiche->DefinirMultiSelection(true);
    // Two rows of which the second may not be chosen.
    TXiSelection& t = Etat.RecreerTable();
    // These rows replace the built ones and last until the next build, so no re-initialisation may
    // follow before the showing.
    AjouterLigne(t, a, 1, true);
    AjouterLigne(t, b, 2, false);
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

// Leaves the dialog twice for another window, with and without Ctrl, and calls Actualiser after
// each: only the first leaving may bring the dialog back.
TEST_F(FicheSelectionEcran, QuitterAvecCtrlAnnuleEtActualiserLaRemontre)
{
    // This kind gets its line count from the caller: the 3 and 5 below are plain arguments, with
    // no rows added to Base.
    Fiche->ReInitialiserSelection(G::SelectionSimple, false, false, false, 0, false, false);
    QWidget autre;
    // The other window is never shown. The reaction is called directly, so the test does not
    // depend on how the platform moves the activation.
    const int32_t r = AfficherPuis(3, false, [&] { Fiche->FormDeactivate(&autre, true); });
    EXPECT_EQ(r, mrCancel);
    EXPECT_FALSE(Fiche->Fenetre()->isVisible());
    EXPECT_TRUE(Etat.RappelerFicheSelection);
    // Runs after the modal loop has returned: the dialog is shown again without a new loop, and
    // the call comes back at once.
    Fiche->Actualiser(5, 1);
    EXPECT_TRUE(Fiche->Fenetre()->isVisible());
    EXPECT_EQ(Fiche->ListeSelection()->NombreLignes(), 5);
    // No loop is there to close this showing, so it is hidden by hand before the next one.
    Fiche->Fenetre()->hide();

    // Without Ctrl, the next refresh keeps it hidden.
    AfficherPuis(3, false, [&] { Fiche->FormDeactivate(&autre, false); });
    // Also shows that the recall asked for by the first leaving does not last: the same call with
    // the same arguments now shows nothing.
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

// Both calls pass Ctrl as false, with which any ordinary window cancels the dialog, so staying
// open can only come from the type of the window.
TEST_F(FicheSelectionEcran, BoiteDAttenteEtFantomeNeLaFermentPas)
{
    Fiche->ReInitialiserSelection(G::SelectionSimple, false, false, false, 0, false, false);
    essai_fiche_selection::TSXSkinPatience patience;
    essai_fiche_selection::TFantome fantome;
    bool toujoursVisible = false;
    const int32_t r = AfficherPuis(3, false, [&] {
        Fiche->FormDeactivate(&patience, false);
        Fiche->FormDeactivate(&fantome, false);
        // Both halves are needed: a cancellation may set the modal result before the window is
        // hidden.
        toujoursVisible = Fiche->Fenetre()->isVisible() && Fiche->ModalResult() == mrNone;
    });
    EXPECT_TRUE(toujoursVisible);
    EXPECT_EQ(r, mrCancel); // the test's own cancellation afterwards
}

// The rows are built behind the program's waiting box, at the opening and again on a change of
// sort; the box takes the activation from the dialog shown, which stays open.
TEST_F(FicheSelectionEcran, LesLignesSeConstruisentSousLaBoiteDAttente)
{
    Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ZAL"));
    Base.AjouterMatiere(QStringLiteral("Biologie"), QStringLiteral("ABI"));
    QStringList legendes;
    std::vector<int32_t> lignesApres;
    TReglagesFicheSelection reglages;
    // Stands for the program's waiting service: it receives the caption and the work, and must run
    // the work itself before it returns. It refers to locals of this test, so no build may be
    // started once the test body has ended.
    reglages.Attente = [&](const QString& ALegende, const std::function<void()>& ATravail) {
        orv::TSXSkinPatience boite(nullptr, nullptr, SXPOInfinie, ALegende);
        boite.Afficher();
        // An empty string is recorded when the box is not on screen, which makes the comparison of
        // the captions fail.
        legendes << (boite.isVisible() ? boite.Caption() : QString());
        ATravail();
        // Only the opening build is measured: the rebuild after the change of sort would add a
        // second value to a list expected to hold one.
        if (legendes.size() == 1)
            lignesApres.push_back(Fiche->NombreLignesAffichees());
        boite.Masquer();
    };
    // Handed over before the re-initialisation; otherwise the first build would run without the
    // box and only one caption would be recorded.
    Fiche->DefinirReglages(reglages);
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    const QString legende = TxtOuDefaut(u"EcrSelecSelectionEnCours", QStringLiteral("Sélection en cours..."));
    EXPECT_EQ(legendes, QStringList{legende});
    // The count read while the box is still up equals the final one, so the whole build happened
    // inside the work handed to the box.
    EXPECT_EQ(lignesApres, std::vector<int32_t>{Fiche->NombreLignesAffichees()}) << "the rows are built under the box";
    EXPECT_GT(Fiche->NombreLignesAffichees(), 0);

    bool resteOuverte = false;
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
        QWidget* tri = Fiche->Fenetre()->findChild<QWidget*>(QStringLiteral("PanelTri"));
        ASSERT_NE(tri, nullptr);
        QTest::mouseClick(tri, Qt::LeftButton, {}, QPoint(30, 5));
        ASSERT_TRUE(Fiche->MenuTri()->isVisible());
        // The second item sorts by code. Choosing it rebuilds the rows while the dialog is open,
        // and so shows the box over it.
        test::CliquerItemDuMenu(*Fiche->MenuTri(), *Fiche->MenuTri()->actions().at(1));
        Fiche->MenuTri()->hide();
        // Lets the activation changes caused by the box and the menu reach the dialog first;
        // without this the check could pass before they are handled.
        QCoreApplication::processEvents();
        resteOuverte = Fiche->Fenetre()->isVisible() && Fiche->ModalResult() == mrNone;
    });
    EXPECT_EQ(legendes, (QStringList{legende, legende})) << "the change of sort builds the rows again under the box";
    EXPECT_TRUE(resteOuverte);
}

// One showing serves both checks: the place is read first, since the resizing that follows changes
// the frame.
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
            // Asks for far less than the floor; the height read next is the one the dialog really
            // took.
            Fiche->Fenetre()->resize(Fiche->Fenetre()->width(), 10);
            apresReduction = Fiche->Fenetre()->height();
        },
        QRect(960, 200, 30, 20));
    EXPECT_EQ(plancher, 3 * Fiche->ListeSelection()->HauteurLigneParDefaut() + 35 + 1 + 3);
    EXPECT_GE(apresReduction, plancher);
    // To the control's left (the frame, known only once shown, may add its few pixels).
    EXPECT_NEAR(geometrie.x() + geometrie.width(), 960, 8);
    // The top is compared exactly, unlike the right side: 12 pixels above the control, so 188 for
    // a control at 200.
    EXPECT_EQ(geometrie.y(), 200 - 12);
}

namespace {

// The rubric (letter) of each title row of the table, in display order.
std::vector<int32_t> RubriquesDesTitres(TEtatSelection& AEtat)
{
    // Walks the ranks from 1 to the count included. The sort value of a title holds its rubric in
    // units of 100000, and the integer division drops the rest: 11 is "A", 12 is "B" and 36 is
    // "Z", as the sort test expects.
    std::vector<int32_t> r;
    TXiSelection& t = AEtat.Table();
    for (uint32_t rang = 1; rang <= t.NombreLignesAffichees(); ++rang) {
        const TypeSelection l = t.LigneDeRang(rang);
        if (l.EstInfo)
            r.push_back(l.ValeurTriSelection / 100000);
    }
    return r;
}

// Returns the texts in menu order, trimmed so that they compare equal to the bare translations.
// The check marks are appended in the same order to ACoches, which is not emptied first, so the
// caller hands in an empty list.
QStringList Libelles(const QMenu& AMenu, QList<bool>* ACoches = nullptr)
{
    QStringList l;
    for (QAction* a : AMenu.actions()) {
        l << a->text().trimmed();
        if (ACoches != nullptr)
            ACoches->append(a->isChecked());
    }
    return l;
}

} // namespace

TEST_F(FicheSelectionEcran, LeMenuDeTriRangeParCode)
{
    // Names and codes are crossed on purpose: "algèbre" comes first by name and last by code, so a
    // sort that changed nothing could not pass.
    Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ZAL"));
    Base.AjouterMatiere(QStringLiteral("Biologie"), QStringLiteral("ABI"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    // By name, the starting sort: "algèbre" under "A" (11), "Biologie" under "B" (12).
    EXPECT_EQ(RubriquesDesTitres(Etat), (std::vector<int32_t>{11, 12}));
    QStringList elements;
    QList<bool> coches;
    QString libelle;
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
        QWidget* tri = Fiche->Fenetre()->findChild<QWidget*>(QStringLiteral("PanelTri"));
        ASSERT_NE(tri, nullptr);
        QTest::mouseClick(tri, Qt::LeftButton, {}, QPoint(30, 5));
        ASSERT_TRUE(Fiche->MenuTri()->isVisible());
        // Read before the item is clicked, so the marks are those of the starting sort: the name
        // is ticked.
        elements = Libelles(*Fiche->MenuTri(), &coches);
        test::CliquerItemDuMenu(*Fiche->MenuTri(), *Fiche->MenuTri()->actions().at(1));
        Fiche->MenuTri()->hide();
        // Read inside the loop, after the rebuild: the strip must already name the new sort.
        libelle = Fiche->Fenetre()->findChild<QLabel*>(QStringLiteral("LabelMenu"))->text();
    });
    EXPECT_EQ(elements, (QStringList{Txt_(u"EcrSelecNom"), Txt_(u"EcrSelecCode")}));
    EXPECT_EQ(coches, (QList<bool>{true, false}));
    EXPECT_EQ(libelle, Txt_(u"EcrSelecTriParCode"));
    // By code: Biologie under "A", algèbre under "Z".
    EXPECT_EQ(RubriquesDesTitres(Etat), (std::vector<int32_t>{11, 36}));
    // The choice is kept in the state's options for this kind, not only in the rows. The 1 is also
    // the place of the item in the menu.
    EXPECT_EQ(Etat.OptionsSelectionParGenre[size_t(G::SelectionMatieres)].RangDuTri2, 1u);
}

// Clicks three times on the first line: in column 0, in column 1, then in column 1 with the
// apprenticeship follow-up turned on. Only the second click may open the menu.
TEST_F(FicheSelectionEcran, LeMenuDOccupationDesEnseignantsDepuisLaColonneUne)
{
    Base.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    Base.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    std::vector<bool> ecrits;
    bool cfa = false;
    TReglagesFicheSelection reglages;
    // Answers true throughout, even after the other choice is written, so the first item is the
    // one ticked when the menu opens.
    reglages.OccupationAnnuelle = [] { return true; };
    reglages.DefinirOccupationAnnuelle = [&](bool a) { ecrits.push_back(a); };
    // Reads the local each time it is called, which lets the action change the answer while the
    // dialog is open.
    reglages.SuiviCFAActif = [&] { return cfa; };
    Fiche->DefinirReglages(reglages);
    Fiche->ReInitialiserSelection(G::SelectionProfesseurs, false, false, false, 0, false, false);
    // The columns are the caller's to set, after the re-initialisation and before the showing.
    Fiche->ListeSelection()->SetNombreColonnes(2);
    // Column 0 covers x from 0 to about 360, so the clicks at x = 20 and x = 380 fall in columns 0
    // and 1.
    Fiche->ListeSelection()->SetLargeurColonne(0, 360);
    Fiche->ListeSelection()->SetLargeurColonne(1, 140);
    ASSERT_GE(Fiche->NombreLignesAffichees(), 1);
    bool apresColonne0 = true, apresColonne1 = false, avecCfa = true;
    QStringList elements;
    QList<bool> coches;
    const int32_t h = Fiche->ListeSelection()->HauteurLigneParDefaut() + 1;
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
        QTest::mouseClick(Zone(), Qt::LeftButton, {}, QPoint(20, h / 2));
        apresColonne0 = Fiche->MenuOccupation()->isVisible();
        QTest::mouseClick(Zone(), Qt::LeftButton, {}, QPoint(380, h / 2));
        apresColonne1 = Fiche->MenuOccupation()->isVisible();
        elements = Libelles(*Fiche->MenuOccupation(), &coches);
        test::CliquerItemDuMenu(*Fiche->MenuOccupation(), *Fiche->MenuOccupation()->actions().at(1));
        // Hidden before the third click; otherwise the visibility read there would be that of this
        // opening.
        Fiche->MenuOccupation()->hide();
        // The apprenticeship-centre follow-up shows the T1 service: no menu.
        cfa = true;
        // The same point as the click that opened the menu: only the follow-up flag has changed.
        QTest::mouseClick(Zone(), Qt::LeftButton, {}, QPoint(380, h / 2));
        avecCfa = Fiche->MenuOccupation()->isVisible();
    });
    EXPECT_FALSE(apresColonne0);
    EXPECT_TRUE(apresColonne1);
    EXPECT_EQ(elements, (QStringList{Txt_(u"EcrParametresListeProfesseursOccupationAnnuelle"),
                                     Txt_(u"EcrParametresListeProfesseursOccupationPeriode")}));
    EXPECT_EQ(coches, (QList<bool>{true, false}));
    // Exactly one write, false: the second item, occupation over the period, means not annual.
    // Opening the menu writes nothing.
    EXPECT_EQ(ecrits, std::vector<bool>{false});
    EXPECT_FALSE(avecCfa);
}

// Goes from a base without room families to one with them, then ticks one subfamily and follows
// the effect on the rows and on the stored options.
TEST_F(FicheSelectionEcran, LesCasesDeLArbreDesFamillesFiltrentLesSalles)
{
    const uint32_t a = Base.Salle(QStringLiteral("A101"));
    const uint32_t b = Base.Salle(QStringLiteral("B202"));
    // Both rooms get the same entry in the sheet, so that only the family filter can tell them
    // apart later.
    Sheet.Libre[a] = {1};
    Sheet.Libre[b] = {1};
    // Without room families the panel stays hidden.
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    EXPECT_FALSE(Fiche->FamillesVisible());

    // Added after a first build: the panel and its tree follow the families only at the next
    // re-initialisation.
    const uint32_t batiments = Base.AjouterFamille(TypeGenreFamilles::GF_Salles, QStringLiteral("Bâtiments"));
    const uint32_t nord = Base.AjouterSousFamille(batiments, QStringLiteral("Nord"), {a});
    Base.AjouterSousFamille(batiments, QStringLiteral("Sud"), {b});
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    EXPECT_TRUE(Fiche->FamillesVisible());
    // Collects the rooms the table shows. It asks the state for the table at each call, since
    // ticking a box rebuilds it, and returns a set, so neither the order nor a repeated room
    // counts.
    auto salles = [this] {
        std::set<uint32_t> r;
        TXiSelection& t = Etat.Table();
        uint32_t numero = 0;
        for (uint32_t rang = 1;; ++rang) {
            // The number comes back as 0 for a rank past the last line, which ends the walk; the
            // ranks start at 1.
            const TypeSelection l = t.LigneDeRang(rang, &numero);
            if (numero == 0)
                break;
            // Title rows and rows without a pointer are not rooms.
            if (!l.EstInfo && l.NumeroPointeur != 0)
                r.insert(l.NumeroPointeur);
        }
        return r;
    };
    // Nothing is ticked yet, and an empty choice of families filters nothing out.
    EXPECT_EQ(salles(), (std::set<uint32_t>{a, b}));
    QStringList noms;
    bool panneau = false;
    std::set<uint32_t> apresNord;
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
        panneau = Fiche->Fenetre()->findChild<QWidget*>(QStringLiteral("PanelFamilles"))->isVisible();
        auto* arbre = Fiche->Fenetre()->findChild<QTreeWidget*>(QStringLiteral("TreeCtrlChoixRubrique"));
        ASSERT_NE(arbre, nullptr);
        ASSERT_EQ(arbre->topLevelItemCount(), 1);
        QTreeWidgetItem* famille = arbre->topLevelItem(0);
        noms << famille->text(0);
        for (int i = 0; i < famille->childCount(); ++i)
            noms << famille->child(i)->text(0);
        // The check state change is signalled at once, so the rows are already rebuilt when the
        // next line reads them.
        famille->child(0)->setCheckState(0, Qt::Checked);
        apresNord = salles();
    });
    EXPECT_TRUE(panneau);
    EXPECT_EQ(noms, (QStringList{QStringLiteral("Bâtiments"), QStringLiteral("Nord"), QStringLiteral("Sud")}));
    // Only the ticked subfamily is stored, not the family above it.
    EXPECT_EQ(Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)].ListeFamille,
              std::vector<uint32_t>{nord});
    EXPECT_EQ(apresNord, std::set<uint32_t>{a});
}

// Walks down and back up over three kinds of rows with the keys. "Valider" must follow each line
// reached, and Enter may move the focus to it only when it is enabled.
TEST_F(FicheSelectionEcran, FlechesEtEntreeSuiventLaLigneAtteinte)
{
    const uint32_t a = Base.Salle(QStringLiteral("A101"));
    const uint32_t b = Base.Salle(QStringLiteral("B202"));
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, false, 0, false, false);
    // A free row, a row that may not be chosen, a title row.
    TXiSelection& t = Etat.RecreerTable();
    AjouterLigne(t, a, 1, true);
    AjouterLigne(t, b, 2, false);
    AjouterLigne(t, 0, 3, false, true);
    QWidget* liste = Fiche->ListeSelection()->Controle();
    std::vector<bool> valider;
    QList<int32_t> ligneApresTitre;
    int32_t lignesApresTitre = 0;
    bool focusValider = false, focusSurNonLibre = true;
    AfficherPuis(3, false, [&] {
        Cliquer(0);
        valider.push_back(Fiche->BoutonValider()->isEnabled());
        QTest::keyClick(liste, Qt::Key_Down);
        valider.push_back(Fiche->BoutonValider()->isEnabled());
        QTest::keyClick(liste, Qt::Key_Return);
        // Asks the window for its focus widget and not the application, which would answer none if
        // the window were not the active one.
        focusSurNonLibre = Fiche->Fenetre()->focusWidget() == Fiche->BoutonValider();
        QTest::keyClick(liste, Qt::Key_Down);
        // Reaching a title row by the keys opens nothing.
        ligneApresTitre = Fiche->ListeSelection()->LignesSelectionnees();
        // Still 3: the keys, unlike a click, do not open or fold the rubric of a title.
        lignesApresTitre = Fiche->ListeSelection()->NombreLignes();
        valider.push_back(Fiche->BoutonValider()->isEnabled());
        QTest::keyClick(liste, Qt::Key_Up);
        QTest::keyClick(liste, Qt::Key_Up);
        valider.push_back(Fiche->BoutonValider()->isEnabled());
        QTest::keyClick(liste, Qt::Key_Return);
        focusValider = Fiche->Fenetre()->focusWidget() == Fiche->BoutonValider();
    });
    // In order: the free row clicked, the refused row, the title row, then the free row again
    // after two steps up.
    EXPECT_EQ(valider, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(ligneApresTitre, QList<int32_t>{2});
    EXPECT_EQ(lignesApresTitre, 3);
    EXPECT_FALSE(focusSurNonLibre);
    EXPECT_TRUE(focusValider);
}

namespace {

// Records the kinds the dialog asks to edit. It answers true to each request and gives a fixed
// count, so the number of lines after "Nouveau" is known in advance.
class TEditeursEssai : public IEditeursSelection
{
public:
    bool Editer(TypeGenreEdition AEdition) override
    {
        Edites.push_back(AEdition);
        return true;
    }
    int32_t NombreElements(TypeGenreEdition) override { return 3; }
    std::vector<TypeGenreEdition> Edites;
};

} // namespace

// Presses the same button twice, first without editors and then with them. The message count has
// to stay at 1 the second time.
TEST_F(FicheSelectionEcran, NouveauOuvreLEditeurOuDitQuIlNYEnAPas)
{
    Fiche->ReInitialiserSelection(G::SelectionSimple, true, true, false, 0, false, false);
    // Tells the dialog which editor "Nouveau" opens; the recorder must receive this same value.
    Fiche->GenreEdition = TypeGenreEdition::EditionSite;
    auto* nouveau = Fiche->Fenetre()->findChild<QPushButton*>(QStringLiteral("PanelNouveau"));
    ASSERT_NE(nouveau, nullptr);
    int32_t lignes = 0;
    AfficherPuis(2, false, [&] { test::CliquerBouton(*nouveau); });
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_TRUE(Messages.Messages.front().Message.contains(QStringLiteral("sélection")));

    TEditeursEssai editeurs;
    Fiche->DefinirEditeurs(&editeurs);
    AfficherPuis(2, false, [&] {
        test::CliquerBouton(*nouveau);
        // Read inside the loop: the list was shown with 2 lines and is recounted while open, once
        // the editor has answered.
        lignes = Fiche->ListeSelection()->NombreLignes();
    });
    EXPECT_EQ(editeurs.Edites, std::vector<TypeGenreEdition>{TypeGenreEdition::EditionSite});
    EXPECT_EQ(lignes, 4); // three sites and the row of none
    EXPECT_EQ(Messages.Messages.size(), 1);
}

// Re-initialises one dialog three times while the sheet changes. The captions depend on the kind,
// the number of courses and the mode, and are worked out again each time.
TEST_F(FicheSelectionEcran, ChaqueFiltreAfficheSonLibelleEtLesBoutonsLibresSuiventLaFiche)
{
    // Every caption of the filter boxes and of the "free" buttons shows the language module's text.
    const QHash<QString, QString> textes = {
        {QStringLiteral("EcrSelecUniquementExtraits"), QStringLiteral("Uniquement les extraits")},
        {QStringLiteral("EcrSelecUniquementExtraites"), QStringLiteral("Uniquement les extraites")},
        {QStringLiteral("EcrSelecUniquementCursusDuPublic"), QStringLiteral("les matières du cursus du public")},
        {QStringLiteral("EcrSelecUniquementCursusAffecteAuPublic"), QStringLiteral("affectées au public")},
        {QStringLiteral("EcrSelecUniquementAvecCapacitesAdequates"), QStringLiteral("avec capacités adéquates")},
        {QStringLiteral("EcrSelecUniquementAvecSiteCompatible"), QStringLiteral("avec un site compatible")},
        {QStringLiteral("EcrSelecUniquementLesIntervenants"), QStringLiteral("les intervenants")},
        {QStringLiteral("EcrSelecUniquementLesNonIntervenants"), QStringLiteral("les non intervenants")},
        {QStringLiteral("EcrSelecUniquementLesEnseignantsAyantUnCoursDeLaMatiere"),
         QStringLiteral("les enseignants de la matière")},
        {QStringLiteral("EcrSelecUniquementLesMatieresDeLEnseignant"), QStringLiteral("les matières de l'enseignant")},
        {QStringLiteral("EcrSelecCompatiblesAvecCursus"), QStringLiteral("compatibles avec le cursus")},
        {QStringLiteral("EcrSelecLibreSurPeriode"), QStringLiteral("Libre sur la période")},
        {QStringLiteral("EcrSelecPartiellementLibreSurPeriode"), QStringLiteral("Partiellement libre sur la période")},
        {QStringLiteral("EcrSelecBtnTotalementLibre"), QStringLiteral("Libre pour tous les cours")},
        {QStringLiteral("EcrSelecBtnPartiellementLibre"), QStringLiteral("Libre pour certains cours")},
    };
    test::TTraductionsEssai traductions;
    // Loaded before the re-initialisation, which writes the captions; texts loaded later would not
    // reach the boxes already labelled.
    ASSERT_TRUE(traductions.Charger(textes));
    // Pairs each filter box with the key of its text. A box added to the dialog needs a line here
    // and its text above.
    const struct
    {
        const char* Case;
        const char* Cle;
    } cases[] = {
        {"CheckBoxCursus", "EcrSelecUniquementCursusDuPublic"},
        {"CheckBoxCursusPersonnalise", "EcrSelecUniquementCursusAffecteAuPublic"},
        {"CheckBoxCapacite", "EcrSelecUniquementAvecCapacitesAdequates"},
        {"CheckBoxSiteCompatible", "EcrSelecUniquementAvecSiteCompatible"},
        {"CheckBoxIntervenant", "EcrSelecUniquementLesIntervenants"},
        {"CheckBoxNonIntervenant", "EcrSelecUniquementLesNonIntervenants"},
        {"CheckBoxProfDeLaMatiere", "EcrSelecUniquementLesEnseignantsAyantUnCoursDeLaMatiere"},
        {"CheckBoxMatiereDuProf", "EcrSelecUniquementLesMatieresDeLEnseignant"},
        {"CheckBoxTypeAdequat", "EcrSelecCompatiblesAvecCursus"},
    };
    Sheet.Cours = 1;
    // One kind is enough for the whole table: the captions are checked whether or not the box is
    // of use to teachers.
    Fiche->ReInitialiserSelection(G::SelectionProfesseurs, false, false, true, 1, true, false);
    for (const auto& c : cases) {
        auto* b = qobject_cast<QCheckBox*>(Fiche->Filtre(QString::fromLatin1(c.Case)));
        ASSERT_NE(b, nullptr) << c.Case;
        EXPECT_EQ(b->text(), textes.value(QString::fromLatin1(c.Cle))) << c.Case;
    }
    // Answers a marker text for a control that is missing or is no button, so the comparison fails
    // legibly and no null pointer is read.
    auto texte = [this](const char* ANom) {
        auto* b = qobject_cast<QAbstractButton*>(Fiche->Filtre(QString::fromLatin1(ANom)));
        return b != nullptr ? b->text() : QStringLiteral("<absent>");
    };
    // The agreement follows the kind: "extraits" for teachers here, "extraites" for rooms below.
    EXPECT_EQ(texte("CheckBoxExtrait"), QStringLiteral("Uniquement les extraits"));
    EXPECT_EQ(texte("BtnTotalementLibre"), QStringLiteral("Libre sur la période"));
    EXPECT_EQ(texte("BtnPartiellementLibre"), QStringLiteral("Partiellement libre sur la période"));

    // A sheet of two courses being edited: free for all or for some of its courses.
    Sheet.Cours = 2;
    // With two courses the question is no longer whether the period is free, but for how many of
    // the courses: all or some.
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    EXPECT_EQ(texte("CheckBoxExtrait"), QStringLiteral("Uniquement les extraites"));
    EXPECT_EQ(texte("BtnTotalementLibre"), QStringLiteral("Libre pour tous les cours"));
    EXPECT_EQ(texte("BtnPartiellementLibre"), QStringLiteral("Libre pour certains cours"));

    // The same two courses in the creation form: free over the period again.
    Sheet.Mode = 1;
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    EXPECT_EQ(texte("BtnTotalementLibre"), QStringLiteral("Libre sur la période"));
}

// The heading of the "only" filters names what the kind keeps; groups, classes and their parts
// have none; another kind keeps the heading it had.
TEST_F(FicheSelectionEcran, LeTitreDesFiltresUniquementSuitLeGenre)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("EcrSelecUniquementMatieres"), QStringLiteral("Uniquement les matières :")},
                                     {QStringLiteral("EcrSelecUniquementProfesseurs"), QStringLiteral("Uniquement les enseignants :")},
                                     {QStringLiteral("EcrSelecUniquementSalles"), QStringLiteral("Uniquement les salles :")},
                                     {QStringLiteral("EcrSelecUniquementTypes"), QStringLiteral("Uniquement les types :")}}));
    const auto titre = [this] {
        auto* l = qobject_cast<QLabel*>(Fiche->Filtre(QStringLiteral("LabelUniquement")));
        return l != nullptr ? l->text() : QStringLiteral("<absent>");
    };
    // The order of the cases matters for the last one. SelectionSimple sets no heading and keeps
    // the previous one, here the empty heading of the options; placed after the subjects it would
    // have to expect theirs.
    const struct
    {
        G Genre;
        const char* Attendu;
    } cas[] = {
        {G::SelectionSalles, "Uniquement les salles :"},
        {G::SelectionComposantes, "Uniquement les salles :"},
        {G::SelectionMatieres, "Uniquement les matières :"},
        {G::SelectionProfesseurs, "Uniquement les enseignants :"},
        {G::SelectionTypesPourCours, "Uniquement les types :"},
        {G::SelectionGroupes, ""},
        {G::SelectionClasses, ""},
        {G::SelectionTD, ""},
        {G::SelectionOptions, ""},
        {G::SelectionSimple, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        // The same dialog serves every case, so a heading left over from the case before would be
        // seen.
        Fiche->ReInitialiserSelection(c.Genre, false, false, true, 1, true, false);
        EXPECT_EQ(titre(), QString::fromUtf8(c.Attendu));
    }
}

// The civility and hour choices show no "Valider": a double click on a row chooses it and
// validates; a single click only selects.
TEST_F(FicheSelectionEcran, SansBoutonValiderLeDoubleClicSurUneLigneValide)
{
    Fiche->ReInitialiserSelection(G::SelectionSimple, false, false, false, 0, false, false);
    // This kind has no rows of its own here, so the test supplies the texts, once the
    // re-initialisation is done.
    Fiche->ListeSelection()->SetSurTexteCellule([](int32_t, int32_t ALigne) { return QStringLiteral("Ligne %1").arg(ALigne); });
    bool valideVisible = true, ouverteApresClic = false;
    const int32_t h = Fiche->ListeSelection()->HauteurLigneParDefaut() + 1;
    const int32_t resultat = AfficherPuis(
        3, false,
        [&] {
            valideVisible = Fiche->BoutonValider()->isVisible();
            Cliquer(1);
            ouverteApresClic = Fiche->Fenetre()->isVisible();
            // Aims at the line the single click has just selected, so the only new thing is the
            // double click.
            QTest::mouseDClick(Zone(), Qt::LeftButton, {}, QPoint(20, 1 * h + h / 2));
        },
        QRect(300, 200, 40, 20), true);
    EXPECT_FALSE(valideVisible);
    EXPECT_TRUE(ouverteApresClic);
    // The helper cancels only a dialog that is still visible, so mrOk means that the double click
    // had already closed it.
    EXPECT_EQ(resultat, mrOk);
    // Read after the loop has ended: the selection outlives the showing, which is how a caller
    // gets at the chosen rows.
    EXPECT_EQ(Fiche->ListeSelection()->LignesSelectionnees(), QList<int32_t>{1});
}

// Follows one flag through three moments: after the re-initialisation the search is there, after
// the removal and a change of sort it is not, and after the next re-initialisation it is back.
TEST_F(FicheSelectionEcran, SansRechercheSaisieJusquALaProchaineReinitialisation)
{
    Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ZAL"));
    Base.AjouterMatiere(QStringLiteral("Biologie"), QStringLiteral("ABI"));
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    ASSERT_TRUE(bool(Fiche->FaireSurParseur));
    Fiche->SupprimerRechercheSaisie();
    EXPECT_FALSE(bool(Fiche->FaireSurParseur));

    // A sort chosen in the dialog rebuilds its rows: still no type-ahead search.
    bool apresTri = true;
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
        QWidget* tri = Fiche->Fenetre()->findChild<QWidget*>(QStringLiteral("PanelTri"));
        ASSERT_NE(tri, nullptr);
        QTest::mouseClick(tri, Qt::LeftButton, {}, QPoint(30, 5));
        // The rebuild after a change of sort goes through the preparation that normally installs
        // the search; the removal has to survive it.
        test::CliquerItemDuMenu(*Fiche->MenuTri(), *Fiche->MenuTri()->actions().at(1));
        Fiche->MenuTri()->hide();
        apresTri = bool(Fiche->FaireSurParseur);
    });
    EXPECT_FALSE(apresTri);

    // The next use of the dialog has the kind's own search again.
    Fiche->ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    EXPECT_TRUE(bool(Fiche->FaireSurParseur));
}

// A name typed before the dialog opens selects the line the type-ahead search reaches, "Valider"
// then allowed; a name past every line reaches the last, as typing it in the list does; the next
// showing searches nothing.
TEST_F(FicheSelectionEcran, UnNomTapeAvantDOuvrirSelectionneSaLigne)
{
    const uint32_t a = Base.Salle(QStringLiteral("A101"));
    const uint32_t b = Base.Salle(QStringLiteral("B202"));
    const uint32_t c = Base.Salle(QStringLiteral("C303"));
    for (uint32_t s : {a, b, c})
        Sheet.Libre[s] = {1};
    // The lines are A101 (0), B202 (1) and C303 (2). "b" reaches 1 whatever its case, "c3" reaches
    // 2, and "Z" passes all three and stops on the last, 2. The empty text selects nothing and
    // leaves "Valider" disabled.
    const struct
    {
        const char* Texte;
        QList<int32_t> Lignes;
        bool Valider;
    } cas[] = {{"b", {1}, true}, {"B202", {1}, true}, {"c3", {2}, true}, {"", {}, false}, {"Z", {2}, true}};
    for (const auto& k : cas) {
        Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
        ASSERT_EQ(Fiche->NombreLignesAffichees(), 3) << k.Texte;
        Fiche->DefinirRechercheInitiale(QString::fromUtf8(k.Texte));
        QList<int32_t> lignes;
        bool valider = false;
        AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] {
            // Read as soon as the loop runs, without any click or key: the selection was made by
            // the showing itself.
            lignes = Fiche->ListeSelection()->LignesSelectionnees();
            valider = Fiche->BoutonValider()->isEnabled();
        });
        EXPECT_EQ(lignes, k.Lignes) << k.Texte;
        EXPECT_EQ(valider, k.Valider) << k.Texte;
    }
    // Forgotten once shown.
    Fiche->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    Fiche->DefinirRechercheInitiale(QStringLiteral("b"));
    // The empty action is enough: being shown once uses up the name.
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [] {});
    // Starts with a value, so that an action that did not run cannot pass for an empty selection.
    QList<int32_t> ensuite{-1};
    AfficherPuis(Fiche->NombreLignesAffichees(), false, [&] { ensuite = Fiche->ListeSelection()->LignesSelectionnees(); });
    EXPECT_TRUE(ensuite.isEmpty());
}

// Two dialogs in one process, each handed its own rows' source and course sheet: the build of
// each reads its own, whatever the other was handed last, and neither reads a sheet it was not
// given.
TEST(DeuxFichesSelection, ChacuneLitSaSourceEtSaFiche)
{
    // The sources, the sheet and the states are declared before the dialogs, which refer to them
    // without owning them and must be destroyed first.
    test::TSourceSelectionEssai source1, source2;
    test::TFicheSelectionEssai fiche1;
    TEtatSelection e1, e2;
    TFicheSelection d1(e1), d2(e2);
    d1.DefinirSource(&source1);
    d1.DefinirEntreeFiche(&fiche1);
    d2.DefinirSource(&source2);
    EXPECT_EQ(d2.EntreeFiche(), nullptr) << "no sheet unless handed one";
    // Both builds are finished before anything is checked, so the second had its chance to disturb
    // the first. The second also asks for a sheet without having one, and builds all the same.
    for (TFicheSelection* d : {&d1, &d2})
        d->ReInitialiserSelection(G::SelectionSalles, false, false, true, 1, true, false);
    // The source is held by reference, so its address is compared; the sheet is a pointer and may
    // be null.
    EXPECT_EQ(&d1.Contexte().Source, &source1);
    EXPECT_EQ(d1.Contexte().Fiche, &fiche1);
    EXPECT_EQ(&d2.Contexte().Source, &source2);
    EXPECT_EQ(d2.Contexte().Fiche, nullptr);
}

// Two dialogs over two states in one process: the rubric opened and the sort chosen on one are
// not seen by the other, the other's build leaves its rows as they are, and putting one state
// back to its defaults leaves the other's rows and options.
TEST(DeuxFichesSelection, ChacuneGardeSesRubriquesSesOptionsEtSesLignes)
{
    // One source for both dialogs: with the same data on each side, any difference can only come
    // from the two states.
    test::TSourceSelectionEssai source;
    source.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ALG"));
    source.AjouterMatiere(QStringLiteral("Anglais"), QStringLiteral("ANG"));
    TEtatSelection e1, e2;
    TFicheSelection d1(e1), d2(e2);
    d1.DefinirSource(&source);
    d2.DefinirSource(&source);
    d1.ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    d1.OuvrePremierCumul();
    ASSERT_EQ(d1.NombreLignesAffichees(), 3) << "the letter rubric and its two subjects";
    // Written straight into the state, without a rebuild: the rows of the first dialog stay as
    // they are, and only the option may be seen to leak.
    e1.OptionsSelectionParGenre[size_t(G::SelectionMatieres)].RangDuTri2 = 1;

    d2.ReInitialiserSelection(G::SelectionMatieres, false, false, false, 0, true, false);
    EXPECT_EQ(d2.NombreLignesAffichees(), 1) << "the rubric opened on the first stays folded on the second";
    EXPECT_EQ(e2.OptionsSelectionParGenre[size_t(G::SelectionMatieres)].RangDuTri2, 0u);
    // Checked again after the second build: a shared table would now hold that build's single
    // line.
    EXPECT_EQ(d1.NombreLignesAffichees(), 3) << "the second's build leaves the first's rows";

    // Empties the rows of the second state as well as resetting its options; the first must keep
    // its 3 rows and its sort of 1.
    ReinitialiserOptionsSelection(e2);
    EXPECT_EQ(e2.Table().NombreLignesAffichees(), 0u);
    EXPECT_EQ(e1.Table().NombreLignesAffichees(), 3u) << "the second's reset leaves the first's rows";
    EXPECT_EQ(e1.OptionsSelectionParGenre[size_t(G::SelectionMatieres)].RangDuTri2, 1u);
}

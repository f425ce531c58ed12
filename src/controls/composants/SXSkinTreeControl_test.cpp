// The tree of choices driven through its calls and through the mouse on its view: folding,
// greying down a branch and back, the rules of linked boxes and radio buttons, greyed nodes
// ignoring clicks, lookups by unknown identifiers, the shared order and the refused drags,
// and the vertical bar of drag mode.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/composants/ImagesNoeud.h"
#include "controls/composants/OrdresNodeTreeControl.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/composants/SXSkinTreeControlFixe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace orv {
namespace {

using T = TypeControlNoeud;

// Each test gets its own new tree in A, so options, nodes and selection never carry over from one
// test to the next. The tree stays hidden until Montrer is called.
class Arbre : public ::testing::Test
{
protected:
    // FairePossede hands over an owning pointer, so the tree is destroyed with the fixture, after
    // the local variables of the test body are gone.
    Possede<TSXSkinTreeControl> A = FairePossede<TSXSkinTreeControl>();

    // Must come before any helper that uses a position on the screen. The fixed size makes it
    // predictable which nodes fit, and processEvents lets the pending show and layout events run
    // before positions are read.
    void Montrer()
    {
        A->resize(260, 300);
        A->show();
        QApplication::processEvents();
    }
    // Gives a point in the viewport's coordinates, at mid-height of the node's row. The default
    // shift of 6 pixels from the left edge lands on the box of a node; tests pass 20 or 40 to land
    // on its text instead.
    QPoint Centre(TNoeudArbre* ANoeud, int ADecalage = 6) const
    {
        const QRect r = A->TreeControl()->visualItemRect(ANoeud);
        return QPoint(r.left() + ADecalage, r.center().y());
    }
    // The click goes to the viewport because an item view receives its mouse events there, and
    // because Centre answers in the viewport's coordinates.
    void Cliquer(TNoeudArbre* ANoeud)
    {
        QTest::mouseClick(A->TreeControl()->viewport(), Qt::LeftButton, {}, Centre(ANoeud));
    }
    // The size is fixed at construction and the slots are then filled by index, so {20, 10, 30}
    // puts 20 at index 0, 10 at index 1 and 30 at index 2.
    static TOrdresNodeTreeControl Ordres(std::initializer_list<int32_t> AElements)
    {
        TOrdresNodeTreeControl ordres(int(AElements.size()));
        int i = 0;
        for (int32_t e : AElements)
            ordres.SetElement(i++, e);
        return ordres;
    }
};

// Both options are set before the nodes are added, so this checks the state a node takes as
// children arrive, not the effect of changing an option on a filled tree.
TEST_F(Arbre, DeploiementSelonToutDeployeEtAvecChoixReduction)
{
    struct TCas
    {
        bool ToutDeploye;
        bool AvecChoixReduction;
        bool Ouvert;
    };
    // Only the first row leaves the nodes folded: folding is offered and not everything is to be
    // open. In the third row folding is not offered, so the nodes are open even though ToutDeploye
    // is false.
    for (const TCas& cas : {TCas{false, true, false}, TCas{true, true, true}, TCas{false, false, true}}) {
        auto arbre = FairePossede<TSXSkinTreeControl>();
        arbre->SetToutDeploye(cas.ToutDeploye);
        arbre->SetAvecChoixReduction(cas.AvecChoixReduction);
        TNoeudArbre* tete = arbre->AjouterElement(nullptr, T::cCaseCocher, true, "Tête", 1);
        TNoeudArbre* milieu = arbre->AjouterElement(tete, T::cCaseCocher, true, "Milieu", 2);
        arbre->AjouterElement(milieu, T::cCaseCocher, true, "Feuille", 3);
        EXPECT_EQ(tete->isExpanded(), cas.Ouvert);
        EXPECT_EQ(milieu->isExpanded(), cas.Ouvert);
    }
}

TEST_F(Arbre, ValiditeDescendEtRevient)
{
    // The shape is label > 1, then 1 > 2 > 3 and 1 > 4 > 5. At first 2, 3 and 5 are ticked while 1
    // and 4 are not, which separates a node's own tick from its validity.
    TNoeudArbre* libelle = A->AjouterLibelle(nullptr, "Familles");
    A->AjouterElement(libelle, T::cCaseCocher, false, "Classes", 1);
    TNoeudArbre* tete = A->GetNoeudParIdent(1);
    TNoeudArbre* fils = A->AjouterElement(tete, T::cCaseCocher, true, "6e", 2);
    A->AjouterElement(fils, T::cCaseCocher, true, "6e A", 3);
    TNoeudArbre* autre = A->AjouterElement(tete, T::cCaseCocher, false, "5e", 4);
    A->AjouterElement(autre, T::cCaseCocher, true, "5e A", 5);
    // Under a label, valid whatever its tick.
    EXPECT_TRUE(A->GetValideParIdent(1));
    EXPECT_FALSE(A->GetValideParIdent(2)); // its head is not ticked
    // Validity looks at the boxes above a node, not at its own tick. Ticking 1 therefore makes 4
    // valid although 4 is unticked, and makes 3 valid through 2, which is ticked.
    A->SetCheckParIdent(1, true);
    EXPECT_TRUE(A->GetValideParIdent(2));
    EXPECT_TRUE(A->GetValideParIdent(3));
    EXPECT_TRUE(A->GetValideParIdent(4));
    EXPECT_FALSE(A->GetValideParIdent(5)); // its own parent, 5e, is not ticked
    // Unticking the head greys the whole branch at every depth, including 3, whose direct parent 2
    // was ticked.
    A->SetCheckParIdent(1, false);
    for (int32_t ident : {2, 3, 4, 5})
        EXPECT_FALSE(A->GetValideParIdent(ident)) << ident;
    // The text colour follows the same validity, and is compared with the colours held in the
    // node's own data.
    EXPECT_EQ(A->CouleurTexteDe(A->GetNoeudParIdent(3)), A->GetDataParIdent(3)->FontColorNonValide);
    // Ticking the head again makes 3 valid without touching 2, so the tick of 2 survived being
    // greyed. 5 stays greyed because 4 is still unticked.
    A->SetCheckParIdent(1, true);
    EXPECT_TRUE(A->GetValideParIdent(3));
    EXPECT_FALSE(A->GetValideParIdent(5));
    EXPECT_EQ(A->CouleurTexteDe(A->GetNoeudParIdent(3)), A->GetDataParIdent(3)->FontColorValide);
}

TEST_F(Arbre, CasesLieesGardentUneCoche)
{
    TNoeudArbre* groupe = A->AjouterLibelle(nullptr, "Tri");
    // Of the three linked boxes only 2 starts ticked, so unticking it would leave the group with
    // none.
    for (int32_t i : {1, 2, 3})
        A->AjouterElement(groupe, T::cCaseCocherLier, i == 2, QString::number(i), i);
    A->SetCheckParIdent(2, false); // the only ticked one
    EXPECT_FALSE(A->GetCheckParIdent(2));
    EXPECT_TRUE(A->GetCheckParIdent(1)); // the first other of its group
    // With 3 ticked, unticking 1 leaves a tick in the group. No replacement is needed, so 2 must
    // stay unticked.
    A->SetCheckParIdent(3, true);
    A->SetCheckParIdent(1, false); // another one is ticked
    EXPECT_FALSE(A->GetCheckParIdent(1));
    EXPECT_TRUE(A->GetCheckParIdent(3));
    EXPECT_FALSE(A->GetCheckParIdent(2));

    // The group is made of the boxes under one parent: the tick on 3 under the first label does
    // not count here. With no other box to take the tick over, unticking 9 has no effect.
    TNoeudArbre* seul = A->AjouterLibelle(nullptr, "Seul");
    A->AjouterElement(seul, T::cCaseCocherLier, true, "Unique", 9);
    A->SetCheckParIdent(9, false);
    EXPECT_TRUE(A->GetCheckParIdent(9));
}

TEST_F(Arbre, BoutonsRadio)
{
    TNoeudArbre* groupe = A->AjouterLibelle(nullptr, "Format");
    A->AjouterElement(groupe, T::cRadioBouton, true, "A4", 1);
    A->AjouterElement(groupe, T::cRadioBouton, false, "A3", 2);
    Montrer();
    // Clicking an unticked button moves the tick: 2 gains it and 1 loses it in the same click.
    Cliquer(A->GetNoeudParIdent(2));
    EXPECT_TRUE(A->GetCheckParIdent(2));
    EXPECT_FALSE(A->GetCheckParIdent(1));
    // A second click must not behave as it would on a plain box, which would toggle off and leave
    // the group without a choice.
    Cliquer(A->GetNoeudParIdent(2)); // already ticked
    EXPECT_TRUE(A->GetCheckParIdent(2));
    // Unticking by a call is refused as well. The only way to clear a radio button is to tick
    // another one of its group, as the next call does.
    A->SetCheckParIdent(2, false);
    EXPECT_TRUE(A->GetCheckParIdent(2));
    A->SetCheckParIdent(1, true);
    EXPECT_TRUE(A->GetCheckParIdent(1));
    EXPECT_FALSE(A->GetCheckParIdent(2));
}

TEST_F(Arbre, ClicSurUnNoeudGriseIgnore)
{
    TNoeudArbre* tete = A->AjouterElement(nullptr, T::cCaseCocher, false, "Tête", 1);
    // This box is greyed because its parent is unticked, not because of a setting of its own.
    A->AjouterElement(tete, T::cCaseCocher, false, "Grisé", 2);
    Montrer();
    // The click on the greyed node must change neither its tick nor the selection, hence the check
    // that nothing is selected.
    Cliquer(A->GetNoeudParIdent(2));
    EXPECT_FALSE(A->GetCheckParIdent(2));
    EXPECT_EQ(A->Selected(), nullptr);
    // The click on the head both ticks and selects it. That makes the child valid, so the very
    // same click that was ignored above now ticks it.
    Cliquer(tete);
    EXPECT_TRUE(A->GetCheckParIdent(1));
    EXPECT_EQ(A->Selected(), tete);
    Cliquer(A->GetNoeudParIdent(2));
    EXPECT_TRUE(A->GetCheckParIdent(2));
}

TEST_F(Arbre, IdentifiantsInconnusEtLibellesSeuls)
{
    A->AjouterLibelle(nullptr, "Familles");
    A->AjouterLibelle(A->GetNoeudParIdent(-1), "Sous-famille");
    // An unknown identifier answers KSansOrdre, the lowest 32-bit integer, which cannot be
    // mistaken for a position since positions count from 0.
    EXPECT_EQ(A->GetOrdreParIdent(77), TSXSkinTreeControl::KSansOrdre);
    EXPECT_EQ(A->GetOrdreParIdent(77), -2147483648);
    EXPECT_FALSE(A->GetCheckParIdent(77));
    EXPECT_FALSE(A->GetValideParIdent(77));
    // The data of an unknown identifier is a null pointer, so a caller must test it before reading
    // a field.
    EXPECT_EQ(A->GetDataParIdent(77), nullptr);
    // Labels count as nodes but not as clickable ones: two labels give an empty list of
    // identifiers and a node count of 2.
    EXPECT_TRUE(A->IdentsNoeudsCliquables().isEmpty());
    EXPECT_EQ(A->NombreNoeuds(), 2);
    A->EffaceTout();
    EXPECT_EQ(A->NombreNoeuds(), 0);
}

// Inserer moves an element already in the order to just before or just after another one, and
// answers whether anything changed.
TEST(OrdresNodeTreeControl, Inserer)
{
    struct TCas
    {
        int32_t Origine, Cible;
        bool Avant;
        bool Resultat;
        QList<int32_t> Apres;
    };
    // Moving 30 before 10 turns {10, 20, 30} into {30, 10, 20}. Moving 10 before 20 answers false
    // because it already stands there. An unknown origin, an unknown target and an element moved
    // onto itself also answer false, and each of these leaves the sequence untouched.
    for (const TCas& cas : {TCas{30, 10, true, true, {30, 10, 20}}, TCas{10, 20, true, false, {10, 20, 30}},
                            TCas{10, 20, false, true, {20, 10, 30}}, TCas{10, 30, false, true, {20, 30, 10}},
                            TCas{99, 10, true, false, {10, 20, 30}}, TCas{10, 99, true, false, {10, 20, 30}},
                            TCas{20, 20, true, false, {10, 20, 30}}}) {
        // The order is rebuilt for every row because Inserer changes it in place; otherwise a row
        // would depend on the ones before it.
        TOrdresNodeTreeControl ordres(3);
        ordres.SetElement(0, 10);
        ordres.SetElement(1, 20);
        ordres.SetElement(2, 30);
        EXPECT_EQ(ordres.Inserer(cas.Origine, cas.Cible, cas.Avant), cas.Resultat) << cas.Origine << ' ' << cas.Cible;
        EXPECT_EQ(ordres.Items(), cas.Apres) << cas.Origine << ' ' << cas.Cible;
    }
    // Slots that were never set hold -1, and IndiceDe also answers -1 for an element it does not
    // find. Index 2 is the first one past the end of a two-slot order.
    TOrdresNodeTreeControl vide(2);
    EXPECT_EQ(vide.Items(), (QList<int32_t>{-1, -1}));
    EXPECT_EQ(vide.IndiceDe(5), -1);
    EXPECT_FALSE(vide.IndiceValide(2));
}

TEST_F(Arbre, OrdreAfficheEtDeplacementsRefuses)
{
    // The sequence deliberately differs from the order in which the nodes are added below, so that
    // a tree which ignored it would show 10 before 20.
    TOrdresNodeTreeControl ordres = Ordres({20, 10, 30});
    TOrdresNodeTreeControl autres = Ordres({1});
    A->SetAvecGlisserDeplacer(true);
    // The last two arguments are the shared order and the node's element in it. The nodes receive
    // the address of the order, so a move made in the tree can be read back from ordres.
    TNoeudArbre* a = A->AjouterElement(nullptr, T::cCaseCocher, true, "Dix", 10, &ordres, 10);
    TNoeudArbre* b = A->AjouterElement(nullptr, T::cCaseCocher, true, "Vingt", 20, &ordres, 20);
    TNoeudArbre* c = A->AjouterElement(nullptr, T::cCaseCocher, true, "Trente", 30, &ordres, 30);
    // The identifier and the element are separate values: this child has identifier 21 but element
    // 20. It shares its parent's order, so only its being a descendant can refuse the drag of b
    // onto it.
    TNoeudArbre* fils = A->AjouterElement(b, T::cCaseCocher, true, "Fils", 21, &ordres, 20);
    TNoeudArbre* etranger = A->AjouterElement(nullptr, T::cCaseCocher, true, "Autre", 40, &autres, 1);
    TNoeudArbre* libre = A->AjouterElement(nullptr, T::cCaseCocher, true, "Libre", 50);
    // Shown in the order's sequence.
    EXPECT_EQ(A->TreeControl()->topLevelItem(0), b);
    EXPECT_EQ(A->TreeControl()->topLevelItem(1), a);
    // The position is counted from 0, so 30 is at index 2 of {20, 10, 30}.
    EXPECT_EQ(A->GetOrdreParIdent(30), 2);
    // The three refused drags: onto a descendant, another order, an unordered node.
    EXPECT_EQ(A->CibleDepot(b, fils), nullptr);
    EXPECT_EQ(A->CibleDepot(a, etranger), nullptr);
    EXPECT_EQ(A->CibleDepot(a, libre), nullptr);
    // An accepted drop answers the target node itself, and null stands for a refusal. Here both
    // nodes are top-level and share ordres.
    EXPECT_EQ(A->CibleDepot(a, c), c);
    // A drag by the mouse from a node's text onto the top half of another.
    Montrer();
    QWidget* vue = A->TreeControl()->viewport();
    QTest::mousePress(vue, Qt::LeftButton, {}, Centre(c, 40));
    QTest::mouseMove(vue, Centre(b, 40) - QPoint(0, 3));
    // The event is built by hand to state that the left button is held during the move. The point
    // is 3 pixels above the middle of b, in its top half, so the drop goes before b.
    QMouseEvent deplacement(QEvent::MouseMove, Centre(b, 40) - QPoint(0, 3), vue->mapToGlobal(Centre(b, 40)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &deplacement);
    EXPECT_FALSE(A->TreeControl()->LigneInsertion().isEmpty());
    // The line is only a preview; the order changes on release, which also removes the line.
    // Putting 30 before 20 turns {20, 10, 30} into {30, 20, 10}.
    QTest::mouseRelease(vue, Qt::LeftButton, {}, Centre(b, 40) - QPoint(0, 3));
    EXPECT_EQ(ordres.Items(), (QList<int32_t>{30, 20, 10}));
    EXPECT_EQ(A->TreeControl()->topLevelItem(0), c);
    EXPECT_TRUE(A->TreeControl()->LigneInsertion().isEmpty());
    // Refused: no line, no move.
    QTest::mousePress(vue, Qt::LeftButton, {}, Centre(a, 40));
    // The target belongs to autres while a belongs to ordres, so hovering shows no line and the
    // release leaves the sequence as the first drag made it.
    QMouseEvent versEtranger(QEvent::MouseMove, Centre(etranger, 40), vue->mapToGlobal(Centre(etranger, 40)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &versEtranger);
    EXPECT_TRUE(A->TreeControl()->LigneInsertion().isEmpty());
    QTest::mouseRelease(vue, Qt::LeftButton, {}, Centre(etranger, 40));
    EXPECT_EQ(ordres.Items(), (QList<int32_t>{30, 20, 10}));
}

TEST_F(Arbre, BoutonsMonterDescendre)
{
    TOrdresNodeTreeControl ordres = Ordres({1, 2, 3});
    A->SetAvecGlisserDeplacer(true);
    for (int32_t i : {1, 2, 3})
        A->AjouterElement(nullptr, T::cCaseCocher, true, QString::number(i), i, &ordres, i);
    // The buttons follow the selected node's place: 1 comes first, so it can go down but not up.
    A->SetSelected(A->GetNoeudParIdent(1));
    EXPECT_FALSE(A->BoutonHaut()->isEnabled());
    EXPECT_TRUE(A->BoutonBas()->isEnabled());
    // Moving down swaps the node with the next one, {1, 2, 3} to {2, 1, 3}, and the selection must
    // stay on the moved node so that the buttons can be pressed repeatedly.
    A->Descendre();
    EXPECT_EQ(ordres.Items(), (QList<int32_t>{2, 1, 3}));
    EXPECT_EQ(A->Selected(), A->GetNoeudParIdent(1));
    // The first call brings 1 back to the top; the second finds it already first and must change
    // nothing.
    A->Monter();
    A->Monter();
    EXPECT_EQ(ordres.Items(), (QList<int32_t>{1, 2, 3}));
}

TEST_F(Arbre, BarreVerticaleSelonLeModeGlisser)
{
    A->AjouterElement(nullptr, T::cCaseCocher, true, "Seul", 1);
    // A single node fits in the height given by Montrer, so there is nothing to scroll.
    Montrer();
    EXPECT_FALSE(A->VScrollBar()->isVisible());
    EXPECT_FALSE(A->BoutonHaut()->isVisible());
    // Drag mode keeps the bar in view even with nothing to scroll, but disabled, and shows the
    // arrow buttons.
    A->SetAvecGlisserDeplacer(true);
    EXPECT_TRUE(A->VScrollBar()->isVisible());
    EXPECT_FALSE(A->VScrollBar()->isEnabled());
    EXPECT_TRUE(A->BoutonHaut()->isVisible());
    // Adds identifiers 2 to 59, which makes 59 nodes with the first one, more than the view can
    // show. The events are then processed so that the bar is up to date before it is read.
    for (int i = 2; i < 60; ++i)
        A->AjouterElement(nullptr, T::cCaseCocher, true, QString::number(i), i);
    QApplication::processEvents();
    EXPECT_TRUE(A->VScrollBar()->isEnabled());
    // Outside drag mode the bar depends on the content alone, and the 59 nodes still overflow.
    A->SetAvecGlisserDeplacer(false);
    EXPECT_TRUE(A->VScrollBar()->isVisible()); // needed now
}

// The skin gives its CouleurMoyen1 to the control and its border, and its dark colour to the
// insertion line unless TraitInsertionSkin is off.
TEST_F(Arbre, SkinCouleursEtTraitInsertion)
{
    TJeuxCouleurs azur;
    // An assertion that stops the test is used because the later comparisons mean nothing if the
    // colour set was not found.
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(azur);
    // Before a skin is given, the border takes its colour from the grey set.
    EXPECT_EQ(A->Arrondi().CouleurBordure().CouleurActive(), JeuxCouleursGris().CouleurMoyen1);
    // The control and its inner view each expose the insertion colour, and the two must agree
    // because it is the view that paints the line.
    EXPECT_EQ(A->CouleurTraitInsertion(), A->TreeControl()->CouleurTraitInsertion);
    A->SetSXSkinData(&skin);
    EXPECT_EQ(A->palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurMoyen1));
    EXPECT_EQ(A->Arrondi().CouleurBordure().CouleurActive(), azur.CouleurMoyen1);
    EXPECT_EQ(A->Arrondi().CouleurBordure().CouleurInactive(), azur.CouleurMoyen1);
    EXPECT_EQ(A->CouleurTraitInsertion(), QColorDeCouleur(azur.CouleurSombre));

    // The option is turned off and the colour chosen before the skin arrives, so this proves that
    // applying a skin does not overwrite the caller's red.
    TSXSkinTreeControl propre;
    propre.SetTraitInsertionSkin(false);
    propre.SetCouleurTraitInsertion(Qt::red);
    propre.SetSXSkinData(&skin);
    EXPECT_EQ(propre.CouleurTraitInsertion(), QColor(Qt::red));
}

TEST(ImagesNoeud, NomParGenreEtEtat)
{
    struct Cas
    {
        TypeControlNoeud Type;
        bool Coche, Valide, Enfonce;
        const char* Nom;
    };
    // Plain and linked boxes share the same picture names. Pressed counts only while the node is
    // valid, so an invalid node gets its inactive picture either way, and a label has one name
    // whatever its states.
    const Cas cas[] = {
        {T::cCaseCocher, true, true, false, "BoiteCocheeActive"},
        {T::cCaseCocherLier, false, true, false, "BoiteNonCocheeActive"},
        {T::cCaseCocher, true, true, true, "BoiteCocheeEnfoncee"},
        {T::cCaseCocherLier, false, true, true, "BoiteNonCocheeEnfoncee"},
        // A greyed box is never shown pressed.
        {T::cCaseCocher, true, false, true, "BoiteCocheeInactive"},
        {T::cCaseCocher, false, false, false, "BoiteNonCocheeInactive"},
        {T::cRadioBouton, true, true, false, "BoutonRadioCocheActif"},
        {T::cRadioBouton, false, true, true, "BoutonRadioNonCocheEnfonce"},
        {T::cRadioBouton, true, false, false, "BoutonRadioCocheInactif"},
        {T::cRadioBouton, false, false, true, "BoutonRadioNonCocheInactif"},
        {T::cLibelle, true, true, true, "DeploiementIcone"},
        {T::cLibelle, false, false, false, "DeploiementIcone"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomImageNoeud(c.Type, c.Coche, c.Valide, c.Enfonce), QLatin1String(c.Nom))
            << int(c.Type) << c.Coche << c.Valide << c.Enfonce;
}

// The boxes are recoloured to the skin with the tree; a greyed box stays grey.
TEST_F(Arbre, CasesAuxCouleursDuSkin)
{
    TJeuxCouleurs azur;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(azur);
    // The head is left unticked so that its child is greyed, giving one active and one inactive
    // box in the same tree.
    TNoeudArbre* tete = A->AjouterElement(nullptr, T::cCaseCocher, false, QStringLiteral("Tete"), 1);
    TNoeudArbre* fils = A->AjouterElement(tete, T::cCaseCocher, true, QStringLiteral("Fils"), 2);
    // Samples the left edge at mid-height of the 11 by 11 picture, which is a pixel of the box's
    // border. The picture is asked for again at each call, so a change of skin is seen.
    const auto bord = [&](TNoeudArbre* ANoeud) { return A->ImageDe(ANoeud).pixmap(11, 11).toImage().pixelColor(0, 5); };
    EXPECT_EQ(bord(tete), QColorDeCouleur(JeuxCouleursReference().CouleurFoncee));
    A->SetSXSkinData(&skin);
    EXPECT_EQ(bord(tete), QColorDeCouleur(azur.CouleurFoncee));
    EXPECT_EQ(bord(fils), QColor(128, 128, 128));
}

// The rounded corners follow the bars: none without bars, bottom right and top right beside the
// vertical bar, but not top right when the arrow buttons stand above it.
TEST_F(Arbre, CoinsArrondisSelonLesBarres)
{
    using K = TCoinsArrondisKind;
    Montrer();
    EXPECT_EQ(A->Arrondi().CoinsArrondis(), TCoinsArrondis());
    // Forty rows overflow the view and bring up the vertical bar, which the assertion below
    // confirms before the corners are compared.
    for (int i = 0; i < 40; ++i)
        A->AjouterElement(nullptr, T::cCaseCocher, true, QString::number(i), i);
    QApplication::processEvents();
    ASSERT_TRUE(A->VScrollBar()->isVisible());
    EXPECT_EQ(A->Arrondi().CoinsArrondis(), TCoinsArrondis(K::akHautDroit) | K::akBasDroit);
    // The arrow buttons now take the top right corner, so only the bottom right one stays rounded.
    A->SetAvecGlisserDeplacer(true);
    EXPECT_EQ(A->Arrondi().CoinsArrondis(), TCoinsArrondis(K::akBasDroit));
}

// With AvecChoixReduction each node shows its expand picture; the one under the mouse swells,
// and only that one; without children a node shows the empty picture.
TEST_F(Arbre, ImagesDeDeploiementEtNoeudSurvole)
{
    using E = TSXSkinTreeControl::TEtatDeploiement;
    A->SetAvecChoixReduction(true);
    TNoeudArbre* ouvert = A->AjouterLibelle(nullptr, "Ouvert");
    A->AjouterElement(ouvert, T::cCaseCocher, true, "Fils", 1);
    TNoeudArbre* ferme = A->AjouterLibelle(nullptr, "Fermé");
    A->AjouterElement(ferme, T::cCaseCocher, true, "Fils fermé", 2);
    // Folded explicitly so that the test has one open and one closed parent whatever state nodes
    // take when they are added.
    ferme->setExpanded(false);
    TNoeudArbre* feuille = A->GetNoeudParIdent(1);
    Montrer();
    EXPECT_EQ(A->EtatDeploiementDe(ouvert), E::Ouvert);
    EXPECT_EQ(A->EtatDeploiementDe(ferme), E::Ferme);
    EXPECT_EQ(A->EtatDeploiementDe(feuille), E::Vide);
    // The swollen pictures have the same 9 by 16 size as the others, so hovering does not change
    // the room a picture takes.
    for (E etat : {E::Vide, E::Ferme, E::Ouvert, E::OuvertGonfle, E::FermeGonfle}) {
        EXPECT_EQ(A->ImageDeploiement(etat).width(), 9) << int(etat);
        EXPECT_EQ(A->ImageDeploiement(etat).height(), 16) << int(etat);
    }
    // Aucun has no picture at all, unlike Vide, which is a real picture of the common size.
    EXPECT_TRUE(A->ImageDeploiement(E::Aucun).isNull());

    // Sends a move with no button held, which is hovering and not a drag.
    auto survoler = [&](QPoint APoint) {
        QMouseEvent e(QEvent::MouseMove, APoint, A->TreeControl()->viewport()->mapToGlobal(APoint), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(A->TreeControl()->viewport(), &e);
    };
    // The item's rectangle starts after the indentation, so half an indent to its left is the
    // middle of the column that holds the expand picture.
    auto bouton = [&](TNoeudArbre* ANoeud) {
        const QRect r = A->TreeControl()->visualItemRect(ANoeud);
        return QPoint(r.left() - A->Indent() / 2, r.center().y());
    };
    survoler(bouton(ferme));
    EXPECT_EQ(A->HotNode(), ferme);
    EXPECT_EQ(A->EtatDeploiementDe(ferme), E::FermeGonfle);
    EXPECT_EQ(A->EtatDeploiementDe(ouvert), E::Ouvert);
    // Going straight from one picture to the other must also bring the first back to its normal
    // state.
    survoler(bouton(ouvert));
    EXPECT_EQ(A->EtatDeploiementDe(ouvert), E::OuvertGonfle);
    EXPECT_EQ(A->EtatDeploiementDe(ferme), E::Ferme);
    // Over a node's text, or over the picture of a node without children: nothing swells.
    survoler(Centre(ouvert, 20));
    EXPECT_EQ(A->HotNode(), nullptr);
    // A node without children has a picture in that column too, but the empty one, so it must not
    // become the hot node.
    survoler(bouton(feuille));
    EXPECT_EQ(A->HotNode(), nullptr);

    // Without AvecChoixReduction, no pictures.
    A->SetAvecChoixReduction(false);
    EXPECT_EQ(A->EtatDeploiementDe(ouvert), E::Aucun);
}

// A node with a hint of its own shows it over its text, and the hint goes when the mouse leaves
// the text.
TEST_F(Arbre, BulleParNoeud)
{
    A->SetAvecChoixReduction(true);
    TNoeudArbre* tete = A->AjouterLibelle(nullptr, "Tête");
    TNoeudArbre* avec = A->AjouterElement(tete, T::cCaseCocher, true, "Avec bulle", 1);
    TNoeudArbre* sans = A->AjouterElement(tete, T::cCaseCocher, true, "Sans bulle", 2);
    // The hint is switched on by AvecHint and its words are set apart in TexteHint; the other node
    // keeps the defaults.
    avec->Data().AvecHint = true;
    avec->Data().TexteHint = QStringLiteral("Les cours de la classe");
    Montrer();
    auto survoler = [&](QPoint APoint) {
        QMouseEvent e(QEvent::MouseMove, APoint, A->TreeControl()->viewport()->mapToGlobal(APoint), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(A->TreeControl()->viewport(), &e);
    };
    survoler(Centre(avec, 20));
    EXPECT_EQ(A->NodeHintCourant(), avec);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Les cours de la classe"));
    EXPECT_TRUE(QToolTip::isVisible());
    // The current hint node is cleared at once, but the window takes a moment to vanish, so its
    // disappearance is waited for, up to 2000 milliseconds.
    survoler(Centre(sans, 20));
    EXPECT_EQ(A->NodeHintCourant(), nullptr);
    // The hint window goes after its short fade.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

// GetNodeAt answers the node at a point of the view; Select selects it and updates the arrows.
TEST_F(Arbre, GetNodeAtEtSelect)
{
    TOrdresNodeTreeControl ordres = Ordres({1, 2});
    A->SetAvecGlisserDeplacer(true);
    TNoeudArbre* un = A->AjouterElement(nullptr, T::cCaseCocher, true, "Un", 1, &ordres, 1);
    TNoeudArbre* deux = A->AjouterElement(nullptr, T::cCaseCocher, true, "Deux", 2, &ordres, 2);
    Montrer();
    const QPoint p = Centre(deux, 20);
    EXPECT_EQ(A->GetNodeAt(p.x(), p.y()), deux);
    // A height of 1000 is far below the last node and the 300-pixel control, where no node
    // answers.
    EXPECT_EQ(A->GetNodeAt(p.x(), 1000), nullptr);
    // The Shift modifier does not prevent the selection here. As deux is last in its order, only
    // the up button is enabled.
    A->Select(deux, Qt::ShiftModifier);
    EXPECT_EQ(A->Selected(), deux);
    EXPECT_TRUE(A->BoutonHaut()->isEnabled());
    EXPECT_FALSE(A->BoutonBas()->isEnabled());
    A->Select(un);
    EXPECT_EQ(A->Selected(), un);
    EXPECT_FALSE(A->BoutonHaut()->isEnabled());
    EXPECT_TRUE(A->BoutonBas()->isEnabled());
}

} // namespace
} // namespace orv

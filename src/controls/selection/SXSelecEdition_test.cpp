// The selection box's editing: the pencil key, the "Nouveau" button and the creation row, the
// deletion of the selected items, the double click that validates a single check, and the
// general check mark that sets the whole selection.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

namespace orv {

namespace {

using O = TypeOptionSelec;
// Each box in these tests is built against this rectangle, the one it places itself beside when it
// opens.
const QRect BoutonEdition(150, 150, 60, 20);
using test::Lancer;

// Records the edits asked; a new item is appended, deleted items go.
class TContenuEdition : public test::TContenuEssai
{
public:
    TContenuEdition() : TContenuEssai({"un", "deux", "trois"}) {}
    // OnEdit gives this back unchanged, so a test picks the box's reaction to an edit by setting
    // it before the run.
    TypeResultatEdition Reponse = TypeResultatEdition::cEditionAucune;
    std::vector<std::tuple<int32_t, int32_t, TypeModeEdition>> Editions;
    // The flag is recorded because it is what tells the two ways of creating an item apart: the
    // button passes true, the creation row false.
    std::vector<bool> Nouveaux; // ARectAEviter of each creation
    TTableauEntiers Supprimes;
    bool CocheGenerale = false;

    TypeResultatEdition OnEdit(TSXSelec*, int32_t ARow, int32_t ACol, const QRect&, TypeModeEdition AMode) override
    {
        Editions.emplace_back(ARow, ACol, AMode);
        return Reponse;
    }
    bool OnNew(TSXSelec*, const QRect&, bool ARectAEviter) override
    {
        Nouveaux.push_back(ARectAEviter);
        Textes << QStringLiteral("nouveau");
        return true;
    }
    bool OnDelete(TSXSelec*, const TTableauEntiers& ARows) override
    {
        Supprimes = ARows;
        // Removal goes from the last index to the first so that the indices still to come stay
        // valid. With {0, 2}, "trois" goes first, then "un", and "deux" is left; going forward,
        // index 2 would no longer exist after the first removal. This relies on the rows arriving
        // in increasing order.
        for (auto it = ARows.rbegin(); it != ARows.rend(); ++it)
            Textes.removeAt(*it);
        return true;
    }
    bool OnRequeteCocheGenerale(TSXSelec*, TypeEtatCoche, TTableauEntiers& AAbsolue) override
    {
        CocheGenerale = true;
        // The answer is the whole selection wanted, not a change: the items already checked are
        // listed too, and the box works out the difference from its initial marks.
        AAbsolue.clear();
        for (int32_t i = 0; i < Textes.size(); ++i)
            AAbsolue.push_back(i);
        return true;
    }
};


// Only the double-click event itself is sent, without the press and release that come before it
// when a user does it. The caller therefore clicks the item first.
void DoubleClic(TSXSelec* ABoite, int32_t AItem, int32_t AColonne)
{
    TOzMStringList* liste = ABoite->ListeChoix()->Liste();
    // Items count from 0 below the title lines while the list's rows include them, so the fixed
    // rows are added. With one title line, item 2 is row 3.
    const QPoint centre = liste->CellRect(AColonne, AItem + liste->FixedRows()).center();
    QMouseEvent e(QEvent::MouseButtonDblClick, centre, liste->viewport()->mapToGlobal(centre), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &e);
}

} // namespace

TEST(SelecEdition, CrayonParF2)
{
    struct Cas
    {
        TypeResultatEdition Reponse;
        int32_t NbChoix;
    };
    // The same item is added to the content in both cases. When the edit reports nothing to do,
    // the box keeps its count of 3; when it asks for a rebuild, the box reads the content again
    // and counts 4.
    for (const Cas& c : {Cas{TypeResultatEdition::cEditionAucune, 3}, Cas{TypeResultatEdition::cEditionReconstruire, 4}}) {
        TSXSelec boite(nullptr, BoutonEdition, nullptr);
        boite.SetColonnesEdition({0});
        TContenuEdition contenu;
        contenu.Reponse = c.Reponse;
        Lancer(boite, contenu, {O::cSelecEditableCrayon}, [&](TSXSelec* B) {
            // F2 names no row, so the edit goes to the selected item. This click is what makes row
            // 1 the one expected in the recorded edit.
            test::CliquerItem(B, 1);
            contenu.Textes << QStringLiteral("quatre"); // seen only when the list is rebuilt
            QTest::keyClick(B, Qt::Key_F2);
            EXPECT_EQ(B->NbChoix(), c.NbChoix);
            EXPECT_EQ(B->SelectionPlus(), (TTableauEntiers{1})) << "the selection is kept";
            B->Annuler();
        });
        ASSERT_EQ(contenu.Editions.size(), 1u);
        // Row 1 comes from the click and column 0 from SetColonnesEdition, the only column
        // declared editable.
        EXPECT_EQ(contenu.Editions[0], std::make_tuple(1, 0, TypeModeEdition::tmECrayon));
    }
}

TEST(SelecEdition, BoutonEtLigneNouveau)
{
    TSXSelec boite(nullptr, BoutonEdition, nullptr);
    TContenuEdition contenu;
    Lancer(boite, contenu, {O::cSelecAvecBoutonNouveau, O::cSelecAvecLigneNouveau, O::cSelecAvecCheck}, [&](TSXSelec* B) {
        EXPECT_TRUE(B->BoutonNouveau()->isVisible());
        EXPECT_EQ(B->GetRowIndiceOfNewRow(), 0);
        EXPECT_TRUE(B->IsLigneNouveau(-1));
        test::CliquerBouton(*B->BoutonNouveau());
        EXPECT_EQ(B->NbChoix(), 4);
        // The creation row sits just above the first item, hence -1. Clicking it creates at once,
        // which takes the count from 4 to 5, and leaves no selection behind.
        test::CliquerItem(B, -1, 1); // the creation row
        EXPECT_EQ(B->NbChoix(), 5);
        EXPECT_TRUE(B->SelectionPlus().empty()) << "the creation row is no item";
        B->Annuler();
    });
    EXPECT_EQ(contenu.Nouveaux, (std::vector<bool>{true, false}));
}

TEST(SelecEdition, SuppressionParLaToucheSuppr)
{
    TSXSelec boite(nullptr, BoutonEdition, nullptr);
    TContenuEdition contenu;
    Lancer(boite, contenu, {O::cSelecSupprSansInfoFantome, O::cSelecAvecMultiSelection}, [&](TSXSelec* B) {
        // Two items that are not neighbours, so that the content's removal has to cope with
        // indices that shift.
        B->SetSelectionAbsolue({0, 2});
        QTest::keyClick(B, Qt::Key_Delete);
        EXPECT_EQ(B->NbChoix(), 1);
        EXPECT_TRUE(B->SelectionPlus().empty()) << "rebuilt without the selection";
        B->Annuler();
    });
    EXPECT_EQ(contenu.Supprimes, (TTableauEntiers{0, 2}));
    EXPECT_EQ(contenu.Textes, QStringList{"deux"});
}

TEST(SelecEdition, DoubleClicValideUneCoche)
{
    TSXSelec boite(nullptr, BoutonEdition, nullptr);
    TContenuEdition contenu;
    // The action never calls Valider: the double click alone has to end the run with Ok. The first
    // click checks item 2, and the double click must leave it checked for PlusValide to hold it.
    EXPECT_EQ(Lancer(boite, contenu, {O::cSelecAvecCheck}, [&](TSXSelec* B) {
                  test::CliquerItem(B, 2, 1);
                  DoubleClic(B, 2, 1);
              }),
              SelecResultatOk);
    EXPECT_EQ(contenu.PlusValide, (TTableauEntiers{2}));
    ASSERT_EQ(contenu.Editions.size(), 1u) << "the content is asked for an edit first";

    // An edit handled by the content toggles the item back and does not validate.
    TSXSelec autre(nullptr, BoutonEdition, nullptr);
    TContenuEdition edite;
    // With this answer the edit has used up the double click, so the run goes on and the action
    // must cancel it itself.
    edite.Reponse = TypeResultatEdition::cEditionInvalidate;
    EXPECT_EQ(Lancer(autre, edite, {O::cSelecAvecCheck}, [&](TSXSelec* B) {
                  test::CliquerItem(B, 2, 1);
                  DoubleClic(B, 2, 1);
                  EXPECT_EQ(B->EtatCoche(2), TypeEtatCoche::cEtatDecoche);
                  B->Annuler();
              }),
              SelecResultatAnnule);
}

TEST(SelecEdition, CocheGenerale)
{
    TSXSelec boite(nullptr, BoutonEdition, nullptr);
    boite.SetTaillesLignesTitre({0});
    TContenuEdition contenu;
    // Item 1 starts checked, so setting everything gives {0, 1, 2} as the whole selection but only
    // {0, 2} as additions.
    contenu.Coches = {1};
    Lancer(boite, contenu, {O::cSelecAvecCheck}, [&](TSXSelec* B) {
        test::CliquerItem(B, -1, 0);
        EXPECT_TRUE(contenu.CocheGenerale);
        EXPECT_EQ(B->GetSelectionAbsolue(), (TTableauEntiers{0, 1, 2}));
        EXPECT_EQ(B->SelectionPlus(), (TTableauEntiers{0, 2}));
        B->Annuler();
    });
}

TEST(SelecEdition, NonModaleAutodetruiteRendLaMainAussitot)
{
    // QPointer turns null when its object is destroyed, which lets the test look at the box after
    // it has freed itself.
    QPointer<TSXSelec> boite = CreerBoiteAutodetruite<TSXSelec>(nullptr, BoutonEdition, nullptr);
    test::TContenuEssai contenu({"a"});
    EXPECT_EQ(boite->ExecuterSaisie(&contenu, {O::cSelecAutodetruire}), 0);
    ASSERT_FALSE(boite.isNull());
    EXPECT_TRUE(boite->isVisible());
    // The content belongs to the box from now on: it must not be freed twice.
    boite->RedefinirSaisie(nullptr, {O::cSelecAutodetruire}, false);
    boite->Annuler();
    // A deferred deletion waits for an event loop, and none runs here. Sending the posted events
    // of that type carries it out before the last check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boite.isNull()) << "closed and freed";
}

} // namespace orv

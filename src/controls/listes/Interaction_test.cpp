// The list under the user's hand, driven offscreen: clicks with Shift and Ctrl, keys, dragging
// a row out, type-ahead, the wheel, the context menu, and what the painting asks of the owner.

#include "controls/listes/Fantome.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "controls/testing/MenusEssai.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <vector>

namespace orv {

namespace {

// Ten data rows under one title row, one fixed column and two others; rows 24 high with a line.
struct ListeSouris : ::testing::Test
{
    ListeSouris()
    {
        // Without a frame the viewport has the size given to resize. At 200 pixels high it holds
        // the title row and data rows 1 to 7 in full (8 * 25 = 200), so row 7 is the lowest one a
        // click can aim at without scrolling.
        Liste.SetBorderStyle(TBorderStyle::bsNone);
        Liste.SetColCount(3);
        Liste.InitialiserNombreLignes(10, 0);
        Liste.resize(300, 200);
        Liste.show();
    }

    // The middle of data row N (from 1) in the second column.
    static QPoint Ligne(int32_t AN) { return {90, 25 * AN + 12}; }
    // Press and release go to the viewport, in whose coordinates Ligne gives its points. Row 2 is
    // clicked at y = 25 * 2 + 12 = 62.
    void Clic(int32_t AN, Qt::KeyboardModifiers AShift = Qt::NoModifier)
    {
        QTest::mouseClick(Liste.viewport(), Qt::LeftButton, AShift, Ligne(AN));
    }
    // Sends one raw mouse event, so that a test can stop between press, move and release. ABoutons
    // is the state after the event: the left button for a press or a drag, none for a release. The
    // point may lie outside the viewport, and no modifier is ever sent.
    void Envoyer(QEvent::Type AType, const QPoint& APoint, Qt::MouseButtons ABoutons)
    {
        QMouseEvent e(AType, APoint, Liste.viewport()->mapToGlobal(APoint), Qt::LeftButton, ABoutons, Qt::NoModifier);
        QApplication::sendEvent(Liste.viewport(), &e);
    }
    // Reads the selection through the list's own accessors, whose index runs from 1 to the count
    // included. An empty selection gives an empty vector.
    std::vector<uint32_t> Selection() const
    {
        std::vector<uint32_t> s;
        for (int32_t i = 1; i <= Liste.NombreLignesSelectionnees(); ++i)
            s.push_back(Liste.LigneSelectionnee(i));
        return s;
    }

    // The fixture is built anew for each test, so options, handlers and selection never carry over
    // from one test to the next.
    TOzMStringList Liste;
};

// Without multiple selection, Ctrl still toggles: it clears the row already selected, but on
// another row it replaces the selection instead of adding to it.
TEST_F(ListeSouris, CtrlClicSansSelectionMultiple)
{
    Liste.SetOzMOptions(0);
    Clic(2);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{2});
    Clic(2, Qt::ControlModifier);
    EXPECT_TRUE(Selection().empty());
    Clic(2);
    Clic(5, Qt::ControlModifier);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{5}) << "another row is selected alone";
    Liste.SetOzMOptions(AvecMultiSelec);
    // Row 5 is still selected after the change of options, so this click adds row 2. The rows come
    // back in ascending order, not in the order of the clicks.
    Clic(2, Qt::ControlModifier);
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{2, 5}));
}

TEST_F(ListeSouris, ShiftClicEtendDepuisLaSelection)
{
    int notifications = 0;
    Liste.SurSelection = [&](TOzMCustomAbstractList*) { ++notifications; };
    // With nothing selected, Shift has no row to extend from: the click selects nothing and the
    // owner is not notified.
    Clic(4, Qt::ShiftModifier);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(notifications, 0);
    Clic(4);
    Clic(6, Qt::ControlModifier);
    // The selection is {4, 6}. Extending to row 2 fills the whole span from 2 to 6, including row
    // 5, which was never clicked.
    Clic(2, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{2, 3, 4, 5, 6}));
    Clic(4);
    Clic(7, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{4, 5, 6, 7}));
    // A row the owner refuses stays out.
    Clic(2);
    // The refusal skips row 4 without ending the range: from 2 to 5, rows 2, 3 and 5 are taken.
    Liste.SurRequeteSelection = [](TOzMCustomAbstractList*, const TListCoord& c) { return c.Y != 4; };
    Clic(5, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{2, 3, 5}));
}

// The first Down only selects the current row, 1, and the second one moves to 2. Home goes back to
// row 1, the first data row, never to the title row 0.
TEST_F(ListeSouris, BasSansSelectionSelectionneLaLigneCouranteSansBouger)
{
    ASSERT_TRUE(Selection().empty());
    QTest::keyClick(&Liste, Qt::Key_Down);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{1});
    QTest::keyClick(&Liste, Qt::Key_Down);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{2});
    QTest::keyClick(&Liste, Qt::Key_End);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{10});
    QTest::keyClick(&Liste, Qt::Key_Home);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{1});
}

TEST_F(ListeSouris, UneLigneTireeHorsDeLaListeEstSupprimee)
{
    Liste.SetOzMOptions(AvecSuppression | AvecMultiSelec);
    int suppressions = 0;
    Liste.SurSuppression = [&](TOzMCustomAbstractList*) { ++suppressions; };
    // One drag of row 2: where it is released, the value of SuppressionSimple, and the number of
    // deletions expected. A release over the list deletes only when SuppressionSimple is set; a
    // release outside deletes without it.
    struct Cas
    {
        QPoint Lacher;
        bool SuppressionSimple;
        int Attendu;
    };
    const Cas cas[] = {{Ligne(5), false, 0}, {QPoint(-60, -60), false, 1}, {Ligne(5), true, 1}};
    for (const Cas& c : cas) {
        suppressions = 0;
        Liste.SuppressionSimple = c.SuppressionSimple;
        Envoyer(QEvent::MouseButtonPress, Ligne(2), Qt::LeftButton);
        // Ten pixels each way are enough to start the drag and create the ghost, though the mouse
        // is still over the list.
        Envoyer(QEvent::MouseMove, Ligne(2) + QPoint(10, 10), Qt::LeftButton);
        ASSERT_NE(Liste.Fantome(), nullptr);
        // Colours here hold blue in the high byte and red in the low one, so 0x00800000 is a
        // half-bright blue.
        EXPECT_EQ(Liste.Fantome()->Couleur(), 0x00800000) << "navy over the list";
        Envoyer(QEvent::MouseButtonRelease, c.Lacher, Qt::NoButton);
        EXPECT_EQ(suppressions, c.Attendu);
        EXPECT_EQ(Liste.Fantome(), nullptr);
        // The release must end the drag completely, whether or not it deleted: a mode left behind
        // would spoil the next case, which uses the same list.
        EXPECT_EQ(Liste.ModeState, 0u);
    }
}

TEST_F(ListeSouris, SupprToucheDemandeLaSuppressionDeLaSelection)
{
    std::vector<TListCoord> demandes;
    int suppressions = 0;
    Liste.SurRequeteSuppression = [&](TOzMCustomAbstractList* l, const TListCoord& c) {
        EXPECT_TRUE(l->SuppressionClavier);
        demandes.push_back(c);
        // The request is recorded before the answer, so the first one sees a size of 1 and is
        // refused, and the second sees 2 and is accepted. Hence two requests but a single
        // deletion.
        return demandes.size() > 1;
    };
    Liste.SurSuppression = [&](TOzMCustomAbstractList*) { ++suppressions; };
    QTest::keyClick(&Liste, Qt::Key_Delete);
    EXPECT_TRUE(demandes.empty()) << "nothing selected";
    Liste.SetOzMOptions(AvecSuppression | AvecMultiSelec);
    Clic(3);
    Clic(5, Qt::ControlModifier);
    QTest::keyClick(&Liste, Qt::Key_Delete);
    QTest::keyClick(&Liste, Qt::Key_Delete);
    ASSERT_EQ(demandes.size(), 2u);
    // The request names the first selected row, 3, in column 1.
    EXPECT_EQ(demandes[0], (TListCoord{1, 3}));
    EXPECT_EQ(suppressions, 1);
    // The flag is true only while the key is being handled; the owner can read it in its request
    // handler to tell the keyboard from the mouse.
    EXPECT_FALSE(Liste.SuppressionClavier);
}

TEST_F(ListeSouris, CtrlAltTireUneLignePourLaDeplacer)
{
    Liste.SetOzMOptions(AvecDeplacement | AvecMultiSelec);
    Liste.ShowOzmLigne = true;
    Liste.SurAccederInfoFantome = [](TOzMCustomAbstractList*, int32_t, int32_t ARow) { return QStringLiteral("Ligne %1").arg(ARow); };
    std::vector<QPoint> lachers;
    Liste.SurDeplacement = [&](TOzMCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        lachers.push_back({x, y});
    };
    const Qt::KeyboardModifiers m = Qt::ControlModifier | Qt::AltModifier;
    // Envoyer sends no modifier, and this drag needs Ctrl and Alt on each event, hence a local
    // version.
    auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
        QMouseEvent e(t, p, Liste.viewport()->mapToGlobal(p), Qt::LeftButton, b, m);
        QApplication::sendEvent(Liste.viewport(), &e);
    };
    envoyer(QEvent::MouseButtonPress, Ligne(2), Qt::LeftButton);
    // The move mode is set by the press itself, before any movement; the ghost comes only with the
    // move.
    EXPECT_EQ(Liste.ModeState, AvecDeplacement);
    envoyer(QEvent::MouseMove, Ligne(4), Qt::LeftButton);
    ASSERT_NE(Liste.Fantome(), nullptr);
    envoyer(QEvent::MouseMove, Ligne(5), Qt::LeftButton);
    // The ghost shows the row under the mouse, yellow over the list.
    EXPECT_EQ(Liste.Fantome()->Texte(), QStringLiteral("Ligne 5"));
    EXPECT_EQ(Liste.Fantome()->Couleur(), 0x0000FFFF);
    envoyer(QEvent::MouseButtonRelease, Ligne(5), Qt::NoButton);
    ASSERT_EQ(lachers.size(), 1u);
    // The owner receives the drop point in viewport coordinates: (90, 137) for row 5.
    EXPECT_EQ(lachers[0], Ligne(5));
    EXPECT_EQ(Liste.Fantome(), nullptr);
}

TEST_F(ListeSouris, UnLacherRapideEtProcheNeFaitQueSelectionner)
{
    Liste.SetOzMOptions(AvecSuppression);
    int suppressions = 0;
    Liste.SurSuppression = [&](TOzMCustomAbstractList*) { ++suppressions; };
    Envoyer(QEvent::MouseButtonPress, Ligne(3), Qt::LeftButton);
    // Four pixels each way are too few to start a drag, unlike the ten of the deletion test. The
    // release far outside the list then has nothing to delete, and the row stays selected by the
    // press.
    Envoyer(QEvent::MouseMove, Ligne(3) + QPoint(4, 4), Qt::LeftButton);
    Envoyer(QEvent::MouseButtonRelease, QPoint(-60, -60), Qt::NoButton);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{3});
    EXPECT_EQ(suppressions, 0);
    EXPECT_EQ(Liste.Fantome(), nullptr);
}

TEST_F(ListeSouris, LaFrappeCherchePendantUneSeconde)
{
    int64_t maintenant = 10000;
    // The test's own clock replaces real waiting: time stands still between keys unless maintenant
    // is changed.
    Liste.Horloge = [&] { return maintenant; };
    std::vector<QString> cherches;
    Liste.SurParseur = [&](TOzMCustomAbstractList*, const QString& s) {
        cherches.push_back(s);
        return s == QStringLiteral("ab") ? 7 : -1;
    };
    // Both keys fall at the same instant, so the string grows from "a", which finds nothing, to
    // "ab", which leads to row 7.
    QTest::keyClicks(&Liste, QStringLiteral("ab"));
    EXPECT_EQ(cherches, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("ab")}));
    EXPECT_EQ(Selection(), std::vector<uint32_t>{7});
    // Just over a second, in milliseconds: the next key starts a new string, "b", instead of
    // giving "abb".
    maintenant += 1001;
    QTest::keyClicks(&Liste, QStringLiteral("b"));
    EXPECT_EQ(cherches.back(), QStringLiteral("b"));
    // No match: nothing changes but the string.
    EXPECT_EQ(Selection(), std::vector<uint32_t>{7});
    EXPECT_EQ(Liste.ChaineRecherche(), QStringLiteral("b"));
}

TEST_F(ListeSouris, LaRouletteEstIgnoreePendantUneEdition)
{
    Liste.InitialiserNombreLignes(40, 0);
    auto tourner = [&] {
        const QPoint p = Ligne(2);
        // An angle of -120 is one wheel notch towards the user. It moves the top row by one, from
        // 1 to 2.
        QWheelEvent e(p, Liste.viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(Liste.viewport(), &e);
    };
    Liste.EnEdition = true;
    tourner();
    EXPECT_EQ(Liste.TopRow(), 1);
    Liste.EnEdition = false;
    tourner();
    EXPECT_EQ(Liste.TopRow(), 2);
}

TEST_F(ListeSouris, LeMenuContextuelNeSOuvreQueSurUneLigneSelectionnee)
{
    TSXPopupMenu menu;
    menu.addAction(QStringLiteral("Supprimer"));
    Liste.PopupMenu = &menu;
    // Only the context menu event is sent, with no mouse press before it, so the right click
    // cannot change the selection by itself.
    auto clicDroit = [&](int32_t AN) {
        const QPoint p = Ligne(AN);
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, Liste.viewport()->mapToGlobal(p));
        QApplication::sendEvent(Liste.viewport(), &e);
    };
    Clic(2);
    clicDroit(4);
    EXPECT_FALSE(menu.isVisible());
    clicDroit(2);
    // The event has already returned while the menu is still showing: opening it does not block
    // the caller.
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.Controle(), &Liste);
    menu.hide();
}

// With its border the list's rows start below the frame: a right click on the top line of a row
// acts on that row, not on the one above it.
TEST_F(ListeSouris, LeClicDroitPrendLaLigneSousLaSourisDansUneListeBordee)
{
    Liste.SetBorderStyle(TBorderStyle::bsSingle);
    ASSERT_GT(Liste.viewport()->y(), 0) << "the border shifts the rows";
    TSXPopupMenu menu;
    menu.addAction(QStringLiteral("Supprimer"));
    Liste.PopupMenu = &menu;
    Clic(2);
    // The top line is the sensitive spot: an error as small as the frame's thickness lands on the
    // row above, while in the middle of a row it would go unnoticed.
    const auto hautDeLigne = [&](int32_t AN) {
        const QPoint milieu = Ligne(AN);
        return QPoint(milieu.x(), Liste.CellRect(1, Liste.MouseCoord(milieu.x(), milieu.y()).Y).top());
    };
    QMenu* ouvert = nullptr;
    test::OuvrirMenuContextuel(*Liste.viewport(), hautDeLigne(2), ouvert);
    EXPECT_EQ(ouvert, &menu) << "row 2 is selected";
    menu.hide();
    QApplication::processEvents();
    // The row below is not selected: its top line opens nothing.
    QContextMenuEvent e(QContextMenuEvent::Mouse, hautDeLigne(3), Liste.viewport()->mapToGlobal(hautDeLigne(3)));
    // Taken a little too high, this point would fall on row 2, which is selected, and the menu
    // would open.
    QApplication::sendEvent(Liste.viewport(), &e);
    EXPECT_FALSE(menu.isVisible()) << "row 3 is not selected";
    menu.hide();
}

TEST_F(ListeSouris, LeCurseurDeLignesEstAppeleDansLOrdrePendantLaPeinture)
{
    // The title takes 25 pixels, rows 3 to 5 the next 75, and row 6 keeps only the last 10.
    Liste.resize(300, 4 * 25 + 10);
    std::vector<QString> appels;
    Liste.SurSauverPointeurs = [&](TOzMCustomAbstractList*) { appels.push_back(QStringLiteral("sauver")); };
    Liste.SurAccederAuPremier = [&](TOzMCustomAbstractList*, const TListCoord& c) {
        appels.push_back(QStringLiteral("premier %1,%2").arg(c.X).arg(c.Y));
    };
    Liste.SurAvancer = [&](TOzMCustomAbstractList*, const TListCoord& c) {
        appels.push_back(QStringLiteral("avancer %1,%2").arg(c.X).arg(c.Y));
    };
    Liste.SurRestaurerPointeurs = [&](TOzMCustomAbstractList*) { appels.push_back(QStringLiteral("restaurer")); };
    Liste.SetTopRow(3);
    // Grabbing paints at once, so the calls are complete when it returns.
    Liste.viewport()->grab();
    // The fixed column, then the body: rows 3 to 6 are on screen (the last one cut).
    const std::vector<QString> region1{QStringLiteral("sauver"), QStringLiteral("premier 0,3"), QStringLiteral("avancer 0,4"),
                                       QStringLiteral("avancer 0,5"), QStringLiteral("avancer 0,6"), QStringLiteral("restaurer")};
    const std::vector<QString> region2{QStringLiteral("sauver"), QStringLiteral("premier 1,3"), QStringLiteral("avancer 1,4"),
                                       QStringLiteral("avancer 1,5"), QStringLiteral("avancer 1,6"), QStringLiteral("restaurer")};
    // Each region makes its own full pass between save and restore. The column passed is the
    // region's first one, and the body advances once per row, not once per cell, though it has two
    // columns.
    std::vector<QString> attendus = region1;
    attendus.insert(attendus.end(), region2.begin(), region2.end());
    EXPECT_EQ(appels, attendus);
}

TEST_F(ListeSouris, UneListeGrisClairTraceSesTraitsEnGrisFonce)
{
    Liste.Color = 0x00C0C0C0;
    // Height 60 lies inside row 2 (50 to 73), clear of the horizontal lines. The mask removes the
    // alpha byte, and greys read the same whichever way red and blue are ordered.
    const QImage image = Liste.viewport()->grab().toImage();
    // The vertical line after the second column of the body: 65 + 64 pixels from the left.
    EXPECT_EQ(image.pixelColor(129, 60).rgb() & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(image.pixelColor(100, 60).rgb() & 0xFFFFFF, 0xC0C0C0u);
    Liste.Color = 0x00FFFFFF;
    const QImage blanc = Liste.viewport()->grab().toImage();
    // On white the lines are light grey. On a light grey list that colour would be invisible,
    // hence the darker one above.
    EXPECT_EQ(blanc.pixelColor(129, 60).rgb() & 0xFFFFFF, 0xC0C0C0u);
}

// The error the in-memory tables raise for an article that is gone, as the list recognises it.
class EArticleDisparu : public Exception
{
public:
    // This text differs from the C++ class name, and it is what the list goes by; changing it
    // would make the error an unrelated one.
    const char* NomClasse() const override { return "EExceptionArticleInexistant"; }
};

TEST_F(ListeSouris, UneCelluleDontLArticleNExistePlusResteVide)
{
    Liste.SetFixedCols(0);
    auto colonne = Liste.CreerColonne(QStringLiteral("Nom"), 80);
    colonne->ProcedureDrawCell = [&](TOzMStringList* l, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        if (ARow == 2) {
            // The owner paints first, then finds the article gone.
            l->Canevas()->CouleurPinceau = 0x0000FF00;
            l->Canevas()->RemplirRectangle(ARect);
            // White is only set on the brush here, nothing is painted with it: the cell is still
            // green when the exception leaves.
            l->Canevas()->CouleurPinceau = 0x00FFFFFF;
            throw EArticleDisparu();
        }
    };
    // The list takes over the column, so colonne must not be used after this.
    Liste.AjouterColonne(std::move(colonne));
    const QImage image = Liste.viewport()->grab().toImage();
    // The middle of row 2 in a column 80 wide. White there shows that the exception was caught
    // during painting and that the green was covered afterwards.
    EXPECT_EQ(image.pixelColor(40, 2 * 25 + 12).rgb() & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace

} // namespace orv

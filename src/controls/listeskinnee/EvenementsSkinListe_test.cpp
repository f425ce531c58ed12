// The skinned list passes its inner list's events on with itself as sender, keeps the inner
// list's own continuation of an input when the screen sets none, and takes the drags that reach
// any of its children.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/MimeGlisserListe.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QTest>

#include <deque>
#include <vector>

namespace orv {

namespace {

using T = TypeToucheDeValidation;

// Three columns A, B, C of 60 pixels, the first two edited by a procedure answering the keys
// it is given; ten data rows.
struct ListeEvenements : ::testing::Test
{
    ListeEvenements()
    {
        Liste.Liste()->SetFixedCols(0);
        for (const char* nom : {"A", "B", "C"}) {
            auto c = Liste.Liste()->CreerColonne(QLatin1String(nom), 60);
            if (nom[0] != 'C')
                c->ProcedureEdition = [this](TOzMStringList*, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                             bool& AContinuer) {
                    Editees.push_back({ACol, ARow});
                    if (Touches.empty() || Editees.size() > 20) {
                        AContinuer = false;
                        return;
                    }
                    ATouche = Touches.front();
                    Touches.pop_front();
                };
            Liste.AjouterColonne(std::move(c));
        }
        Liste.InitialiserNombreLignes(10, 0);
        Liste.resize(300, 400);
        Liste.show();
    }
    QWidget* Vue() const { return Liste.Liste()->viewport(); }
    QPoint CentreCellule(int32_t ACol, int32_t ALigne) const
    {
        const int32_t l = Liste.Liste()->ColWidths(0) + 1;
        const int32_t h = Liste.Liste()->RowHeights(0) + 1;
        return {ACol * l + l / 2, ALigne * h + h / 2};
    }

    TSXSkinListe Liste;
    std::deque<TypeToucheDeValidation> Touches;
    std::vector<TListCoord> Editees;
};

} // namespace

TEST_F(ListeEvenements, LesEvenementsDeLaListeInterieureNommentLaListeSkinnee)
{
    std::vector<TSXSkinListe*> expediteurs;
    QPoint appui, relache;
    int deplacements = 0, cellulesDessinees = 0;
    Liste.OnMouseDown = [&](TSXSkinListe* S, Qt::MouseButton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        expediteurs.push_back(S);
        appui = {AX, AY};
    };
    Liste.OnMouseUp = [&](TSXSkinListe* S, Qt::MouseButton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        expediteurs.push_back(S);
        relache = {AX, AY};
    };
    Liste.OnMouseMove = [&](TSXSkinListe* S, Qt::KeyboardModifiers, int32_t, int32_t) {
        expediteurs.push_back(S);
        ++deplacements;
    };
    Liste.OnDrawCell = [&](TSXSkinListe* S, int32_t, int32_t, QRect&, TListOzMDrawState) {
        expediteurs.push_back(S);
        ++cellulesDessinees;
    };
    const QPoint p = CentreCellule(1, 3);
    QTest::mousePress(Vue(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseMove(Vue(), p + QPoint(3, 0));
    QTest::mouseRelease(Vue(), Qt::LeftButton, Qt::NoModifier, p + QPoint(3, 0));
    Vue()->grab();
    EXPECT_EQ(appui, p);
    EXPECT_EQ(relache, p + QPoint(3, 0));
    EXPECT_GE(deplacements, 1);
    EXPECT_GT(cellulesDessinees, 0);
    for (TSXSkinListe* s : expediteurs)
        EXPECT_EQ(s, &Liste);
}

TEST_F(ListeEvenements, UneToucheMiseAZeroNeVaPasPlusLoin)
{
    Liste.AjouterSelection(2);
    Liste.Liste()->setFocus();
    int vues = 0;
    bool avaler = true;
    Liste.OnKeyDown = [&](TSXSkinListe* S, int& AKey, Qt::KeyboardModifiers) {
        EXPECT_EQ(S, &Liste);
        EXPECT_EQ(AKey, int(Qt::Key_Down));
        ++vues;
        if (avaler)
            AKey = 0;
    };
    QTest::keyClick(Liste.Liste(), Qt::Key_Down);
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(Liste.LigneSelectionnee(1), 2u);
    avaler = false;
    QTest::keyClick(Liste.Liste(), Qt::Key_Down);
    EXPECT_EQ(vues, 2);
    EXPECT_EQ(Liste.LigneSelectionnee(1), 3u);
}

TEST_F(ListeEvenements, UneCelluleRefuseeParOnSelectCellNeDevientPasCourante)
{
    int refusee = 10;
    Liste.OnSelectCell = [&](TSXSkinListe* S, int32_t, int32_t ARow, bool& APeut) {
        EXPECT_EQ(S, &Liste);
        APeut = ARow != refusee;
    };
    Liste.Liste()->setFocus();
    QTest::keyClick(Liste.Liste(), Qt::Key_End);
    EXPECT_NE(Liste.Liste()->Row(), 10);
    refusee = -1;
    QTest::keyClick(Liste.Liste(), Qt::Key_End);
    EXPECT_EQ(Liste.Liste()->Row(), 10);
}

// The skinned list always hooks the inner list's editing runs, so the inner default has to be
// reached through it: the right arrow walks from A to B, the down arrow to the row below.
TEST_F(ListeEvenements, SansGestionnaireLaSaisieContinueCommeLaListeInterieure)
{
    Liste.Liste()->SetOzMOptions(AvecModification | AvecMultiSelec);
    int fins = 0;
    Liste.SurTerminerEdition = [&](TOzMStringList* AListe) {
        EXPECT_EQ(AListe, Liste.Liste());
        ++fins;
    };
    Touches = {T::tvFlecheDroite, T::tvFlecheBas};
    QTest::mouseDClick(Vue(), Qt::LeftButton, Qt::NoModifier, CentreCellule(0, 2));
    ASSERT_GE(Editees.size(), 3u);
    EXPECT_EQ(Editees[0], (TListCoord{0, 2}));
    EXPECT_EQ(Editees[1], (TListCoord{1, 2}));
    EXPECT_EQ(Editees[2], (TListCoord{1, 3}));
    EXPECT_EQ(fins, 0);
    // Return on the last row ends the input.
    Editees.clear();
    Touches = {T::tvFlecheDroite, T::tvRetour};
    QTest::mouseDClick(Vue(), Qt::LeftButton, Qt::NoModifier, CentreCellule(0, 10));
    ASSERT_EQ(Editees.size(), 2u);
    EXPECT_EQ(Editees[1], (TListCoord{1, 10}));
    EXPECT_EQ(fins, 1);

    Editees.clear();
    int continuations = 0;
    Liste.SurContinuerEdition = [&](TOzMStringList* AListe, const TListCoord&, TypeToucheDeValidation, TListCoord& AOffset) {
        EXPECT_EQ(AListe, Liste.Liste());
        ++continuations;
        AOffset = {0, 0};
    };
    Touches = {T::tvFlecheDroite};
    QTest::mouseDClick(Vue(), Qt::LeftButton, Qt::NoModifier, CentreCellule(0, 6));
    EXPECT_EQ(continuations, 1);
    ASSERT_GE(Editees.size(), 1u);
    EXPECT_EQ(Editees[0], (TListCoord{0, 6}));
}

namespace {

// A drag as a child receives it, through the application's event dispatch.
bool Glisser(QWidget* ACible, QEvent::Type AType, const QPoint& APoint, QMimeData* AMime)
{
    if (AType == QEvent::Drop) {
        QDropEvent e(APoint, Qt::MoveAction, AMime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ACible, &e);
        return e.isAccepted();
    }
    QDragMoveEvent e(APoint, Qt::MoveAction, AMime, Qt::LeftButton, Qt::NoModifier, AType);
    QApplication::sendEvent(ACible, &e);
    return e.isAccepted();
}

} // namespace

TEST_F(ListeEvenements, LesGlisserDesEnfantsSontCeuxDeLaListe)
{
    TSXSkinListe autre;
    TMimeGlisserListe depuisAutre(autre.Liste()->viewport());
    // A child that takes drops itself, added after construction (an in-place editor does so).
    auto* champ = new QLineEdit(Liste.Liste()->viewport());
    champ->setAcceptDrops(true);
    champ->setGeometry(40, 30, 80, 20);
    const QPoint dansChamp(5, 6);
    const QPoint attendu = champ->mapTo(&Liste, dansChamp);

    // No handler: the list does not take it.
    EXPECT_FALSE(Glisser(champ, QEvent::DragMove, dansChamp, &depuisAutre));

    std::vector<QPoint> survols, depots;
    QObject* sourceVue = nullptr;
    bool accepter = true;
    Liste.OnDragOver = [&](TSXSkinListe* S, QObject* ASource, int32_t AX, int32_t AY, bool& AAccepte) {
        EXPECT_EQ(S, &Liste);
        sourceVue = ASource;
        survols.push_back({AX, AY});
        AAccepte = accepter;
    };
    Liste.OnDragDrop = [&](TSXSkinListe* S, QObject* ASource, int32_t AX, int32_t AY) {
        EXPECT_EQ(S, &Liste);
        EXPECT_EQ(ASource, &autre);
        depots.push_back({AX, AY});
    };
    EXPECT_TRUE(Glisser(champ, QEvent::DragEnter, dansChamp, &depuisAutre));
    EXPECT_TRUE(Glisser(champ, QEvent::DragMove, dansChamp, &depuisAutre));
    accepter = false;
    EXPECT_FALSE(Glisser(champ, QEvent::DragMove, dansChamp, &depuisAutre));
    EXPECT_TRUE(Glisser(champ, QEvent::Drop, dansChamp, &depuisAutre));
    // The source inside the other list stands for that list; positions are the list's.
    EXPECT_EQ(sourceVue, &autre);
    ASSERT_EQ(survols.size(), 3u);
    for (const QPoint& p : survols)
        EXPECT_EQ(p, attendu);
    ASSERT_EQ(depots.size(), 1u);
    EXPECT_EQ(depots[0], attendu);
    // The field's own drop did not run: its text is unchanged.
    EXPECT_TRUE(champ->text().isEmpty());
}

TEST_F(ListeEvenements, UnGlisserCommenceApresLeSeuil)
{
    int fins = 0;
    QObject* cible = &Liste;
    Liste.OnMouseDown = [&](TSXSkinListe* S, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t, int32_t) {
        if (ABouton == Qt::LeftButton)
            S->CommencerGlisser(false);
    };
    Liste.OnEndDrag = [&](TSXSkinListe* S, QObject* ACible, int32_t, int32_t) {
        EXPECT_EQ(S, &Liste);
        cible = ACible;
        ++fins;
    };
    const QPoint p = CentreCellule(0, 3);
    const int seuil = QApplication::startDragDistance();
    QTest::mousePress(Vue(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_TRUE(Liste.GlissementEnAttente());
    QTest::mouseMove(Vue(), p + QPoint(seuil - 1, 0));
    EXPECT_EQ(fins, 0);
    // Moving past the threshold with the button down starts it; dropped nowhere, no target.
    QMouseEvent loin(QEvent::MouseMove, p + QPoint(seuil + 1, 0), Vue()->mapToGlobal(p + QPoint(seuil + 1, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Vue(), &loin);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(cible, nullptr);
    EXPECT_FALSE(Liste.GlissementEnAttente());
    QTest::mouseRelease(Vue(), Qt::LeftButton, Qt::NoModifier, p);

    // A release before the threshold forgets the request.
    QTest::mousePress(Vue(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(Vue(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_FALSE(Liste.GlissementEnAttente());
    QApplication::sendEvent(Vue(), &loin);
    EXPECT_EQ(fins, 1);
}

} // namespace orv

#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/MessagesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>

#include <optional>
#include <vector>

namespace orv {

namespace {

// Records the messages of the one road while it lives.
class MemoLimite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FEnregistreur.emplace();
        FEnregistreur->Reponse = [this](const test::TMessageEnregistre& AMessage) {
            Messages << AMessage.Message;
            Titres << AMessage.Titre;
            return 1;
        };
        QApplication::clipboard()->clear();
        FMemo.resize(200, 100);
    }
    void TearDown() override
    {
        FEnregistreur.reset();
        QApplication::clipboard()->clear();
    }
    TMemoArrondi& Memo() { return *FMemo.Memo(); }
    void CaretA(int ALigne, int AColonne)
    {
        QTextCursor curseur(Memo().document()->findBlockByNumber(ALigne));
        curseur.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, AColonne);
        Memo().setTextCursor(curseur);
    }

    TSXSkinMemoScrollBars FMemo;
    QStringList Messages;
    QStringList Titres;

private:
    std::optional<test::TEnregistreurMessages> FEnregistreur;
};

TEST_F(MemoLimite, UneLigneSansRetours)
{
    FMemo.SetNombreMaxLignes(1);
    FMemo.SetWantReturns(false);
    QTest::keyClicks(&Memo(), "abc");
    QTest::keyClick(&Memo(), Qt::Key_Return);
    EXPECT_EQ(FMemo.Text(), "abc");
    // Pasted lines go in whole, then the lines beyond the limit are cut.
    QApplication::clipboard()->setText("de\nfg\nhi");
    Memo().paste();
    EXPECT_EQ(FMemo.Lines(), QStringList({"abcde"}));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(MemoLimite, EntreeSurLaDerniereLigneAutorisee)
{
    FMemo.SetNombreMaxLignes(2);
    FMemo.SetText("un\ndeux");
    CaretA(0, 1);
    QTest::keyClick(&Memo(), Qt::Key_Return);
    // Not on the last allowed line: the caret goes to the start of the next one.
    EXPECT_EQ(Memo().textCursor().blockNumber(), 1);
    EXPECT_EQ(Memo().textCursor().positionInBlock(), 0);
    EXPECT_TRUE(Messages.isEmpty());
    CaretA(1, 1);
    QTest::keyClick(&Memo(), Qt::Key_Return);
    EXPECT_EQ(FMemo.Text(), "un\ndeux");
    EXPECT_EQ(Messages, QStringList({"2 lignes maximum."}));
    EXPECT_EQ(Titres, QStringList({QString()}));
    EXPECT_TRUE(Memo().textCursor().atBlockEnd());
}

TEST_F(MemoLimite, DixCaracteresParLigne)
{
    FMemo.SetNombreMaxCaracteresParLigne(10);
    FMemo.SetText("0123456789\nabcdef");
    CaretA(0, 10);
    QTest::keyClicks(&Memo(), "x");
    EXPECT_EQ(Memo().LongueurLigne(0), 10);
    EXPECT_TRUE(Messages.isEmpty());
    // Backspace at the start of the next line would join 16 characters.
    CaretA(1, 0);
    QTest::keyClick(&Memo(), Qt::Key_Backspace);
    EXPECT_EQ(FMemo.Lines(), QStringList({"0123456789", "abcdef"}));
    // Delete at the end of the line tells why.
    CaretA(0, 10);
    QTest::keyClick(&Memo(), Qt::Key_Delete);
    EXPECT_EQ(FMemo.Lines(), QStringList({"0123456789", "abcdef"}));
    EXPECT_EQ(Messages, QStringList({QStringLiteral("10 caractères maximum par ligne.")}));
    // Lines short enough join.
    FMemo.SetText("abc\ndef");
    CaretA(1, 0);
    QTest::keyClick(&Memo(), Qt::Key_Backspace);
    EXPECT_EQ(FMemo.Text(), "abcdef");
}

TEST_F(MemoLimite, CollageTropLongRetireLaSelection)
{
    FMemo.SetNombreMaxCaracteresParLigne(10);
    FMemo.SetText("abcdefgh");
    Memo().selectAll();
    CaretA(0, 2);
    QTextCursor curseur = Memo().textCursor();
    curseur.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
    Memo().setTextCursor(curseur);
    QApplication::clipboard()->setText("12345");
    Memo().paste();
    EXPECT_EQ(FMemo.Text(), "abefgh");
    EXPECT_EQ(Messages, QStringList({TMemoArrondi::MessageCollageImpossible()}));
}

TEST_F(MemoLimite, CollageAvantLeDernierCaractere)
{
    FMemo.SetText("abc");
    CaretA(0, 2);
    QApplication::clipboard()->setText("XY");
    Memo().paste();
    EXPECT_EQ(FMemo.Text(), "abXYc");
    EXPECT_EQ(Memo().textCursor().position(), 4);
}

TEST_F(MemoLimite, CollageInterdit)
{
    FMemo.SetInterdireEvenementColler(true);
    QApplication::clipboard()->setText("XY");
    Memo().paste();
    EXPECT_EQ(FMemo.Text(), "");
}

class MemoBarres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FMemo.resize(160, 80);
        FMemo.SetScrollBars(TScrollStyle::ssBoth);
        FMemo.SetWordWrap(false);
        FMemo.show();
        QApplication::processEvents();
    }
    static QString Lignes(int ANombre)
    {
        QStringList lignes;
        for (int i = 0; i < ANombre; ++i)
            lignes << QStringLiteral("ligne %1").arg(i);
        return lignes.join(QLatin1Char('\n'));
    }
    TSXSkinMemoScrollBars FMemo;
};

TEST_F(MemoBarres, BarreVerticaleApparaitEtRetrecitLeMemo)
{
    FMemo.SetText("court");
    QApplication::processEvents();
    EXPECT_TRUE(FMemo.VScrollBar()->isHidden());
    const int largeur = FMemo.Memo()->width();
    EXPECT_EQ(largeur, 158);
    FMemo.SetText(Lignes(40));
    QApplication::processEvents();
    EXPECT_FALSE(FMemo.VScrollBar()->isHidden());
    EXPECT_EQ(FMemo.Memo()->width(), 158 - FMemo.VScrollBar()->width());
    // The bar scrolls the memo.
    FMemo.VScrollBar()->setValue(FMemo.VScrollBar()->maximum());
    EXPECT_EQ(FMemo.Memo()->verticalScrollBar()->value(), FMemo.Memo()->verticalScrollBar()->maximum());
    EXPECT_GT(FMemo.Memo()->verticalScrollBar()->value(), 0);
}

TEST_F(MemoBarres, BarresToujoursVisibles)
{
    FMemo.SetScrollBarsTjsVisible(true);
    FMemo.SetText("court");
    QApplication::processEvents();
    EXPECT_FALSE(FMemo.VScrollBar()->isHidden());
    EXPECT_FALSE(FMemo.VScrollBar()->isEnabled());
    FMemo.SetText(Lignes(40));
    QApplication::processEvents();
    EXPECT_TRUE(FMemo.VScrollBar()->isEnabled());
}

TEST(SansEvenement, CaseEtBoutonRadioSansClic)
{
    TSXSkinCheckBox cases;
    TSXSkinRadioButton radio;
    int clics = 0;
    cases.OnClick = [&](TSXCustomCBRB&) { ++clics; };
    radio.OnClick = [&](TSXCustomCBRB&) { ++clics; };
    CocherCaseSansClic(cases, true);
    CocherRadioSansClic(radio, true);
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(EstCaseCochee(cases));
    EXPECT_TRUE(radio.Checked());
    // The handlers stay assigned and run again at the next change.
    ASSERT_TRUE(cases.OnClick);
    ASSERT_TRUE(radio.OnClick);
    cases.SetState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(EstCaseCochee(cases));
    CocherCaseSansClic(cases, false);
    EXPECT_FALSE(EstCaseCochee(cases));
    EXPECT_EQ(clics, 1);
}

TEST(SansEvenement, MemoRempliSansChangement)
{
    TSXSkinMemoScrollBars memo;
    int changements = 0;
    memo.OnChange = [&](TSXSkinMemoScrollBars&) { ++changements; };
    memo.SetText("ancien\ntexte");
    EXPECT_EQ(changements, 1);
    RemplirMemoSansEvenement(memo, {"un", "deux", "trois"});
    EXPECT_EQ(memo.Lines(), QStringList({"un", "deux", "trois"}));
    AffecterTexteMemoSansEvenement(memo, "seul");
    EXPECT_EQ(memo.Lines(), QStringList({"seul"}));
    EXPECT_EQ(changements, 1);
    QTest::keyClicks(memo.Memo(), "x");
    EXPECT_EQ(changements, 2);
}

} // namespace

TEST(MemoScrollBarsMenu, SonMenuFrancaisPuisOnPopupDuPanneau)
{
    TSXSkinMemoScrollBars panneau;
    panneau.resize(200, 80);
    panneau.SetText(QStringLiteral("un deux"));
    TSXSkinPopupMenu* vu = nullptr;
    panneau.OnPopup = [&](TSXSkinPopupMenu* AMenu) { vu = AMenu; };
    QApplication::clipboard()->setText(QStringLiteral("x"));

    struct Cas
    {
        bool Selection;
        bool LectureSeule;
        // Annuler, Couper, Copier, Coller, Supprimer, Sélectionner tout.
        std::vector<bool> Actives;
    };
    for (const Cas& c : {Cas{false, false, {false, false, false, true, false, true}},
                         Cas{true, false, {false, true, true, true, true, false}},
                         Cas{true, true, {false, false, true, false, false, false}}}) {
        panneau.SetReadOnly(c.LectureSeule);
        if (c.Selection)
            panneau.Memo()->selectAll();
        else
            panneau.Memo()->moveCursor(QTextCursor::End);
        TSXSkinPopupMenu* menu = panneau.Memo()->ConstruireMenuContextuel();
        EXPECT_EQ(vu, menu) << "the panel's handler sees the menu before it opens";
        QStringList legendes;
        std::vector<bool> actives;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            legendes << action->text();
            actives.push_back(action->isEnabled());
        }
        EXPECT_EQ(legendes, (QStringList{"Annuler", "Couper", "Copier", "Coller", "Supprimer", "Sélectionner tout"}));
        EXPECT_EQ(actives, c.Actives) << c.Selection << c.LectureSeule;
    }
    // Supprimer takes the selection away.
    panneau.SetReadOnly(false);
    panneau.Memo()->selectAll();
    panneau.show();
    QWidget& vue = *panneau.Memo()->viewport();
    test::ChoisirDansLeMenuContextuel(vue, vue.rect().center(), QStringLiteral("Supprimer"));
    EXPECT_TRUE(panneau.Text().isEmpty());
}

// The memo's events come out as the panel's, with the panel as sender, in the memo's order.
TEST(MemoScrollBarsEvenements, PasseSesEvenementsAvecLePanneau)
{
    QWidget fenetre;
    fenetre.resize(300, 200);
    auto* autre = test::CreerEnfant<QLineEdit>(&fenetre);
    auto* panneau = test::CreerEnfant<TSXSkinMemoScrollBars>(&fenetre);
    panneau->setGeometry(0, 40, 200, 100);
    QStringList vus;
    auto noter = [&](const char* ANom) {
        return [&vus, panneau, ANom](TSXSkinMemoScrollBars& ASender) {
            EXPECT_EQ(&ASender, panneau) << ANom;
            vus << QString::fromLatin1(ANom);
        };
    };
    panneau->OnClick = noter("Click");
    panneau->OnDblClick = noter("DblClick");
    panneau->OnEnter = noter("Enter");
    panneau->OnExit = noter("Exit");
    panneau->OnMouseEnter = noter("MouseEnter");
    panneau->OnMouseLeave = noter("MouseLeave");
    QPoint pointBas;
    panneau->OnMouseDown = [&](TSXSkinMemoScrollBars& ASender, Qt::MouseButton ABouton, Qt::KeyboardModifiers,
                               QPoint APoint) {
        EXPECT_EQ(&ASender, panneau);
        vus << QStringLiteral("MouseDown %1").arg(ABouton == Qt::LeftButton ? "gauche" : "autre");
        pointBas = APoint;
    };
    panneau->OnMouseUp = [&](TSXSkinMemoScrollBars& ASender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        EXPECT_EQ(&ASender, panneau);
        vus << QStringLiteral("MouseUp");
    };
    int deplacements = 0;
    panneau->OnMouseMove = [&](TSXSkinMemoScrollBars& ASender, Qt::KeyboardModifiers, QPoint) {
        EXPECT_EQ(&ASender, panneau);
        ++deplacements;
    };
    // Key down may drop the key; key up sees it.
    panneau->OnKeyDown = [&](TSXSkinMemoScrollBars& ASender, int& ATouche, Qt::KeyboardModifiers AShift) {
        EXPECT_EQ(&ASender, panneau);
        if (ATouche == Qt::Key_Shift)
            return;
        vus << QStringLiteral("KeyDown %1%2").arg(QChar(ATouche)).arg(AShift & Qt::ShiftModifier ? "+Maj" : "");
        if (ATouche == Qt::Key_X)
            ATouche = 0;
    };
    panneau->OnKeyUp = [&](TSXSkinMemoScrollBars& ASender, int& ATouche, Qt::KeyboardModifiers) {
        EXPECT_EQ(&ASender, panneau);
        if (ATouche == Qt::Key_Shift)
            return;
        vus << QStringLiteral("KeyUp %1").arg(QChar(ATouche));
    };
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    autre->setFocus();
    QApplication::processEvents();
    vus.clear();

    QWidget* vue = panneau->Memo()->viewport();
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(panneau->Memo(), &entree);
    panneau->setFocus();
    QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(10, 12));
    // A double click's second press, then its release (which leaves the button up for the next tests).
    QTest::mouseDClick(vue, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::keyClick(panneau->Memo(), Qt::Key_A);
    QTest::keyClick(panneau->Memo(), Qt::Key_X);
    QTest::keyClick(panneau->Memo(), Qt::Key_B, Qt::ShiftModifier);
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(panneau->Memo(), &sortie);
    autre->setFocus();
    QApplication::processEvents();

    // The click comes before the release, as on a memo.
    EXPECT_EQ(vus, (QStringList{"MouseEnter", "Enter", "MouseDown gauche", "Click", "MouseUp", "DblClick", "MouseUp",
                                "KeyDown A", "KeyUp A", "KeyDown X", "KeyUp X", "KeyDown B+Maj", "KeyUp B",
                                "MouseLeave", "Exit"}));
    EXPECT_EQ(pointBas, vue->mapTo(panneau->Memo(), QPoint(10, 12)));
    // The dropped key never reached the memo.
    EXPECT_EQ(panneau->Text(), "ab");
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(20, 15), vue->mapToGlobal(QPointF(20, 15)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &deplacement);
    EXPECT_EQ(deplacements, 1);
}

// A right press is a mouse down but never a click; a release outside the memo is no click.
TEST(MemoScrollBarsEvenements, ClicSeulementAGaucheEtDansLeMemo)
{
    TSXSkinMemoScrollBars panneau;
    panneau.resize(200, 100);
    int clics = 0;
    panneau.OnClick = [&](TSXSkinMemoScrollBars&) { ++clics; };
    QWidget* vue = panneau.Memo()->viewport();
    QTest::mouseClick(vue, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clics, 0);
    QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(-20, 10));
    EXPECT_EQ(clics, 0);
    QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clics, 1);
}

// The panel takes CouleurMoyen1 of its skin's colour set, at once or when first painted; the
// border keeps the grey of the controls.
TEST(MemoScrollBarsSkin, CouleurMoyen1DuSkin)
{
    TJeuxCouleurs azur;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(azur);

    TSXSkinMemoScrollBars direct;
    direct.SetSXSkinData(&skin);
    EXPECT_EQ(direct.palette().color(direct.backgroundRole()), QColorDeCouleur(azur.CouleurMoyen1));
    EXPECT_EQ(direct.Arrondi().CouleurBordure().CouleurActive(), JeuxCouleursGris().CouleurMoyen1);

    // Inside a skinned parent, the link takes its skin at the first paint.
    TSXSkinMemoScrollBars parent;
    parent.SetSXSkinData(&skin);
    auto* enfant = test::CreerEnfant<TSXSkinMemoScrollBars>(&parent);
    EXPECT_FALSE(enfant->IsInitialized());
    enfant->resize(100, 60);
    enfant->grab();
    EXPECT_TRUE(enfant->IsInitialized());
    EXPECT_EQ(enfant->palette().color(enfant->backgroundRole()), QColorDeCouleur(azur.CouleurMoyen1));
}

} // namespace orv

// The dialog-box base and the message boxes: buttons and their answers, Escape, sizes, the
// title, focus, the queue of information boxes.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/dialogues/SXConfirmation.h"
#include "controls/dialogues/SXInformation.h"
#include "controls/dialogues/SXMrFiche.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/formes/SXFrame.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/BoitesMessagesEssai.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace orv {
namespace {

using B = TSXBDBouton;

class BoiteDeDialogue : public test::BoitesMessagesEssai
{
};

// A frame of a given size.
template <int L, int H>
class TCadreFixe : public TSXFrame
{
public:
    // The size is set before the box receives the frame, so the box can take it as the size of its
    // content; TaillesDuContenu measures 320 by 90 that way.
    explicit TCadreFixe(QWidget* AParent) : TSXFrame(AParent) { resize(L, H); }
};

TEST_F(BoiteDeDialogue, BoutonsDansLOrdreDesValeursEtLeurReponse)
{
    // The set is 32 | 2 = 34 whichever button is written first, so it cannot carry an order.
    // Cancel is written before yes to show that the row follows the enum values: yes is 1, cancel
    // is 5.
    TSXSkinBoiteDeDialogue boite(nullptr, nullptr, CreerCadre<TCadreFixe<200, 80>>(), QStringLiteral("Titre"),
                                 BitBouton(B::SXBCancel) | BitBouton(B::SXBYes));
    EXPECT_EQ(test::TitresBoutonsDeGaucheADroite(boite), QStringList({"&Oui", "&Annuler"}));
    const struct
    {
        B Bouton;
        int32_t Reponse;
    } cas[] = {{B::SXBYes, mrYes},     {B::SXBYesToAll, mrYesToAll}, {B::SXBNo, mrNo},
               {B::SXBNoToAll, mrNoToAll}, {B::SXBCancel, mrCancel},     {B::SXBOK, mrOk},
               {B::SXBRetry, mrRetry}, {B::SXBFermer, mrOk},         {B::SXBCreer, mrNone},
               {B::SXBInterrompre, mrNone}, {B::SXBExporter, mrOk},  {B::SXBAucun, mrNone}};
    for (const auto& c : cas)
        EXPECT_EQ(BoutonEnModalResult(c.Bouton), c.Reponse) << int(c.Bouton);
}

TEST_F(BoiteDeDialogue, UnClicFermeLaBoiteEtDonneSonResultat)
{
    // Create and interrupt both answer 0: the caller reads the button itself.
    for (B bouton : {B::SXBYes, B::SXBCancel, B::SXBCreer, B::SXBInterrompre}) {
        TSXSkinBoiteDeDialogue boite(nullptr, nullptr, {}, QStringLiteral("T"),
                                     BitBouton(B::SXBYes) | BitBouton(B::SXBCancel) | BitBouton(B::SXBCreer) |
                                         BitBouton(B::SXBInterrompre));
        int clics = 0;
        boite.SetOnBoutonClick(bouton, [&clics] { ++clics; });
        test::TPiloteBoites pilote;
        // The action has to be queued before Afficher(true), which returns only once the box is
        // closed; queued after it, nothing would click.
        pilote.Puis([bouton](QWidget& w) {
            QTest::mouseClick(static_cast<TSXCustomBoiteDeDialogue&>(w).Bouton(bouton), Qt::LeftButton);
        });
        // For create and interrupt both sides are 0, so this line cannot tell the two apart; the
        // check of the last clicked button does.
        EXPECT_EQ(boite.Afficher(true), BoutonEnModalResult(bouton)) << int(bouton);
        EXPECT_EQ(boite.DernierBoutonClique(), bouton);
        EXPECT_EQ(clics, 1);
        EXPECT_FALSE(boite.isVisible());
    }
}

TEST_F(BoiteDeDialogue, EchapSelonLesBoutonsMontres)
{
    // Each row gives the buttons shown, the button Escape counts as, and the result. In the third
    // row the set is 4 | 16 | 8 = 28: it holds no cancel, and no to all is preferred to no, so the
    // answer is 9. In the last two rows close is reported although it is not among the buttons
    // shown.
    const struct
    {
        TSXBDBoutons Boutons;
        B Echap;
        int32_t Reponse;
    } cas[] = {
        {BitBouton(B::SXBYes) | BitBouton(B::SXBNo), B::SXBNo, mrNo},
        {BitBouton(B::SXBYes) | BitBouton(B::SXBNo) | BitBouton(B::SXBCancel), B::SXBCancel, mrCancel},
        {BitBouton(B::SXBYesToAll) | BitBouton(B::SXBNoToAll) | BitBouton(B::SXBNo), B::SXBNoToAll, mrNoToAll},
        {BitBouton(B::SXBOK), B::SXBFermer, mrOk},
        {0, B::SXBFermer, mrOk},
    };
    for (const auto& c : cas) {
        TSXSkinBoiteDeDialogue boite(nullptr, nullptr, {}, QStringLiteral("T"), c.Boutons);
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        EXPECT_EQ(boite.Afficher(true), c.Reponse) << c.Boutons;
        EXPECT_EQ(boite.DernierBoutonClique(), c.Echap) << c.Boutons;
    }
}

// Escape pressed where the focus stands (a button of the box) gives the same answer as on the box.
TEST_F(BoiteDeDialogue, EchapDepuisLeControleQuiALeFocus)
{
    TSXSkinBoiteDeDialogue boite(nullptr, nullptr, {}, QStringLiteral("T"),
                                 BitBouton(B::SXBYes) | BitBouton(B::SXBNo) | BitBouton(B::SXBCancel));
    test::TPiloteBoites pilote;
    bool surUnEnfant = false;
    pilote.Puis([&](QWidget& w) {
        // focusWidget() is null when no widget of the application has the keyboard focus. The key
        // then goes to the box, so that the modal loop can still end and the test fails on
        // surUnEnfant rather than hanging.
        QWidget* focus = QApplication::focusWidget();
        surUnEnfant = focus && focus != &w && w.isAncestorOf(focus);
        QTest::keyClick(focus ? focus : &w, Qt::Key_Escape);
    });
    EXPECT_EQ(boite.Afficher(true), mrCancel);
    EXPECT_TRUE(surUnEnfant) << "the box gives the focus to one of its controls";
    EXPECT_EQ(boite.DernierBoutonClique(), B::SXBCancel);
}

TEST_F(BoiteDeDialogue, TaillesDuContenu)
{
    // Without a frame: a content of 300 by 100; without a button, no bottom zone.
    TSXSkinBoiteDeDialogue vide(nullptr, nullptr, {}, QStringLiteral("T"));
    EXPECT_EQ(vide.ClientWidth(), 300);
    EXPECT_EQ(vide.ClientHeight(), 100);
    EXPECT_EQ(vide.PanelAffichage()->height(), 100);
    // Content, title, the title's gap of 4 and two borders, with nothing for a button row. With a
    // title of 24 and a border of 3, say, that is 100 + 24 + 4 + 6 = 134.
    EXPECT_EQ(vide.height(), 100 + vide.Titre()->height() + 4 + 2 * TSXCustomBoiteDeDialogue::LargeurBord);

    TSXSkinBoiteDeDialogue boite(nullptr, nullptr, CreerCadre<TCadreFixe<320, 90>>(), QStringLiteral("T"),
                                 BitBouton(B::SXBOK));
    EXPECT_EQ(boite.ClientWidth(), 320);
    EXPECT_EQ(boite.ClientHeight(), 90);
    EXPECT_EQ(boite.Cadre()->size(), QSize(320, 90));
    // Hiding the title keeps the content and shortens the box by the title and its gap.
    const int hauteur = boite.height();
    const int titre = boite.Titre()->height();
    boite.SetAvecTitre(false);
    EXPECT_EQ(boite.ClientHeight(), 90);
    EXPECT_EQ(boite.height(), hauteur - titre - 4);
    EXPECT_EQ(boite.Cadre()->size(), QSize(320, 90));
}

TEST_F(BoiteDeDialogue, RangeeDeBoutonsAvecEtSansSkin)
{
    const TSXBDBoutons boutons = BitBouton(B::SXBYes) | BitBouton(B::SXBNo) | BitBouton(B::SXBCancel);
    TSXSkinBoiteDeDialogue sansSkin(nullptr, nullptr, {}, QStringLiteral("T"), boutons);
    TSXbsSkinData skin;
    // ASSERT stops the test here if the skin does not load; otherwise the skinned half would be
    // measured on a box that has no skin.
    ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
    TSXSkinBoiteDeDialogue avecSkin(nullptr, &skin, {}, QStringLiteral("T"), boutons);
    for (TSXSkinBoiteDeDialogue* b : {&sansSkin, &avecSkin}) {
        const bool skinne = b == &avecSkin;
        const TSXbsSkinButton* oui = b->Bouton(B::SXBYes);
        const TSXbsSkinButton* non = b->Bouton(B::SXBNo);
        const TSXbsSkinButton* annuler = b->Bouton(B::SXBCancel);
        // Right-aligned; touching with skin, 2 pixels apart without.
        EXPECT_EQ(annuler->geometry().right() + 1, b->PanelBoutons()->width()) << skinne;
        // QRect::right() is x + width - 1, so the free pixels between two neighbours are x - right
        // - 1. A button at 0 that is 75 wide has its right at 74; a neighbour at 77 gives 77 - 74
        // - 1 = 2.
        EXPECT_EQ(non->x() - oui->geometry().right() - 1, skinne ? 0 : 2);
        EXPECT_EQ(annuler->x() - non->geometry().right() - 1, skinne ? 0 : 2);
        // One pixel plus the three widths, plus 2 for each of the three buttons without skin. With
        // widths of 75 that is 1 + 225 + 6 = 232, hence a minimum of 248; with skin, 226 and 242.
        const int rangee = 1 + oui->width() + non->width() + annuler->width() + (skinne ? 0 : 6);
        EXPECT_EQ(b->minimumWidth(), rangee + 16) << skinne;
    }
}

TEST_F(BoiteDeDialogue, GlisseeParSonCorps)
{
    TSXSkinBoiteDeDialogue boite(nullptr, nullptr, {}, QStringLiteral("T"));
    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
    const QPoint depart = boite.pos();
    const QPoint point = boite.PanelAffichage()->mapTo(&boite, QPoint(20, 20));
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(point), QPointF(boite.mapToGlobal(point)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&boite, &appui);
    const QPoint arrivee = point + QPoint(30, 15);
    // A move names no button of its own: the held button goes in the set of pressed buttons, which
    // is what marks a drag. Both positions are 30, 15 past the press, as the box has not moved
    // yet.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(arrivee), QPointF(boite.mapToGlobal(arrivee)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&boite, &deplacement);
    // The box has moved by now, so mapToGlobal(arrivee) lies 30, 15 beyond the global point of the
    // move. The final position holds only if the release itself does not move the box.
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(arrivee), QPointF(boite.mapToGlobal(arrivee)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&boite, &relache);
    EXPECT_EQ(boite.pos(), depart + QPoint(30, 15));
}

TEST_F(BoiteDeDialogue, InformationEtConfirmationLeursTitresEtLeurFocus)
{
    TSXInformation information;
    EXPECT_EQ(information.Boutons(), BitBouton(B::SXBFermer));
    EXPECT_TRUE(information.Empilable());
    EXPECT_TRUE(information.BoutonFermerTitre());
    EXPECT_TRUE(information.Caption().startsWith(QStringLiteral("Information - ")));
    TSXConfirmation confirmation;
    EXPECT_FALSE(confirmation.Empilable());
    EXPECT_FALSE(confirmation.BoutonFermerTitre());
    EXPECT_TRUE(confirmation.Caption().startsWith(QStringLiteral("Confirmation - ")));
    TSXMrFiche aide(nullptr, nullptr, {}, QStringLiteral("Aide sur la fiche"));
    EXPECT_EQ(aide.Caption(), QStringLiteral("Aide sur la fiche"));

    QWidget* focusConfirmation = nullptr;
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget& w) {
        focusConfirmation = w.focusWidget();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(confirmation.Afficher(true), mrNo);
    EXPECT_EQ(focusConfirmation, confirmation.Bouton(B::SXBYes));
}

TEST_F(BoiteDeDialogue, LesInformationsEnAttenteSuiventLaConfirmationDansLeurOrdre)
{
    // release() gives up ownership, since a queued box deletes itself after closing; an owner kept
    // here would delete it a second time. QPointer only watches, and turns null when the box is
    // destroyed.
    QPointer<TSXInformation> premiere = FairePossede<TSXInformation>().release();
    premiere->SetCaption(QStringLiteral("premiere"));
    QPointer<TSXInformation> seconde = FairePossede<TSXInformation>().release();
    seconde->SetCaption(QStringLiteral("seconde"));
    EXPECT_EQ(premiere->Afficher(false), mrNone);
    EXPECT_EQ(seconde->Afficher(false), mrNone);
    EXPECT_FALSE(premiere->isVisible());
    EXPECT_EQ(TSXCustomMessage::NombreMessagesEnAttente(), 2);

    QStringList vues;
    QWidget* focusInformation = nullptr;
    test::TPiloteBoites pilote;
    auto fermer = [&](QWidget& w) {
        auto& b = static_cast<TSXCustomBoiteDeDialogue&>(w);
        vues << b.Caption();
        if (!focusInformation && dynamic_cast<TSXInformation*>(&b))
            focusInformation = b.focusWidget();
        b.CliquerBouton(b.Boutons() == BitBouton(B::SXBFermer) ? B::SXBFermer : B::SXBYes);
    };
    pilote.Puis(fermer);
    pilote.Puis(fermer);
    pilote.Puis(fermer);
    TSXConfirmation confirmation;
    confirmation.SetCaption(QStringLiteral("question"));
    // The queue is emptied inside this call: the next lines already expect the three captions and
    // a count of 0, with no event processing in between.
    EXPECT_EQ(confirmation.Afficher(true), mrYes);
    EXPECT_EQ(vues, QStringList({"question", "premiere", "seconde"}));
    EXPECT_EQ(TSXCustomMessage::NombreMessagesEnAttente(), 0);
    // Each queued box freed itself once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deletion is deferred, so the pointers turn null only when the DeferredDelete events are
    // delivered, which the call above forces.
    EXPECT_TRUE(premiere.isNull());
    EXPECT_TRUE(seconde.isNull());
    EXPECT_NE(focusInformation, nullptr);
}

} // namespace
} // namespace orv

// The skinned message routines: the box of each kind, its buttons and answers, the content with
// its choices and sizes, the delay, the queue, and the default of the one road.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/dialogues/BoitesNCheckBox.h"
#include "controls/dialogues/Delai.h"
#include "controls/dialogues/FrameNCheckBox.h"
#include "controls/dialogues/Module.h"
#include "controls/dialogues/OzmMessageSkinne.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/images/SXRetaillageObjet.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/BoitesMessagesEssai.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace orv {
namespace {

using B = TSXBDBouton;
using T = TOzMMsgDlgType;

// Routes both message hooks straight to the skinned routines. The tests run offscreen, where the
// default road would answer without a box, so without these hooks the pilots would have nothing to
// drive.
class MessageSkinne : public test::BoitesMessagesEssai
{
protected:
    void SetUp() override
    {
        BoitesMessagesEssai::SetUp();
        // The boxes are driven while they are shown.
        HookOzmMessage() = &OzmMessageSkinne;
        HookOzmMessageAvecDelai() = &OzmMessageAvecDelaiSkinne;
    }
};

// With AConfirme false the answer comes from the type and the buttons alone: MDBYes | MDBNo gives
// mrYes, MDBCancel | MDBOK gives mrOk. Nothing blocks, so no pilot is needed.
TEST_F(MessageSkinne, SansConfirmationAucuneBoiteEtLaReponseParDefaut)
{
    const struct
    {
        T Type;
        TOzMMsgDlgButtons Boutons;
        int32_t Reponse;
    } cas[] = {{T::MDTInformation, MDBOK, mrOk},      {T::MDTAide, MDBOK, mrOk},
               {T::MDTAlerte, MDBOK, mrOk},           {T::MDTAlerte, MDBYes | MDBNo, mrYes},
               {T::MDTConfirmation, MDBYes | MDBNo, mrYes}, {T::MDTConfirmation, MDBCancel | MDBOK, mrOk},
               {T::MDTConseil, MDBYes | MDBNo, mrYes}, {T::MDTInterne, MDBOK, mrOk}};
    // allWidgets also counts hidden widgets, so a box that was built and left alive without being
    // shown would raise the number.
    const qsizetype avant = QApplication::allWidgets().size();
    for (const auto& c : cas)
        EXPECT_EQ(OzmMessage(false, QStringLiteral("m"), QStringLiteral("t"), c.Type, c.Boutons), c.Reponse)
            << int(c.Type) << ' ' << c.Boutons;
    EXPECT_EQ(QApplication::allWidgets().size(), avant);
}

// Each case is run once per expected answer, and run i clicks the i-th button from the left. The
// row with yes, no and cancel therefore opens its box three times and expects mrYes, mrNo, then
// mrCancel.
TEST_F(MessageSkinne, LesBoutonsDemandesEtLeursReponses)
{
    const struct
    {
        T Type;
        TOzMMsgDlgButtons Boutons;
        QStringList Titres;
        QList<int32_t> Reponses;
    } cas[] = {
        {T::MDTConfirmation, MDBOK, {"&Fermer"}, {mrOk}},
        // Left to right in the buttons' order.
        {T::MDTConfirmation, MDBCancel | MDBOK, {"&Annuler", "&Valider"}, {mrCancel, mrOk}},
        {T::MDTConfirmation, MDBYes | MDBNo | MDBCancel, {"&Oui", "&Non", "&Annuler"}, {mrYes, mrNo, mrCancel}},
        {T::MDTConseil, MDBRetry | MDBYesToAll | MDBNoToAll, {"Oui pour tous", "Non pour tous", "&Réessayer"},
         {mrYesToAll, mrNoToAll, mrRetry}},
        // An information box has its close button whatever is asked.
        {T::MDTInformation, MDBYes | MDBNo, {"&Fermer"}, {mrOk}},
        {T::MDTAlerte, 0, {"&Fermer"}, {mrOk}},
    };
    for (const auto& c : cas) {
        for (int i = 0; i < c.Reponses.size(); ++i) {
            QStringList vus;
            test::TPiloteBoites pilote;
            // The step is queued before the call because OzmMessage blocks in its modal loop until
            // the box closes. The index is captured by value, while vus is a reference read after
            // the call returns.
            pilote.Puis([&vus, i](QWidget& w) {
                auto& boite = dynamic_cast<TSXCustomBoiteDeDialogue&>(w);
                vus = test::TitresBoutonsDeGaucheADroite(boite);
                QList<TSXbsSkinButton*> boutons;
                // Rank 0 belongs to SXBAucun, which has no button, so the search starts at 1.
                // Buttons that the box does not show come back null and are skipped.
                for (int r = 1; r < NombreBoutonsDialogue; ++r)
                    if (TSXbsSkinButton* b = boite.Bouton(BoutonDeRang(r)))
                        boutons.append(b);
                // Sorted by position on screen, so that index i points at the same button in
                // Titres and Reponses.
                std::sort(boutons.begin(), boutons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
                QTest::mouseClick(boutons.at(i), Qt::LeftButton);
            });
            EXPECT_EQ(OzmMessage(true, QStringLiteral("Message"), QStringLiteral("Titre"), c.Type, c.Boutons),
                      c.Reponses[i])
                << c.Boutons << ' ' << i;
            EXPECT_EQ(vus, c.Titres) << c.Boutons;
        }
    }
}

// A request for help alone leaves a box with no button at all and no cross in its title. Escape is
// then the way out, and it still answers mrOk.
TEST_F(MessageSkinne, AideSeuleAucunBoutonEtEchapRepondUn)
{
    // Both start with the opposite of what is expected, so the checks fail if the pilot never
    // reached the box.
    bool fermerTitre = true;
    QStringList titres{"x"};
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget& w) {
        auto& boite = dynamic_cast<TSXCustomBoiteDeDialogue&>(w);
        titres = test::TitresBoutonsDeGaucheADroite(boite);
        fermerTitre = boite.BoutonFermerTitre();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(OzmMessage(true, QStringLiteral("?"), QString(), T::MDTConfirmation, MDBHelp), mrOk);
    EXPECT_TRUE(titres.isEmpty());
    EXPECT_FALSE(fermerTitre);
    // DemanderConfirmation: yes or no, Escape no.
    test::TPiloteBoites pilote2;
    pilote2.Puis([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_EQ(DemanderConfirmation(QStringLiteral("Sûr ?")), mrNo);
}

TEST_F(MessageSkinne, LeTitreVaDansLeTexteDesMessagesEtLaLargeurSuitLeTexte)
{
    QString titreMessage = QStringLiteral("x");
    bool titreVisible = true;
    int largeur = 0;
    // Shared by the three pilots of this test. It reads the values while the box is open, then
    // presses Escape so that the blocked call can return.
    auto lire = [&](QWidget& w) {
        auto& choix = dynamic_cast<IAvecNCheckBox&>(w).NCheckBox();
        titreMessage = choix.GetTitreMessage();
        // isHidden tells whether the label itself was hidden, whatever the state of its parents,
        // so an empty title is told apart from a label whose parent is merely not shown.
        titreVisible = !dynamic_cast<TFrameNCheckBox&>(*dynamic_cast<TSXCustomBoiteDeDialogue&>(w).Cadre())
                            .LabelTitreMessage()
                            ->isHidden();
        largeur = choix.GetLargeur();
        QTest::keyClick(&w, Qt::Key_Escape);
    };
    {
        test::TPiloteBoites pilote;
        pilote.Puis(lire);
        OzmMessage(true, QStringLiteral("Attention"), QString(), T::MDTAlerte, MDBOK);
        EXPECT_FALSE(titreVisible);
        // 418 is also the frame width found in the CadreNCheckBox tests: the short text did not
        // resize the content.
        EXPECT_EQ(largeur, 418);
    }
    {
        test::TPiloteBoites pilote;
        pilote.Puis(lire);
        OzmMessage(true, QStringLiteral("Attention"), QStringLiteral("Sauvegarde"), T::MDTAlerte, MDBOK);
        EXPECT_EQ(titreMessage, QStringLiteral("Sauvegarde"));
        EXPECT_TRUE(titreVisible);
    }
    // The automatic width: at least 300, else the widest line plus 30, measured in the box's font.
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    const QString courte = QStringLiteral("Court");
    const QString longue = QString(60, QLatin1Char('m'));
    const int l = TSXRetaillageObjet::LargeurTexteSelonPolice(police, longue);
    // Makes sure that the long line exceeds the floor of 300. With a font so narrow that it did
    // not, the expectations below would no longer tell the measured width from the minimum.
    ASSERT_GT(l + 30, 300);
    EXPECT_EQ(LargeurAutoMessage(courte, QStringLiteral("Titre")), 300);
    // The text is measured line by line: the short line before the line break adds nothing, and
    // the result is the long line plus 30.
    EXPECT_EQ(LargeurAutoMessage(courte + QStringLiteral("\r\n") + longue, QString()), l + 30);
    // The title is measured in bold, so the expected width must be taken with the bold font. Here
    // the title is the long text and it wins over the short message.
    police.setBold(true);
    EXPECT_EQ(LargeurAutoMessage(courte, longue), TSXRetaillageObjet::LargeurTexteSelonPolice(police, longue) + 30);
    test::TPiloteBoites pilote;
    pilote.Puis(lire);
    // Called directly to pass ALargeurAuto as true. The frame must then have exactly the width
    // that LargeurAutoMessage computes for the same text.
    OzmMessageSkinne(true, longue, QString(), T::MDTConfirmation, MDBOK, nullptr, {}, 0, true, true);
    EXPECT_EQ(largeur, l + 30);
}

// The caller's panel is moved into the box for as long as it is open, at its own size, and is back
// under its first parent when the call returns.
TEST_F(MessageSkinne, UnPanneauDuDemandeurMontreDansLaBoitePuisRendu)
{
    QWidget proprietaire;
    // A child of proprietaire, which frees it at the end of the test. A panel left in the box
    // would go with the box's widgets, hence the check on its parent after the call.
    auto* panneau = new QWidget(&proprietaire);
    panneau->resize(250, 60);
    QWidget* parentPendant = nullptr;
    QSize taillePendant;
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget& w) {
        parentPendant = panneau->parentWidget();
        taillePendant = panneau->size();
        dynamic_cast<TSXCustomBoiteDeDialogue&>(w).CliquerBouton(B::SXBNo);
    });
    EXPECT_EQ(OzmMessage(true, QString(), QString(), T::MDTConfirmation, MDBYes | MDBNo, panneau), mrNo);
    EXPECT_NE(parentPendant, &proprietaire);
    EXPECT_EQ(taillePendant, QSize(250, 60));
    EXPECT_EQ(panneau->parentWidget(), &proprietaire);
}

// With ATraiter false an information is only queued and the call answers mrNone at once. The next
// confirmation is shown first, then the queue is emptied in the order of the requests, all before
// DemanderConfirmation returns its own answer.
TEST_F(MessageSkinne, DeuxInformationsEnAttenteApresLaConfirmationPuisLibres)
{
    EXPECT_EQ(OzmMessage(true, QStringLiteral("première"), QString(), T::MDTInformation, MDBOK, nullptr, {}, 0, false),
              mrNone);
    EXPECT_EQ(OzmMessage(true, QStringLiteral("seconde"), QString(), T::MDTInformation, MDBOK, nullptr, {}, 0, false),
              mrNone);
    EXPECT_EQ(TSXCustomMessage::NombreMessagesEnAttente(), 2);
    QStringList vus;
    // A QPointer becomes null when its widget is destroyed, which is how the end of the test can
    // tell that the queued boxes were freed.
    QList<QPointer<QWidget>> boites;
    test::TPiloteBoites pilote;
    // One step for each box expected: the question, then the two informations. The same step
    // serves them all by clicking yes where the box has it and the close button elsewhere.
    for (int i = 0; i < 3; ++i)
        pilote.Puis([&](QWidget& w) {
            auto& boite = dynamic_cast<TSXCustomBoiteDeDialogue&>(w);
            vus << dynamic_cast<IAvecNCheckBox&>(w).NCheckBox().GetTexteMessage();
            boites << &w;
            boite.CliquerBouton(ContientBouton(boite.Boutons(), B::SXBYes) ? B::SXBYes : B::SXBFermer);
        });
    EXPECT_EQ(DemanderConfirmation(QStringLiteral("question")), mrYes);
    EXPECT_EQ(vus, QStringList({"question", "première", "seconde"}));
    // Deferred deletions wait for an event loop to pick them up. They are delivered here by hand,
    // otherwise the pointers below could still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(boites.size(), 3);
    EXPECT_TRUE(boites[1].isNull());
    EXPECT_TRUE(boites[2].isNull());
}

// No pilot closes the first box, so the call returns only because the delay of 50 ms ran out. The
// bound is 40 because a Qt timer may fire slightly early.
TEST_F(MessageSkinne, UneBoiteAvecDelaiSeFermeSeule)
{
    QElapsedTimer chrono;
    chrono.start();
    OzmMessageAvecDelai(QStringLiteral("Sauvegarde faite"), QString(), 50, T::MDTAlerte, MDBOK);
    EXPECT_GE(chrono.elapsed(), 40);

    // 0 cancels the delay: the box then waits for the user.
    TSXInformationNCheckBoxAvecDelai boite(nullptr, nullptr);
    boite.Delai().SetDelai(5000);
    EXPECT_EQ(boite.Delai().GetDelai(), 5000u);
    boite.Delai().SetDelai(0);
    EXPECT_EQ(boite.Delai().GetDelai(), 0u);
    // The delay must outlast the pilot's reaction on a loaded machine, and the check comes
    // after the delay would have closed the box.
    boite.Delai().SetDelai(500);
    test::TPiloteBoites pilote;
    bool fermee = false;
    pilote.Puis([&](QWidget&) {
        // The delay is cancelled while the box is open. It would have closed the box at 500 ms;
        // the check at 800 ms finds it still visible, then closes it with its button.
        boite.Delai().SetDelai(0);
        QTimer::singleShot(800, &boite, [&] {
            fermee = !boite.isVisible();
            boite.CliquerBouton(B::SXBFermer);
        });
    });
    EXPECT_EQ(boite.Afficher(true), mrOk);
    EXPECT_FALSE(fermee);
    EXPECT_EQ(boite.DernierBoutonClique(), B::SXBFermer);
}

TEST_F(MessageSkinne, SansEcranLeDefautRepondSansBoite)
{
    // With the hook emptied the call falls through to the default of the road, which the module's
    // initialisation installs on the next line.
    HookOzmMessage() = {};
    InitialiserModule_controls_dialogues();
    // The tests run offscreen: nobody sees a box, so none is made.
    const qsizetype avant = QApplication::allWidgets().size();
    // A confirmation is asked for but nobody can see it, so the answer is the cautious mrNo. The
    // first test, which asks for no confirmation, gets mrYes for the same buttons.
    EXPECT_EQ(OzmMessage(true, QStringLiteral("Sûr ?"), QString(), T::MDTConfirmation, MDBYes | MDBNo), mrNo);
    OzmMessageAvecDelai(QStringLiteral("m"), QString(), 10, T::MDTAlerte, MDBOK);
    EXPECT_EQ(QApplication::allWidgets().size(), avant);
    // The defaults outlive this test, so they are cleared to keep them from answering for the
    // tests that follow.
    DefinirOzmMessageParDefaut({}, {});
}

// The content of the boxes with choices.
class CadreNCheckBox : public test::BoitesMessagesEssai
{
};

TEST_F(CadreNCheckBox, UnMessageSeulEtSesHauteurs)
{
    TSXConfirmationNCheckBox boite;
    auto& cadre = dynamic_cast<TFrameNCheckBox&>(*boite.Cadre());
    boite.NCheckBox().SetTexteMessage(QStringLiteral("Voulez-vous continuer ?"));
    EXPECT_TRUE(cadre.LabelTitreMessage()->isHidden());
    EXPECT_TRUE(cadre.LabelTitreQuestion()->isHidden());
    EXPECT_TRUE(cadre.PanelCheckBox()->isHidden());
    EXPECT_TRUE(cadre.CheckBoxBas()->isHidden());
    // The smallest content, 418 by 118. The client area of the box must equal it exactly, since
    // the box is sized from its frame.
    EXPECT_EQ(cadre.size(), QSize(418, 118));
    EXPECT_EQ(boite.ClientWidth(), 418);
    EXPECT_EQ(boite.ClientHeight(), 118);
    EXPECT_EQ(cadre.LabelMessage()->x(), 15);

    // The bottom check box sits at the bottom of the minimal area.
    boite.NCheckBox().SetTexteCheckBoxBas(QStringLiteral("Ne plus afficher ce message"));
    EXPECT_FALSE(cadre.CheckBoxBas()->isHidden());
    // QRect::bottom is the last row inside the rectangle, so 1 is added to get the edge: 114,
    // which leaves 4 pixels under the check box.
    EXPECT_EQ(cadre.CheckBoxBas()->geometry().bottom() + 1, 118 - 4);
    EXPECT_EQ(cadre.height(), 118);
}

TEST_F(CadreNCheckBox, UnLongMessageDonneLaBarreEtDesLignesPlusEtroites)
{
    TSXSkinBoiteDeDialogueNCheckBox boite(nullptr, nullptr, QStringLiteral("T"), BitBouton(B::SXBOK));
    auto& cadre = dynamic_cast<TFrameNCheckBox&>(*boite.Cadre());
    QStringList lignes;
    for (int i = 0; i < 40; ++i)
        lignes << QStringLiteral("Ligne %1 d'un message bien trop long pour la boîte").arg(i);
    boite.NCheckBox().SetTexteMessage(lignes.join(QStringLiteral("\n")));
    EXPECT_FALSE(cadre.ScrollBar()->isHidden());
    // The label loses its two side margins of 15 and another 21 for the bar: 367 pixels instead of
    // 388. The narrower lines can wrap more, so the height must be read after this change.
    EXPECT_EQ(cadre.LabelMessage()->width(), 418 - 30 - 21);
    const int hauteurTexte = cadre.LabelMessage()->height() + 15;
    // The frame stops growing at 418 and the bar covers the rest. A label 785 high plus the 15
    // above it makes 800, so the bar would go up to 382.
    EXPECT_EQ(cadre.ScrollBar()->maximum(), hauteurTexte - 418);
    EXPECT_EQ(cadre.ScrollBar()->x(), 418 - 18);
    EXPECT_EQ(cadre.height(), 418);
    cadre.ScrollBar()->setValue(50);
    // Scrolling moves the whole message panel up by the value of the bar.
    EXPECT_EQ(cadre.PanelMessages()->y(), -50);
    // Short again: no bar, full width.
    boite.NCheckBox().SetTexteMessage(QStringLiteral("Court"));
    EXPECT_TRUE(cadre.ScrollBar()->isHidden());
    EXPECT_EQ(cadre.LabelMessage()->width(), 418 - 30);
}

TEST_F(CadreNCheckBox, ChoixParNiveauPositionEtNom)
{
    TSXConfirmationNCheckBox boite;
    INCheckBoxable& choix = boite.NCheckBox();
    auto& cadre = dynamic_cast<TFrameNCheckBox&>(*boite.Cadre());
    choix.SetTexteMessage(QStringLiteral("Que faire ?"));
    QStringList clics;
    // Position -1 appends. The handler notes each click so that the test can count them later.
    choix.AjouterUneCheckBox(QStringLiteral("Niveau 0"), 0, [&](QWidget*) { clics << "0"; }, false, -1, QStringLiteral("a"));
    choix.AjouterUneCheckBox(QStringLiteral("Niveau 1"), 1, {}, true, -1, QStringLiteral("b"));
    choix.AjouterUnRadioButton(QStringLiteral("Niveau 2"), 2, {}, false, 99, QString());
    // Inserted at 0, ahead of the three others: the order is now premier, a, b, Niveau 2.
    // Insertion counts from 0 while GetNomCheckBox counts from 1.
    choix.AjouterUneCheckBox(QStringLiteral("Premier"), 0, {}, false, 0, QStringLiteral("premier"));
    EXPECT_FALSE(cadre.PanelCheckBox()->isHidden());
    ASSERT_EQ(choix.GetNbCheckBox(), 4);
    EXPECT_EQ(choix.GetNomCheckBox(1), QStringLiteral("premier"));
    // Found by its caption when it has no name; last when the position is beyond the count.
    EXPECT_EQ(choix.GetNomCheckBox(4), QStringLiteral("Niveau 2"));
    // Each level indents by 8 pixels: 30, 38, 46. The controls sit in nested panels, so their
    // position is mapped to the frame before comparing.
    for (const auto& [nom, gauche] : {std::pair{"a", 30}, {"b", 38}, {"Niveau 2", 46}})
        EXPECT_EQ(cadre.ControleChoix(QString::fromUtf8(nom))->mapTo(&cadre, QPoint(0, 0)).x(), gauche) << nom;
    EXPECT_TRUE(choix.GetCheckBoxChecked(QStringLiteral("b")));
    EXPECT_FALSE(choix.GetCheckBoxChecked(QStringLiteral("inconnu")));
    // Checking a box from code runs its click handler too, and just once.
    choix.SetCheckBoxChecked(QStringLiteral("a"), true);
    EXPECT_EQ(clics, QStringList{"0"});
    EXPECT_TRUE(choix.GetCheckBoxOnClick(QStringLiteral("a")) != nullptr);
    choix.SetCheckBoxGroupe(QStringLiteral("Niveau 2"), 3);
    EXPECT_EQ(choix.GetCheckBoxGroupe(QStringLiteral("Niveau 2")), 3);
    // Stacked 4 pixels apart.
    const QWidget* premier = cadre.ControleChoix(QStringLiteral("premier"));
    EXPECT_EQ(cadre.ControleChoix(QStringLiteral("a"))->y(), premier->height() + 4);

    // A hidden choice is not counted.
    cadre.ControleChoix(QStringLiteral("premier"))->hide();
    // Hiding the first choice shifts the numbering: a, b and Niveau 2 become 1, 2 and 3, and
    // number 4 answers an empty name.
    EXPECT_EQ(choix.GetNbCheckBox(), 3);
    EXPECT_EQ(choix.GetNomCheckBox(2), QStringLiteral("b"));
    EXPECT_EQ(choix.GetNomCheckBox(4), QString());
    choix.SupprimerUneCkeckBox(QStringLiteral("a"));
    EXPECT_EQ(cadre.ControleChoix(QStringLiteral("a")), nullptr);
    // Neither hiding nor removing a choice moves those below it: b stays on the third row, two
    // rows of height plus 4 from the top.
    EXPECT_EQ(cadre.ControleChoix(QStringLiteral("b"))->y(), 2 * (premier->height() + 4));
}

// The choice interface on a box that has no frame with choices: setters do nothing, and getters
// answer an empty text or 0 instead of failing.
TEST_F(CadreNCheckBox, UneBoiteSansCadreAChoixNeRepondRien)
{
    TSXSkinBoiteDeDialogue boite(nullptr, nullptr, {}, QStringLiteral("T"));
    TSXCustomNCheckBox choix(&boite);
    choix.SetTexteMessage(QStringLiteral("x"));
    EXPECT_EQ(choix.GetTexteMessage(), QString());
    EXPECT_EQ(choix.GetLargeur(), 0);
    // 300 is the content width that RetaillerBoite gives a box without a frame.
    EXPECT_EQ(boite.ClientWidth(), 300);
}

} // namespace
} // namespace orv

/*
 * Shows messages in skinned boxes and answers with the button clicked. The two default routines
 * first ask EcranPourMessages whether a box can be shown at all, and otherwise pass the call on to
 * the versions without a screen. A skinned message translates the requested buttons, picks a box
 * class by the kind of message, fills its content through INCheckBoxable, then shows and frees it.
 * A caller's own panel takes a separate path, in which it is lent to the box for the showing.
 * ATraiter decides who frees the box: this code after the answer, or the box itself later.
 */
#include "controls/dialogues/OzmMessageSkinne.h"

#include "controls/dialogues/BoitesNCheckBox.h"
#include "controls/dialogues/Delai.h"
#include "controls/dialogues/Messages.h"
#include "controls/formes/SXFrame.h"
#include "controls/images/SXRetaillageObjet.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

using B = TSXBDBouton;

// Null when there is no skin manager; the boxes are then created with a null skin.
TSXbsSkinData* SkinDataMessages()
{
    const IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    return gestion ? gestion->GetSkinData(1) : nullptr;
}

TSXBDBoutons BoutonsDialogue(TOzMMsgDlgButtons ABoutons)
{
    TSXBDBoutons boutons = 0;
    if (ABoutons & MDBYes)
        boutons |= BitBouton(B::SXBYes);
    if (ABoutons & MDBNo)
        boutons |= BitBouton(B::SXBNo);
    if (ABoutons & MDBCancel)
        boutons |= BitBouton(B::SXBCancel);
    // MDBOK gives a real OK button only when the request is exactly OK and Cancel. Alone, or with
    // any other combination, it becomes the close button: MDBOK | MDBRetry gives SXBFermer and
    // SXBRetry.
    if (ABoutons & MDBOK)
        boutons |= BitBouton(ABoutons == (MDBCancel | MDBOK) ? B::SXBOK : B::SXBFermer);
    if (ABoutons & MDBRetry)
        boutons |= BitBouton(B::SXBRetry);
    if (ABoutons & MDBYesToAll)
        boutons |= BitBouton(B::SXBYesToAll);
    if (ABoutons & MDBNoToAll)
        boutons |= BitBouton(B::SXBNoToAll);
    return boutons;
}

// A kind outside the list behaves as advice.
TOzMMsgDlgType GenreConnu(TOzMMsgDlgType AType)
{
    // The comparison is on the numeric value, so a new kind numbered above MDTInterne would be
    // taken for advice until this bound moves.
    return static_cast<uint8_t>(AType) <= static_cast<uint8_t>(TOzMMsgDlgType::MDTInterne) ? AType
                                                                                            : TOzMMsgDlgType::MDTConseil;
}

// The kinds whose box is created without ATitre in CreerBoiteMessage: their title goes above the
// message, in the content. The other kinds receive it in the constructor, so it must not be set
// twice.
bool TitreDansLeTexte(TOzMMsgDlgType AType)
{
    return AType == TOzMMsgDlgType::MDTAlerte || AType == TOzMMsgDlgType::MDTConfirmation ||
           AType == TOzMMsgDlgType::MDTInformation;
}

// A box shown without ATraiter is not freed by its caller: a queued box frees itself when
// closed; any other has been shown already and goes at the next turn of the event loop.
void Abandonner(Possede<TSXCustomBoiteDeDialogue> ABoite)
{
    TSXCustomBoiteDeDialogue* boite = ABoite.release();
    if (boite->testAttribute(Qt::WA_DeleteOnClose))
        return;
    // A box still on screen now goes when it is closed. A hidden one may never be closed again,
    // hence the deferred deletion below.
    boite->setAttribute(Qt::WA_DeleteOnClose);
    if (!boite->isVisible())
        boite->deleteLater();
}

// Shows the box and answers its last clicked button (0 for a box left in the queue).
int32_t AfficherEtLiberer(Possede<TSXCustomBoiteDeDialogue> ABoite, bool ATraiter)
{
    const int32_t resultat = ABoite->Afficher(ATraiter);
    if (!ATraiter) {
        Abandonner(std::move(ABoite));
        return resultat;
    }
    // The click is read while ABoite still owns the box, which is freed on return.
    return BoutonEnModalResult(ABoite->DernierBoutonClique());
}

// Shared by the plain and the delayed boxes, which pass their own four classes; these must accept
// the constructor arguments used here. ABoutons reaches only the confirmation and the general box.
template <class TInformation, class TConfirmation, class TAide, class TBoite>
Possede<TSXCustomBoiteDeDialogue> CreerBoiteMessage(TOzMMsgDlgType AType, TSXBDBoutons ABoutons,
                                                    const QString& ATitre, TSXbsSkinData* ASkin)
{
    switch (GenreConnu(AType)) {
    case TOzMMsgDlgType::MDTAlerte:
    case TOzMMsgDlgType::MDTInformation:
        return FairePossede<TInformation>(nullptr, ASkin);
    case TOzMMsgDlgType::MDTConfirmation:
        return FairePossede<TConfirmation>(nullptr, ASkin, ABoutons);
    case TOzMMsgDlgType::MDTAide:
        return FairePossede<TAide>(nullptr, ASkin, ATitre);
    default:
        return FairePossede<TBoite>(nullptr, ASkin, ATitre, ABoutons);
    }
}

// Shows the caller's panel in a box with an empty frame sized after it. The choice of class
// follows the kind as in CreerBoiteMessage, but with the classes that take a frame.
int32_t AfficherConteneur(QWidget* AConteneur, const QString& ATitre, TOzMMsgDlgType AType, TSXBDBoutons ABoutons,
                          TSXbsSkinData* ASkin, bool ATraiter)
{
    const TClasseCadre cadre = CreerCadre<TSXFrame>();
    Possede<TSXCustomBoiteDeDialogue> boite;
    switch (GenreConnu(AType)) {
    case TOzMMsgDlgType::MDTAlerte:
    case TOzMMsgDlgType::MDTInformation:
        boite = FairePossede<TSXInformation>(nullptr, ASkin, cadre);
        break;
    case TOzMMsgDlgType::MDTConfirmation:
        boite = FairePossede<TSXConfirmation>(nullptr, ASkin, cadre, ABoutons);
        break;
    case TOzMMsgDlgType::MDTAide:
        boite = FairePossede<TSXMrFiche>(nullptr, ASkin, cadre, ATitre);
        break;
    default:
        boite = FairePossede<TSXSkinBoiteDeDialogue>(nullptr, ASkin, cadre, ATitre, ABoutons);
        break;
    }
    boite->SetClientHeight(AConteneur->height());
    boite->SetClientWidth(AConteneur->width());
    // The panel goes into the box's frame for the showing, then back to its owner.
    QWidget* parentAvant = AConteneur->parentWidget();
    // isHidden() tells whether the panel itself was hidden; isVisible() would also be false for a
    // panel whose parent is not shown, and the panel would come back hidden.
    const bool visibleAvant = !AConteneur->isHidden();
    TSXFrame* contenu = boite->Cadre();
    contenu->resize(AConteneur->size());
    AConteneur->setParent(contenu);
    AConteneur->setGeometry(contenu->rect());
    // Qt hides a widget when its parent changes, so it has to be shown again, here and after its
    // return.
    AConteneur->show();
    const int32_t resultat = boite->Afficher(ATraiter);
    const int32_t reponse = ATraiter ? BoutonEnModalResult(boite->DernierBoutonClique()) : resultat;
    // The panel is the caller's whatever becomes of the box.
    AConteneur->setParent(parentAvant);
    AConteneur->setVisible(visibleAvant);
    // This has to come after the panel has left the frame: Qt frees children with their parent, so
    // a box freed earlier would take the caller's panel with it.
    if (!ATraiter)
        Abandonner(std::move(boite));
    return reponse;
}

} // namespace

// The frame width at which the longest line and the bold title fit without wrapping, never below
// 300. The 30 added is the margin that TFrameNCheckBox::LargeurTexte takes off. A longest line of
// 200 gives 230, raised to 300; with a title of 450 the answer is 480.
int LargeurAutoMessage(const QString& AMessage, const QString& ATitre)
{
    QFont police(QString::fromLatin1(dialogues::KPoliceMessages));
    police.setPointSize(9);
    int largeur = 0;
    // Each CR LF pair becomes a single CR first, so that the split leaves no LF at the head of the
    // next line.
    const QStringList lignes = QString(AMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(QLatin1Char('\r'));
    for (const QString& ligne : lignes)
        largeur = std::max(largeur, TSXRetaillageObjet::LargeurTexteSelonPolice(police, ligne));
    largeur = std::max(largeur + 30, 300);
    police.setBold(true);
    return std::max(largeur, TSXRetaillageObjet::LargeurTexteSelonPolice(police, ATitre) + 30);
}

int32_t OzmMessageSkinne(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                         TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, const TOzmFinMessage&, int32_t,
                         bool ALargeurAuto, bool ATraiter)
{
    TSXbsSkinData* skin = SkinDataMessages();
    // Without a confirmation to ask for, the default answer for this kind and these buttons is
    // given and no box is created.
    if (!AConfirme)
        return ReponseParDefautOzmMessage(AType, ABoutons);
    const TSXBDBoutons boutons = BoutonsDialogue(ABoutons);
    // The panel stands in for the message: AMessage and ALargeurAuto play no part on this path.
    if (AConteneur)
        return AfficherConteneur(AConteneur, ATitre, AType, boutons, skin, ATraiter);

    Possede<TSXCustomBoiteDeDialogue> boite =
        CreerBoiteMessage<TSXInformationNCheckBox, TSXConfirmationNCheckBox, TSXMrFicheNCheckBox,
                          TSXSkinBoiteDeDialogueNCheckBox>(AType, boutons, ATitre, skin);
    // The cast to a reference throws if the box lacks the interface, so each class named above
    // must implement IAvecNCheckBox.
    INCheckBoxable& choix = dynamic_cast<IAvecNCheckBox&>(*boite).NCheckBox();
    if (ALargeurAuto)
        choix.SetLargeur(LargeurAutoMessage(AMessage, ATitre));
    if (TitreDansLeTexte(GenreConnu(AType)))
        choix.SetTitreMessage(ATitre);
    choix.SetTexteMessage(AMessage);
    return AfficherEtLiberer(std::move(boite), ATraiter);
}

void OzmMessageAvecDelaiSkinne(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs,
                               TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, int32_t, bool ATraiter)
{
    TSXbsSkinData* skin = SkinDataMessages();
    Possede<TSXCustomBoiteDeDialogue> boite =
        CreerBoiteMessage<TSXInformationNCheckBoxAvecDelai, TSXConfirmationNCheckBoxAvecDelai,
                          TSXMrFicheNCheckBoxAvecDelai, TSXSkinBoiteDeDialogueNCheckBoxAvecDelai>(
            AType, BoutonsDialogue(ABoutons), ATitre, skin);
    INCheckBoxable& choix = dynamic_cast<IAvecNCheckBox&>(*boite).NCheckBox();
    if (TitreDansLeTexte(GenreConnu(AType)))
        choix.SetTitreMessage(ATitre);
    choix.SetTexteMessage(AMessage);
    // A delay of 0 leaves the box with the delay it was created with.
    if (ADelaiMs != 0)
        dynamic_cast<IAvecDelai&>(*boite).Delai().SetDelai(ADelaiMs);
    AfficherEtLiberer(std::move(boite), ATraiter);
}

// True when a box can be shown and answered: a widget application exists, the call comes from its
// thread, and the platform has a real display.
bool EcranPourMessages()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    // Qt widgets may only be used in the application's thread. The test above has already
    // established that instance() is not null.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    const QString plateforme = QGuiApplication::platformName();
    return plateforme != QLatin1String("offscreen") && plateforme != QLatin1String("minimal");
}

// The arguments go unchanged to either version, so callers need not know whether there is a
// screen.
int32_t OzmMessageParDefautSkinne(bool AConfirme, const QString& AMessage, const QString& ATitre,
                                  TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, QWidget* AConteneur,
                                  const TOzmFinMessage& AFin, int32_t AHelpCtx, bool ALargeurAuto, bool ATraiter)
{
    if (!EcranPourMessages())
        return OzmMessageSansEcran(AConfirme, AMessage, ATitre, AType, ABoutons, AConteneur, AFin, AHelpCtx,
                                   ALargeurAuto, ATraiter);
    return OzmMessageSkinne(AConfirme, AMessage, ATitre, AType, ABoutons, AConteneur, AFin, AHelpCtx, ALargeurAuto,
                            ATraiter);
}

// Makes the same choice as OzmMessageParDefautSkinne, for messages with a delay, which return no
// answer.
void OzmMessageAvecDelaiParDefautSkinne(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs,
                                        TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx,
                                        bool ATraiter)
{
    if (!EcranPourMessages()) {
        OzmMessageAvecDelaiSansEcran(AMessage, ATitre, ADelaiMs, AType, ABoutons, AHelpCtx, ATraiter);
        return;
    }
    OzmMessageAvecDelaiSkinne(AMessage, ATitre, ADelaiMs, AType, ABoutons, AHelpCtx, ATraiter);
}

} // namespace orv

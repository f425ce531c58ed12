/*
 * Builds styled message boxes on the generic dialog box and shows them one after another.
 * CreerMessage creates the box, styles it, loads its icon and then sizes it. Afficher either runs
 * the box at once or puts it in a waiting list, and both lists, of open and of waiting boxes, come
 * from FileMessages() and are shared by all message boxes. Closing a box shown through Afficher
 * drains the waiting list. The remaining functions compose captions and load icons with a
 * transparent background.
 */
#include "controls/dialogues/SXCustomMessage.h"

#include "controls/dialogues/internal/FileMessages.h"
#include "controls/dialogues/Messages.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include <memory>

namespace orv {

namespace {

constexpr int32_t KGrisBordure = 0x737373;

} // namespace

// CreerBoite runs inside this constructor, so its virtual steps stop at this class's overrides;
// those of a derived class are not reached yet.
TSXCustomMessage::TSXCustomMessage(QWidget* AOwner) : TSXCustomBoiteDeDialogue(AOwner, TDifferee{})
{
    CreerBoite(0, nullptr, QImage(), TClasseCadre(), QString());
    FEmpilable = false;
}

// Sizing comes last because the style sets the display panel's border, which is part of the margin
// around the content.
void TSXCustomMessage::CreerMessage(TSXBDBoutons ABoutons, TSXbsSkinData* ASkinData,
                                    const TClasseCadre& AClasseCadre, const QString& ACaption)
{
    CreerBoite(ABoutons, ASkinData, QImage(), AClasseCadre, ACaption);
    AppliquerStyleMessage();
    ChargerIconeMessage();
    RetaillerBoite();
}

void TSXCustomMessage::AppliquerStyleMessage()
{
    SetBoutonFermerTitre(false);
    QFont police = Titre()->font();
    police.setPointSize(9);
    police.setBold(true);
    Titre()->setFont(police);
    Titre()->SetCouleurPolice(CouleurNoire);

    // This detaches the panel from the box's colour, so the SetCouleur below leaves it white.
    SetCouleurPanelAffichage(CouleurBlanche);
    PanelAffichage()->Arrondi().SetParentRayonCourbure(true);
    PanelAffichage()->Arrondi().SetParentCoinsArrondis(true);
    SetBordurePanelAffichage(6);

    Arrondi().SetLargeurBordure(3);

    TSXbsSkinData* skin = GetSXSkinData();
    const TJeuxCouleurs& jeu = skin ? skin->SkinJeuxCouleurs() : JeuxCouleursGris();
    SetCouleurTitre(jeu.CouleurClaire);
    SetCouleur(jeu.CouleurLight);
    Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
    Arrondi().CouleurBordure().SetCouleurInactive(jeu.CouleurFoncee);
    // A box meant to wait in the queue must set this flag after CreerMessage, which resets it
    // here.
    FEmpilable = false;
}

void TSXCustomMessage::ChargerIconeMessage() {}

// Skin data arriving later recolours the box but not its title, and the outline turns grey instead
// of taking the palette's dark colour.
void TSXCustomMessage::SurInitialisationSkin(TSXbsSkinData* ASkinData)
{
    if (ASkinData)
        SetCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
    Arrondi().CouleurBordure().SetCouleurActive(KGrisBordure);
    Arrondi().CouleurBordure().SetCouleurInactive(KGrisBordure);
    PlacerBoutons();
}

// The close button gets the focus only when it stands alone: with close and yes together, yes
// wins. Other sets leave the focus unchanged.
void TSXCustomMessage::InitialiserFocus()
{
    if (Boutons() == BitBouton(TSXBDBouton::SXBFermer))
        SetBoutonFocused(TSXBDBouton::SXBFermer);
    else if (ContientBouton(Boutons(), TSXBDBouton::SXBYes))
        SetBoutonFocused(TSXBDBouton::SXBYes);
}

void TSXCustomMessage::showEvent(QShowEvent* AEvent)
{
    TSXCustomBoiteDeDialogue::showEvent(AEvent);
    InitialiserFocus();
}

void TSXCustomMessage::MontrerDansLaListe(TSXCustomBoiteDeDialogue* ABoite)
{
    TFileMessages& file = FileMessages();
    file.Affichees.append(ABoite);
    ABoite->Montrer();
    file.Affichees.removeLast();
}

// A box that cannot queue blocks here until answered. A queued one returns at once without an
// answer when ATraiter is false, otherwise it waits its turn.
int32_t TSXCustomMessage::Afficher(bool ATraiter)
{
    TFileMessages& file = FileMessages();
    if (FEmpilable) {
        file.EnAttente.append(this);
        if (!ATraiter) {
            // Qt deletes the box when it closes, so it must have been allocated with new.
            setAttribute(Qt::WA_DeleteOnClose);
            return BoutonEnModalResult(TSXBDBouton::SXBAucun);
        }
        // Another message is open: wait for it to close, in a nested loop that sleeps until
        // something happens.
        QEventLoop boucle;
        for (;;) {
            TSXCustomBoiteDeDialogue* visible = nullptr;
            for (qsizetype i = file.Affichees.size() - 1; i >= 0 && !visible; --i)
                if (file.Affichees[i] && file.Affichees[i]->isVisible())
                    visible = file.Affichees[i];
            if (!visible)
                break;
            // A box with a result is already answered, but its own modal loop cannot unwind while
            // this one runs above it; hiding it lets the scan move on.
            if (visible->result() != 0)
                visible->hide();
            else
                boucle.processEvents(QEventLoop::WaitForMoreEvents);
        }
    } else {
        MontrerDansLaListe(this);
    }
    AfficherLesMessages();
    return BoutonEnModalResult(DernierBoutonClique());
}

// Each box leaves the list before it is shown, so a nested call cannot show it twice. With A and B
// waiting, if A queues C, the order is A, B, C.
void TSXCustomMessage::AfficherLesMessages()
{
    TFileMessages& file = FileMessages();
    while (!file.EnAttente.isEmpty()) {
        const QPointer<TSXCustomBoiteDeDialogue> boite = file.EnAttente.takeFirst();
        if (boite)
            MontrerDansLaListe(boite);
    }
}

// Destroys the waiting boxes without showing them, so the list must hold only heap-allocated
// boxes.
void TSXCustomMessage::LibererMessagesEnAttente()
{
    TFileMessages& file = FileMessages();
    while (!file.EnAttente.isEmpty()) {
        const QPointer<TSXCustomBoiteDeDialogue> boite = file.EnAttente.takeFirst();
        Possede<TSXCustomBoiteDeDialogue>(boite.data()).reset();
    }
}

// Boxes destroyed while waiting leave null entries, which are not counted: three entries with one
// destroyed give 2.
int TSXCustomMessage::NombreMessagesEnAttente()
{
    int n = 0;
    for (const QPointer<TSXCustomBoiteDeDialogue>& b : FileMessages().EnAttente)
        n += b ? 1 : 0;
    return n;
}

QString TSXCustomMessage::CaptionAvecNomApplication(const QString& AGenre)
{
    const IPtr<IInformationApplication> info = DonnerInformationApplication();
    const QString nom = info ? info->GetNomApplication()
                             : QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return AGenre + QString::fromUtf8(dialogues::KSeparateurTitre) + nom;
}

QString TSXCustomMessage::CaptionAvecNomMessages(const QString& AGenre)
{
    const IPtr<IInformationApplication> info = DonnerInformationApplication();
    if (!info)
        return AGenre;
    return AGenre + QString::fromUtf8(dialogues::KSeparateurTitre) + info->GetNomOzmMessage();
}

QImage TSXCustomMessage::IconeMessage(const QString& ANom)
{
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, ANom);
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Only pixels of exactly this opaque magenta become transparent; a blended edge pixel stays
    // visible.
    const QImage masque = image.createMaskFromColor(qRgb(255, 0, 255), Qt::MaskOutColor);
    image.setAlphaChannel(masque);
    return image;
}

void TSXMessagesInformations::CreerInformation(const QString& ACaption, TSXbsSkinData* ASkinData,
                                               const TClasseCadre& AClasseCadre)
{
    CreerMessage(BitBouton(TSXBDBouton::SXBFermer), ASkinData, AClasseCadre, ACaption);
    // Must follow CreerMessage, whose styling turns the title's close button off.
    SetBoutonFermerTitre(true);
}

void TSXMessagesInformations::InitialiserFocus()
{
    SetBoutonFocused(TSXBDBouton::SXBFermer);
}

} // namespace orv

/*
 * Builds and runs a frameless modal dialog made of a title band, a panel holding a content frame,
 * and a row of buttons. InitialiserBoite creates the parts while FEnDisposition holds the layout
 * back, then Disposer places them, as it does after later changes of size, caption or buttons. The
 * content decides the size: RetaillerBoite takes the frame's size and the setters add the margins.
 * Buttons, Escape and the title's cross record FDernierBoutonClique before Fermer, and exec
 * answers from that value.
 */
#include "controls/dialogues/SXCustomBoiteDeDialogue.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXFrame.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

constexpr int32_t KCouleurBoite = 0xE5B8D4;
constexpr int32_t KCouleurTitre = 0xA64280;
// Applies as soon as the box shows one button; without any, RecalculerBoutons makes the row 0
// high.
constexpr int KHauteurRangeeBoutons = 30;

void AppliquerCouleurFond(QWidget* AWidget, int32_t ACouleur)
{
    QPalette palette = AWidget->palette();
    palette.setColor(QPalette::Window, QColorDeCouleur(ACouleur));
    AWidget->setPalette(palette);
    AWidget->update();
}

} // namespace

// Builds an empty box at once: no button, no image, no frame, hence a content of 300 by 100.
TSXCustomBoiteDeDialogue::TSXCustomBoiteDeDialogue(QWidget* AOwner) : TSXCustomBoiteDeDialogue(AOwner, TDifferee{})
{
    CreerBoite(0, nullptr, QImage(), TClasseCadre(), QString());
}

// Creates no part. While a base constructor runs, virtual calls do not reach a derived class, so a
// derived class uses this one and starts the building from its own body.
TSXCustomBoiteDeDialogue::TSXCustomBoiteDeDialogue(QWidget* AOwner, TDifferee)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint), FArrondi(this), FSXSkinnable(this)
{
}

TSXCustomBoiteDeDialogue::~TSXCustomBoiteDeDialogue()
{
    // The buttons and the frame go with their parents; the handlers must not run meanwhile.
    FSXSkinnable.SetOnInitialiseSkinData({});
    FSXSkinnable.ResetSkinData(false);
}

void TSXCustomBoiteDeDialogue::CreerBoite(TSXBDBoutons ABoutons, TSXbsSkinData* ASkinData, const QImage& AImage,
                                          const TClasseCadre& AClasseCadre, const QString& ACaption)
{
    InitialiserBoite(ABoutons, ACaption, ASkinData, AImage, AClasseCadre);
}

// The order matters: parts, first layout, skin, skin handler, buttons, image, then frame. Each
// step relies on the earlier ones.
void TSXCustomBoiteDeDialogue::InitialiserBoite(TSXBDBoutons ABoutons, const QString& ACaption,
                                                TSXbsSkinData* ASkinData, const QImage& AImage,
                                                const TClasseCadre& AClasseCadre)
{
    FInClientHeight = false;
    FInClientWidth = false;
    FEnDisposition = true; // nothing is laid out until every part exists

    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetRayonCourbure(8);
    FArrondi.SetMAJRegion(true);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(2);
    FArrondi.CouleurBordure().SetCouleurActive(KCouleurTitre);

    // No handler while the parts are missing: it would recalculate buttons that do not exist yet.
    // The real one is installed further down, after the skin.
    FSXSkinnable.SetOnInitialiseSkinData({});

    resize(424, 211);

    // release hands the widget over to its Qt parent, which frees it. The same holds for the other
    // parts made this way, so none of them may be deleted a second time.
    FClient = FairePossede<QWidget>(this).release();
    FTitreVisible = true;
    FIdentifiantAide.clear();
    FTitre = CreerTitre();

    FPanelAffichage = FairePossede<TSXCustomPanelArrondi>(FClient).release();
    FPanelAffichage->Arrondi().SetParentRayonCourbure(false);
    FPanelAffichage->Arrondi().SetParentCoinsArrondis(false);
    FPanelAffichage->Arrondi().SetCoinsArrondis(TCoinsArrondis());

    FCadre = nullptr;
    // SetCouleur needs the display panel, and SetCaption ends in Disposer, which returns at once
    // here because FEnDisposition is still true.
    SetCouleur(KCouleurBoite);
    SetCaption(ACaption);

    FBoutonsVisibles = 0;
    FDernierBoutonClique = TSXBDBouton::SXBAucun;
    FTailleBoutons.fill(0);
    FBoutons.fill(nullptr);
    for (TEvenementBoite& e : FOnBoutonsClick)
        e = nullptr;
    // Every button starts enabled except rank 0, which stands for SXBAucun.
    FBoutonsActifs.fill(true);
    FBoutonsActifs[0] = false;

    FPanelBoutons = FairePossede<QWidget>(FClient).release();
    FPanelBoutons->resize(0, 0);

    FEnDisposition = false;
    Disposer();

    // The skin is set before the handler is installed, so the row is recalculated by hand here.
    if (ASkinData) {
        FSXSkinnable.SetSXSkinData(ASkinData);
        RecalculerBoutons();
    }
    InstallerGestionnaireSkin([this](TSXbsSkinData* ASkin) { SurInitialisationSkin(ASkin); });
    if (ABoutons)
        SetBoutons(ABoutons);
    else
        RecalculerBoutons();
    if (!AImage.isNull())
        SetImage(AImage);
    // The frame comes last because the box is sized from it plus the margins of the title and the
    // button row, which are settled by now.
    if (AClasseCadre)
        SetClasseCadre(AClasseCadre);
    else
        RetaillerBoite();
    Disposer();
}

TSXCustomPanelTitre* TSXCustomBoiteDeDialogue::NouveauTitre(QWidget* AParent)
{
    return FairePossede<TSXCustomPanelTitre>(AParent).release();
}

TSXCustomPanelTitre* TSXCustomBoiteDeDialogue::CreerTitre()
{
    TSXCustomPanelTitre* titre = NouveauTitre(FClient);
    QFont police = titre->font();
    police.setPointSize(9);
    police.setBold(true);
    titre->setFont(police);
    titre->SetCouleurPolice(CouleurBlanche);
    titre->SetBouton(EnumBoutonTitre::Aide, false);
    titre->SetBouton(EnumBoutonTitre::Fermer, true);
    titre->SetBouton(EnumBoutonTitre::Configuration, false);
    titre->SetSurClic(EnumBoutonTitre::Aide, [this] { ClicAideTitre(); });
    titre->SetSurClic(EnumBoutonTitre::Fermer, [this] { ClicFermerTitre(); });
    // The callback is looked up at the moment of the click, so it can be assigned or changed after
    // the title was made.
    titre->SetSurClic(EnumBoutonTitre::Configuration, [this] {
        if (OnBoutonConfigurationTitreClick)
            OnBoutonConfigurationTitreClick();
    });
    titre->Arrondi().SetParentRayonCourbure(true);
    titre->Arrondi().SetParentCoinsArrondis(true);
    titre->SetVertAutoSize(true);
    titre->SetVerticalAlignment(EnumAlignementVertical::Centre);
    titre->SetCouleur(KCouleurTitre);
    titre->SetAfficherCoursSelection(false);
    titre->SetDegrade(false);
    return titre;
}

// The gap between buttons depends on the presence of a skin, 2 pixels without and none with, so a
// change of skin changes the width of the row.
void TSXCustomBoiteDeDialogue::SurInitialisationSkin(TSXbsSkinData*)
{
    RecalculerBoutons();
}

void TSXCustomBoiteDeDialogue::InstallerGestionnaireSkin(TEventInitSkinData AGestionnaire)
{
    FSXSkinnable.SetOnInitialiseSkinData(std::move(AGestionnaire));
}

int32_t TSXCustomBoiteDeDialogue::Afficher(bool)
{
    return Montrer();
}

int32_t TSXCustomBoiteDeDialogue::Montrer()
{
    return exec();
}

// Answers from the last button recorded and not from the code returned by the loop. With
// WA_DeleteOnClose the members are gone by then, so the code that Fermer gave to done is returned
// instead.
int TSXCustomBoiteDeDialogue::exec()
{
    // A box that frees itself when closed is gone when the loop returns.
    if (testAttribute(Qt::WA_DeleteOnClose))
        return QDialog::exec();
    QDialog::exec();
    return BoutonEnModalResult(FDernierBoutonClique);
}

// Height taken by everything around the content, inside the outer border. With a title 24 high and
// a row of 30 it is 28 + 34 = 62, plus the panel's own margin. A hidden title or an empty row
// counts for nothing.
int TSXCustomBoiteDeDialogue::MargeHauteur() const
{
    int marge = 0;
    if (FTitreVisible && FTitre)
        marge += FTitre->y() + FTitre->height() + 4;
    if (FPanelBoutons && FBoutonsVisibles)
        marge += FPanelBoutons->height() + 4;
    return marge + MargeLargeur();
}

// The panel's border counts only when its corners are rounded. InitialiserBoite gives it none, so
// the margin is 0 until that changes.
int TSXCustomBoiteDeDialogue::MargeLargeur() const
{
    if (FPanelAffichage && FPanelAffichage->Arrondi().CoinsArrondis() != TCoinsArrondis())
        return 2 * FBordurePanelAffichage;
    return 0;
}

// The exact reverse of SetClientHeight: both use the outer border twice and MargeHauteur, so a
// term added to one must be added to the other.
int TSXCustomBoiteDeDialogue::ClientHeight() const
{
    return height() - 2 * LargeurBord - MargeHauteur();
}

int TSXCustomBoiteDeDialogue::ClientWidth() const
{
    return width() - 2 * LargeurBord - MargeLargeur();
}

void TSXCustomBoiteDeDialogue::SetClientHeight(int AHauteur)
{
    FInClientHeight = true;
    resize(width(), AHauteur + MargeHauteur() + 2 * LargeurBord);
    FInClientHeight = false;
    // Needed besides resizeEvent: a resize to the same size sends no event, and a hidden widget
    // receives its event only when it is shown.
    Disposer();
}

void TSXCustomBoiteDeDialogue::SetClientWidth(int ALargeur)
{
    FInClientWidth = true;
    // The minimum width set by RecalculerBoutons still holds, so a content narrower than the
    // button row ends up as wide as the row.
    resize(ALargeur + MargeLargeur() + 2 * LargeurBord, height());
    FInClientWidth = false;
    Disposer();
}

void TSXCustomBoiteDeDialogue::RetaillerBoite()
{
    if (FCadre) {
        // Copied before the first call: SetClientWidth lays the box out and so resizes the frame,
        // and its height would no longer be the one wanted.
        const QSize taille = FCadre->size();
        SetClientWidth(taille.width());
        SetClientHeight(taille.height());
    } else {
        SetClientWidth(300);
        SetClientHeight(100);
    }
    Disposer();
}

// Places all the parts from the current size of the box. It may resize the box itself, which comes
// back here through resizeEvent; FEnDisposition stops that second pass.
void TSXCustomBoiteDeDialogue::Disposer()
{
    if (FEnDisposition || EnConversion() || !FClient)
        return;
    FEnDisposition = true;
    FArrondi.SetMAJRegion(true);
    FClient->setGeometry(LargeurBord, LargeurBord, width() - 2 * LargeurBord, height() - 2 * LargeurBord);
    if (FTitreVisible) {
        // A title that grows pushes the box taller instead of eating the content.
        const int contenu = ClientHeight();
        // The content height was read with the old title. If the title then goes from 20 to 30
        // pixels, the box gains 10 and the content keeps its height.
        FTitre->setGeometry(0, 0, FClient->width(), FTitre->height());
        FTitre->Disposer();
        FInClientHeight = true;
        resize(width(), contenu + MargeHauteur() + 2 * LargeurBord);
        FInClientHeight = false;
        // The height may just have changed, so the client area is set again before anything is
        // placed from its bottom.
        FClient->setGeometry(LargeurBord, LargeurBord, width() - 2 * LargeurBord, height() - 2 * LargeurBord);
    }
    FTitre->setVisible(FTitreVisible);
    const bool avecBoutons = FPanelBoutons && FBoutonsVisibles;
    if (avecBoutons)
        FPanelBoutons->setGeometry(0, height() - FPanelBoutons->height() - 12, FClient->width(),
                                   FPanelBoutons->height());
    // The display panel takes what remains between title and buttons. With a client 200 high, a
    // title of 24 and a row of 30, it runs from 32 to 170, so 138 high. In a box too small for its
    // parts the height stops at 0.
    int haut = 0;
    int bas = FClient->height();
    if (FTitreVisible)
        haut += FTitre->y() + FTitre->height() + 4;
    if (avecBoutons) {
        haut += 4;
        bas -= FPanelBoutons->height();
    }
    FPanelAffichage->setGeometry(0, haut, FClient->width(), std::max(0, bas - haut));
    if (FCadre) {
        const int b = FBordurePanelAffichage;
        FCadre->setGeometry(b, b, std::max(0, FPanelAffichage->width() - 2 * b),
                            std::max(0, FPanelAffichage->height() - 2 * b));
    }
    // The row has just been widened to the client area. The buttons are aligned on its right edge,
    // so they are placed after that.
    if (avecBoutons)
        PlacerBoutons();
    FArrondi.AppliquerArrondis(true, nullptr);
    update();
    FEnDisposition = false;
}

// Replaces the content. The new frame is built by the given function with the display panel as
// parent; an empty function leaves the box without a frame, at 300 by 100.
void TSXCustomBoiteDeDialogue::SetClasseCadre(const TClasseCadre& AClasse)
{
    // The member is emptied before the old frame is destroyed, so a layout set off by the
    // destruction cannot reach a frame that is going away.
    Possede<TSXFrame>(std::exchange(FCadre, nullptr)).reset();
    if (!AClasse) {
        RetaillerBoite();
        return;
    }
    FCadre = AClasse(FPanelAffichage);
    FCadre->move(FBordurePanelAffichage, FBordurePanelAffichage);
    FCadre->show();
    // The frame still has the size it was created with, and the box now adapts to it.
    RetaillerBoite();
}

void TSXCustomBoiteDeDialogue::SetBordurePanelAffichage(int ALargeur)
{
    FBordurePanelAffichage = ALargeur;
    Disposer();
}

void TSXCustomBoiteDeDialogue::SetCouleurPanelAffichage(int32_t ACouleur)
{
    // From here on the panel keeps its own colour, and SetCouleur no longer changes it.
    FPanelCouleurParent = false;
    AppliquerCouleurFond(FPanelAffichage, ACouleur);
}

QString TSXCustomBoiteDeDialogue::Caption() const
{
    return FTitre ? FTitre->Caption() : QString();
}

void TSXCustomBoiteDeDialogue::SetCaption(const QString& ACaption)
{
    setWindowTitle(ACaption);
    if (FTitre)
        FTitre->SetCaption(ACaption);
    // The title adjusts its height to its text, so a new caption can move everything below it.
    Disposer();
}

// Rebuilds the whole row: the old buttons are destroyed, so pointers obtained from Bouton do not
// survive this call. Handlers and enabled states are kept by rank and apply to the new buttons.
void TSXCustomBoiteDeDialogue::SetBoutons(TSXBDBoutons ABoutons)
{
    // SXBAucun is removed from the set, so rank 0 never gets a button.
    FBoutonsVisibles = ABoutons & ~BitBouton(TSXBDBouton::SXBAucun);
    FTailleBoutons.fill(0);
    for (TSXbsSkinButton*& b : FBoutons) {
        Possede<TSXbsSkinButton>(std::exchange(b, nullptr)).reset();
    }
    // isVisibleTo gives the state the row would have if the box were shown, which also works while
    // the box is still hidden.
    const bool visible = FPanelBoutons->isVisibleTo(this);
    FPanelBoutons->hide();
    for (int rang = NombreBoutonsDialogue - 1; rang >= 1; --rang) {
        const TSXBDBouton valeur = BoutonDeRang(rang);
        if (!ContientBouton(FBoutonsVisibles, valeur))
            continue;
        auto* bouton = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
        bouton->SetCharteGraphique(false);
        bouton->SetCaption(TitreBouton(valeur));
        bouton->OnClick = [this, valeur] { ClicBouton(valeur); };
        // The state is stored even for a button the box lacks, so SetBoutonActif may be called
        // before the button exists.
        bouton->setEnabled(FBoutonsActifs[rang]);
        // Measured after the caption is set, since the width has to fit it. RecalculerBoutons adds
        // up these stored widths.
        FTailleBoutons[rang] = bouton->LargeurDuBouton();
        bouton->resize(FTailleBoutons[rang], bouton->height());
        FBoutons[rang] = bouton;
    }
    // The buttons were created from the last rank to the first. The tab order is set the other
    // way, by rising rank, which is left to right on screen.
    QWidget* precedent = nullptr;
    for (TSXbsSkinButton* b : FBoutons) {
        if (!b)
            continue;
        if (precedent)
            setTabOrder(precedent, b);
        precedent = b;
    }
    RecalculerBoutons();
    // A row that was hidden in a box already on screen stays hidden; in all other cases it is
    // shown again.
    FPanelBoutons->setVisible(visible || !isVisible());
}

// Works out the size of the row, then that of the box. Two buttons of 80 and 90 give 1 + 82 + 92 =
// 175 without a skin and 171 with one.
void TSXCustomBoiteDeDialogue::RecalculerBoutons()
{
    if (!FPanelBoutons) {
        setMinimumWidth(0);
        RetaillerBoite();
        return;
    }
    const bool sansSkin = FSXSkinnable.GetSXSkinData() == nullptr;
    int hauteur = 0;
    int largeur = 0;
    if (FBoutonsVisibles) {
        hauteur = KHauteurRangeeBoutons;
        largeur = 1;
        for (int rang = 1; rang < NombreBoutonsDialogue; ++rang)
            if (FBoutons[rang])
                largeur += FTailleBoutons[rang] + (sansSkin ? 2 : 0);
    }
    FPanelBoutons->resize(largeur, hauteur);
    // Keeps the box from becoming narrower than its buttons, whatever width the content asks for.
    setMinimumWidth(largeur + 2 * LargeurBord);
    RetaillerBoite();
    PlacerBoutons();
}

// Goes from the right edge to the left, highest rank first. In a row of 418 without a skin, a last
// button of 90 starts at 328 and the one before it, 80 wide, at 246.
void TSXCustomBoiteDeDialogue::PlacerBoutons()
{
    const bool sansSkin = FSXSkinnable.GetSXSkinData() == nullptr;
    int bord = FPanelBoutons ? FPanelBoutons->width() : ClientWidth();
    for (int rang = NombreBoutonsDialogue - 1; rang >= 1; --rang) {
        TSXbsSkinButton* b = FBoutons[rang];
        if (!b)
            continue;
        b->setGeometry(bord - b->width(), 0, b->width(), b->height());
        bord = b->x() - (sansSkin ? 2 : 0);
    }
}

// Null when the box does not show this button, so callers must test the result.
TSXbsSkinButton* TSXCustomBoiteDeDialogue::Bouton(TSXBDBouton ABouton) const
{
    return FBoutons[static_cast<size_t>(ABouton)];
}

void TSXCustomBoiteDeDialogue::SetBoutonActif(TSXBDBouton ABouton, bool AActif)
{
    if (ABouton == TSXBDBouton::SXBAucun)
        return;
    FBoutonsActifs[static_cast<size_t>(ABouton)] = AActif;
    for (int rang = 1; rang < NombreBoutonsDialogue; ++rang)
        if (FBoutons[rang])
            FBoutons[rang]->setEnabled(FBoutonsActifs[rang]);
    update();
}

bool TSXCustomBoiteDeDialogue::BoutonActif(TSXBDBouton ABouton) const
{
    return FBoutonsActifs[static_cast<size_t>(ABouton)];
}

void TSXCustomBoiteDeDialogue::SetOnBoutonClick(TSXBDBouton ABouton, TEvenementBoite AEvenement)
{
    FOnBoutonsClick[static_cast<size_t>(ABouton)] = std::move(AEvenement);
}

void TSXCustomBoiteDeDialogue::CliquerBouton(TSXBDBouton ABouton)
{
    ClicBouton(ABouton);
}

// The button is recorded before its handler runs, so the handler can already read it, and the box
// closes whatever the handler does. A button the box does not show runs no handler but still
// closes the box with its answer.
void TSXCustomBoiteDeDialogue::ClicBouton(TSXBDBouton ABouton)
{
    FDernierBoutonClique = ABouton;
    const auto rang = static_cast<size_t>(ABouton);
    if (ContientBouton(FBoutonsVisibles, ABouton) && FOnBoutonsClick[rang])
        FOnBoutonsClick[rang]();
    Fermer();
}

void TSXCustomBoiteDeDialogue::ClicEchap()
{
    // The answer is chosen among the visible buttons, for instance no in a box with yes and no.
    // Unlike a click, this does not run that button's handler.
    FDernierBoutonClique = BoutonEchap(FBoutonsVisibles);
    Fermer();
}

// Gives the same answer as Escape. It is recorded before the callback, which can therefore read
// it.
void TSXCustomBoiteDeDialogue::ClicFermerTitre()
{
    FDernierBoutonClique = BoutonEchap(FBoutonsVisibles);
    if (OnBoutonFermerTitreClick)
        OnBoutonFermerTitreClick();
    Fermer();
}

void TSXCustomBoiteDeDialogue::ClicAideTitre()
{
    // The title band shows the help itself when it has an identifier and a form assistant.
    if (OnBoutonAideTitreClick)
        OnBoutonAideTitreClick();
}

void TSXCustomBoiteDeDialogue::Fermer()
{
    // The code passed here is what exec returns for a box that frees itself on closing.
    done(BoutonEnModalResult(FDernierBoutonClique));
}

// QDialog also comes here when the window system closes the box, so that counts as Escape.
void TSXCustomBoiteDeDialogue::reject()
{
    ClicEchap();
}

TSXBDBouton TSXCustomBoiteDeDialogue::BoutonFocused() const
{
    for (int rang = 1; rang < NombreBoutonsDialogue; ++rang)
        if (FBoutons[rang] && FBoutons[rang]->hasFocus())
            return BoutonDeRang(rang);
    return TSXBDBouton::SXBAucun;
}

// If the box does not have the button, the focus goes to the row itself.
void TSXCustomBoiteDeDialogue::SetBoutonFocused(TSXBDBouton ABouton)
{
    if (TSXbsSkinButton* b = Bouton(ABouton))
        b->setFocus();
    else if (FPanelBoutons)
        FPanelBoutons->setFocus();
}

void TSXCustomBoiteDeDialogue::SetAvecTitre(bool AValeur)
{
    if (AValeur == FTitreVisible)
        return;
    // Read before the flag changes, because MargeHauteur depends on it. Hiding a title 24 high
    // then makes the box 28 shorter and leaves the content as it was.
    const int contenu = ClientHeight();
    FTitreVisible = AValeur;
    FTitre->setVisible(AValeur);
    SetClientHeight(contenu);
    update();
}

bool TSXCustomBoiteDeDialogue::Aide() const
{
    return FTitre->Bouton(EnumBoutonTitre::Aide);
}

void TSXCustomBoiteDeDialogue::SetAide(bool AValeur)
{
    FTitre->SetBouton(EnumBoutonTitre::Aide, AValeur);
}

bool TSXCustomBoiteDeDialogue::Configuration() const
{
    return FTitre->Bouton(EnumBoutonTitre::Configuration);
}

void TSXCustomBoiteDeDialogue::SetConfiguration(bool AValeur)
{
    FTitre->SetBouton(EnumBoutonTitre::Configuration, AValeur);
}

bool TSXCustomBoiteDeDialogue::BoutonFermerTitre() const
{
    return FTitre->Bouton(EnumBoutonTitre::Fermer);
}

void TSXCustomBoiteDeDialogue::SetBoutonFermerTitre(bool AValeur)
{
    FTitre->SetBouton(EnumBoutonTitre::Fermer, AValeur);
}

void TSXCustomBoiteDeDialogue::SetImage(const QImage& AImage)
{
    FTitre->SetImage(AImage);
    Disposer();
}

void TSXCustomBoiteDeDialogue::SetIdentifiantAide(const QString& AIdentifiant)
{
    FIdentifiantAide = AIdentifiant;
    // An empty identifier lets go of the assistant. The member holds the reference, as the title
    // is given only the bare pointer.
    FMonsieurFiche = AIdentifiant.isEmpty() ? IPtr<IMonsieurFiche>() : DonnerMonsieurFiche();
    FTitre->SetMonsieurFiche(FMonsieurFiche.get());
    FTitre->SetIdentifiantAide(AIdentifiant);
}

void TSXCustomBoiteDeDialogue::AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton)
{
    FTitre->AjouterUnBouton(APosition, ANomBouton);
}

void TSXCustomBoiteDeDialogue::SupprimerUnBoutonDansTitre(const QString& ANomBouton)
{
    FTitre->SupprimerUnBouton(ANomBouton);
}

void TSXCustomBoiteDeDialogue::SetCouleur(int32_t ACouleur)
{
    FCouleur = ACouleur;
    // The panel follows the box's colour until SetCouleurPanelAffichage gives it one of its own.
    if (FPanelCouleurParent && FPanelAffichage)
        AppliquerCouleurFond(FPanelAffichage, ACouleur);
    FArrondi.SetMAJRegion(true);
    update();
}

void TSXCustomBoiteDeDialogue::SetCouleurTitre(int32_t ACouleur)
{
    FTitre->SetCouleur(ACouleur);
}

// The search starts at the parent, so a box passed in finds the box around it and not itself. An
// object that is not a widget, or is in no box, gives null.
TSXCustomBoiteDeDialogue* TSXCustomBoiteDeDialogue::GetBoiteDeDialogueParent(QObject* AObjet)
{
    auto* controle = qobject_cast<QWidget*>(AObjet);
    if (!controle)
        return nullptr;
    for (QWidget* w = controle->parentWidget(); w; w = w->parentWidget())
        if (auto* boite = dynamic_cast<TSXCustomBoiteDeDialogue*>(w))
            return boite;
    return nullptr;
}

void TSXCustomBoiteDeDialogue::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill covers the whole box, so it must come before the rounded border is drawn with the
    // same painter.
    p.fillRect(rect(), QColorDeCouleur(FCouleur));
    FArrondi.AppliquerArrondis(true, &p);
}

void TSXCustomBoiteDeDialogue::resizeEvent(QResizeEvent* AEvent)
{
    QDialog::resizeEvent(AEvent);
    FArrondi.SetMAJRegion(true);
    Disposer();
}

void TSXCustomBoiteDeDialogue::showEvent(QShowEvent* AEvent)
{
    // Centred on the first showing only; later ones leave the box where the user moved it. It is
    // the centre of the parent's screen, not of the parent, and of the main screen without a
    // parent.
    if (!FPlacee) {
        FPlacee = true;
        if (QScreen* ecran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
            move(ecran->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(AEvent);
}

void TSXCustomBoiteDeDialogue::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier) {
        ClicEchap();
        return;
    }
    QDialog::keyPressEvent(AEvent);
}

void TSXCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(AEvent);
        return;
    }
    // The window system moves the box where it can; elsewhere the box follows the mouse.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    FGlisse = true;
    // The point where the box was grabbed, relative to its corner. A press at (510, 320) on a box
    // at (500, 300) gives (10, 20), and moving to (600, 400) puts the box at (590, 380).
    FDepartGlisser = AEvent->globalPosition().toPoint() - pos();
}

void TSXCustomBoiteDeDialogue::mouseMoveEvent(QMouseEvent* AEvent)
{
    if (FGlisse)
        move(AEvent->globalPosition().toPoint() - FDepartGlisser);
    else
        QDialog::mouseMoveEvent(AEvent);
}

void TSXCustomBoiteDeDialogue::mouseReleaseEvent(QMouseEvent* AEvent)
{
    FGlisse = false;
    QDialog::mouseReleaseEvent(AEvent);
}

} // namespace orv

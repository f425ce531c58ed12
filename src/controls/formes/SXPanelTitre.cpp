/*
 * Keeps a title band's label, picture and buttons in place and routes the button clicks. Changes
 * to the caption, the picture or the set of buttons end in Disposer, which places the buttons from
 * the right edge, gives the label the width left over, and may then change the band's height and
 * tell its owner. Clicks on standard buttons pass through Cliquer, which looks up the handler at
 * that moment. Handlers and hints are stored per button kind, apart from the buttons, so they can
 * be set before a button exists and survive its removal.
 */
#include "controls/formes/SXPanelTitre.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <memory>
#include <utility>

namespace orv {

namespace {

constexpr int TailleBouton = 18;

// Frees a child widget now (the layout that follows must not see it) and forgets it.
template <class T>
void Liberer(T*& AControle)
{
    // The pointer is cleared before the control is destroyed, so the band never holds a pointer to
    // a dying child.
    Possede<T> libere(std::exchange(AControle, nullptr));
}

const char* NomImageBouton(EnumBoutonTitre ABouton)
{
    switch (ABouton) {
    case EnumBoutonTitre::Fermer:
        return "CroixPourFermetureFenetre";
    case EnumBoutonTitre::PleinEcran:
        return "PleinEcranPourBandeauTitre";
    case EnumBoutonTitre::Maximiser:
        return "FenetreTailleMaximiser";
    case EnumBoutonTitre::Configuration:
        return "OutilsPourBandeauTitre";
    case EnumBoutonTitre::Aide:
        return "MonsieurFiche";
    case EnumBoutonTitre::Punaise:
        return "PunaisePourBandeauTitre";
    case EnumBoutonTitre::Contact:
        return "ContactPourBandeauTitre";
    case EnumBoutonTitre::Photo:
        return "PhotoPourBandeauTitre";
    case EnumBoutonTitre::Assistant:
        return "AssistantSaisieAppreciation";
    case EnumBoutonTitre::BasculeCours:
        break;
    }
    return "";
}

// The group of a toggle; 0 for a plain button.
int GroupeBascule(EnumBoutonTitre ABouton)
{
    switch (ABouton) {
    case EnumBoutonTitre::Punaise:
    case EnumBoutonTitre::BasculeCours:
        return 1;
    case EnumBoutonTitre::Photo:
        return 2;
    case EnumBoutonTitre::Contact:
        return 3;
    case EnumBoutonTitre::Assistant:
        return 4;
    case EnumBoutonTitre::PleinEcran:
        return 5;
    default:
        return 0;
    }
}

} // namespace

// The label is released to Qt's parent ownership at once, as the picture and the buttons are
// later; the members are plain pointers that own nothing.
TSXCustomPanelTitre::TSXCustomPanelTitre(QWidget* AParent)
    : TSXCustomPanelArrondi(AParent), FTransmetteurActivation(this),
      FLabelTitre(FairePossede<QLabel>(this).release())
{
    // The label lets the mouse through: clicks on the text are the band's (dragging a form).
    FLabelTitre->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabelTitre->setWordWrap(true);
    FLabelTitre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The font is set on the band, and the label inherits it through Qt's font propagation, so
    // Disposer measures the caption with it.
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    setFont(police);
    SetCouleurPolice(0xFFFFFF);
    // This colour shows only once SetDegrade(false) is called, because the gradient is on by
    // default and covers it.
    SetCouleur(JeuxCouleursGris().CouleurFoncee);
    // No height handler can be set yet, so the height taken here is not reported to the owner.
    Disposer();
}

TSXCustomPanelTitre::~TSXCustomPanelTitre() = default;

QString TSXCustomPanelTitre::Caption() const
{
    return FLabelTitre->text();
}

void TSXCustomPanelTitre::SetCaption(const QString& ATexte)
{
    FLabelTitre->setText(ATexte);
    // A new caption may wrap on more or fewer lines, so this can change the band's height and call
    // the height handler.
    Disposer();
}

void TSXCustomPanelTitre::SetImage(const QImage& AImage)
{
    // The picture is kept at its full size for Image(); only the label gets a scaled copy. A 36 x
    // 18 picture is shown as 18 x 9 inside the 18 x 18 label.
    FGlyph = AImage;
    if (AImage.isNull()) {
        Liberer(FImage);
    } else {
        if (!FImage) {
            auto* image = FairePossede<QLabel>(this).release();
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
            image->show();
            FImage = image;
        }
        // The cast holds because FImage is only ever created a few lines above, as a QLabel.
        static_cast<QLabel*>(FImage)->setPixmap(
            QPixmap::fromImage(AImage.scaled(TailleBouton, TailleBouton, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        FImage->resize(TailleBouton, TailleBouton);
    }
    Disposer();
}

void TSXCustomPanelTitre::SetCouleur(int32_t ACouleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColorDeCouleur(ACouleur));
    setPalette(p);
    update();
}

void TSXCustomPanelTitre::SetCouleurPolice(int32_t ACouleur)
{
    // The palette is changed on the label alone, so the buttons do not take the title's colour.
    QPalette p = FLabelTitre->palette();
    p.setColor(QPalette::WindowText, QColorDeCouleur(ACouleur));
    FLabelTitre->setPalette(p);
}

TSXFlatBoutonImage* TSXCustomPanelTitre::CreerBouton()
{
    auto* bouton = FairePossede<TSXFlatBoutonImage>(this).release();
    bouton->SetTransparent(true);
    bouton->resize(TailleBouton, TailleBouton);
    // Qt leaves a child created after its parent was shown hidden until it is shown itself.
    // BoutonsDansLOrdre would also skip a hidden extra button and give it no place.
    bouton->show();
    return bouton;
}

bool TSXCustomPanelTitre::Bouton(EnumBoutonTitre ABouton) const
{
    return FBoutons[static_cast<int>(ABouton)] != nullptr;
}

TSXFlatBoutonImage* TSXCustomPanelTitre::ControleBouton(EnumBoutonTitre ABouton) const
{
    TSXFlatBoutonImage* b = FBoutons[static_cast<int>(ABouton)];
    // isVisibleTo rather than isVisible: the right one of the pair is found even while the form
    // itself is not on screen.
    if (ABouton == EnumBoutonTitre::Maximiser && b && FBoutonTailleNormal && FBoutonTailleNormal->isVisibleTo(this))
        return FBoutonTailleNormal;
    return b;
}

void TSXCustomPanelTitre::AjouterBouton(EnumBoutonTitre ABouton)
{
    const int i = static_cast<int>(ABouton);
    TSXFlatBoutonImage* b = CreerBouton();
    FBoutons[i] = b;
    if (const int groupe = GroupeBascule(ABouton)) {
        b->SetGroupIndex(groupe);
        b->SetAllowAllUp(true);
    }
    // The click goes through Cliquer and not straight to the stored handler, so a later SetSurClic
    // takes effect without touching the button.
    b->OnClick = [this, ABouton] { Cliquer(ABouton); };
    if (!FHints[i].isEmpty())
        b->setToolTip(FHints[i]);
    AffecterImageBouton(ABouton);
    if (ABouton == EnumBoutonTitre::Maximiser) {
        // The restore button is a twin outside FBoutons: it reports its clicks as Maximiser, and
        // Disposer copies its position from the maximise button. Code that changes one of the pair
        // has to handle the other too.
        FBoutonTailleNormal = CreerBouton();
        FBoutonTailleNormal->OnClick = [this] { Cliquer(EnumBoutonTitre::Maximiser); };
        FBoutonTailleNormal->AffecterGlyphDepuisRessourcePng(QStringLiteral("FenetreTaillePersonnalisee"));
        FBoutonTailleNormal->resize(TailleBouton, TailleBouton);
        FBoutonTailleNormal->setToolTip(FHints[i]);
    }
    if (ABouton == EnumBoutonTitre::BasculeCours)
        b->SetDown(!FCoursSelection);
}

void TSXCustomPanelTitre::SetBouton(EnumBoutonTitre ABouton, bool AValeur)
{
    const int i = static_cast<int>(ABouton);
    // Asking for the state already in place does nothing, so a second call neither creates a
    // duplicate nor loses the existing button.
    if (AValeur == (FBoutons[i] != nullptr))
        return;
    if (AValeur) {
        AjouterBouton(ABouton);
        // Both buttons of the pair were shown when created; this leaves only the maximise button
        // visible.
        if (ABouton == EnumBoutonTitre::Maximiser)
            SetVisibiliteMaximiser(true);
    } else {
        Liberer(FBoutons[i]);
        if (ABouton == EnumBoutonTitre::Maximiser)
            Liberer(FBoutonTailleNormal);
    }
    Disposer();
}

void TSXCustomPanelTitre::SetVisibiliteMaximiser(bool AMaximiserVisible)
{
    TSXFlatBoutonImage* maximiser = FBoutons[static_cast<int>(EnumBoutonTitre::Maximiser)];
    if (!maximiser || !FBoutonTailleNormal)
        return;
    // The two buttons share one place, so swapping them needs no new layout.
    maximiser->setVisible(AMaximiserVisible);
    FBoutonTailleNormal->setVisible(!AMaximiserVisible);
}

QImage TSXCustomPanelTitre::ImageBouton(EnumBoutonTitre ABouton) const
{
    const QString nom = QString::fromLatin1(NomImageBouton(ABouton));
    // A button without a picture name gets a null image, which AffecterImageBouton takes as
    // leaving the button as it is. The band's constructor adds no button, so it never calls this
    // virtual method.
    return nom.isEmpty() ? QImage() : ChargerGraphiqueRessource(TypeClasseGraphique::Png, nom);
}

void TSXCustomPanelTitre::AffecterImageBouton(EnumBoutonTitre ABouton)
{
    if (TSXFlatBoutonImage* b = FBoutons[static_cast<int>(ABouton)]) {
        const QImage image = ImageBouton(ABouton);
        if (!image.isNull()) {
            b->SetGraphic(image);
            b->resize(TailleBouton, TailleBouton);
        }
    }
}

void TSXCustomPanelTitre::AffecterGraphicBasculeCours(const QImage& AImage)
{
    // The strip is not remembered: it has to be given again after the toggle is removed and added
    // back.
    if (TSXFlatBoutonImage* b = FBoutons[static_cast<int>(EnumBoutonTitre::BasculeCours)]) {
        b->SetGraphic(AImage);
        b->resize(TailleBouton, TailleBouton);
    }
}

bool TSXCustomPanelTitre::BoutonEnabled(EnumBoutonTitre ABouton) const
{
    const TSXFlatBoutonImage* b = ControleBouton(ABouton);
    // Qt's isEnabled also depends on the parents, so a disabled band answers false for its
    // buttons.
    return b && b->isEnabled();
}

void TSXCustomPanelTitre::SetBoutonEnabled(EnumBoutonTitre ABouton, bool AValeur)
{
    // Unlike the hints, this state is not stored, so a button added later does not receive it.
    if (TSXFlatBoutonImage* b = FBoutons[static_cast<int>(ABouton)])
        b->setEnabled(AValeur);
    if (ABouton == EnumBoutonTitre::Maximiser && FBoutonTailleNormal)
        FBoutonTailleNormal->setEnabled(AValeur);
}

bool TSXCustomPanelTitre::BoutonDown(EnumBoutonTitre ABouton) const
{
    const TSXFlatBoutonImage* b = FBoutons[static_cast<int>(ABouton)];
    return b && b->Down();
}

void TSXCustomPanelTitre::SetBoutonDown(EnumBoutonTitre ABouton, bool AValeur)
{
    if (TSXFlatBoutonImage* b = FBoutons[static_cast<int>(ABouton)])
        b->SetDown(AValeur);
}

void TSXCustomPanelTitre::SetSurClic(EnumBoutonTitre ABouton, std::function<void()> AEvenement)
{
    FSurClic[static_cast<int>(ABouton)] = std::move(AEvenement);
}

void TSXCustomPanelTitre::SetHintBouton(EnumBoutonTitre ABouton, const QString& ATexte)
{
    const int i = static_cast<int>(ABouton);
    FHints[i] = ATexte;
    if (FBoutons[i])
        FBoutons[i]->setToolTip(ATexte);
    if (ABouton == EnumBoutonTitre::Maximiser && FBoutonTailleNormal)
        FBoutonTailleNormal->setToolTip(ATexte);
}

void TSXCustomPanelTitre::Cliquer(EnumBoutonTitre ABouton)
{
    // With both an identifier and a service, the help request replaces the handler set by
    // SetSurClic; if either is absent, that handler runs instead.
    if (ABouton == EnumBoutonTitre::Aide && !FIdentifiantAide.isEmpty() && FMonsieurFiche) {
        FMonsieurFiche->AfficherAide(FIdentifiantAide);
        return;
    }
    if (ABouton == EnumBoutonTitre::BasculeCours) {
        // The state flips before the handler runs, so the handler reads the new value from
        // AfficherCoursSelection. The button is down when the value is false: from the initial
        // true, the first click gives false and a pressed button.
        FCoursSelection = !FCoursSelection;
        if (TSXFlatBoutonImage* b = FBoutons[static_cast<int>(ABouton)])
            b->SetDown(!FCoursSelection);
    }
    if (const auto& evenement = FSurClic[static_cast<int>(ABouton)])
        evenement();
}

void TSXCustomPanelTitre::SetAfficherCoursSelection(bool AValeur)
{
    if (AValeur == FCoursSelection)
        return;
    FCoursSelection = AValeur;
    if (TSXFlatBoutonImage* b = FBoutons[static_cast<int>(EnumBoutonTitre::BasculeCours)])
        b->SetDown(!AValeur);
    Disposer();
}

void TSXCustomPanelTitre::SetIdentifiantAide(const QString& AIdentifiant)
{
    FIdentifiantAide = AIdentifiant;
    // The hint is worked out now, and SetMonsieurFiche does not refresh it, so the service has to
    // be set before the identifier for its title to appear.
    SetHintBouton(EnumBoutonTitre::Aide,
                  AIdentifiant.isEmpty() || !FMonsieurFiche ? QString() : FMonsieurFiche->TitreAide(AIdentifiant));
}

TSXFlatBoutonImage* TSXCustomPanelTitre::AjouterUnBouton(int APosition, const QString& ANomBouton)
{
    TSXFlatBoutonImage* b = CreerBouton();
    b->setObjectName(ANomBouton);
    // Position 0 is the rightmost extra button. With A and B in the list, inserting C at 1 gives
    // A, C, B from right to left. Names are not checked for duplicates; searches find the first.
    if (APosition < 0 || APosition >= FListeBoutonPerso.size())
        FListeBoutonPerso.append({ANomBouton, b});
    else
        FListeBoutonPerso.insert(APosition, {ANomBouton, b});
    Disposer();
    return b;
}

void TSXCustomPanelTitre::SupprimerUnBouton(const QString& ANomBouton)
{
    for (qsizetype i = 0; i < FListeBoutonPerso.size(); ++i)
        if (FListeBoutonPerso.at(i).Nom == ANomBouton) {
            // The entry leaves the list before the button is freed, because Disposer walks that
            // list. Only the first match goes, and an unknown name changes nothing.
            TSXFlatBoutonImage* bouton = FListeBoutonPerso.takeAt(i).Bouton;
            Liberer(bouton);
            Disposer();
            return;
        }
}

TSXFlatBoutonImage* TSXCustomPanelTitre::ChercherBoutonPerso(const QString& ANomBouton) const
{
    for (const TBoutonPerso& b : FListeBoutonPerso)
        if (b.Nom == ANomBouton)
            return b.Bouton;
    return nullptr;
}

// The buttons that take a place, from the right edge.
QList<TSXFlatBoutonImage*> TSXCustomPanelTitre::BoutonsDansLOrdre() const
{
    QList<TSXFlatBoutonImage*> r;
    for (int i = 0; i < NombreBoutonsTitre; ++i) {
        TSXFlatBoutonImage* b = FBoutons[i];
        if (!b)
            continue;
        // Only the course toggle gives up its place when hidden. A hidden maximise button must
        // stay in the list, since the restore button is placed from it.
        if (static_cast<EnumBoutonTitre>(i) == EnumBoutonTitre::BasculeCours && b->isHidden())
            continue;
        r.append(b);
    }
    for (const TBoutonPerso& b : FListeBoutonPerso)
        if (!b.Bouton->isHidden())
            r.append(b.Bouton);
    return r;
}

int TSXCustomPanelTitre::PositionApresTexte() const
{
    return FLabelTitre->x() + FLabelTitre->fontMetrics().horizontalAdvance(FLabelTitre->text()) + 4;
}

int TSXCustomPanelTitre::PositionAvantPremierBouton() const
{
    // The list runs from right to left, after the standard buttons, so the last visible entry is
    // the leftmost button.
    for (auto it = FListeBoutonPerso.crbegin(); it != FListeBoutonPerso.crend(); ++it)
        if (!it->Bouton->isHidden())
            return it->Bouton->x() - 8;
    for (EnumBoutonTitre b : {EnumBoutonTitre::PleinEcran, EnumBoutonTitre::BasculeCours, EnumBoutonTitre::Aide,
                              EnumBoutonTitre::Configuration, EnumBoutonTitre::Punaise, EnumBoutonTitre::Photo,
                              EnumBoutonTitre::Assistant, EnumBoutonTitre::Contact, EnumBoutonTitre::Maximiser,
                              EnumBoutonTitre::Fermer})
        if (TSXFlatBoutonImage* c = FBoutons[static_cast<int>(b)])
            return c->x() - 8;
    return 0;
}

void TSXCustomPanelTitre::SetVertAutoSize(bool AValeur)
{
    FVerticalAutoSize = AValeur;
    Disposer();
}

void TSXCustomPanelTitre::SetVerticalAlignment(EnumAlignementVertical AValeur)
{
    FAlignementVertical = AValeur;
    Disposer();
}

void TSXCustomPanelTitre::SetDegrade(bool AValeur)
{
    FDegrade = AValeur;
    update();
}

void TSXCustomPanelTitre::SetCouleursDegrade(int32_t ADebut, int32_t AFin)
{
    FCouleurDebutDegrade = ADebut;
    FCouleurFinDegrade = AFin;
    update();
}

void TSXCustomPanelTitre::SetEnabled(bool AValeur)
{
    // QWidget::setEnabled is not virtual, so calling it directly would bypass the transmitter that
    // the next line runs.
    setEnabled(AValeur);
    MAJActivationDesDescandants(AValeur);
}

void TSXCustomPanelTitre::Disposer()
{
    // The resize below can bring resizeEvent, and the owner's height handler can also lead back
    // here. The nested call returns at once and the outer pass finishes the work.
    if (FEnDisposition)
        return;
    FEnDisposition = true;
    int x = width();
    TSXFlatBoutonImage* maximiser = FBoutons[static_cast<int>(EnumBoutonTitre::Maximiser)];
    for (TSXFlatBoutonImage* b : BoutonsDansLOrdre()) {
        b->resize(TailleBouton, TailleBouton);
        // Each step is 18 for the button and 8 for the gap: in a band 300 wide the first button
        // lies at 274 and the second at 248. Only x is set here, as the vertical place depends on
        // the height found later.
        b->move(x - 26, b->y());
        x = b->x();
        if (b == maximiser && FBoutonTailleNormal)
            FBoutonTailleNormal->move(maximiser->pos());
    }
    int c = 0;
    if (FImage) {
        FImage->setGeometry(8, FImage->y(), TailleBouton, TailleBouton);
        c = 26;
    }
    // The label gets what lies between the picture and the leftmost button. With x at 248 and a
    // picture, c is 26, so it starts at 34 and is 214 wide; without one it starts at 8 and is 240
    // wide. A band too narrow gives 0.
    const int largeur = qMax(x - c - 8, 0);
    // An empty caption still counts as one line of text.
    const int hauteurLabel = FLabelTitre->text().isEmpty() ? FLabelTitre->fontMetrics().height()
                                                             : qMax(FLabelTitre->heightForWidth(largeur), 0);
    FLabelTitre->setGeometry(c + 8, FLabelTitre->y(), largeur, hauteurLabel);
    if (FVerticalAutoSize) {
        const int ancienne = height();
        // There are 4 pixels above and below the text, and never less than 22 in all: a label 14
        // high gives 22, one of 28 gives 36.
        const int nouvelle = qMax(hauteurLabel + 8, 22);
        if (nouvelle != ancienne) {
            resize(width(), nouvelle);
            if (FSurHauteurChange)
                FSurHauteurChange(ancienne, nouvelle);
        }
    }
    // The height is read again because the resize or the owner's handler may have changed it.
    const int h = height();
    int haut = 0;
    int hautBoutons = 0;
    // For a band 40 high and a label of 14, Centre puts the label at 13 and the buttons at 11, Bas
    // puts them at 22 and 20, and Haut at 4 and 2. The limits of Haut and Bas keep the positions
    // from going negative in a very low band.
    switch (FAlignementVertical) {
    case EnumAlignementVertical::Centre:
        haut = (h - hauteurLabel) / 2;
        hautBoutons = (h - TailleBouton) / 2;
        break;
    case EnumAlignementVertical::Bas:
        haut = qMax(h - hauteurLabel - 4, 0);
        hautBoutons = qMax(h - 20, 0);
        break;
    case EnumAlignementVertical::Haut:
        haut = qMin(h, 4);
        hautBoutons = qMin(h, 2);
        break;
    }
    FLabelTitre->move(FLabelTitre->x(), haut);
    for (TSXFlatBoutonImage* b : BoutonsDansLOrdre())
        b->move(b->x(), hautBoutons);
    if (FBoutonTailleNormal)
        FBoutonTailleNormal->move(FBoutonTailleNormal->x(), hautBoutons);
    if (FImage)
        FImage->move(FImage->x(), hautBoutons);
    update();
    FEnDisposition = false;
}

void TSXCustomPanelTitre::resizeEvent(QResizeEvent* AEvent)
{
    TSXCustomPanelArrondi::resizeEvent(AEvent);
    // A new width changes the wrapping, so resizing the band sideways can also change its height.
    Disposer();
}

void TSXCustomPanelTitre::PeindreFond(QPainter& APeintre)
{
    if (!FDegrade) {
        TSXCustomPanelArrondi::PeindreFond(APeintre);
        return;
    }
    // The gradient spans the current width, so its end colour is reached at the right edge
    // whatever the size.
    QLinearGradient degrade(0, 0, width(), 0);
    degrade.setColorAt(0, QColorDeCouleur(FCouleurDebutDegrade));
    degrade.setColorAt(1, QColorDeCouleur(FCouleurFinDegrade));
    APeintre.fillRect(rect(), degrade);
}

} // namespace orv

/*
 * Manages the picture buttons beside the current tab and draws the band under them.
 * NotifierActivation rebuilds the buttons from the tab's displays and unfolds them; a new layout
 * or text only places the existing ones again, while a change of the enabled state rebuilds them.
 * A click finds its display again through the rank stored on the button, then activates it or puts
 * the down state back. FExpanding marks the laying out: while it is set, tab changes and display
 * clicks are refused and paintEvent stops after the band.
 */
#include "display/barres/SXControleOngletsEtAffichages.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/socle/Couleurs.h"
#include "display/arbre/ArbreAffichage.h"
#include "display/barres/GraphicOnglet.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The rank is the display's index in the whole collection, not the button's place in
// FListeBoutonsAffichage. With displays visible, hidden, visible, the two buttons carry ranks 0
// and 2.
constexpr const char* ProprieteRang = "RangAffichage";

} // namespace

TSXControleOngletsEtAffichages::TSXControleOngletsEtAffichages(QWidget* AParent) : TSXControleCollectionAffichage(AParent)
{
    SetClassGraphicTab([](TSXControleCollectionAffichage* ABarre, TObjetAffichage* AObjet) {
        return FairePossede<TGraphicOnglet>(ABarre, AObjet).release(); // owned by the bar
    });
    Chevauchement = 0;
    MargeTexte = 6;
    RayonCourbure = 5;
    // Inside a constructor the virtual call reaches this class's version; a call from the base
    // constructor could not.
    InitialiserCouleursPolices();
    SetHauteurOnglet(21);
}

TSXControleOngletsEtAffichages::~TSXControleOngletsEtAffichages()
{
    // NotifierActivation raises the base's placement flag together with FExpanding, so a bar that
    // goes in mid-layout lowers it here.
    if (FExpanding)
        SetPlacementBoutonsEnCours(false);
}

void TSXControleOngletsEtAffichages::InitialiserCouleursPolices()
{
    CouleurTexte = Qt::black;
    CouleurTexteActif = Qt::white;
    CouleurTexteInactif = Qt::gray;
    CouleurTexteSurvol = Qt::black;
}

void TSXControleOngletsEtAffichages::SetHauteurOnglet(int AHauteur)
{
    TSXControleCollectionAffichage::SetHauteurOnglet(AHauteur);
    // The bar is 18 pixels taller than its tabs, which leaves room for the 15-pixel band of
    // paintEvent: tabs of 21 make a bar of 39.
    resize(width(), AHauteur + 18);
}

TOnglets* TSXControleOngletsEtAffichages::CollectionOnglet() const
{
    return dynamic_cast<TOnglets*>(CollectionAffichage());
}

void TSXControleOngletsEtAffichages::SetCollectionOnglet(TOnglets* ACollection)
{
    // An owner that is not a work group gives null: the colours stay as they were and paintEvent
    // draws nothing.
    FGroupeDeTravail = ACollection ? dynamic_cast<TGroupeDeTravail*>(ACollection->Proprietaire()) : nullptr;
    if (FGroupeDeTravail) {
        const TJeuxCouleurs couleurs = FGroupeDeTravail->GetJeuxCouleurs();
        CouleurTexteInactif = QColorDeCouleur(couleurs.CouleurLegere);
        CouleurNonSelectionne = QColorDeCouleur(couleurs.CouleurMoyen1);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, CouleurNonSelectionne);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    // The buttons go before the collection changes, because their ranks index the displays of a
    // tab of the old one.
    LibererBoutons();
    SetCollectionAffichage(ACollection);
}

TGraphicTab* TSXControleOngletsEtAffichages::OngletCourant() const
{
    return CollectionAffichage() ? OngletDe(CollectionAffichage()->ObjetAffichageCourant()) : nullptr;
}

QRect TSXControleOngletsEtAffichages::RectangleBoutonBas() const
{
    // Hidden buttons do not count, so the rectangle is empty from the moment NotifierActivation
    // hides them until the down one is shown again.
    for (const TSXFlatBoutonImage* bouton : FListeBoutonsAffichage)
        if (bouton->Down() && bouton->isVisible())
            return bouton->geometry();
    return {};
}

bool TSXControleOngletsEtAffichages::DemanderActivation(TGraphicTab* ATab)
{
    if (FExpanding)
        return false;
    return TSXControleCollectionAffichage::DemanderActivation(ATab);
}

void TSXControleOngletsEtAffichages::NotifierActivation(TGraphicTab* ATab, bool AImmediat)
{
    TSXControleCollectionAffichage::NotifierActivation(ATab, AImmediat);
    // Set before the handler below runs: a handler that asks for another tab is refused by
    // DemanderActivation instead of starting a second laying out inside this one.
    FExpanding = true;
    SetPlacementBoutonsEnCours(true);
    for (TSXFlatBoutonImage* bouton : FListeBoutonsAffichage)
        bouton->hide();
    update();
    const auto* onglet = ATab ? dynamic_cast<const TOnglet*>(ATab->ObjetAffichage()) : nullptr;
    // Called while the new tab's buttons do not exist yet. The display passed is null when there
    // is no tab, or when its object is not a TOnglet.
    if (OnAffichageActivate)
        OnAffichageActivate(this, onglet ? onglet->Affichages().AffichageCourant() : nullptr);
    CreerBoutonsAffichage(ATab);
    PlacerBoutonsAffichage(ATab, AImmediat);
    // A tab without a current display, or a bar that could not lay out, still ends the laying out.
    FExpanding = false;
    SetPlacementBoutonsEnCours(false);
    update();
}

// The list empties at once, but the buttons live until the event loop deletes them.
// FBoutonAffichageMouseOn may point to one of them meanwhile; paintEvent skips it because it is
// hidden, and the QPointer becomes null on deletion.
void TSXControleOngletsEtAffichages::LibererBoutons()
{
    for (TSXFlatBoutonImage* bouton : FListeBoutonsAffichage) {
        // A button may be inside its own click handler: it goes at the next pass.
        bouton->hide();
        bouton->deleteLater();
    }
    FListeBoutonsAffichage.clear();
}

void TSXControleOngletsEtAffichages::CreerBoutonsAffichage(TGraphicTab* ATab)
{
    const QRect ancien = RectangleBoutonBas();
    // Covers the pocket and triangle drawn below the old down button as well as the button itself.
    // After NotifierActivation the rectangle is already empty; changeEvent arrives here with the
    // buttons still shown.
    if (!ancien.isEmpty())
        update(ancien.adjusted(-5, -5, 5, height()));
    LibererBoutons();
    const auto* onglet = ATab ? dynamic_cast<const TOnglet*>(ATab->ObjetAffichage()) : nullptr;
    if (!onglet)
        return;
    const TAffichages& affichages = onglet->Affichages();
    for (int i = 0; i < affichages.Nombre(); ++i) {
        const TAffichage* affichage = affichages.GetAffichage(i);
        if (!affichage->Visible)
            continue;
        auto* bouton = FairePossede<TSXFlatBoutonImage>(this).release(); // owned by the bar
        bouton->SetTransparent(affichage->Transparent);
        bouton->SetTransparentColor(affichage->TransparentColor);
        bouton->SetGraphic(affichage->Graphic().toImage());
        bouton->setToolTip(affichage->Description);
        bouton->SetGroupIndex(1);
        bouton->SetDown(affichage->EstCourant());
        bouton->setProperty(ProprieteRang, i);
        bouton->hide();
        // Only the height is settled here; PlacerBoutonsAffichage sets x and keeps y. With tabs of
        // 21 and a button 20 high, y is (26 - 20) / 2 = 3.
        bouton->move(bouton->x(), (HauteurOnglet() + 5 - bouton->height()) / 2);
        bouton->OnClick = [this, bouton] { BoutonAffichageClick(bouton); };
        bouton->OnMouseEnter = [this, bouton] {
            // The down button already has its own triangle, so hovering it records nothing.
            FBoutonAffichageMouseOn = bouton->Down() ? nullptr : bouton;
            update();
        };
        bouton->OnMouseLeave = [this] {
            FBoutonAffichageMouseOn = nullptr;
            update();
        };
        FListeBoutonsAffichage.push_back(bouton);
    }
}

// Lays the buttons out from the end of the tab's text. When the bar or the tab is disabled it
// returns early, and buttons just created stay hidden: this is how they disappear from a disabled
// bar.
void TSXControleOngletsEtAffichages::PlacerBoutonsAffichage(TGraphicTab* ATab, bool AImmediat)
{
    if (FPlacementEnCours || !isEnabled() || !ATab || !ATab->isEnabled())
        return;
    FPlacementEnCours = true;
    // Measured in the active font, since only the current tab has buttons. A tab at x = 100 with a
    // text of 60 puts the first button at 170; if that one is 20 wide, the next stands at 200.
    int x = ATab->x() + QFontMetrics(FontOngletActif).horizontalAdvance(ATab->Texte()) + FMesuresBoutons.Ecart;
    for (TSXFlatBoutonImage* bouton : FListeBoutonsAffichage) {
        bouton->move(x, bouton->y());
        bouton->raise();
        bouton->show();
        bouton->setEnabled(ATab->isEnabled());
        if (!AImmediat) {
            // The short unfolding: each button shows 10 ms after the previous one.
            QThread::msleep(10);
            // The loop holds the user-interface thread, so a queued update would not be painted
            // before the end; repaint draws the button now.
            bouton->repaint();
        }
        // The laying out counts as over once the down button is shown, even if others follow:
        // paintEvent can draw its pocket again. Without a down button, NotifierActivation lowers
        // the flags.
        if (bouton->Down() && FExpanding) {
            FExpanding = false;
            SetPlacementBoutonsEnCours(false);
            update(bouton->geometry().adjusted(-5, -5, 5, height()));
        }
        x += bouton->width() + FMesuresBoutons.Ecart;
    }
    FPlacementEnCours = false;
}

// Must follow the same steps as PlacerBoutonsAffichage. A text of 60 and two strips 120 wide
// (cells of 20) give 60 + 30 + 30 = 120, then 4 for the pocket and 5 for the corner: 129.
int TSXControleOngletsEtAffichages::LargeurOngletAvecBoutons(const QString& ATexte, const TOnglet& AOnglet) const
{
    int fin = QFontMetrics(FontOngletActif).horizontalAdvance(ATexte);
    const TAffichages& affichages = AOnglet.Affichages();
    for (int i = 0; i < affichages.Nombre(); ++i)
        if (const TAffichage* affichage = affichages.GetAffichage(i); affichage->Visible)
            fin += FMesuresBoutons.Ecart + (affichage->Graphic().isNull()
                                                ? FMesuresBoutons.LargeurSansImage
                                                : affichage->Graphic().width() / FMesuresBoutons.CellulesImage);
    return fin + FMesuresBoutons.DebordPoche + RayonCourbure;
}

void TSXControleOngletsEtAffichages::BoutonAffichageClick(TSXFlatBoutonImage* ABouton)
{
    TOnglets* onglets = CollectionOnglet();
    TOnglet* onglet = onglets ? onglets->OngletCourant() : nullptr;
    if (!onglet)
        return;
    TAffichage* affichage = onglet->Affichages().GetAffichage(ABouton->property(ProprieteRang).toInt());
    // A click during the laying out is refused before OnQueryPageActivate is asked; the display's
    // own Activer can still refuse after it.
    bool activer = affichage && !FExpanding && !PlacementBoutonsEnCours();
    if (activer && OnQueryPageActivate)
        OnQueryPageActivate(this, affichage, activer);
    if (activer && affichage->Activer(false, true)) {
        if (OnAffichageActivate)
            OnAffichageActivate(this, affichage);
        update();
        return;
    }
    // Refused: the button of the display still current goes down again.
    const TAffichage* courant = onglet->Affichages().AffichageCourant();
    // Buttons are matched through their rank, as hidden displays have none. If the tab has no
    // current display, no button is put down.
    for (TSXFlatBoutonImage* bouton : FListeBoutonsAffichage)
        if (courant && onglet->Affichages().GetAffichage(bouton->property(ProprieteRang).toInt()) == courant)
            bouton->SetDown(true);
    update();
}

void TSXControleOngletsEtAffichages::ApresDisposition()
{
    // The tabs may have moved, so the buttons follow them at once, without the unfolding pause.
    PlacerBoutonsAffichage(OngletCourant(), true);
}

void TSXControleOngletsEtAffichages::ApresChangementTexte()
{
    PlacerBoutonsAffichage(OngletCourant(), true);
}

void TSXControleOngletsEtAffichages::changeEvent(QEvent* AEvent)
{
    TSXControleCollectionAffichage::changeEvent(AEvent);
    // Only the enabled state matters here. The buttons are rebuilt, then shown only if the bar and
    // the tab are enabled.
    if (AEvent->type() != QEvent::EnabledChange)
        return;
    TGraphicTab* courant = OngletCourant();
    CreerBoutonsAffichage(courant);
    PlacerBoutonsAffichage(courant, true);
}

void TSXControleOngletsEtAffichages::paintEvent(QPaintEvent*)
{
    if (!FGroupeDeTravail)
        return;
    const TJeuxCouleurs couleurs = FGroupeDeTravail->GetJeuxCouleurs();
    const QColor foncee = QColorDeCouleur(couleurs.CouleurFoncee);
    const QColor light = QColorDeCouleur(couleurs.CouleurLight);
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    QPainterPath bande;
    bande.addRoundedRect(QRectF(8, h - 15, width() - 16, 15), 10, 10);
    peintre.fillPath(bande, foncee);
    QPainterPath interieur;
    // Inset by 2 pixels at the sides and top and 3 at the bottom, which leaves the dark band as a
    // border: at height 39 the band covers y 24 to 39 and the inside 26 to 36.
    interieur.addRoundedRect(QRectF(10, h - 13, width() - 20, 10), 7, 7);
    peintre.fillPath(interieur, light);
    if (FExpanding)
        return;
    // The base is always 17 pixels wide, which suits a button of about 20. For a button at x 170,
    // 20 wide, in a bar of 39, it runs from 171 to 188 at y 29, with the point at (179, 38).
    const auto triangle = [&](const QRect& ABouton) {
        QPainterPath pointe;
        pointe.moveTo(ABouton.left() + 1, h - 10);
        pointe.lineTo(ABouton.left() + 18, h - 10);
        pointe.lineTo(ABouton.center().x(), h - 1);
        pointe.closeSubpath();
        peintre.fillPath(pointe, foncee);
    };
    const QRect bas = RectangleBoutonBas();
    if (!bas.isEmpty()) {
        // The 4 pixels on each side are the DebordPoche that LargeurOngletAvecBoutons counts; the
        // two must change together.
        peintre.fillRect(QRect(QPoint(bas.left() - 4, h - 15), QPoint(bas.right() + 4, h - 5)), light);
        triangle(bas);
    }
    if (FBoutonAffichageMouseOn && !FBoutonAffichageMouseOn->Down() && FBoutonAffichageMouseOn->isVisible())
        triangle(FBoutonAffichageMouseOn->geometry());
}

} // namespace orv

/*
 * Runs a frameless window that draws its own rounded frame and lays out a title band above a
 * client zone. Mouse events reach it directly or through an event filter on the band and the
 * client; ZoneAuPoint turns the position into a zone, which decides the cursor, the drag or the
 * double click. A drag goes to the window system first and is followed by hand only when that is
 * refused. Disposer places the two children and MargesClient gives the same distances as a size,
 * so the two must change together.
 */
#include "controls/formes/SXFormArrondie.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace orv {

namespace {

// Thickness, in pixels, of the strip along each side that resizes the form; it also enters the
// smallest size a drag can reach.
constexpr int LargeurBordTaille = 8;

// A title band of the plain form: 9 points, bold, white on the default dark grey.
Possede<TSXCustomPanelTitre> CreerTitreSimple()
{
    auto titre = FairePossede<TSXCustomPanelTitre>();
    QFont police = titre->font();
    police.setPointSize(9);
    police.setBold(true);
    titre->setFont(police);
    titre->SetCouleurPolice(0xFFFFFF);
    titre->SetCouleur(JeuxCouleursGris().CouleurFoncee);
    return titre;
}

// Zones that are not resize zones give no edge; the title is moved, not resized, and so never
// comes through here.
Qt::Edges BordsDeZone(EnumZoneForme AZone)
{
    switch (AZone) {
    case EnumZoneForme::Gauche:
        return Qt::LeftEdge;
    case EnumZoneForme::Droite:
        return Qt::RightEdge;
    case EnumZoneForme::Haut:
        return Qt::TopEdge;
    case EnumZoneForme::Bas:
        return Qt::BottomEdge;
    case EnumZoneForme::BasDroite:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

// Scales the geometry of the widgets a layout does not place.
void MettreALEchelle(QWidget* AControle, int APourcentage)
{
    // A layout would undo any geometry set here, so the descent stops at it, for this branch only.
    if (AControle->layout())
        return;
    for (QWidget* enfant : AControle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = enfant->geometry();
        // Geometry is relative to the parent, so the same percentage at each level keeps the
        // proportions. Division truncates: a width of 75 at 90 % gives 67.
        enfant->setGeometry(g.x() * APourcentage / 100, g.y() * APourcentage / 100, g.width() * APourcentage / 100,
                            g.height() * APourcentage / 100);
        MettreALEchelle(enfant, APourcentage);
    }
}

} // namespace

TSXCustomFormArrondie::TSXCustomFormArrondie(QWidget* AParent) : TSXCustomFormArrondie(nullptr, AParent) {}

TSXCustomFormArrondie::TSXCustomFormArrondie(Possede<TSXCustomPanelTitre> ATitre, QWidget* AParent)
    : QWidget(AParent, Qt::Window | Qt::FramelessWindowHint), FArrondi(this),
      FTitre(ATitre ? ATitre.release() : CreerTitreSimple().release()),
      FClient(FairePossede<QWidget>(this).release()), FSizeGrip(style()->pixelMetric(QStyle::PM_ScrollBarExtent))
{
    const TJeuxCouleurs& gris = JeuxCouleursGris();
    // Clearing the flags only stops the following; the outline keeps the radius and corners it
    // has.
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(2);
    FArrondi.CouleurBordure().SetCouleurActive(gris.CouleurFoncee);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColorDeCouleur(gris.CouleurLight));
    setPalette(p);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    // The band was released by its owner in the initialiser list; from here on the form, as its Qt
    // parent, deletes it.
    FTitre->setParent(this);
    FTitre->setObjectName(QStringLiteral("_BarreDeTitre"));
    FTitre->Arrondi().SetParentRayonCourbure(false);
    FTitre->Arrondi().SetParentCoinsArrondis(false);
    FTitre->SetVerticalAlignment(EnumAlignementVertical::Centre);
    FTitre->SetBouton(EnumBoutonTitre::Fermer, true);
    FTitre->SetSurClic(EnumBoutonTitre::Aide, [this] { BoutonAideTitreClick(); });
    FTitre->SetSurClic(EnumBoutonTitre::Fermer, [this] { BoutonFermerTitreClick(); });
    FTitre->SetSurClic(EnumBoutonTitre::Maximiser, [this] { BoutonMaximiserTitreClick(); });
    // The callback is tested at the click, not here, so it may be assigned or removed at any time
    // after construction.
    FTitre->SetSurClic(EnumBoutonTitre::Configuration, [this] {
        if (OnBoutonConfigurationTitreClick)
            OnBoutonConfigurationTitreClick();
    });
    FTitre->SetSurHauteurChange([this](int AAncienne, int ANouvelle) { HauteurTitreChange(AAncienne, ANouvelle); });
    // Without tracking, moves with no button down would not arrive and the cursor could not
    // change. The filter is needed as well, because the band and the client cover most of the form
    // and receive the mouse in its place.
    FTitre->setMouseTracking(true);
    FTitre->installEventFilter(this);
    FClient->setMouseTracking(true);
    FClient->installEventFilter(this);
    resize(424, 211);
    // Called by hand because Qt holds back the resize event of a hidden widget until it is shown.
    Disposer();
}

TSXCustomFormArrondie::~TSXCustomFormArrondie() = default;

QString TSXCustomFormArrondie::Caption() const
{
    return FTitre->Caption();
}

void TSXCustomFormArrondie::SetCaption(const QString& ATexte)
{
    FTitre->SetCaption(ATexte);
    setWindowTitle(ATexte);
}

QSize TSXCustomFormArrondie::MargesClient() const
{
    // With a border of 4 and a band 24 high, the top takes 4 + 24 + 4 = 32, so the margins are 8
    // across and 36 down.
    const int haut = FBorderWidth + (FTitreVisible ? FTitre->height() + 4 : 0);
    return QSize(2 * FBorderWidth, haut + FBorderWidth);
}

void TSXCustomFormArrondie::TaillePourClient(QSize AClient)
{
    resize(AClient + MargesClient());
    Disposer();
}

void TSXCustomFormArrondie::SetTailleClient(int ALargeur, int AHauteur)
{
    // The size is remembered as well as applied: AjusterALaTailleDuClient starts from it, rather
    // than from the form's present size, at each later showing.
    FTailleClientDonnee = QSize(qMax(ALargeur, 0), qMax(AHauteur, 0));
    TaillePourClient(FTailleClientDonnee);
    DisposerClient();
}

QSize TSXCustomFormArrondie::TailleClient() const
{
    return FClient->size();
}

void TSXCustomFormArrondie::AjusterALaTailleDuClient()
{
    // The zone keeps the size given or the one the form was resized to, grown to what its layout
    // asks: a form sized by hand (a window whose size the user's settings keep) never shrinks.
    // (The zone's own size may already be bounded by its minimum size: the form's counts.)
    QSize taille = FTailleClientDonnee.isValid() ? FTailleClientDonnee : size() - MargesClient();
    if (QLayout* disposition = FClient->layout()) {
        // Brings the layout up to date first, so that the hints read next count its latest
        // contents.
        disposition->activate();
        // A given size yields only to the layout's minimum, while a form without one grows to the
        // preferred size. Given 300 x 200 and a minimum of 320 x 150, the result is 320 x 200.
        taille = taille.expandedTo(FTailleClientDonnee.isValid() ? FClient->minimumSizeHint() : FClient->sizeHint());
    }
    // The maximum is applied last and so wins over the layout's wishes.
    taille = taille.expandedTo(FClient->minimumSize()).boundedTo(FClient->maximumSize());
    if (taille != size() - MargesClient())
        TaillePourClient(taille);
}

void TSXCustomFormArrondie::setVisible(bool AVisible)
{
    // Only the passage from hidden to shown settles the size, before the base class shows the
    // window, so the first display already has its final layout.
    if (AVisible && !isVisible()) {
        Disposer();
        AjusterALaTailleDuClient();
        DisposerClient();
    }
    QWidget::setVisible(AVisible);
}

void TSXCustomFormArrondie::Disposer()
{
    const int bw = FBorderWidth;
    int haut = bw;
    if (FTitreVisible) {
        FTitre->setGeometry(4, 4, qMax(width() - 8, 0), FTitre->height());
        FTitre->Disposer(); // a hidden band gets no resize event
        FTitre->show();
        haut += FTitre->height() + 4;
    } else {
        FTitre->hide();
        // The hidden band keeps its height: SetAvecTitre reads it to know how much to add when the
        // band comes back.
        FTitre->setGeometry(0, 0, 0, FTitre->height());
    }
    FClient->setGeometry(bw, haut, qMax(width() - 2 * bw, 0), qMax(height() - haut - bw, 0));
}

void TSXCustomFormArrondie::HauteurTitreChange(int AAncienne, int ANouvelle)
{
    // The form takes up the difference so that the client zone keeps its height: a band going from
    // 24 to 30 adds 6. A hidden band takes no room, so its changes are ignored.
    if (!FTitreVisible || !FTitre->parent())
        return;
    FArrondi.SetMAJRegion(true);
    resize(width(), height() + ANouvelle - AAncienne);
    Disposer();
}

void TSXCustomFormArrondie::SetAvecTitre(bool AValeur)
{
    if (AValeur == FTitreVisible)
        return;
    const int bande = FTitre->height() + 4;
    // The flag changes before the resize because resizeEvent calls Disposer, which reads it.
    FTitreVisible = AValeur;
    resize(width(), height() + (AValeur ? bande : -bande));
    Disposer();
    update();
}

void TSXCustomFormArrondie::SetResizeable(bool AValeur)
{
    FResizeable = AValeur;
}

void TSXCustomFormArrondie::SetBorderWidth(int AValeur)
{
    // At 45 degrees a rounded corner cuts in by about 0.29 of the radius from each side, so this
    // floor keeps the client's square corners within the frame. A frame of 2 and a radius of 8
    // give 2 + 2 = 4.
    const int minimum =
        FArrondi.LargeurBordure() + static_cast<int>(std::nearbyint(FArrondi.RayonCourbure() * 0.3));
    FBorderWidth = qMax(AValeur, minimum);
    Disposer();
}

EnumZoneForme TSXCustomFormArrondie::ZoneAuPoint(const QPoint& APoint) const
{
    EnumZoneForme zone = EnumZoneForme::Client;
    if (FTitreVisible && FTitre->geometry().contains(APoint)) {
        // childAt expects band coordinates, hence the subtraction. It may return null, which the
        // cast passes on, and the test then stops before isHidden.
        QWidget* enfant = FTitre->childAt(APoint - FTitre->pos());
        zone = dynamic_cast<TSXFlatBoutonImage*>(enfant) && !enfant->isHidden() ? EnumZoneForme::BoutonTitre
                                                                            : EnumZoneForme::Titre;
    }
    if (!FResizeable)
        return zone;
    const int x = APoint.x();
    const int y = APoint.y();
    // From here the resize strips take precedence over the band: it starts at y = 4 and the top
    // strip covers y < 8, so its first four rows resize the form. The corner is tested first, as
    // the bottom and right strips overlap it.
    if (x >= width() - FSizeGrip && y >= height() - FSizeGrip)
        return EnumZoneForme::BasDroite;
    if (y >= height() - LargeurBordTaille)
        return EnumZoneForme::Bas;
    if (x >= width() - LargeurBordTaille)
        return EnumZoneForme::Droite;
    if (y < LargeurBordTaille)
        return EnumZoneForme::Haut;
    if (x < LargeurBordTaille)
        return EnumZoneForme::Gauche;
    return zone;
}

bool TSXCustomFormArrondie::CommencerGlisser(EnumZoneForme AZone, const QPoint& AGlobal)
{
    // False lets the press go on to the widget under the mouse, so buttons and client contents
    // still work.
    if (AZone == EnumZoneForme::Client || AZone == EnumZoneForme::BoutonTitre)
        return false;
    QWindow* fenetre = windowHandle();
    // There is no QWindow before the native window is created; that case falls back to the manual
    // drag as well.
    const bool systeme = AZone == EnumZoneForme::Titre
                             ? fenetre && fenetre->startSystemMove()
                             : fenetre && fenetre->startSystemResize(BordsDeZone(AZone));
    // FGlissement leaves Client only for a manual drag. When the system takes over it stays at
    // Client, which means no drag everywhere else.
    if (!systeme) {
        // The window system does not move or size this window: the form follows the mouse.
        FGlissement = AZone;
        FDepartSouris = AGlobal;
        FDepartGeometrie = geometry();
    }
    return true;
}

void TSXCustomFormArrondie::Glisser(const QPoint& AGlobal)
{
    // Measured from the press, not from the last move, so a drag held back by the minimum picks up
    // the mouse again exactly where it should on the way back.
    const QPoint d = AGlobal - FDepartSouris;
    QRect g = FDepartGeometrie;
    const int minimum = 2 * LargeurBordTaille + FSizeGrip;
    switch (FGlissement) {
    case EnumZoneForme::Titre:
        move(g.topLeft() + d);
        return;
    case EnumZoneForme::Gauche:
        // The right edge stays put and the left one stops short of it. With a minimum of 32, left
        // 100 and right 523, a move of 500 stops at 491 instead of 600.
        g.setLeft(qMin(g.left() + d.x(), g.right() - minimum));
        break;
    case EnumZoneForme::Droite:
        g.setRight(qMax(g.right() + d.x(), g.left() + minimum));
        break;
    case EnumZoneForme::Haut:
        g.setTop(qMin(g.top() + d.y(), g.bottom() - minimum));
        break;
    case EnumZoneForme::Bas:
        g.setBottom(qMax(g.bottom() + d.y(), g.top() + minimum));
        break;
    case EnumZoneForme::BasDroite:
        g.setRight(qMax(g.right() + d.x(), g.left() + minimum));
        g.setBottom(qMax(g.bottom() + d.y(), g.top() + minimum));
        break;
    default:
        return;
    }
    setGeometry(g);
}

void TSXCustomFormArrondie::MettreAJourCurseur(const QPoint& APoint)
{
    switch (ZoneAuPoint(APoint)) {
    case EnumZoneForme::Gauche:
    case EnumZoneForme::Droite:
        setCursor(Qt::SizeHorCursor);
        break;
    case EnumZoneForme::Haut:
    case EnumZoneForme::Bas:
        setCursor(Qt::SizeVerCursor);
        break;
    case EnumZoneForme::BasDroite:
        setCursor(Qt::SizeFDiagCursor);
        break;
    default:
        // Falls back to the inherited cursor, so a resize arrow does not linger over the title or
        // the client.
        unsetCursor();
        break;
    }
}

bool TSXCustomFormArrondie::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet != FTitre && AObjet != FClient)
        return QWidget::eventFilter(AObjet, AEvent);
    const QEvent::Type type = AEvent->type();
    // This test must come before the cast below, which is valid only for mouse events.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(AObjet, AEvent);
    auto* souris = static_cast<QMouseEvent*>(AEvent);
    // The zones are in the form's coordinates, whereas the event carries those of the band or the
    // client.
    const QPoint point = static_cast<QWidget*>(AObjet)->mapTo(this, souris->position().toPoint());
    switch (type) {
    case QEvent::MouseButtonPress:
        if (souris->button() == Qt::LeftButton && CommencerGlisser(ZoneAuPoint(point), souris->globalPosition().toPoint()))
            return true;
        break;
    case QEvent::MouseMove:
        // Qt keeps sending moves to the widget that took the press, so a drag begun on the band or
        // the client is followed here even outside it.
        if (FGlissement != EnumZoneForme::Client) {
            Glisser(souris->globalPosition().toPoint());
            return true;
        }
        if (souris->buttons() == Qt::NoButton)
            MettreAJourCurseur(point);
        break;
    case QEvent::MouseButtonRelease:
        if (FGlissement != EnumZoneForme::Client) {
            FGlissement = EnumZoneForme::Client;
            return true;
        }
        break;
    default: // double click
        // A double click on the title is consumed even when maximising is switched off; one on a
        // title button goes on to the button.
        if (AObjet == FTitre && ZoneAuPoint(point) == EnumZoneForme::Titre) {
            if (FDblClickTitreMaximiser)
                BoutonMaximiserTitreClick();
            return true;
        }
        break;
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TSXCustomFormArrondie::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() == Qt::LeftButton &&
        CommencerGlisser(ZoneAuPoint(AEvent->position().toPoint()), AEvent->globalPosition().toPoint()))
        return;
    QWidget::mousePressEvent(AEvent);
}

void TSXCustomFormArrondie::mouseMoveEvent(QMouseEvent* AEvent)
{
    if (FGlissement != EnumZoneForme::Client)
        Glisser(AEvent->globalPosition().toPoint());
    else
        MettreAJourCurseur(AEvent->position().toPoint());
}

void TSXCustomFormArrondie::mouseReleaseEvent(QMouseEvent* AEvent)
{
    FGlissement = EnumZoneForme::Client;
    QWidget::mouseReleaseEvent(AEvent);
}

void TSXCustomFormArrondie::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        // Escape closes directly, without calling OnBoutonFermerTitreClick.
        close();
        return;
    }
    QWidget::keyPressEvent(AEvent);
}

void TSXCustomFormArrondie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The background goes first, since it would cover the frame; the next call also renews the
    // mask if it is marked.
    p.fillRect(rect(), palette().color(QPalette::Window));
    FArrondi.AppliquerArrondis(true, &p);
}

void TSXCustomFormArrondie::resizeEvent(QResizeEvent* AEvent)
{
    // The outline depends on the size, so it is marked first. The null painter renews the mask
    // alone, as nothing may be drawn outside a paint event.
    FArrondi.SetMAJRegion(true);
    FArrondi.AppliquerArrondis(true, nullptr);
    Disposer();
    DisposerClient();
    QWidget::resizeEvent(AEvent);
}

void TSXCustomFormArrondie::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    if (QScreen* ecran = screen())
        AdapterAEcran(ecran->availableGeometry());
}

void TSXCustomFormArrondie::AdapterAEcran(const QRect& AZoneTravail)
{
    // Guards the two divisions below.
    if (width() <= 0 || height() <= 0)
        return;
    // The tighter direction decides for both. A form of 1250 x 800 in 1000 x 700 gives 80 and 87,
    // so 80 is kept and the form becomes 1000 x 640.
    const int a = AZoneTravail.width() * 100 / width();
    const int b = AZoneTravail.height() * 100 / height();
    const int pourcentage = qMin(a, b);
    if (pourcentage >= 100)
        return;
    MettreALEchelle(FClient, pourcentage);
    resize(width() * pourcentage / 100, height() * pourcentage / 100);
}

void TSXCustomFormArrondie::Afficher()
{
    QEventLoop boucle;
    // A handler run by the loop may destroy the form; the QPointer then becomes null and the loop
    // ends without touching it.
    QPointer<TSXCustomFormArrondie> forme(this);
    // Closing must only hide the form, so that the caller can still read it once this returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Set before show(), because a change of modality does not take effect on a window already
    // visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    // Runs until the form is hidden (closed) or destroyed.
    while (forme && forme->isVisible())
        boucle.processEvents(QEventLoop::WaitForMoreEvents);
}

void TSXCustomFormArrondie::AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton)
{
    FTitre->AjouterUnBouton(APosition, ANomBouton);
}

void TSXCustomFormArrondie::SupprimerUnBoutonDansTitre(const QString& ANomBouton)
{
    FTitre->SupprimerUnBouton(ANomBouton);
}

void TSXCustomFormArrondie::BoutonAideTitreClick()
{
    if (OnBoutonAideTitreClick)
        OnBoutonAideTitreClick();
}

void TSXCustomFormArrondie::BoutonFermerTitreClick()
{
    // The callback must not destroy the form, since close() is called on it right after.
    if (OnBoutonFermerTitreClick)
        OnBoutonFermerTitreClick();
    close();
}

void TSXCustomFormArrondie::BoutonMaximiserTitreClick()
{
    // Runs before the state changes, so the callback still sees the form as it was at the click.
    if (OnBoutonMaximiserTitreClick)
        OnBoutonMaximiserTitreClick();
    if (isMaximized()) {
        showNormal();
        FTitre->SetVisibiliteMaximiser(true);
    } else if (isMinimized()) {
        showNormal();
        FTitre->SetVisibiliteMaximiser(false);
    } else {
        showMaximized();
        FTitre->SetVisibiliteMaximiser(false);
    }
}

TSXCustomFormArrondie* TSXCustomFormArrondie::GetFormParent(const QWidget* AControle)
{
    // The search starts at the parent, so a form passed in is not its own answer; null gives null.
    for (QWidget* p = AControle ? AControle->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* f = dynamic_cast<TSXCustomFormArrondie*>(p))
            return f;
    return nullptr;
}

} // namespace orv

/*
 * Draws one tab, follows the mouse over it and turns a click or a menu choice into an activation
 * asked of its bar. Forme() is the reference for the painting, the mask and the hit tests, so a
 * subclass that overrides it changes them together. Hover runs through Entrer and Quitter, which
 * keep FMouseOn and the bar's shared timer in step, and OuvrirMenu builds a fresh menu at each
 * opening. Both ways of switching go through the bar's DemanderActivation, then Activer on the
 * object, and then let the bar lay out and notify.
 */
#include "display/barres/GraphicTab.h"

#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/objetsaffichage/CollectionAffichage.h"
#include "controls/objetsaffichage/ObjetAffichage.h"
#include "controls/socle/Couleurs.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/barres/UTabTimer.h"
#include "platform/rtl/Possede.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The menu colours are the object's, their saturation and lightness moved (in percent).
int32_t DecalerHSL(int32_t ACouleur, double ASaturation, double ALuminance)
{
    double teinte = 0, saturation = 0, luminance = 0;
    TUtilitairesCouleur::RGBtoHSL(ACouleur, teinte, saturation, luminance);
    saturation = std::clamp(saturation + ASaturation, 0.0, 100.0);
    luminance = std::clamp(luminance + ALuminance, 0.0, 100.0);
    return TUtilitairesCouleur::HSLtoRGB(teinte, saturation, luminance);
}

QString LibelleEntree(const TObjetAffichage& AObjet)
{
    if (AObjet.Nom.isEmpty())
        return AObjet.ID() + QStringLiteral(" Oubli de la description !");
    return AObjet.Nom;
}

} // namespace

TGraphicTab::TGraphicTab(TSXControleCollectionAffichage* ABarre, TObjetAffichage* AObjet)
    : QWidget(ABarre), FObjetAffichage(AObjet), FBarre(ABarre)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setToolTip(AObjet ? AObjet->Description : QString());
}

TGraphicTab::~TGraphicTab()
{
    FDestruction = true;
    if (FMenu)
        FMenu->deleteLater();
}

TSXPopupMenu* TGraphicTab::MenuOuvert() const
{
    // The cast holds because OuvrirMenu is the one place that sets FMenu. The pointer turns null
    // when the menu is destroyed, which comes after its closing, so a caller that needs an open
    // menu must also test isVisible().
    return static_cast<TSXPopupMenu*>(FMenu.data());
}

void TGraphicTab::SetTexte(const QString& ATexte)
{
    // The bar sets the text again at each layout; an unchanged one costs no repaint.
    if (FTexte == ATexte)
        return;
    FTexte = ATexte;
    update();
}

bool TGraphicTab::EstCourant() const
{
    return FObjetAffichage && FObjetAffichage->EstCourant();
}

QString TGraphicTab::TexteSelonMode(EnumDrawTexte AMode) const
{
    if (!FObjetAffichage)
        return {};
    if (AMode == EnumDrawTexte::DT_NomCourt && !FObjetAffichage->NomCourt.isEmpty())
        return FObjetAffichage->NomCourt;
    return FObjetAffichage->Nom;
}

bool TGraphicTab::BarreEtOngletActifs() const
{
    return isEnabled() && FBarre->isEnabled();
}

QFont TGraphicTab::PoliceCourante() const
{
    if (BarreEtOngletActifs()) {
        if (EstCourant())
            return FBarre->FontOngletActif;
        if (FMouseOn)
            return FBarre->FontOngletMouseOn;
        return FBarre->font();
    }
    QFont police = FBarre->font();
    police.setBold(false);
    police.setItalic(false);
    return police;
}

int TGraphicTab::LargeurSelonMode(EnumDrawTexte AMode) const
{
    // Measured in the widest of the fonts the tab takes, so that hovering or activating it
    // never cuts its text.
    const QString texte = TexteSelonMode(AMode);
    int largeur = 0;
    for (const QFont& police : {PoliceCourante(), FBarre->FontOngletActif, FBarre->FontOngletMouseOn})
        largeur = std::max(largeur, QFontMetrics(police).horizontalAdvance(texte));
    // The margin stands before the text and the curve after it: a 50-pixel text gives 50 + 10 + 13
    // = 73 with the bar's default values, and an empty one gives 40, not 23.
    return std::max(40, largeur + FBarre->MargeTexte + FBarre->RayonCourbure);
}

QPainterPath TGraphicTab::Forme() const
{
    const int r = FBarre->RayonCourbure;
    QPainterPath forme;
    forme.addRect(0, 0, width() - r, height());
    QPainterPath courbe;
    // The ellipse is twice the tab's height, so its upper half alone shows and the intersection
    // cuts the rest. At 73 by 20 with a radius of 13, the rectangle covers x from 0 to 60 and the
    // edge then curves from (60, 0) down to (73, 20).
    courbe.addEllipse(QRectF(width() - 2 * r, 0, 2 * r, 2 * height()));
    return forme.united(courbe).intersected([this] {
        QPainterPath p;
        p.addRect(rect());
        return p;
    }());
}

bool TGraphicTab::PointDansOnglet(const QPoint& APoint) const
{
    return isVisible() && Forme().contains(QPointF(mapFromGlobal(APoint)));
}

bool TGraphicTab::IsPointInZoneProcheToleree(const QPoint&) const
{
    return false;
}

QPoint TGraphicTab::PositionMenu() const
{
    // y = height() is the first row below the tab, whose own rows end at height() - 1.
    return mapToGlobal(QPoint(0, height()));
}

QColor TGraphicTab::CouleurSurvol() const
{
    return QColorDeCouleur(FObjetAffichage->Couleur());
}

QPoint TGraphicTab::PositionTexte(const QFontMetrics& AMetriques) const
{
    return QPoint(FBarre->MargeTexte, (height() - AMetriques.height()) / 2);
}

void TGraphicTab::paintEvent(QPaintEvent*)
{
    // CouleurSurvol dereferences the object, so this test must come first.
    if (!FObjetAffichage)
        return;
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    QColor fond = FBarre->CouleurNonSelectionne;
    if (BarreEtOngletActifs()) {
        if (EstCourant())
            fond = QColorDeCouleur(FObjetAffichage->Couleur());
        else if (FMouseOn)
            fond = CouleurSurvol();
    }
    peintre.fillPath(Forme(), fond);
    const QFont police = PoliceCourante();
    peintre.setFont(police);
    QColor encre = FBarre->CouleurTexteInactif;
    if (BarreEtOngletActifs())
        encre = EstCourant() ? FBarre->CouleurTexteActif : FMouseOn ? FBarre->CouleurTexteSurvol : FBarre->CouleurTexte;
    peintre.setPen(encre);
    const QFontMetrics metriques(police);
    const QPoint coin = PositionTexte(metriques);
    peintre.drawText(QRect(coin, QSize(width() - coin.x(), metriques.height())), Qt::AlignLeft | Qt::AlignVCenter, FTexte);
    PeindreDecor(peintre);
}

void TGraphicTab::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // The mask is the drawn outline: outside it, the mouse belongs to the bar or to the tab under.
    setMask(QRegion(Forme().toFillPolygon().toPolygon()));
}

void TGraphicTab::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() == Qt::LeftButton && Forme().contains(AEvent->position()))
        FButtonDown = true;
    QWidget::mousePressEvent(AEvent);
}

void TGraphicTab::mouseReleaseEvent(QMouseEvent* AEvent)
{
    // The press is forgotten before the click is handled, wherever the release happens: a press
    // dragged out of the outline is thus cancelled.
    const bool arme = FButtonDown;
    FButtonDown = false;
    if (arme && AEvent->button() == Qt::LeftButton && Forme().contains(AEvent->position()))
        CliquerOnglet();
}

void TGraphicTab::enterEvent(QEnterEvent* AEvent)
{
    QWidget::enterEvent(AEvent);
    Entrer();
}

void TGraphicTab::leaveEvent(QEvent* AEvent)
{
    QWidget::leaveEvent(AEvent);
    TUTabTimer& minuterie = FBarre->Minuterie();
    // Going from the tab to its open menu also raises a leave event; the tab stays hovered as long
    // as the timer holds it and the menu shows.
    if (minuterie.Onglet() == this && FMenu && FMenu->isVisible())
        return;
    Quitter();
}

void TGraphicTab::contextMenuEvent(QContextMenuEvent* AEvent)
{
    OuvrirMenu(AEvent->globalPos());
}

void TGraphicTab::Entrer()
{
    if (!isEnabled() || !FBarre->isEnabled())
        return;
    // The tab left behind is closed off first, so that its OnPageLeave comes before this tab's
    // OnPageEnter, and its Quitter stops the timer before Demarrer takes it over.
    for (TGraphicTab* autre : FBarre->Onglets())
        if (autre != this && autre->FMouseOn)
            autre->Quitter();
    FMouseOn = true;
    if (FBarre->OnPageEnter)
        FBarre->OnPageEnter(FBarre, FObjetAffichage);
    update();
    FBarre->Minuterie().Demarrer(this);
}

void TGraphicTab::Quitter()
{
    if (!isEnabled())
        return;
    // The timer is released before the FMouseOn test, so a tab that was not marked hovered still
    // lets go of it. That test then prevents a second OnPageLeave if Quitter is called again.
    TUTabTimer& minuterie = FBarre->Minuterie();
    if (minuterie.Onglet() == this)
        minuterie.Arreter();
    if (!FMouseOn)
        return;
    FMouseOn = false;
    if (FBarre->OnPageLeave)
        FBarre->OnPageLeave(FBarre, FObjetAffichage);
    update();
}

void TGraphicTab::CliquerOnglet()
{
    // A click on the current tab neither asks the window nor sends an event.
    if (!isEnabled() || !FBarre->isEnabled() || EstCourant() || !FObjetAffichage)
        return;
    if (!FBarre->DemanderActivation(this))
        return;
    FBarre->Minuterie().Arreter();
    if (!FObjetAffichage->Activer(false, true))
        return;
    raise();
    FBarre->OrdonnerOnglets();
    FBarre->NotifierActivation(this, false);
}

// Builds the menu without showing it. FObjetAffichage must not be null, which OuvrirMenu checks;
// the colours are read at this moment, so a later change shows at the next opening.
TSXPopupMenu* TGraphicTab::CreerMenu()
{
    auto* menu = FairePossede<TSXPopupMenu>(this).release(); // owned by the tab until closed
    menu->setObjectName(FObjetAffichage->ID());
    const int32_t coche = FObjetAffichage->CouleurMenuChecked();
    menu->BarColor = QColorDeCouleur(DecalerHSL(coche, -0.3, -0.07));
    menu->Color = menu->BarColor;
    menu->EndGradientColor = QColorDeCouleur(DecalerHSL(FObjetAffichage->CouleurMenuBk(), 0.3, 0.07));
    menu->Degrade = true;
    menu->CheckedColor = QColorDeCouleur(coche);
    const QColor selection = QColorDeCouleur(FObjetAffichage->CouleurMenuSelection());
    menu->SelectedColor = selection;
    menu->SelectedBorderColor = selection;
    menu->SeparatorColor = selection;
    menu->MenuItemHeight = 20;
    menu->BarWidth = 26;
    menu->FlatMenu = true;
    menu->PositionnementLikeBarMenu = true;
    menu->OnPopupClosed = [this](TSXPopupMenu* AMenu) {
        FBarre->Minuterie().SurFermetureMenu();
        // The menu may still be running the action that closed it: it goes at the next pass.
        AMenu->deleteLater();
    };
    AjouterEntreesMenu(menu, *FObjetAffichage);
    return menu;
}

// Calls itself for each level of visible objects. A hidden object takes its descendants out with
// it, and one whose children are all hidden becomes a plain entry. An entry with a submenu gets no
// click handler: the leaves do the switching.
void TGraphicTab::AjouterEntreesMenu(QWidget* AMenu, TObjetAffichage& AObjet)
{
    auto* menu = static_cast<QMenu*>(AMenu);
    TCollectionAffichage* fils = AObjet.CollectionAffichageFils();
    if (!fils)
        return;
    for (int i = 0; i < fils->Nombre(); ++i) {
        TObjetAffichage* objet = fils->Objet(i);
        if (!objet->Visible)
            continue;
        const QString image = objet->MenuImage();
        const bool avecFils = objet->CollectionAffichageFils() && objet->CollectionAffichageFils()->NombreVisibles() > 0;
        QAction* entree = nullptr;
        if (avecFils) {
            auto* sousMenu = FairePossede<TSXPopupMenu>(menu).release(); // owned by the menu
            sousMenu->setTitle(LibelleEntree(*objet));
            AjouterEntreesMenu(sousMenu, *objet);
            entree = menu->addMenu(sousMenu);
        } else {
            entree = menu->addAction(LibelleEntree(*objet));
            // The tab as context drops the connection when the tab dies; objet is a bare pointer,
            // so the object must outlive the menu.
            QObject::connect(entree, &QAction::triggered, this, [this, objet] { EntreeMenuClick(objet); });
        }
        if (!image.isEmpty())
            entree->setIcon(QIcon(QPixmap(image)));
        if (FBarre->CocheSurMenuObjetCourant && objet->EstCourant()) {
            entree->setCheckable(true);
            entree->setChecked(true);
        }
        entree->setData(QVariant::fromValue(static_cast<void*>(objet)));
    }
}

void TGraphicTab::EntreeMenuClick(TObjetAffichage* AObjet)
{
    if (!FBarre->DemanderActivation(this))
        return;
    if (AObjet->Activer(true, true))
        FBarre->Actualiser(true);
}

void TGraphicTab::OuvrirMenu(const QPoint& APoint)
{
    if (!PointDansOnglet(APoint) || !FObjetAffichage)
        return;
    if (FMenu)
        FMenu->close();
    TSXPopupMenu* menu = CreerMenu();
    // Set before Popup, so that a leave event sent while the menu opens already finds it.
    FMenu = menu;
    menu->Popup(PositionMenu());
}

} // namespace orv

/*
 * Replaces the painting and the scroll arrows of a QTabBar while leaving its layout and scrolling
 * to Qt. Mouse events keep FSurvole up to date, EtatOnglet turns it and the widget's state into
 * what PeindreOnglet needs, and paintEvent draws from that. Changes of layout, size, mode or
 * current tab lead to EvaluerFleches, which lays a TFlechesOnglets over Qt's two scroll buttons or
 * hides it. A click on an arrow comes back through Defiler, which presses the covered Qt button.
 */
#include "controls/mobilier/BarreOngletsSkin.h"

#include "controls/mobilier/FlechesOnglets.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <memory>

namespace orv {

TBarreOngletsSkin::TBarreOngletsSkin(QWidget* AParent) : QTabBar(AParent)
{
    // Without tracking, move events arrive only while a button is held and the tab under the
    // pointer would not be followed.
    setMouseTracking(true);
    setDrawBase(false);
    // Selecting another tab forgets the one under the pointer.
    connect(this, &QTabBar::currentChanged, this, [this](int) {
        ChangerSurvole(-1);
        EvaluerFleches();
    });
}

void TBarreOngletsSkin::SetSXMode(bool AValeur)
{
    if (AValeur == FSXMode)
        return;
    FSXMode = AValeur;
    EvaluerFleches();
    update();
}

void TBarreOngletsSkin::SetSXRayonCourbure(int ARayon)
{
    if (ARayon == FRayonCourbure)
        return;
    FRayonCourbure = ARayon;
    update();
}

void TBarreOngletsSkin::SetCouleurs(const TCouleursOnglets& ACouleurs)
{
    // The arrows hold a pointer to FCouleurs, so assigning into the same member is enough and they
    // just need a repaint.
    FCouleurs = ACouleurs;
    if (FFleches)
        FFleches->update();
    update();
}

void TBarreOngletsSkin::SetHauteurOnglets(int AHauteur)
{
    FHauteurOnglets = AHauteur;
    // The height feeds tabSizeHint, so the layout has to be told that the size hint changed; a
    // repaint alone would not do it.
    updateGeometry();
    update();
}

QSize TBarreOngletsSkin::tabSizeHint(int AIndice) const
{
    QSize taille = QTabBar::tabSizeHint(AIndice);
    if (FHauteurOnglets > 0)
        taille.setHeight(FHauteurOnglets);
    return taille;
}

TEtatOnglet TBarreOngletsSkin::EtatOnglet(int AIndice) const
{
    TEtatOnglet etat;
    etat.Survol = AIndice == FSurvole;
    etat.Selectionne = AIndice == currentIndex();
    // The focus of the direct parent counts as well as the strip's own.
    etat.Focus = hasFocus() || (parentWidget() && parentWidget()->hasFocus());
    etat.Actif = isEnabled() && isTabEnabled(AIndice);
    return etat;
}

void TBarreOngletsSkin::ChangerSurvole(int AIndice)
{
    // Mouse moves within one tab end here and cause no repaint.
    if (AIndice == FSurvole)
        return;
    FSurvole = AIndice;
    update();
}

void TBarreOngletsSkin::mouseMoveEvent(QMouseEvent* AEvenement)
{
    QTabBar::mouseMoveEvent(AEvenement);
    // tabAt gives -1 off the tabs, which is also the value for no tab under the pointer.
    ChangerSurvole(tabAt(AEvenement->position().toPoint()));
}

void TBarreOngletsSkin::leaveEvent(QEvent* AEvenement)
{
    QTabBar::leaveEvent(AEvenement);
    ChangerSurvole(-1);
}

// ---- The program's arrows ----

namespace {

// The strip's own scroll buttons (Qt names them so).
QToolButton* BoutonDefilement(const QTabBar* ABarre, const char* ANom)
{
    return ABarre->findChild<QToolButton*>(QLatin1String(ANom), Qt::FindDirectChildrenOnly);
}

} // namespace

TFlechesOnglets* TBarreOngletsSkin::Fleches() const
{
    // The arrows are kept hidden once created, so existing is not enough to be in use.
    return FFleches && !FFleches->isHidden() ? FFleches : nullptr;
}

int TBarreOngletsSkin::PremierOngletVisible() const
{
    // The tabs' rectangles follow the scrolling: the first one starting inside the strip.
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).left() >= 0)
            return i;
    return 0;
}

int TBarreOngletsSkin::NombreOngletsCaches() const
{
    QToolButton* gauche = BoutonDefilement(this, "ScrollLeftButton");
    if (!gauche || gauche->isHidden() || count() == 0)
        return 0;
    // The visible width is what the buttons leave; a tab out of view is one that would end past
    // it with the strip scrolled to its start.
    const int visible = gauche->x();
    // Subtracting the first tab's left edge cancels the scrolling. With 200 pixels visible and the
    // strip scrolled by 80, a tab whose right edge is now at 160 counts as 160 + 80 = 240 and is
    // out of view.
    const int debut = tabRect(0).left();
    int caches = 0;
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).right() - debut >= visible)
            ++caches;
    return caches;
}

void TBarreOngletsSkin::EvaluerFleches()
{
    QToolButton* gauche = BoutonDefilement(this, "ScrollLeftButton");
    QToolButton* droite = BoutonDefilement(this, "ScrollRightButton");
    // Qt showing both of its buttons is the sign that the tabs do not fit. Vertical strips keep
    // Qt's buttons, as the arrows point left and right.
    const bool requises = FSXMode && gauche && droite && !gauche->isHidden() && !droite->isHidden() &&
                          (shape() == QTabBar::RoundedNorth || shape() == QTabBar::TriangularNorth ||
                           shape() == QTabBar::RoundedSouth || shape() == QTabBar::TriangularSouth);
    if (!requises) {
        if (FFleches)
            FFleches->hide();
        return;
    }
    if (!FFleches) {
        // Created at the first need and owned by the strip as its child, hence the release. The
        // colours' address and the callback's this stay valid because the child does not outlive
        // the strip.
        FFleches = FairePossede<TFlechesOnglets>(this).release();
        FFleches->SetCouleurs(&FCouleurs);
        FFleches->SurCliquer = [this](int ASens) { Defiler(ASens); };
    }
    // In the place of the strip's own buttons: the tabs are laid out to end where they begin.
    FFleches->setGeometry(gauche->geometry().united(droite->geometry()));
    FFleches->Definir(PremierOngletVisible(), NombreOngletsCaches());
    FFleches->show();
    // Must lie above Qt's buttons, which stay visible underneath: their visibility and geometry
    // are what this method reads.
    FFleches->raise();
}

void TBarreOngletsSkin::Defiler(int ASens)
{
    if (QToolButton* bouton = BoutonDefilement(this, ASens < 0 ? "ScrollLeftButton" : "ScrollRightButton"))
        bouton->click();
    // The click moves the tabs, so the position and the usable arrows are worked out again.
    EvaluerFleches();
    update();
}

void TBarreOngletsSkin::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    EvaluerFleches();
}

void TBarreOngletsSkin::resizeEvent(QResizeEvent* AEvenement)
{
    QTabBar::resizeEvent(AEvenement);
    EvaluerFleches();
}

void TBarreOngletsSkin::paintEvent(QPaintEvent* AEvenement)
{
    if (!FSXMode) {
        QTabBar::paintEvent(AEvenement);
        return;
    }
    QPainter p(this);
    // The arrows choose their background by the same test; keep the two alike so that they blend
    // in.
    const int32_t fond = FCouleurs.AvecSkin ? FCouleurs.Fond : CouleurVersRGB(CouleurSysteme | 15);
    p.fillRect(rect(), QColorDeCouleur(fond));
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            PeindreOnglet(p, tabRect(i), FRayonCourbure, FCouleurs, EtatOnglet(i), tabText(i), font());
    // The selected tab last, over its neighbours.
    if (currentIndex() >= 0)
        PeindreOnglet(p, tabRect(currentIndex()), FRayonCourbure, FCouleurs, EtatOnglet(currentIndex()),
                      tabText(currentIndex()), font());
}

} // namespace orv

/*
 * Draws a tab widget's page area with a rounded border in the selection colour. The tab bar holds
 * the tab colours, the SX mode and its own radius, which the page control reads back from it;
 * FArrondi holds the shape of the border. Skin initialisation sends the colours to both, while
 * ChangeSkinData applies the font to the bar.
 */
#include "controls/mobilier/SXbsSkinPageControl.h"

#include "controls/mobilier/BarreOngletsSkin.h"
#include "controls/mobilier/internal/PoliceOnglets.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>

#include <memory>

namespace orv {

TSXbsSkinPageControl::TSXbsSkinPageControl(QWidget* AParent)
    : TControleSkinPack<QTabWidget>(QStringLiteral("tab"), AParent), FArrondi(this),
      FBarre(FairePossede<TBarreOngletsSkin>().release())
{
    // The bar must be in place before any tab is added; the tab widget becomes its parent and so
    // its owner.
    setTabBar(FBarre);
    setDocumentMode(true);
    // The pages stand inside the page area's border.
    if (auto* pile = findChild<QStackedWidget*>())
        pile->setContentsMargins(2, 2, 2, 2);
    FBarre->SetCouleurs(CouleursOnglets(nullptr, nullptr));
    FArrondi.SetRayonCourbure(7);
    FArrondi.SetCoinsArrondis(CoinsArrondisParDefaut);
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    // Equal to the margins given to the page stack above; a wider border would run under the
    // pages.
    FArrondi.SetLargeurBordure(2);
    SXSkinInformations().SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

bool TSXbsSkinPageControl::SXMode() const
{
    return FBarre->SXMode();
}

void TSXbsSkinPageControl::SetSXMode(bool AValeur)
{
    FBarre->SetSXMode(AValeur);
    // The bar keeps the mode, but paintEvent tests it here as well, so the page area needs a
    // repaint too.
    update();
}

int TSXbsSkinPageControl::SXRayonCourbure() const
{
    return FBarre->SXRayonCourbure();
}

void TSXbsSkinPageControl::SetSXRayonCourbure(int ARayon)
{
    // Only the bar's radius changes: the page outline keeps FArrondi's own.
    FBarre->SetSXRayonCourbure(ARayon);
}

int32_t TSXbsSkinPageControl::CouleurFond() const
{
    const TCouleursOnglets& c = FBarre->Couleurs();
    // Fond counts only once the colours come from a skin; before that a system colour is used.
    return c.AvecSkin ? c.Fond : CouleurVersRGB(CouleurSysteme | 15);
}

int32_t TSXbsSkinPageControl::CouleurSelection() const
{
    return FBarre->Couleurs().Selection;
}

void TSXbsSkinPageControl::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (!ASkinData)
        return;
    const TCouleursOnglets couleurs = CouleursOnglets(&ASkinData->SkinJeuxCouleurs(), Enregistrement());
    FBarre->SetCouleurs(couleurs);
    // Both states get the same colour, so disabling the control does not change the border.
    FArrondi.CouleurBordure().SetCouleurActive(couleurs.Selection);
    FArrondi.CouleurBordure().SetCouleurInactive(couleurs.Selection);
    update();
}

void TSXbsSkinPageControl::ChangeSkinData()
{
    AppliquerPoliceOnglets(*FBarre, SkinData(), Enregistrement(), SXSkinInformations().GetUseSkinFont());
    update();
}

QRect TSXbsSkinPageControl::RectanglePages() const
{
    QRect r = rect();
    // QRect::bottom() is the last row inside: a bar 25 high at 0 gives 24, so the pages start at
    // 25. With no page and a hidden bar the whole control counts.
    if (count() > 0 || !FBarre->isHidden())
        r.setTop(FBarre->geometry().bottom() + 1);
    return r;
}

QWidget* TSXbsSkinPageControl::PageOngletVisible(int I) const
{
    int rang = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        if (rang == I)
            return widget(i);
        ++rang;
    }
    return nullptr;
}

void TSXbsSkinPageControl::paintEvent(QPaintEvent* AEvenement)
{
    if (width() <= 0 || height() <= 0)
        return;
    if (!SXMode() || !SkinData()) {
        QTabWidget::paintEvent(AEvenement);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), QColorDeCouleur(CouleurFond()));
    // The page area's rounded outline, bordered in the selection colour.
    const QRect pages = RectanglePages();
    const QRegion contour = TSXCustomArrondi::CalculerRegion(pages, FArrondi.CoinsArrondis(), FArrondi.RayonCourbure());
    const int l = FArrondi.LargeurBordure();
    if (contour.isEmpty() || l <= 0)
        return;
    // With l = 2 a pixel is interior only if the points two pixels to its left, right, top and
    // bottom are in the outline too; subtracting leaves a border two wide.
    const QRegion interieur = contour & contour.translated(l, 0) & contour.translated(-l, 0) &
                              contour.translated(0, l) & contour.translated(0, -l);
    p.setClipRegion(contour - interieur);
    p.fillRect(pages, QColorDeCouleur(FArrondi.CouleurBordure().GetCouleur(isEnabled())));
}

void TSXbsSkinPageControl::resizeEvent(QResizeEvent* AEvenement)
{
    FArrondi.SetMAJRegion(true);
    QTabWidget::resizeEvent(AEvenement);
}

} // namespace orv

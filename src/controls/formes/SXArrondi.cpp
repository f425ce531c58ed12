/*
 * Keeps the outline settings of one widget and turns them into a region that serves as the
 * widget's mask and as the base of its border. A change of radius or corners is stored, passed
 * down to the rounded descendants that follow, then the region is marked out of date and a repaint
 * is asked for. The region is computed later, in AppliquerArrondis, so several changes in a row
 * cost one computation. The private Prendre methods change a value without touching the follow
 * flags; the public setters deal with those flags first.
 */
#include "controls/formes/SXArrondi.h"

#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QWidget>

namespace orv {

TSXCustomArrondi::TSXCustomArrondi(QWidget* AParent) : FParent(AParent), FCouleurBordure(AParent)
{
    FCouleurBordure.SetCouleurActive(JeuxCouleursGris().CouleurMoyen1);
}

void TSXCustomArrondi::Modifie()
{
    FMAJRegion = true;
    if (FParent)
        FParent->update();
}

void TSXCustomArrondi::PrendreRayon(int ARayon)
{
    // An equal value ends the descent here, so the followers below are not visited.
    if (ARayon == FRayonCourbure)
        return;
    FRayonCourbure = ARayon;
    if (FParent)
        PropagerRayonCourbure(FParent, ARayon);
    Modifie();
}

void TSXCustomArrondi::PrendreCoins(TCoinsArrondis ACoins)
{
    if (ACoins == FCoinsArrondis)
        return;
    FCoinsArrondis = ACoins;
    if (FParent)
        PropagerCoinsArrondis(FParent, ACoins);
    Modifie();
}

void TSXCustomArrondi::SetRayonCourbure(int ARayon)
{
    // An equal value returns before the flag is touched: a follower given the radius it already
    // has goes on following.
    if (ARayon == FRayonCourbure)
        return;
    FParentRayonCourbure = false;
    PrendreRayon(ARayon);
}

void TSXCustomArrondi::SetParentRayonCourbure(bool AValeur)
{
    FParentRayonCourbure = AValeur;
    if (!AValeur)
        return;
    if (IArrondissable* parent = ChercherParentArrondi(FParent))
        PrendreRayon(parent->Arrondi().RayonCourbure());
}

void TSXCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoins)
{
    if (ACoins == FCoinsArrondis)
        return;
    // Following ends only when an ancestor exists and its corners differ from the new ones; a
    // value equal to the ancestor's leaves the link in place.
    if (FParentCoinsArrondis) {
        IArrondissable* parent = ChercherParentArrondi(FParent);
        if (parent && parent->Arrondi().CoinsArrondis() != ACoins)
            FParentCoinsArrondis = false;
    }
    PrendreCoins(ACoins);
}

void TSXCustomArrondi::SetParentCoinsArrondis(bool AValeur)
{
    FParentCoinsArrondis = AValeur;
    if (!AValeur)
        return;
    if (IArrondissable* parent = ChercherParentArrondi(FParent))
        PrendreCoins(parent->Arrondi().CoinsArrondis());
}

void TSXCustomArrondi::SetBordure(bool AValeur)
{
    if (AValeur == FBordure)
        return;
    FBordure = AValeur;
    Modifie();
}

void TSXCustomArrondi::SetLargeurBordure(int ALargeur)
{
    ALargeur = qMax(ALargeur, 0);
    if (ALargeur == FLargeurBordure)
        return;
    FLargeurBordure = ALargeur;
    Modifie();
}

void TSXCustomArrondi::SuivreParent()
{
    IArrondissable* parent = ChercherParentArrondi(FParent);
    if (!parent)
        return;
    // PrendreRayon rather than SetRayonCourbure, which would clear the very flag that was just
    // tested.
    if (FParentRayonCourbure)
        PrendreRayon(parent->Arrondi().RayonCourbure());
    if (FParentCoinsArrondis)
        PrendreCoins(parent->Arrondi().CoinsArrondis());
}

IArrondissable* TSXCustomArrondi::ChercherParentArrondi(const QWidget* AControle)
{
    for (QWidget* p = AControle ? AControle->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* a = dynamic_cast<IArrondissable*>(p))
            return a;
    return nullptr;
}

// A rounded descendant that follows its parent takes the value and passes it on itself;
// other descendants are gone through.
void TSXCustomArrondi::PropagerRayonCourbure(QWidget* AControle, int ARayon)
{
    for (QWidget* enfant : AControle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A rounded child that does not follow ends the descent on its branch, so what lies below
        // it keeps its values.
        if (auto* a = dynamic_cast<IArrondissable*>(enfant)) {
            if (a->Arrondi().ParentRayonCourbure())
                a->Arrondi().PrendreRayon(ARayon);
        } else {
            PropagerRayonCourbure(enfant, ARayon);
        }
    }
}

void TSXCustomArrondi::PropagerCoinsArrondis(QWidget* AControle, TCoinsArrondis ACoins)
{
    for (QWidget* enfant : AControle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* a = dynamic_cast<IArrondissable*>(enfant)) {
            if (a->Arrondi().ParentCoinsArrondis())
                a->Arrondi().PrendreCoins(ACoins);
        } else {
            PropagerCoinsArrondis(enfant, ACoins);
        }
    }
}

QRegion TSXCustomArrondi::CalculerRegion(const QRect& ARect, TCoinsArrondis ACoins, int ARayon)
{
    const int l = ARect.left();
    const int t = ARect.top();
    const int w = ARect.width();
    const int h = ARect.height();
    if (w <= 0 || h <= 0)
        return {};
    int r = qMax(ARayon, 0);
    // For 100 x 12 and a radius of 8, 12 < 16 makes r 12; the half axes of 12.5 are then cut to
    // 12.5 across and 6 down.
    if (w < 2 * r || h < 2 * r)
        r = qMin(w, h);
    // The corner ellipse is 2r + 1 wide; the path clamps it to the rectangle's half sides.
    QPainterPath chemin;
    const qreal demi = (2 * r + 1) / 2.0;
    chemin.addRoundedRect(QRectF(l, t, w, h), demi, demi);
    QRegion region(chemin.toFillPolygon().toPolygon());
    // Exclusive edges, one more than QRect::right() and bottom(): with l 0, w 100 and r 8, the
    // right-hand patches cover 92 to 99.
    const int rt = l + w;
    const int b = t + h;
    if (!(ACoins & TCoinsArrondisKind::akHautGauche))
        region += QRect(l, t, r, r);
    if (!(ACoins & TCoinsArrondisKind::akHautDroit))
        region += QRect(rt - r, t, r, r);
    if (!(ACoins & TCoinsArrondisKind::akBasGauche))
        region += QRect(l, b - r, r, r);
    if (!(ACoins & TCoinsArrondisKind::akBasDroit))
        region += QRect(rt - r, b - r, r, r);
    return region;
}

void TSXCustomArrondi::AppliquerArrondis(bool APourContour, QPainter* APainter)
{
    // setMask can bring on events that call this method again; the flag makes such a nested call
    // return at once.
    if (FWindowRgn || !FParent)
        return;
    if (FMAJRegion) {
        FRegion = CalculerRegion(FParent->rect(), FCoinsArrondis, FRayonCourbure);
        FMAJRegion = false;
        if (APourContour) {
            FWindowRgn = true;
            if (FRegion.isEmpty())
                FParent->clearMask();
            else
                FParent->setMask(FRegion);
            FWindowRgn = false;
        }
    }
    if (!FBordure || FLargeurBordure == 0 || !APainter || FRegion.isEmpty())
        return;
    // The frame: the outline less the outline shrunk by the width on every side.
    const int l = FLargeurBordure;
    // A point is inside when the points l away on all four sides belong to the outline too. On a
    // row from 0 to 99 with l 2, the shifts leave 2 to 97, so the frame takes 0, 1, 98 and 99.
    const QRegion interieur = FRegion & FRegion.translated(l, 0) & FRegion.translated(-l, 0) &
                              FRegion.translated(0, l) & FRegion.translated(0, -l);
    APainter->save();
    APainter->setClipRegion(FRegion - interieur);
    APainter->fillRect(FRegion.boundingRect(), QColorDeCouleur(FCouleurBordure.GetCouleur(FParent->isEnabled())));
    APainter->restore();
}

} // namespace orv

/*
 * Binds the grid view to the model's weeks and resource contexts, and writes the holiday word over
 * the painted cells. A paint pass needs its three hooks in order: AvantPeindreCellules empties
 * FFeries, PreparerCellule merges each holiday cell into the rectangle of its day and slice, and
 * ApresPeindreCellules tiles the word over each rectangle gathered. Waiting for the end lets one
 * tiling cross cell borders without restarting.
 */
#include "grid/vuestd/SXGrilleStd.h"

#include "grid/vuestd/Messages.h"
#include "grid/vuestd/SXBlocStd.h"

#include "grid/standard/ContextesGrilleStd.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

namespace {
// At 45 degrees, a length covers itself divided by this on each axis.
constexpr double cRacineDeDeux = 1.414;
}

TSXGrilleStd::TSXGrilleStd(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                           Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                           Possede<TInfoGrille> AInfoGrille)
    : TSXGrille(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille, std::move(AInfoGrille)),
      FSXSkinnable(this)
{
}

TSXGrilleStd::~TSXGrilleStd() = default;

IContexteGrilleDomaineStd* TSXGrilleStd::ContexteDomaineStd() const
{
    return dynamic_cast<IContexteGrilleDomaineStd*>(&InfoGrille());
}

IContexteGrilleRessourceStd* TSXGrilleStd::ContexteRessourceStd() const
{
    // Asked by identifier: a model carrying the operations without answering the interface does
    // not stand for resources.
    IPtr<IContexteGrilleRessourceStd> c = Supports<IContexteGrilleRessourceStd>(static_cast<IContexteGrille*>(&InfoGrille()));
    return c.get();
}

void TSXGrilleStd::SetRessourceEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine)
{
    IContexteGrilleRessourceStd* c = ContexteRessourceStd();
    if (c == nullptr)
        return;
    // The model comes first, as the update asked next must rebuild from the new resources and
    // weeks.
    c->SetRessourceGrille(ARessources, ADomaine);
    if (MultiGrille() != nullptr)
        MultiGrille()->Actualiser(TypeMajGrille::cMajComplete, this, nullptr);
}

Possede<TSXBloc> TSXGrilleStd::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    return FairePossede<TSXBlocStd>(this, AInfoBloc, AGroupe);
}

void TSXGrilleStd::GetParametreTuilageFeries(TypeParametreTuilageFeries& AParametres) const
{
    AParametres.Chaine = vuestd::MsgFerie();
    AParametres.MinFontHeight = 10;
    AParametres.FontStyle = QFont::Bold;
    const TSXbsSkinData* skin = FSXSkinnable.GetSXSkinData();
    AParametres.FontColor = skin != nullptr ? QColorDeCouleur(skin->SkinJeuxCouleurs().CouleurMoyen1) : QColor(Qt::red);
    AParametres.Marge = 0;
}

void TSXGrilleStd::AvantPeindreCellules(QPainter&)
{
    FSXSkinnable.InitSiNecessaire();
    // Drops the last pass's rectangles, which would otherwise be merged with cells that have since
    // scrolled.
    FFeries.assign(size_t(std::max(0, InfoGrille().GetNbPlagesMaster()) + 1), {});
}

void TSXGrilleStd::PreparerCellule(const TypeCelluleMaster& AMaster, const TypeCelluleGrille& ACellule, const TypeRectPixels& ARect)
{
    const IContexteGrilleDomaineStd* domaine = ContexteDomaineStd();
    if (domaine == nullptr || ACellule.PlageGrille < 0 || ACellule.TrancheGrille < 0)
        return;
    // The model is asked by master day and slice, but the rectangles are filed by display day and
    // slice.
    const TypeCouloirs feries = domaine->CouloirsFeries(AMaster.Plage, AMaster.Tranche);
    if (feries == 0)
        return;
    if (size_t(ACellule.PlageGrille) >= FFeries.size())
        FFeries.resize(size_t(ACellule.PlageGrille) + 1);
    // Taken after the resize above, which may move the rows and leave an earlier reference
    // dangling.
    std::vector<TypeFerie>& jour = FFeries[size_t(ACellule.PlageGrille)];
    if (jour.empty())
        jour.resize(size_t(std::max(InfoGrille().GetNbTranches(), ACellule.TrancheGrille + 1)));
    TypeFerie& f = jour[size_t(ACellule.TrancheGrille)];
    // The first cell fixes the hour and later ones only widen the rectangle, so a day's earliest
    // painted hour must come first for the offset to match. Cells spanning 40-60 and 60-80 give
    // 40-80.
    if (f.Rect.EstVide()) {
        f.Rect = ARect;
        f.Horaire = AMaster.Horaire;
    } else
        f.Rect = {std::min(f.Rect.Left, ARect.Left), std::min(f.Rect.Top, ARect.Top), std::max(f.Rect.Right, ARect.Right),
                  std::max(f.Rect.Bottom, ARect.Bottom)};
    f.Couloirs = feries;
}

void TSXGrilleStd::ApresPeindreCellules(QPainter& APainter)
{
    TypeParametreTuilageFeries parametres;
    GetParametreTuilageFeries(parametres);
    const int32_t pixelsParHoraire = Geometrie().PixelsParHoraire();
    for (const std::vector<TypeFerie>& jour : FFeries)
        for (const TypeFerie& f : jour)
            if (!f.Rect.EstVide())
                PeindreTuilageFeries(APainter, f.Rect, f.Horaire * pixelsParHoraire, parametres);
}

void TSXGrilleStd::PeindreTuilageFeries(QPainter& APainter, const TypeRectPixels& ARect, int32_t ADecalage,
                                        const TypeParametreTuilageFeries& AParametres)
{
    if (ARect.EstVide())
        return;
    const QRect r = oEcran(ARect);
    const bool tranchesEnColonnes = TranchesVerticales();
    QFont police = APainter.font();
    police.setWeight(AParametres.FontStyle);

    // A first measure at three times the smallest height gives the text's proportions; the
    // height is then chosen so that the slanted text spans the slice's width.
    police.setPixelSize(std::max(1, 3 * AParametres.MinFontHeight));
    QFontMetrics mesure(police);
    double w = mesure.horizontalAdvance(AParametres.Chaine), h = mesure.height();
    if (tranchesEnColonnes)
        w -= 2 * AParametres.Marge;
    else
        h -= 2 * AParametres.Marge;
    // A slanted text of width w and height h spans (w + h) / 1.414. Taking the pixel size as the
    // height and keeping w / h, this solves for the slice's width: 90 by 30 in a slice of 100
    // gives 141.4 / 4, so 35. A zero height skips the division and leaves the minimum to apply.
    const int32_t c = h > 0 ? int32_t(std::floor(Geometrie().PixelsParTranche() * cRacineDeDeux / (w / h + 1))) : 0;
    police.setPixelSize(std::max(AParametres.MinFontHeight, c));
    // Measured again because the start point and the step depend on the final size.
    mesure = QFontMetrics(police);
    w = mesure.horizontalAdvance(AParametres.Chaine);
    h = mesure.height();

    // The text climbs to the right by w / 1.414, so it starts that much lower for its far corner
    // to touch the top edge.
    int32_t x = r.left(), y = r.top() + int32_t(std::floor(w / cRacineDeDeux));
    // These references name the axis across the slice and the one along the hours, so one loop
    // serves both orientations.
    int32_t& travers = tranchesEnColonnes ? x : y;
    int32_t& long_ = tranchesEnColonnes ? y : x;
    travers += AParametres.Marge;
    // Tiling starts where the day does, even before the rectangle; the clip hides what falls
    // outside.
    long_ -= ADecalage;
    // Extent of one slanted word along the hours: 105 by 35 gives 99. At least 1, or the loop
    // would not end.
    const int32_t pas = std::max(1, int32_t(std::floor((w + h) / cRacineDeDeux)));

    APainter.save();
    APainter.setClipRect(r);
    APainter.setFont(police);
    APainter.setPen(AParametres.FontColor);
    APainter.setBrush(Qt::NoBrush);
    while (x < r.right() + 1 && y < r.bottom() + 1) {
        APainter.save();
        // Moving before turning makes the word pivot on its own corner.
        APainter.translate(x, y);
        APainter.rotate(-45);
        // The point given is the text's top-left corner: the slanted text lies below and right
        // of it, within the slice.
        APainter.drawText(0, mesure.ascent(), AParametres.Chaine);
        APainter.restore();
        long_ += pas;
    }
    APainter.restore();
}

} // namespace orv

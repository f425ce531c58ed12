#pragma once
// TSXGrilleStd: the grid view bound to the standard models, whose slices stand for resources and
// whose cells belong to week sets. A screen sets the resources and weeks shown
// (SetRessourceEtDomaine); the word "Férié" is written diagonally, tiled, across the cells of
// public holidays, one tiling per day and slice so that it runs on continuously from cell to cell
// and stays attached to the day as the hours scroll.
//
// It carries a skin link: with skin data the word takes the skin's medium colour, else red.
//
//   auto* g = FairePossede<TSXGrilleStd>(parent, true, FairePossede<TRangeurBlocsParCliques>(),
//                              FairePossede<TOptionsGrille>(), nullptr, std::move(modeleStd)).release();
//   g->SetRessourceEtDomaine({prof}, semaines);
//
// Threads: the user-interface thread only.

#include "controls/grillevue/SXGrille.h"
#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

struct IContexteGrilleDomaineStd;
struct IContexteGrilleRessourceStd;
struct TypeRessourceEx;
struct TypeDomaine;

// How the holiday word is tiled.
struct TypeParametreTuilageFeries
{
    QString Chaine;
    int32_t MinFontHeight = 10;
    QFont::Weight FontStyle = QFont::Bold;
    QColor FontColor;
    int32_t Marge = 0;
};

class TSXGrilleStd : public TSXGrille, public TSkinnableParLien
{
public:
    TSXGrilleStd(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                 Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille, Possede<TInfoGrille> AInfoGrille);
    ~TSXGrilleStd() override;

    TLienSkin& SXSkinInformations() override { return FSXSkinnable; }
    const TLienSkin& SXSkinInformations() const override { return FSXSkinnable; }

    // The model's weeks context; every standard model has one (none otherwise).
    IContexteGrilleDomaineStd* ContexteDomaineStd() const;
    // The model's resource context; none when the model does not stand for resources.
    IContexteGrilleRessourceStd* ContexteRessourceStd() const;
    // Hands the resources and weeks to a model with a resource context and rebuilds every grid of
    // the screen; nothing otherwise.
    void SetRessourceEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine);

    virtual void GetParametreTuilageFeries(TypeParametreTuilageFeries& AParametres) const;

    // Its blocks tell their slice's resource and weeks (TSXBlocStd).
    Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override;

protected:
    void AvantPeindreCellules(QPainter& APainter) override;
    void PreparerCellule(const TypeCelluleMaster& AMaster, const TypeCelluleGrille& ACellule, const TypeRectPixels& ARect) override;
    void ApresPeindreCellules(QPainter& APainter) override;
    // ARect: the oriented rectangle of the holiday cells of one day and slice painted in this
    // pass; ADecalage: how far (in pixels along the hours) the day starts before it.
    virtual void PeindreTuilageFeries(QPainter& APainter, const TypeRectPixels& ARect, int32_t ADecalage,
                                      const TypeParametreTuilageFeries& AParametres);

private:
    // The holiday cells of one day and slice painted in this pass.
    struct TypeFerie
    {
        TypeCouloirs Couloirs = 0;
        TypeRectPixels Rect;
        TypeHoraire Horaire = 0;
    };
    // By display day, then by display slice.
    std::vector<std::vector<TypeFerie>> FFeries;
    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv

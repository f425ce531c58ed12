#pragma once
// TFicheChoixAffichageGrillePromoTDOpt: how the public of a course block is named in grids: the
// promotion frame and the part frame for the classes' grid form, one above the other, each
// under its bullet title. It owns both frames; its panel, re-parented by the host, goes with it.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QPointer>

namespace orv {

class TFicheChoixChampsAffichageTDOption;
class TFrameChoixChampsAffichagePromotion;
class TSXSkinPuceTitre;
struct IParametresAffichagePlanning;

class TFicheChoixAffichageGrillePromoTDOpt : public TSXSkinFrame
{
public:
    TFicheChoixAffichageGrillePromoTDOpt(QWidget* AOwner, IParametresAffichagePlanning& AParametres);
    ~TFicheChoixAffichageGrillePromoTDOpt() override;

    QWidget* PanelParent() const { return FPanelParent; }
    TFrameChoixChampsAffichagePromotion* FramePromotion() const { return FFramePromotion; }
    TFicheChoixChampsAffichageTDOption* FrameTDOption() const { return FFrameTDOption; }

private:
    QPointer<QWidget> FPanelParent;
    TSXSkinPuceTitre* FPuceTitrePromo = nullptr;
    TSXSkinPuceTitre* FPuceTitreTdOpt = nullptr;
    TFrameChoixChampsAffichagePromotion* FFramePromotion = nullptr;
    TFicheChoixChampsAffichageTDOption* FFrameTDOption = nullptr;
};

} // namespace orv

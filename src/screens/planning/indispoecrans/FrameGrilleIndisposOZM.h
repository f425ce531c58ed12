#pragma once
// TFrameGrilleIndisposOZM: the base of the unavailability frames by day: the timetable grid frame
// whose grid sits, under a brush panel, on a background panel that is shown with it; no course
// tab in its configuration, hover notifications on, no pop-up menu, the painting controller of
// the unavailability grids and their message without selection. A derived frame makes its grid
// (CreerGrille) and then its brush panel (AjouterPanelBouton) at the end of its constructor.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/emploidutemps/FrameGrilleCustomOZM.h"
#include "screens/planning/indispoecrans/FrameGrilleImplementIndispos.h"

#include <memory>

namespace orv {

class TPanelBoutonIndispo;
class TSXGrilleCoursIndispo;

class TFrameGrilleIndisposOZM : public TFrameGrilleCustomOZM
{
public:
    ~TFrameGrilleIndisposOZM() override;

    QWidget* PanelFond() const { return FPanelFond; }
    TPanelBoutonIndispo* PanelBouton() const { return FPanelBouton; }
    TSXGrilleCoursIndispo* GrilleIndispo() const;

    Possede<TOptionsGrille> CreerOptionsGrille() override;
    void CreerGrille() override;
    void CreerActionneur(TInfoGrille& AModele) override;
    QString GetMessageAucuneRessource() const override;
    void ActualiserVisibilite(bool AAvecTitre) override;
    void ActualiserAffichage() override;
    TypeParametrageFicheConfigurationGrille GetParametrageConfiguration() const override;

protected:
    TFrameGrilleIndisposOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    // The brush panel over the grid made (combo shown or not).
    void AjouterPanelBouton(bool AChangementGrilleVisible);
    void Disposer() override;

    QWidget* FPanelFond = nullptr;
    TPanelBoutonIndispo* FPanelBouton = nullptr;
    Possede<TFrameGrilleImplementIndispos> FImplementIndipos;
};

} // namespace orv

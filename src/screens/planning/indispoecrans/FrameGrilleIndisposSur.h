#pragma once
// TFrameGrilleIndisposSur: what an unavailability frame adds to the grid frame it stands on (the
// timetable frame by day, the weekly planning frame): its grid sits, under a brush panel, on a
// background panel shown with it; the options, the painting controller and the message without
// selection of the unavailability grids; no pop-up menu; no course tab in its configuration. The
// frame below makes the grid; a derived frame then makes its brush panel (CreerPanelBouton).
//
// Threads: the user-interface thread only.

#include "grid/cours/RangeurBlocsOccup.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/indispoecrans/FrameGrilleImplementIndispos.h"

#include <utility>

namespace orv {

class TFrameEnsembleGrille;
class TPanelBoutonIndispo;
class TParametresUtilisateur;
class TSXGrilleCoursIndispo;

template <class TCadre>
class TFrameGrilleIndisposSur : public TCadre
{
public:
    ~TFrameGrilleIndisposSur() override;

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
    TFrameGrilleIndisposSur(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    // The brush panel over the grid made (combo shown or not); the user's settings, none.
    TParametresUtilisateur* CreerPanelBouton(bool AChangementGrilleVisible);
    void Disposer() override;

    // The grid view TVue, owned by the background panel, its blocks ranked by occupation.
    template <class TVue>
    TSXGrilleCours* CreerVueGrilleIndispo(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                          bool ATranchesVerticales, Possede<TOptionsGrille> AOptions)
    {
        return FairePossede<TVue>(FPanelFond, ATranchesVerticales, FairePossede<TRangeurBlocsOccup>(), std::move(AOptions),
                                  AMultiGrille, std::move(AModele))
            .release();
    }

    QWidget* FPanelFond = nullptr;
    TPanelBoutonIndispo* FPanelBouton = nullptr;
    Possede<TFrameGrilleImplementIndispos> FImplementIndipos;
};

} // namespace orv

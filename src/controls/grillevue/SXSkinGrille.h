#pragma once
// TSXSkinGrille: the grid view dressed with the program's skin. It links itself to the skin data
// like every skinned control, and it supplies the two skinned scroll bars the base grid asks for:
// one along the rows (every day's rows end to end) and one along the slices, each made when its
// axis no longer fits, removed when it fits again, and made again across when the orientation
// turns. Moving a bar scrolls the grid; scrolling the grid moves the bars without a second scroll.
//
// The grid keeps the pointer during a drag that began on it, so a template or a zone dragged
// over a bar keeps following the pointer.

#include "controls/grillevue/SXGrille.h"
#include "controls/grillevue/SkinScrollBarGrille.h"

#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"

#include <QPointer>

namespace orv {

class TSXSkinGrille : public TSXGrille, public TSkinnableParLien
{
public:
    TSXSkinGrille(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                  Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille, Possede<TInfoGrille> AInfoGrille);
    ~TSXSkinGrille() override;

    TSXGrille* CreerGrilleSemblable(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                                    Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                    Possede<TInfoGrille> AInfoGrille) const override;

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    // The bars shown, none when their axis fits.
    TSkinScrollBarGrille* ScrollBarHoraire() const { return FScrollBarHoraire; }
    TSkinScrollBarGrille* ScrollBarTranche() const { return FScrollBarTranche; }

    // A scroll keeps the day and row without a row bar, the slice without a slice bar.
    bool DefilerVers(int32_t ATranche, int32_t APlage, int32_t AHoraire) override;

protected:
    void AjusterAscenseurs(const TypeAscenseursGrille& AAscenseurs) override;
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    // Makes the bar when missing (or lying the wrong way), frees it when ANb is 0; answers it.
    TSkinScrollBarGrille* Ascenseur(QPointer<TSkinScrollBarGrille>& ABarre, int32_t ANb, Qt::Orientation AOrientation);
    void PlacerAscenseurHoraire(const TypeAscenseursGrille& AAscenseurs);
    void PlacerAscenseurTranche(const TypeAscenseursGrille& AAscenseurs);
    void SurChangementHoraire(int AValeur);
    void SurChangementTranche(int AValeur);

    TSXCustomSkinnable FSXSkinnable;
    QPointer<TSkinScrollBarGrille> FScrollBarHoraire;
    QPointer<TSkinScrollBarGrille> FScrollBarTranche;
};

} // namespace orv

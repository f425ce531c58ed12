#pragma once
// TActionneurGrilleIndispo: the controller of zone-painting grids: a press on a cell starts a zone
// painting the active code (or erasing it, pressed on a cell that holds it); the drag extends it
// and the release commits it, through the model's zone context. With no active code (-1) a press
// starts nothing. A forbidden zone is told to the screen by an event (cMessageZoneInterdite).

#include "grid/zones/ContexteGrilleZone.h"

#include "controls/grillemodele/ActionneurGrille.h"

#include <cstdint>

namespace orv {

class TActionneurGrilleIndispo : public TActionneurGrille
{
public:
    // AAvecCadre: zones are dragged as a frame (the tracing option of the libraries).
    TActionneurGrilleIndispo(TInfoGrille* AInfoGrille, int32_t ACodeZoneActif, bool AAvecCadre = false);

    TypeModeSelectionZone DemandeSelectionZone(TypeEtatShift AShift, const TypeCelluleMaster& ACelluleInitiale,
                                               TInfoBloc* ABlocDepart, TypeCurseur& ACursor, int32_t& ASeuil,
                                               QString& AHint) override;
    TypeMajGrille SelectionZone(bool AFinaliser, const TypeCelluleMaster& ACelluleInitiale,
                                const TypeCelluleMaster& ACelluleFinale, int32_t ASens) override;

    int32_t CodeZoneActif() const { return FCodeZoneActif; }
    void SetCodeZoneActif(int32_t ACode) { FCodeZoneActif = ACode; }
    TypeModeModifZone EnEffacement() const { return FEnEffacement; }

private:
    IContexteGrilleZone* ContexteZone() const;

    int32_t FCodeZoneActif = -1;
    TypeModeModifZone FEnEffacement = TypeModeModifZone::cZoneRemplacer;
    bool FAvecCadre = false;
};

} // namespace orv

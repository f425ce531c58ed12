/*
 * Turns a drag over the grid into a zone change made through the model's zone context.
 * DemandeSelectionZone must run first: it decides whether the drag may start and keeps the mode in
 * FEnEffacement, which SelectionZone then applies to the whole range.
 */
#include "grid/zones/ActionneurGrilleIndispo.h"

#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"

namespace orv {

TActionneurGrilleIndispo::TActionneurGrilleIndispo(TInfoGrille* AInfoGrille, int32_t ACodeZoneActif, bool AAvecCadre)
    : TActionneurGrille(AInfoGrille), FCodeZoneActif(ACodeZoneActif), FAvecCadre(AAvecCadre)
{
}

IContexteGrilleZone* TActionneurGrilleIndispo::ContexteZone() const
{
    // Null when the model does not offer zones; both callers then do nothing.
    return dynamic_cast<IContexteGrilleZone*>(FInfoGrille);
}

TypeModeSelectionZone TActionneurGrilleIndispo::DemandeSelectionZone(TypeEtatShift, const TypeCelluleMaster& ACelluleInitiale,
                                                                     TInfoBloc* ABlocDepart, TypeCurseur& ACursor, int32_t& ASeuil,
                                                                     QString&)
{
    ASeuil = 0;
    IContexteGrilleZone* zone = ContexteZone();
    // With -1 as active code no zone can be started.
    if (FCodeZoneActif == -1 || zone == nullptr)
        return TypeModeSelectionZone::cZoneInactive;
    TypeBasculeZone bascule = zone->PeutCommencerZone(ACelluleInitiale, FCodeZoneActif, ABlocDepart, ACursor);
    if (bascule != TypeBasculeZone::cBasculeNone) {
        const int32_t code = zone->GetCodeZone(ACelluleInitiale);
        // The mode comes from the starting cell's code against the active one, so the whole drag
        // either erases or writes, whatever the other cells hold.
        FEnEffacement = zone->ModeZone(code, FCodeZoneActif);
        if (FEnEffacement == TypeModeModifZone::cZoneInterdire) {
            PosterMessage(cMessageZoneInterdite, code, FCodeZoneActif);
            // Refuses the start, while FEnEffacement stays at cZoneInterdire and makes
            // SelectionZone return without a change.
            bascule = TypeBasculeZone::cBasculeNone;
        }
    }
    switch (bascule) {
    case TypeBasculeZone::cBasculeStart:
        return FAvecCadre ? TypeModeSelectionZone::cZoneActiveCadre : TypeModeSelectionZone::cZoneActive;
    case TypeBasculeZone::cBasculeOnce:
        return TypeModeSelectionZone::cZoneOnce;
    case TypeBasculeZone::cBasculeNone:
        break;
    }
    return TypeModeSelectionZone::cZoneInactive;
}

TypeMajGrille TActionneurGrilleIndispo::SelectionZone(bool AFinaliser, const TypeCelluleMaster& ACelluleInitiale,
                                                      const TypeCelluleMaster& ACelluleFinale, int32_t)
{
    IContexteGrilleZone* zone = ContexteZone();
    if (FEnEffacement == TypeModeModifZone::cZoneInterdire || zone == nullptr)
        return TypeMajGrille::cMajAucune;
    // Also called while the drag is unfinished, with AFinaliser telling the model which case it
    // is; the commit is notified only after the final change.
    zone->ModifierZone(ACelluleInitiale, ACelluleFinale, AFinaliser, FEnEffacement == TypeModeModifZone::cZoneEffacer,
                       FCodeZoneActif);
    if (AFinaliser)
        zone->NotifierCommit();
    return TypeMajGrille::cMajBlocsEtFond;
}

} // namespace orv

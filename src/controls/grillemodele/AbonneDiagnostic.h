#pragma once
// The interfaces through which other windows follow a grid: IContexteGrille is the identity of a
// grid handed to them (it has no operation of its own), IAbonneDiagnostic what a window
// implements to hear of selections, marks, diagnoses and temporary courses.

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/MarquesBloc.h"

#include "core/objet/Interface.h"

#include <QRect>

#include <cstdint>

namespace orv {

class TFournisseurMarqueursGrille;

struct IContexteGrille : virtual IInterface
{
    ORV_INTERFACE("{6C1D0F3A-52B8-4E0B-9C3E-2F7A8D41B5E6}")
};

struct IAbonneDiagnostic : virtual IInterface
{
    ORV_INTERFACE("{A4E2C9B1-7D3F-4A65-8E10-C5B29F6D3A47}")
    // Blocks were given the mark AMarque.
    virtual void ApresSelectionOuMarque(TFournisseurMarqueursGrille* AFournisseur, const TypeInfosBlocs& ABlocsMarques,
                                        IContexteGrille* AContexte, TypeMarqueBloc AMarque) = 0;
    // All blocks were unmarked; ABlocsMarques are those that changed.
    virtual void ApresDeselectionComplete(TFournisseurMarqueursGrille* AFournisseur, const TypeInfosBlocs& ABlocsMarques,
                                          IContexteGrille* AContexte) = 0;
    // False stops the remaining subscribers from hearing of this diagnosis.
    virtual bool ApresDiagnostic(TFournisseurMarqueursGrille* AFournisseur, TypeEnDiagnostic AEnDiagnostic,
                                 IContexteGrille* AContexte) = 0;
    // A screen rectangle that floating windows should keep clear of.
    virtual void EviterRect(TFournisseurMarqueursGrille* AFournisseur, const QRect& ARect) = 0;
    // The grid's common information is going.
    virtual void AvantDestructionGrille(TFournisseurMarqueursGrille* AFournisseur) = 0;
    // A temporary course was created (drawn by hand, simulated) or, with number 0 and
    // cInfoCoursNonPlace, removed.
    virtual void ApresCreationCoursTmp(TFournisseurMarqueursGrille* AFournisseur, uint32_t ANumeroCree,
                                       TypePlacabiliteInfoCours ARaison) = 0;
};

} // namespace orv

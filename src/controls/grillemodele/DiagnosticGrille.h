#pragma once
// TDiagnosticGrille: the diagnosis engine of a grid, which says where a moved course may go and
// finds its best place. The course grids implement it; the common information makes one on
// demand through the factory it was given, for the grid that asked.

#include "controls/grillemodele/AbonneDiagnostic.h"
#include "controls/grillemodele/PositionGrille.h"

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TInfoCours;
class TMarqueur;

class TDiagnosticGrille
{
public:
    explicit TDiagnosticGrille(IContexteGrille* AContexte);
    virtual ~TDiagnosticGrille();
    TDiagnosticGrille(const TDiagnosticGrille&) = delete;
    TDiagnosticGrille& operator=(const TDiagnosticGrille&) = delete;

    // Whether the course may take that resized position.
    virtual bool ValiderRetaillage(const TypePosition& APosition, const TInfoCours* AInfoCours) = 0;
    virtual void Diagnostiquer(TInfoCours* AInfoCours, const TypePosition& APosition) = 0;
    // Diagnoses the marker's selected position and answers the best place (the base: none).
    virtual TypePosition DiagnostiquerMarqueur(const TMarqueur& AMarqueur);

    IContexteGrille* Contexte() const { return FContexte.get(); }
    const TypePosition& PositionDernierDiag() const { return FPositionDernierDiag; }

protected:
    IPtr<IContexteGrille> FContexte;
    TypePosition FPositionDernierDiag;
};

// The class reference of an engine: makes one for the grid given.
using TFabriqueDiagnosticGrille = std::function<Possede<TDiagnosticGrille>(IContexteGrille* AContexte)>;

} // namespace orv

/*
 * Runs the derived class's Diagnostiquer on a marker's selected position.
 */
#include "controls/grillemodele/DiagnosticGrille.h"

#include "controls/grillemodele/Marqueur.h"

namespace orv {

TDiagnosticGrille::TDiagnosticGrille(IContexteGrille* AContexte) : FContexte(AContexte) {}

TDiagnosticGrille::~TDiagnosticGrille() = default;

TypePosition TDiagnosticGrille::DiagnostiquerMarqueur(const TMarqueur& AMarqueur)
{
    // Stored first, so PositionDernierDiag already answers the new position while Diagnostiquer
    // runs.
    FPositionDernierDiag = AMarqueur.PositionSelectionnee();
    Diagnostiquer(AMarqueur.InfoCours, FPositionDernierDiag);
    return TypePosition();
}

} // namespace orv

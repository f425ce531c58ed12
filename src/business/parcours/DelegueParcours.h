#pragma once
// The callbacks of the walks. A walk calls its callback on one article at a time, with the
// cursors positioned on it, and passes through one untyped datum; the callback answers true to
// stop the walk. A callback is a delegate (TMethodeParcours: a method of an object, a lambda);
// a plain procedure becomes one with ProcedureEnMethode, once, so that every walker takes one
// form only.
//
//   bool Compter(void* AParametre) { ++*static_cast<int*>(AParametre); return false; }
//   int n = 0;
//   ParcourirCoursDeRessourceCourante(base, ProcedureEnMethode(&Compter), &n, false, false, DomainePlein);

#include <functional>

namespace orv {

using TProcedureParcours = bool (*)(void* AParametre);
using TMethodeParcours = std::function<bool(void* AParametre)>;

// The delegate that calls the procedure with the walk's datum; an empty procedure gives an empty
// delegate, which the walkers treat as a callback that never stops.
TMethodeParcours ProcedureEnMethode(TProcedureParcours AProcedure);

// Calls the delegate (false for an empty one).
inline bool AppelerParcours(const TMethodeParcours& AMethode, void* AParametre)
{
    return AMethode ? AMethode(AParametre) : false;
}

} // namespace orv

#pragma once
// The status of the selected courses for the export to Lumerel: the dialog that picks one of
// the three statuses, and the change of status of a set of courses (confirmations by display
// period, one call of the course service, the alerts on what it changed, the course list sorted
// again on that column, the course sheet loaded in every case).
//
//   ModifierStatusExportLumerel(base, contexte, cours, true);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "operations/cours/ContexteOperationsCours.h"

#include <QRect>

#include <functional>

namespace orv {

class TBaseXiOV;
class TFicheSelection;

// The selection dialog handed in with one line a status, placed over AListePrimaire (the screen
// rectangle of the current display's primary list; empty: against the main window). True
// with the status of the line chosen.
bool ChoisirStatusExportLumerel(TFicheSelection& AFiche, TypeStatusExportationLumerel& AStatus,
                                const QRect& AListePrimaire = QRect());

using TChoixStatusExportLumerel = std::function<bool(TypeStatusExportationLumerel& AStatus)>;

// ABase: the base the courses are read from. AVerifierPeriode: no confirmation when the display
// weeks are the whole year or hold every potential week of the courses. AChoisir: the status
// dialog (ChoisirStatusExportLumerel over the caller's selection dialog; none: nothing is chosen
// and nothing changes).
void ModifierStatusExportLumerel(TBaseXiOV& ABase, TContexteOperationsCours& AContexte, const TListeCours& ACours, bool AVerifierPeriode,
                                 const TChoixStatusExportLumerel& AChoisir);

} // namespace orv

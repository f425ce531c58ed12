#pragma once
// The client calls of the room-request service the sheet's commands and the free-room placing
// make: they take the service from the open base at each call, let no exception through, and
// answer a failure with its reason (what the service raised or answered) for the command that
// asked to show; nothing is shown here.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The commands' own texts before the service's reason.
QString MsgSalleNonAjouteeALaDemande();
QString MsgSalleNonAjouteeAuCours();
QString MsgDemandesNonCreees(int32_t ANombre);

// The room added to the request's course on those weeks.
TStatut AjouterSalleDansCoursAssocieViaService(TBaseXiOV& ABase, uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ASemaines,
                                               bool APartielle) noexcept;
// A request of the user copy for the room, tied to the course: its number, or why not (what the
// service raised, else that it gave no number).
TStatutOu<uint32_t> CreerDemandeAvecCoursViaService(TBaseXiOV& ABase, uint32_t ACopieUtilisateur, uint32_t ACours,
                                                    const TypeDomaine& ASemaines, uint32_t ASalle,
                                                    const std::vector<uint32_t>& ASousFamilles) noexcept;

} // namespace orv

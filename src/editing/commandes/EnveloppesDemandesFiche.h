#pragma once
// The client calls of the room-request service the sheet's commands and the free-room placing
// make: they take the service from the open base at each call and let no exception through.
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

// The room added to the request's course on those weeks; false on an error or an exception.
[[nodiscard]] bool AjouterSalleDansCoursAssocieViaService(uint32_t ADemande, uint32_t ASalle,
                                                          const TypeDomaine& ASemaines, bool APartielle) noexcept;
// A request of the user copy for the room, tied to the course; its number, 0 on failure.
uint32_t CreerDemandeAvecCoursViaService(uint32_t ACopieUtilisateur, uint32_t ACours, const TypeDomaine& ASemaines,
                                         uint32_t ASalle, const std::vector<uint32_t>& ASousFamilles) noexcept;

} // namespace orv

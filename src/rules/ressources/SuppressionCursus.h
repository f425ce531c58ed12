#pragma once
// The deletion of cursus and the removal of modules, subjects and subject labels from cursus,
// asked to the user and then sent to the cursus service of the open base. A cursus that no
// longer exists or that resources follow is never sent; a failure of the service is told to the
// user and goes no further.
//
//   if (SupprimerCursusAvecConfirmation(selection, [&] { ecrans.ActualiserAffichageCourant(); }))
//       ...;
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// Answers whether the user confirmed and the deletion was asked for. AActualiser (may be
// empty) refreshes the current display when every selected cursus had gone.
bool SupprimerCursusAvecConfirmation(const std::vector<uint32_t>& ACursus,
                                     const std::function<void()>& AActualiser = {});

// Answers whether the user confirmed and the removal was asked for; false at once when there is
// nothing to remove.
bool EnleverDesCursusAvecConfirmation(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                                      const std::vector<uint32_t>& AMatieresCursus,
                                      const std::vector<uint32_t>& ALibelles);

} // namespace orv

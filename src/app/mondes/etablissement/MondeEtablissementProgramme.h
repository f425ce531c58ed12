#pragma once
// The establishment pages' world in the program: the open base's main establishment, kinds,
// header and configuration blocks, written through its services, the connected user's rights,
// the students module's procedures (its abandonment, the check of the students shared between
// parts when it is switched on), the class list's cursus column in the column catalogue, the
// main window's refresh, the program's boxes and file dialog, the fonts of the machine. It reads
// the base the source answers at each call and keeps none.
//
//   Possede<IMondeEtablissement> monde =   // the family's (CreerEcransEtablissement)
//       CreerMondeEtablissementProgramme([&familles] { return familles.Base(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/CoherenceAffectation.h"
#include "screens/parametres/etablissement/MondeEtablissement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

// What the students module's procedures need beyond the open base: the extraction of the courses
// and groups the report of the students in common lists, when the user ticks its box (none:
// nothing is extracted), and who makes that check's dialog (none: the program's).
struct TProceduresElevesEtablissement
{
    std::function<void(const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AGroupes)> ExtraireConcernes;
    TCreationFicheElevesEnCommun CreationFiche;
};

// ABase answers the open base (null between bases).
Possede<IMondeEtablissement> CreerMondeEtablissementProgramme(TSourceBase ABase, TProceduresElevesEtablissement AEleves = {});

} // namespace orv

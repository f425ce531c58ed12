#pragma once
// The report table of the timetable imports: 38 rows, each an entity key a kind counts under
// ("Matiere", "Salle", "RespIgnore"...) with its sentences for one creation, several, one
// modification and several (none where the row has no modification sentences).

#include "exchange/rapport/ImportAvecRapport.h"

#include <vector>

namespace orv::rapport_ov {

const std::vector<TypeMessageRapportImport>& TableMessagesRapport();

} // namespace orv::rapport_ov

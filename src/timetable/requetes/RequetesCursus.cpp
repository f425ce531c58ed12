#include "timetable/requetes/RequetesCursus.h"

namespace orv {

TRequetesCursus::TRequetesCursus(TXiCursus* AXiCursus,
    TXiModule* AXiModule,
    TXiRelationCursusModule* AXiRelationCursusModule,
    TXiMatiereCursus* AXiMatiereCursus,
    TXiApportCursus* AXiApportCursus,
    TXiPersonnalisationCursus* AXiPersonnalisationCursus,
    TXiRessourceCursus* AXiRessourceCursus,
    TXiLibelleMatiereCursus* AXiLibelleMatiereCursus)
    : FXiCursus(AXiCursus),
      FXiModule(AXiModule),
      FXiRelationCursusModule(AXiRelationCursusModule),
      FXiMatiereCursus(AXiMatiereCursus),
      FXiApportCursus(AXiApportCursus),
      FXiPersonnalisationCursus(AXiPersonnalisationCursus),
      FXiRessourceCursus(AXiRessourceCursus),
      FXiLibelleMatiereCursus(AXiLibelleMatiereCursus)
{
}

} // namespace orv

#pragma once
// TRequetesCursus: cursus, modules and their subjects: total durations, common subjects, label checks.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TXiApportCursus;
class TXiCursus;
class TXiLibelleMatiereCursus;
class TXiMatiereCursus;
class TXiModule;
class TXiPersonnalisationCursus;
class TXiRelationCursusModule;
class TXiRessourceCursus;

class TRequetesCursus : public TRequetesXi
{
public:
    TRequetesCursus(TXiCursus* AXiCursus,
        TXiModule* AXiModule,
        TXiRelationCursusModule* AXiRelationCursusModule,
        TXiMatiereCursus* AXiMatiereCursus,
        TXiApportCursus* AXiApportCursus,
        TXiPersonnalisationCursus* AXiPersonnalisationCursus,
        TXiRessourceCursus* AXiRessourceCursus,
        TXiLibelleMatiereCursus* AXiLibelleMatiereCursus);

protected:
    TXiCursus* FXiCursus;
    TXiModule* FXiModule;
    TXiRelationCursusModule* FXiRelationCursusModule;
    TXiMatiereCursus* FXiMatiereCursus;
    TXiApportCursus* FXiApportCursus;
    TXiPersonnalisationCursus* FXiPersonnalisationCursus;
    TXiRessourceCursus* FXiRessourceCursus;
    TXiLibelleMatiereCursus* FXiLibelleMatiereCursus;
};

} // namespace orv

#include "timetable/requetes/RequetesMessageCP.h"

namespace orv {

TRequetesMessageCP::TRequetesMessageCP(TXiFichierExterne* AXiFichierExterne,
    TXiLettreType* AXiLettreType,
    TXiLettreEnvoyee* AXiLettreEnvoyee,
    TXiSMSType* AXiSMSType)
    : FTableFichierExterne(AXiFichierExterne),
      FTableLettreType(AXiLettreType),
      FTableLettreEnvoyee(AXiLettreEnvoyee),
      FTableSMSType(AXiSMSType)
{
}

} // namespace orv

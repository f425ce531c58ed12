#pragma once
// TRequetesMessageCP: display texts of letter models, sent letters, SMS models and external files.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TXiFichierExterne;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiSMSType;

class TRequetesMessageCP : public TRequetesXi
{
public:
    TRequetesMessageCP(TXiFichierExterne* AXiFichierExterne,
        TXiLettreType* AXiLettreType,
        TXiLettreEnvoyee* AXiLettreEnvoyee,
        TXiSMSType* AXiSMSType);

protected:
    TXiFichierExterne* FTableFichierExterne;
    TXiLettreType* FTableLettreType;
    TXiLettreEnvoyee* FTableLettreEnvoyee;
    TXiSMSType* FTableSMSType;
};

} // namespace orv

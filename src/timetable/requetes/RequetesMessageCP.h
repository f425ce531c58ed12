#pragma once
// TRequetesMessageCP: display texts of letter models, sent letters, SMS models and external files.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

#include <QString>

#include <cstdint>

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

    // The file name of the external file.
    QString NomFichierFichierExterneNumero(uint32_t ANumero) const;
    // The letter model's label; ATexteSiVide when the model does not exist.
    QString LibelleLettreTypeNumero(uint32_t ANumero, const QString& ATexteSiVide) const;
    // The same with "Supprimé" when AAvecTexteSiVide, with the empty text otherwise.
    QString LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide) const;
    // The file name of the letter model's external file; empty when the model does not exist.
    QString NomFichierLettreTypeNumero(uint32_t ANumero) const;
    // The model label kept by the sent letter, the SMS model's label; empty when missing.
    QString LibelleLettreEnvoyeeNumero(uint32_t ANumero) const;
    QString LibelleSMSTypeNumero(uint32_t ANumero) const;

protected:
    TXiFichierExterne* FTableFichierExterne;
    TXiLettreType* FTableLettreType;
    TXiLettreEnvoyee* FTableLettreEnvoyee;
    TXiSMSType* FTableSMSType;
};

} // namespace orv

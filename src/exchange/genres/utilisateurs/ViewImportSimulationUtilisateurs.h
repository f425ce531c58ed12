#pragma once
// TViewImportSimulationUtilisateurs: the preview of a text import of users, whose format options
// are the program's import options (TOptionsFormatImportOV), read and written after the preview's
// own settings.

#include "exchange/simulation/ViewImportSimulation.h"

namespace orv {

class TOptionsFormatImportOV;

class TViewImportSimulationUtilisateurs : public TViewImportSimulation
{
public:
    TViewImportSimulationUtilisateurs();
    ~TViewImportSimulationUtilisateurs() override;

    TOptionsFormatImportOV& OptionsFormatOV() const;

    void LireOptions(const TProprietes& AProprietes) override;
    void EcrireOptions(TProprietes& AProprietes) const override;
};

} // namespace orv

#pragma once
// TViewImportSimulationSQL: the preview of an SQL import and the SQL settings it saves with an
// import format: "CONNEXION" (text) in "GENERAL", the connection string without its password
// part (asked again when connecting); at the top of the format, in "REQUETES", "REQ_<kind>" the
// query of each data kind.

#include "exchange/simulation/ViewImportSimulation.h"

namespace orv {

class TViewSourceImportSQL;

class TViewImportSimulationSQL : public TViewImportSimulation
{
public:
    TViewImportSimulationSQL();
    ~TViewImportSimulationSQL() override;

    TViewSourceImportSQL& ViewSourceSQL() const;

    void LireOptions(const TProprietes& AProprietes) override;
    void EcrireOptions(TProprietes& AProprietes) const override;
    void LireOptionsTable(const TProprietes& AProprietes, const QString& ANomRefTable) override;
    void EcrireOptionsTable(TProprietes& AProprietes, const QString& ANomRefTable) const override;
};

} // namespace orv

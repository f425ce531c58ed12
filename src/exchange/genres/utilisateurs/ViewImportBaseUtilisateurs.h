#pragma once
// TViewImportBaseUtilisateurs: the one kind the users base imports, "Users", bound to
// TImportUtilisateurs with its five fields; the active kind's section of a format keeps its file
// and correspondence (TViewImportBase).

#include "exchange/vues/ViewImportBase.h"

namespace orv {

class TBaseXiUtilisateursOV;

class TViewImportBaseUtilisateurs : public TViewImportBase
{
public:
    // ABase: the users base the import changes (lent); none: the registered one.
    explicit TViewImportBaseUtilisateurs(TBaseXiUtilisateursOV* ABase = nullptr);
    ~TViewImportBaseUtilisateurs() override;

    void SetTableActive(int32_t APosition) override;

protected:
    void DeclarerTables() override;

private:
    TBaseXiUtilisateursOV* FBase;
};

} // namespace orv

#pragma once
// TFicheImportSQLOV: the SQL import of the main menu's "Import SQL", over the kinds the open base
// imports; the kind of the user's display is shown first, a modified format is offered for saving
// only when the user keeps his confirmations, and the display is refreshed after an import.

#include "exchange/dialogues/sql/FicheImportSQL.h"

namespace orv {

class TFicheImportSQLOV : public TFicheImportSQL
{
public:
    using TFicheImportSQL::TFicheImportSQL;

    // Creates, shows modally and frees the dialog.
    static void AfficherModale(IMondeImportSQL& AMonde);

protected:
    Possede<TViewImportBase> CreerViewBase() override;
    int32_t TableInitiale() const override;
    bool ConfirmerSauvegardeFormat() override;
    void ActualiserApresImport() override;
};

} // namespace orv

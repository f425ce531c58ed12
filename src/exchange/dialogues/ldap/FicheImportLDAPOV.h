#pragma once
// TFicheImportLDAPOV: the directory import of the main menu's "Import LDAP", over the kinds the
// open base imports; the kind of the user's display is shown first, a modified format is offered
// for saving only when the user keeps his confirmations, and the display is refreshed after an
// import.

#include "exchange/dialogues/ldap/FicheImportLDAP.h"

namespace orv {

class TFicheImportLDAPOV : public TFicheImportLDAP
{
public:
    using TFicheImportLDAP::TFicheImportLDAP;

    // Creates, shows modally and frees the dialog.
    static void AfficherModale(IMondeImportLDAP& AMonde);

protected:
    Possede<TViewImportBase> CreerViewBase() override;
    int32_t TableInitiale() const override;
    bool ConfirmerSauvegardeFormat() override;
    void ActualiserApresImport() override;
};

} // namespace orv

#pragma once
// TFicheImportUtilisateurOV: the directory import of the program's users, opened from the users
// list: the users base's one kind, its own remembered format ("Format Import Utilisateur",
// "Defaut_ImportUser.xml" beside the base), a modified format always offered for saving, and the
// list that opened it refreshed after an import.

#include "exchange/dialogues/ldap/FicheImportLDAP.h"

#include <functional>

namespace orv {

class TBaseXiUtilisateursOV;

class TFicheImportUtilisateurOV : public TFicheImportLDAP
{
public:
    // ABase: the users base changed (lent; none: the registered one); AActualiser: the refresh of
    // the window that opened it.
    TFicheImportUtilisateurOV(IMondeImportLDAP& AMonde, TBaseXiUtilisateursOV* ABase, std::function<void()> AActualiser,
                              QWidget* AParent = nullptr);

    static void AfficherModale(IMondeImportLDAP& AMonde, TBaseXiUtilisateursOV* ABase, std::function<void()> AActualiser);

protected:
    Possede<TViewImportBase> CreerViewBase() override;
    bool ConfirmerSauvegardeFormat() override;
    void ActualiserApresImport() override;
    QString NomFichierFormatParDefaut() const override;
    QString CleFormatSession() const override;

private:
    TBaseXiUtilisateursOV* FBase;
    std::function<void()> FActualiser;
};

} // namespace orv

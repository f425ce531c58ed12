/*
 * Answers the base dialog's hooks for the open base through the world object: its context builds
 * the view, its tab and display pick the first kind, and its display is refreshed after an import.
 */
#include "exchange/dialogues/ldap/FicheImportLDAPOV.h"

#include "exchange/dialogues/ldap/MondeImportLDAP.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

Possede<TViewImportBase> TFicheImportLDAPOV::CreerViewBase()
{
    return Creer<TViewImportBaseOV>(FMonde.Contexte(), false);
}

int32_t TFicheImportLDAPOV::TableInitiale() const
{
    // The cast gives null for a view of another class, and position 0 is then shown first.
    const auto* vue = dynamic_cast<const TViewImportBaseOV*>(&ViewBase());
    return vue ? vue->ChoisirTableSelonContexte(FMonde.IdOnglet(), FMonde.IdAffichage()) : 0;
}

bool TFicheImportLDAPOV::ConfirmerSauvegardeFormat()
{
    // With confirmations off, && stops before the question, and the answer is no.
    return FMonde.ConfirmerMessages() &&
           FMonde.Confirmer(TxtOuDefaut(u"EcrImportConfirmerEnregistrementFormatImport",
                                        QStringLiteral("Le format d'import a été modifié. Voulez-vous l'enregistrer ?")));
}

void TFicheImportLDAPOV::ActualiserApresImport() { FMonde.RafraichirAffichageCourant(true); }

void TFicheImportLDAPOV::AfficherModale(IMondeImportLDAP& AMonde)
{
    TFicheImportLDAPOV fiche(AMonde);
    fiche.Initialiser();
    (void)fiche.Executer();
}

} // namespace orv

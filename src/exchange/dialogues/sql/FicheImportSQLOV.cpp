/*
 * Supplies the hooks of the SQL import dialog for the open base. What they need (the context of
 * the kinds, the tab and display shown, the confirmations) is asked of the world held in FMonde.
 * AfficherModale constructs the dialog, then initialises it, then runs it.
 */
#include "exchange/dialogues/sql/FicheImportSQLOV.h"

#include "exchange/dialogues/sql/MondeImportSQL.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

Possede<TViewImportBase> TFicheImportSQLOV::CreerViewBase()
{
    return Creer<TViewImportBaseOV>(FMonde.Contexte(), false);
}

int32_t TFicheImportSQLOV::TableInitiale() const
{
    const auto* vue = dynamic_cast<const TViewImportBaseOV*>(&ViewBase());
    return vue ? vue->ChoisirTableSelonContexte(FMonde.IdOnglet(), FMonde.IdAffichage()) : 0;
}

bool TFicheImportSQLOV::ConfirmerSauvegardeFormat()
{
    // Without confirmations the answer is false, the same as a refusal.
    return FMonde.ConfirmerMessages() &&
           FMonde.Confirmer(TxtOuDefaut(u"EcrImportConfirmerEnregistrementFormatImport",
                                        QStringLiteral("Le format d'import a été modifié. Voulez-vous l'enregistrer ?")));
}

void TFicheImportSQLOV::ActualiserApresImport() { FMonde.RafraichirAffichageCourant(true); }

void TFicheImportSQLOV::AfficherModale(IMondeImportSQL& AMonde)
{
    TFicheImportSQLOV fiche(AMonde);
    // Apart from the constructor, since CreerViewBase is pure virtual in the base class.
    fiche.Initialiser();
    (void)fiche.Executer();
}

} // namespace orv

/*
 * Runs the directory import over the users base it is given, and calls the caller's function after
 * an import. Its default file name and remembered key are its own, so its settings stay apart from
 * those of the open base's dialog.
 */
#include "exchange/dialogues/ldap/FicheImportUtilisateurOV.h"

#include "exchange/dialogues/ldap/MondeImportLDAP.h"
#include "exchange/genres/utilisateurs/ViewImportBaseUtilisateurs.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>

namespace orv {

TFicheImportUtilisateurOV::TFicheImportUtilisateurOV(IMondeImportLDAP& AMonde, TBaseXiUtilisateursOV* ABase,
                                                     std::function<void()> AActualiser, QWidget* AParent)
    : TFicheImportLDAP(AMonde, AParent), FBase(ABase), FActualiser(std::move(AActualiser))
{
}

Possede<TViewImportBase> TFicheImportUtilisateurOV::CreerViewBase() { return Creer<TViewImportBaseUtilisateurs>(FBase); }

bool TFicheImportUtilisateurOV::ConfirmerSauvegardeFormat()
{
    // The question is put without consulting ConfirmerMessages, unlike in the open base's dialog.
    return FMonde.Confirmer(TxtOuDefaut(u"EcrImportConfirmerEnregistrementFormatImport",
                                        QStringLiteral("Le format d'import a été modifié. Voulez-vous l'enregistrer ?")));
}

void TFicheImportUtilisateurOV::ActualiserApresImport()
{
    // Calling an empty std::function would throw, so without a callback nothing is refreshed.
    if (FActualiser)
        FActualiser();
}

QString TFicheImportUtilisateurOV::NomFichierFormatParDefaut() const
{
    const QString dossier = FMonde.DossierBase();
    // The name ends at the dot because the extension is added later, giving Defaut_ImportUser.xml.
    // Without a base folder it stays a bare relative name.
    const QString nom = QStringLiteral("Defaut_ImportUser.");
    return dossier.isEmpty() ? nom : QDir(dossier).filePath(nom);
}

QString TFicheImportUtilisateurOV::CleFormatSession() const { return QStringLiteral("Format Import Utilisateur"); }

void TFicheImportUtilisateurOV::AfficherModale(IMondeImportLDAP& AMonde, TBaseXiUtilisateursOV* ABase,
                                               std::function<void()> AActualiser)
{
    TFicheImportUtilisateurOV fiche(AMonde, ABase, std::move(AActualiser));
    fiche.Initialiser();
    (void)fiche.Executer();
}

} // namespace orv

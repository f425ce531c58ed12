#pragma once
// The program's world of the directory import dialogs: the import dialog's world, with the
// waiting window while the directory answers, the skinned multiple selection of the object
// classes and the formats remembered in the session's settings under the dialog's own name. It
// also answers the users list's imports (IImportsUtilisateurs), registered at start-up in the
// extension dictionary (EnregistrerImportsUtilisateursProgramme) and withdrawn at shut-down.
//
// Threads: the user-interface thread only.

#include "app/mondes/echanges/MondeImportSousNomProgramme.h"
#include "exchange/dialogues/ldap/MondeImportLDAP.h"

namespace orv {

class TBaseXiOV;

class TMondeImportLDAPProgramme : public TMondeImportSousNomProgramme<IMondeImportLDAP>
{
public:
    using TMondeImportSousNomProgramme::TMondeImportSousNomProgramme;

    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) override;
    QStringList ChoisirClasses(const QString& ATitre, const QStringList& AClasses, const QStringList& APreselection) override;
};

// ABase's directory import ("Import LDAP"); false without the user's settings.
bool OuvrirImportLDAPProgramme(TBaseXiOV& ABase);

// The directory import of the program's users into the registered users base (the users list's
// "Import LDAP") over ABase, AActualiser run after an import; false without the user's settings.
bool OuvrirImportLDAPUtilisateursProgramme(TBaseXiOV& ABase, std::function<void()> AActualiser);

} // namespace orv

#include "selftest/utilisateurs/CopieUtilisateursEnTest.h"

#include "platform/system/FichierEntier.h"

#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orv {

bool ExecuterSurCopieUtilisateurs(IGestionBaseUtilisateurs& ALive,
                                  const std::function<void(TBaseXiUtilisateursOV&)>& ALancer,
                                  const QString& ADossierTemporaire)
{
    const QString parent = ADossierTemporaire.isEmpty() ? QDir::tempPath() : ADossierTemporaire;
    (void)QDir().mkpath(parent);
    QTemporaryDir dossier(QDir(parent).filePath(QStringLiteral("TestsUtilisateurs_XXXXXX")));
    if (!dossier.isValid())
        return false;
    const QString live = ALive.GetNomFichier();
    const QString nom = QFileInfo(live).fileName();
    // A copy the test may write (0600), made whole or not at all.
    if (nom.isEmpty() || !CopierFichierEntier(live, dossier.filePath(nom), 0600).EstSucces())
        return false;
    // The copy is written by the tests even when the users file is read-only.
    QFile::setPermissions(dossier.filePath(nom), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const IPtr<TGestionBaseUtilisateurs> copie = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseUTIOV>().get()), nom, dossier.path());
    copie->CreerObjets();
    auto* base = dynamic_cast<TBaseXiUtilisateursOV*>(copie->GetBaseXiUTI());
    // Loaded without writing: what the tests do stays in memory.
    if (!base || !copie->OuvrirOuCreerFichier(false)) {
        copie->LibererObjets();
        return false;
    }
    try {
        ALancer(*base);
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        copie->LibererObjets();
        throw;
    }
    copie->LibererObjets();
    return true;
}

} // namespace orv

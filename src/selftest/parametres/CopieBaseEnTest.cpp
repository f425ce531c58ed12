#include "selftest/parametres/CopieBaseEnTest.h"

#include "platform/system/FichierEntier.h"

#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "data/base/NetBase.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/application/ApplicationSarvex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orv {

namespace {

QString DossierTemporaireProgramme()
{
    if (auto* application = dynamic_cast<TApplicationOV*>(DonnerApplicationSarvex()))
        return application->RepertoireTemporaire();
    return QDir::tempPath();
}

} // namespace

bool ExecuterSurCopieBaseCourante(const std::function<void()>& ALancer, const std::function<void()>& AApresFermeture,
                                  const QString& ADossierTemporaire)
{
    TNetBase* net = NetBaseCourante();
    if (!net)
        return false;
    const QString originale = net->GetNomBase();
    const QString parent = ADossierTemporaire.isEmpty() ? DossierTemporaireProgramme() : ADossierTemporaire;
    (void)QDir().mkpath(parent);
    // Removed with what it holds when the run ends.
    QTemporaryDir dossier(QDir(parent).filePath(QStringLiteral("TestsBase_XXXXXX")));
    if (!dossier.isValid())
        return false;
    if (!FermerBaseAvecConfirmation(false))
        return false;
    if (AApresFermeture) {
        AApresFermeture();
        if (NetBaseCourante())
            (void)TGestionnaireFichier::FermerBaseDansInterface(false);
    }
    const QString copie = dossier.filePath(QFileInfo(originale).fileName());
    bool execute = false;
    // A copy the test may write (0600), made whole or not at all.
    if (CopierFichierEntier(originale, copie, 0600).EstSucces()) {
        // The copy is written by the tests even when the base file is read-only.
        QFile::setPermissions(copie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (TGestionnaireFichier::OuvrirBaseDansInterface(copie)) {
            execute = true;
            try {
                ALancer();
            } catch (...) {
                // The user's base comes back also when the run raised.
                (void)TGestionnaireFichier::FermerBaseDansInterface(false);
                (void)TGestionnaireFichier::OuvrirBaseDansInterface(originale);
                throw;
            }
            (void)TGestionnaireFichier::FermerBaseDansInterface(false);
        }
    }
    (void)TGestionnaireFichier::OuvrirBaseDansInterface(originale);
    return execute;
}

} // namespace orv

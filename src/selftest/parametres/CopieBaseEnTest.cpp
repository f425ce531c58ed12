#include "selftest/parametres/CopieBaseEnTest.h"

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
    if (QFile::copy(originale, copie)) {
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

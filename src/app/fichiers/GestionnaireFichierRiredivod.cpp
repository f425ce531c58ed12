/*
 * Extends the inherited read and save sequences by overriding their steps: each override runs the
 * parent's step first, then adds its own work.
 */
#include "app/fichiers/GestionnaireFichierRiredivod.h"

#include "core/serialisation/NetException.h"
#include "data/base/NetBase.h"

#include <QFileInfo>

namespace orv {

void TGestionnaireFichierRiredivod::TerminerLecture(bool AAvecNettoyage)
{
    // This may already save under another name and so refresh GetVersion, hence the comparison
    // comes after it.
    TGestionnaireFichier::TerminerLecture(AAvecNettoyage);
    if (AAvecNettoyage || !NetBase()->GetEstChargee())
        return;
    const TypeVersion programme = FVersionEcritureDonnee ? FVersionEcriture : NetBase()->GetVersionEcriture();
    const TypeVersion& fichier = GetVersion();
    if (fichier.NoVersion < programme.NoVersion || fichier.NoSousVersion < programme.NoSousVersion) {
        // LireLaBase catches the exception and closes the base.
        if (!EnregistrerLaBaseSous(QFileInfo(NetBase()->GetNomBase()).absolutePath()))
            throw EExceptionAbandonLecture();
    }
}

void TGestionnaireFichierRiredivod::PreparerEnregistrementSous()
{
    TGestionnaireFichier::PreparerEnregistrementSous();
    if (Environnement().AvantSauvegarde)
        Environnement().AvantSauvegarde();
}

void TGestionnaireFichierRiredivod::PreparerEnregistrement()
{
    TGestionnaireFichier::PreparerEnregistrement();
    // When the file lacks the base extension, the save turns into a save-as and the hook runs a
    // second time.
    if (Environnement().AvantSauvegarde)
        Environnement().AvantSauvegarde();
}

void TGestionnaireFichierRiredivod::TerminerEnregistrement()
{
    TGestionnaireFichier::TerminerEnregistrement();
    // Reached only once the base is written; a save-as does not pass here.
    if (Environnement().Exports)
        Environnement().Exports->ExecuterExportsAutomatiques(1);
}

} // namespace orv

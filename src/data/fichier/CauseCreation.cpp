/*
 * Turns the errno of a failed creation into an EFCreateError that is returned, not thrown; the
 * caller passes errno before another call can change it.
 */
#include "data/fichier/CauseCreation.h"

#include "data/fichier/Messages.h"

#include <cerrno>

namespace orv {

EFCreateError ErreurCreationFichier(const QString& ANomFichier, int AErrno)
{
    switch (AErrno) {
    case EACCES:
    case EPERM:
    case EROFS:
        return EFCreateError(fichier::MsgDossierInterdit().arg(ANomFichier));
    case ENOSPC:
    case EDQUOT:
        return EFCreateError(fichier::MsgDisquePlein().arg(ANomFichier));
    default:
        return EFCreateError(fichier::MsgImpossibleCreerFichier().arg(ANomFichier));
    }
}

} // namespace orv

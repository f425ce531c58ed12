#include "core/trace/VerrouFichier.h"

#include <QFile>

#include <fcntl.h>

namespace orv {

bool VerrouillerContreEcrivains(QFile& AFichier)
{
    const int fd = AFichier.handle();
    if (fd < 0)
        return false;
    struct flock verrou = {};
    verrou.l_type = F_WRLCK;
    verrou.l_whence = SEEK_SET;
    verrou.l_start = 0;
    verrou.l_len = 0; // up to any end the file will have
    return ::fcntl(fd, F_OFD_SETLK, &verrou) == 0;
}

} // namespace orv

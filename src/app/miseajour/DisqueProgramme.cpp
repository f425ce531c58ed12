#include "app/miseajour/DisqueProgramme.h"

#include <QFile>

#include <sys/vfs.h>

#include <array>

namespace orv {

bool EstSystemeDeFichiersReseau(int64_t ATypeSysteme)
{
    static constexpr std::array<int64_t, 9> reseau{
        0x6969,     // NFS
        0x517B,     // SMB
        0xFF534D42, // CIFS
        0xFE534D42, // SMB2
        0x564C,     // NCP
        0x5346414F, // AFS
        0x73757245, // Coda
        0x01021997, // 9P
        0x65735546, // FUSE (sshfs and the like): counted as remote, the safe side
    };
    for (int64_t t : reseau)
        if (t == ATypeSysteme)
            return true;
    return false;
}

bool ProgrammeSurDisqueFixe(const QString& ADossier)
{
    struct statfs infos {};
    if (statfs(QFile::encodeName(ADossier).constData(), &infos) != 0)
        return false;
    return !EstSystemeDeFichiersReseau(static_cast<int64_t>(static_cast<uint32_t>(infos.f_type)));
}

} // namespace orv

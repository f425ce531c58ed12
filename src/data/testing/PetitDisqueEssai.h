#pragma once

// A small tmpfs mounted for a test and unmounted when it goes, so that "disk full" is the real
// system's answer rather than a fake file system's. Mounting needs the right to (root in a
// container); where it is refused the object says so and the test skips, the failing file system
// of `SystemeFichiersEssai.h` standing in for it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>

#include <sys/mount.h>

namespace orv::test {

class TPetitDisqueEssai
{
public:
    TPetitDisqueEssai(const QString& ADossier, int64_t ATaille) : FDossier(QFile::encodeName(ADossier))
    {
        QDir().mkpath(ADossier);
        const QByteArray options = "size=" + QByteArray::number(ATaille) + ",mode=0700";
        FMonte = ::mount("tmpfs", FDossier.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~TPetitDisqueEssai()
    {
        if (FMonte)
            ::umount2(FDossier.constData(), MNT_DETACH);
    }
    TPetitDisqueEssai(const TPetitDisqueEssai&) = delete;
    TPetitDisqueEssai& operator=(const TPetitDisqueEssai&) = delete;
    bool Monte() const { return FMonte; }

    // Fills what is left of the disk with one file, so that the next write finds it full.
    void Remplir(const QString& ANomFichier) const
    {
        QFile remplissage(QDir(QFile::decodeName(FDossier)).filePath(ANomFichier));
        if (!remplissage.open(QIODevice::WriteOnly))
            return;
        const QByteArray bloc(4096, 'x');
        while (remplissage.write(bloc) == bloc.size() && remplissage.flush()) {
        }
        // The last bytes a page could not take.
        while (remplissage.write("x", 1) == 1 && remplissage.flush()) {
        }
    }

private:
    QByteArray FDossier;
    bool FMonte = false;
};

} // namespace orv::test

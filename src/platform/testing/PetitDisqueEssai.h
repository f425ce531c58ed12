#pragma once

// A small tmpfs mounted for a test and unmounted when it goes, so that "disk full" is the real
// system's answer rather than a fake file system's:
//
//   TPetitDisqueEssai disque(dossier, 512 * 1024);
//   if (!disque.Monte()) GTEST_SKIP() << "no tmpfs can be mounted here";
//   disque.Remplir("remplissage", 8192);     // 8 KiB left: a longer file fails at its end
//
// Mounting needs the right to (root in a container); where it is refused the object says so and
// the test skips, the failing file system of `data/testing/SystemeFichiersEssai.h` standing in
// for it where a library has one.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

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
    QString Chemin(const QString& ANom) const { return QDir(QFile::decodeName(FDossier)).filePath(ANom); }
    // The names on the disk, hidden ones included, sorted: a temporary left shows here.
    QStringList Entrees() const
    {
        return QDir(QFile::decodeName(FDossier))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Fills what is left of the disk with one file, so that the next write finds it full, or,
    // with ALibres (a multiple of the 4 KiB page), leaves that many bytes free: a writer then
    // writes its first ALibres bytes and finds the disk full after them.
    void Remplir(const QString& ANomFichier, int64_t ALibres = 0) const
    {
        const QDir dossier(QFile::decodeName(FDossier));
        const QString reserve = dossier.filePath(QStringLiteral(".reserve-petit-disque"));
        if (ALibres > 0) {
            QFile f(reserve);
            if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(qsizetype(ALibres), 'r')) != ALibres || !f.flush())
                return;
        }
        QFile remplissage(dossier.filePath(ANomFichier));
        if (remplissage.open(QIODevice::WriteOnly)) {
            const QByteArray bloc(4096, 'x');
            while (remplissage.write(bloc) == bloc.size() && remplissage.flush()) {
            }
            // The last bytes a page could not take.
            while (remplissage.write("x", 1) == 1 && remplissage.flush()) {
            }
        }
        if (ALibres > 0)
            QFile::remove(reserve);
    }

private:
    QByteArray FDossier;
    bool FMonte = false;
};

} // namespace orv::test

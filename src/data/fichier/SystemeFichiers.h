#pragma once
// TSystemeFichiers: the calls the files of a base make to the file system (open, write, flush,
// truncate, rename, remove, lock, list), gathered behind one object so that a test can put a
// failing one in their place (data/testing/SystemeFichiersEssai.h) and show what a base file looks like after
// a crash or a full disk at any step. The object itself is the real file system; it holds no
// state, and Reel() is the one shared instance that every file uses unless it is handed another.
//
//   TSystemeFichiers* fs = TSystemeFichiers::Reel();
//   const int fd = fs->Ouvrir(nom, O_RDWR | O_CLOEXEC, 0);
//   if (fd < 0) { /* errno says why */ }
//   fs->Ecrire(fd, octets, n);      // one write: may be short
//   fs->Vider(fd);
//   fs->Fermer(fd);
//
// Every call answers as the system call does: -1 or false with errno set on failure.

#include "platform/system/VerrouPartage.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TSystemeFichiers
{
public:
    TSystemeFichiers() = default;
    TSystemeFichiers(const TSystemeFichiers&) = delete;
    TSystemeFichiers& operator=(const TSystemeFichiers&) = delete;
    virtual ~TSystemeFichiers() = default;

    // The real file system.
    static TSystemeFichiers* Reel();
    // AFichiers, or the real one when none is given.
    static TSystemeFichiers* OuReel(TSystemeFichiers* AFichiers) { return AFichiers ? AFichiers : Reel(); }

    // open(2), retried on EINTR: a handle, or -1.
    virtual int Ouvrir(const QString& ANom, int AFlags, unsigned AMode);
    // close(2); a handle is always released.
    virtual void Fermer(int AHandle);
    // One write(2) (retried on EINTR): the bytes written, possibly fewer than asked, or -1.
    virtual int64_t Ecrire(int AHandle, const void* ABuffer, int64_t ACount);
    // fsync(2).
    virtual bool Vider(int AHandle);
    // ftruncate(2).
    virtual bool Tronquer(int AHandle, int64_t ATaille);
    // rename(2); without AEcraser nothing standing under the target is replaced (the call then
    // fails with EEXIST).
    virtual bool Renommer(const QString& ASource, const QString& ACible, bool AEcraser);
    // renameat2(2) with RENAME_EXCHANGE: the two names swap what they name in one step, so that
    // neither is ever missing. Fails with EINVAL where the file system cannot (then errno says
    // so and nothing changed).
    virtual bool Echanger(const QString& APremier, const QString& ASecond);
    // unlink(2), or rmdir(2) for a folder standing under the name.
    virtual bool Supprimer(const QString& ANom);
    // The sharing locks of an opener (platform/system/VerrouPartage.h).
    virtual TypeResultatVerrou Verrouiller(int AHandle, TypeAccesPartage AAcces, TypeRefusPartage ARefus,
                                           int* AErrno);
    // The names of the entries of a folder (hidden ones included, "." and ".." left out); an
    // empty list when it cannot be read.
    virtual QStringList Lister(const QString& ADossier);
    // fsync(2) of a folder, so that a rename or a creation in it survives a crash.
    virtual bool ViderDossier(const QString& ADossier);

    // Writes the whole buffer, one call after another; false as soon as one fails or writes
    // nothing (errno set).
    bool EcrireTout(int AHandle, const void* ABuffer, int64_t ACount);
};

} // namespace orv

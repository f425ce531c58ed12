#pragma once
// Files written whole or not at all: the one way the program writes a document, an archive, a
// calendar, a settings file or a copy of a file. The bytes go to a hidden temporary in the
// target's folder (".<name>.<random>.tmp"); every write is checked, and so are the last bytes
// kept in the writer's buffer, the flush to the disk and the closing; only then is the temporary
// renamed over the target. Until that rename the earlier file
// under the target's name stays byte for byte; any failure removes the temporary and answers
// why: "Disque plein" first on a full disk (or a full quota), the system's reason otherwise.
//
//   if (TStatut s = EnregistrerFichierEntier(chemin, octets); !s)
//       ... s.Message() ...                        // the earlier file is still there
//
//   TFichierEntier f(chemin);                      // a file written piece by piece
//   for (...)
//       if (TStatut s = f.Ecrire(morceau); !s) return s;
//   return f.Valider();                            // nothing at all when not validated
//
// A new file is created with the mode asked less the user's umask (0600 for a private file); a
// file replaced keeps its own mode, never wider than the mode asked. A target that is a link is
// written at the file the link names, as an editor does. A writer told not to replace puts its
// file in place only when the name is still free then (a backup, a copy under a new name).
// Threads: one writer belongs to one thread; two writers to one target end with one whole file.

#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace orv {

class TFichierEntier
{
public:
    // Nothing is created before the first write (or Ouvrir).
    explicit TFichierEntier(const QString& ACible, unsigned AModeMaximal = 0666, bool ARemplacer = true);
    // A writer not validated leaves nothing.
    ~TFichierEntier();
    TFichierEntier(const TFichierEntier&) = delete;
    TFichierEntier& operator=(const TFichierEntier&) = delete;

    // The file the bytes go to (a link followed).
    const QString& Cible() const { return FCible; }

    // Creates the temporary; the first write does it when not called.
    TStatut Ouvrir();
    // Appends bytes. After a failure every later call answers that first failure.
    TStatut Ecrire(QByteArrayView AOctets);
    // Writes what is left in the buffer, flushes the file to the disk, closes it and puts it in
    // place (not replacing: fails when a file took the name meanwhile). A writer that never
    // wrote puts an empty file in place.
    TStatut Valider();
    // Removes the temporary: the target stays as it was.
    void Abandonner();

    // Bytes handed to Ecrire so far.
    int64_t Taille() const { return FTaille; }

    // The temporary of a target: ".<name>.<random>.tmp" beside it, the name cut so that the
    // whole stays within the file system's 255 bytes.
    static QString NomTemporaire(const QString& ACible);
    // Bytes a name of a folder's entry may hold on the file systems the program writes to.
    static constexpr int OctetsMaxNom = 255;

private:
    TStatut Echouer(int AErrno);
    bool Vider();

    QString FCible;
    QString FTemporaire;
    unsigned FModeMaximal;
    bool FRemplacer;
    int FDescripteur = -1;
    QByteArray FTampon;
    int64_t FTaille = 0;
    TStatut FEchec;
    bool FValide = false;
};

// Writes AOctets as a whole file at ACible, as above.
[[nodiscard]] TStatut EnregistrerFichierEntier(const QString& ACible, QByteArrayView AOctets,
                                               unsigned AModeMaximal = 0666, bool ARemplacer = true);

// Copies the file ASource to ACible as above: the copy replaces ACible only once whole (and,
// without ARemplacer, only while the name is free). A new copy gets ASource's mode, never wider
// than AModeMaximal, less the umask.
[[nodiscard]] TStatut CopierFichierEntier(const QString& ASource, const QString& ACible, unsigned AModeMaximal = 0666,
                                          bool ARemplacer = true);

// The reason of a failed file call, in French: "Disque plein" for ENOSPC and EDQUOT, the
// system's own words otherwise.
QString RaisonSysteme(int AErrno);

} // namespace orv

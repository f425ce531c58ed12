#pragma once
// TRestaurationArchive: restores an archive of a base under a new name, whole or not at all.
// The archive's names are checked (none may leave the target folder, nor replace a file that a
// base holds open), then its declared sizes against the limits and against the free space of the
// target's disk; every entry is then written into a hidden temporary folder beside the target,
// the bytes counted as they are inflated, and only once all are written and checked do they move
// into place by renames. A failure of any kind (a refused or damaged entry, a full disk, a
// cancel) removes the temporary folder and the folders made for it, and leaves the target as it
// was.
//
//   TContexteRestauration contexte;           // the default limits, the real disk
//   contexte.Progression = patience.get();    // its cancel button stops the restore
//   TRestaurationArchive restauration(contexte);
//   if (TStatut s = restauration.Restaurer(archive, QStringLiteral("/bases/Ecole.orv")); !s)
//       if (!restauration.Interrompue()) alerter(s.Message());
//
// The old base name is replaced by the new one where it names the base's own files and folders
// (see CheminsArchive.h); the base file itself takes exactly the name asked.
//
// Threads: the caller's only (the waiting box is a window).

#include "app/archives/LimitesRestauration.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TSystemeFichiers;
struct IProgression;

struct TContexteRestauration
{
    TLimitesRestauration Limites;
    // The file calls of the writing and the moves; the real file system when empty.
    TSystemeFichiers* Fichiers = nullptr;
    // The bytes free for the user on the disk of a folder, -1 when unknown; the system's
    // answer when empty.
    std::function<int64_t(const QString& ADossier)> EspaceLibre;
    // The waiting box, when there is one: one step per entry, and its cancel button looked at
    // between entries and every Limites.OctetsEntreInterrogations bytes written.
    IProgression* Progression = nullptr;
};

class TRestaurationArchive
{
public:
    explicit TRestaurationArchive(TContexteRestauration AContexte);

    // Restores AArchive as the base ANomBase (its folder is made when missing); the failure
    // says why, in French, for the user.
    [[nodiscard]] TStatut Restaurer(const QString& AArchive, const QString& ANomBase);
    // The last restore stopped on the user's cancel: nothing to tell him.
    bool Interrompue() const { return FInterrompue; }

private:
    int64_t EspaceLibre(const QString& ADossier) const;

    TContexteRestauration FContexte;
    TSystemeFichiers* FFichiers;
    bool FInterrompue = false;
};

} // namespace orv

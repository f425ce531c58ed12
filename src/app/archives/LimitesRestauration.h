#pragma once
// TLimitesRestauration: how much a restored archive may write, in one record with its defaults,
// and the check of an archive's directory against it before anything is written. An archive
// comes by mail or on a stick: a small file may declare, or inflate to, far more than the disk
// holds. The sizes checked here are those the archive declares; the reader then stops any entry
// that inflates beyond its declared size, so the declared sizes bound what is written.
//
//   TLimitesRestauration limites;            // the defaults
//   int64_t total = 0;
//   if (TStatut s = VerifierLimitesRestauration(zip.Entrees(), limites, archive, total); !s) ...
//
// Threads: plain values.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TEntreeZip;

struct TLimitesRestauration
{
    // Entries of one archive (the zip format without zip64 holds at most 65,535).
    int32_t MaxEntrees = 65535;
    // Bytes of all the entries once inflated. A base with its annex folders stays far below.
    int64_t MaxTailleTotale = int64_t(4) * 1024 * 1024 * 1024;
    // Bytes of one entry once inflated (a base file, an attached document).
    int64_t MaxTailleEntree = int64_t(512) * 1024 * 1024;
    // Inflated size over stored size of one entry, and of the inflated entries together: a base
    // compresses about 13 times, a block of zeros about 1,000 times. Checked only for an entry,
    // or entries together, larger than SeuilRapport, since a small file of blanks is harmless
    // whatever its ratio.
    int64_t MaxRapport = 200;
    int64_t SeuilRapport = int64_t(1) * 1024 * 1024;
    // Bytes left free on the target's disk beyond what the archive declares.
    int64_t MargeEspaceLibre = int64_t(16) * 1024 * 1024;
    // Bytes written between two looks at the waiting box (its cancel button, its painting).
    int64_t OctetsEntreInterrogations = int64_t(1) * 1024 * 1024;
};

// Checks the entries' count, each declared size and ratio, their total and their ratio together
// against ALimites;
// ATotal receives the total declared. The refusal names the limit and the entry.
[[nodiscard]] TStatut VerifierLimitesRestauration(const std::vector<TEntreeZip>& AEntrees,
                                                  const TLimitesRestauration& ALimites, const QString& AArchive,
                                                  int64_t& ATotal);

} // namespace orv

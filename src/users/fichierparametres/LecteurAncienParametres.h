#pragma once
// The reader of the old raw layout of the user's settings file (versions 6.0.0 to below 8.0.0):
// a 256-byte first record of fixed offsets, then values of fixed sizes read one by one. A value
// whose read comes short keeps what it had (or the default the layout names); the first record
// coming short ends the reading with every setting at its default. Every read moves the
// progress display, ten steps over the file's size.
//
// The planning choices and the list columns of these files are their owners' (registered
// sections); without their owner the reading stops before them, the rest keeping its defaults.
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TStream;
struct IProgression;
struct TContexteFichierParametres;

class TClasseLireBuffer
{
public:
    // Reads ATaille bytes; with a progress, its maximum becomes 10 and its value
    // position × 10 / size. False when fewer bytes came.
    static bool LireBufferDansStreamEtIndiquerSiErreur(TStream* AStream, void* ABuffer, IProgression* AProgression,
                                                        int64_t ATaille);
};

enum class TypeIssueLectureAncienne : uint8_t {
    Complete,
    // A section whose owner is not registered: the rest keeps its defaults.
    ArreteeSectionAbsente,
    // The first record came short: every setting keeps its default.
    PremierEnregistrementIncomplet
};

TypeIssueLectureAncienne LireFichierParametresAncien(const TContexteFichierParametres& AContexte, TStream* AStream,
                                                      IProgression* AProgression);

} // namespace orv

#pragma once
// What the exclusive-mode load tests ask of the program: the application object's answers about
// exclusive mode and its change of mode (with no command text, silently), whether the open base
// is loaded, one turn of the event loop between two polls, and how long a wait may last. The
// program's own is EnvironnementModeExclusifApplication(); tests hand in their own.
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>

namespace orv {

enum class TypeInfoModeExclusif : uint8_t;

struct TEnvironnementModeExclusif
{
    std::function<bool(TypeInfoModeExclusif)> Info;
    // False: the change was refused.
    std::function<bool(bool AOn)> Changer;
    std::function<bool()> BaseChargee;
    std::function<void()> TraiterEvenements;
    // A wait for the mode to change ends after that many milliseconds.
    int64_t DelaiAttenteMs = 300000;
};

// Over the program's application object and the open base; without an application object every
// question is answered false and every change refused.
TEnvironnementModeExclusif EnvironnementModeExclusifApplication();

} // namespace orv

#pragma once
// The standard buttons of a dialog box, in their display order from left to right, with the
// modal result each gives.

#include <QString>

#include <cstdint>

namespace orv {

enum class TSXBDBouton : uint8_t
{
    SXBAucun,
    SXBYes,
    SXBYesToAll,
    SXBNo,
    SXBNoToAll,
    SXBCancel,
    SXBOK,
    SXBRetry,
    SXBFermer,
    SXBCreer,
    SXBInterrompre,
    SXBExporter,
};
inline constexpr int NombreBoutonsDialogue = 12;

// A set of buttons, bit n for the value n.
using TSXBDBoutons = uint16_t;

constexpr TSXBDBoutons BitBouton(TSXBDBouton ABouton)
{
    return static_cast<TSXBDBoutons>(1u << static_cast<unsigned>(ABouton));
}
constexpr bool ContientBouton(TSXBDBoutons ABoutons, TSXBDBouton ABouton)
{
    return (ABoutons & BitBouton(ABouton)) != 0;
}
constexpr TSXBDBouton BoutonDeRang(int ARang)
{
    return static_cast<TSXBDBouton>(ARang);
}

// 6 yes, 10 yes to all, 7 no, 9 no to all, 2 cancel, 1 OK and close, 4 retry, 1 export; 0 for
// none, create and interrupt (their callers read the button itself).
int32_t BoutonEnModalResult(TSXBDBouton ABouton);
// The button's caption.
QString TitreBouton(TSXBDBouton ABouton);
// The button Escape stands for: cancel when shown, else no to all, else no, else close.
TSXBDBouton BoutonEchap(TSXBDBoutons ABoutons);

} // namespace orv

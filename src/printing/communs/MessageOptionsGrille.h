#pragma once
// The options a grid print dialog suspends while another choice makes them meaningless (the
// week number in the title of a one-grid-per-period print, the ruler of a planning, footnotes
// under the grid of a week-per-line layout...), and the one message that tells the user which:
// one line "  - <text>" per suspended option, in the order below, shown in an information box
// whose width follows the text. The message changes no option.
//
//   TMessageGrille::AfficherInfoIncompatibiliteOptions(
//       OptionsSuspendues({TypeOptionSuspendue::tosPageTitreReglette}), options.ActivationCFA());
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

enum class TypeOptionSuspendue : uint8_t
{
    tosContenuTitreNoSemaine,
    tosContenuTitrePeriodeCal,
    tosPageTitreReglette,
    tosPageTitreJourPlanning,
    tosPresentRenvoisAgencer,
    tosPresentRenvoisSsGrille,
    tosContenuGroupementCCCA,
    tosDispoGroupementParties,
    tosContenuGroupementCours,
    tosContenuGroupementRappel,
};
inline constexpr int NombreOptionsSuspendues = 10;
// Bit n for member n.
using TypeOptionsSuspendues = uint16_t;

constexpr TypeOptionsSuspendues OptionsSuspendues(std::initializer_list<TypeOptionSuspendue> AMembres)
{
    TypeOptionsSuspendues r = 0;
    for (const TypeOptionSuspendue m : AMembres)
        r = TypeOptionsSuspendues(r | (1u << uint32_t(m)));
    return r;
}

class TMessageGrille
{
public:
    TMessageGrille() = delete;

    // The message's text; empty when no member gives a line. The apprenticeship-control
    // grouping gives one only when the base runs as an apprenticeship centre.
    static QString TexteInfoIncompatibiliteOptions(TypeOptionsSuspendues AOptsSuspendues, bool AActivationCFA);
    // Shows it; nothing when it is empty.
    static void AfficherInfoIncompatibiliteOptions(TypeOptionsSuspendues AOptsSuspendues, bool AActivationCFA);
};

} // namespace orv

#pragma once
// The calendars a print was asked for: the calendars page hands its selection to the print
// catalogue as the print's object, and the calendar print dialog prints them as "selection".
//
//   TSelectionCalendriers selection{{3, 7}};
//   catalogue->Imprimer({"SPECIAL", "CALENDRIER"}, &selection);

#include "core/objet/Interface.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TSelectionCalendriers : public TObject
{
public:
    TSelectionCalendriers() = default;
    explicit TSelectionCalendriers(std::vector<uint32_t> ANumeros) : Numeros(std::move(ANumeros)) {}

    // The calendars' article numbers, in the page's order.
    std::vector<uint32_t> Numeros;
};

} // namespace orv

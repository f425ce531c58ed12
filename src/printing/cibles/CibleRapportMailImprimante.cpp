#include "printing/cibles/CibleRapportMailImprimante.h"

#include "printing/options/OptionsCible.h"

namespace orv {

TCibleRapportMailImprimante::TCibleRapportMailImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante)
    : TCibleRapportImprimante(ARapport, AImprimante, std::make_unique<TOptionsCibleEmail>(AImprimante))
{
}

TOptionsCibleEmail& TCibleRapportMailImprimante::OptionsEmail() const
{
    return static_cast<TOptionsCibleEmail&>(Options());
}

} // namespace orv

/*
 * Builds a printer target around e-mail options: both constructors hand an owned
 * TOptionsCibleEmail to the base class, and OptionsEmail gets it back through Options().
 */
#include "printing/cibles/CibleRapportMailImprimante.h"

#include "platform/rtl/Possede.h"
#include "printing/options/OptionsCible.h"

namespace orv {

TCibleRapportMailImprimante::TCibleRapportMailImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante)
    : TCibleRapportImprimante(ARapport, AImprimante, FairePossede<TOptionsCibleEmail>(AImprimante))
{
}

TCibleRapportMailImprimante::TCibleRapportMailImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante,
                                                         Possede<TOptionsCibleEmail> AOptions)
    : TCibleRapportImprimante(ARapport, AImprimante, std::move(AOptions))
{
}

TOptionsCibleEmail& TCibleRapportMailImprimante::OptionsEmail() const
{
    // The cast is unchecked; it holds because neither constructor accepts another type of options.
    return static_cast<TOptionsCibleEmail&>(Options());
}

} // namespace orv

#pragma once
// The printer target with e-mail options: the targets that e-mail each resource's document
// derive from it, and print the documents of resources without an address through it. Its own
// options are the e-mail options (persisted under its key); the printer options are those of
// the print dialog's printer target, handed in and never freed, so that both targets share
// them.
//
//   TCibleRapportMailImprimante mail(rapport, ImprimanteCouranteSysteme());
//   mail.SetOptionsImprimante(cibleImprimante.OptionsImprimante());

#include "printing/cibles/CibleRapportImprimante.h"

namespace orv {

class TOptionsCibleEmail;

class TCibleRapportMailImprimante : public TCibleRapportImprimante
{
public:
    TCibleRapportMailImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante);

    // The printer options used from now on (not owned).
    void SetOptionsImprimante(TOptionsCibleImprimante& AOptionsImprimante)
    {
        SetOptionsImprimanteUtilisees(&AOptionsImprimante);
    }
    TOptionsCibleEmail& OptionsEmail() const;

protected:
    // For the targets whose e-mail options add their own (owned).
    TCibleRapportMailImprimante(TRapport& ARapport, IImprimanteCourante& AImprimante,
                                Possede<TOptionsCibleEmail> AOptions);
};

} // namespace orv

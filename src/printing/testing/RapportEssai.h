#pragma once
// For tests: a report on a recording target, with the options tests compare against: portrait,
// no date in the header (the clock moves). The pinned test fonts must be loaded by the fixture.
//
//   test::TRapportEssai e;
//   e.Rapport.CreerImprimable<test::TImprimableListe>(QStringList{"Lundi"});
//   e.Cible.Lancer();

#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/CibleEnregistreuse.h"

namespace orv::test {

struct TRapportEssai
{
    TRapportEssai()
    {
        Rapport.Options().AvecDate = false;
        Rapport.Options().Orientation = TPrinterOrientation::poPortrait;
        Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleImprimante);
    }

    TRapport Rapport;
    TCibleEnregistreuse Cible{Rapport};
};

} // namespace orv::test

#pragma once
// For tests of print dialogs, frames and targets: a program report over a base, its timetable
// (or planning) printable over the resources given by the ranks a dialog hands (student numbers
// for students), the common print options the targets read and write, and a recording target
// made current. The report's identity names an establishment and a base file like the program's.
//
//   test::TBaseGrillesEssai f;
//   test::TRapportEmploiEssai e(*f.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, {f.Rang(f.Durand)});
//   e.Emploi.OptionsEmploi().SetDomaineActif(...);
//   e.Cible.Lancer();
//
// Threads: one thread, the test's.

#include "printing/communs/GenresPlanningImp.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <cstdint>
#include <vector>

namespace orv {
class TBaseXiOV;
class TImprimableEmploi;
class TImprimablePlanning;
} // namespace orv

namespace orv::test {

// The identity of the test reports: "Lycée d'essai", base "Essai.2026.orv".
TIdentiteRapportOV IdentiteRapportEssai();

struct TRapportEmploiEssai
{
    // Every week day of the base printed, weeks 1 to 4 active.
    TRapportEmploiEssai(TBaseXiOV& ABase, TypeGenreRessourceGrilleImp AGenre, const std::vector<uint32_t>& ARangs);

    TContexteGrillesImp Contexte;
    TOptionsImpressionCommunOV Communes;
    TRapportOV Rapport;
    TImprimableEmploi& Emploi;
    TCibleEnregistreuse Cible;
};

struct TRapportPlanningEssai
{
    TRapportPlanningEssai(TBaseXiOV& ABase, TypeGenreListeAvecImpressionPlanning AGenre,
                          const std::vector<uint32_t>& ARangs);

    TContexteGrillesImp Contexte;
    TOptionsImpressionCommunOV Communes;
    TRapportOV Rapport;
    TImprimablePlanning& Planning;
    TCibleEnregistreuse Cible;
};

} // namespace orv::test

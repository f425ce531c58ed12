#pragma once
// What the report benchmarks share: the services a report needs beside its printable (a 600 dpi
// A4 test printer, the dialogs of its targets, the common options and the print rights), the
// report's identity, and the per-unit counters of a measure.
//
//   bench::TServicesBanc services;
//   TRapportListeOV rapport(bench::IdentiteBanc(), services.Services());
//   bench::CompterParUnite(AEtat, cours.size(), "cours", "par_cours");

#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapport/RapportOV.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace orv::bench {

struct TServicesBanc
{
    TServicesBanc()
    {
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Droits.ActivationImpressions = true;
        Droits.ActivationGenerationPDF = true;
    }
    TServicesRapportListe Services() { return {Imprimante, Dialogues, Communes, Droits}; }

    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels Droits;
};

inline TIdentiteRapportOV IdentiteBanc()
{
    return {QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")};
}

// The number of units measured and the time per unit (an iteration's time over the units).
inline void CompterParUnite(benchmark::State& AEtat, size_t AUnites, const char* ANom, const char* ANomParUnite)
{
    AEtat.counters[ANom] = double(AUnites);
    AEtat.counters[ANomParUnite] =
        benchmark::Counter(double(AUnites), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Times the report's printing on a target that records its pages, the recorded pages cleared
// outside the timing; answers the pages of one printing.
inline size_t MesurerPagesImprimees(benchmark::State& AEtat, TRapportListeOV& ARapport)
{
    test::TCibleEnregistreuse cible(ARapport);
    ARapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    size_t pages = 0;
    for (auto _ : AEtat) {
        if (!ARapport.LancementImpression(false))
            AEtat.SkipWithError("pages non faites");
        AEtat.PauseTiming();
        pages = cible.Pages.size();
        cible.Pages.clear();
        cible.Documents.clear();
        AEtat.ResumeTiming();
    }
    return pages;
}

} // namespace orv::bench

#pragma once
// What every benchmark program's main does around its own set-up: widgets without a screen, and
// Google Benchmark run over the command line (an argument it does not know is refused rather
// than ignored, so a mistyped filter never measures everything), its figures followed by their
// growth with the size and the check of the growths the bench declares (CroissanceBancs.h).
// Besides Google Benchmark's own options, for the quick run of the suite (scripts/bancs-croissance):
// --croissance_minimum fits the growths on the least of the repetitions instead of their median;
// --croissance_bornes prints the names of the bounds ("borne BM_Nom" a line) and runs nothing.
// The quick run also sets ORV_BANCS_RAPIDE=1 in the environment: a bench whose full sizes take
// minutes then registers smaller ones (TaillesBanc, TempsMinimalBanc), still two or more for each
// of its growths. Started by hand, a bench measures its full sizes.

#include "CroissanceBancs.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include <unistd.h>

namespace orv::bench {

// Whether the suite's quick run started this program (scripts/bancs-croissance). Read when the
// benchmarks register, before main: the environment is there from the start.
inline bool ModeRapide()
{
    static const bool rapide = [] {
        const char* valeur = std::getenv("ORV_BANCS_RAPIDE");
        return valeur != nullptr && *valeur != '\0' && std::strcmp(valeur, "0") != 0;
    }();
    return rapide;
}

// Registers the sizes of a benchmark: APleines by default, ARapides in the quick run.
inline void TaillesBanc(benchmark::internal::Benchmark* ABanc, std::initializer_list<int64_t> APleines,
                        std::initializer_list<int64_t> ARapides)
{
    for (const int64_t n : ModeRapide() ? ARapides : APleines)
        ABanc->Arg(n);
}

// The minimal time of a benchmark that fixes its own (a fixed time wins over the command line's):
// ASecondes by default, a hundredth of a second in the quick run, where only its errors count.
inline double TempsMinimalBanc(double ASecondes)
{
    return ModeRapide() ? 0.01 : ASecondes;
}

// Before the application is made: the offscreen platform, unless the caller chose one.
inline void PlateformeHorsEcran()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The display the command line asks for (--benchmark_format=json, else the console's table),
// colours on a terminal only.
inline std::unique_ptr<benchmark::BenchmarkReporter> AffichageDemande(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--benchmark_format=json") == 0)
            return std::make_unique<benchmark::JSONReporter>();
    const bool terminal = isatty(fileno(stdout)) != 0;
    return std::make_unique<benchmark::ConsoleReporter>(
        terminal ? benchmark::ConsoleReporter::OO_Defaults : benchmark::ConsoleReporter::OO_Tabular);
}

// Takes the option AOption out of the command line; whether it was there.
inline bool RetirerOption(int& argc, char** argv, const char* AOption)
{
    bool trouvee = false;
    int j = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], AOption) == 0)
            trouvee = true;
        else
            argv[j++] = argv[i];
    }
    argc = j;
    argv[argc] = nullptr;
    return trouvee;
}

// Runs the benchmarks the command line selects, through ARapport when one is given, then the
// growths; 1 when a benchmark stopped on an error, 2 when a growth of ABornes is exceeded.
inline int ExecuterBancs(int& argc, char** argv, std::vector<TypeBorneCroissance> ABornes,
                         benchmark::BenchmarkReporter* ARapport = nullptr)
{
    const bool minimum = RetirerOption(argc, argv, "--croissance_minimum");
    if (RetirerOption(argc, argv, "--croissance_bornes")) {
        // The benchmarks whose growth is declared, for the quick run to measure them apart.
        for (const TypeBorneCroissance& b : ABornes)
            std::printf("borne %s\n", b.Nom.c_str());
        return 0;
    }
    std::unique_ptr<benchmark::BenchmarkReporter> affichage = AffichageDemande(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRapportCroissance rapport(ARapport != nullptr ? *ARapport : *affichage, std::move(ABornes), minimum);
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return rapport.Erreur() ? 1 : (rapport.Depassee() ? 2 : 0);
}

inline int ExecuterBancs(int& argc, char** argv, benchmark::BenchmarkReporter* ARapport = nullptr)
{
    return ExecuterBancs(argc, argv, std::vector<TypeBorneCroissance>{}, ARapport);
}

} // namespace orv::bench

#pragma once
// The growth of a bench's figures with their size, fitted and checked from the figures of the
// run itself. After the runs, every benchmark measured at two sizes or more (the size being one
// of its arguments, the first unless told, the others naming a variant) gets a line giving each
// size's time as a multiple of the previous one's and the exponent fitted over all of them
// (time proportional to size^exponent, least squares on the logarithms). The time is the CPU
// time per iteration (the wall clock's for a benchmark measured in real time), the median of the
// repetitions when there are some: the other programs of a busy machine weigh less on it than on
// the wall clock. The quick run of the whole suite (scripts/bancs-croissance) asks for the least
// of the repetitions instead (--croissance_minimum): a busy machine only ever adds time to a
// figure, so the least of three short runs is the one nearest the figure of a quiet machine.
//
// A bench whose comment states a growth declares it as "at most AFois times the time for APour
// times the size"; a fitted exponent above log(AFois) / log(APour) is reported as exceeded and
// the program ends with 2, so that a run says itself whether it holds what its comment says.
//
//   return bench::ExecuterBancs(argc, argv, {{"BM_Ouvrir", 12, 10}});      // x12 at most for x10
//   {"BM_Initialiser/n/1", 5, 4}        // only the variant whose second argument is 1
//   {"BM_Peindre", 12, 10, 1}          // the size is the second argument

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orv::bench {

struct TypeBorneCroissance
{
    // A benchmark's name, or its name followed by its arguments with "n" for the size.
    std::string Nom;
    double Fois = 0;
    double Pour = 0;
    // Which of the arguments is the size.
    int Argument = 0;

    double Exposant() const { return std::log(Fois) / std::log(Pour); }
};

// The fit of time = c * size^exponent over the points (size, time).
inline double ExposantAjuste(const std::vector<std::pair<double, double>>& APoints)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [n, t] : APoints) {
        const double x = std::log(n), y = std::log(t);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double k = double(APoints.size());
    const double d = k * sxx - sx * sx;
    return d == 0 ? 0 : (k * sxy - sx * sy) / d;
}

// Forwards every report to the display reporter and keeps the times, then prints the growths.
class TRapportCroissance final : public benchmark::BenchmarkReporter
{
public:
    TRapportCroissance(benchmark::BenchmarkReporter& AAffichage, std::vector<TypeBorneCroissance> ABornes,
                       bool AMinimum = false)
        : FAffichage(AAffichage), FBornes(std::move(ABornes)), FMinimum(AMinimum)
    {
    }

    bool ReportContext(const Context& AContexte) override
    {
        FAffichage.SetOutputStream(&GetOutputStream());
        FAffichage.SetErrorStream(&GetErrorStream());
        return FAffichage.ReportContext(AContexte);
    }

    void ReportRuns(const std::vector<Run>& ARuns) override
    {
        for (const Run& r : ARuns) {
            FErreur = FErreur || r.error_occurred;
            if (r.error_occurred || r.report_big_o || r.report_rms)
                continue;
            if (r.run_type == Run::RT_Aggregate && (FMinimum || r.aggregate_name != "median"))
                continue;
            Noter(r);
        }
        FAffichage.ReportRuns(ARuns);
    }

    void Finalize() override
    {
        FAffichage.Finalize();
        std::ostream& sortie = GetOutputStream();
        for (const auto& [famille, tailles] : FTemps) {
            if (tailles.size() < 2)
                continue;
            std::vector<std::pair<double, double>> points;
            std::ostringstream ligne;
            ligne << "croissance " << famille << " :";
            double precedent = 0;
            for (const auto& [taille, temps] : tailles) {
                const double t = Mediane(temps);
                points.emplace_back(double(taille), t);
                ligne << ' ' << taille;
                if (precedent > 0) {
                    char fois[32];
                    std::snprintf(fois, sizeof fois, " (x%.2f)", t / precedent);
                    ligne << fois;
                }
                precedent = t;
            }
            const double exposant = ExposantAjuste(points);
            char texte[160];
            std::snprintf(texte, sizeof texte, " ; exposant ajuste %.2f", exposant);
            ligne << texte;
            std::snprintf(texte, sizeof texte, " ; %s %.4g s a %lld", FMinimum ? "minimum" : "mediane", points.back().second,
                          tailles.rbegin()->first);
            ligne << texte;
            if (const TypeBorneCroissance* b = Borne(famille)) {
                const bool tenue = exposant <= b->Exposant();
                std::snprintf(texte, sizeof texte, " ; borne x%g pour x%g, exposant %.2f : %s", b->Fois, b->Pour,
                              b->Exposant(), tenue ? "tenue" : "DEPASSEE");
                ligne << texte;
                FDepassee = FDepassee || !tenue;
            }
            sortie << ligne.str() << std::endl;
        }
    }

    bool Depassee() const { return FDepassee; }
    // A benchmark stopped on an error (SkipWithError), such as a picture never painted.
    bool Erreur() const { return FErreur; }

private:
    // The family (name with "n" for the size) and the size of a run; false without a size.
    bool Decomposer(const Run& ARun, std::string& AFamille, long long& ATaille) const
    {
        std::vector<std::string> arguments;
        std::stringstream flot(ARun.run_name.args);
        for (std::string a; std::getline(flot, a, '/');)
            arguments.push_back(a);
        const TypeBorneCroissance* b = Borne(ARun.run_name.function_name);
        const size_t indice = size_t(b != nullptr ? b->Argument : 0);
        if (indice >= arguments.size())
            return false;
        // A named argument ("eleves:200") keeps its name.
        std::string& taille = arguments[indice];
        const size_t deuxPoints = taille.find(':');
        try {
            ATaille = std::stoll(taille.substr(deuxPoints == std::string::npos ? 0 : deuxPoints + 1));
        } catch (...) {
            return false;
        }
        if (ATaille <= 0)
            return false;
        taille = deuxPoints == std::string::npos ? "n" : taille.substr(0, deuxPoints + 1) + "n";
        AFamille = ARun.run_name.function_name;
        for (const std::string& a : arguments)
            AFamille += "/" + a;
        for (const std::string* reste : {&ARun.run_name.iterations, &ARun.run_name.time_type, &ARun.run_name.threads})
            if (!reste->empty())
                AFamille += "/" + *reste;
        return true;
    }

    void Noter(const Run& ARun)
    {
        std::string famille;
        long long taille = 0;
        if (!Decomposer(ARun, famille, taille))
            return;
        std::vector<double>& temps = FTemps[famille][taille];
        const double mesure = ARun.run_name.time_type.empty() ? ARun.GetAdjustedCPUTime() : ARun.GetAdjustedRealTime();
        const double secondes = mesure / benchmark::GetTimeUnitMultiplier(ARun.time_unit);
        if (ARun.run_type == Run::RT_Aggregate)
            temps.assign(1, secondes); // the median of the repetitions replaces them
        else if (FMinimum)
            temps.assign(1, temps.empty() ? secondes : std::min(temps.front(), secondes));
        else
            temps.push_back(secondes);
    }

    static double Mediane(std::vector<double> ATemps)
    {
        std::sort(ATemps.begin(), ATemps.end());
        const size_t m = ATemps.size() / 2;
        return ATemps.size() % 2 ? ATemps[m] : (ATemps[m - 1] + ATemps[m]) / 2;
    }

    // The bound naming this family exactly, else the one naming its benchmark.
    const TypeBorneCroissance* Borne(const std::string& AFamille) const
    {
        const std::string nom = AFamille.substr(0, AFamille.find('/'));
        const TypeBorneCroissance* r = nullptr;
        for (const TypeBorneCroissance& b : FBornes) {
            if (b.Nom == AFamille)
                return &b;
            if (b.Nom == nom)
                r = &b;
        }
        return r;
    }

    benchmark::BenchmarkReporter& FAffichage;
    std::vector<TypeBorneCroissance> FBornes;
    // The least of the repetitions rather than their median.
    bool FMinimum = false;
    std::map<std::string, std::map<long long, std::vector<double>>> FTemps;
    bool FDepassee = false;
    bool FErreur = false;
};

} // namespace orv::bench

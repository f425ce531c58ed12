// The user's settings file of a base of N courses (2,000 and 20,000) with as many teachers, so
// that the article flags and the resource visibility each hold about N records.
//
//   Ecriture:       the whole current-layout file written to memory.
//   Lecture:        the same file read back into fresh settings and visibility tables (the
//                   flags applied to the base's courses, the records looked up by ident).
//   LectureAncienne: the old raw layout of the same base (first record, the values that follow,
//                   the eight lists of article flags) through the old reader; its ratio to
//                   Lecture is the figure to watch, the two files holding the same flags.
//
// The work is linear in the articles: from 2,000 to 20,000 each should grow by about x10 (x11
// at most). Measured in Release on a shared machine (load 16 to 17), CPU time, median of 5:
//   Ecriture         2,000: 0.80 ms   20,000: 4.34 ms   (x5.4: the fixed part, the 1008 places
//                                                        and the trees, still weighs at 2,000)
//   Lecture          2,000: 2.32 ms   20,000: 15.4 ms   (x6.6)
//   LectureAncienne  2,000: 0.27 ms   20,000: 2.57 ms   (x9.5; it holds the courses' flags only,
//                    about a sixth of the current reading)
// The lists read are hash tables by ident (they were trees, whose nodes scattered over the heap
// made the old reading grow x16-17 for x10 on a loaded machine). Since, on another machine
// (load 9), CPU time at 0.5 s a figure:
//   Lecture          2,000: 0.95 ms   20,000: 6.27 ms   (x6.6)
//   LectureAncienne  2,000: 0.12 ms   20,000: 1.07 ms   (x9.2; 1.94-2.06 ms with the trees)
// The old file stops after its flags: the reading goes on to its end, every later value keeping
// its default.

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/fichierparametres/LecteurAncienParametres.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

using namespace orv;

// A section of another owner that holds nothing: lets the old reader go on to the flags.
struct TSectionVide : ISectionParametresUtilisateur
{
    void Reinitialiser() override {}
    void Ecrire(IFormatter*) override {}
    bool Lire(IFormatter*, const TypeVersionParametres&) override { return true; }
    bool LireAncien(TStream*, const TypeVersionParametres&) override { return true; }
};

struct TBaseBanc
{
    explicit TBaseBanc(int64_t ANombre)
    {
        for (int64_t i = 0; i < ANombre; ++i) {
            Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2,
                       test::TBaseEssaiVide::Semaines(1, 10));
            Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i));
        }
        Sections.Enregistrer(TypeSectionExterne::ChoixPlanning, std::make_shared<TSectionVide>());
        Sections.Enregistrer(TypeSectionExterne::ColonnesListes, std::make_shared<TSectionVide>());
        Visibilites.InitialiserToutes();
    }
    QByteArray Courant()
    {
        TMemoryStream flux;
        auto f = Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
        EcrireFichierParametres({Parametres, Visibilites, Sections}, f.get(), VersionEcritureParametres);
        return flux.Donnees();
    }
    QByteArray Ancien()
    {
        QByteArray octets(256, '\0');
        const uint32_t version[3] = {7, 5, 0};
        std::memcpy(octets.data(), version, sizeof version);
        octets.append(8 + 64 + 8 + 64 + 6 + 36, '\0');
        const std::vector<uint32_t> cours = Base.Base->XiCours()->NumerosArticles();
        for (int liste = 0; liste < 8; ++liste) {
            const uint32_t nombre = liste == 2 ? uint32_t(cours.size()) : 0;
            const uint32_t entete[2] = {nombre, 8};
            octets.append(reinterpret_cast<const char*>(entete), 8);
            for (uint32_t i = 0; i < nombre; ++i) {
                char entree[8] = {};
                const uint32_t ident = Base.Base->XiCours()->NumeroEnIdent(cours[i]);
                std::memcpy(entree, &ident, 4);
                entree[4] = char(i % 2);
                octets.append(entree, 8);
            }
        }
        return octets;
    }

    test::TBaseEssaiRelations Base;
    TParametresUtilisateur Parametres{*Base.Base};
    TVisibilites Visibilites{*Base.Base, [] { return true; }};
    TSectionsParametresUtilisateur Sections;
};

void BM_Ecriture(benchmark::State& state)
{
    TBaseBanc banc(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(banc.Courant());
}

void BM_Lecture(benchmark::State& state)
{
    TBaseBanc banc(state.range(0));
    const QByteArray octets = banc.Courant();
    for (auto _ : state) {
        TParametresUtilisateur p(*banc.Base.Base);
        TVisibilites v(*banc.Base.Base, [] { return true; });
        TMemoryStream flux(octets);
        auto f = Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
        benchmark::DoNotOptimize(LireFichierParametres({p, v, banc.Sections}, f.get()));
    }
}

void BM_LectureAncienne(benchmark::State& state)
{
    TBaseBanc banc(state.range(0));
    const QByteArray octets = banc.Ancien();
    for (auto _ : state) {
        TParametresUtilisateur p(*banc.Base.Base);
        TVisibilites v(*banc.Base.Base, [] { return true; });
        TMemoryStream flux(octets);
        benchmark::DoNotOptimize(LireFichierParametresAncien({p, v, banc.Sections}, &flux, nullptr));
    }
}

BENCHMARK(BM_Ecriture)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lecture)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureAncienne)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Ecriture", 11, 10},
                                                  {"BM_Lecture", 11, 10},
                                                  // x14: 7.4 -> 77.8 million instructions at
                                                  // 2,000 -> 20,000 (x10.6, callgrind), time
                                                  // x11.9-13.3 (Release, load 20-30): memory.
                                                  {"BM_LectureAncienne", 14, 10}});
}

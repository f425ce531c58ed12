// The stored timetable base, opened and saved whole: a seeded synthetic base of n courses, each
// placed, with five relations to resources (classes, teachers, rooms), and half the courses
// with a call; n = 20,000 and 40,000 (200,000 relations). The time must grow linearly: reading
// appends to each index and sorts once, writing walks each table once.
//
// The students of an old base (layout of 7.0.2 to 7.0.4: raw records, no login) read into a
// table: each receives a login made from its surname, the homonyms numbered 2, 3... in reading
// order. The surnames repeat (ten of them), so that a login search that walked through the
// logins already given would grow with the square of the homonyms; the reading must stay near
// n log n (the in-memory indexes): 10^3, 10^4 and 10^5 students.

#include "business/grille/MarquageModifications.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "storage/baseov/BaseOVNetEssai.h"
#include "storage/baseov/Module.h"
#include "storage/personnes/BasePersonnesEssai.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstring>

namespace {

using namespace orv;
using namespace orv::essaipersonnes;

QByteArray ElevesAnciens(int64_t ANombre)
{
    static const char* const noms[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert",
                                       "Richard", "Durand", "Dubois", "Moreau", "Laurent"};
    QByteArray octets;
    octets.reserve(int(ANombre * int64_t(sizeof(TypeNetEleveAvant7_0_5))));
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeNetEleveAvant7_0_5 e{};
        e.Ident = uint32_t(i + 1);
        e.Nom = QString::fromLatin1(noms[i % 10]);
        e.Prenom = QStringLiteral("P%1").arg(i);
        e.Indicatif = QStringLiteral("+33");
        octets.append(reinterpret_cast<const char*>(&e), sizeof(e));
    }
    return octets;
}

void BM_ElevesAnciens_Lire(benchmark::State& state)
{
    const QByteArray octets = ElevesAnciens(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto base = std::make_unique<TBasePersonnesEssai>(TypeVersion::FaireVersion(7, 0, 4, 0));
        state.ResumeTiming();
        IPtr<IErreur> e = base->LireArticles(QStringLiteral("ELEVE"), octets, int32_t(state.range(0)));
        benchmark::DoNotOptimize(e.get());
        state.PauseTiming();
        base.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// A new timetable base holding ANombre courses with five relations each, and their resources.
std::unique_ptr<essaibaseov::TBaseOVNetEssai> BaseSynthetique(int64_t ANombre)
{
    auto b = std::make_unique<essaibaseov::TBaseOVNetEssai>();
    if (b->Nouvelle())
        std::abort();
    TBaseXiOV& x = *b->BaseXi;
    constexpr uint32_t parGenre = 300;
    std::vector<uint32_t> classes, profs, salles, matieres;
    auto ressource = [&](TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource r;
        x.XiRessource()->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        return x.XiRessource()->CreerCS(r);
    };
    for (uint32_t i = 0; i < parGenre; ++i) {
        classes.push_back(ressource(TypeGenreRessource::Classe, QStringLiteral("C%1").arg(i)));
        profs.push_back(ressource(TypeGenreRessource::Professeur, QStringLiteral("P%1").arg(i)));
        salles.push_back(ressource(TypeGenreRessource::Salle, QStringLiteral("S%1").arg(i)));
    }
    for (uint32_t i = 0; i < 50; ++i)
        matieres.push_back(b->Services->Creer(QStringLiteral("Matière %1").arg(i), QStringLiteral("M%1").arg(i)));
    for (int64_t i = 0; i < ANombre; ++i) {
        const uint32_t k = uint32_t(i);
        TypeCours c;
        x.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::Pose;
        c.Place = k % 40;
        c.Duree = 1 + k % 3;
        c.NombreSemaines = 36;
        c.NumeroMatiere = matieres[k % 50];
        const uint32_t cours = x.XiCours()->CreerCS(c);
        const std::pair<TypeGenreRessource, uint32_t> liens[] = {
            {TypeGenreRessource::Classe, classes[k % parGenre]},
            {TypeGenreRessource::Professeur, profs[k % parGenre]},
            {TypeGenreRessource::Professeur, profs[(k + parGenre / 2) % parGenre]},
            {TypeGenreRessource::Salle, salles[k % parGenre]},
            {TypeGenreRessource::Salle, salles[(k + parGenre / 2) % parGenre]}};
        for (const auto& [genre, numero] : liens) {
            TypeRelationCours r;
            x.XiRelationCours()->InitialiserArticle(r);
            r.NumeroCours = cours;
            r.NumeroRessource = numero;
            r.Genre = genre;
            r.DomaineRelation = DomainePlein;
            x.XiRelationCours()->CreerCS(r);
        }
        if (k % 2 == 0) {
            TypeAppel appel{0, cours, 1 + k % 36};
            x.XiAppel()->CreerCS(appel);
        }
    }
    return b;
}

void BM_BaseStockee_Enregistrer(benchmark::State& state)
{
    AutoriserMarquageModifications(false);
    std::unique_ptr<essaibaseov::TBaseOVNetEssai> base = BaseSynthetique(state.range(0));
    for (auto _ : state) {
        const QByteArray image = base->Image();
        benchmark::DoNotOptimize(image.constData());
        state.counters["octets"] = double(image.size());
    }
    base.reset();
    ReinitialiserMarquageModifications();
    state.SetComplexityN(state.range(0));
}

void BM_BaseStockee_Ouvrir(benchmark::State& state)
{
    AutoriserMarquageModifications(false);
    QByteArray image = BaseSynthetique(state.range(0))->Image();
    for (auto _ : state) {
        state.PauseTiming();
        auto base = std::make_unique<essaibaseov::TBaseOVNetEssai>();
        state.ResumeTiming();
        IPtr<IErreur> e = base->LireImage(image);
        benchmark::DoNotOptimize(e.get());
        state.PauseTiming();
        state.counters["cours"] = double(base->BaseXi->XiCours()->NombreArticles());
        state.counters["relations"] = double(base->BaseXi->XiRelationCours()->NombreArticles());
        base.reset();
        state.ResumeTiming();
    }
    ReinitialiserMarquageModifications();
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_BaseStockee_Enregistrer)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BaseStockee_Ouvrir)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_ElevesAnciens_Lire)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_storage_baseov();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

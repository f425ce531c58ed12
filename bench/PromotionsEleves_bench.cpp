// The rows of the promotions of selected students at a date over a world of 200 promotions, each
// with two TD of one partition and two options, and 5,000 students spread over them (25 a
// promotion, one TD and one option each):
//   InitialiserPromosEtudiant/n:  Initialiser of the table for n selected students (1, 50, 500),
//                                 sorted by tick; each row asks where the n students stand, so
//                                 the build should grow about linearly in n (x12 at most for x10);
//   CocherPromoEtudiant:          one tick of a promotion in the table of 500 students (its rows
//                                 and its parts' keys changed, the display sorted again).
// The selection box of the students to assign is not measured here.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_promotions_eleves.

#include "domain/enums/Enumerations.h"
#include "screens/listes/eleves/AffichageListePromosEtudiant.h"
#include "screens/listes/eleves/SourcePromosEtudiant.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <map>
#include <set>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t NombrePromotionsBanc = 200;
constexpr uint32_t NombreElevesBanc = 5000;
// Promotion p (1 .. 200) has the parts 1000 + 4 p .. 1000 + 4 p + 3 (two TD, then two options).
uint32_t PartieBanc(uint32_t APromotion, uint32_t AIndice)
{
    return 1000 + 4 * APromotion + AIndice;
}

class TSourcePromosBanc : public ISourcePromosEtudiant
{
public:
    TSourcePromosBanc()
    {
        for (uint32_t e = 0; e < NombreElevesBanc; ++e) {
            const uint32_t p = 1 + e % NombrePromotionsBanc;
            Presents[p].insert(e + 1);
            Presents[PartieBanc(p, e % 2)].insert(e + 1);
            Presents[PartieBanc(p, 2 + e % 2)].insert(e + 1);
        }
    }

    std::vector<uint32_t> Promotions(bool AExtraites) override
    {
        std::vector<uint32_t> p;
        if (AExtraites)
            for (uint32_t i = 1; i <= NombrePromotionsBanc; ++i)
                p.push_back(i);
        return p;
    }
    std::vector<uint32_t> TDsOptionsDePromotion(uint32_t APromotion) override
    {
        return {PartieBanc(APromotion, 0), PartieBanc(APromotion, 1), PartieBanc(APromotion, 2), PartieBanc(APromotion, 3)};
    }
    bool Ressource(uint32_t ANumero, TypeRessourcePromoEtudiant& R) override
    {
        R = {};
        if (ANumero <= NombrePromotionsBanc) {
            R.Genre = TypeGenreRessource::Classe;
            R.NumeroClasse = ANumero;
            R.AvecParties = true;
        } else {
            const uint32_t indice = (ANumero - 1000) % 4;
            R.Genre = indice < 2 ? TypeGenreRessource::TD : TypeGenreRessource::Option;
            R.NumeroClasse = (ANumero - 1000) / 4;
            R.NumeroPartition = R.NumeroClasse * 2 + (indice < 2 ? 0 : 1);
            R.NomPartition = indice < 2 ? QStringLiteral("Groupes") : QString();
        }
        R.Nom = QStringLiteral("Ressource %1").arg(ANumero * 7919 % 10007);
        R.Code = R.Nom.right(3);
        R.EstExtrait = true;
        R.NumeroRelation = ANumero;
        return true;
    }
    bool TousPresents(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime) override
    {
        const std::set<uint32_t>& p = Presents[ARessource];
        for (const uint32_t e : AEleves)
            if (!p.count(e))
                return false;
        return true;
    }
    bool AuMoinsUnPresent(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime) override
    {
        const std::set<uint32_t>& p = Presents[ARessource];
        for (const uint32_t e : AEleves)
            if (p.count(e))
                return true;
        return false;
    }
    bool UnePartieAffectee(const std::vector<uint32_t>& AEleves, uint32_t APromotion, TDateTime ADate) override
    {
        for (const uint32_t partie : TDsOptionsDePromotion(APromotion))
            if (AuMoinsUnPresent(AEleves, partie, ADate))
                return true;
        return false;
    }
    QString DateEntree(uint32_t, uint32_t, TDateTime) override { return {}; }
    QString DateSortie(uint32_t, uint32_t, TDateTime) override { return {}; }
    int32_t Effectif(uint32_t ARessource, TDateTime) override { return int32_t(Presents[ARessource].size()); }
    int32_t EffectifSemainesAffichees(uint32_t ARessource) override { return int32_t(Presents[ARessource].size()); }
    bool FamilleDePromotionsExiste(uint32_t) override { return false; }
    std::vector<uint32_t> RubriquesDeRessource(uint32_t, uint32_t) override { return {}; }
    uint32_t RelationFamille(uint32_t, uint32_t) override { return 0; }
    QString NomRubrique(uint32_t) override { return {}; }
    bool RubriqueDeployee(uint32_t) override { return true; }
    bool RessourceVisible(uint32_t) override { return true; }
    bool PromotionDeployeeDansBase(uint32_t) override { return true; }

    std::map<uint32_t, std::set<uint32_t>> Presents;
};

TSourcePromosBanc& SourceBanc()
{
    static TSourcePromosBanc source;
    return source;
}

// Every tenth student, so that the n students stand in many promotions.
std::vector<uint32_t> ElevesBanc(int64_t ANombre)
{
    std::vector<uint32_t> eleves;
    for (int64_t i = 0; i < ANombre; ++i)
        eleves.push_back(uint32_t(1 + (i * 10) % NombreElevesBanc));
    return eleves;
}

void BM_InitialiserPromosEtudiant(benchmark::State& state)
{
    TAffichageListePromosEtudiant table(SourceBanc(), ElevesBanc(state.range(0)));
    const TDateTime date = EncodeDate(2027, 3, 1);
    for (auto _ : state) {
        table.Initialiser(true, QString::fromUtf16(KColCocheVerte), 0, date, false);
        benchmark::DoNotOptimize(table.NombreArticlesAffiches());
    }
}

void BM_CocherPromoEtudiant(benchmark::State& state)
{
    TAffichageListePromosEtudiant table(SourceBanc(), ElevesBanc(500));
    table.Initialiser(true, QString::fromUtf16(KColCocheVerte), 0, EncodeDate(2027, 3, 1), false);
    for (auto _ : state) {
        table.CocherOuDecocherLaPromoNumero(17);
        benchmark::DoNotOptimize(table.NombreArticlesAffiches());
    }
}

BENCHMARK(BM_InitialiserPromosEtudiant)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CocherPromoEtudiant)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

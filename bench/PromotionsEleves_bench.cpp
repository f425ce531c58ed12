// The rows of the promotions of selected students at a date over a world of 200 promotions, each
// with two TD of one partition and two options, and 5,000 students spread over them (25 a
// promotion, one TD and one option each):
//   InitialiserPromosEtudiant/n:  Initialiser of the table for n selected students (1, 50, 500),
//                                 sorted by tick; each row asks where the n students stand, so
//                                 the build should grow about linearly in n (x12 at most for x10);
//   CocherPromoEtudiant:          one tick of a promotion in the table of 500 students (its rows
//                                 and its parts' keys changed, the display sorted again).
//   RemplirSelecEtudiant:         the box that assigns students to a TD made and filled from
//                                 5,000 students (each asked whether it is already in the TD),
//                                 the texts of its first 25 rows read.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_promotions_eleves.

#include "domain/enums/Enumerations.h"
#include "screens/listes/eleves/AffichageListePromosEtudiant.h"
#include "screens/listes/eleves/FicheSelecEtudiant.h"
#include "screens/listes/eleves/SourcePromosEtudiant.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QRect>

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

// 5,000 students in one class; every tenth already in the target TD.
class TMondeSelecBanc : public IMondeSelecEtudiant
{
public:
    std::vector<std::pair<uint32_t, QString>> Ressources(bool) override { return {{1, QStringLiteral("Classe")}}; }
    TypeGenreRessource Genre(uint32_t) override { return TypeGenreRessource::TD; }
    std::vector<uint32_t> TousLesEleves() override
    {
        std::vector<uint32_t> e;
        for (uint32_t i = 1; i <= NombreElevesBanc; ++i)
            e.push_back(i);
        return e;
    }
    std::vector<uint32_t> ElevesAvec(bool, TDateTime) override { return TousLesEleves(); }
    std::vector<uint32_t> ElevesSans(bool, TDateTime) override { return {}; }
    std::vector<uint32_t> ElevesDeRessource(uint32_t, TDateTime) override { return TousLesEleves(); }
    bool PresentDansToutes(uint32_t AEleve, const std::vector<uint32_t>&, TDateTime) override { return AEleve % 10 == 0; }
    bool PresentDansLaPartitionDuTD(uint32_t, uint32_t, TDateTime) override { return false; }
    std::vector<uint32_t> TrierEleves(const std::set<uint32_t>& AEleves) override { return {AEleves.begin(), AEleves.end()}; }
    QString Texte(uint32_t AEleve, int32_t AColonne, TDateTime) override
    {
        return QStringLiteral("Etudiant %1 %2").arg(AEleve).arg(AColonne);
    }
    uint32_t FiltrerAffectables(std::set<uint32_t>&, const std::vector<uint32_t>&, TDateTime) override { return 0; }
    std::set<uint32_t> Affecter(const std::vector<uint32_t>&, const std::vector<uint32_t>&, TDateTime) override { return {}; }
    void Informer(const QString&) override {}
    void SelectionnerEleves(const std::vector<uint32_t>&) override {}
    void AvecPatience(const std::function<void()>& ATravail) override { ATravail(); }
};

void BM_RemplirSelecEtudiant(benchmark::State& state)
{
    TMondeSelecBanc monde;
    QFont police;
    int32_t couleur = 0;
    QRect rect;
    uint32_t format = 0;
    for (auto _ : state) {
        TFicheSelecEtudiant frame(monde, {7}, EncodeDate(2027, 3, 1));
        frame.Initialiser(nullptr);
        for (int32_t r = 0; r < 25; ++r)
            for (int32_t c = 0; c < 5; ++c)
                benchmark::DoNotOptimize(frame.GetTexte(nullptr, c, r, false, police, couleur, rect, format, 0));
        benchmark::DoNotOptimize(frame.EtudiantsAffiches().size());
    }
}

BENCHMARK(BM_InitialiserPromosEtudiant)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CocherPromoEtudiant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemplirSelecEtudiant)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserPromosEtudiant", 12, 10}});
}

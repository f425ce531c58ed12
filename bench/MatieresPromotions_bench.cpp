// The tables of the subject screens of promotions on a hand-made base (test::TBaseEssaiVide):
//   EquipePedagogique/n: the teaching team of n selected promotions (1 and 30), each with 400
//   courses of 40 subjects taught by 20 teachers, built to the third level over the year.
//   MatieresPerso/30: the personal labels of 30 promotions over 40 subjects, each promotion
//   showing every other subject under another one.
//   ContraintesMatiere/n: the incompatibilities of n selected subjects (50 and 500), each
//   incompatible with itself and with two others.
// Each table is built from what it lists, so the time should grow near linearly with it
// (x30 promotions: about x30; x10 subjects: about x10).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_matieres_promotions.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/EquipePedagogique.h"
#include "rules/selection/SourceEquipeBase.h"
#include "screens/matieres/SupAffContraintesMatiere.h"
#include "screens/matieres/SupAffMatierePerso.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

// A course's subject is its rank modulo 40 and its teacher the rank modulo 20, so the teacher
// follows from the subject: courses 3, 43 and 83 all pair subject 3 with teacher 3, who also takes
// subject 23. The 400 courses of a promotion thus give 40 distinct pairs, each repeated ten times.
constexpr uint32_t KMatieresBanc = 40;
constexpr uint32_t KProfesseursBanc = 20;
constexpr uint32_t KCoursParPromotionBanc = 400;

// One base at a time (each is the open base of rank 0).
struct TBaseMatieresBanc
{
    // The number in a subject's label is padded to four digits, so that sorting by label keeps the
    // creation order: "0010" comes after "0009". With APromotions at 0 the last loop makes
    // nothing, which suits a base of subjects only.
    TBaseMatieresBanc(uint32_t APromotions, uint32_t AMatieres)
    {
        for (uint32_t m = 0; m < AMatieres; ++m)
            Matieres.push_back(B.Matiere(QStringLiteral("Matière %1").arg(m, 4, 10, QLatin1Char('0'))));
        for (uint32_t p = 0; p < KProfesseursBanc; ++p)
            Professeurs.push_back(B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(p)));
        for (uint32_t i = 0; i < APromotions; ++i) {
            const uint32_t promotion = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("P%1").arg(i));
            Promotions.push_back(promotion);
            // Pushed in step with Promotions: the same index gives a promotion and the relation
            // that links it to itself.
            Relations.push_back(B.Relier(promotion, promotion));
        }
    }
    // Needs at least one subject, since the rank is taken modulo their number. Places repeat every
    // 100 courses and each course lasts two, so courses of one promotion overlap.
    void AjouterCours()
    {
        const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
        for (const uint32_t promotion : Promotions)
            for (uint32_t c = 0; c < KCoursParPromotionBanc; ++c) {
                const uint32_t cours = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, c % 100, 2, annee);
                // The subject is set on a local copy of the record; nothing reaches the base until
                // ModifierCS writes it back.
                TypeCours article = B.Base->XiCours()->Get(cours);
                article.NumeroMatiere = Matieres[c % Matieres.size()];
                B.Base->XiCours()->ModifierCS(cours, article);
                B.RelationCours(cours, promotion, annee);
                B.RelationCours(cours, Professeurs[c % Professeurs.size()], annee);
            }
    }

    test::TBaseEssaiVide B;
    std::vector<uint32_t> Matieres, Professeurs, Promotions, Relations;
};

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count. The key, such as "equipe/30/40", lets those calls share one prepared base instead of
// rebuilding it. The reference holds until a call with another key replaces the base.
template <class F>
TBaseMatieresBanc& BaseBanc(const char* AGenre, uint32_t APromotions, uint32_t AMatieres, F&& APreparer)
{
    static Possede<TBaseMatieresBanc> base;
    static QString cle;
    const QString voulue = QStringLiteral("%1/%2/%3").arg(QString::fromLatin1(AGenre)).arg(APromotions).arg(AMatieres);
    if (!base || cle != voulue) {
        // Destroy the old base first: plain assignment would build the new one while the old one
        // was still open.
        base.reset();
        base = FairePossede<TBaseMatieresBanc>(APromotions, AMatieres);
        APreparer(*base);
        cle = voulue;
    }
    return *base;
}

void BM_EquipePedagogique(benchmark::State& state)
{
    TBaseMatieresBanc& b = BaseBanc("equipe", uint32_t(state.range(0)), KMatieresBanc,
                                    [](TBaseMatieresBanc& ABase) { ABase.AjouterCours(); });
    TSourceEquipeBase source(*b.B.Base);
    TEquipePedagogique equipe(source);
    equipe.SetNiveau(3);
    for (auto _ : state) {
        // The selection is made of relation numbers, not promotion numbers. Source and team are
        // built once outside the loop, so only the rebuilding is timed.
        equipe.ConstruireEquipeDeSelection(b.Relations, SemainesAnnee, true);
        benchmark::DoNotOptimize(equipe.NombreIntervenantsExtraits());
    }
    state.counters["lignes"] = double(equipe.NombreIntervenantsExtraits());
}

void BM_MatieresPerso(benchmark::State& state)
{
    TBaseMatieresBanc& b = BaseBanc("perso", uint32_t(state.range(0)), KMatieresBanc, [](TBaseMatieresBanc& ABase) {
        // Subjects go in pairs, (0, 1), (2, 3) up to (38, 39): 20 labels per promotion, 600 for 30
        // promotions.
        for (const uint32_t promotion : ABase.Promotions)
            for (size_t m = 0; m + 1 < ABase.Matieres.size(); m += 2)
                ABase.B.RelationMatiere(promotion, ABase.Matieres[m], ABase.Matieres[m + 1]);
    });
    TSourceEquipeBase source(*b.B.Base);
    TTableMatierePerso table(*b.B.Base, source);
    TypeParametresMatierePerso parametres;
    for (auto _ : state) {
        table.Remplir(b.Promotions, parametres);
        benchmark::DoNotOptimize(table.Lignes().size());
    }
    state.counters["lignes"] = double(table.Lignes().size());
}

void BM_ContraintesMatiere(benchmark::State& state)
{
    const uint32_t n = uint32_t(state.range(0));
    TBaseMatieresBanc& b = BaseBanc("contraintes", 0, n, [](TBaseMatieresBanc& ABase) {
        TXiRelationMatieres* relations = ABase.B.Base->XiRelationMatieres();
        const size_t total = ABase.Matieres.size();
        for (size_t m = 0; m < total; ++m)
            for (const size_t autre : {m, (m + 1) % total, (m + 7) % total}) {
                TypeRelationMatieres r;
                relations->InitialiserArticle(r);
                r.NumeroMatiere1 = ABase.Matieres[m];
                r.NumeroMatiere2 = ABase.Matieres[autre];
                // Keeps a pair from being created twice when the modulo folds: with 7 subjects, (m
                // + 7) % 7 is m again. At 50 and 500 the three partners differ, giving 150 and
                // 1,500 records.
                if (relations->NumeroArticleDeMatiere1EtMatiere2(r.NumeroMatiere1, r.NumeroMatiere2) == 0)
                    relations->CreerCS(r);
            }
    });
    TXiMatiere* matieres = b.B.Base->XiMatiere();
    TTableContraintesMatiere table;
    // Sort key handed to the table: the subject's rank in the index by label and code.
    const auto tri = [matieres](uint32_t AMatiere) {
        return int32_t(matieres->FIndexParLibelleEtCodeMatiere->RangDuNumero(AMatiere));
    };
    for (auto _ : state) {
        table.Remplir(*b.B.Base, b.Matieres, tri);
        benchmark::DoNotOptimize(table.Lignes().size());
    }
    state.counters["lignes"] = double(table.Lignes().size());
}

BENCHMARK(BM_EquipePedagogique)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatieresPerso)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContraintesMatiere)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Each entry gives the allowed growth in time, then the growth in size: x36 for x30 promotions
    // and x12 for x10 subjects, a margin of a fifth over linear. BM_MatieresPerso runs at one
    // size, so it has no growth to check.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_EquipePedagogique", 36, 30}, {"BM_ContraintesMatiere", 12, 10}});
}

// The cursus list's row table on a hand-made base (test::TBaseEssaiVide), n cursus (200 and
// 2,000) filed under the 20 sub-families of a cursus family (each cursus under one of them,
// every tenth under none), all extracted, the table grouped by that family:
//   InitialiserCursus/n:   Initialiser of the grouped table (heading rows and cursus rows);
//   MettreAJourUnCursus/n: MettreAJourLignes of one renamed cursus;
//   PlierRubrique/n:       one heading folded then unfolded.
// Building should grow near linearly (x10 cursus: about x12 at most); an update of one cursus
// should not depend on the table's size.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_liste_cursus.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <set>

namespace {

using namespace orv;

constexpr uint32_t NombreSousFamillesCursus = 20;

// The table's context holds a pointer to this object and reads the same set through the
// RubriqueDeployee callback, so a heading folded here is seen as folded at the next question.
class TRubriquesCursusBanc : public IRubriquesDeployees
{
public:
    void DefinirDeployee(uint32_t ARubrique, bool ADeployee) override
    {
        if (ADeployee)
            Deployees.insert(ARubrique);
        else
            Deployees.erase(ARubrique);
    }
    std::set<uint32_t> Deployees;
};

// One base at a time (each is the open base of rank 0).
struct TBaseCursus
{
    // The family comes first because each sub-family stores its number, and the relations come
    // last because they need the numbers of the cursus, the family and the sub-family.
    explicit TBaseCursus(uint32_t ANombre)
    {
        TypeFamille f;
        B.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("Niveaux");
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cursus});
        Famille = B.Base->XiFamille()->CreerCS(f);
        for (uint32_t i = 0; i < NombreSousFamillesCursus; ++i) {
            TypeSousFamille s;
            B.Base->XiSousFamille()->InitialiserArticle(s);
            s.NumeroFamille = Famille;
            s.Nom = QStringLiteral("Rubrique %1").arg(i);
            SousFamilles.push_back(B.Base->XiSousFamille()->CreerCS(s));
            Rubriques.Deployees.insert(SousFamilles.back());
        }
        // 0 is no sub-family made above; with it in the set, RubriqueDeployee answers true for it
        // too.
        Rubriques.Deployees.insert(0);
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeCursus c;
            B.Base->XiCursus()->InitialiserArticle(c);
            // 7919 shares no factor with 200 or 2,000, so the labels are a permutation without
            // duplicates: with 200 cursus, i = 1 gives "Cursus 119" and i = 2 gives "Cursus 38". A
            // size that is a multiple of 7919 would repeat labels.
            c.Libelle = QStringLiteral("Cursus %1").arg(i * 7919 % ANombre);
            c.Code = QStringLiteral("C%1").arg(i);
            const uint32_t n = B.Base->XiCursus()->CreerCS(c);
            Cursus.push_back(n);
            P.MarquerExtrait(TypeEnsembleExtraits::Cursus, n, true);
            // With 200 cursus, 20 get no relation and the other 180 fall ten by ten into 18
            // sub-families. Those of index 9 and 19 stay empty, since i % 20 is 9 or 19 exactly
            // when i % 10 is 9.
            if (i % 10 == 9)
                continue;
            TypeRelationFamille r;
            r.NumeroElement = n;
            r.GenreFamille = TypeGenreFamilles::GF_Cursus;
            r.NumeroFamille = Famille;
            r.NumeroSousFamille = SousFamilles[i % NombreSousFamillesCursus];
            B.Base->XiRelationFamille()->CreerCS(r);
        }
        Contexte.Rubriques = &Rubriques;
        // The callback captures this, and Rubriques above is a member's address, so the object
        // must stay where it was built: do not copy or move it.
        Contexte.RubriqueDeployee = [this](uint32_t R) { return Rubriques.Deployees.count(R) != 0; };
        Contexte.Visible = [](uint32_t) { return true; };
        TGenreTableCursus::CompleterContexte(Contexte);
    }
    uint32_t IdentFamille() const { return B.Base->XiFamille()->Get(Famille).Ident; }

    // The declaration order matters: C is built from B and P, and Contexte from C, so each must
    // come after what it refers to.
    test::TBaseEssaiVide B;
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*B.Base, P, {}};
    TContexteAffichageListeCursus Contexte{C};
    TRubriquesCursusBanc Rubriques;
    uint32_t Famille = 0;
    std::vector<uint32_t> SousFamilles;
    std::vector<uint32_t> Cursus;
};

// The reference holds until a call with another size, which destroys the base behind it.
TBaseCursus& BaseCursus(uint32_t ANombre)
{
    static Possede<TBaseCursus> base;
    static uint32_t taille = 0;
    if (!base || taille != ANombre) {
        // Without this reset, the new base would be built before the assignment destroyed the old
        // one, and two would be open at once.
        base.reset();
        base = FairePossede<TBaseCursus>(ANombre);
        taille = ANombre;
    }
    return *base;
}

const TEnsembleColonnesLignes& ColonnesBancCursus()
{
    static const TEnsembleColonnesLignes c{TypeColonneCursus::ColCursusCode, TypeColonneCursus::ColCursusLibelle,
                                           TypeColonneCursus::ColCursusFamille};
    return c;
}

// The table is made outside the loop, so its constructor is not timed and later iterations refill
// the same object.
void BM_InitialiserCursus(benchmark::State& state)
{
    TBaseCursus& b = BaseCursus(uint32_t(state.range(0)));
    TAffichageListeCursus liste(TypeColonneCursus::ColCursusLibelle, ColonnesBancCursus(), b.Contexte);
    for (auto _ : state) {
        liste.Initialiser(b.IdentFamille(), 1, true, false);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
    state.counters["lignes"] = double(liste.NombreArticlesVisibles());
}

void BM_MettreAJourUnCursus(benchmark::State& state)
{
    TBaseCursus& b = BaseCursus(uint32_t(state.range(0)));
    TAffichageListeCursus liste(TypeColonneCursus::ColCursusLibelle, ColonnesBancCursus(), b.Contexte);
    liste.Initialiser(b.IdentFamille(), 1, true, false);
    // The middle index, 100 or 1,000, is a multiple of 20, so this cursus is filed under the first
    // sub-family.
    const uint32_t n = b.Cursus[b.Cursus.size() / 2];
    liste.SetSelectionSelonNumeros({n});
    uint32_t tour = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TypeCursus c = b.B.Base->XiCursus()->Get(n);
        // The number runs 1, 2, up to 999, then 0, so successive iterations save different labels.
        // The save is made with the clock stopped: only the table's update and the rank lookup are
        // timed.
        c.Libelle = QStringLiteral("Renommé %1").arg(++tour % 1000);
        b.B.Base->XiCursus()->ModifierCS(n, c);
        state.ResumeTiming();
        liste.MettreAJourLignes({n});
        benchmark::DoNotOptimize(liste.RangDuNumero(n));
    }
}

void BM_PlierRubrique(benchmark::State& state)
{
    TBaseCursus& b = BaseCursus(uint32_t(state.range(0)));
    TAffichageListeCursus liste(TypeColonneCursus::ColCursusLibelle, ColonnesBancCursus(), b.Contexte);
    liste.Initialiser(b.IdentFamille(), 1, true, false);
    // Index 3 holds the cursus 3, 23, 43 and so on: 10 rows of 200, 100 of 2,000.
    const uint32_t rubrique = b.SousFamilles[3];
    for (auto _ : state) {
        liste.PloyerOuDeployerLaRubriqueNumero(rubrique, false);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
        // Unfolding again gives the next iteration the same starting state.
        liste.PloyerOuDeployerLaRubriqueNumero(rubrique, true);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
}

// In this order the size changes at each case, so the base is made anew and the renamed cursus
// does not reach the folding bench.
BENCHMARK(BM_InitialiserCursus)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MettreAJourUnCursus)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlierRubrique)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Each entry names a bench, its largest accepted growth and the size step it applies to: from
    // 200 to 2,000 cursus (x10), an update of 40 µs may reach 60 µs.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserCursus", 12, 10},
                                                  {"BM_MettreAJourUnCursus", 1.5, 10}});
}

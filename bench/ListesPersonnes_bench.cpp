// The row tables of the parents list and of the group list over a test base:
//   ParentsInitialiser:  the rows of 2,000, 8,000 and 32,000 extracted parents, with the data
//                        filter off (0) and on (1; half the students visible, so half the
//                        parents listed). Each parent's row sorts on the name and first names;
//                        the fill should grow about as the parents: x4 parents, x5 at most.
//   GroupesInitialiser:  the rows of 50, 200 and 800 groups of 10 classes each (11 rows a
//                        group); x4 groups, x5 at most.
//   ParentsMettreAJour:  100 changed parents given to MettreAJourLignes in a list of 2,000,
//                        8,000 and 32,000 rows; the cost follows the 100 rows, hardly the list.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_listespersonnes.

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <set>

namespace {

using namespace orv;

// A base, the user's settings and the students' visibility, handed to the lists.
struct TMondeListes
{
    TBaseXiOV& b() { return *F.Base; }
    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Eleves{b(), TypeElementVisible::Eleve, Preferences, [this] { return Parametres.Filtrage; }};
    TContexteListesPersonnes Contexte{b(), Parametres, Eleves};
};

// ANombre parents, two per student, every one extracted; one student in two is visible.
Possede<TMondeListes> MondeParents(int64_t ANombre)
{
    auto m = FairePossede<TMondeListes>();
    std::set<uint32_t>& extraits = m->Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)];
    uint32_t eleve = 0;
    for (int64_t i = 0; i < ANombre; ++i) {
        if (i % 2 == 0) {
            eleve = m->F.Eleve(QStringLiteral("Élève %1").arg(i / 2));
            m->Eleves.CreerVisibilite(eleve, (i / 2) % 2 == 0);
        }
        TypeResponsable r;
        m->b().XiResponsable()->InitialiserArticle(r);
        r.Nom = QStringLiteral("Parent %1").arg((i * 7919) % ANombre);
        r.Prenoms = QStringLiteral("Prénom %1").arg(i % 97);
        r.Adresse.Adresse1 = QStringLiteral("%1 rue des Écoles").arg(i);
        const uint32_t parent = m->b().XiResponsable()->CreerCS(r);
        TypeRelationEleveResponsable l;
        m->b().XiRelationEleveResponsable()->InitialiserArticle(l);
        l.NumeroEleve = eleve;
        l.NumeroResponsable = parent;
        l.Niveau = uint32_t(i % 2) + 1;
        m->b().XiRelationEleveResponsable()->CreerCS(l);
        extraits.insert(parent);
    }
    return m;
}

TEnsembleColonnesLignes ColonnesParents()
{
    return TEnsembleColonnesLignes{TypeColonneParents::ColParentsNom, TypeColonneParents::ColParentsPrenom,
                                   TypeColonneParents::ColParentsAdresse, TypeColonneParents::ColParentsVille};
}

void BM_ParentsInitialiser(benchmark::State& AEtat)
{
    Possede<TMondeListes> m = MondeParents(AEtat.range(0));
    m->Parametres.Filtrage = AEtat.range(1) != 0;
    uint32_t lignes = 0;
    for (auto _ : AEtat) {
        TAffichageListeParents liste(m->Contexte, TypeColonneParents::ColParentsNom,
                                     TypeColonneParents::ColParentsPrenom, ColonnesParents());
        liste.Initialiser(false);
        lignes = liste.NombreArticlesVisibles();
        benchmark::DoNotOptimize(lignes);
    }
    AEtat.counters["lignes"] = double(lignes);
}

void BM_ParentsMettreAJour(benchmark::State& AEtat)
{
    Possede<TMondeListes> m = MondeParents(AEtat.range(0));
    TAffichageListeParents liste(m->Contexte, TypeColonneParents::ColParentsNom, TypeColonneParents::ColParentsPrenom,
                                 ColonnesParents());
    liste.Initialiser(false);
    std::vector<uint32_t> modifies;
    for (uint32_t n = 1; modifies.size() < 100; n += uint32_t(AEtat.range(0) / 100))
        modifies.push_back(n);
    for (auto _ : AEtat) {
        liste.MettreAJourLignes(modifies);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
}

void BM_GroupesInitialiser(benchmark::State& AEtat)
{
    TMondeListes m;
    for (int64_t g = 0; g < AEtat.range(0); ++g) {
        const uint32_t groupe = m.F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Groupe %1").arg(g));
        m.F.Relier(groupe, groupe);
        for (int c = 0; c < 10; ++c)
            m.F.Relier(groupe, m.F.Ressource(TypeGenreRessource::Classe, QStringLiteral("Classe %1-%2").arg(g).arg(c)));
    }
    TEnsembleColonnesLignes colonnes{TypeColonneGroupe::ColGroupeCode, TypeColonneGroupe::ColGroupeNom,
                                     TypeColonneGroupe::ColGroupeEffSaisi};
    uint32_t lignes = 0;
    for (auto _ : AEtat) {
        TAffichageListeRegroupement liste(m.Contexte, TypeColonneGroupe::ColGroupeNom, colonnes);
        liste.Initialiser(false);
        lignes = liste.NombreArticlesAffiches();
        benchmark::DoNotOptimize(lignes);
    }
    AEtat.counters["lignes"] = double(lignes);
}

BENCHMARK(BM_ParentsInitialiser)
    ->Args({2000, 0})->Args({8000, 0})->Args({32000, 0})
    ->Args({2000, 1})->Args({8000, 1})->Args({32000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupesInitialiser)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParentsMettreAJour)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_GroupesInitialiser", 5, 4}, {"BM_ParentsMettreAJour", 5, 4}});
}

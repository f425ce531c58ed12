// The row tables of the teacher and promotion lists on a hand-made base (test::TBaseEssaiVide):
//   InitialiserProfesseurs/n/cumul:  Initialiser of the teacher table over n teachers (500, 2,000,
//                                    8,000), one row a teacher (cumul 0) or grouped under the ten
//                                    sub-families of a family (cumul 1, each teacher in one of
//                                    them, every tenth in none);
//   InitialiserPromotions/n/cumul:   Initialiser of the promotion table over n classes (100, 400,
//                                    1,600), each with two partitions (a named one of two TDs, the
//                                    options one of two options), with partition rows;
//   MettreAJourProfesseurs/Promotions: MettreAJourLignes of 100 changed resources (renamed) in
//                                    tables of 2,000 teachers and 400 classes, rubric layout;
//   RechercheProfesseur:             one type-ahead in the table of 8,000 teachers.
// Each table is sorted by the index as rows come, so a build should grow about x4 (x5 at most)
// from one size to the next, four times larger; an update works on the touched rows only.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_listes_ressources.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

constexpr uint32_t NombreSousFamilles = 10;

// One base at a time (each is the open base of rank 0): n teachers and n / 5 classes.
struct TBaseListes
{
    explicit TBaseListes(uint32_t AProfesseurs, uint32_t AClasses)
    {
        using G = TypeGenreRessource;
        Famille(TypeGenreFamilles::GF_Professeurs, FamilleProfs, SousFamillesProfs);
        Famille(TypeGenreFamilles::GF_Classes, FamilleClasses, SousFamillesClasses);
        for (uint32_t i = 0; i < AProfesseurs; ++i) {
            const uint32_t p = B.Ressource(G::Professeur, QStringLiteral("Prof %1").arg(i * 7919 % AProfesseurs));
            B.Relier(p, p);
            Professeurs.push_back(p);
            if (i % 10 != 9)
                Classer(p, TypeGenreFamilles::GF_Professeurs, FamilleProfs, SousFamillesProfs[i % NombreSousFamilles]);
        }
        for (uint32_t i = 0; i < AClasses; ++i) {
            const QString nom = QStringLiteral("Classe %1").arg(i * 7919 % AClasses);
            const uint32_t c = B.Ressource(G::Classe, nom);
            B.Relier(c, c);
            Classes.push_back(c);
            std::vector<uint32_t> parties;
            for (auto [genre, suffixe] : {std::pair{G::TD, "TD1"}, {G::TD, "TD2"}, {G::Option, "Latin"}, {G::Option, "Grec"}}) {
                const uint32_t p = B.Ressource(genre, nom + QLatin1Char(' ') + QLatin1String(suffixe));
                B.Relier(c, p);
                parties.push_back(p);
            }
            // Extracted partitions: the classes show unfolded.
            for (uint32_t partition : {B.Partition(c, QStringLiteral("G"), {parties[0], parties[1]}),
                                       B.Partition(c, QString(), {parties[2], parties[3]})}) {
                TypePartition p = B.Base->XiPartition()->Get(partition);
                p.EstExtrait = true;
                p.EstDeployee = true;
                B.Base->XiPartition()->ModifierCS(partition, p);
            }
            Classer(c, TypeGenreFamilles::GF_Classes, FamilleClasses, SousFamillesClasses[i % NombreSousFamilles]);
        }
        Contexte.Base = B.Base;
        Contexte.Rubriques = &Deployees;
        for (uint32_t s = 0; s <= 2 * NombreSousFamilles + 2; ++s)
            Deployees.DefinirDeployee(s, true);
    }
    void Famille(TypeGenreFamilles AGenre, uint32_t& AFamille, std::vector<uint32_t>& ASousFamilles)
    {
        TypeFamille f;
        B.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = AGenre == TypeGenreFamilles::GF_Professeurs ? QStringLiteral("Statut") : QStringLiteral("Niveaux");
        f.Genres = TypeGenresFamilles({AGenre});
        AFamille = B.Base->XiFamille()->CreerCS(f);
        for (uint32_t i = 0; i < NombreSousFamilles; ++i) {
            TypeSousFamille s;
            B.Base->XiSousFamille()->InitialiserArticle(s);
            s.NumeroFamille = AFamille;
            s.Nom = QStringLiteral("Rubrique %1").arg(i);
            ASousFamilles.push_back(B.Base->XiSousFamille()->CreerCS(s));
        }
    }
    void Classer(uint32_t AElement, TypeGenreFamilles AGenre, uint32_t AFamille, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = AGenre;
        r.NumeroFamille = AFamille;
        r.NumeroSousFamille = ASousFamille;
        B.Base->XiRelationFamille()->CreerCS(r);
    }
    uint32_t Ident(uint32_t AFamille) const { return B.Base->XiFamille()->Get(AFamille).Ident; }
    uint32_t Relation(uint32_t A, uint32_t B_) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B_);
    }

    test::TBaseEssaiVide B;
    uint32_t FamilleProfs = 0, FamilleClasses = 0;
    std::vector<uint32_t> SousFamillesProfs, SousFamillesClasses;
    std::vector<uint32_t> Professeurs, Classes;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
};

TBaseListes& Base(uint32_t AProfesseurs, uint32_t AClasses)
{
    static Possede<TBaseListes> base;
    static std::pair<uint32_t, uint32_t> taille;
    if (!base || taille != std::pair{AProfesseurs, AClasses}) {
        base.reset();
        base = FairePossede<TBaseListes>(AProfesseurs, AClasses);
        taille = {AProfesseurs, AClasses};
    }
    return *base;
}

void BM_InitialiserProfesseurs(benchmark::State& state)
{
    TBaseListes& b = Base(uint32_t(state.range(0)), 20);
    const bool cumul = state.range(1) != 0;
    TAffichageListeProfesseur liste(TypeColonneProf::ColProfNom, {TypeColonneProf::ColProfNom}, b.Contexte);
    for (auto _ : state) {
        liste.Initialiser(b.Ident(b.FamilleProfs), 1, cumul, false, 0);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
    state.counters["lignes"] = double(liste.NombreArticlesVisibles());
}

void BM_InitialiserPromotions(benchmark::State& state)
{
    TBaseListes& b = Base(20, uint32_t(state.range(0)));
    const bool cumul = state.range(1) != 0;
    TAffichageListePromotion liste(TypeColonneClasse::ColClasseNom, {TypeColonneClasse::ColClasseNom}, b.Contexte);
    for (auto _ : state) {
        liste.Initialiser(b.Ident(b.FamilleClasses), 1, true, cumul, false, 0);
        benchmark::DoNotOptimize(liste.NombreArticlesAffiches());
    }
    state.counters["lignes"] = double(liste.NombreArticlesAffiches());
}

void BM_MettreAJourProfesseurs(benchmark::State& state)
{
    TBaseListes& b = Base(2000, 20);
    TAffichageListeProfesseur liste(TypeColonneProf::ColProfNom, {TypeColonneProf::ColProfNom}, b.Contexte);
    liste.Initialiser(b.Ident(b.FamilleProfs), 1, true, false, 0);
    std::vector<uint32_t> relations;
    for (size_t i = 0; i < 100; ++i)
        relations.push_back(b.Relation(b.Professeurs[i * 17], b.Professeurs[i * 17]));
    for (auto _ : state)
        liste.MettreAJourLignes(relations);
}

void BM_MettreAJourPromotions(benchmark::State& state)
{
    TBaseListes& b = Base(20, 400);
    TAffichageListePromotion liste(TypeColonneClasse::ColClasseNom, {TypeColonneClasse::ColClasseNom}, b.Contexte);
    liste.Initialiser(b.Ident(b.FamilleClasses), 1, true, true, false, 0);
    std::vector<uint32_t> relations;
    for (size_t i = 0; i < 100; ++i)
        relations.push_back(b.Relation(b.Classes[i * 3], b.Classes[i * 3]));
    for (auto _ : state)
        liste.MettreAJourLignes(relations);
}

void BM_RechercheProfesseur(benchmark::State& state)
{
    TBaseListes& b = Base(8000, 20);
    TAffichageListeProfesseur liste(TypeColonneProf::ColProfNom, {TypeColonneProf::ColProfNom}, b.Contexte);
    liste.Initialiser(0, 1, false, false, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(liste.GetRangPourParseur(QStringLiteral("Prof 5")));
}

BENCHMARK(BM_InitialiserProfesseurs)->ArgsProduct({{500, 2000, 8000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitialiserPromotions)->ArgsProduct({{100, 400, 1600}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MettreAJourProfesseurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MettreAJourPromotions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheProfesseur)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserProfesseurs", 5, 4},
                                                  {"BM_InitialiserPromotions", 5, 4}});
}

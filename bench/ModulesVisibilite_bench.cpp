// The module visibility and the module list's row table on a hand-made base
// (test::TBaseEssaiVide) of n modules (500 and 5,000), every other one owned by the copy of a
// user of the users base in the group "Profs" (the others without owner), filed under the 20
// sub-families of a module family (every tenth under none), all extracted:
//   PremiersDrapeaux/n: the first flag of every module (the table emptied first);
//   TableGroupee/n:     Initialiser of the table grouped by that family, with data filtering on;
//   EcrireLireBloc/n:   the settings block written then read back.
// Each should grow near linearly (x10 modules: about x12 at most).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_modules_visibilite.

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Formatter.h"
#include "domain/cours/Administre.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "users/visibilite/SupVisibiliteModule.h"
#include "values/testing/OutilsTypesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <set>

namespace {

using namespace orv;

constexpr uint32_t NombreSousFamillesModules = 20;

class TRubriquesModulesBanc : public IRubriquesDeployees
{
public:
    // Setting the same state twice is harmless: inserting a number already there, or erasing an
    // absent one, leaves the set as it was.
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
struct TBaseModules
{
    // Fills the base in dependency order: the user's copy before the modules that name it as
    // owner, the family before its sub-families, and both before the relations. Visibilities are
    // computed once the modules exist. The members used here are already built, as their
    // initialisers run before this body.
    explicit TBaseModules(uint32_t ANombre)
    {
        Preferences.CreerPreference(TypeGenreAdministre::Grp, Profs, true);
        TypeCopieUtilisateur copie;
        // The copy in this base points to the user of the users base through NoOriginal. Modules
        // then store the copy's number as owner, not the user's own.
        copie.NoOriginal = Dupont;
        copie.Nom = QStringLiteral("Dupont");
        const uint32_t copieDupont = B.Base->XiCopieUtilisateur()->CreerCS(copie);
        TypeFamille f;
        B.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("Domaines");
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Modules});
        Famille = B.Base->XiFamille()->CreerCS(f);
        for (uint32_t i = 0; i < NombreSousFamillesModules; ++i) {
            TypeSousFamille s;
            B.Base->XiSousFamille()->InitialiserArticle(s);
            s.NumeroFamille = Famille;
            s.Nom = QStringLiteral("Domaine %1").arg(i);
            SousFamilles.push_back(B.Base->XiSousFamille()->CreerCS(s));
            Rubriques.Deployees.insert(SousFamilles.back());
        }
        // Rubric 0 is unfolded along with the 20 sub-families, so the set holds 21 numbers.
        Rubriques.Deployees.insert(0);
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeModule m;
            B.Base->XiModule()->InitialiserArticle(m);
            // 7919 is prime and divides neither 500 nor 5,000, so the labels are distinct but out
            // of creation order, which gives the sort by label real work. With 500 modules, i = 1
            // gives 7919 % 500 = 419 and i = 2 gives 338. At these sizes the product stays far
            // below the 32-bit limit.
            m.Libelle = QStringLiteral("Module %1").arg(i * 7919 % ANombre);
            m.Code = QStringLiteral("M%1").arg(i);
            m.Proprietaire = i % 2 == 0 ? copieDupont : 0;
            const uint32_t n = B.Base->XiModule()->CreerCS(m);
            P.MarquerExtrait(TypeEnsembleExtraits::Modules, n, true);
            // The module itself is already created and extracted; only its relation is skipped.
            // Module 29 stays unfiled, while module 23 goes to SousFamilles[23 % 20], the fourth.
            // With 500 modules this makes 450 relations.
            if (i % 10 == 9)
                continue;
            TypeRelationFamille r;
            r.NumeroElement = n;
            r.GenreFamille = TypeGenreFamilles::GF_Modules;
            r.NumeroFamille = Famille;
            r.NumeroSousFamille = SousFamilles[i % NombreSousFamillesModules];
            B.Base->XiRelationFamille()->CreerCS(r);
        }
        Visibilite.CalculerVisibilitesModules();
        Contexte.Rubriques = &Rubriques;
        // These callbacks capture this, so the object must keep its address: a copy or a move
        // would leave them pointing at the old one. BaseModules holds it through an owning pointer
        // for its whole life.
        Contexte.RubriqueDeployee = [this](uint32_t R) { return Rubriques.Deployees.count(R) != 0; };
        Contexte.ModuleVisibleSelonFiltrage = [this](uint32_t M) { return Visibilite.ModuleEstVisibleSelonFiltrage(M); };
        Contexte.Visible = [this](uint32_t M) { return Visibilite.ModuleEstVisible(M); };
        TGenreTableModules::CompleterContexte(Contexte);
    }
    // Initialiser is given the family's Ident, which is read from the record here; Famille holds
    // the record's number.
    uint32_t IdentFamille() const { return B.Base->XiFamille()->Get(Famille).Ident; }

    // The declaration order matters, since members are initialised from top to bottom: Profs needs
    // Env, Dupont needs Env and Profs, Visibilite needs the base and Preferences, C needs the base
    // and P, and Contexte needs C. Moving one above what it uses would read an object not yet
    // built.
    test::TBaseEssaiVide B;
    test::TEnvironnementUtilisateursEssai Env;
    uint32_t Profs = Env.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif,
                                DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    uint32_t Dupont = Env.Utilisateur(QStringLiteral("dupont"), Profs);
    TPreferencesVisibilite Preferences;
    TVisibiliteModules Visibilite{*B.Base, Preferences, [] { return true; }};
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*B.Base, P, {}};
    TContexteAffichageListeModule Contexte{C};
    TRubriquesModulesBanc Rubriques;
    uint32_t Famille = 0;
    std::vector<uint32_t> SousFamilles;
};

// Keeps the last base built, because the library may call a bench function several times while it
// looks for an iteration count, and filling 5,000 modules each time would be slow. Asking for
// another size replaces the base, so a reference from an earlier call must not be kept.
TBaseModules& BaseModules(uint32_t ANombre)
{
    static Possede<TBaseModules> base;
    static uint32_t taille = 0;
    if (!base || taille != ANombre) {
        // The old base must be gone before the new one is built. A plain assignment would
        // construct the new one first, and two would be open at once.
        base.reset();
        base = FairePossede<TBaseModules>(ANombre);
        taille = ANombre;
    }
    return *base;
}

void BM_PremiersDrapeaux(benchmark::State& state)
{
    TBaseModules& b = BaseModules(uint32_t(state.range(0)));
    for (auto _ : state) {
        // Emptying is part of each timed pass; without it, passes after the first would start from
        // flags already computed.
        b.Visibilite.Vider();
        b.Visibilite.CalculerVisibilitesModules();
        benchmark::DoNotOptimize(b.Visibilite.Enregistrements().size());
    }
}

void BM_TableGroupee(benchmark::State& state)
{
    TBaseModules& b = BaseModules(uint32_t(state.range(0)));
    // The base is shared with the other benches, so the flags are rebuilt here rather than relying
    // on what an earlier bench left.
    b.Visibilite.Vider();
    b.Visibilite.CalculerVisibilitesModules();
    const TEnsembleColonnesLignes colonnes{TypeColonneModule::ColModuleCode, TypeColonneModule::ColModuleLibelle,
                                           TypeColonneModule::ColModuleFamille, TypeColonneModule::ColModuleVisible};
    // The list is constructed once, outside the loop: only the repeated Initialiser and the
    // reading of the row count are timed.
    TAffichageListeModule liste(TypeColonneModule::ColModuleLibelle, colonnes, b.Contexte);
    for (auto _ : state) {
        liste.Initialiser(b.IdentFamille(), 1, true, false);
        benchmark::DoNotOptimize(liste.NombreArticlesVisibles());
    }
    state.counters["lignes"] = double(liste.NombreArticlesVisibles());
}

void BM_EcrireLireBloc(benchmark::State& state)
{
    TBaseModules& b = BaseModules(uint32_t(state.range(0)));
    b.Visibilite.Vider();
    b.Visibilite.CalculerVisibilitesModules();
    // A second object over the same base and preferences receives what is read, so b.Visibilite
    // stays intact and writes the same block at each pass.
    TVisibiliteModules relue{*b.B.Base, b.Preferences, [] { return true; }};
    for (auto _ : state) {
        test::FluxBinaire f;
        b.Visibilite.Ecrire(f.F);
        // Writing leaves the stream at its end; without rewinding, Lire would find nothing to
        // read.
        f.Rembobiner();
        relue.Vider();
        benchmark::DoNotOptimize(relue.Lire(f.F));
    }
}

BENCHMARK(BM_PremiersDrapeaux)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableGroupee)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcrireLireBloc)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both sizes of each bench differ by 10, and the time may grow by 12 at most: 3 ms for 500
    // modules allows 36 ms for 5,000.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_PremiersDrapeaux", 12, 10},
                                                  {"BM_TableGroupee", 12, 10},
                                                  {"BM_EcrireLireBloc", 12, 10}});
}

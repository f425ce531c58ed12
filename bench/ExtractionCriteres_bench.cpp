// The extraction of courses by criteria on generated bases (test::TBaseEssaiGeneree, seed 1) of
// about 5,000, 10,000 and 20,000 courses, with every criterion of the dialog set, each to a
// value most courses meet so that the tests run to the last one (weeks, duration, subjects,
// states, types, sub-families, groupings, weighting, owner, access, teachers and classes, a time
// range over the whole week, every site and no site, three teachers of the sheet with "Au moins une"); and the
// table of the colours used by 1,000 and 2,000 subjects. Each doubling should cost about x2
// (x2.2 at most); the counter "par_cours" is the time per course.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_extraction_criteres.

#include "business/sites/Module.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/extraction/CouleursUtilisees.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/extraction/ExtractionCoursCriteres.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <set>

namespace {

using namespace orv;

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours) { return test::BaseGenereeUnique(ACours * 7 / 2); }

// Gives every course an owner and files every other course under a sub-family; answers the
// criteria that let most courses reach the last test.
TCriteresExtractionCours PreparerCriteres(test::TBaseEssaiGeneree& g)
{
    TBaseXiOV& b = *g.Base;
    TypeFamille f;
    b.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("Niveaux");
    f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
    const uint32_t famille = b.XiFamille()->CreerCS(f);
    TypeSousFamille s;
    b.XiSousFamille()->InitialiserArticle(s);
    s.NumeroFamille = famille;
    s.Nom = QStringLiteral("Licence");
    const uint32_t licence = b.XiSousFamille()->CreerCS(s);

    TypeCopieUtilisateur u;
    b.XiCopieUtilisateur()->InitialiserArticle(u);
    u.Nom = QStringLiteral("planificateur");
    const uint32_t proprietaire = b.XiCopieUtilisateur()->CreerCS(u);
    u.Nom = QStringLiteral("invite");
    const uint32_t invite = b.XiCopieUtilisateur()->CreerCS(u);
    TCriteresExtractionCours k;
    std::set<uint32_t> matieres;
    size_t i = 0;
    for (uint32_t n : b.XiCours()->NumerosArticles()) {
        TypeCours c = b.XiCours()->Get(n);
        c.Proprietaire = proprietaire;
        b.XiCours()->ModifierArticle(n, c);
        k.TypologiesChoisies.insert(c.NumeroTypologie);
        k.RegroupementsChoisis.insert(c.NumeroRegroupement);
        matieres.insert(c.NumeroMatiere);
        if (i++ % 2 == 0) {
            TypeRelationFamille r;
            r.NumeroElement = n;
            r.GenreFamille = TypeGenreFamilles::GF_Cours;
            r.NumeroFamille = famille;
            r.NumeroSousFamille = licence;
            b.XiRelationFamille()->CreerCS(r);
        }
    }
    k.DomaineExtraction = test::TBaseEssaiVide::Semaines(1, 40);
    k.AvecDuree = false;
    k.AvecTypologies = k.AvecRegroupements = k.AvecPonderation = k.AvecFamilles = true;
    k.SousFamillesChoisies = {licence};
    k.NomProprietaire = QStringLiteral("planificateur");
    k.UtilisateurAcces = invite;
    k.NombreMinProfesseurs = 1;
    k.Fiche.Rubriques.push_back({TypeGenreRubrique::RubMatiere, 0});
    for (uint32_t m : matieres)
        k.Fiche.Rubriques.push_back({TypeGenreRubrique::RubMatiere, m});
    k.Fiche.Rubriques.push_back({TypeGenreRubrique::RubProfesseur, 0});
    for (size_t p = 0; p < 3 && p < g.Professeurs.size(); ++p)
        k.Fiche.Rubriques.push_back({TypeGenreRubrique::RubProfesseur, g.Professeurs[p]});
    const uint32_t places = b.ParametresTemps()->PlacesParSemaine();
    k.Fiche.DisponibilitesFiche.assign(size_t(NombreMotsBitSet(int32_t(places))), BitSet{0xFFFFFFFFu});
    k.Sites.AjouterSiteExtraction(0);
    for (uint32_t site : b.XiSite()->NumerosArticles())
        k.Sites.AjouterSiteExtraction(site);
    k.Sites.SetSansSiteExtraction(true);
    b.XiPonderation()->_Courant()->Acceder(b.XiCours()->Get(b.XiCours()->NumerosArticles().front()).NumeroPonderation);
    return k;
}

void BM_ExtraireCoursSelonCriteres(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    test::TExtractionEssai<test::TParametresUtilisateurEssai> e(*g.Base);
    // The benchmark is run more than once on the same base: it is prepared once.
    static const void* preparee = nullptr;
    static size_t taille = 0;
    static TCriteresExtractionCours preparees;
    if (preparee != g.Base || taille != g.Cours.size()) {
        preparees = PreparerCriteres(g);
        preparee = g.Base;
        taille = g.Cours.size();
    }
    TCriteresExtractionCours criteres = preparees;
    TExtractionCoursCriteres x(e.Contexte, criteres);
    for (auto _ : state)
        x.ExtraireCoursSelonCriteres();
    size_t extraits = 0;
    for (uint32_t n : g.Base->XiCours()->NumerosArticles())
        extraits += g.Base->XiCours()->Get(n).EstExtrait ? 1 : 0;
    state.counters["cours"] = double(g.Cours.size());
    state.counters["extraits"] = double(extraits);
    state.counters["par_cours"] = benchmark::Counter(double(g.Cours.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TableDesCouleurs(benchmark::State& state)
{
    test::TBaseEssaiVide base;
    const int32_t palette[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0x96C8FF, 0x00FFFF, 0xFF00FF, 0x400080};
    for (int64_t i = 0; i < state.range(0); ++i) {
        const uint32_t n = base.Matiere(QStringLiteral("Matière %1").arg(i));
        TypeMatiere m = base.Base->XiMatiere()->Get(n);
        // Forty colours: eight hues, five shades each.
        m.CouleurMatiere = palette[i % 8] ^ int32_t((i / 8) % 5 * 0x101010);
        base.Base->XiMatiere()->ModifierArticle(n, m);
    }
    size_t lignes = 0;
    for (auto _ : state)
        lignes = ConstruireCouleursUtilisees(*base.Base)->NombreArticles();
    state.counters["couleurs"] = double(lignes);
}

BENCHMARK(BM_ExtraireCoursSelonCriteres)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableDesCouleurs)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The sites of the courses are read through the sites of the base, as in the program.
    InitialiserModule_business_sites();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ExtraireCoursSelonCriteres", 2.2, 2},
                                                  {"BM_TableDesCouleurs", 2.2, 2}});
}

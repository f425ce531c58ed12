// The reports on courses over the generated base (test::BaseGenereeUnique, about 3.5 relations a
// course, every course placed on weeks 1 to 52, 40 subjects given in turn), 500 and 5,000
// courses, the print period the whole year; row building and page layout measured apart.
//   - special states: every course chosen, their rows built as a print builds them (the courses
//     considered, for a teacher's absence the teachers of those courses each absent all year,
//     then the rows over the base's texts, pages of the report's own lines); three layouts: a
//     teacher's absence as a list, a timetable change as a list, a timetable change one course a
//     page. Then those rows laid out (every page drawn on the recording target), their column
//     widths measured on the report's measuring canvas in each run or once before ("largeurs");
//   - weekly hours by subject: the values of every class, one computation per class (one list a
//     promotion) or one for all classes (one list), then the same lists laid out (the subject
//     column fixed, 52 week columns and the total walked over the pages) on the recording
//     target, each list handed values computed beforehand so that the layout is measured alone.
// The rows of a course depend on that course alone and the values of a class on its courses (and
// the base's 40 subjects): at most x12 for x10 courses. Measured (Release, load about 5): rows
// 33 to 55 us a course, x9.0 to x11.1; list pages about 4.7 ms each, one-course pages 0.32 ms,
// both x10; the single weekly-hours list of every class x13 (its title names every class and is
// wrapped on each page); the figures are in docs/measured.md.
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_rapports_cours.

#include "business/testing/GenerateurBaseEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/ImprimableEtatsParticuliers.h"
#include "screens/impression/rapports/ImprimableOccupationMatiere.h"
#include "screens/impression/rapports/LignesEtatsParticuliers.h"
#include "screens/impression/rapports/MondeImpressionOccupationMatiere.h"
#include "screens/impression/rapports/ReglagesEtatsParticuliers.h"
#include "screens/impression/rapports/TextesEtatsParticuliers.h"
#include "screens/impression/rapports/ValeursOccupationMatiere.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"
#include "RapportsBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <map>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t KMatieres = 40;

TypeDomaine AnneeBanc()
{
    return test::TRemplissageBaseEssai::Semaines(1, 52);
}

// The generated base of that many courses, its courses given the 40 subjects in turn; made again
// (and its subjects given again) when another size is asked.
test::TBaseEssaiGeneree& BaseRapports(uint32_t ACours)
{
    static uint32_t prete = 0;
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(ACours * 7 / 2);
    if (prete != ACours) {
        std::vector<uint32_t> matieres;
        for (uint32_t i = 0; i < KMatieres; ++i)
            matieres.push_back(g.Matiere(QStringLiteral("Matière %1").arg(i + 1, 2, 10, QLatin1Char('0'))));
        for (size_t i = 0; i < g.Cours.size(); ++i) {
            TypeCours c = g.Base->XiCours()->Get(g.Cours[i]);
            c.NumeroMatiere = matieres[i % KMatieres];
            (void)g.Base->XiCours()->ModifierArticle(g.Cours[i], c);
        }
        prete = ACours;
    }
    return g;
}

using bench::IdentiteBanc;
using bench::MesurerPagesImprimees;
using bench::TServicesBanc;

void CompterParCours(benchmark::State& AEtat, size_t ACours)
{
    bench::CompterParUnite(AEtat, ACours, "cours", "par_cours");
}

// ---- Special states

// Arguments: courses, kind (0 a teacher's absence, 3 a timetable change), one course a page.
TReglagesEtatParticulier ReglagesEtatsBanc(const benchmark::State& AEtat)
{
    TReglagesEtatParticulier r;
    r.Etat = TypeEtatAImprimer(AEtat.range(1));
    r.AvecUnCoursParPage = AEtat.range(2) != 0;
    r.Periode = AnneeBanc();
    return r;
}

// The report of the special states on the recording target, its lines per page measured.
struct TRapportEtatsBanc
{
    explicit TRapportEtatsBanc(const TReglagesEtatParticulier& AReglages)
    {
        Rapport.CreerPatience = {};
        Rapport.Options().AvecDate = false;
        Imprimable = &Rapport.CreerImprimable<TImprimableEtatsParticuliers>();
        Rapport.GetOptionsImprimable().Titre = TitreEtatParticulier(AReglages.Etat);
        Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleImprimante);
        Rapport.GetOptionsOldImprimable().NombreLignesFixes = 1;
        Rapport.RecupereInfosBande();
    }
    int32_t LignesParPage() { return Rapport.GetOptionsOldImprimable().NombreLignesParPage; }

    TServicesBanc Services;
    TRapportOldListeOV Rapport{IdentiteBanc(), Services.Services()};
    test::TCibleEnregistreuse Cible{Rapport};
    TImprimableEtatsParticuliers* Imprimable = nullptr;
};

// The rows as a print makes them: the courses considered among those chosen, the absent teachers
// (each over the whole period), the rows over the base's texts.
void RemplirEtatsBanc(TTableEtatsParticuliers& ATable, const TBaseXiOV& ABase, const std::vector<uint32_t>& AChoisis,
                      const TReglagesEtatParticulier& AReglages, const TypeLibellesAffichage& ALibelles,
                      int32_t ALignesParPage)
{
    const std::vector<uint32_t> cours = CoursEtatsParticuliers(ABase, AChoisis, AReglages.Periode);
    std::vector<TEnseignantAbsent> absents;
    if (AReglages.Etat == TypeEtatAImprimer::AbsenceEnseignant)
        for (TEnseignantDesCours& e : EnseignantsDesCours(ABase, cours, ALibelles))
            absents.push_back({e.Nom, std::move(e.Cours), AReglages.Periode});
    TTextesEtatsParticuliersBase textes(ABase, ALibelles, AReglages.Periode);
    RemplirLignesEtatsParticuliers(ATable, AReglages, cours, absents, textes, ALignesParPage);
}

// The widths on the report's measuring canvas, as the dialog measures them before printing.
TLargeursEtatsParticuliers LargeursEtatsBanc(TRapportEtatsBanc& ABanc, const TTableEtatsParticuliers& ATable,
                                             const TReglagesEtatParticulier& AReglages)
{
    TRapportOldListeOV& rapport = ABanc.Rapport;
    rapport.PreparerCanvasTest();
    const auto mesure = [&rapport](const QString& ATexte, bool AGras) -> long double {
        TCanevasImp* c = rapport.GetCanvasTest();
        if (!c)
            return 0;
        const TFontStyles avant = c->Police.Style;
        c->Police.Style = AGras ? TFontStyles(fsBold) : TFontStyles(0);
        const long double l = rapport.LargeurTexteTest(ATexte);
        c->Police.Style = avant;
        return l;
    };
    TLargeursEtatsParticuliers l =
        LargeursEtatsParticuliers(ATable, AReglages, ABanc.Imprimable->LargeurBande() * 10, mesure);
    rapport.LibererCanvasTest();
    return l;
}

void BM_LignesEtatsParticuliers(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseRapports(uint32_t(AEtat.range(0)));
    const TReglagesEtatParticulier reglages = ReglagesEtatsBanc(AEtat);
    const TypeLibellesAffichage libelles = LibellesAffichageParDefaut();
    TRapportEtatsBanc rapport(reglages);
    const int32_t parPage = rapport.LignesParPage();
    TTableEtatsParticuliers table;
    for (auto _ : AEtat) {
        RemplirEtatsBanc(table, *g.Base, g.Cours, reglages, libelles, parPage);
        benchmark::DoNotOptimize(table.Nombre());
    }
    if (table.Nombre() == 0)
        AEtat.SkipWithError("aucune ligne");
    AEtat.counters["lignes"] = double(table.Nombre());
    AEtat.counters["lignes_page"] = double(parPage);
    CompterParCours(AEtat, g.Cours.size());
}

void BM_PagesEtatsParticuliers(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseRapports(uint32_t(AEtat.range(0)));
    const TReglagesEtatParticulier reglages = ReglagesEtatsBanc(AEtat);
    const TypeLibellesAffichage libelles = LibellesAffichageParDefaut();
    TRapportEtatsBanc banc(reglages);
    TTableEtatsParticuliers table;
    RemplirEtatsBanc(table, *g.Base, g.Cours, reglages, libelles, banc.LignesParPage());
    TRapportOldListeOV& rapport = banc.Rapport;
    const bool avecLargeurs = AEtat.range(3) != 0;
    banc.Imprimable->Init(table, reglages, LargeursEtatsBanc(banc, table, reglages));
    size_t pages = 0;
    for (auto _ : AEtat) {
        if (avecLargeurs)
            banc.Imprimable->Init(table, reglages, LargeursEtatsBanc(banc, table, reglages));
        if (!rapport.LancementImpression(false, table.Nombre()))
            AEtat.SkipWithError("pages non faites");
        AEtat.PauseTiming();
        pages = banc.Cible.Pages.size();
        banc.Cible.Pages.clear();
        banc.Cible.Documents.clear();
        AEtat.ResumeTiming();
    }
    AEtat.counters["lignes"] = double(table.Nombre());
    AEtat.counters["pages"] = double(pages);
    CompterParCours(AEtat, g.Cours.size());
}

void ArgumentsEtats(benchmark::internal::Benchmark* ABanc)
{
    ABanc->ArgNames({"cours", "etat", "parpage"});
    for (const int64_t cours : {500, 5000}) {
        ABanc->Args({cours, int64_t(TypeEtatAImprimer::AbsenceEnseignant), 0});
        ABanc->Args({cours, int64_t(TypeEtatAImprimer::ChangementHoraire), 0});
        ABanc->Args({cours, int64_t(TypeEtatAImprimer::ChangementHoraire), 1});
    }
    ABanc->Unit(benchmark::kMillisecond);
}

// The same, the pages laid out with their widths measured (1) or with the widths measured once
// before (0).
void ArgumentsPagesEtats(benchmark::internal::Benchmark* ABanc)
{
    ABanc->ArgNames({"cours", "etat", "parpage", "largeurs"});
    for (const int64_t cours : {500, 5000})
        for (const int64_t largeurs : {1, 0}) {
            ABanc->Args({cours, int64_t(TypeEtatAImprimer::AbsenceEnseignant), 0, largeurs});
            ABanc->Args({cours, int64_t(TypeEtatAImprimer::ChangementHoraire), 0, largeurs});
            ABanc->Args({cours, int64_t(TypeEtatAImprimer::ChangementHoraire), 1, largeurs});
        }
    ABanc->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LignesEtatsParticuliers)->Apply(ArgumentsEtats);
BENCHMARK(BM_PagesEtatsParticuliers)->Apply(ArgumentsPagesEtats);

// ---- Weekly hours by subject

// A copy of computed values (they own their subjects' values).
TOccupationMatiere CopieOccupation(const TOccupationMatiere& AValeurs)
{
    TOccupationMatiere r;
    for (int32_t i = 0; i < AValeurs.Matieres.Nombre(); ++i) {
        const TValeursOccupationMatiere& v = *AValeurs.Matieres.Element(i);
        TValeursOccupationMatiere& copie = r.Matieres.Ajouter(v.FMatiere);
        copie.FTotalDomaine = v.FTotalDomaine;
        copie.FMatiereHebdo = v.FMatiereHebdo;
    }
    r.TotalHebdo = AValeurs.TotalHebdo;
    r.TotalGeneral = AValeurs.TotalGeneral;
    return r;
}

// The values of every class, one computation per class or one for all; the rows they give.
int32_t CalculerOccupationBanc(test::TBaseEssaiGeneree& AG, bool AParPromotion,
                               std::map<std::vector<uint32_t>, TOccupationMatiere>* AGardees = nullptr)
{
    std::vector<std::vector<uint32_t>> listes;
    if (AParPromotion)
        for (const uint32_t c : AG.Classes)
            listes.push_back({c});
    else
        listes.push_back(AG.Classes);
    int32_t lignes = 0;
    for (std::vector<uint32_t>& promotions : listes) {
        TOccupationMatiere o = CalculerOccupationMatiere({*AG.Base, promotions, AnneeBanc()});
        lignes += o.Matieres.Nombre() + 1;
        if (AGardees)
            (*AGardees)[std::move(promotions)] = std::move(o);
    }
    return lignes;
}

void BM_ValeursOccupationMatiere(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseRapports(uint32_t(AEtat.range(0)));
    const bool parPromotion = AEtat.range(1) != 0;
    int32_t lignes = 0;
    for (auto _ : AEtat) {
        lignes = CalculerOccupationBanc(g, parPromotion);
        benchmark::DoNotOptimize(lignes);
    }
    AEtat.counters["classes"] = double(g.Classes.size());
    AEtat.counters["lignes"] = double(lignes);
    CompterParCours(AEtat, g.Cours.size());
}

void BM_PagesOccupationMatiere(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseRapports(uint32_t(AEtat.range(0)));
    const bool parPromotion = AEtat.range(1) != 0;
    std::map<std::vector<uint32_t>, TOccupationMatiere> gardees;
    const int32_t lignes = CalculerOccupationBanc(g, parPromotion, &gardees);
    TBaseXiOV& base = *g.Base;
    TSourceOccupationMatiere source;
    source.Calculer = [&gardees](const std::vector<uint32_t>& APromotions, const TypeDomaine&) {
        const auto it = gardees.find(APromotions);
        return it != gardees.end() ? CopieOccupation(it->second) : TOccupationMatiere{};
    };
    source.NomPromotion = [&base](uint32_t P) {
        TypeRessource r;
        return base.XiRessource()->TryGet(P, r) ? r.Nom : QString();
    };
    source.NomDocument = source.NomPromotion;
    source.NomMatiere = [&base](uint32_t M) {
        TypeMatiere m;
        return base.XiMatiere()->TryGet(M, m) ? m.Libelle : QString();
    };
    source.PremiereDate = base.ParametresTemps()->PremiereDate();

    TServicesBanc services;
    TRapportListeOV rapport(IdentiteBanc(), services.Services());
    rapport.CreerPatience = {};
    rapport.Options().AvecDate = false;
    auto& imprimable = rapport.CreerImprimable<TImprimableOccupationMatiere>(source);
    imprimable.OptionsOccupation().FUneListeParDiplome = parPromotion;
    rapport.GetOptionsImprimable().Titre = QStringLiteral("Volume horaire par matière et par semaine");
    imprimable.Init(g.Classes, AnneeBanc());
    const size_t pages = MesurerPagesImprimees(AEtat, rapport);
    AEtat.counters["classes"] = double(g.Classes.size());
    AEtat.counters["lignes"] = double(lignes);
    AEtat.counters["pages"] = double(pages);
    CompterParCours(AEtat, g.Cours.size());
}

void ArgumentsOccupation(benchmark::internal::Benchmark* ABanc)
{
    ABanc->ArgNames({"cours", "parpromotion"})->ArgsProduct({{500, 5000}, {1, 0}})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ValeursOccupationMatiere)->Apply(ArgumentsOccupation);
BENCHMARK(BM_PagesOccupationMatiere)->Apply(ArgumentsOccupation);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::test::ChargerPolicesImpressionEssai();
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_LignesEtatsParticuliers", 12, 10}, {"BM_ValeursOccupationMatiere", 12, 10}});
}

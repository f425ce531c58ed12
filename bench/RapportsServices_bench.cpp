// The teacher service report and the occupancy-rate report, 100 and 1,000 resources; line
// building and page layout measured apart.
//   - teacher services: the services display given as rows (LectureServicesEssai.h) of the
//     generated base's teachers, each a teacher row, a subject group and three courses, with a
//     subject family of 12 sub-families printed as mobile columns (bands of 5, 5 and 2: three
//     horizontal pages). "Lignes": the print list prepared from the display, the mobile columns
//     and the printed lines (each vertical page once a band, the totals and the fillers). "Pages":
//     those lines laid out (every page drawn on the recording target);
//   - occupancy rate: the occupancy model of the generated base's rooms computed once over 40
//     weeks (TModeleOccupation, as the display computes it), read as the program reads it.
//     "Liste": the printed list made as a print makes it (every room's period and 40 weekly
//     texts, the weekly totals over the rooms printed); "Pages": the list laid out (the name column
//     fixed, the 40 weeks and the total walked over the pages).
// Lines, lists and pages grow with the resources alone: at most x12 for x10. Measured (Release,
// load about 20): lines 12 to 14 us a teacher, x11.2; their pages 3.6 to 4.1 ms each, x11.1; the
// occupancy list 57 us a room, x10.4; its pages 6.1 to 7.5 ms each, x11.1; the figures are in
// docs/measured.md.
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_rapports_services.

#include "business/testing/GenerateurBaseEssai.h"
#include "controls/skin/JeuxCouleurs.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "screens/impression/rapports/ColonnesImpressionService.h"
#include "screens/impression/rapports/ImprimableService.h"
#include "screens/impression/rapports/ImprimableTauxOccupation.h"
#include "screens/impression/rapports/LectureServicesEssai.h"
#include "screens/impression/rapports/LectureTauxOccupation.h"
#include "screens/impression/rapports/LignesService.h"
#include "screens/impression/rapports/ListeTauxOccupation.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"
#include "RapportsBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr int32_t KSousFamilles = 12;
constexpr int32_t KLignesFixesService = 3;
constexpr uint32_t KSemaines = 40;

// The generated base with that many teachers and rooms (about 10 courses each); made again when
// another size is asked.
test::TBaseEssaiGeneree& BaseServices(uint32_t ARessources)
{
    static std::unique_ptr<test::TBaseEssaiGeneree> base;
    static uint32_t taille = 0;
    if (taille != ARessources) {
        base.reset();
        test::TypeTaillesBaseGeneree t;
        t.NombreRelationsVisees = ARessources * 10 * 7 / 2;
        t.NombreProfesseurs = ARessources;
        t.NombreSalles = ARessources;
        t.NombreClasses = ARessources / 2;
        base = std::make_unique<test::TBaseEssaiGeneree>(t);
        taille = ARessources;
    }
    return *base;
}

QString NomRessource(const TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    return ABase.XiRessource()->TryGet(ARessource, r) ? r.Nom : QString();
}

using bench::IdentiteBanc;
using bench::MesurerPagesImprimees;
using bench::TServicesBanc;

void CompterParRessource(benchmark::State& AEtat, size_t ARessources)
{
    bench::CompterParUnite(AEtat, ARessources, "ressources", "par_ressource");
}

// ---- Teacher services

// The display's rows: per teacher its row, a subject group and three courses, each course with
// its hours in every sub-family of the family.
struct TServicesAffiches
{
    explicit TServicesAffiches(const test::TBaseEssaiGeneree& AG)
    {
        TFamilleServiceLue f{7, QStringLiteral("Pôles"), true, {}};
        for (int32_t i = 1; i <= KSousFamilles; ++i)
            f.SousFamilles.push_back(QStringLiteral("Pôle %1").arg(i));
        Lecture.ListeFamilles = {f};
        for (const uint32_t p : AG.Professeurs) {
            const QString nom = NomRessource(*AG.Base, p);
            Lecture.Ajouter(1, nom);
            Lecture.Ajouter(2, nom).Textes.Matiere = QStringLiteral("Mathématiques");
            for (int32_t c = 1; c <= 3; ++c) {
                auto& l = Lecture.Ajouter(3, nom);
                l.Textes.Matiere = QStringLiteral("Mathématiques");
                l.Ressources[3] = QStringLiteral("BTS %1").arg(c);
                for (int32_t i = 1; i <= KSousFamilles; ++i)
                    l.SousFamilles[QStringLiteral("Pôles/Pôle %1").arg(i)] = QStringLiteral("%1h30").arg(c);
            }
        }
        Lecture.LigneTotaux.DureeEnseignee = QStringLiteral("9999h00");
        for (int32_t n = 1; n < NombreColonnesSP; ++n)
            Affichage.push_back({NomColonneSP(TypeColonneSP(n)), n <= int32_t(TypeColonneSP::DureeEnseignee)});
    }

    // The print list prepared from the display, the family's column chosen in it.
    void PreparerColonnes()
    {
        Colonnes = ColonnesServiceEnseignantParDefaut();
        PreparerColonnesServiceEnseignant(Colonnes, Affichage, Lecture, TypeFamilleServiceProf::AvecFamilleMatiere);
        for (TColonneServiceImp& c : Colonnes)
            if (c.NumeroFamille != 0)
                c.Visible = true;
    }
    void ConstruireLignes(int32_t ALignesParPage)
    {
        PreparerColonnes();
        Mobiles = ConstruireColonnesMobiles(Colonnes, Lecture.Familles(), Lecture.JoursFeriesComptes());
        Table = TTableImpressionService();
        TParametresLignesService p;
        p.LignesParPage = ALignesParPage;
        p.PositionDiplome = 3;
        p.LibelleTotaux = QStringLiteral("Totaux");
        ConstruireLignesService(Table, Lecture, Mobiles, p);
    }

    test::TLectureServicesEssai Lecture;
    TColonnesAffichageService Affichage;
    TColonnesServiceImp Colonnes;
    TColonnesMobilesService Mobiles;
    TTableImpressionService Table;
};

struct TRapportServicesBanc
{
    TRapportServicesBanc()
    {
        Rapport.CreerPatience = {};
        Rapport.Options().AvecDate = false;
        Imprimable = &Rapport.CreerImprimable<TImprimableService>();
        Rapport.GetOptionsImprimable().Titre = QStringLiteral("Services des enseignants");
        Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleImprimante);
        Rapport.GetOptionsOldImprimable().NombreLignesFixes = KLignesFixesService;
        Rapport.RecupereInfosBande();
    }
    int32_t LignesParPage() { return Rapport.GetOptionsOldImprimable().NombreLignesParPage; }

    TServicesBanc Services;
    TRapportOldListeOV Rapport{IdentiteBanc(), Services.Services()};
    test::TCibleEnregistreuse Cible{Rapport};
    TImprimableService* Imprimable = nullptr;
};

void BM_LignesServiceEnseignant(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseServices(uint32_t(AEtat.range(0)));
    TServicesAffiches services(g);
    TRapportServicesBanc banc;
    const int32_t parPage = banc.LignesParPage();
    for (auto _ : AEtat) {
        services.ConstruireLignes(parPage);
        benchmark::DoNotOptimize(services.Table.Nombre());
    }
    if (services.Mobiles.Colonnes.size() != size_t(KSousFamilles))
        AEtat.SkipWithError("colonnes mobiles");
    AEtat.counters["lignes"] = double(services.Table.Nombre());
    AEtat.counters["pages_hzt"] = double(services.Mobiles.NombrePagesHzt);
    CompterParRessource(AEtat, g.Professeurs.size());
}

void BM_PagesServiceEnseignant(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseServices(uint32_t(AEtat.range(0)));
    TServicesAffiches services(g);
    TRapportServicesBanc banc;
    services.ConstruireLignes(banc.LignesParPage());
    banc.Imprimable->Init({&services.Table, &services.Colonnes, &services.Mobiles, &services.Lecture, JeuxCouleursReference()});
    size_t pages = 0;
    for (auto _ : AEtat) {
        if (!banc.Rapport.LancementImpression(false, services.Table.Nombre()))
            AEtat.SkipWithError("pages non faites");
        AEtat.PauseTiming();
        pages = banc.Cible.Pages.size();
        banc.Cible.Pages.clear();
        banc.Cible.Documents.clear();
        AEtat.ResumeTiming();
    }
    AEtat.counters["lignes"] = double(services.Table.Nombre());
    AEtat.counters["pages"] = double(pages);
    AEtat.counters["par_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    CompterParRessource(AEtat, g.Professeurs.size());
}

// ---- Occupancy rate

TypeDomaine SemainesBanc()
{
    return test::TRemplissageBaseEssai::Semaines(1, KSemaines);
}

// The occupancy model of the rooms as the display computes it, read as the program reads it.
class TLectureTauxOccupationBanc final : public ILectureTauxOccupation
{
public:
    explicit TLectureTauxOccupationBanc(TBaseXiOV& ABase) : FBase(ABase), FModele(ABase)
    {
        FModele.Genre = TypeGenreListe::GL_Salle;
        TReglagesOccupation r;
        r.Domaine = SemainesBanc();
        FPret = FModele.CalculerOccupation(TContexteOccupation{r, {}, {}, [] {}});
    }
    bool Pret() const { return FPret; }
    const std::vector<uint32_t>& Ressources() const { return FModele.RessourcesListe(); }

    QString TitreGrille() const override { return QStringLiteral("Taux d'occupation des salles - toute la grille"); }
    QString NomRessource(uint32_t ARessource) const override { return ::NomRessource(FBase, ARessource); }
    QString TexteTotalDomaine(uint32_t ARessource) const override { return FModele.TexteOccupationPeriode(ARessource); }
    QString TexteSemaine(uint32_t ARessource, int32_t AColonne, bool& ACouleur) const override
    {
        return FModele.TexteOccupationSemaine(ARessource, uint32_t(AColonne), ACouleur);
    }
    void TotalHebdomadaire(uint32_t ASemaine, const std::vector<uint32_t>& ARessources, int64_t& ADisponibilite,
                           int64_t& ADureeCours) const override
    {
        FModele.CalculerTotalHebdomadaireDeLaSemainePourLesRessource(ASemaine, ARessources, ADisponibilite, ADureeCours);
    }
    bool SemaineFeriee(uint32_t) const override { return false; }
    TReglagesTauxOccupation Reglages() const override { return {}; }
    TDateTime PremiereDate() const override { return FBase.ParametresTemps()->PremiereDate(); }
    bool SemainesCalendaires() const override { return false; }
    TColor CouleurFonce() const override { return 0x00804000; }

private:
    TBaseXiOV& FBase;
    TModeleOccupation FModele;
    bool FPret = false;
};

void BM_ListeTauxOccupation(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseServices(uint32_t(AEtat.range(0)));
    const TLectureTauxOccupationBanc lecture(*g.Base);
    if (!lecture.Pret())
        AEtat.SkipWithError("occupation non calculée");
    for (auto _ : AEtat) {
        TListeTauxOccupation liste(lecture.Ressources(), SemainesBanc(), lecture);
        benchmark::DoNotOptimize(liste.Semaines().size());
    }
    CompterParRessource(AEtat, lecture.Ressources().size());
}

void BM_PagesTauxOccupation(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseServices(uint32_t(AEtat.range(0)));
    const TLectureTauxOccupationBanc lecture(*g.Base);
    if (!lecture.Pret())
        AEtat.SkipWithError("occupation non calculée");
    TServicesBanc services;
    TRapportListeOV rapport(IdentiteBanc(), services.Services());
    rapport.CreerPatience = {};
    rapport.Options().AvecDate = false;
    auto& imprimable = rapport.CreerImprimable<TImprimableTauxOccupation>(lecture);
    rapport.GetOptionsImprimable().Titre = QStringLiteral("Taux d'occupation des salles");
    imprimable.Init(lecture.Ressources(), TypeGenreRessource::Salle, SemainesBanc());
    const size_t pages = MesurerPagesImprimees(AEtat, rapport);
    AEtat.counters["pages"] = double(pages);
    AEtat.counters["par_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    CompterParRessource(AEtat, lecture.Ressources().size());
}

void ArgumentsRessources(benchmark::internal::Benchmark* ABanc)
{
    ABanc->ArgNames({"ressources"})->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LignesServiceEnseignant)->Apply(ArgumentsRessources);
BENCHMARK(BM_PagesServiceEnseignant)->Apply(ArgumentsRessources);
BENCHMARK(BM_ListeTauxOccupation)->Apply(ArgumentsRessources);
BENCHMARK(BM_PagesTauxOccupation)->Apply(ArgumentsRessources);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::test::ChargerPolicesImpressionEssai();
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_LignesServiceEnseignant", 12, 10},
                                      {"BM_PagesServiceEnseignant", 12, 10},
                                      {"BM_ListeTauxOccupation", 12, 10},
                                      {"BM_PagesTauxOccupation", 12, 10}});
}

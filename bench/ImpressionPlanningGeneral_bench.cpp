// The general planning print dialog writing PDF files, over a base of 400 teachers with ten
// courses a week each over weeks 1 to 36, in 150 classes and 120 rooms, Monday to Friday:
//   PlanningGeneralEnseignantsPdf: every teacher's day-by-day planning at L lines a grid (10, 40),
//                                  one grid of the five days, into one PDF file;
//   PlanningGeneralClassesPdf:     the same for the 150 classes at 10 lines a grid.
// The counter pages_par_seconde is the printed pages over the time of one print (read back from
// the file); premiere_page_ms the time of a print limited to the first grid's resources. The
// time should grow about linearly with the lines printed.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_planning_general.

#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"
#include "printing/grillesimprimees/Module.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "screens/impression/plannings/FicheImpressionPlanningGeneral.h"
#include "screens/impression/plannings/testing/MondeImpressionEmploiEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "ExecutionBancs.h"

#include "controls/cases/SXSkinRadioButton.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace orv;

constexpr uint32_t NombreClasses = 150;
constexpr uint32_t NombreProfesseurs = 400;
constexpr uint32_t NombreSalles = 120;
constexpr uint32_t CoursParSemaine = 10;

// One base at a time (a test base resets the process-wide state): made again when a size
// changes.
class TBasePlannings
{
public:
    TBasePlannings(uint32_t AProfesseurs, uint32_t ASalles)
    {
        using G = TypeGenreRessource;
        const uint32_t matiere = F.Matiere(QStringLiteral("Maths"));
        for (uint32_t c = 0; c < NombreClasses; ++c) {
            Classes.push_back(F.Ressource(G::Classe, QStringLiteral("Classe%1").arg(c, 3, 10, QLatin1Char('0'))));
            F.Relier(Classes.back(), Classes.back());
        }
        for (uint32_t s = 0; s < ASalles; ++s) {
            Salles.push_back(F.Salle(QStringLiteral("Salle%1").arg(s, 3, 10, QLatin1Char('0'))));
            F.Relier(Salles.back(), Salles.back());
        }
        const uint32_t p = F.Base->ParametresTemps()->PlacesParJour();
        const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 36);
        for (uint32_t i = 0; i < AProfesseurs; ++i) {
            const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Prof%1").arg(i, 4, 10, QLatin1Char('0')));
            F.Relier(prof, prof);
            Professeurs.push_back(prof);
            for (uint32_t k = 0; k < CoursParSemaine; ++k) {
                const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose,
                                               (k % 5) * p + (k / 5) * 8 + (i % 3) * 2, 4, semaines);
                TypeCours c = F.Base->XiCours()->Get(cours);
                c.NumeroMatiere = matiere;
                F.Base->XiCours()->ModifierCS(cours, c);
                F.RelationCours(cours, prof, semaines);
                F.RelationCours(cours, Classes[(i * CoursParSemaine + k) % NombreClasses], semaines);
                F.RelationCours(cours, Salles[(i + k) % ASalles], semaines);
            }
        }
    }

    // The rows of a resource list in the order given.
    std::vector<test::TLigneEssai> Lignes(const std::vector<uint32_t>& ARessources) const
    {
        std::vector<test::TLigneEssai> r;
        for (const uint32_t n : ARessources)
            r.push_back({n, F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(n, n)});
        return r;
    }

    test::TBaseEssaiVide F;
    std::vector<uint32_t> Classes, Salles, Professeurs;
};

TBasePlannings& Base(uint32_t AProfesseurs, uint32_t ASalles)
{
    static Possede<TBasePlannings> base;
    static std::pair<uint32_t, uint32_t> taille;
    if (!base || taille != std::pair(AProfesseurs, ASalles)) {
        base.reset();
        base = FairePossede<TBasePlannings>(AProfesseurs, ASalles);
        taille = {AProfesseurs, ASalles};
    }
    return *base;
}

// The world of the dialogs over the bench base: every resource of the list printed, weeks 1 to
// 36, the PDF file written into a folder of its own without a question.
struct TMondeBanc
{
    TMondeBanc(TypeGenreListe AGenre, TypeListeImp AListe, const std::vector<test::TLigneEssai>& ALignes)
    {
        Monde.Genre = AGenre;
        Monde.FListes.Lignes[AListe] = ALignes;
        Monde.Domaine = test::TRemplissageBaseEssai::Semaines(1, 36);
        Monde.FDialogues.DossierChoisi = Dossier.path();
        Monde.FDialogues.NomChoisi = QStringLiteral("banc");
        Monde.Communes.RepertoirePDF = Dossier.path();
    }

    template <class TFiche>
    void Preparer(TFiche& AFiche, const QStringList& AIds, const QString& ACle)
    {
        AFiche.Init(AIds, &Reglages, nullptr, ACle);
        AFiche.Preparer();
        AFiche.FrameChoixDonnees()->RadioButtonTout->SetChecked(true);
        AFiche.FrameCible()->RBCiblePDF->SetChecked(true);
        auto* pdf = static_cast<TCibleRapportPDF*>(AFiche.Cibles()->GetCible(TypeCibleRapport::impCiblePDF));
        pdf->OptionsPDF().Repertoire = Dossier.path();
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        pdf->OptionsPDF().UnDocumentParRessource = false;
    }

    // The pages of the files written, which are then removed.
    int32_t PagesEcrites()
    {
        int32_t pages = 0;
        QDir dossier(Dossier.path());
        for (const QString& nom : dossier.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            pages += test::NombrePagesPdf(dossier.filePath(nom));
            dossier.remove(nom);
        }
        return pages;
    }

    QTemporaryDir Dossier;
    test::TMondeImpressionEmploiCode Monde;
    TProprietes Reglages;
};

void Compter(benchmark::State& AEtat, int32_t APages)
{
    AEtat.counters["pages"] = double(APages);
    AEtat.counters["pages_par_seconde"] =
        benchmark::Counter(double(APages) * double(AEtat.iterations()), benchmark::Counter::kIsRate);
}

void Lancer(benchmark::State& AEtat, TypeGenreListe AGenre, TypeListeImp AListe, const std::vector<uint32_t>& ARessources,
            const QString& AOnglet, const QString& ACle, int32_t ALignes)
{
    TBasePlannings& b = Base(NombreProfesseurs, NombreSalles);
    TMondeBanc banc(AGenre, AListe, b.Lignes(ARessources));
    TFicheImpressionPlanningGeneral fiche(banc.Monde, *b.F.Base, nullptr, nullptr);
    banc.Preparer(fiche, {AOnglet, QStringLiteral("PLANNINGRESSNG")}, ACle);
    TOptionsImprimablePlanning& options = fiche.OptionsPlanning();
    options.JoursPlanning = TypeEnsembleJoursOV{1, 2, 3, 4, 5};
    options.GrilleAImprimer = TOptionsImprimablePlanning::TypeGrilleImprimer::impUneGrilleDeJours;
    options.SansEnchainement = false;
    options.NbTranchesParGrille = ALignes;
    int32_t pages = 0;
    for (auto _ : AEtat) {
        fiche.ApercuOuImprimer(false);
        AEtat.PauseTiming();
        pages = banc.PagesEcrites();
        AEtat.ResumeTiming();
    }
    Compter(AEtat, pages);
    // The first page alone: the resources of one grid.
    TMondeBanc premiere(AGenre, AListe,
                        b.Lignes(std::vector<uint32_t>(ARessources.begin(),
                                                       ARessources.begin() + std::min<size_t>(size_t(ALignes), ARessources.size()))));
    TFicheImpressionPlanningGeneral seule(premiere.Monde, *b.F.Base, nullptr, nullptr);
    premiere.Preparer(seule, {AOnglet, QStringLiteral("PLANNINGRESSNG")}, ACle);
    seule.OptionsPlanning().JoursPlanning = options.JoursPlanning;
    seule.OptionsPlanning().NbTranchesParGrille = ALignes;
    QElapsedTimer chrono;
    chrono.start();
    seule.ApercuOuImprimer(false);
    AEtat.counters["premiere_page_ms"] = double(chrono.elapsed());
    (void)premiere.PagesEcrites();
}

void BM_PlanningGeneralEnseignantsPdf(benchmark::State& AEtat)
{
    TBasePlannings& b = Base(NombreProfesseurs, NombreSalles);
    Lancer(AEtat, TypeGenreListe::GL_Professeur, TypeListeImp::Professeurs, b.Professeurs, QStringLiteral("PROFESSEURS"),
           QStringLiteral("ImpEnseignantPlanningGeneral"), int32_t(AEtat.range(0)));
}

void BM_PlanningGeneralClassesPdf(benchmark::State& AEtat)
{
    TBasePlannings& b = Base(NombreProfesseurs, NombreSalles);
    Lancer(AEtat, TypeGenreListe::GL_Classe, TypeListeImp::Promotions, b.Classes, QStringLiteral("CLASSES"),
           QStringLiteral("ImpDiplomePlanningGeneral"), 10);
}

BENCHMARK(BM_PlanningGeneralEnseignantsPdf)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanningGeneralClassesPdf)->Unit(benchmark::kMillisecond);

} // namespace


int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    if (!orv::test::ChargerPolicesImpressionEssai())
        return 1;
    orv::InitialiserModule_business_relations();
    orv::InitialiserModule_printing_grillesimprimees();
    // The lines of a grid grow x4: the time, about linear in them, at most x5.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_PlanningGeneralEnseignantsPdf", 5, 4}});
}

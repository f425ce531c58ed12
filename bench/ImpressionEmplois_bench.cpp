// The timetable print dialog's launch to PDF (screens/impression/emplois) over a base of N teachers (40,
// 400) with ten courses a week each over weeks 1 to 36, in 150 classes and 30 rooms:
//   LancementPDF:      the dialog shown over every teacher, its "Imprimer" to one PDF file in a
//                      folder of its own, one grid for the period a teacher, one or four grids a
//                      page (the second argument): the whole road of the button, options adapted
//                      and put back, pages generated and written;
//   InstantaneOptions: the options a run adapts taken and put back, alone.
// The counter pages_par_s is the printed pages per second: a teacher's grid holds the same
// courses whatever the number of teachers, so it should stay flat from 40 to 400 teachers (the
// launch's time near linear); par_instantane is the time of one snapshot and its restoring.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_emplois.

#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/communs/ListesImpressionEssai.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "screens/impression/emplois/FicheImpressionEmploi.h"
#include "screens/impression/emplois/InstantaneOptionsEmploi.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "printing/grillesimprimees/Module.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace orv;

constexpr uint32_t NombreClasses = 150;
constexpr uint32_t NombreSalles = 30;
constexpr uint32_t CoursParSemaine = 10;

// The base and what the dialog asks of it; one at a time (a test base resets the process-wide
// state): made again when the number of teachers changes.
class TMondeBanc : public IMondeImpressionEmploi
{
public:
    explicit TMondeBanc(uint32_t AProfesseurs)
    {
        using G = TypeGenreRessource;
        const uint32_t matiere = F.Matiere(QStringLiteral("Maths"));
        std::vector<uint32_t> classes, salles;
        for (uint32_t c = 0; c < NombreClasses; ++c) {
            classes.push_back(F.Ressource(G::Classe, QStringLiteral("Classe%1").arg(c, 3, 10, QLatin1Char('0'))));
            F.Relier(classes.back(), classes.back());
        }
        for (uint32_t s = 0; s < NombreSalles; ++s)
            salles.push_back(F.Salle(QStringLiteral("Salle%1").arg(s, 3, 10, QLatin1Char('0'))));
        const uint32_t p = F.Base->ParametresTemps()->PlacesParJour();
        const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 36);
        std::vector<test::TLigneEssai> lignes;
        for (uint32_t i = 0; i < AProfesseurs; ++i) {
            const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Prof%1").arg(i, 4, 10, QLatin1Char('0')));
            F.Relier(prof, prof);
            lignes.push_back({prof, F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(prof, prof)});
            for (uint32_t k = 0; k < CoursParSemaine; ++k) {
                const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose,
                                               (k % 5) * p + (k / 5) * 8 + (i % 3) * 2, 4, semaines);
                TypeCours c = F.Base->XiCours()->Get(cours);
                c.NumeroMatiere = matiere;
                F.Base->XiCours()->ModifierCS(cours, c);
                F.RelationCours(cours, prof, semaines);
                F.RelationCours(cours, classes[(i * CoursParSemaine + k) % NombreClasses], semaines);
                F.RelationCours(cours, salles[(i + k) % NombreSalles], semaines);
            }
        }
        FListes.Lignes[TypeListeImp::Professeurs] = std::move(lignes);
        FImprimante.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
        FImprimantes.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
        FDroits.ActivationImpressions = FDroits.ActivationGenerationPDF = true;
    }

    TypeGenreListe GenreListeCourant() const override { return TypeGenreListe::GL_Professeur; }
    IListesImpression* Listes() override { return &FListes; }
    TypeDroitsFonctionnels Droits() const override { return FDroits; }
    bool AvecEtudiantsSelectionnes() const override { return false; }
    TProprietes* ReglagesImpression(const QString&) override { return nullptr; }
    TypeDomaine DomaineAffichage() const override { return test::TRemplissageBaseEssai::Semaines(1, 36); }
    bool AvecSemainesCalendaires() const override { return false; }
    bool AvecSitesActifs() const override { return false; }
    IImprimanteCourante& Imprimante() override { return FImprimante; }
    const IImprimantes& Imprimantes() override { return FImprimantes; }
    IDialoguesCible& Dialogues() override { return FDialogues; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return FCommunes; }
    IEnvoiCourrielsImp* EnvoiCourriels() override { return nullptr; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }
    IPtr<IProgression> CreerPatience(const QString&) override { return {}; }
    std::optional<TFiguresRecapitulatifCFA> FiguresCFA(uint32_t) override { return std::nullopt; }
    TIdentiteRapportOV IdentiteRapport() const override { return test::IdentiteRapportEssai(); }
    TypeLibellesAffichage LibellesUtilisateur() const override { return {}; }
    TDateTime PremierJour() const override { return TDateTime(); }
    int32_t NombreSemaines() const override { return 36; }
    QStringList LibellesCalendriers() const override { return {}; }
    int32_t RangCalendrierCourant() const override { return -1; }
    void ChoisirCalendrier(TSXSkinObjetDomaine&, int32_t) override {}
    QString TexteSemaine(int32_t ASemaine) const override { return QString::number(ASemaine); }
    bool ParametrerCalendriers() override { return false; }

    test::TBaseEssaiVide F;

private:
    test::TListesEssai FListes;
    TypeDroitsFonctionnels FDroits;
    test::TImprimanteEssai FImprimante;
    test::TImprimantesEssai FImprimantes;
    test::TDialoguesCibleEssai FDialogues;
    TOptionsImpressionCommunOV FCommunes;
};

TMondeBanc& Monde(uint32_t AProfesseurs)
{
    static Possede<TMondeBanc> monde;
    static uint32_t professeurs = 0;
    if (!monde || professeurs != AProfesseurs) {
        monde.reset();
        monde = FairePossede<TMondeBanc>(AProfesseurs);
        professeurs = AProfesseurs;
    }
    return *monde;
}

void BM_LancementPDF(benchmark::State& AEtat)
{
    const auto professeurs = uint32_t(AEtat.range(0));
    const auto grilles = int32_t(AEtat.range(1));
    TMondeBanc& monde = Monde(professeurs);
    QTemporaryDir dossier;
    TProprietes reglages;
    TFicheImpressionEmploi fiche(monde, *monde.F.Base);
    fiche.Init({QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG")}, &reglages, nullptr,
               QStringLiteral("ImpEnseignantOZM"));
    fiche.show();
    QApplication::processEvents();
    fiche.FrameCible()->RBCiblePDF->SetChecked(true);
    auto& pdf = dynamic_cast<TOptionsCiblePDF&>(fiche.Cibles()->GetCible(TypeCibleRapport::impCiblePDF)->Options());
    pdf.ConfirmationRepertoire = false;
    pdf.OuvertureDossier = false;
    pdf.Repertoire = dossier.path();
    QComboBox& nombre = *fiche.ComboBoxNombreGrilleParPage;
    nombre.setCurrentIndex(nombre.findData(grilles));
    emit nombre.activated(nombre.currentIndex());
    for (auto _ : AEtat) {
        fiche.show();
        fiche.ApercuOuImprimer(false);
    }
    // One grid for the period a teacher.
    const double pages = double((professeurs + uint32_t(grilles) - 1) / uint32_t(grilles));
    AEtat.counters["pages"] = pages;
    AEtat.counters["pages_par_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    fiche.hide();
}

void BM_InstantaneOptions(benchmark::State& AEtat)
{
    TMondeBanc& monde = Monde(uint32_t(AEtat.range(0)));
    TOptionsImprimableEmploi options(TParametresBaseGrilleImp::DeLaBase(*monde.F.Base));
    options.NbGrillesMaxParPage = 4;
    options.AutoriserRepetitionGrilles = true;
    TEtatLancementEmploi etat;
    etat.Salles = true;
    etat.UnDocumentParRessource = true;
    for (auto _ : AEtat) {
        const TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, etat);
        options.NbGrillesMaxParPage = 1;
        instantane.Restaurer(options, etat);
        benchmark::DoNotOptimize(options.NbGrillesMaxParPage);
    }
    AEtat.counters["par_instantane"] =
        benchmark::Counter(double(AEtat.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LancementPDF)->Args({40, 1})->Args({40, 4})->Args({400, 1})->Args({400, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantaneOptions)->Arg(40);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    orv::InitialiserModule_printing_grillesimprimees();
    // The launch's time grows near linearly with the teachers (ten times more for ten times more).
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_LancementPDF/n/1", 14, 10}, {"BM_LancementPDF/n/4", 14, 10}});
}

// The course list screen (TFicheListeCours2), offscreen, on generated bases (test::TBaseEssaiGeneree,
// seed 1) of about 500, 750, 3,000 and 12,000 courses, every course extracted:
//   - BM_ConstruireEtPeindre: the screen made, its list filled from the base and painted whole
//     (the screen's own frame rendered, 1,200 x 800 pixels: rendering the window that holds it
//     painted an empty window, the frame being hidden until a host shows it);
//   - BM_ToutSelectionner: every course selected with the course sheet loaded with them (the
//     waiting form runs its action at once);
//   - BM_EditerDuree100Cours: one in-place edit of the duration column with 100 courses
//     selected and on the sheet (the duration dialog answers at once);
//   - BM_Retrier: the first sort key changed from the day and time to the teacher and back,
//     with those 100 courses selected, reloaded into the sheet after each sort.
// Sizes go by x4 from 750: each step should cost about x4 (x5 at most) for the building, the
// select-all and the sort, and little more for the edit (x2 at most), which touches the rows of
// the selection only; "par_cours" is the time per course of the base. In instructions
// (callgrind), the select-all of 750, 3,000, 12,000 courses cost 25.8 M, 115 M (x4.4), 553 M
// (x4.8) while the sheet looked for a resource's rubric by walking its kind at each course, then
// 25.6 M, 110 M (x4.3), 477 M (x4.3); the edit cost 9.4 M, 31.0 M (x3.3), 121 M (x3.9) while
// the edit mode stamped and unstamped every row and the update sorted the whole list again,
// then 4.4 M, 10.4 M, 3.9 M (a batch of more than one row in 32 is still sorted at once, so the
// two smaller bases sort theirs). The select-all then cost 25.0 M, 107.5 M (x4.30), 464.7 M
// (x4.32), a quarter of it the sheet's rubrics: each of 54,000 rubrics loaded at 12,000 courses
// searched its sorted list by collating texts, though nearly all merge into their resource's only
// rubric; that one is now taken when every key is the same: 21.4 M, 88.5 M (x4.14), 371.4 M
// (x4.19) (January 2027). What is left above x4 is mostly the rubrics inserted in the middle of
// their sorted list (10.6 M at 12,000) and the n log n of the index searches.
// The course service is the recording fake, so what is measured is the screen, its row table
// and the sheet. The world applies no column catalogue: the list keeps every column it makes,
// the row table computes the ten columns of the display table's bench, and the painting draws
// those within the 1,200 pixels.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_liste_cours_ecran.

#include "business/testing/GenerateurBaseEssai.h"
#include "business/testing/ServicesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/cours/Cours.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/InfoColonneOVListeCours.h"
#include "screens/cours/liste/MondeListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

using namespace orv;
using KC = TypeColonneCours;

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(ACours * 7 / 2);
    TXiCours& cours = *g.Base->XiCours();
    for (uint32_t c : g.Cours) {
        TypeCours article = cours.Get(c);
        if (article.EstExtrait)
            continue;
        article.EstExtrait = true;
        (void)cours.ModifierArticle(c, article);
    }
    return g;
}

// The screen's world over a generated base: the recording fake services and course
// collaborators, settings in plain members, boxes and waiting forms that run at once.
class TMondeListeCoursBanc : public IMondeListeCours
{
public:
    explicit TMondeListeCoursBanc(test::TBaseEssaiGeneree& ABase) : G(ABase), Ops(*ABase.Base)
    {
        Services.EnregistrerTout();
        Services.Attacher(G.Base);
    }

    TBaseXiOV& Base() override { return *G.Base; }
    // The host's part: a modifying session, boxes answered at once, no in-place input.
    TypeAcces Acces() override { return TypeAcces::Modification; }
    void Bip() override {}
    void Message(const QString&, const QString&) override {}
    bool Confirmer(const QString&) override { return true; }
    using IMondeListeCours::SaisirTexte;
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t, bool, TypeToucheDeValidation&, QString&) override
    {
        return false;
    }
    const IParametresUtilisateurClient& ParametresClient() override { return Parametres; }
    TEMPLATE_ENSEMBLE<uint32_t>* RubriquesDeployees() override { return &Deployees; }
    std::function<bool(uint32_t)> CoursProtege() override
    {
        return [](uint32_t) { return false; };
    }
    TypeColonneCours ColonneTri(int32_t ANumero) override { return ANumero == 1 ? Tri1 : Tri2; }
    void DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne) override
    {
        (ANumero == 1 ? Tri1 : Tri2) = AColonne;
    }
    // The list's settings: no cumulation, the first family.
    bool CumulListe(TypeGenreFamilles) override { return false; }
    void DefinirCumulListe(TypeGenreFamilles, bool) override {}
    uint32_t FamilleCumulListe(TypeGenreFamilles) override { return 0; }
    void DefinirFamilleCumulListe(TypeGenreFamilles, uint32_t) override {}
    uint32_t RangFamilleListe(TypeGenreFamilles) override { return 1; }
    TContexteOperationsCours Operations() override { return Ops.Contexte; }
    bool DroitModificationCours() override { return true; }
    bool DroitSuppressionCours() override { return true; }
    bool DroitEnseignantsConsult() override { return true; }
    QString GroupeDeTravail() override { return QStringLiteral("PLANNINGS"); }
    QString OngletCourant() override { return QStringLiteral("COURS"); }
    void SynchroniserCalendrierFicheCours() override {}
    void Alerte(const QString&) override {}
    void ExecuterAvecPatience(const QString&, const std::function<void()>& AAction) override { AAction(); }
    bool ExecuterAvecPatienceInterruptible(const QString&, const std::function<void()>& AAction) override
    {
        AAction();
        return false;
    }
    void RafraichirAffichageCourant(bool) override {}
    void ConstructionInterrompue() override {}
    void AppliquerColonnes(TSXSkinListe&, TypeEnumereListe, bool) override {}
    TypeEnsembleColonnesCours ColonnesVisibles(TypeEnumereListe) override
    {
        TypeEnsembleColonnesCours r;
        for (KC c : {KC::ColCoursRegroupement, KC::ColCoursDuree, KC::ColCoursJourHeure, KC::ColCoursEtat,
                     KC::ColCoursMatiere, KC::ColCoursProf, KC::ColCoursClasse, KC::ColCoursSalle, KC::ColCoursEff,
                     KC::ColCoursMemo})
            r.Inclure(c);
        return r;
    }
    void PersonnaliserColonnes(TSXSkinListe&, TypeEnumereListe) override {}
    bool SaisirNomGroupement(const std::vector<uint32_t>&, QString&) override { return false; }
    bool SaisirEffectifDansCellule(TOzMCustomAbstractList*, int32_t, int32_t, int32_t&) override { return false; }
    void ModifierStatusExportLumerel(const std::vector<uint32_t>&) override {}
    void ModifierCursus(const std::vector<uint32_t>&) override {}
    bool SaisirNombreSeancesDansCellule(TOzMCustomAbstractList*, int32_t, int32_t, int32_t&) override { return false; }
    bool ChoisirValeurColonne(TypeColonneCours, const QRect&, uint32_t&) override { return false; }
    bool ChoisirFamillesCours() override { return false; }
    void EditerProtectionCours(uint32_t) override {}
    void AfficherDetailPlaceCours(uint32_t) override {}
    void ChoisirFamilleDansPopUp(const QPoint&) override {}
    TypeCompteursCours CompteursCours() override { return {}; }
    TypeInfosComplementairesLumerel InfosExportLumerel(uint32_t) override { return {}; }
    bool AfficherBoiteInfosExport(uint32_t, const TBoiteInfosExportLumerel&, const QPoint&) override { return false; }
    void MasquerBoiteInfosExport() override {}

    // The fakes' journals emptied, so that they do not grow over the iterations.
    void ViderJournaux()
    {
        Services.Cours->Journal.clear();
        Ops.Ecrans.Appels.clear();
        Ops.Dialogues.Textes.clear();
        Ops.Dialogues.Titres.clear();
        Ops.Tri.Tris.clear();
    }

    test::TBaseEssaiGeneree& G;
    test::TServicesEssai Services;
    test::TOperationsCoursEssai Ops;
    test::TParametresUtilisateurEssai Parametres;
    TEMPLATE_ENSEMBLE<uint32_t> Deployees;
    TypeColonneCours Tri1 = KC::ColCoursJourHeure, Tri2 = KC::ColCoursProf;
};

// The screen shown in a window of 1,200 x 800 pixels, its list filled.
struct TEcranBanc
{
    explicit TEcranBanc(test::TBaseEssaiGeneree& ABase) : Monde(ABase)
    {
        // The shared selection of the course list belongs to the former base.
        ReinitialiserInfosListes();
        Parent = FairePossede<QWidget>();
        Parent->resize(1200, 800);
        Ecran = TImplFrameAffichage::Construire<TFicheListeCours2>(Parent.get(), Monde);
        QRect r(0, 0, 1200, 800);
        Ecran->RetaillerAffichage(nullptr, r);
        Ecran->InitialiserListe();
        Ecran->ActualiserListeCours(false);
        Parent->show();
    }
    ~TEcranBanc()
    {
        Parent.reset();
        ReinitialiserInfosListes();
    }

    // The screen's frame itself, as the list screens' benches paint theirs.
    void Peindre(QImage& AImage) { Ecran->render(&AImage); }
    TAffichageListeCours& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    void Selectionner(const std::vector<uint32_t>& ACours)
    {
        Ecran->Liste()->DeselectionnerLignes();
        for (uint32_t c : ACours)
            Ecran->Liste()->AjouterSelection(Table().RangDuNumero(c));
        Ecran->ListeCoursSurSelection();
    }
    // 100 courses spread over the base, selected and loaded into the sheet.
    std::vector<uint32_t> Selectionner100()
    {
        std::vector<uint32_t> cours;
        const std::vector<uint32_t>& tous = Monde.G.Cours;
        const size_t pas = std::max<size_t>(1, tous.size() / 100);
        for (size_t i = 0; i < tous.size() && cours.size() < 100; i += pas)
            cours.push_back(tous[i]);
        Selectionner(cours);
        return cours;
    }
    void TrierSur(KC AColonne)
    {
        Ecran->Liste()->DefinirColonneTri(1, QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]));
        Ecran->ListeCoursSurTrierColonnes(2);
    }

    TMondeListeCoursBanc Monde;
    Possede<QWidget> Parent;
    TFicheListeCours2* Ecran = nullptr;
};

void Compter(benchmark::State& AEtat, const test::TBaseEssaiGeneree& AG)
{
    AEtat.counters["cours"] = double(AG.Cours.size());
    AEtat.counters["par_cours"] = benchmark::Counter(double(AG.Cours.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ConstruireEtPeindre(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(AEtat.range(0)));
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        TEcranBanc e(g);
        e.Peindre(image);
        benchmark::DoNotOptimize(e.Table().NombreArticlesVisibles());
    }
    bench::ExigerPeinture(AEtat, image);
    Compter(AEtat, g);
}
BENCHMARK(BM_ConstruireEtPeindre)->Arg(500)->Arg(750)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_ToutSelectionner(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(AEtat.range(0)));
    TEcranBanc e(g);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        e.Selectionner({});
        e.Monde.ViderJournaux();
        AEtat.ResumeTiming();
        e.Ecran->ToutSelectionner();
        benchmark::DoNotOptimize(e.Monde.Ops.Fiche.Cours.size());
    }
    AEtat.counters["sur_fiche"] = double(e.Monde.Ops.Fiche.Cours.size());
    Compter(AEtat, g);
}
BENCHMARK(BM_ToutSelectionner)->Arg(750)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_EditerDuree100Cours(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(AEtat.range(0)));
    TEcranBanc e(g);
    const std::vector<uint32_t> cours = e.Selectionner100();
    auto* colonne = dynamic_cast<TInfoColonneOVListeCours*>(e.Grille().Colonne(
        e.Grille().NumeroColonneParNom(QString::fromLatin1(TColonnesCours::Noms[size_t(KC::ColCoursDuree)]))));
    int32_t col = -1;
    for (int32_t p = 1; p <= e.Grille().ColCount() && col < 0; ++p)
        if (e.Grille().NomColonneAffichee(p) == QString::fromLatin1(TColonnesCours::Noms[size_t(KC::ColCoursDuree)]))
            col = p - 1;
    if (colonne == nullptr || col < 0) {
        AEtat.SkipWithError("no duration column");
        return;
    }
    const int32_t ligne = int32_t(e.Table().RangDuNumero(cours.front())) + e.Grille().FixedRows() - 1;
    for (auto _ : AEtat) {
        e.Monde.ViderJournaux();
        TypeToucheDeValidation touche{};
        bool continuer = false;
        colonne->AppliquerProcedureEdition(col, ligne, touche, continuer);
    }
    AEtat.counters["selection"] = double(e.Table().NombreCoursSelectionnes());
    Compter(AEtat, g);
}
BENCHMARK(BM_EditerDuree100Cours)->Arg(750)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_Retrier(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(AEtat.range(0)));
    TEcranBanc e(g);
    (void)e.Selectionner100();
    bool parProf = false;
    for (auto _ : AEtat) {
        e.Monde.ViderJournaux();
        parProf = !parProf;
        e.TrierSur(parProf ? KC::ColCoursProf : KC::ColCoursJourHeure);
        benchmark::DoNotOptimize(e.Table().NumeroDuRang(1));
    }
    AEtat.counters["selection"] = double(e.Table().NombreCoursSelectionnes());
    Compter(AEtat, g);
}
BENCHMARK(BM_Retrier)->Arg(750)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ConstruireEtPeindre", 5, 4},
                                      {"BM_ToutSelectionner", 5, 4},
                                      {"BM_EditerDuree100Cours", 2, 4},
                                      {"BM_Retrier", 5, 4}});
}

// The course kind at school sizes, over the test base with the real services. Export: bases of
// 500 and 2,000 courses over 35 weeks (two teachers, a class and a room each), every course
// written once per course, once per lesson (FDetailParSeance: 35 lines a course) and once per
// resource (FDeployerLesRessources: 2 lines a course), into a target that only walks the
// values. Import: files of 1,000 and 10,000 course lines (a subject, a teacher, a class and a
// room each) into a base of 200 teachers and 100 rooms, every line creating its course through
// the course service.
//
// What to read: lines per second ("items_per_second") at each size and the growth from the
// smaller size to the larger: every course is read once and its lines written from it, every
// imported line is a bounded number of look-ups by sorted keys and one creation, so the time is
// linear in the courses or the lines (the bench allows x5 for x4 courses and x12 for x10 lines).

#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/cours/ImportCours.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orv;
using TG = TypeGenreRessource;

// Walks every value of every tuple and keeps none.
class TCibleComptage : public TCibleExport
{
public:
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur))
            Caracteres += valeur.toString().size();
        ++Lignes;
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    mutable TOptionsFormatExportOV Options;
    int64_t Lignes = 0;
    int64_t Caracteres = 0;
};

const QStringList KColonnesExport{"NUMERO", "DUREE", "DTDEBUT", "DTFIN", "JOUR", "HRDEBUT", "HRFIN", "MAT_NOM",
                                  "PROF_NOM", "DIP_NOM", "SAL_NOM", "CAL_DOMAINE", "NBSEANCES"};
const QStringList KColonnesImport{"MAT_NOM", "PROF_NOM", "DIP_NOM", "SAL_NOM", "DUREE"};

std::unique_ptr<test::TBaseImportOVEssai> BaseCours(int32_t ANombre)
{
    auto b = std::make_unique<test::TBaseImportOVEssai>();
    std::vector<uint32_t> profs, classes, salles, matieres;
    for (int32_t i = 0; i < 200; ++i)
        profs.push_back(b->Vide.Ressource(TG::Professeur, QStringLiteral("Prof %1").arg(i)));
    for (int32_t i = 0; i < 40; ++i)
        classes.push_back(b->Vide.Ressource(TG::Classe, QStringLiteral("Classe %1").arg(i)));
    for (int32_t i = 0; i < 100; ++i)
        salles.push_back(b->Vide.Salle(QStringLiteral("Salle %1").arg(i)));
    for (int32_t i = 0; i < 30; ++i)
        matieres.push_back(b->Vide.Matiere(QStringLiteral("Matière %1").arg(i)));
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 35);
    for (int32_t i = 0; i < ANombre; ++i) {
        const uint32_t c = b->Vide.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, uint32_t(i % 100), 2, semaines);
        TypeCours lu = b->Base->XiCours()->Get(c);
        lu.NumeroMatiere = matieres[size_t(i) % matieres.size()];
        lu.NombreSemaines = 35;
        b->Base->XiCours()->ModifierCS(c, lu);
        for (const uint32_t r : {profs[size_t(i) % 200], profs[size_t(i + 7) % 200], classes[size_t(i) % 40],
                                 salles[size_t(i) % 100]})
            b->Vide.RelationCours(c, r, semaines);
    }
    return b;
}

// Arguments: the courses, and 0 one line a course, 1 one a lesson, 2 one a resource.
void BM_ExportCours(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const int64_t mode = AEtat.range(1);
    std::unique_ptr<test::TBaseImportOVEssai> base = BaseCours(nombre);
    int64_t lignes = 0;
    for (auto _ : AEtat) {
        Possede<TExportCours> exp = Creer<TExportCours>();
        exp->SetXiBase(base->Base);
        exp->SetSurExportAutomatique(true);
        exp->SetNombreTuple(-1);
        TCibleComptage cible;
        cible.Options.SetAvecDetailParSeance(mode == 1);
        cible.Options.SetDeployerLesRessources(mode == 2);
        TCorrespondanceExport correspondance(QStringLiteral("Cours"));
        for (const QString& nom : KColonnesExport)
            correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
        exp->LancerExport(cible, correspondance, nullptr, nullptr);
        lignes += cible.Lignes;
        benchmark::DoNotOptimize(cible.Caracteres);
    }
    AEtat.counters["lignes"] = double(lignes) / double(AEtat.iterations());
    AEtat.SetItemsProcessed(lignes);
}
BENCHMARK(BM_ExportCours)
    ->ArgsProduct({{500, 2000}, {0, 1, 2}})
    ->Iterations(3)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_ImportCours(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(nombre));
    for (int32_t i = 0; i < nombre; ++i)
        lignes.push_back({QStringLiteral("Matière %1").arg(i % 30), QStringLiteral("Prof %1").arg(i % 200),
                          QStringLiteral("<Classe %1>").arg(i % 40), QStringLiteral("Salle %1").arg(i % 100),
                          QStringLiteral("1h00")});
    int64_t acceptees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = BaseCours(0);
        IPtr<test::TDroitsCoursEssai> droits = CreerPartage<test::TDroitsCoursEssai>();
        IPtr<test::TEditionCoursEssai> edition = CreerPartage<test::TEditionCoursEssai>();
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(droits.get()));
        IPtr<TServiceCours> service =
            CreerPartage<TServiceCours>(&base->Liste, nullptr, base->Base, IPtr<ISourceDroitsUtilisateur>(droits.get()));
        service->DefinirEditionCours(IPtr<IEditionCours>(edition.get()));
        Possede<TImportCours> imp = Creer<TImportCours>();
        imp->SetXiBase(base->Base);
        imp->SetRecherche(&base->Extraction, base->Parametres);
        imp->SetSemainesUtilisateur(test::TRemplissageBaseEssai::Semaines(1, 35));
        TCorrespondanceImport correspondance(true);
        for (const QString& colonne : KColonnesImport)
            correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
        test::TSourceImportScriptee source(KColonnesImport, lignes);
        AEtat.ResumeTiming();
        acceptees += imp->LancerImport(source, correspondance, nullptr);
        AEtat.PauseTiming();
        imp.reset();
        service.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
        base.reset();
        AEtat.ResumeTiming();
    }
    if (acceptees != int64_t(nombre) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("une ligne n'a pas créé son cours");
    AEtat.SetItemsProcessed(acceptees);
}
BENCHMARK(BM_ImportCours)->Arg(1000)->Arg(10000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_genres_cours();
    // Linear in the courses and in the lines.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ExportCours/n/0/iterations:3", 5, 4},
                                      {"BM_ExportCours/n/1/iterations:3", 5, 4},
                                      {"BM_ExportCours/n/2/iterations:3", 5, 4},
                                      {"BM_ImportCours", 12, 10}});
}

// The export of the timetable to Lumerel ("Vers LUMEREL") of the base of school size that the
// program tests and the screen tour open (business/testing/BaseEcoleEssai.h: 1,198 courses
// placed over the year, 800 students, classes with their parts and groups), made by the bench
// itself so that it runs from any folder, read back as the program reads a base file, with the
// real course and resource services: every course split into one-week courses, a group found or
// made for each course of several classes or parts, the 25 files written into a folder, the whole
// in a simulation rolled back at the end, as the program runs it. Apart: the preparation alone
// and the writing alone.
//
// Its growth with the weeks it splits is checked by orv_bench_lumerel_fichiers over generated
// bases of 17,500 and 70,000 one-week courses; here the figure is the one a user meets.
//
// The whole export should stay under 5 s. Measured (Release, GCC 12, 15 shared cores at a load of
// 20 to 30, CPU time; 37,882 one-week courses): the export 12.4 s, the preparation 6.5 s and the
// writing 5.8 s while the writing made converters per field and each split read the course's
// whole family once per relation; 3.1 s, 1.4 s and 1.6 s since.
//
// Reported: one-week courses ("semaines"), one-week courses per second ("items_per_second").

#include "business/testing/BaseEcoleEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/ExportLumerel.h"
#include "exchange/lumerel/FichiersLumerel.h"
#include "exchange/lumerel/Module.h"
#include "exchange/lumerel/ParametresExportLumerel.h"
#include "exchange/lumerel/PreparationLumerel.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>

namespace {

using namespace orv;

// The base of school size read back from its image, with the course and resource services the
// export calls.
class TBaseEcoleLumerel
{
public:
    TBaseEcoleLumerel()
    {
        QString erreur;
        const QByteArray image = test::ImageBaseEcole(nullptr, erreur);
        if (image.isEmpty()) {
            Erreur = erreur.toStdString();
            return;
        }
        Base = std::make_unique<test::TBaseOVNetEssai>();
        (void)Base->LireImage(image);
        TBaseXiOV* b = Base->BaseXi.get();
        Transactions = CreerPartage<test::TBaseTransEssai>(b);
        TSetupBaseXi::SetBaseTrans(b, IPtr<IBaseTrans>(Transactions.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(Droits.get()));
        Service = CreerPartage<TServiceCours>(&Base->Liste, nullptr, b, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        Service->DefinirEditionCours(IPtr<IEditionCours>(Edition.get()));
        CreerServicesRessources(&Base->Liste, nullptr, b, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
    }
    ~TBaseEcoleLumerel()
    {
        if (!Base)
            return;
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
        TSetupBaseXi::SetBaseTrans(Base->BaseXi.get(), nullptr);
        Service.reset();
        Base.reset();
    }
    TBaseEcoleLumerel(const TBaseEcoleLumerel&) = delete;
    TBaseEcoleLumerel& operator=(const TBaseEcoleLumerel&) = delete;

    TBaseXiOV& B() { return *Base->BaseXi; }

    TContexteExportLumerel Contexte()
    {
        TContexteExportLumerel c(B());
        BornerPeriodeLumerel(c, B().ParametresTemps()->PremiereDate(), B().ParametresTemps()->DerniereDate());
        return c;
    }

    test::TGlobalesBaseOVEssai Globales;
    std::string Erreur;
    std::unique_ptr<test::TBaseOVNetEssai> Base;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<test::TDroitsCoursEssai> Droits = CreerPartage<test::TDroitsCoursEssai>();
    IPtr<test::TEditionCoursEssai> Edition = CreerPartage<test::TEditionCoursEssai>();
    IPtr<TServiceCours> Service;
};

// The one-week courses of the base, counted by a preparation rolled back.
size_t SemainesFractionnees(TBaseEcoleLumerel& ABase)
{
    TContexteExportLumerel contexte = ABase.Contexte();
    TListeGroupesEtCompositions groupes;
    const IPtr<ITransactionBase> simulation = ABase.B().CreerTransaction(true);
    PreparerCoursLumerel(contexte, groupes);
    simulation->Rollback();
    return contexte.CoursUneSemaine.size();
}

bool Prete(benchmark::State& AEtat, TBaseEcoleLumerel& ABase)
{
    if (!ABase.Erreur.empty())
        AEtat.SkipWithError(ABase.Erreur.c_str());
    return ABase.Erreur.empty();
}

void Compter(benchmark::State& AEtat, size_t ASemaines)
{
    AEtat.counters["semaines"] = double(ASemaines);
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(ASemaines));
}

// What "Vers LUMEREL" runs: the preparation and the files in one simulation, rolled back.
void BM_ExporterLumerelEcole(benchmark::State& AEtat, TBaseEcoleLumerel& ABase)
{
    if (!Prete(AEtat, ABase))
        return;
    QTemporaryDir dossier;
    TParametresExportLumerel parametres;
    parametres.Debut = ABase.B().ParametresTemps()->PremiereDate();
    parametres.Fin = ABase.B().ParametresTemps()->DerniereDate();
    parametres.GestionGroupes = TypeGestionGroupesLumerel::Supprimer;
    bool ecrit = true;
    for (auto _ : AEtat) {
        bool conserver = false;
        TListeGroupesEtCompositions groupes;
        ecrit = ecrit && ExporterVersLumerel(ABase.B(), dossier.path(), parametres, conserver, groupes).EstSucces();
    }
    if (!ecrit)
        AEtat.SkipWithError("l'export n'a pas été écrit");
    Compter(AEtat, SemainesFractionnees(ABase));
}

void BM_PreparerLumerelEcole(benchmark::State& AEtat, TBaseEcoleLumerel& ABase)
{
    if (!Prete(AEtat, ABase))
        return;
    size_t semaines = 0;
    for (auto _ : AEtat)
        semaines = SemainesFractionnees(ABase);
    Compter(AEtat, semaines);
}

void BM_EcrireLumerelEcole(benchmark::State& AEtat, TBaseEcoleLumerel& ABase)
{
    if (!Prete(AEtat, ABase))
        return;
    TContexteExportLumerel contexte = ABase.Contexte();
    TListeGroupesEtCompositions groupes;
    const IPtr<ITransactionBase> simulation = ABase.B().CreerTransaction(true);
    PreparerCoursLumerel(contexte, groupes);
    QTemporaryDir dossier;
    bool ecrit = true;
    for (auto _ : AEtat)
        ecrit = ecrit && GenererFichiersLumerel(contexte, dossier.path()).EstSucces();
    simulation->Rollback();
    if (!ecrit)
        AEtat.SkipWithError("les fichiers n'ont pas été écrits");
    Compter(AEtat, contexte.CoursUneSemaine.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_lumerel();
    // Made once for the three measures (about a second), before any of them.
    TBaseEcoleLumerel base;
    for (const auto& [nom, mesure] : {std::pair{"BM_ExporterLumerelEcole", &BM_ExporterLumerelEcole},
                                      std::pair{"BM_PreparerLumerelEcole", &BM_PreparerLumerelEcole},
                                      std::pair{"BM_EcrireLumerelEcole", &BM_EcrireLumerelEcole}})
        benchmark::RegisterBenchmark(nom, [&base, mesure = mesure](benchmark::State& AEtat) { mesure(AEtat, base); })
            ->Unit(benchmark::kMillisecond);
    return orv::bench::ExecuterBancs(argc, argv);
}

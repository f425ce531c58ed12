// The hosted export to Lumerel over bases of 500 and 2,000 courses placed over 35 weeks, a tenth
// of them on two classes: the zip of the 25 files of the prepared base (its size reported as
// "octets"), and its upload to an emulator of the hosted service on the loopback over HTTPS
// (Python's http.server and ssl, a certificate made by openssl), apart. Both grow at most
// linearly with the courses: x4 courses cost x5 at most.
//
// Reported: courses per second ("items_per_second").

#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/ExportDBF.h"
#include "exchange/lumerel/ExportZip.h"
#include "exchange/lumerel/FichiersLumerel.h"
#include "exchange/lumerel/Module.h"
#include "exchange/lumerel/PreparationLumerel.h"
#include "exchange/lumerel/VerificationsReseauLumerel.h"
#include "exchange/testing/ServeurTransfertLumerelEssai.h"
#include "mail/testing/CertificatsEssai.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace orv;
using TG = TypeGenreRessource;

// The 25 files of a base of ANombre courses of two places on weeks 1 to 35, each of a teacher and
// a class (every tenth of two classes), spread over the week so that no resource is taken twice.
class TFluxLumerelBanc
{
public:
    explicit TFluxLumerelBanc(uint32_t ANombre)
    {
        CreerServicesRessources(&E.Liste, nullptr, E.F.Base, IPtr<ISourceDroitsUtilisateur>(E.Droits.get()));
        TSetupBaseXi::SetListeProxies(E.F.Base, &E.Liste);
        const uint32_t creneaux = E.B.ParametresTemps()->PlacesParSemaine() / 2;
        const uint32_t ressources = (ANombre + creneaux - 1) / creneaux + 1;
        std::vector<uint32_t> professeurs, classes;
        for (uint32_t i = 0; i < ressources; ++i) {
            professeurs.push_back(E.F.Ressource(TG::Professeur, QStringLiteral("P%1").arg(i)));
            const uint32_t c = E.F.Ressource(TG::Classe, QStringLiteral("C%1").arg(i));
            E.F.Relier(c, c);
            classes.push_back(c);
        }
        const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, 35);
        for (uint32_t n = 0; n < ANombre; ++n) {
            const uint32_t rang = n / creneaux;
            const uint32_t c = E.F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, (n % creneaux) * 2, 2, semaines);
            E.F.RelationCours(c, professeurs[rang], semaines);
            E.F.RelationCours(c, classes[rang], semaines);
            if (n % 10 == 0)
                E.F.RelationCours(c, classes[(rang + 1) % ressources], semaines);
        }
        TContexteExportLumerel contexte(E.B);
        BornerPeriodeLumerel(contexte, E.B.ParametresTemps()->PremiereDate(), E.B.ParametresTemps()->DerniereDate());
        TListeGroupesEtCompositions groupes;
        const IPtr<ITransactionBase> simulation = E.B.CreerTransaction(true);
        PreparerCoursLumerel(contexte, groupes);
        Flux = ConstruireFluxLumerel(contexte);
        simulation->Rollback();
    }
    ~TFluxLumerelBanc() { TSetupBaseXi::SetListeProxies(E.F.Base, nullptr); }

    test::TEnvironnementServiceCoursEssai E;
    IPtr<ICollectionFluxImportExport> Flux;
};

// The emulator of the hosted service, started once for the program.
struct TServiceHebergeBanc
{
    TServiceHebergeBanc()
    {
        QString erreur;
        Pret = Certificats.Creer(Dossier.path(), &erreur) &&
               Serveur.Demarrer(Dossier.path(), Certificats.CertificatServeur, Certificats.CleServeur, &erreur);
    }
    QTemporaryDir Dossier;
    test::TCertificatsEssai Certificats;
    test::TServeurTransfertLumerelEssai Serveur;
    bool Pret = false;
};

TServiceHebergeBanc& ServiceHeberge()
{
    static TServiceHebergeBanc service;
    return service;
}

void BM_ZipperLumerel(benchmark::State& AEtat)
{
    TFluxLumerelBanc base(uint32_t(AEtat.range(0)));
    QByteArray zip;
    bool zippe = base.Flux != nullptr;
    for (auto _ : AEtat)
        zippe = zippe && ZipperFlux(*base.Flux, zip).EstSucces();
    if (!zippe)
        AEtat.SkipWithError("le zip n'a pas été fait");
    AEtat.counters["octets"] = double(zip.size());
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
// 500 and 2,000 courses; in the suite's quick run 250 and 1,000 (x4 still).
void TaillesEnvoi(benchmark::internal::Benchmark* ABanc)
{
    orv::bench::TaillesBanc(ABanc, {500, 2000}, {250, 1000});
}
BENCHMARK(BM_ZipperLumerel)->Apply(TaillesEnvoi)->Unit(benchmark::kMillisecond);

void BM_EnvoyerLumerel(benchmark::State& AEtat)
{
    TServiceHebergeBanc& service = ServiceHeberge();
    if (!service.Pret) {
        AEtat.SkipWithError("l'émulateur du service hébergé n'a pas démarré");
        return;
    }
    TFluxLumerelBanc base(uint32_t(AEtat.range(0)));
    QByteArray zip;
    if (!base.Flux || !ZipperFlux(*base.Flux, zip)) {
        AEtat.SkipWithError("le zip n'a pas été fait");
        return;
    }
    TReglagesTransfertLumerel reglages;
    reglages.Adresse = service.Serveur.Adresse();
    reglages.FichierAutorites = service.Certificats.Autorite;
    TVerificationsReseauQt reseau;
    bool envoye = true;
    for (auto _ : AEtat) {
        TExportDBF client(reglages, reseau);
        client.SetUserName(QStringLiteral("1234$h42"));
        client.SetPassword(QStringLiteral("1$2"));
        client.SetNbFichiersZippes(base.Flux->GetNombreFlux());
        client.SetNomFichier(QStringLiteral("1234.zip"));
        std::optional<TEchecTransfert> echec;
        envoye = envoye && client.EnvoiFlux(zip, echec);
        AEtat.PauseTiming();
        service.Serveur.Oublier();
        AEtat.ResumeTiming();
    }
    if (!envoye)
        AEtat.SkipWithError("le zip n'a pas été envoyé");
    AEtat.counters["octets"] = double(zip.size());
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_EnvoyerLumerel)->Apply(TaillesEnvoi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_lumerel();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ZipperLumerel", 5, 4}, {"BM_EnvoyerLumerel", 5, 4}});
}

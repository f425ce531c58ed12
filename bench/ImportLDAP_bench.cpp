// The directory import source against a slapd started on the loopback with directories of 1,000
// and 10,000 people (the server's size limit at 1,000, so the larger one is read in pages), read
// anonymously as a user without the administrator's freedom from limits would be:
//   - BM_ListerClasses: "Se connecter", the object classes of every entry under the root;
//   - BM_CompterEntrees: the counting pass the progress bar asks before an import;
//   - BM_ImporterEntrees: an import's whole read, counting pass included: every entry's uid, cn,
//     sn and mail handed to text fields.
//
// What to read: each step's time at both sizes and its growth: all three are linear in the
// entries (the bench allows x13 for x10 entries; the connection itself is a constant part).

#include "core/objet/ObjetInterfacable.h"
#include "exchange/ldap/SourceImportLDAP.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/testing/ServeurLDAPEssai.h"
#include "runtime/application/Progression.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using namespace orv;
using test::TServeurLDAPEssai;

class TProgressionBanc : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeur) override { Maximum = AValeur; }
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override {}
    void Masquer() override {}
    uint32_t Maximum = 0;
};

struct TAnnuaire
{
    QTemporaryDir Dossier;
    TServeurLDAPEssai Serveur;
    bool Demarre = false;
    QString Erreur;
};

// One server per size, started on its first use and kept for the program's run.
TAnnuaire& Annuaire(int32_t ANombre)
{
    static std::map<int32_t, std::unique_ptr<TAnnuaire>> annuaires;
    std::unique_ptr<TAnnuaire>& a = annuaires[ANombre];
    if (!a) {
        a = std::make_unique<TAnnuaire>();
        test::TConfigurationServeurLDAPEssai config;
        config.LimiteTaille = 1000;
        a->Demarre = a->Serveur.Demarrer(a->Dossier.path(), TServeurLDAPEssai::LdifPersonnes(ANombre), config, &a->Erreur);
    }
    return *a;
}

Possede<TSourceImportLDAP> Source(TAnnuaire& AAnnuaire)
{
    auto source = FairePossede<TSourceImportLDAP>(QString(), QString(), AAnnuaire.Serveur.URL(),
                                                  TServeurLDAPEssai::Suffixe(), QStringLiteral("(mail=*)"));
    source->SetConnexionAnonyme(true);
    return source;
}

void BM_ListerClasses(benchmark::State& AEtat)
{
    TAnnuaire& a = Annuaire(int32_t(AEtat.range(0)));
    if (!a.Demarre) {
        AEtat.SkipWithError(a.Erreur.toStdString().c_str());
        return;
    }
    qsizetype classes = 0;
    for (auto _ : AEtat) {
        auto source = Source(a);
        QStringList liste;
        source->ListerObjectClasses(liste);
        classes = liste.size();
    }
    AEtat.counters["classes"] = double(classes);
}
BENCHMARK(BM_ListerClasses)->Arg(1000)->Arg(10000)->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_CompterEntrees(benchmark::State& AEtat)
{
    TAnnuaire& a = Annuaire(int32_t(AEtat.range(0)));
    if (!a.Demarre) {
        AEtat.SkipWithError(a.Erreur.toStdString().c_str());
        return;
    }
    auto source = Source(a);
    auto progression = CreerPartage<TProgressionBanc>();
    source->SetProgression(IPtr<IProgression>(progression.get()));
    for (auto _ : AEtat)
        source->InitialiserSource();
    if (progression->Maximum != uint32_t(AEtat.range(0)))
        AEtat.SkipWithError("le comptage n'a pas toutes les entrées");
}
BENCHMARK(BM_CompterEntrees)->Arg(1000)->Arg(10000)->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_ImporterEntrees(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    TAnnuaire& a = Annuaire(nombre);
    if (!a.Demarre) {
        AEtat.SkipWithError(a.Erreur.toStdString().c_str());
        return;
    }
    const QStringList colonnes{"uid", "cn", "sn", "mail"};
    std::vector<Possede<test::TChampImportTexteEssai>> champs;
    TCorrespondanceImport correspondance(true);
    for (const QString& c : colonnes) {
        champs.push_back(FairePossede<test::TChampImportTexteEssai>(c, false));
        correspondance.Associer(c, champs.back().get());
    }
    auto source = Source(a);
    auto progression = CreerPartage<TProgressionBanc>();
    source->SetProgression(IPtr<IProgression>(progression.get()));
    int32_t lues = 0;
    for (auto _ : AEtat) {
        lues = 0;
        source->InitialiserSource();
        while (source->ProchainTupleImport()) {
            source->ImporterTuple(correspondance);
            ++lues;
        }
        source->FinaliserSource();
    }
    if (lues != nombre)
        AEtat.SkipWithError("l'import n'a pas lu toutes les entrées");
    AEtat.counters["entrees"] = double(lues);
}
BENCHMARK(BM_ImporterEntrees)->Arg(1000)->Arg(10000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Linear in the entries: x13 at most for x10 entries.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ListerClasses", 13, 10},
                                      {"BM_CompterEntrees", 13, 10},
                                      {"BM_ImporterEntrees", 13, 10}});
}

// The base-file manager on generated bases of 2,000 and 20,000 placed courses, through the
// program's own road (the class methods and the factory's manager): opening then closing a base,
// and saving it with its "_ancien" backup made first. The save is set against a plain copy of the
// base file (QFile::copy), the floor of what a save that keeps a backup can cost; the ratio is
// printed at the end. Ten times the courses must cost about ten times the time (at most about
// eleven): every step walks each table once.
//
// Measured once in Release (static libraries, -O2; 8 shared cores under a load of about 30, so
// the wall times of the writes are rough), wall time and CPU time:
//   open and close   2,000 courses   9.1 ms (8.4 CPU), 20,000  61.3 ms (55.5 CPU)   (x6.7)
//   save with backup 2,000 courses  40.8 ms (10.3 CPU), 20,000 106.2 ms (48.8 CPU)  (x2.6 wall,
//                    x4.7 CPU: the fixed cost of the writes and of the backup copy dominates)
//   plain copy       2,000 courses   6.9 ms,            20,000  15.9 ms
//   the save costs x5.9 and x6.7 a plain copy: it writes the base whole and the user's
//   settings, then copies the backup.
// The sanitized Check configuration (AddressSanitizer, -O1) gave, under a load of about 20:
// open and close 1,075 ms and 3,564 ms, save 198 ms and 902 ms, plain copy 6.2 ms and 17.7 ms.

#include "app/base/Module.h"
#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "app/base/SupNetBaseRiredivod.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "data/base/InstanciateurBase.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "core/objet/DictionnaireExtensions.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "ExecutionBancs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace orv;

namespace {

class TInstanciateurBench : public TCustomInstanciateurBase
{
public:
    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override
    {
        Possede<TBaseXiOV> base = TBaseXi::CreerBase<TBaseXiOV>(ARang, FConnecte.get());
        Possede<TSupNetBaseRiredivod> net = Creer<TSupNetBaseRiredivod>(
            ARang, base.get(), TypeEtatsBase(0), nullptr, IPtr<IPersonnalisationNetBase>(this), nullptr);
        net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));
        ABaseXi = std::move(base);
        ANetBase = std::move(net);
    }

private:
    IPtr<test::TUtilisateurConnecteFactice> FConnecte{CreerPartage<test::TUtilisateurConnecteFactice>()};
};

QTemporaryDir& Dossier()
{
    static QTemporaryDir dossier;
    return dossier;
}

// The file of a new base holding ANombre placed courses, written once per size.
QString FichierBase(int64_t ANombre)
{
    static std::map<int64_t, QString> fichiers;
    auto it = fichiers.find(ANombre);
    if (it != fichiers.end())
        return it->second;
    AutoriserMarquageModifications(false);
    test::TBaseOVNetEssai b;
    if (b.Nouvelle())
        std::abort();
    TBaseXiOV& x = *b.BaseXi;
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeCours c;
        x.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::Pose;
        c.Place = uint32_t(i % 40);
        c.Duree = 1 + uint32_t(i % 3);
        c.NombreSemaines = 36;
        (void)x.XiCours()->CreerCS(c);
    }
    const QString nom = Dossier().filePath(QStringLiteral("lycee_%1.orv").arg(ANombre));
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write(b.Image());
    f.close();
    AutoriserMarquageModifications(true);
    return fichiers.emplace(ANombre, nom).first->second;
}

std::map<int64_t, double> GEnregistrement;
std::map<int64_t, double> GCopie;

void BM_GestionnaireFichier_OuvrirFermer(benchmark::State& state)
{
    const QString nom = FichierBase(state.range(0));
    for (auto _ : state) {
        if (!TGestionnaireFichier::OuvrirBaseDansInterface(nom))
            state.SkipWithError("ouverture impossible");
        (void)TGestionnaireFichier::FermerBaseDansInterface(false);
    }
}

void BM_GestionnaireFichier_EnregistrerAvecSauvegarde(benchmark::State& state)
{
    const QString nom = FichierBase(state.range(0));
    if (!TGestionnaireFichier::OuvrirBaseDansInterface(nom)) {
        state.SkipWithError("ouverture impossible");
        return;
    }
    QElapsedTimer chrono;
    int64_t passes = 0;
    chrono.start();
    for (auto _ : state) {
        if (!CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante())
            state.SkipWithError("enregistrement impossible");
        ++passes;
    }
    GEnregistrement[state.range(0)] = double(chrono.nsecsElapsed()) / double(passes);
    (void)TGestionnaireFichier::FermerBaseDansInterface(false);
}

void BM_GestionnaireFichier_CopieSimple(benchmark::State& state)
{
    const QString nom = FichierBase(state.range(0));
    const QString copie = Dossier().filePath(QStringLiteral("copie.orv"));
    QElapsedTimer chrono;
    int64_t passes = 0;
    chrono.start();
    for (auto _ : state) {
        QFile::remove(copie);
        if (!QFile::copy(nom, copie))
            state.SkipWithError("copie impossible");
        ++passes;
    }
    GCopie[state.range(0)] = double(chrono.nsecsElapsed()) / double(passes);
}

BENCHMARK(BM_GestionnaireFichier_OuvrirFermer)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GestionnaireFichier_EnregistrerAvecSauvegarde)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GestionnaireFichier_CopieSimple)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication qt(argc, argv);
    InitialiserModule_app_base();
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationOV::IID},
                                                       IPtr<IInterface>(TInformationApplicationOV::CreerStandard().get()));
    DonnerListeNetBases().DefinirInstanciateurBase(IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBench>()));
    const int resultat = orv::bench::ExecuterBancs(argc, argv, {{"BM_GestionnaireFichier_OuvrirFermer", 11, 10},
                                                                {"BM_GestionnaireFichier_EnregistrerAvecSauvegarde", 11, 10},
                                                                {"BM_GestionnaireFichier_CopieSimple", 11, 10}});
    for (const auto& [n, ns] : GEnregistrement)
        if (GCopie.count(n) && GCopie[n] > 0)
            std::printf("%lld cours : enregistrement avec sauvegarde %.1f ms, copie simple %.1f ms (x%.1f)\n",
                        static_cast<long long>(n), ns / 1e6, GCopie[n] / 1e6, ns / GCopie[n]);
    DonnerListeNetBases().Vider();
    DonnerListeNetBases().DefinirInstanciateurBase({});
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    return resultat;
}

// The graphical client's base object on real base files: a generated base of n courses (each
// placed, with three relations to resources) is created through the base object of the
// single-workstation edition, then saved whole and opened again through a fresh base object;
// n = 2,000 and 20,000. Ten times the courses must cost at most about eleven times the time: the
// reading and the writing walk each table once, and the processing after reading walks the
// courses and the resources once (the replacement of a course of duration 0, the links between
// parts, the cursus contributions). The share of the opening that the processing after reading
// takes is measured apart (it is run again alone on the open base) and printed at the end.
//
// The creation of 10,000 courses in an open base, in one transaction (as a bulk change commits
// and journals once), with the table notifications of the graphical client subscribed (the
// client's layers doing nothing) and without them: the ratio tells what the notifications cost a
// bulk change.
//
// Measured (Release, 8 shared cores under a load of about 17, median of 3 repetitions):
//   open  2,000 courses 151 ms, 20,000 600 ms (x4.0)
//   save  2,000 courses  38 ms, 20,000 191 ms (x5.0)
//   processing after reading 0.2 ms and 0.8 ms, 0.1 % of the opening, while it left out the
//         steps kept for the process's open base (partition colours, occupancy rates); every
//         base read runs them now, the occupancy rates being most of that processing (newer
//         figures in docs/measured.md)
//   10,000 courses created in one transaction: 1,696 ms without the notifications, 1,267 ms
//         with them (the spread, 30 to 60 %, is wider than the difference: the notifications
//         cost less than the noise of the machine)

#include "app/base/ActionsClientsGraphiques.h"
#include "app/base/Module.h"
#include "app/base/SupNetBaseRiredivod.h"
#include "app/base/TraitementApresLecture.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "business/testing/DialoguesEssai.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/RelationCours.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/testing/GlobalesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

using namespace orv;
using namespace orv::test;

// Written in the current version of the parameter section, as the program writes it.
class TBaseBancEssai : public TSupNetBaseRiredivod
{
public:
    using TSupNetBaseRiredivod::TSupNetBaseRiredivod;
    TypeVersion GetVersionEcriture() override
    {
        TypeVersion v = VersionCouranteParametres();
        v.SetNomApplication(QStringLiteral("Orvanel"));
        return v;
    }
};

// The client's layers, doing nothing: only the notifications' own work is measured.
class TActionsMuettes : public TActionsAffichageMuettes
{
public:
    void AjouterVisibilite(TypeElementVisibilite, uint32_t) override {}
    void SupprimerVisibilite(TypeElementVisibilite, uint32_t) override {}
    void RendreCalendrierVisible(uint32_t) override {}
    void MettreAJourVisibiliteRelationRessources(uint32_t, bool) override {}
    bool FiltrageDonneesActif() override { return false; }
    uint32_t NumeroCalendrierCourant() override { return 0; }
    void SetNumeroCalendrierCourant(uint32_t) override {}
};

// An in-memory base with the services its initial articles call, and its base object.
class TBaseBanc
{
public:
    explicit TBaseBanc(TActionsMuettes* AActions = nullptr)
        : Connecte(CreerPartage<TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())),
          Services(CreerPartage<TServicesInitiauxEssai>(BaseXi.get())),
          Civilites(CreerPartage<TServiceCiviliteInitialEssai>(BaseXi.get())),
          Referentiel(CreerPartage<TServicesReferentielInitiauxEssai>(BaseXi.get())),
          GenresEtablissement(CreerPartage<TServiceGenreEtablissementEssai>(BaseXi.get())),
          Sites(CreerPartage<TServiceSiteEssai>(BaseXi.get())),
          Ressources(CreerPartage<TServiceRessourceBaseEssai>(BaseXi.get()))
    {
        Declarer(IServiceCivilite::IID, static_cast<IServiceCivilite*>(Civilites.get()));
        Declarer(IServiceMatiere::IID, static_cast<IServiceMatiere*>(Services.get()));
        Declarer(IServiceTypologieCours::IID, static_cast<IServiceTypologieCours*>(Services.get()));
        Declarer(IServicePonderation::IID, static_cast<IServicePonderation*>(Services.get()));
        Declarer(IServiceSMSTypeOV::IID, static_cast<IServiceSMSTypeOV*>(Services.get()));
        Declarer(IServiceStatutProfesseur::IID, static_cast<IServiceStatutProfesseur*>(Referentiel.get()));
        Declarer(IServiceFamille::IID, static_cast<IServiceFamille*>(Referentiel.get()));
        Declarer(IServiceSousFamille::IID, static_cast<IServiceSousFamille*>(Referentiel.get()));
        Declarer(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(Referentiel.get()));
        Declarer(IServiceCalendrier::IID, static_cast<IServiceCalendrier*>(Referentiel.get()));
        Declarer(IServiceGenreEtablissement::IID, static_cast<IServiceGenreEtablissement*>(GenresEtablissement.get()));
        Declarer(IServiceSite::IID, static_cast<IServiceSite*>(Sites.get()));
        Declarer(IServiceRessource::IID, static_cast<IServiceRessource*>(Ressources.get()));
        Net = Creer<TBaseBancEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr);
        // After the base object, which starts the in-memory base without a list.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
        Net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));
        TEnvironnementBaseClient e;
        e.Dialogues = &Dialogues;
        e.VersionApplication = Net->GetVersionEcriture();
        e.PeutConvertir = [] { return true; };
        e.EnConsultation = [] { return false; };
        e.ActionsClients = AActions;
        e.Signalement = [](const QString&, const QString&) {};
        Net->SetEnvironnement(e);
    }
    ~TBaseBanc()
    {
        Net->FermerBase();
        Net->FermerFichiers();
        Net.reset();
        TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
        Liste.Vider();
        BaseXi.reset();
    }
    TBaseBanc(const TBaseBanc&) = delete;
    TBaseBanc& operator=(const TBaseBanc&) = delete;

    void Declarer(const TGUID& AIID, IInterface* AService)
    {
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(AIID);
        p->SetServiceImpl(AService);
        Liste.DefinirProxy(AIID, p.get());
    }

    // ANombre placed courses, each with a class, a teacher and a room among 300 of each.
    void AjouterCours(int64_t ANombre)
    {
        TBaseXiOV& x = *BaseXi;
        constexpr uint32_t parGenre = 300;
        if (Classes.empty()) {
            auto ressource = [&](TypeGenreRessource AGenre, const QString& ANom) {
                TypeRessource r;
                x.XiRessource()->InitialiserRessource(r, AGenre);
                r.Nom = ANom;
                return x.XiRessource()->CreerCS(r);
            };
            for (uint32_t i = 0; i < parGenre; ++i) {
                Classes.push_back(ressource(TypeGenreRessource::Classe, QStringLiteral("C%1").arg(i)));
                Profs.push_back(ressource(TypeGenreRessource::Professeur, QStringLiteral("P%1").arg(i)));
                Salles.push_back(ressource(TypeGenreRessource::Salle, QStringLiteral("S%1").arg(i)));
            }
        }
        for (int64_t i = 0; i < ANombre; ++i) {
            const uint32_t k = uint32_t(i);
            TypeCours c;
            x.XiCours()->InitialiserArticle(c);
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Etat = TypeEtatCours::Pose;
            c.Place = k % 40;
            c.Duree = 1 + k % 3;
            c.NombreSemaines = 36;
            const uint32_t cours = x.XiCours()->CreerCS(c);
            for (const auto& [genre, ressource] : {std::pair{TypeGenreRessource::Classe, Classes[k % parGenre]},
                                                   std::pair{TypeGenreRessource::Professeur, Profs[k % parGenre]},
                                                   std::pair{TypeGenreRessource::Salle, Salles[k % parGenre]}}) {
                TypeRelationCours r;
                x.XiRelationCours()->InitialiserArticle(r);
                r.NumeroCours = cours;
                r.NumeroRessource = ressource;
                r.Genre = genre;
                (void)x.XiRelationCours()->CreerCS(r);
            }
        }
    }

    TGlobalesBaseOVEssai Globales;
    TDialoguesEssai Dialogues;
    IPtr<TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiOV> BaseXi;
    IPtr<TServicesInitiauxEssai> Services;
    IPtr<TServiceCiviliteInitialEssai> Civilites;
    IPtr<TServicesReferentielInitiauxEssai> Referentiel;
    IPtr<TServiceGenreEtablissementEssai> GenresEtablissement;
    IPtr<TServiceSiteEssai> Sites;
    IPtr<TServiceRessourceBaseEssai> Ressources;
    TListeProxiesServicesInvocables Liste;
    Possede<TBaseBancEssai> Net;
    std::vector<uint32_t> Classes, Profs, Salles;
};

// The warnings of a creation or a reading, said once: the figures stand for a base read whole.
void Signaler(const IPtr<IErreur>& AErreur, const char* AQuoi)
{
    static std::set<std::string> dits;
    if (!AErreur || !dits.insert(AQuoi).second)
        return;
    std::fprintf(stderr, "%s: %s\n", AQuoi, qUtf8Printable(AErreur->GetStrMessage()));
    for (const auto& fils : AErreur->Descendants())
        std::fprintf(stderr, "  %s\n", qUtf8Printable(fils->GetStrMessage()));
}

// A generated base of that many courses written under ANom.
void CreerFichier(const QString& ANom, int64_t ANombre)
{
    TBaseBanc b;
    b.Net->SetNomBase(ANom, false);
    Signaler(b.Net->CreerBaseMemoire(nullptr, false), "creation");
    b.AjouterCours(ANombre);
    b.Net->CreerFichiersBase(ANom, {}, 0, 0, nullptr, nullptr);
}

QString NomBase(const QTemporaryDir& ADossier, int64_t ANombre)
{
    return QDir(ADossier.path()).filePath(QStringLiteral("lycee%1.orv").arg(ANombre));
}

// The share of the processing after reading, by number of courses: (processing, opening) in ms.
std::map<int64_t, std::pair<double, double>>& Parts()
{
    static std::map<int64_t, std::pair<double, double>> parts;
    return parts;
}

void BM_Ouvrir(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString nom = NomBase(dossier, state.range(0));
    CreerFichier(nom, state.range(0));
    double ouverture = 0, traitement = 0;
    int64_t tours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseBanc>();
        state.ResumeTiming();
        QElapsedTimer chrono;
        chrono.start();
        IPtr<IErreur> e = b->Net->LireBaseDepuisFichiers(nom, {}, nullptr, 0, 0, nullptr);
        ouverture += double(chrono.nsecsElapsed()) / 1e6;
        Signaler(e, "opening");
        state.PauseTiming();
        chrono.restart();
        (void)TraiterBaseApresLecture(*b->BaseXi, b->Net->GetVersionLue(), false, &b->Dialogues);
        traitement += double(chrono.nsecsElapsed()) / 1e6;
        ++tours;
        b.reset();
        state.ResumeTiming();
    }
    Parts()[state.range(0)] = {traitement / double(tours), ouverture / double(tours)};
    state.SetComplexityN(state.range(0));
}

void BM_Enregistrer(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString nom = NomBase(dossier, state.range(0));
    CreerFichier(nom, state.range(0));
    TBaseBanc b;
    Signaler(b.Net->LireBaseDepuisFichiers(nom, {}, nullptr, 0, 0, nullptr), "opening");
    for (auto _ : state) {
        IPtr<IErreur> e = b.Net->EcrireBase(nullptr);
        benchmark::DoNotOptimize(e.get());
    }
    state.SetComplexityN(state.range(0));
}

// 10,000 courses created in an open base: range 1 with the notifications subscribed.
void BM_CreerCours(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString nom = NomBase(dossier, 0);
    CreerFichier(nom, 0);
    TActionsMuettes actions;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseBanc>(state.range(1) ? &actions : nullptr);
        Signaler(b->Net->LireBaseDepuisFichiers(nom, {}, nullptr, 0, 0, nullptr), "opening");
        state.ResumeTiming();
        // One bulk change: committed, hence journalled, once.
        IPtr<ITransactionBase> transaction = b->Net->CreerTransaction(false);
        b->AjouterCours(state.range(0));
        transaction->Commit();
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Ouvrir)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Enregistrer)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CreerCours)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    InitialiserModule_app_base();
    const int resultat = orv::bench::ExecuterBancs(argc, argv, {{"BM_Ouvrir", 11, 10}, {"BM_Enregistrer", 11, 10}});
    for (const auto& [cours, part] : Parts())
        std::printf("processing after reading, %lld courses: %.1f ms of an opening of %.1f ms (%.1f %%)\n",
                    static_cast<long long>(cours), part.first, part.second,
                    part.second > 0 ? 100.0 * part.first / part.second : 0.0);
    return resultat;
}

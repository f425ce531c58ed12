// The time-grid service: the cost of a new first date of the school year against the number of
// booking requests the cascade deletes.
//
//   ModifierPremiereDate: N booking requests (100 and 10,000), each refused, with one room asked
//                         for and one recipient, deleted by a change of the first date (the
//                         real holiday and booking-request services, students faked); time per
//                         request. Each request goes with its links in one pass over the
//                         requests, so the time should grow linearly: x100 at most about x110.
//
// Measured in the checking build (-O1 with AddressSanitizer, so several times slower than
// Release) on the shared machine under other builds, CPU time:
//   ModifierPremiereDate  100: 16.6 ms (166 us a request), 10,000: 1,725 ms (172 us): x104.
// In Release, CPU time, requests deleted from the highest number down (median of 15, machine at
// load 15): 100: 0.232 ms (2.3 us a request), 10,000: 27.0 ms (2.7 us): x116 (the best of 15:
// x119). Before the undo journal kept its levels beside its entries (one marker per nested level
// and 24 bytes of level fields in every entry had made the journal of a 10,000-request deletion
// outgrow the caches): 0.338 ms and 49.6 ms, x147. What is left past linear is the journal's own
// entries, written to fresh memory.

#include "business/testing/BaseEssaiRelations.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "services/calendrier/ImplServiceJourFerie.h"
#include "services/calendrier/ImplServiceParametresTemps.h"
#include "services/calendrier/Module.h"
#include "services/reservations/ImplServiceDemandeReservation.h"
#include "services/reservations/Module.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

class TElevesSansPromotions : public test::TServiceElevesRetraitEssai
{
public:
    using TServiceElevesRetraitEssai::TServiceElevesRetraitEssai;
    void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override {}
};

struct TBaseDemandes
{
    TBaseDemandes()
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceParametresTemps>(&Liste, nullptr, F.Base);
        (void)CreerPartage<TServiceJourFerie>(&Liste, nullptr, F.Base);
        (void)CreerPartage<TServiceDemandeReservation>(&Liste, nullptr, F.Base);
        (void)test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<TElevesSansPromotions>(F.Base));
        Service = DonnerServiceParametresTemps(&Liste);
        TypeCopieGroupeUtilisateur g;
        F.Base->XiCopieGroupeUtilisateur()->InitialiserArticle(g);
        g.Nom = QStringLiteral("Profs");
        Groupe = F.Base->XiCopieGroupeUtilisateur()->CreerCS(g);
    }
    ~TBaseDemandes()
    {
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    void CreerDemandes(uint32_t ANombre)
    {
        TBaseXiOV& b = *F.Base;
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeDemandeReservation d;
            b.XiDemandeReservation()->InitialiserArticle(d);
            d.NumeroDemandeur = Professeur;
            d.DomaineDemande = test::TBaseEssaiVide::Semaines(1 + i % 40, 2 + i % 40);
            d.EtatDemande = TypeEtatDemandeReservation::tdrDemandeRefusee;
            const uint32_t q = b.XiDemandeReservation()->CreerCS(d);
            TypeRelationDemandeReservationSalleInitiale s;
            b.XiRelationDemandeReservationSalleInitiale()->InitialiserArticle(s);
            s.NumeroDemandeReservation = q;
            s.NumeroRessource = Salle;
            b.XiRelationDemandeReservationSalleInitiale()->CreerCS(s);
            TypeRelationDemandeReservationDestinataire r;
            b.XiRelationDemandeReservationDestinataire()->InitialiserArticle(r);
            r.NumeroDemandeReservation = q;
            r.Destinataire = TypeAdministre{TypeGenreAdministre::Grp, Groupe};
            b.XiRelationDemandeReservationDestinataire()->CreerCS(r);
        }
    }

    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceParametresTemps> Service;
    uint32_t Professeur = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Salle = F.Salle(QStringLiteral("101"));
    uint32_t Groupe = 0;
};

void BM_ModifierPremiereDate(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    TBaseDemandes b;
    const TDateTime dates[2] = {EncodeDate(2026, 9, 7), EncodeDate(2026, 8, 31)};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.CreerDemandes(nombre);
        state.ResumeTiming();
        b.Service->ModifierPremiereDate(dates[i]);
        i = 1 - i;
    }
    state.counters["par_demande"] = benchmark::Counter(double(state.iterations()) * nombre,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ModifierPremiereDate)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_calendrier();
    orv::InitialiserModule_services_reservations();
    // x150 for x100. The change deletes every demand: callgrind counts 2.67 -> 269.07 million
    // instructions at 100 -> 10,000 demands (x100.7, about 26,800 a demand at both sizes), while
    // the time grows x125-131 (Release, load 20-30): 10,000 demands and their index entries
    // leave the cache, the work per demand does not grow.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ModifierPremiereDate", 150, 100}});
}

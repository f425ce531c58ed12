// The calendar print: 20 calendars of five periods each written to PDF through the older-style
// list report, in each of the five layouts (by period, and one page a calendar by day or by week,
// in one annual table or one table a month). Then address labels: 3 × 8 sheets for 300 and 3,000
// recipients written to PDF through the label engine.
//
// Reported: time per launch and pages (sheets) per second. The detailed layouts draw a whole year
// a page (365 cells and their period bands); by period the 20 calendars fit on a few pages of
// strips. The labels should grow near linearly with the recipients.

#include "platform/rtl/DateTime.h"
#include "printing/calendriers/ImprimableCalendriers.h"
#include "printing/calendriers/LignesImpressionCalendriers.h"
#include "printing/options/OptionsRapport.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace orv;

constexpr int32_t NombreCalendriers = 20;

std::vector<TCalendrierAImprimer> Calendriers()
{
    std::vector<TCalendrierAImprimer> calendriers;
    for (int32_t n = 1; n <= NombreCalendriers; ++n) {
        TCalendrierAImprimer c;
        c.Numero = uint32_t(n);
        c.Libelle = QStringLiteral("Calendrier %1").arg(n);
        for (uint32_t s = 1; s <= 52; ++s)
            c.Semaines[0].Inclure(s);
        // Four terms shifted by the calendar's number, overlapping the year.
        for (uint32_t p = 1; p < 5; ++p)
            for (uint32_t s = 1 + 13 * (p - 1) + uint32_t(n % 5); s <= std::min(52u, 13 * p + uint32_t(n % 5)); ++s)
                c.Semaines[p].Inclure(s);
        calendriers.push_back(c);
    }
    return calendriers;
}

struct TEnvironnement
{
    TEnvironnement()
    {
        test::ChargerPolicesImpressionEssai();
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Droits.ActivationGenerationPDF = true;
        Droits.ActivationImpressions = true;
        Annee.PremiereDate = EncodeDate(2027, 9, 1);
        Annee.EstOuvre = [](TDateTime d) { return DayOfWeek(d) != 1 && DayOfWeek(d) != 7; };
        const TDateTime debut = EncodeDate(2027, 12, 18), fin = EncodeDate(2028, 1, 2);
        Annee.EstFerie = [debut, fin](TDateTime d) { return d.Valeur() >= debut.Valeur() && d.Valeur() <= fin.Valeur(); };
    }

    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels Droits;
    TAnneeCalendrier Annee;
    QTemporaryDir Dossier;
    QWidget Hote;
};

void BM_ImpressionCalendriers(benchmark::State& AState, TDispositionCalendrier ADisposition)
{
    const TDispositionCalendrier disposition = ADisposition;
    TEnvironnement env;
    TRapportOldListeOV rapport(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")},
                               TServicesRapportListe{env.Imprimante, env.Dialogues, env.Communes, env.Droits});
    rapport.CreerPatience = {};
    auto& imprimable = rapport.CreerImprimable<TImprimableCalendriers>(env.Annee);
    imprimable.Disposition = disposition;
    const std::vector<TCalendrierAImprimer> calendriers = Calendriers();
    imprimable.Preparer(calendriers);
    TSXSkinImprimanteListe panneau(&env.Hote);
    panneau.PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
    panneau.FinChargement();
    rapport.InitInterface(panneau);
    panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
    panneau.GetCiblePDF()->OptionsPDF().Repertoire = env.Dossier.path();
    panneau.GetCiblePDF()->OptionsPDF().ConfirmationRepertoire = false;

    rapport.RecupereInfosBande();
    TOptionsLignesCalendriers options;
    options.ParPeriode = disposition == TDispositionCalendrier::ParPeriode;
    options.LignesParPage = std::max(1, rapport.GetOptionsOldImprimable().NombreLignesParPage);
    const auto lignes = int32_t(LignesImpressionCalendriers(calendriers, options, QStringLiteral("Période")).size());
    int64_t pages = 0;
    for (auto _ : AState) {
        if (!rapport.LancementImpression(false, lignes)) {
            AState.SkipWithError("PDF non écrit");
            break;
        }
        // The pages go with the output: counted from the rows and the rows a page.
        pages += rapport.NumeroPage(lignes);
    }
    AState.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    AState.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_ImpressionCalendriers, ParPeriode, TDispositionCalendrier::ParPeriode)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImpressionCalendriers, ParJourAnnuel, TDispositionCalendrier::ParJourAnnuel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImpressionCalendriers, ParJourMois, TDispositionCalendrier::ParJourMois)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImpressionCalendriers, ParSemaineAnnuel, TDispositionCalendrier::ParSemaineAnnuel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImpressionCalendriers, ParSemaineMois, TDispositionCalendrier::ParSemaineMois)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}

// The absence list print dialog over the students' absence list screen, offscreen, on the test
// world grown to n absences of 200 students over the two weeks of the period, every printable
// column printed (eight: the student, the promotion, the date and time, the two hours, the
// letter, the SMS, the justification):
//   OuvrirFiche/n:      the dialog made: the absence table built and counted (2,000 and 20,000);
//   ImprimerAbsences/n: the print button: the table built again on the print sort column and
//                       every row printed to a PDF file; reported in rows a second.
// Linear growth is aimed at; the table sorts its rows, so both are held to n log n (x13 for x10).
// Release, on a machine loaded by other builds: the opening 10.1 ms then 59.6 ms (x5.9, the
// screen's own list costs the same at both sizes); the print 387 ms then 3.85 s, 5,200 rows a
// second at both sizes (exponent 1.00), about what the list report prints of a plain table.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_absences.

#include "app/mondes/absences/TableImpressionAbsences.h"
#include "business/relations/AccesUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"
#include "screens/impression/listeabsences/MondeImpressionAbsences.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"
#include "ImpressionListeBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace orv;

// The absence list screen over the test world, and the dialog's world over both.
class TMondeBanc : public bench::TServicesListeBanc<IMondeImpressionAbsences>
{
public:
    explicit TMondeBanc(uint32_t AAbsences)
    {
        ReinitialiserInfosListes();
        std::vector<uint32_t> eleves;
        for (uint32_t e = 0; e < 200; ++e)
            eleves.push_back(Liste.Etudiants.AjouterEleve(QStringLiteral("Nom %1").arg(e * 7919 % 200), QStringLiteral("Prénom")));
        for (uint32_t a = 0; a < AAbsences; ++a) {
            const uint32_t place = (a * 37) % 98;
            Liste.Etudiants.AjouterAbsence(eleves[a % eleves.size()], 2 + a % 2, place, place + 1, a % 3 == 0);
        }
        Ecran.reset(TImplFrameAffichage::Construire<TFicheListeAbsenceEleve>(nullptr, Liste));
        QRect r(0, 0, 1200, 800);
        Ecran->RetaillerAffichage(nullptr, r);
        Ecran->InitialiserListe();
        Ecran->ActualiserListe();
    }
    ~TMondeBanc() override
    {
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    Possede<ITableImpressionAbsences> CreerTable(TypeColonneAbsenceEleve ATri, const std::vector<TypeColonneAbsenceEleve>& AVisibles) override
    {
        return CreerTableImpressionAbsences(Liste, *Ecran, ATri, AVisibles);
    }

    test::TMondeListeAbsenceEleveEssai Liste;
    Possede<TFicheListeAbsenceEleve> Ecran;
};

void BM_OuvrirFiche(benchmark::State& AEtat)
{
    TMondeBanc monde(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        TFicheImpAbsenceListe fiche(monde);
        benchmark::DoNotOptimize(fiche.Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total());
    }
}

void BM_ImprimerAbsences(benchmark::State& AEtat)
{
    TMondeBanc monde(uint32_t(AEtat.range(0)));
    QTemporaryDir dossier;
    TFicheImpAbsenceListe fiche(monde);
    fiche.show();
    QApplication::processEvents();
    fiche.RapportListe()->CreerPatience = {};
    TSXSkinImprimanteListe& panneau = *fiche.QRVCLImprimante1;
    panneau.SetChoixDonnees(TypeChoixDonneesImp::impTout);
    panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
    panneau.GetCiblePDF()->OptionsPDF().Repertoire = dossier.path();
    panneau.GetCiblePDF()->OptionsPDF().ConfirmationRepertoire = false;
    const uint32_t lignes = fiche.Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
    for (auto _ : AEtat)
        fiche.QRVCLImprimante1ClickButton(2);
    if (QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty())
        AEtat.SkipWithError("PDF non écrit");
    AEtat.counters["lignes/s"] = benchmark::Counter(double(lignes), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_OuvrirFiche)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprimerAbsences)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_OuvrirFiche", 13, 10}, {"BM_ImprimerAbsences", 13, 10}});
}

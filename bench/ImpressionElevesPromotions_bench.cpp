// The print of the students of promotions over a base grown to n promotions of 25 students each
// (20 and 200, so 500 and 5,000 students), shaped as the generated school base's classes: one
// list per promotion under its heading, one list a page, name and first name printed,
// offscreen. A preview click gathers each promotion's students from a students display table,
// paginates the rows with blank rows in one pass and lays out every page, recorded (no PDF
// file written); reported per student row. Each promotion sorts its own 25 students, so the
// growth is held near linear (x11 for x10). A list takes 28 rows with its heading; the
// page counts (a little over one a promotion) show lists running over a page, their headings
// repeated continued.
// Release, on a machine loaded by other builds and tests: 41.1 ms (21 pages) and 416 ms (207
// pages), 82 to 83 microseconds a student row, x10.12 for x10 (exponent 1.00).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_eleves_promotions.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/impression/listes/FicheImpDiplomeEleve.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"
#include "ExecutionBancs.h"
#include "ImpressionListeBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

constexpr uint32_t KElevesParPromotion = 25;
// The promotions' numbers start past the students'.
constexpr uint32_t KPremierePromotion = 1000000;

class TMondeBanc : public bench::TServicesListeBanc<IMondeImpressionDiplomeEleve>
{
public:
    explicit TMondeBanc(uint32_t APromotions)
    {
        for (uint32_t p = 0; p < APromotions; ++p) {
            const uint32_t promotion = KPremierePromotion + p;
            Promotions.push_back({promotion, TypeGenreRessource::Classe, QStringLiteral("Classe %1").arg(p, 5, 10, QLatin1Char('0'))});
            for (uint32_t i = 0; i < KElevesParPromotion; ++i) {
                const uint32_t e = Etudiants_.AjouterEleve(QStringLiteral("Nom %1").arg((p * KElevesParPromotion + i) * 7919 % 100003),
                                                           QStringLiteral("Prénom %1").arg(i % 17));
                Etudiants_.Membres[{promotion, e}] = {0, 0};
            }
        }
    }

    IMondeListesEtudiants& Etudiants() override { return Etudiants_; }
    TReglagesFamilleEleves ReglagesFamille() const override { return {}; }
    std::vector<uint32_t> ElevesSelectionnes() const override { return {}; }
    std::vector<TRessourceListeEleves> PromotionsDuChoix(TypeChoixDonneesImp) override { return Promotions; }
    TDecomptePromotionsImp DecomptePromotions() override
    {
        TDecomptePromotionsImp d;
        d.Selection = 0;
        d.Extraction.Affecter(0, uint32_t(Promotions.size()), 0, 0);
        d.Tout.Affecter(0, uint32_t(Promotions.size()), 0, 0);
        return d;
    }
    const IFicheAffEleves* FicheAffEleves() const override { return nullptr; }
    bool AvecComposantes() const override { return false; }
    QString NomFamilleCourante() const override { return {}; }
    QString NomDocument(uint32_t ARessource) const override { return QString::number(ARessource); }

    test::TMondeListesEtudiantsEssai Etudiants_;
    std::vector<TRessourceListeEleves> Promotions;
};

void BM_ImprimerElevesPromotions(benchmark::State& AEtat)
{
    const uint32_t promotions = uint32_t(AEtat.range(0));
    TMondeBanc monde(promotions);
    TFicheImpDiplomeEleve fiche(monde);
    bench::MesurerApercuListe(AEtat, fiche, promotions * KElevesParPromotion, "par_eleve");
}

BENCHMARK(BM_ImprimerElevesPromotions)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ImprimerElevesPromotions", 11, 10}});
}

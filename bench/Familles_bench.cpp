// The family chooser opened over the selected elements of a list and validated, as the menu
// command does it: 4 families of 20 sub-families each over 10 and 1,000 elements. Each element
// and sub-family is asked once whether it is classified (80 questions an element), so the
// opening is linear in the elements: x100 elements should cost x120 at most. The validation
// gathers the ticks and makes its one call.
//
// Reported: elements per second; "questions" counts the classification questions of a run.

#include "screens/parametres/familles/FicheChoixFamille.h"
#include "screens/parametres/familles/MondeChoixFamille.h"
#include "domain/enums/Enumerations.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>


namespace {

using namespace orv;

// Every third element is under the first sub-family of each family, every element under the
// second: grey and green ticks.
class TMondeBanc : public IMondeChoixFamille
{
public:
    std::vector<TypeFamilleChoix> Familles(TypeGenreFamilles) override
    {
        std::vector<TypeFamilleChoix> familles;
        for (uint32_t f = 1; f <= 4; ++f) {
            TypeFamilleChoix famille{f, QStringLiteral("Famille %1").arg(f), {}};
            for (uint32_t s = 1; s <= 20; ++s)
                famille.SousFamilles.push_back({f * 100 + s, QStringLiteral("Rubrique %1").arg(s)});
            familles.push_back(std::move(famille));
        }
        return familles;
    }
    bool EstClasse(TypeGenreFamilles, uint32_t AElement, uint32_t ASousFamille) override
    {
        ++Questions;
        const uint32_t rang = ASousFamille % 100;
        return rang == 2 || (rang == 1 && AElement % 3 == 0);
    }
    uint32_t RangFamilleCourante(TypeGenreFamilles) override { return 1; }
    TStatut Affecter(TypeGenreFamilles, const std::vector<uint32_t>& AElements, const std::vector<uint32_t>& AVertes,
                     const std::vector<uint32_t>& AGrises) override
    {
        Envoyes += AElements.size() + AVertes.size() + AGrises.size();
        return TStatut::Succes();
    }
    void EditerFamilles() override {}
    void AvecPatience(const QString&, const std::function<void()>& ATravail) override { ATravail(); }
    void Informer(const QString&, const QString&) override {}

    int64_t Questions = 0;
    size_t Envoyes = 0;
};

void BM_OuvrirEtValiderChoixFamille(benchmark::State& AEtat)
{
    TMondeBanc monde;
    TDemandeChoixFamille demande{TypeGenreFamilles::GF_Professeurs, {}, 0, 0, {}};
    for (uint32_t e = 1; e <= uint32_t(AEtat.range(0)); ++e)
        demande.Elements.push_back(e);
    demande.NombreSelectionnes = uint32_t(demande.Elements.size());
    for (auto _ : AEtat) {
        TFicheChoixFamille fiche(monde, demande);
        fiche.FormShow();
        fiche.BtnValiderClick();
        benchmark::DoNotOptimize(monde.Envoyes);
    }
    AEtat.counters["questions"] =
        benchmark::Counter(double(monde.Questions) / double(AEtat.iterations()), benchmark::Counter::kDefaults);
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_OuvrirEtValiderChoixFamille)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_OuvrirEtValiderChoixFamille", 120, 100}});
}

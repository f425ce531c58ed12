// The room list screen, offscreen, over the test world's base grown to n rooms (each a room of
// its own relation, extracted):
//   InitialiserEtPeindre/n:  the screen made, InitialiserListe and ActualiserListe, and the first
//                            paint of the list at 1,200 × 800 (300 and 3,000 rooms);
//   ToutSelectionner/n:      select-all and the publication of the selection (300 and 3,000);
//   Effectif/n:              the head-count command on n selected rooms (100 and 1,000), the
//                            wrappers being the test's spy.
// Linear growth is aimed at: at most about x12 for x10. The select-all counted by callgrind
// (--toggle-collect on BM_ToutSelectionner, ToutSelectionner's count, one call, QT_HASH_SEED=0):
// 7.67 / 79.83 M instructions at 300 / 3,000 rooms (x10.4), linear; its x12.7 once on the CI
// machine is the time's spread, within the suite's margin of 15 %.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_ecran_liste_salles.

#include "platform/rtl/Possede.h"
#include "screens/listes/edition/CommandesSelectionRessources.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/testing/MondeListeSalleEssai.h"
#include "users/parametres/InfosListes.h"
#include "EcranListeBancs.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace orv;

Possede<test::TMondeListeSalleEssai> Monde(uint32_t ASalles)
{
    auto m = FairePossede<test::TMondeListeSalleEssai>();
    for (uint32_t i = 0; i < ASalles; ++i)
        (void)m->Salle(QStringLiteral("Salle %1").arg(i * 7919 % ASalles));
    return m;
}

void BM_InitialiserEtPeindre(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = Monde(uint32_t(AEtat.range(0)));
    bench::InitialiserEtPeindreBanc<TFicheListeSalle>(AEtat, *monde);
    ReinitialiserInfosListes();
}

void BM_ToutSelectionner(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = Monde(uint32_t(AEtat.range(0)));
    auto e = bench::EcranListeBanc<TFicheListeSalle>(*monde);
    for (auto _ : AEtat)
        e->ToutSelectionner();
    e.reset();
    ReinitialiserInfosListes();
}

// The head-count command's own work over a selection of n rooms, the services a spy.
class TMondeEffectifBanc : public IMondeCommandesSelection
{
public:
    explicit TMondeEffectifBanc(test::TMondeListeSalleEssai& AMonde) : M(AMonde) {}
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Salle; }
    std::vector<uint32_t> RessourcesSelectionnees() override { return {}; }
    bool LireRessource(uint32_t ARessource, TypeRessource& ALu) override { return M.Commun.LireRessource(ARessource, ALu); }
    QString NomRessource(uint32_t ARessource) override { return M.Lire(ARessource).Nom; }
    TypeGenreRessource GenreRessourceCourante() override { return TypeGenreRessource::Salle; }
    bool Droit(TypeDroitCommandeSelection) override { return true; }
    bool Protegee(uint32_t) override { return false; }
    uint32_t GroupeDeSalle(uint32_t) override { return 0; }
    int32_t VerifierNombreSalles(uint32_t, uint32_t) override { return 0; }
    uint32_t PlacesParJour() override { return 20; }
    uint32_t PlacesParSemaine() override { return 100; }
    uint32_t PlacesParHeure() override { return 2; }
    uint32_t JoursOuvres() override { return 5; }
    int32_t LongueurMotDePasse() override { return 0; }
    void DefinirLongueurMotDePasse(int32_t) override {}
    std::optional<int32_t> Choisir(const QString&, const QStringList&) override { return 0; }
    std::optional<int32_t> SaisirNombre(const QString&, const QString&, int32_t, int32_t, int32_t) override { return 30; }
    std::optional<QString> SaisirMotDePasse(const QString&, const QString&, int32_t) override { return {}; }
    std::optional<int32_t> ChoisirLongueurMotDePasse(int32_t) override { return {}; }
    std::optional<uint32_t> ChoisirSite() override { return {}; }
    std::optional<uint32_t> ChoisirCivilite() override { return {}; }
    QString TexteDuree(uint32_t) override { return {}; }
    void Informer(const QString&, const QString&) override {}
    void ExecuterAvecAttente(const QString&, const std::function<void()>& AAction) override { AAction(); }
    TRefusCommandeSelection Modifier(TypeChampCommandeSelection, const std::vector<uint32_t>& ARessources,
                                     uint32_t AValeur) override
    {
        for (uint32_t r : ARessources)
            (void)M.Espion.ModifierEffectifSaisi(r, AValeur);
        return {};
    }
    TRefusCommandeSelection ModifierMotDePasse(const std::vector<uint32_t>&, const QString&) override { return {}; }
    uint32_t GenererMotsDePasse(const std::vector<uint32_t>&, int32_t) override { return 0; }
    std::vector<std::pair<uint32_t, QString>> Calendriers() override { return {}; }
    bool ChoisirFamilles() override { return false; }
    TRefusCommandeSelection ModifierLiensSelonEleves(const std::vector<uint32_t>&, bool) override { return {}; }
    void ModifierMatieres(const std::vector<uint32_t>&) override {}
    TStatut AffecterMatieresEnseignees(const std::vector<uint32_t>&) override { return TStatut::Succes(); }
    void Retrier(TypeChampCommandeSelection) override {}
    void ActualiserLignes() override {}
    bool AffichageAvecListe() override { return true; }
    void RafraichirAffichage() override {}
    int32_t NombreCoursFicheCours() override { return 0; }
    void ActualiserRubriquesFicheCours() override {}

    test::TMondeListeSalleEssai& M;
};

void BM_Effectif(benchmark::State& AEtat)
{
    auto monde = Monde(uint32_t(AEtat.range(0)));
    TMondeEffectifBanc banc(*monde);
    std::vector<uint32_t> selection;
    for (uint32_t s : monde->B.Base->XiRessource()->NumerosArticles())
        if (monde->Lire(s).Genre == TypeGenreRessource::Salle)
            selection.push_back(s);
    for (auto _ : AEtat) {
        monde->Espion.Appels.clear();
        AffecterEffectifSelection(banc, selection);
    }
}

BENCHMARK(BM_InitialiserEtPeindre)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutSelectionner)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Effectif)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserEtPeindre", 12, 10},
                                                  {"BM_ToutSelectionner", 12, 10},
                                                  {"BM_Effectif", 12, 10}});
}

// The menu commands' bulk changes through the real handlers, over collaborators kept in memory
// (the selection of the current list, the course sheet and the flags they change).
//
//   ChangementRessources/N: "Publication sur Internet : oui" on N selected teachers.
//   ChangementCours/N:      "Modifier la pondération" on the N courses of the sheet (dialog
//                           validated, confirmation answered Yes).

#include "display/menus/commandes/CommandesCours.h"
#include "display/menus/commandes/CommandesMenusEssai.h"
#include "display/menus/commandes/CommandesRessources.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace orv;

// The collaborators in memory: the changes land in arrays, nothing is logged.
class TMemoireCommandesMenus : public test::TEspionCommandesMenus
{
public:
    explicit TMemoireCommandesMenus(int32_t ANombre)
        : Publication(size_t(ANombre), 0), Ponderation(size_t(ANombre), 0)
    {
        Genre = TypeGenreListe::GL_Professeur;
        Valeur = 3;
        for (int32_t i = 0; i < ANombre; ++i) {
            Selections[TypeGenreListe::GL_Professeur] << i + 1;
            Ressources[TypeGenreListe::GL_Professeur] << TRessourceMenus{TypeGenreRessource::Professeur, i};
            CoursAvecFils << i;
        }
    }
    QString ModifierBooleen(TypeProprieteRessource, TypeGenreListe, const TListeNumeros&,
                            const TListeRessourcesMenus& ARessources, bool AValeur) override
    {
        for (const TRessourceMenus& r : ARessources)
            Publication[size_t(r.Numero)] = AValeur ? 1 : 0;
        return {};
    }
    void Modifier(TypeProprieteCours, const TListeNumeros& ACours, int32_t AValeur) override
    {
        for (const int32_t c : ACours)
            Ponderation[size_t(c)] = AValeur;
    }
    int32_t Message(const QString&, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, bool, const QString&) override
    {
        return mrYes;
    }
    void AvecPatience(const QString&, const std::function<void()>& ATravail) override { ATravail(); }
    std::optional<int32_t> ChoisirValeur(TypeChoixSelection, const QString&) override { return Valeur; }
    void MemoriserCourants() override {}
    void RestaurerCourants() override {}
    void Trier(TypeGenreListe) override {}
    void MettreAJourLignes(TypeGenreListe) override {}

    std::vector<char> Publication;
    std::vector<int32_t> Ponderation;
};

void ChangementRessources(benchmark::State& AEtat)
{
    TMemoireCommandesMenus memoire(int32_t(AEtat.range(0)));
    TEnvironnementCommandesMenus e = memoire.Environnement();
    int32_t tag = 0;
    for (auto _ : AEtat) {
        CmdModifierPublicationSurClick(e, tag);
        tag = 1 - tag;
        benchmark::DoNotOptimize(memoire.Publication.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(ChangementRessources)->Arg(10)->Arg(1000);

void ChangementCours(benchmark::State& AEtat)
{
    TMemoireCommandesMenus memoire(int32_t(AEtat.range(0)));
    TEnvironnementCommandesMenus e = memoire.Environnement();
    for (auto _ : AEtat) {
        CmdModifierPonderationClick(e);
        benchmark::DoNotOptimize(memoire.Ponderation.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(ChangementCours)->Arg(10)->Arg(1000);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv);
}

// The mail-merge data of a student list and of a class list shown with its TD parts, for 2,000
// and 20,000 students, under the three filters of the list (selected, extracted, all), with the
// count of the students who have an address. The program's answers are held in hash tables, so
// that the time is the data's own: the lists read through the printing's list builders, the
// students of each listed resource gathered once each, sorted in the students' display order.
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/donnees/SourceDonneesPublipostage.h"
#include "printing/communs/ListesImpression.h"

#include <benchmark/benchmark.h>

#include <map>
#include <unordered_map>
#include <unordered_set>

namespace orv {
namespace {

constexpr uint32_t ElevesParClasse = 25;
constexpr uint32_t PremiereRessource = 1'000'000;

struct TLigneBench
{
    uint32_t Numero = 0;
    uint32_t Relation = 0;
};

// A row table whose selection is found through a hash set, as the screens' tables find theirs.
class TTableBench : public ITableListeImp
{
public:
    explicit TTableBench(std::vector<TLigneBench> ALignes) : FLignes(std::move(ALignes)) {}
    void Selectionner(const std::vector<uint32_t>& ASelection, ISelectionFamille*) override
    {
        FSelection = std::unordered_set<uint32_t>(ASelection.begin(), ASelection.end());
    }
    std::vector<uint32_t> RangsSelectionnes() override
    {
        std::vector<uint32_t> rangs;
        for (uint32_t r = 1; r <= FLignes.size(); ++r) {
            const TLigneBench& l = FLignes[r - 1];
            if (FSelection.count(l.Relation ? l.Relation : l.Numero)) {
                rangs.push_back(r);
            }
        }
        return rangs;
    }
    void DeployerToutPourImpression(bool) override {}
    uint32_t NombreLignes() override { return uint32_t(FLignes.size()); }
    uint32_t NumeroDuRang(uint32_t ARang) override { return FLignes[ARang - 1].Numero; }
    uint32_t RelationDuRang(uint32_t ARang) override { return FLignes[ARang - 1].Relation; }

private:
    std::vector<TLigneBench> FLignes;
    std::unordered_set<uint32_t> FSelection;
};

class TListesBench : public IListesImpression
{
public:
    Possede<ITableListeImp> CreerTable(const TDemandeTableImp& ADemande) override
    {
        std::vector<TLigneBench> lignes = Lignes[ADemande.Liste];
        if (ADemande.AvecNonExtrait) {
            const std::vector<TLigneBench>& autres = LignesNonExtraites[ADemande.Liste];
            lignes.insert(lignes.end(), autres.begin(), autres.end());
        }
        return FairePossede<TTableBench>(std::move(lignes));
    }
    TSelectionListeImp Selection(TypeGenreListe AGenre) override { return {Selections[AGenre], nullptr}; }
    std::vector<uint32_t> DemandesReservation(bool) override { return {}; }
    TReglagesListesImp Reglages() override { return {}; }
    std::optional<std::vector<uint32_t>> RelationsPlanningGeneral() override { return std::nullopt; }

    std::map<TypeListeImp, std::vector<TLigneBench>> Lignes, LignesNonExtraites;
    std::map<TypeGenreListe, std::vector<uint32_t>> Selections;
};

// Students 1..N in classes of 25, each class with two TD parts of half its students; a student
// in two of every three has an address, one in ten only blanks.
class TSourceBench : public ISourceDonneesPublipostage
{
public:
    explicit TSourceBench(uint32_t ANombreEleves)
    {
        std::vector<TLigneBench> eleves, promotions;
        for (uint32_t e = 1; e <= ANombreEleves; ++e) {
            eleves.push_back({e, 0});
            // The display order runs backwards.
            FRangs[e] = ANombreEleves - e;
            FAdresses[e] = e % 3 == 0 ? QString() : e % 10 == 1 ? QStringLiteral("   ")
                                                                 : QStringLiteral("eleve%1@ecole.fr").arg(e);
        }
        const uint32_t classes = ANombreEleves / ElevesParClasse;
        for (uint32_t c = 0; c < classes; ++c) {
            const uint32_t classe = PremiereRessource + 3 * c;
            promotions.push_back({classe, classe});
            promotions.push_back({classe + 1, classe + 1});
            promotions.push_back({classe + 2, classe + 2});
            FGenres[classe] = TypeGenreRessource::Classe;
            FGenres[classe + 1] = TypeGenreRessource::TD;
            FGenres[classe + 2] = TypeGenreRessource::TD;
            for (uint32_t i = 0; i < ElevesParClasse; ++i) {
                const uint32_t e = c * ElevesParClasse + i + 1;
                FEleves[classe].push_back(e);
                FEleves[classe + 1 + i % 2].push_back(e);
            }
        }
        // Half the rows extracted, one extracted row in two selected.
        const auto couper = [&](TypeListeImp AListe, const std::vector<TLigneBench>& ALignes, TypeGenreListe AGenre) {
            for (size_t i = 0; i < ALignes.size(); ++i) {
                (i % 2 == 0 ? L.Lignes : L.LignesNonExtraites)[AListe].push_back(ALignes[i]);
                if (i % 4 == 0) {
                    L.Selections[AGenre].push_back(ALignes[i].Relation ? ALignes[i].Relation : ALignes[i].Numero);
                }
            }
        };
        couper(TypeListeImp::Eleves, eleves, TypeGenreListe::GL_Eleve);
        couper(TypeListeImp::Promotions, promotions, TypeGenreListe::GL_Classe);
    }

    IListesImpression& Listes() override { return L; }
    TBornesAbsencesPublipostage BornesAbsences() override { return {}; }
    std::optional<std::vector<uint32_t>> SelectionEtudiantsAffichee() override { return std::nullopt; }
    std::optional<TEquipeAffichee> EquipeAffichee() override { return std::nullopt; }
    std::optional<TypeGenreRessource> GenreRessource(uint32_t ARessource) override
    {
        const auto it = FGenres.find(ARessource);
        return it == FGenres.end() ? std::nullopt : std::optional<TypeGenreRessource>(it->second);
    }
    std::vector<uint32_t> PartiesDuGroupe(uint32_t) override { return {}; }
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) override
    {
        const auto it = FEleves.find(ARessource);
        return it == FEleves.end() ? std::vector<uint32_t>{} : it->second;
    }
    uint32_t RangEleve(uint32_t AEleve) override { return FRangs.at(AEleve); }
    uint32_t RangRessource(uint32_t ARessource) override { return ARessource; }
    std::vector<uint32_t> Intervenants(uint32_t, bool, bool) override { return {}; }
    QString Adresse(TypeAdressePublipostage, uint32_t ANumero) override { return FAdresses.at(ANumero); }

    TListesBench L;

private:
    std::unordered_map<uint32_t, TypeGenreRessource> FGenres;
    std::unordered_map<uint32_t, std::vector<uint32_t>> FEleves;
    std::unordered_map<uint32_t, uint32_t> FRangs;
    std::unordered_map<uint32_t, QString> FAdresses;
};

void Rassembler(benchmark::State& AState, TypeGenreListe AGenre)
{
    TSourceBench source(uint32_t(AState.range(0)));
    uint32_t avecAdresse = 0;
    for (auto _ : AState) {
        const Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(source, AGenre, true);
        avecAdresse = 0;
        for (const TypeFiltresPublipostage f : {TypeFiltresPublipostage::eListeSelection,
                                                TypeFiltresPublipostage::eListeExtraction,
                                                TypeFiltresPublipostage::eListeTout}) {
            avecAdresse += d->GetNombreDestinatairesAvecEmail(f);
        }
        benchmark::DoNotOptimize(avecAdresse);
    }
    AState.counters["avec_adresse"] = avecAdresse;
}

void BM_ListeEleves(benchmark::State& AState) { Rassembler(AState, TypeGenreListe::GL_Eleve); }
void BM_ListeClassesAvecComposantes(benchmark::State& AState) { Rassembler(AState, TypeGenreListe::GL_Classe); }

BENCHMARK(BM_ListeEleves)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeClassesAvecComposantes)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orv

BENCHMARK_MAIN();

// The letter-template and SMS-template lists' tables over 100 and 2,000 templates spread over the
// three recipient kinds and two categories: building the letter rows (Initialiser: sorted by
// kind's title, category and label), building the SMS lines (Construire) and, after a template
// was renamed, updating its one letter row (MettreAJourLignes of one template). Building should
// grow about n log n, the update stay about flat.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_modeles_messages.

#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "screens/messagerie/modeles/AffichageListeLettreType.h"
#include "screens/messagerie/modeles/LettresTypesAffichees.h"
#include "screens/messagerie/modeles/TableAffSMSType.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <map>
#include <utility>
#include <vector>

namespace {

using namespace orv;
using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

constexpr G Genres[] = {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent};
constexpr CM Categories[] = {CM::CM_Divers, CM::CM_Absence};

// N templates: the kind and category cycle, the labels are not in number order.
class TLettresBanc : public ILettresTypesAffichees
{
public:
    explicit TLettresBanc(uint32_t ANombre)
    {
        for (uint32_t n = 1; n <= ANombre; ++n) {
            TypeLettreType l;
            l.Libelle = QStringLiteral("Lettre %1").arg((n * 7919u) % 100003u);
            l._GenreDestinataire = EnumEnEntierStocke(Genres[n % 3]);
            l._Categorie = EnumEnEntierStocke(Categories[(n / 3) % 2]);
            l.FichierPresent = true;
            Lettres[n] = l;
        }
    }
    bool GestionParEleves() override { return true; }
    std::vector<uint32_t> NumerosLettresTypes(const TypeGenresIndividuMessage& AGenres, const TypeCategoriesMessage& ACategories) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, l] : Lettres)
            if (AGenres.Contient(EntierStockeEnEnum<G>(l._GenreDestinataire)) && ACategories.Contient(EntierStockeEnEnum<CM>(l._Categorie)))
                r.push_back(n);
        return r;
    }
    std::vector<uint32_t> NumerosLettresTypesDuGenre(G AGenre) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, l] : Lettres)
            if (EntierStockeEnEnum<G>(l._GenreDestinataire) == AGenre)
                r.push_back(n);
        return r;
    }
    bool LettreTypeExiste(uint32_t ANumero) override { return Lettres.count(ANumero) != 0; }
    TypeLettreType LettreType(uint32_t ANumero) override { return Lettres.at(ANumero); }
    bool FichierPresent(uint32_t) override { return true; }

    std::map<uint32_t, TypeLettreType> Lettres;
};

const TEnsembleColonnesLignes ColonnesBanc{uint32_t(TypeColonneCourrier::ColCourrierLibelle),
                                          uint32_t(TypeColonneCourrier::ColCourrierCategorie)};

void BM_ConstruireLettres(benchmark::State& AEtat)
{
    TLettresBanc lettres(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        TAffichageListeLettreType table(lettres, {}, ColonnesBanc);
        table.Initialiser();
        benchmark::DoNotOptimize(table.NombreDeLettresTypesAffichees());
    }
}

void BM_ConstruireSMS(benchmark::State& AEtat)
{
    const uint32_t nombre = uint32_t(AEtat.range(0));
    std::vector<std::pair<uint32_t, TypeSMSType>> modeles;
    for (uint32_t n = 1; n <= nombre; ++n) {
        TypeSMSType s;
        s.Libelle = QStringLiteral("SMS %1").arg(n, 5, 10, QLatin1Char('0'));
        s._GenreDestinataire = EnumEnEntierStocke(Genres[(n * 3) / (nombre + 1)]);
        s._Categorie = EnumEnEntierStocke(Categories[n % 2]);
        s.ProduitsUtilisateurs = {TypeProduitSarvex::PSX_OV};
        modeles.emplace_back(n, s);
    }
    // The order the base's index gives: by kind, category, then label.
    std::stable_sort(modeles.begin(), modeles.end(), [](const auto& A, const auto& B) {
        return std::tie(A.second._GenreDestinataire, A.second._Categorie) < std::tie(B.second._GenreDestinataire, B.second._Categorie);
    });
    for (auto _ : AEtat) {
        TTableAffSMSType table;
        table.Construire(modeles, {TypeProduitSarvex::PSX_OV});
        table.InitSelectionSelonDefaut();
        benchmark::DoNotOptimize(table.NombreExtraits());
    }
}

void BM_MettreAJourUneLigne(benchmark::State& AEtat)
{
    TLettresBanc lettres(uint32_t(AEtat.range(0)));
    TAffichageListeLettreType table(lettres, {}, ColonnesBanc);
    table.Initialiser();
    const uint32_t renommee = uint32_t(AEtat.range(0)) / 2;
    bool bascule = false;
    for (auto _ : AEtat) {
        bascule = !bascule;
        lettres.Lettres[renommee].Libelle = bascule ? QStringLiteral("Avant tout") : QStringLiteral("Zéro de conduite");
        table.MettreAJourLignes({renommee});
        benchmark::DoNotOptimize(table.RangDuNumero(renommee));
    }
}

BENCHMARK(BM_ConstruireLettres)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstruireSMS)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MettreAJourUneLigne)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Building n log n: 20 times the templates, at most about 40 times the time; the update flat.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ConstruireLettres", 40, 20},
                                                  {"BM_ConstruireSMS", 40, 20},
                                                  {"BM_MettreAJourUneLigne", 6, 20}});
}

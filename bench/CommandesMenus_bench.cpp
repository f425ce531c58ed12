// The menu commands' bulk changes through the real handlers, over collaborators kept in memory
// (the selection of the current list, the course sheet and the flags they change).
//
//   ChangementRessources/N: "Publication sur Internet : oui" on N selected teachers.
//   ChangementCours/N:      "Modifier la pondération" on the N courses of the sheet (dialog
//                           validated, confirmation answered Yes).
//   SuppressionEleves/N:    "Supprimer la sélection" on N selected students of a hand-made base
//                           (test::TBaseEssaiVide), through the students list's deletion: the
//                           question answered Yes, the students' service called once with the N
//                           numbers.
//   SuppressionMatieres/N:  the same on N selected subjects, none used, through the subjects
//                           list's deletion (each subject's use looked up, the subjects' service
//                           called once with the N numbers).
// Both deletions should grow linearly from 100 to 500 rows (x5, x6 at most); the counters tell the
// service calls and the numbers they carried per deletion, 1 and N.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_commandes_menus.

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesEleves.h"
#include "data/testing/AccesEssai.h"
#include "display/menus/commandes/CommandesCours.h"
#include "display/menus/commandes/CommandesMenusEssai.h"
#include "display/menus/commandes/CommandesRessources.h"
#include "ExecutionBancs.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/application/Dialogues.h"
#include "screens/listes/eleves/SuppressionEleves.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "storage/cursus/ServiceMatiere.h"
#include "users/parametres/InfosListes.h"

#include <benchmark/benchmark.h>

#include <memory>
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

// The questions answered Yes, no waiting box, nothing kept.
class TDialoguesBanc : public IDialoguesApplication
{
public:
    TDialoguesBanc() { DefinirDialoguesApplication(this); }
    ~TDialoguesBanc() override { DefinirDialoguesApplication(nullptr); }
    int32_t OzmMessage(const QString&, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons ABoutons) override
    {
        return (ABoutons & MDBYes) ? mrYes : mrOk;
    }
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t, TOzMMsgDlgType AType,
                                TOzMMsgDlgButtons ABoutons) override
    {
        return OzmMessage(AMessage, ATitre, AType, ABoutons);
    }
    Possede<IFichePatience> CreerFichePatience(const QString&, const QString&, bool, bool, bool) override { return {}; }
};

// The deletions counted: calls and the numbers they carried; nothing is deleted, so each run
// deletes the same selection again.
struct TCompteSuppressions
{
    int64_t Appels = 0;
    int64_t Numeros = 0;
};

class TServiceEleveBanc : public test::TServiceEleveEssai
{
public:
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& AEleves, TypeOptionOperationTableau) override
    {
        ++Compte.Appels;
        Compte.Numeros += int64_t(AEleves.size());
        return {};
    }
    TCompteSuppressions Compte;
};

class TServiceMatiereBanc : public TObjetInterfacable, public virtual IServiceMatiere
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiere)
    uint32_t Creer(const QString&, const QString&) override { return 0; }
    IPtr<IResultat> SupprimerTableau(const TNumeros& AMatieres, TOption) override
    {
        ++Compte.Appels;
        Compte.Numeros += int64_t(AMatieres.size());
        return {};
    }
    TCompteSuppressions Compte;
};

// A base of N students and N subjects, its two services counted, the deletion's questions
// answered Yes.
struct TBaseSuppressions
{
    explicit TBaseSuppressions(int32_t ANombre)
    {
        Services.Enregistrer<IServiceEleve>(Eleve.get());
        Services.Enregistrer<IServiceMatiere>(Matiere.get());
        for (int32_t i = 0; i < ANombre; ++i) {
            Eleves.push_back(B.Eleve(QStringLiteral("Eleve %1").arg(i)));
            Matieres.push_back(B.Matiere(QStringLiteral("Matière %1").arg(i)));
        }
    }
    test::TBaseEssaiVide B;
    test::TServicesReglesEssai Services{*B.Base};
    IPtr<TServiceEleveBanc> Eleve = CreerPartage<TServiceEleveBanc>();
    IPtr<TServiceMatiereBanc> Matiere = CreerPartage<TServiceMatiereBanc>();
    TDialoguesBanc Dialogues;
    std::vector<uint32_t> Eleves, Matieres;
};

void Compter(benchmark::State& AEtat, const TCompteSuppressions& ACompte)
{
    const double suppressions = double(AEtat.iterations());
    AEtat.counters["appels"] = double(ACompte.Appels) / suppressions;
    AEtat.counters["numeros"] = double(ACompte.Numeros) / suppressions;
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void SuppressionEleves(benchmark::State& AEtat)
{
    TBaseSuppressions base(int32_t(AEtat.range(0)));
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(SupprimerEleves(*base.B.Base, base.Eleves));
    Compter(AEtat, base.Eleve->Compte);
}
BENCHMARK(SuppressionEleves)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void SuppressionMatieres(benchmark::State& AEtat)
{
    TBaseSuppressions base(int32_t(AEtat.range(0)));
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    selection.AffecterValeurs(base.Matieres);
    TypeInfosListe& matieres = InfosListes()[size_t(TypeGenreListe::GL_Matiere)];
    matieres.Selection = selection;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(SupprimerMatieresSelectionnees(*base.B.Base));
    matieres.Selection = TEMPLATE_ENSEMBLE<uint32_t>();
    Compter(AEtat, base.Matiere->Compte);
}
BENCHMARK(SuppressionMatieres)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv, {{"SuppressionEleves", 6, 5}, {"SuppressionMatieres", 6, 5}});
}

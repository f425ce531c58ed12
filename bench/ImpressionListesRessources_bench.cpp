// Two list prints over a base of n rows (100, 1,000 and 10,000), offscreen, every page laid out
// and recorded (no PDF file written), reported per row:
// - the parents list (the frame that prints its sources block by block), name and first names:
//   a preview click sorts the parents list, hands the numbers to the printable and prints block
//   by block; the heading of a block asks the height of what it prints, not of the list;
// - the promotions list (the older frame), name and code: a preview click gathers the rows into
//   the row table from a promotion display table and prints them band by band.
// Both sort their rows, so they are held to n log n (x13 for x10).
// Release, on a machine loaded by other builds and tests: parents 3.79 ms (2 pages), 48.2 ms
// (16 pages), 460 ms (157 pages), 38 to 48 microseconds a parent, x12.74 then x9.54 for x10
// (exponent 1.04); promotions 5.19 ms, 53.8 ms, 578 ms (2, 17, 170 pages), 52 to 58
// microseconds a promotion, x10.35 then x10.76 (exponent 1.02).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_listes_ressources.

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "rules/ressources/VisibiliteElements.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/impression/listes/FicheImpDiplomeListe.h"
#include "screens/impression/listes/FicheImpParentListe.h"
#include "screens/impression/listes/MondeImpressionParents.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "ExecutionBancs.h"
#include "ImpressionListeBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

class TMondeBancParents : public bench::TServicesListeBanc<IMondeImpressionParents>
{
public:
    explicit TMondeBancParents(uint32_t AParents)
    {
        for (uint32_t p = 0; p < AParents; ++p) {
            TypeResponsable r;
            Base.Base->XiResponsable()->InitialiserArticle(r);
            r.Nom = QStringLiteral("Nom %1").arg(p * 7919 % AParents);
            r.Prenoms = QStringLiteral("Prénom %1").arg(p % 97);
            Parametres.Ensembles[size_t(TypeEnsembleExtraits::Parents)].insert(Base.Base->XiResponsable()->CreerCS(r));
        }
    }

    const TContexteListesPersonnes& ContexteParents() override { return Contexte; }
    TypeColonneParents ColonneTri1() override { return TypeColonneParents::ColParentsNom; }
    TypeColonneParents ColonneTri2() override { return TypeColonneParents::ColParentsPrenom; }
    std::vector<uint32_t> ParentsSelectionnes() const override { return {}; }

    test::TBaseEssaiVide Base;
    test::TParametresUtilisateurEssai Parametres;
    TPreferencesVisibilite Preferences;
    TVisibiliteElements Visibilite{*Base.Base, TypeElementVisible::Eleve, Preferences, [] { return false; }};
    TContexteListesPersonnes Contexte{*Base.Base, Parametres, Visibilite};
};

void BM_ImprimerListeParents(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    TMondeBancParents monde(n);
    TFicheImpParentListe fiche(monde);
    bench::MesurerApercuListe(AEtat, fiche, n, "par_parent");
}

BENCHMARK(BM_ImprimerListeParents)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

class TMondeBancPromotions : public bench::TServicesListeBanc<IMondeImpressionPromotions>
{
public:
    explicit TMondeBancPromotions(uint32_t APromotions)
    {
        for (uint32_t p = 0; p < APromotions; ++p) {
            const uint32_t c = Base.Ressource(TypeGenreRessource::Classe, QStringLiteral("Promotion %1").arg(p * 7919 % APromotions));
            Base.Relier(c, c);
        }
        Contexte.Base = Base.Base;
        Contexte.Rubriques = &Deployees;
    }

    const TContexteListesRessources& ContexteTable() override { return Contexte; }
    TReglagesListePromotions Reglages() override { return {}; }
    std::vector<uint32_t> PromotionsSelectionnees() const override { return {}; }
    std::vector<uint32_t> RelationsSelectionnees() const override { return {}; }
    IPtr<ISelectionFamille> SelectionParFamille() const override { return {}; }
    bool GestionParEleves() override { return false; }
    bool ModeCFA() override { return false; }
    QString NomFamilleCourante() override { return {}; }

    test::TBaseEssaiVide Base;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
};

void BM_ImprimerListePromotions(benchmark::State& AEtat)
{
    const uint32_t n = uint32_t(AEtat.range(0));
    TMondeBancPromotions monde(n);
    TFicheImpDiplomeListe fiche(monde);
    bench::MesurerApercuListe(AEtat, fiche, n, "par_promotion");
}

BENCHMARK(BM_ImprimerListePromotions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ImprimerListeParents", 13, 10}, {"BM_ImprimerListePromotions", 13, 10}});
}

// The course starts of one teacher: the lines of 50 and 500 placed courses spread over five
// classes and twenty subjects, without rulers as printing fills them (ten times the courses
// should cost about ten times the time: a line is found by its key, never by scanning), and the
// display of a class of 200 subject lines scrolled and painted, where only the rows in view make
// and show their week rulers.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_cours_ressource.

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/coursressource/FicheAffichageDebutCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t PlacesParSemaineBanc = 100;

struct TDebutCoursBench
{
    TDebutCoursBench() : Parametres(*Base.Base) {}

    uint32_t AvecLigne(TypeGenreRessource AGenre, const QString& ANom)
    {
        const uint32_t r = Base.Ressource(AGenre, ANom);
        Base.Relier(r, r);
        return r;
    }
    // Placed courses of two places on weeks 1 to 10 + i % 20, the i-th of subject i % subjects
    // and of the class i % classes.
    void Cours(uint32_t ANombre, uint32_t AProf, const std::vector<uint32_t>& AClasses, const std::vector<uint32_t>& AMatieres)
    {
        for (uint32_t i = 0; i < ANombre; ++i) {
            const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1 + i % 10, 10 + i % 20);
            const uint32_t c = Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose,
                                          (i * 2) % PlacesParSemaineBanc, 2, semaines);
            TypeCours cours = Base.Base->XiCours()->Get(c);
            cours.NumeroMatiere = AMatieres[i % AMatieres.size()];
            Base.Base->XiCours()->ModifierCS(c, cours);
            if (AProf != 0)
                Base.RelationCours(c, AProf, semaines);
            Base.RelationCours(c, AClasses[i % AClasses.size()], semaines);
        }
    }
    std::vector<uint32_t> Matieres(uint32_t ANombre)
    {
        std::vector<uint32_t> m;
        for (uint32_t i = 0; i < ANombre; ++i)
            m.push_back(Base.Matiere(QStringLiteral("Matière %1").arg(i, 3, 10, QLatin1Char('0'))));
        return m;
    }

    test::TBaseEssaiVide Base;
    TParametresUtilisateur Parametres;
};

void BM_DebutCoursProfesseur(benchmark::State& AState)
{
    TDebutCoursBench b;
    const uint32_t prof = b.AvecLigne(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    std::vector<uint32_t> classes;
    for (int i = 0; i < 5; ++i)
        classes.push_back(b.AvecLigne(TypeGenreRessource::Classe, QStringLiteral("Classe %1").arg(i)));
    b.Cours(uint32_t(AState.range(0)), prof, classes, b.Matieres(20));
    TAffichageDebutCours table(TContexteDebutCours{*b.Base.Base, b.Parametres, {}});
    for (auto _ : AState) {
        table.Clear();
        table.Initialiser(prof, nullptr);
        benchmark::DoNotOptimize(table.NombreLignes());
    }
    AState.counters["lignes"] = double(table.NombreLignes());
}
BENCHMARK(BM_DebutCoursProfesseur)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// A class of 200 subject lines in a display of 900 × 500: each step scrolls by a page and paints.
void BM_DebutCoursDefilement(benchmark::State& AState)
{
    TDebutCoursBench b;
    const uint32_t classe = b.AvecLigne(TypeGenreRessource::Classe, QStringLiteral("6A"));
    b.Cours(200, 0, {classe}, b.Matieres(200));
    TMondeDebutCours monde{*b.Base.Base, b.Parametres, [] { return TypeGenreListe::GL_Classe; },
                           [classe] { return std::vector<uint32_t>{classe}; }, [](uint32_t) { return true; }};
    Possede<TFicheAffichageDebutCours> fiche(TImplFrameAffichage::Construire<TFicheAffichageDebutCours>(nullptr, monde));
    fiche->resize(900, 500);
    fiche->show();
    fiche->Remplir();
    TOzMStringList* liste = fiche->ListeDebutCours()->Liste();
    const int32_t page = std::max(1, liste->VisibleRowCount());
    int32_t haut = liste->FixedRows();
    for (auto _ : AState) {
        haut += page;
        if (haut + page > liste->RowCount())
            haut = liste->FixedRows();
        liste->SetTopRow(haut);
        fiche->CacherRegles();
        benchmark::DoNotOptimize(fiche->grab());
    }
    bench::ExigerPeinture(AState, fiche->grab().toImage());
    AState.counters["lignes"] = double(fiche->Table().NombreLignes());
    AState.counters["regles"] = double(fiche->Table().NombreEditeursDomaine());
}
BENCHMARK(BM_DebutCoursDefilement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_DebutCoursProfesseur", 12, 10}});
}

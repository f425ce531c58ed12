// The common resource-list columns and the visibility of the courses: a paint of 40 visible
// rows by 12 common columns of generated rows on a picture (code, name with its unfolding
// button, a part's name with its mark, occupation, outside-teaching mark, creation cell…), and
// RecalculerVisibilites over 5,000 and 20,000 courses of two resources each, data filtering on
// (the growth should stay linear: within x4.5 for x4).
//
// Measured (Release, 8 cores shared, load average about 17): the paint 2.5 ms; the visibility
// 1.14 ms over 5,000 courses and 4.67 ms over 20,000 (x4.1).

#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/colonnes/InfoColonneOVListeRessource.h"
#include "screens/listes/visibilite/ContexteVisibilite.h"
#include "screens/listes/visibilite/VisualisationCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/socle/Canevas.h"
#include "domain/cours/Cours.h"
#include "rules/ressources/VisibiliteElements.h"
#include "users/visibilite/Visibilites.h"
#include "ExecutionBancs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace orv;

namespace {

constexpr int32_t KLignes = 40;
constexpr int32_t KColonnes = 12;
constexpr int32_t KLargeur = 90;
constexpr int32_t KHauteur = 19;

void BM_PeintureColonnesRessources(benchmark::State& AEtat)
{
    test::TMondeColonnesEssai monde;
    test::TEnveloppesEspion enveloppes;
    TInfoColonneOVListeRessource colonne(QStringLiteral("ColClasseNom"), KLargeur, monde, enveloppes);
    QImage image(KColonnes * KLargeur, KLignes * KHauteur, QImage::Format_RGB32);
    QPainter peintre(&image);
    TCanevas canevas(peintre);
    TypeRessource saisie;
    saisie.Nom = QStringLiteral("Nouvelle classe");
    monde.Creation = true;
    for (auto _ : AEtat) {
        for (int32_t l = 0; l < KLignes; ++l) {
            const QString nom = QStringLiteral("Classe %1").arg(l);
            const TypeGenreRessource genre = l % 3 == 0 ? TypeGenreRessource::Classe : TypeGenreRessource::TD;
            for (int32_t c = 0; c < KColonnes; ++c) {
                TypeInfosCelluleListe cellule;
                cellule.Col = c + 1;
                cellule.Row = l + 2;
                cellule.Rect = QRect(c * KLargeur, l * KHauteur, KLargeur, KHauteur);
                canevas.CouleurPinceau = 0x00FFFFFF;
                switch (c % 6) {
                case 0:
                    colonne.AfficherCodeRessource(canevas, genre, nom, cellule, true, 0x0000FF00);
                    break;
                case 1:
                    colonne.AfficherNomClasse(canevas, cellule, l % 2 == 0, nom, genre, l % 4 == 0, true, 0x00FF0000,
                                              nullptr);
                    break;
                case 2:
                    colonne.AfficherOccupationRessource(canevas, cellule, QStringLiteral("12h30"));
                    break;
                case 3:
                    colonne.AfficherTDHorsEnseignement(canevas, genre, l % 2 == 1, cellule);
                    break;
                case 4:
                    colonne.AfficherCreationRessource(canevas, cellule, saisie);
                    break;
                default:
                    colonne.AfficherCodeRessource(canevas, TypeGenreRessource::Salle, nom, cellule, false, 0);
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PeintureColonnesRessources)->Unit(benchmark::kMicrosecond);

// N courses on two teachers of 50 (one of them hidden), half of them in families of a parent
// and two children, subjects hidden: the flag comes from the resources.
void BM_RecalculerVisibilites(benchmark::State& AEtat)
{
    const int64_t nombre = AEtat.range(0);
    test::TBaseEssaiVide base;
    TVisibilites visibilites(*base.Base, [] { return true; });
    std::vector<uint32_t> professeurs;
    for (int i = 0; i < 50; ++i)
        professeurs.push_back(base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P%1").arg(i)));
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 40);
    for (int64_t i = 0; i < nombre;) {
        const bool famille = i % 2 == 0 && i + 3 <= nombre;
        const uint32_t premier = base.Cours(famille ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple,
                                            TypeEtatCours::APoser, 0, 2, annee);
        base.RelationCours(premier, professeurs[size_t(i % 50)], annee);
        ++i;
        if (!famille)
            continue;
        for (int f = 0; f < 2; ++f, ++i) {
            const uint32_t fils = base.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 2, annee);
            base.RelationCours(fils, professeurs[size_t((i * 7) % 50)], annee);
            base.Parente(premier, fils);
        }
    }
    visibilites.InitialiserToutes();
    for (size_t p = 0; p < professeurs.size(); p += 2)
        (void)visibilites.ModifierVisibilite(TypeArticleVisible::Ressource, professeurs[p], false);
    // No subject has a record: every subject is hidden, the resources decide.
    TVisibiliteElements matieres(*base.Base, TypeElementVisible::Matiere, visibilites.Preferences, [] { return true; });
    TContexteVisibilite contexte;
    contexte.Base = base.Base;
    contexte.Ressources = &visibilites;
    contexte.Matieres = &matieres;
    contexte.FiltrageActif = [] { return true; };
    for (auto _ : AEtat)
        RecalculerVisibilites(contexte);
    AEtat.counters["cours"] = double(nombre);
}
BENCHMARK(BM_RecalculerVisibilites)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RecalculerVisibilites", 4.5, 4}});
}

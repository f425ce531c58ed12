// The courses' visualisable flag on a base the program opened: recomputed when the base loads,
// then kept up to date by the change notifications of the courses and of their resources, with
// data filtering on and a subject and a room the user hid.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

void LierRessourceAuCoursVisibilite(TBaseXiOV& ABase, uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre)
{
    TypeRelationCours relation;
    ABase.XiRelationCours()->InitialiserArticle(relation);
    relation.NumeroCours = ACours;
    relation.NumeroRessource = ARessource;
    relation.Genre = AGenre;
    relation.DomaineRelation = test::Intervalle(1, 10);
    (void)ABase.XiRelationCours()->CreerCS(relation);
}

bool CoursVisualisableEssai(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    return ABase.XiCours()->TryGet(ACours, c) && c.EstVisualisable;
}

} // namespace

TEST(VisibiliteCoursBaseOuverte, DrapeauRecalculeAuChargementPuisSuivantLesChangements)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        ASSERT_TRUE(net && net->Visibilites() && net->ParametresUtilisateur());
        TParametresUtilisateur& parametres = *net->ParametresUtilisateur();
        // Loaded without data filtering, every course of the base is visualisable.
        if (!parametres.FiltrageDonneesActif()) {
            QStringList caches;
            for (const uint32_t n : ABase.XiCours()->NumerosArticles())
                if (!CoursVisualisableEssai(ABase, n))
                    caches << QString::number(n);
            EXPECT_TRUE(caches.isEmpty()) << caches.join(QLatin1Char(' ')).toStdString();
        }

        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Visibilité matière masquée"), QStringLiteral("VMM"));
        const uint32_t salle = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Visibilité salle masquée"));
        const uint32_t professeur =
            test::CreerRessourceEssai(ABase, TypeGenreRessource::Professeur, QStringLiteral("Visibilité professeur"));
        t->Commit();
        TVisibiliteElements* matieres = TableVisibiliteElements(*net, TypeElementVisible::Matiere);
        ASSERT_NE(matieres, nullptr);
        EXPECT_TRUE(matieres->ModifierVisibilite(matiere, false));
        EXPECT_TRUE(net->Visibilites()->ModifierVisibilite(TypeArticleVisible::Ressource, salle, false));
        parametres.SetFiltrageDonneesActif(true);

        // A course created as visualisable, of the hidden subject in the hidden room only: its
        // creation and its room's link recompute the flag, which falls.
        t = ANet.CreerTransaction(false);
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.NumeroMatiere = matiere;
        c.Duree = 1;
        c.DomaineCours = test::Intervalle(1, 10);
        c.DomainePotentiel = test::Intervalle(1, 10);
        c.NombreSemaines = 10;
        c.EstVisualisable = true;
        const uint32_t cours = ABase.XiCours()->CreerCS(c);
        LierRessourceAuCoursVisibilite(ABase, cours, salle, TypeGenreRessource::Salle);
        t->Commit();
        EXPECT_FALSE(CoursVisualisableEssai(ABase, cours)) << "hidden subject and hidden room";

        // A visible teacher joins the course: it shows again.
        t = ANet.CreerTransaction(false);
        LierRessourceAuCoursVisibilite(ABase, cours, professeur, TypeGenreRessource::Professeur);
        t->Commit();
        EXPECT_TRUE(CoursVisualisableEssai(ABase, cours)) << "a visible teacher";
        parametres.SetFiltrageDonneesActif(false);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(programme.BaseOuverte);
}

// The weekly planning, general planning and occupation print dialogs in the program's print catalogue: the entries
// of their displays with their settings keys and mail prints, and no dialog made while no base
// is open.

#include "app/mondes/impression/ImpressionsPlannings.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DefFormImpression.h"
#include "printing/listes/DefinitionImpressionClientOV.h"

#include <gtest/gtest.h>

using namespace orv;

// Fills one fresh catalogue, then checks it against a table with one row per display path. The
// class names are spelled out in the rows instead of using the NomClasse constants, so the
// expectations do not follow a change made to those constants.
TEST(ImpressionsPlannings, LesEntreesDesPlanningsEtDesGrillesDIndisponibilites)
{
    const IPtr<TDefinitionImpressionClientOV> catalogue = CreerPartage<TDefinitionImpressionClientOV>();
    DeclarerImpressionsPlannings(*catalogue);
    struct TCas
    {
        // Parts joined by dots. The third part INDISPOSPLANNING sets the per-week planning entry
        // of an unavailability grid apart from the grid itself, which has the same first two
        // parts.
        const char* Chemin;
        const char* Classe;
        // Different in each row, so displays sharing a dialog class still have settings of their
        // own: the teachers' grid has ImpEnseignantIndisponibilite, its planning entry
        // ImpEnseignantIndisponibilitePlanning.
        const char* Cle;
        bool Mail;
    };
    const TCas cas[] = {
        {"PROFESSEURS.PLANNINGHEBDONG", "TFicheImpressionPlanningSemaine", "ImpEnseignantPlanningParSemaine", true},
        {"CLASSES.PLANNINGHEBDONG", "TFicheImpressionPlanningSemaine", "ImpDiplomePlanningParSemaine", true},
        {"SALLES.PLANNINGHEBDONG", "TFicheImpressionPlanningSemaine", "ImpSallePlanningParSemaine", true},
        {"PROFESSEURS.GRILLEINDISPONG", "TFicheImpressionOccupation", "ImpEnseignantIndisponibilite", false},
        {"PROFESSEURS.GRILLEINDISPONG.INDISPOSPLANNING", "TFicheImpressionOccupation", "ImpEnseignantIndisponibilitePlanning",
         false},
        {"CLASSES.GRILLEINDISPONG", "TFicheImpressionOccupation", "ImpDiplomeIndisponibilite", false},
        {"CLASSES.GRILLEINDISPONG.INDISPOSPLANNING", "TFicheImpressionOccupation", "ImpDiplomeIndisponibilitePlanning", false},
        {"GROUPES.GRILLEINDISPONG", "TFicheImpressionOccupation", "ImpGroupeIndisponibilite", false},
        {"GROUPES.GRILLEINDISPONG.INDISPOSPLANNING", "TFicheImpressionOccupation", "ImpGroupeIndisponibilitePlanning", false},
        {"SALLES.GRILLEINDISPONG", "TFicheImpressionOccupation", "ImpSalleIndisponibilite", false},
        {"SALLES.GRILLEINDISPONG.INDISPOSPLANNING", "TFicheImpressionOccupation", "ImpSalleIndisponibilitePlanning", false},
        {"PROFESSEURS.PLANNINGRESSNG", "TFicheImpressionPlanningGeneral", "ImpEnseignantPlanningGeneral", false},
        {"CLASSES.PLANNINGRESSNG", "TFicheImpressionPlanningGeneral", "ImpDiplomePlanningGeneral", false},
        {"SALLES.PLANNINGRESSNG", "TFicheImpressionPlanningGeneral", "ImpSallePlanningGeneral", false},
        {"COURS.PLANNINGGENERALNG", "TFicheImpressionPlanningGeneral", "ImpCoursPlanningGeneral", false},
    };
    for (const TCas& c : cas) {
        // The checks below fail on the same lines for each row; the trace adds the path to the
        // failure message.
        SCOPED_TRACE(c.Chemin);
        const TDefFormImpression* entree = catalogue->Entree(QString::fromLatin1(c.Chemin));
        // An assertion, not an expectation: the next checks dereference the entry, so the test
        // must stop on null.
        ASSERT_NE(entree, nullptr);
        EXPECT_EQ(entree->ClasseFiche, QString::fromLatin1(c.Classe));
        EXPECT_EQ(entree->ClePropriete, QString::fromLatin1(c.Cle));
        EXPECT_TRUE(catalogue->EstCleDeclaree(QString::fromLatin1(c.Cle)));
        // Compared with both values, so a grid wrongly declared as a mail print fails just as a
        // weekly planning missing its mail print does.
        EXPECT_EQ(catalogue->EstImpressionMail(QString::fromLatin1(c.Chemin)), c.Mail);
    }
    // The groups have no weekly planning.
    EXPECT_EQ(catalogue->Entree(QStringLiteral("GROUPES.PLANNINGHEBDONG")), nullptr);
}

TEST(ImpressionsPlannings, SansBaseOuverteAucuneFicheNEstFaite)
{
    TRegistreFichesImpression registre;
    // Both suppliers return null, which stands for a closed base.
    EnregistrerFichesPlannings(registre, [] { return nullptr; }, [] { return nullptr; });
    for (const char* classe : {NomClasseFicheImpressionPlanningSemaine, NomClasseFicheImpressionOccupation,
                               NomClasseFicheImpressionPlanningGeneral}) {
        SCOPED_TRACE(classe);
        // Registration must succeed without a base: the suppliers are asked for the world only
        // when a dialog is to be made, and Creer then gives null.
        EXPECT_TRUE(registre.EstEnregistree(QString::fromLatin1(classe)));
        EXPECT_EQ(registre.Creer(QString::fromLatin1(classe), nullptr), nullptr);
    }
    RetirerFichesPlannings(registre);
    EXPECT_FALSE(registre.EstEnregistree(QString::fromLatin1(NomClasseFicheImpressionOccupation)));
    EXPECT_FALSE(registre.EstEnregistree(QString::fromLatin1(NomClasseFicheImpressionPlanningGeneral)));
}

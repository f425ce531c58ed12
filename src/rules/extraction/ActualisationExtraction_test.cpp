/*
 * Runs one refresh object three times on a small base and checks what it changed and which screen
 * calls it made. The screen double notes its actions in Journal and answers the state questions
 * from two flags, so the test steers the path by changing them between runs. Journal is emptied
 * before each new run.
 */
#include "rules/extraction/ActualisationExtraction.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class TEcransActualisationEssai : public IEcransActualisationExtraction
{
public:
    bool BaseChargee() override { return Chargee; }
    bool AffichageCourantGrille() override { return Grille; }
    // Grille answers this question and the one above, so setting it stands for the timetable grid
    // and not for the weekly planning.
    bool AffichagePlanningOuGrille() override { return Grille; }
    void SoustraireCoursNonExtraitsDeLaFiche() override { Journal << QStringLiteral("soustraire"); }
    void ActualiserApresOperationCours(const std::vector<uint32_t>& ACours) override
    {
        Journal << QStringLiteral("operation %1").arg(ACours.size());
    }
    void RetrierListeCourante() override { Journal << QStringLiteral("trier"); }
    void ActualiserPresence() override { Journal << QStringLiteral("presence"); }

    bool Chargee = true;
    bool Grille = false;
    QStringList Journal;
};

TEST(ActualisationExtraction, RecalculeLaPeriodeEtSuitLAffichage)
{
    test::TBaseEssaiRelations f;
    test::TEcransExtractionEssai ecrans;
    TEcransActualisationEssai actualisation;
    TActualisationExtraction a(*f.Base, ecrans, actualisation);

    // A course wrongly flagged out of the period gets its flag back.
    TypeCours c = f.Base->XiCours()->Get(f.MathsA);
    c.DansDomaine = false;
    f.Base->XiCours()->ModifierArticle(f.MathsA, c);
    ecrans.Fiche = {f.MathsA, f.FrancaisB};
    // The cursor starts on a course other than the one repaired, to show that the walk over the
    // courses puts it back.
    f.Base->XiCours()->_Courant()->Acceder(f.Impose);
    a.ActualiserExtractionApresChangementDomaine();
    EXPECT_TRUE(f.Base->XiCours()->Get(f.MathsA).DansDomaine);
    EXPECT_EQ(f.Base->XiCours()->_Courant()->Numero(), f.Impose);
    // The sheet still counts 2 courses because the double notes the subtraction without taking one
    // away.
    EXPECT_EQ(actualisation.Journal,
              (QStringList{QStringLiteral("soustraire"), QStringLiteral("operation 2"), QStringLiteral("trier"),
                           QStringLiteral("presence")}));

    // On a grid the sheet keeps its courses; without a base nothing happens.
    actualisation.Journal.clear();
    actualisation.Grille = true;
    a.ActualiserExtractionApresChangementDomaine();
    EXPECT_FALSE(actualisation.Journal.contains(QStringLiteral("soustraire")));
    actualisation.Journal.clear();
    actualisation.Chargee = false;
    a.ActualiserExtractionApresChangementDomaine();
    EXPECT_TRUE(actualisation.Journal.isEmpty());
}

} // namespace
} // namespace orv

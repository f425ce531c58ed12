// The single-workstation manager of the load tests: the list a pass runs follows the connected
// user's access mode (never the exclusive list), every base is allowed, the window's task is an
// hourly one, and the manager lives as long as a reference holds it. The registration puts the
// edition's tests in the order of a pass, each once.

#include "selftest/charge/GestionnaireTestDeChargeOV.h"

#include "selftest/charge/EnregistrerTestsDeCharge.h"
#include "selftest/charge/TacheTestsCharge.h"
#include "selftest/charge/TestsChargeEssai.h"
#include "users/parametres/EtatSession.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

namespace {

class GestionnaireTestDeChargeOV : public ::testing::Test
{
protected:
    void TearDown() override { DefinirModeAcces(ModeAccesModification); }
};

TEST_F(GestionnaireTestDeChargeOV, LeModeDeTestSuitLeModeDAccesDuConnecte)
{
    const IPtr<TGestionnaireTestDeChargeOV> g = CreerPartage<TGestionnaireTestDeChargeOV>();
    const struct
    {
        uint8_t Acces;
        TypeModeTestDeCharge Attendu;
    } cas[] = {
        {ModeAccesModification, TypeModeTestDeCharge::eMTDC_EnModification},
        {ModeAccesConsultation, TypeModeTestDeCharge::eMTDC_EnConsultation},
    };
    for (const auto& c : cas) {
        DefinirModeAcces(c.Acces);
        TypeModeTestDeCharge mode = TypeModeTestDeCharge::eMTDC_EnExclusif;
        EXPECT_TRUE(g->GetCurModeDeTest(mode));
        EXPECT_EQ(mode, c.Attendu) << int(c.Acces);
    }
    EXPECT_TRUE(g->BaseAutorisee());
}

TEST_F(GestionnaireTestDeChargeOV, LaTacheEstHoraireEtInactive)
{
    const IPtr<TGestionnaireTestDeChargeOV> g = CreerPartage<TGestionnaireTestDeChargeOV>();
    test::TTesteurDeChargeEssai testeur;
    const Possede<TTacheTestsCharge> tache = g->CreateTacheTestsCharge(&testeur);
    ASSERT_TRUE(tache);
    EXPECT_DOUBLE_EQ(tache->PeriodeEnMinutes(), 60.0);
    EXPECT_FALSE(tache->GetActive());
}

TEST_F(GestionnaireTestDeChargeOV, LEnregistrementSuitLOrdreDUnePasse)
{
    const IPtr<TGestionnaireTestDeChargeOV> g = CreerPartage<TGestionnaireTestDeChargeOV>();
    test::TTesteurDeChargeEssai testeur;
    EnregistrerTestsDeCharge(&testeur, g.get());
    QStringList genres;
    QStringList eteints;
    for (const IPtr<ITestDeCharge>& t : testeur.Tests) {
        // Without an application object, no test runs in exclusive mode.
        EXPECT_EQ(t->GetMode(), TypeModeTestDeCharge::eMTDC_EnModification);
        if (!t->GetOn())
            eteints << t->GetDescriptif();
        genres << QString::number(int(t->GetGenre()));
    }
    EXPECT_EQ(testeur.Tests.size(), 91);
    // The three tests of exclusive mode and placement are made off, between the modifications
    // and the suppressions.
    EXPECT_EQ(eteints, (QStringList{QStringLiteral("Passage en mode exclusif"), QStringLiteral("Placement auto des cours crées"),
                                    QStringLiteral("Quitter le mode exclusif")}));
    EXPECT_EQ(testeur.Tests.at(58)->GetDescriptif(), QStringLiteral("Passage en mode exclusif"));
    EXPECT_EQ(testeur.Tests.at(0)->GetDescriptif(), QStringLiteral("Création de 40 professeurs "));
    EXPECT_EQ(testeur.Tests.at(28)->GetDescriptif(), QStringLiteral("Création de 400 cours ")) << "ten times the count";
    EXPECT_EQ(testeur.Tests.at(5)->GetDescriptif(), QStringLiteral("Création de 10 civilites ")) << "capped at 10";
    // Creations, then modifications, then suppressions.
    QStringList tries = genres;
    std::stable_sort(tries.begin(), tries.end(), [](const QString& A, const QString& B) {
        const auto rang = [](const QString& G) { return G == QLatin1String("0") ? 0 : G == QLatin1String("3") ? 2 : 1; };
        return rang(A) < rang(B);
    });
    EXPECT_EQ(genres, tries);
    EXPECT_EQ(testeur.Positions.size(), testeur.Tests.size()) << "each class registered once";
    ASSERT_FALSE(testeur.Tests.isEmpty());
    EXPECT_TRUE(testeur.GetTest(QStringLiteral("TTestDeChargeCreationCivilites")));
}

} // namespace

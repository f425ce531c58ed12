// The unavailability grids' world in the program, over the test base and its scripted services:
// a painted rectangle goes to the open base's course or resource service in one call; a raising
// service is a failure with its reason and no counts; an empty rectangle sends nothing.
#include "app/mondes/indispo/MondeGrilleIndispoProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MondeGrilleIndispoProgramme, LesServicesDeLaBaseOuverteEtLeursEchecs)
{
    test::TBaseEssaiRelations f;
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(f.Base);
    TMondeGrilleIndispoProgramme programme(*f.Base);
    TypeRectangleDispo r;
    r.Numeros = {f.MathsA};
    r.Domaine = test::TBaseEssaiRelations::Semaines(1, 52);
    r.PlaceJourDebut = 2;
    r.PlaceJourFin = 3;
    TypeEcritureDispo e = programme.EcrireDispoCours(r, false);
    EXPECT_FALSE(e.Echec);
    ASSERT_EQ(services.Cours->Journal.size(), 1);
    EXPECT_TRUE(services.Cours->Journal[0].startsWith(QStringLiteral("AjouterUneDisponibiliteTableau(")));
    // A raising service is a failure with its reason, the counts left at zero.
    services.Ressource->Levee = test::TypeLevee::Exception;
    r.Numeros = {f.Durand};
    e = programme.EcrireDispoRessources(r, true);
    EXPECT_TRUE(e.Echec);
    EXPECT_EQ(e.Reponse.NbArticlesTotalementTraites, 0u);
    EXPECT_TRUE(services.Ressource->Journal.join(QString()).contains(QStringLiteral("EnleverUneDisponibiliteDuTableau")));
    // Nothing is sent for no article.
    r.Numeros.clear();
    EXPECT_FALSE(programme.EcrireDispoCours(r, false).Echec);
    EXPECT_EQ(services.Cours->Journal.size(), 1);
}

} // namespace
} // namespace orv

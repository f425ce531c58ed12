// The world that outlives the bases: a screen made over it keeps answering once the base's world
// is gone, with empty answers, and finds the next base's world when one comes.
#include "screens/planning/libres/MondeRechercheSallesLibresRelais.h"

#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/MondeRechercheSallesLibresEssai.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>

namespace orv {
namespace {

TEST(SallesLibresRelais, LEcranSurvitAuMondeDeSaBase)
{
    auto monde = std::make_unique<test::TMondeRechercheSallesLibresEssai>();
    monde->Tri = TypeChampsDuTriSallesLibres::TriCapaciteSL;
    IMondeRechercheSallesLibres* courant = monde.get();
    TMondeRechercheSallesLibresRelais relais([&] { return courant; });
    EXPECT_EQ(relais.PlacesParJour(), monde->PlacesParJour());
    EXPECT_EQ(relais.ChampTri(), TypeChampsDuTriSallesLibres::TriCapaciteSL);

    auto parent = std::make_unique<QWidget>();
    parent->resize(1000, 700);
    TFicRechercheSallesLibres* fiche = TImplFrameAffichage::Construire<TFicRechercheSallesLibres>(parent.get(), relais);
    parent->show();
    fiche->AfficherDansParent(parent.get());
    fiche->setGeometry(0, 0, 1000, 700);
    fiche->Actualiser();

    // The base closes: its world goes before the displays are released.
    courant = nullptr;
    monde.reset();
    EXPECT_EQ(relais.PlacesParJour(), 0u);
    EXPECT_EQ(relais.TablePlace(0), nullptr);
    EXPECT_EQ(relais.ChampTri(), TypeChampsDuTriSallesLibres::TriNomSL);
    uint32_t salle = 0;
    EXPECT_FALSE(relais.DeplacerCoursALaPlaceChoisie(TypeRechercheSalle::tr_RechercheSallePourCours, 0, salle));
    fiche->Retirer();
    fiche->findChild<QPushButton*>(QStringLiteral("Rechercher"))->click();

    // The next base's world answers through the same screen.
    test::TMondeRechercheSallesLibresEssai suivant;
    courant = &suivant;
    fiche->AfficherDansParent(parent.get());
    fiche->Actualiser();
    fiche->findChild<QPushButton*>(QStringLiteral("Rechercher"))->click();
    EXPECT_EQ(suivant.Recherches.size(), 1u);
    parent.reset();
}

} // namespace
} // namespace orv

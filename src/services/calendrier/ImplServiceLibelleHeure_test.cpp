// The hour-label service over the small timetable base (10 places a day): single changes, the
// parallel arrays of clock texts, and the rule by which the array forms of the flags set the
// end of the place before each start.

#include "services/calendrier/ImplServiceLibelleHeure.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class ServiceLibelleHeure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)CreerPartage<TServiceLibelleHeure>(&Liste, nullptr, F.Base);
        Service = DonnerServiceLibelleHeure(&Liste);
        // Every flag off, so that the test sees which ones the service sets.
        for (TypePositionPlage p : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
            for (uint32_t i = 0; i < NombrePlacesLibelles; ++i) {
                L().Info(p, i).VisibleEcran = false;
                L().Info(p, i).VisibleImpression = false;
            }
    }

    TParametresLibelleHeure& L() { return *F.Base->LibelleHeure(); }
    // The places whose flag (screen or print) is on at that position.
    std::vector<uint32_t> Visibles(bool AImpression, TypePositionPlage APosition)
    {
        std::vector<uint32_t> r;
        for (uint32_t i = 0; i < NombrePlacesLibelles; ++i)
            if (AImpression ? L().GetVisibleImpression(APosition, i) : L().GetVisibleEcran(APosition, i))
                r.push_back(i);
        return r;
    }

    test::TBaseEssaiVide F;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceLibelleHeure> Service;
};

TEST_F(ServiceLibelleHeure, ChangementsSimplesEtTableauDeTextes)
{
    Service->ModifierHoraire(TypePositionPlage::H_Fin, 2, QStringLiteral("10h30"));
    Service->ModifierVisibleEcran(TypePositionPlage::H_Debut, 4, true);
    Service->ModifierVisibleImpression(TypePositionPlage::H_Fin, 5, true);
    EXPECT_EQ(L().GetLibelleHeure(TypePositionPlage::H_Fin, 2), QStringLiteral("10h30"));
    EXPECT_EQ(Visibles(false, TypePositionPlage::H_Debut), std::vector<uint32_t>{4});
    EXPECT_EQ(Visibles(true, TypePositionPlage::H_Fin), std::vector<uint32_t>{5});

    Service->ModifierTableauHoraire({3, 4}, {QStringLiteral("11h00"), QStringLiteral("12h00")},
                                    {QStringLiteral("11h55"), QStringLiteral("12h55")});
    EXPECT_EQ(L().GetLibelleHeure(TypePositionPlage::H_Debut, 3), QStringLiteral("11h00"));
    EXPECT_EQ(L().GetLibelleHeure(TypePositionPlage::H_Fin, 3), QStringLiteral("11h55"));
    EXPECT_EQ(L().GetLibelleHeure(TypePositionPlage::H_Debut, 4), QStringLiteral("12h00"));
    EXPECT_EQ(L().GetLibelleHeure(TypePositionPlage::H_Fin, 4), QStringLiteral("12h55"));

    // A short array is refused before anything changes.
    EXPECT_THROW(Service->ModifierTableauHoraire({6, 7}, {QStringLiteral("14h00"), QStringLiteral("15h00")},
                                                 {QStringLiteral("14h55")}),
                 EArgumentException);
    EXPECT_NE(L().GetLibelleHeure(TypePositionPlage::H_Debut, 6), QStringLiteral("14h00"));
}

TEST_F(ServiceLibelleHeure, TableauxDeDrapeaux)
{
    const uint32_t derniere = F.Base->ParametresTemps()->PlacesParJour() - 1;
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Places;
        std::vector<bool> Debut;
        std::vector<bool> Fin;
        std::vector<uint32_t> DebutsVisibles;
        std::vector<uint32_t> FinsVisibles;
    };
    const Cas cas[] = {
        // Place 0 absent: the end of place 3 follows VF[1].
        {"places 3 et 4", {3, 4}, {true, true}, {false, true}, {3, 4}, {3}},
        {"places 3 et 4, VF[1] eteint", {3, 4}, {true, false}, {true, false}, {3}, {}},
        // Place 0 present: the end of the place before P[i] follows VF[i - 1].
        {"places 0, 1 et 2", {0, 1, 2}, {true, true, true}, {true, false, true}, {0, 1, 2}, {0}},
        // The day's last place as P[i] sets no end flag.
        {"la derniere place", {derniere - 1, derniere}, {false, true}, {true, true}, {derniere}, {}},
    };
    for (bool impression : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Nom);
            SetUp();
            std::vector<bool> drapeaux = c.Debut;
            drapeaux.insert(drapeaux.end(), c.Fin.begin(), c.Fin.end());
            if (impression)
                Service->ModifierTableauVisibleImpression(c.Places, drapeaux);
            else
                Service->ModifierTableauVisibleEcran(c.Places, drapeaux);
            EXPECT_EQ(Visibles(impression, TypePositionPlage::H_Debut), c.DebutsVisibles);
            EXPECT_EQ(Visibles(impression, TypePositionPlage::H_Fin), c.FinsVisibles);
            EXPECT_TRUE(Visibles(!impression, TypePositionPlage::H_Debut).empty());
        }
    EXPECT_THROW(Service->ModifierTableauVisibleEcran({3, 4}, {true, true, true}), EArgumentException);
}

} // namespace
} // namespace orv

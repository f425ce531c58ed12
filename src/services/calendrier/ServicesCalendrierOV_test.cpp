// The creation of the library's services over a base's service list: each answers under its
// interface, and its proxy keeps it alive once the caller's references are gone.

#include "services/calendrier/ServicesCalendrierOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "services/base/ServiceOV.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ServicesCalendrier, ChaqueServiceEstRecense)
{
    test::TBaseEssaiVide f;
    TListeProxiesServicesInvocables liste;
    CreerServicesCalendrier(&liste, nullptr, f.Base);
    EXPECT_TRUE(DonnerServiceAppel(&liste));
    EXPECT_TRUE(DonnerServiceOV<IServiceCalendrier>(&liste));
    EXPECT_TRUE(DonnerServiceJourFerie(&liste));
    EXPECT_TRUE(DonnerServiceParametresTemps(&liste));
    EXPECT_TRUE(DonnerServiceLibelleHeure(&liste));
    EXPECT_TRUE(DonnerServiceRegroupementCours(&liste));
    uint32_t n = 0;
    DonnerServiceRegroupementCours(&liste)->Creer(QStringLiteral("G"), n);
    EXPECT_TRUE(f.Base->XiRegroupementCours() != nullptr && n != 0);
    liste.Vider();
}

} // namespace
} // namespace orv

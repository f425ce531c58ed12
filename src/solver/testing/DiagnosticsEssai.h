#pragma once
// Test support of the course diagnosis: an open timetable base of rank 0 (the current base)
// with a few resources, the process-wide state reset around each test.

#include "data/basexi/ListeNetBases.h"
#include "domain/ressources/Ressource.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <gtest/gtest.h>

namespace orv::test {

class TBaseDiagnosticsEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(
            IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
        ASSERT_NE(DonnerListeNetBases().GetNetBase(0, FInstanciateur.get()), nullptr);
        FBase = FInstanciateur->Base(0);
        ASSERT_EQ(DonnerBaseXiOVCourante(), FBase);
        NumeroterIdents(*FBase->XiRessource());
    }

    uint32_t UneRessource(TypeGenreRessource AGenre, const char* ANom)
    {
        TypeRessource r;
        FBase->XiRessource()->InitialiserRessource(r, AGenre);
        r.Nom = QString::fromUtf8(ANom);
        const uint32_t n = FBase->XiRessource()->CreerCS(r);
        if (!n) ADD_FAILURE() << "refus " << FBase->XiRessource()->Resultat();
        return n;
    }

    TGlobalesBaseOVEssai FGlobales;
    IPtr<TInstanciateurBaseOVEssai> FInstanciateur{CreerPartage<TInstanciateurBaseOVEssai>()};
    TBaseXiOV* FBase = nullptr;
};

} // namespace orv::test

#pragma once
// For the tests of the service-test base: the process as a run finds it, and back as at start
// when it goes. The edition's base instantiator and the program's version (the stored layouts of
// a timetable base), the error file in a folder of the test's own, no seed recorded and the
// generator's seed put back, no configuration, no image of the empty base, no base.
//
//   test::TEnvironnementTestServiceEssai environnement;
//   TTestService::InitialiserGlobal(false, false, false, true, true);

#include "app/base/Module.h"
#include "app/demarrage/InstanciateurBaseRiredivod.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Random.h"
#include "runtime/application/OptionsLibrairies.h"
#include "selftest/basevide/Module.h"
#include "selftest/basevide/OrdreCreerBaseVide.h"
#include "selftest/cadre/TestCaseSarvex.h"
#include "selftest/services/TestService.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QTemporaryDir>

namespace orv::test {

class TEnvironnementTestServiceEssai
{
public:
    TEnvironnementTestServiceEssai()
    {
        InitialiserModule_app_base();
        InitialiserModule_selftest_basevide();
        RemettreAZeroEtatProcessus();
        // The program's references to the open base follow base 0, as the services expect.
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(CreerPartage<TMajGlobalesTablesXiOV>());
        DonnerListeNetBases().DefinirInstanciateurBase(
            IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseRiredivod>(TEnvironnementBaseClient{}, nullptr)));
        TSingletonDictionnaireExtensions::AjouterExtension(
            {IInformationApplication::IID, IInformationApplicationOV::IID},
            IPtr<IInterface>(TInformationApplicationOV::CreerStandard().get()));
        TTestService::ReinitialiserConfiguration();
        TTestService::DefinirDossierErreursTests(Dossier.path());
        ReinitialiserStatistiquesTests();
    }
    TEnvironnementTestServiceEssai(const TEnvironnementTestServiceEssai&) = delete;
    TEnvironnementTestServiceEssai& operator=(const TEnvironnementTestServiceEssai&) = delete;
    ~TEnvironnementTestServiceEssai()
    {
        SetRandSeed(FGraine);
        ReinitialiserStatistiquesTests();
        TTestService::ReinitialiserConfiguration();
        TTestService::DefinirDossierErreursTests(QString());
        TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
        // The bases freed with what follows them (the caches of the open base).
        RemettreAZeroEtatProcessus();
        OptionsLibrairies().netbase.affichageTrace = false;
    }

    bool Valide() const { return Dossier.isValid(); }

    TGlobalesBaseOVEssai Globales;
    QTemporaryDir Dossier;

private:
    int32_t FGraine = RandSeed();
};

} // namespace orv::test

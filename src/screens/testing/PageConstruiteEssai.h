#pragma once
// For tests: a page built over its fake world as the settings window builds it, the calls its
// building noted in the world's journal (Journal.Appels) forgotten, so that a test reads only
// those its own clicks make.
//
//   Possede<TFicheParametreCourriers> page = test::ConstruirePageSansAppels<TFicheParametreCourriers>(monde);
//   EXPECT_EQ(monde.Journal.Appels, QStringList{"ModifierIndicatifSMSDefaut 33"});

#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"

namespace orv::test {

template <class TPage, class TMonde>
Possede<TPage> ConstruirePageSansAppels(TMonde& AMonde)
{
    Possede<TPage> page(TImplFrameAffichage::Construire<TPage>(nullptr, AMonde));
    AMonde.Journal.Appels.clear();
    return page;
}

} // namespace orv::test

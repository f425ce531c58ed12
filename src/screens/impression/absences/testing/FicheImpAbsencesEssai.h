#pragma once
// For the tests of the absences print dialogs (absence statements, calls not made, missed
// courses, attendance sheets): the report dialogs' fixture over the test base fixture they need
// (TBase), with what each of them loads first: the pinned print fonts, the skin and this folder's
// texts, the settings tree emptied; at the end the dialog is freed before the base fixture ends.
//
//   struct FicheImpAppelsNonFaitsEssai : test::TFicheImpAbsencesEssai<TFicheImpAppelsNonFaits> { ... };

#include "controls/testing/SkinEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/listes/testing/FicheImpRapportEssai.h"

#include <gtest/gtest.h>

namespace orv::test {

template <class TFiche, class TBase = ::testing::Test>
class TFicheImpAbsencesEssai : public TFicheImpRapportEssai<TFiche, TBase>
{
protected:
    void SetUp() override
    {
        TBase::SetUp();
        ASSERT_TRUE(ChargerPolicesImpressionEssai());
        ASSERT_TRUE(ChargerSkinEssai(this->Skin));
        InitialiserModule_screens_impression_absences();
        this->Reglages.Vider();
    }
    void TearDown() override
    {
        this->Fiche.reset();
        TBase::TearDown();
    }
};

} // namespace orv::test

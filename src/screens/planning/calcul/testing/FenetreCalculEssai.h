#pragma once
// TFenetreCalculEssai: the fixture the calculation and solution windows' tests share. A base of
// families with its transactions, the translations and dialogs of the test, a course sheet that
// records whether it is shown, the window's context handed that sheet, and another window shown
// so that the tests see it disabled while theirs is open. The placement flags are reset before
// and after each test.
//
//   class FicheCalculEssai : public TFenetreCalculEssai<TContexteFicheCalcul> { ... };

#include "business/testing/DialoguesEssai.h"
#include "data/testing/BaseXiEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "solver/placement/PlacementCours.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace orv::test {

// A course sheet that only remembers whether it is shown.
class TFicheCoursVisibleEssai : public IFenetreFicheCours
{
public:
    bool EstVisible() const override { return Visible; }
    void DefinirVisible(bool AVisible) override { Visible = AVisible; }
    bool Visible = true;
};

template <class TContexte>
class TFenetreCalculEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserDrapeauxPlacement();
        Transactions = CreerPartage<TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Contexte.FicheCours = &FicheCours;
        Autre.show();
    }
    void TearDown() override
    {
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
        ReinitialiserDrapeauxPlacement();
    }

    TBaseFamillesEssai F;
    IPtr<TBaseTransEssai> Transactions;
    TTraductionsEssai Traductions;
    TDialoguesEssai Dialogues;
    TFicheCoursVisibleEssai FicheCours;
    TContexte Contexte;
    QWidget Autre;
};

} // namespace orv::test

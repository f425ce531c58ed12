#pragma once
// For tests: the settings of the machine and of the user kept in a temporary folder of the test,
// with the products' common options at their defaults, so that no test reads what another wrote:
//
//   void SetUp() override { ASSERT_TRUE(Reglages.Isoler()); ... }
//   void TearDown() override { ...; TMagasinReglages::DefinirRacines({}, {}); OptionsCommunProduits() = {}; }
//   test::TReglagesIsolesEssai Reglages;

#include "display/parametres/OptionsCommunProduits.h"
#include "platform/system/MagasinReglages.h"

#include <QTemporaryDir>

namespace orv::test {

class TReglagesIsolesEssai
{
public:
    // The stores rooted in the folder ("machine" and "utilisateur") and the options reset; false
    // when the folder could not be made.
    bool Isoler()
    {
        if (!FDossier.isValid())
            return false;
        TMagasinReglages::DefinirRacines(FDossier.filePath("machine"), FDossier.filePath("utilisateur"));
        OptionsCommunProduits() = {};
        return true;
    }

private:
    QTemporaryDir FDossier;
};

} // namespace orv::test

// The settings trees' world as the program makes it reads the base its source answers: a second
// base beside the current one gives its own switches, the current one its own, and no base (a
// null answer or no source) none of them and no administrator.

#include "display/parametres/MondeArbresParametres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

TEST(MondeArbresParametresProgramme, LesInterrupteursDeLaBaseDeLaSource)
{
    test::TBaseEssaiVide courante;
    test::TBaseEssaiSeconde seconde(courante);
    courante.Base->ParametresConfiguration()->FModulesEtCursusActives = false;
    courante.Base->ParametresConfiguration()->FGestionParEleves = true;
    seconde.Base->ParametresConfiguration()->FModulesEtCursusActives = true;
    seconde.Base->ParametresConfiguration()->FGestionParEleves = false;
    const struct
    {
        const char* Nom;
        std::function<TBaseXiOV*()> Source;
        bool Modules;
        bool Eleves;
    } cas[] = {
        {"la seconde base", [&seconde] { return seconde.Base; }, true, false},
        {"la base courante", [&courante] { return courante.Base; }, false, true},
        {"aucune base ouverte", [] { return static_cast<TBaseXiOV*>(nullptr); }, false, false},
        {"aucune source", {}, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::shared_ptr<const IMondeArbresParametres> monde = MondeArbresParametresProgramme(c.Source);
        EXPECT_EQ(monde->ModulesEtCursusActives(), c.Modules);
        EXPECT_EQ(monde->GestionParEleves(), c.Eleves);
        // The test bases' connected user administers no profile; without a base there is none.
        EXPECT_FALSE(monde->AdministrateurDuProfilCourant());
        EXPECT_FALSE(monde->FicheSelectionVisible());
    }
    EXPECT_TRUE(courante.Base->ParametresConfiguration()->FGestionParEleves) << "the current base is left as it was";
}

} // namespace
} // namespace orv

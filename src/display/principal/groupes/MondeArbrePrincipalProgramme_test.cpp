// The main tree's world as the program makes it reads the base its source answers: a second base
// beside the current one gives its own switches, the current one its own, and no base (a null
// answer or no source) every switch off.

#include "display/principal/groupes/MondeArbrePrincipalProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

TEST(MondeArbrePrincipalProgramme, LesInterrupteursDeLaBaseDeLaSource)
{
    test::TBaseEssaiVide courante;
    test::TBaseEssaiSeconde seconde(courante);
    TParametresConfiguration& c1 = *courante.Base->ParametresConfiguration();
    c1.FGestionParEleves = true;
    c1.FModulesEtCursusActives = false;
    c1.FActivationCFA = false;
    TParametresConfiguration& c2 = *seconde.Base->ParametresConfiguration();
    c2.FGestionParEleves = false;
    c2.FModulesEtCursusActives = true;
    c2.FActivationCFA = true;
    const struct
    {
        const char* Nom;
        std::function<TBaseXiOV*()> Source;
        bool Eleves;
        bool Modules;
        bool CFA;
    } cas[] = {
        {"la seconde base", [&seconde] { return seconde.Base; }, false, true, true},
        {"la base courante", [&courante] { return courante.Base; }, true, false, false},
        {"aucune base ouverte", [] { return static_cast<TBaseXiOV*>(nullptr); }, false, false, false},
        {"aucune source", {}, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TMondeArbrePrincipalProgramme monde(c.Source);
        EXPECT_EQ(monde.GestionParEleves(), c.Eleves);
        EXPECT_EQ(monde.ModulesEtCursusActives(), c.Modules);
        EXPECT_EQ(monde.CFAActive(), c.CFA);
    }
    EXPECT_TRUE(c1.FGestionParEleves) << "the current base is left as it was";
    EXPECT_FALSE(c1.FActivationCFA);
}

} // namespace
} // namespace orv

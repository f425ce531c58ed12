// The value of "UnitTests" read as a comma text: commas or blanks between items, double quotes
// grouping.

#include "display/menus/ElementsTexteVirgules.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(ElementsTexteVirgules, VirgulesBlancsEtGuillemets)
{
    const struct
    {
        const char* Texte;
        QStringList Elements;
    } cas[] = {
        {"services", {"services"}},
        {"services,calcul", {"services", "calcul"}},
        {"services calcul", {"services", "calcul"}},
        {"  services ,\tcalcul  ", {"services", "calcul"}},
        {"\"services calcul\",x", {"services calcul", "x"}},
        {"\"a,b\" c", {"a,b", "c"}},
        {"\"dit \"\"oui\"\"\"", {"dit \"oui\""}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ElementsTexteVirgules(QString::fromUtf8(c.Texte)), c.Elements) << c.Texte;
}

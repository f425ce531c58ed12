// The texts of a student: his TDs one name a line without a final line break, his options even
// without a TD, his classes; the name of a class or group appended on its own line.

#include "screens/listes/eleves/TextesEleve.h"

#include "business/testing/BaseEssaiRelations.h"
#include "rules/testing/ParametresUtilisateurEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TextesEleve, UneLigneParPartieSansSautFinal)
{
    test::TBaseEssaiRelations f;
    test::TParametresUtilisateurEssai p;
    const uint32_t alice = f.Eleve(QStringLiteral("Alice"));
    f.Inscrire(alice, f.Classe6A);
    f.Inscrire(alice, f.TD6AG2);
    f.Inscrire(alice, f.TD6AG1);
    const uint32_t bruno = f.Eleve(QStringLiteral("Bruno"));
    f.Inscrire(bruno, f.Latin6A);

    QString g1, g2, latin;
    AjouterNomClasseOuGroupe(*f.Base, p, f.TD6AG1, g1);
    AjouterNomClasseOuGroupe(*f.Base, p, f.TD6AG2, g2);
    AjouterNomClasseOuGroupe(*f.Base, p, f.Latin6A, latin);
    ASSERT_FALSE(g1.isEmpty());
    const QString tds = DonnerNomsTDsEleve(*f.Base, p, alice);
    EXPECT_EQ(tds.split(QStringLiteral("\r\n")).size(), 2);
    EXPECT_TRUE(tds.contains(g1));
    EXPECT_TRUE(tds.contains(g2));
    EXPECT_FALSE(tds.endsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(DonnerNomsOptionsEleve(*f.Base, p, alice).isEmpty());

    EXPECT_TRUE(DonnerNomsTDsEleve(*f.Base, p, bruno).isEmpty());
    EXPECT_EQ(DonnerNomsOptionsEleve(*f.Base, p, bruno), latin) << "options without a TD";

    EXPECT_FALSE(DonnerNomsClassesEleve(*f.Base, p, alice).isEmpty());
    EXPECT_TRUE(DonnerNomsClassesEleve(*f.Base, p, bruno).isEmpty());
    EXPECT_TRUE(DonnerNomEleveSelonParametres(*f.Base, p, alice).contains(QStringLiteral("Alice")));

    QString texte = QStringLiteral("x");
    AjouterNomClasseOuGroupe(*f.Base, p, f.TD6AG1, texte);
    EXPECT_EQ(texte, QStringLiteral("x\r\n") + g1);
}

} // namespace
} // namespace orv

// Reference pictures of the parents tab (the committed PNGs under references/): one student with
// parent 1 and parent 2 side by side, and three students with the counts and boxes of several.
// ORV_REFERENCES=ecrire writes them again.

#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/parents/FicheAffichageInfosEleveResp.h"
#include "screens/personnes/parents/testing/MondeParentsEssai.h"
#include "timetable/testing/ResponsablesEssai.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// Two parents with address, telephones, e-mail and profession, tied to the student at levels 1
// and 2; the student's number.
uint32_t FamilleReference(test::MondeParentsEssai& AMonde)
{
    const uint32_t eleve = AMonde.T.E.Eleve(QStringLiteral("MARTIN"), QStringLiteral("Léa"));
    const char* prenoms[2] = {"Paul", "Claire"};
    for (uint32_t niveau = 1; niveau <= 2; ++niveau) {
        const uint32_t p = AMonde.Parent(QStringLiteral("MARTIN"), QString::fromUtf8(prenoms[niveau - 1]), niveau == 1,
                                         true, QStringLiteral("14 avenue Jean Jaurès"));
        TypeResponsable r = AMonde.Lire(p);
        r.NumeroCivilite = AMonde.Civilites[niveau].Numero;
        r.Adresse.CodePostal = QStringLiteral("69007");
        r.TelephoneFixe = QStringLiteral("0478000000");
        r.EMail = QStringLiteral("famille.martin@exemple.fr");
        r.NumeroProfession = AMonde.Professions.front().Numero;
        AMonde.T.Responsables.ModifierCS(p, r);
        AMonde.T.Lien(eleve, p, niveau, AMonde.Liens[niveau - 1].Numero);
    }
    return eleve;
}

::testing::AssertionResult ComparerOnglet(test::MondeParentsEssai& AMonde, const char* ANom)
{
    auto onglet = FairePossede<TFicheAffichageInfosEleveResp>(nullptr, AMonde);
    onglet->resize(700, 360);
    onglet->show();
    QCoreApplication::processEvents();
    return test::ComparerAvecReference(onglet->grab().toImage(), test::DossierReferencesEssai(), QString::fromLatin1(ANom));
}

TEST(ReferencesParents, UnEtudiantEtSesDeuxParents)
{
    test::MondeParentsEssai monde;
    monde.Selection = {FamilleReference(monde)};
    EXPECT_TRUE(ComparerOnglet(monde, "onglet_parents"));
}

TEST(ReferencesParents, TroisEtudiants)
{
    test::MondeParentsEssai monde;
    const uint32_t lea = FamilleReference(monde);
    const uint32_t tom = monde.T.E.Eleve(QStringLiteral("MARTIN"), QStringLiteral("Tom"));
    const uint32_t zoe = monde.T.E.Eleve(QStringLiteral("ROUX"), QStringLiteral("Zoé"));
    monde.T.Lien(tom, monde.Parent(QStringLiteral("DURAND"), QStringLiteral("Luc")), 1);
    monde.Selection = {lea, tom, zoe};
    EXPECT_TRUE(ComparerOnglet(monde, "onglet_parents_plusieurs"));
}

} // namespace
} // namespace orv

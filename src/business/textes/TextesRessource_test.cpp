#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/TextesRessource.h"
#include "domain/referentiel/Civilite.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/TestTraductions.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {

namespace {

class TextesRessourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstDestinataireSMS"), QStringLiteral("cle-sms")},
                                         {QStringLiteral("SupConstSalles1"), QStringLiteral("cle-salles")}}));
    }
    uint32_t Professeur(const std::function<void(TypeRessource&)>& ARemplir)
    {
        const uint32_t p = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("x"));
        TypeRessource r = Base.Base->XiRessource()->Get(p);
        r.Code.clear();
        ARemplir(r);
        Base.Base->XiRessource()->ModifierArticle(p, r);
        return p;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide Base;
};

TEST_F(TextesRessourceTest, TextesDUnProfesseur)
{
    TypeCivilite c;
    Base.Base->XiCivilite()->InitialiserArticle(c);
    c.Nom = QStringLiteral("Mme");
    const uint32_t mme = Base.Base->XiCivilite()->CreerCS(c);
    const uint32_t durand = Professeur([&](TypeRessource& r) {
        r.Nom = QStringLiteral("Durand");
        r.Prenom = QStringLiteral(" Léa ");
        r.Code = QStringLiteral(" DUR ");
        r.NumeroCivilite = mme;
        r.Telephone.Portable.Indicatif = QStringLiteral("+33");
        r.Telephone.Portable.Numero = QStringLiteral(" 612345678 ");
        r.AvecReceptionSMS = true;
    });
    const uint32_t sansNumero = Professeur([&](TypeRessource& r) {
        r.Nom = QStringLiteral(" Martin ");
        r.Telephone.Portable.Indicatif = QStringLiteral("+33");
        r.AvecReceptionSMS = true;
    });
    const uint32_t salle = Base.Salle(QStringLiteral("101"));

    EXPECT_EQ(IdentifiantRessource(durand), QStringLiteral(" "));
    EXPECT_EQ(TelephonePortableComplet(durand, true, true), QStringLiteral("(+33) 612345678 - cle-sms"));
    EXPECT_EQ(TelephonePortableComplet(durand, false, false), QStringLiteral("612345678"));
    EXPECT_EQ(TelephonePortableComplet(sansNumero, true, false), QString());
    EXPECT_EQ(TelephonePortableComplet(sansNumero, true, true), QStringLiteral("cle-sms"));
    EXPECT_EQ(NomCompletRessource(durand, true, true), QStringLiteral("Mme Durand Léa"));
    EXPECT_EQ(NomCompletRessource(durand, false, false), QStringLiteral("Durand"));
    EXPECT_TRUE(NomCompletRessource(salle, true, true).isEmpty());
    EXPECT_EQ(CodeEtNomProfesseur(durand, true, false, true, QStringLiteral("-"), true), QStringLiteral("DUR - Durand Léa"));
    EXPECT_EQ(CodeEtNomProfesseur(durand, true, false, false, QStringLiteral("-"), false), QStringLiteral("DUR"));
    // Code asked but empty: the trimmed name.
    EXPECT_EQ(CodeEtNomProfesseur(sansNumero, true, false, false, QStringLiteral("-"), false), QStringLiteral("Martin"));
    EXPECT_TRUE(CodeEtNomProfesseur(salle, true, false, true, QStringLiteral("-"), false).isEmpty());

    EXPECT_EQ(NombreSallesRessource(salle), QString());
    ASSERT_TRUE(Base.Base->XiRessource()->_Courant()->Acceder(salle));
    EXPECT_EQ(NombreSallesRessourceCourante(), QStringLiteral("1"));
    EXPECT_EQ(NombreSallesRessource(Base.Salle(QStringLiteral("Labo"), 3)), QStringLiteral("3"));
    EXPECT_TRUE(EffectifRessource(salle).isEmpty());
    EXPECT_TRUE(IdentifiantRessource(9999).isEmpty());

    EXPECT_EQ(TitreGenreRessourceEx(uint8_t(TypeGenreRessourceEx::SalleEx)), QStringLiteral("cle-salles"));
    EXPECT_EQ(TitreGenreRessourceEx(uint8_t(TypeGenreRessourceEx::SalleEx) | 0x80), QStringLiteral("cle-salles"));
    EXPECT_TRUE(TitreGenreRessourceEx(uint8_t(TypeGenreRessourceEx::ResponsableEx)).isEmpty());
}

} // namespace

} // namespace orv

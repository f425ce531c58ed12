// Whether a student may join a TD: a class that links its parts by students refuses a TD that
// shares a linked group with the one he follows; one accepting resource is enough; the filter of
// assignable students.

#include "screens/listes/eleves/AffectationEleve.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// 6A's two TDs share the group "Ateliers"; Alice follows 6A and its TD G1, Bruno follows nothing.
class AffectationEleve : public testing::Test
{
protected:
    void SetUp() override
    {
        Ateliers = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Ateliers"));
        F.Relier(Ateliers, F.TD6AG1);
        F.Relier(Ateliers, F.TD6AG2);
        Alice = F.Eleve(QStringLiteral("Alice"));
        Bruno = F.Eleve(QStringLiteral("Bruno"));
        F.Inscrire(Alice, F.Classe6A);
        F.Inscrire(Alice, F.TD6AG1);
        LiensSelonEleves(true);
    }
    void LiensSelonEleves(bool AValeur)
    {
        TypeRessource c = F.Base->XiRessource()->Get(F.Classe6A);
        c.LiensSelonEleves = AValeur;
        F.Base->XiRessource()->ModifierArticle(F.Classe6A, c);
    }

    test::TBaseEssaiRelations F;
    uint32_t Ateliers = 0, Alice = 0, Bruno = 0;
};

TEST_F(AffectationEleve, LesLiensSelonLesElevesRefusentUnTDDuMemeGroupe)
{
    std::vector<uint32_t> comparees;
    EXPECT_FALSE(VerifierAffectationEleve(*F.Base, Alice, F.TD6AG2, &comparees, TDateTime(0)));
    EXPECT_EQ(comparees, std::vector<uint32_t>{F.TD6AG1}) << "the class itself is not compared";
    EXPECT_TRUE(RessourcesIncompatibles(*F.Base, F.TD6AG1, F.TD6AG2));
    EXPECT_FALSE(RessourcesIncompatibles(*F.Base, F.TD6AG1, F.TD6AG1));

    LiensSelonEleves(false);
    EXPECT_TRUE(VerifierAffectationEleve(*F.Base, Alice, F.TD6AG2, &comparees, TDateTime(0)));
    EXPECT_TRUE(comparees.empty());
}

TEST_F(AffectationEleve, UneRessourceQuiAccepteSuffit)
{
    EXPECT_FALSE(UneAffectationEleveEstCoherente(*F.Base, Alice, {F.TD6AG2}, TDateTime(0)));
    // A TD of another class is not compared without the establishment's setting.
    EXPECT_TRUE(UneAffectationEleveEstCoherente(*F.Base, Alice, {F.TD6AG2, F.TD6BG2}, TDateTime(0)));
    EXPECT_FALSE(UneAffectationEleveEstCoherente(*F.Base, Alice, {}, TDateTime(0)));
    // Neither a class nor a TD: nothing to compare.
    EXPECT_TRUE(AffectationEleveEstCoherente(*F.Base, Alice, F.Salle101, TDateTime(0)));
}

TEST_F(AffectationEleve, LeFiltreRetireLesElevesQueRienNAccepte)
{
    std::set<uint32_t> vide;
    EXPECT_FALSE(FiltrerElevesAffectables(*F.Base, vide, {F.TD6AG2}, TDateTime(0)));
    std::set<uint32_t> eleves{Alice, Bruno};
    EXPECT_FALSE(FiltrerElevesAffectables(*F.Base, eleves, {}, TDateTime(0)));
    EXPECT_EQ(eleves, (std::set<uint32_t>{Alice, Bruno})) << "no resource: the set is untouched";

    EXPECT_TRUE(FiltrerElevesAffectables(*F.Base, eleves, {F.Salle101}, TDateTime(0)));
    EXPECT_EQ(eleves.size(), 2u);

    EXPECT_FALSE(FiltrerElevesAffectables(*F.Base, eleves, {F.TD6AG2}, TDateTime(0)));
    EXPECT_EQ(eleves, std::set<uint32_t>{Bruno});
}

TEST_F(AffectationEleve, DAutresElevesEnCommun)
{
    F.Inscrire(Bruno, F.TD6AG1);
    F.Inscrire(Bruno, F.TD6AG2);
    EXPECT_TRUE(ExistentAutresElevesEnCommun(*F.Base, F.TD6AG1, F.TD6AG2, Alice));
    EXPECT_FALSE(ExistentAutresElevesEnCommun(*F.Base, F.TD6AG1, F.TD6AG2, Bruno));
}

} // namespace
} // namespace orv

// The course-grouping service over the small timetable base: names cut to 8 characters, and a
// grouping that a course points to refused deletion.

#include "services/calendrier/ImplServiceRegroupementCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Resultat.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/RegroupementCours.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The service writes to F.Base, so the tests check its effect by reading the same table through
// Table().
class ServiceRegroupementCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)CreerPartage<TServiceRegroupementCours>(&Liste, nullptr, F.Base);
        Service = DonnerServiceRegroupementCours(&Liste);
    }
    TXiRegroupementCours* Table() { return F.Base->XiRegroupementCours(); }

    test::TBaseEssaiVide F;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceRegroupementCours> Service;
};

TEST_F(ServiceRegroupementCours, CreerCoupeLeNomAHuitCaracteres)
{
    uint32_t n = 0;
    // Twelve characters go in, and the first eight, "TPChimie", are stored.
    Service->Creer(QStringLiteral("TPChimie2027"), n);
    ASSERT_TRUE(Table()->Existe(n));
    EXPECT_EQ(QString(Table()->Get(n).Nom), QStringLiteral("TPChimie"));
}

TEST_F(ServiceRegroupementCours, SupprimerRefuseUnRegroupementUtilise)
{
    uint32_t libre = 0;
    uint32_t utilise = 0;
    Service->Creer(QStringLiteral("Libre"), libre);
    Service->Creer(QStringLiteral("Utilise"), utilise);
    const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, test::TBaseEssaiVide::Semaines(1, 4));
    TypeCours c = F.Base->XiCours()->Get(cours);
    // Get's article is edited in a local variable, so the link to the grouping exists in the table
    // only once ModifierCS has written it.
    c.NumeroRegroupement = utilise;
    F.Base->XiCours()->ModifierCS(cours, c);

    // A try block rather than EXPECT_THROW, because the message must also be compared to tell this
    // refusal from another error.
    try {
        Service->Supprimer(utilise);
        ADD_FAILURE() << "un regroupement utilise est supprime";
    } catch (EResultat& e) {
        EXPECT_EQ(e.GetResultat()->GetStrMessage(), TResultatBaseElementAffecteAAutreElement().GetStrMessage());
    }
    // The refusal must come before the deletion, so the grouping is still there.
    EXPECT_TRUE(Table()->Existe(utilise));

    Service->Supprimer(libre);
    EXPECT_FALSE(Table()->Existe(libre));
    // The number was valid a moment ago; once deleted, it is refused as a missing article.
    EXPECT_THROW(Service->Supprimer(libre), EExceptionArticleInexistant);
}

} // namespace
} // namespace orv

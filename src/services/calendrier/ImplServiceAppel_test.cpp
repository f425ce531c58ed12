// The call service over a small timetable base: creation (from a course and week, from a
// record), deletion, and the array deletion the course service uses.

#include "services/calendrier/ImplServiceAppel.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Appel.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;

class ServiceAppel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceAppel>(&Liste, nullptr, F.Base);
        Service = DonnerServiceAppel(&Liste);
        Cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, test::TBaseEssaiVide::Semaines(1, 52));
    }
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceAppel> Service;
    uint32_t Cours = 0;
};

TEST_F(ServiceAppel, CreerEtSupprimer)
{
    uint32_t a = 0, b = 0;
    Service->Creer(Cours, 7, a);
    TypeAppel modele{0, Cours, 8};
    Service->CreerSurModele(modele, b);
    EXPECT_EQ(B.XiAppel()->Get(a).Semaine, 7u);
    EXPECT_EQ(B.XiAppel()->Get(b).Semaine, 8u);
    EXPECT_EQ(B.XiAppel()->Get(b).NumeroCours, Cours);
    uint32_t c = 0;
    EXPECT_THROW(Service->Creer(0, 9, c), Exception); // a call names its course

    // Under OOT_AnnulerSiErreur the unknown call raises; the one before it stays deleted (one
    // write each, no enclosing transaction).
    EXPECT_THROW((void)Service->SupprimerTableau({a, 999999, b}, O::OOT_AnnulerSiErreur), Exception);
    EXPECT_FALSE(B.XiAppel()->Existe(a));
    EXPECT_TRUE(B.XiAppel()->Existe(b));
    EXPECT_FALSE(Service->SupprimerTableau({b}, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(B.XiAppel()->NombreArticles(), 0);
    EXPECT_THROW(Service->Supprimer(b), Exception);
}

} // namespace
} // namespace orv

// A course type that only a cursus contribution names (no course, template or booking snapshot):
// the contribution keeps it from deletion, and once the contribution goes the type can go.

#include "services/modeles/ImplServiceTypologieCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The one test builds a chain of cursus, cursus subject and contribution, and only its last link
// names the course type. It then tries the deletion alone, over an array, and again once the
// contribution is gone.
class TypologieApportCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        // Kept under the base's pointer outside the fixture, so TearDown must clear it before the
        // base goes.
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceTypologieCours>(&Liste, nullptr, F.Base);
        Service = DonnerServiceTypologieCours(&Liste);
    }
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    // A contribution of a cursus's subject under that course type.
    uint32_t Apport(uint32_t AType)
    {
        // Built from the top down, because each article stores the number of the one created
        // before it.
        TypeCursus cursus;
        B.XiCursus()->InitialiserArticle(cursus);
        cursus.Libelle = QStringLiteral("Licence");
        cursus.Code = QStringLiteral("L1");
        const uint32_t c = B.XiCursus()->CreerCS(cursus);
        TypeMatiereCursus mc;
        B.XiMatiereCursus()->InitialiserArticle(mc);
        mc.NumeroMatiere = B.XiMatiere()->FNumeroArticleVide;
        mc.GenreApport = TypeGenreApport::ApportCursus;
        // Read together with GenreApport: under ApportCursus the element is the cursus created
        // above.
        mc.NumeroElement = c;
        const uint32_t m = B.XiMatiereCursus()->CreerCS(mc);
        TypeApportCursus a;
        B.XiApportCursus()->InitialiserArticle(a);
        a.NumeroMatiereCursus = m;
        // The only reference to the course type in the whole chain.
        a.NumeroType = AType;
        a.QuotiteMatiere = 12;
        return B.XiApportCursus()->CreerCS(a);
    }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceTypologieCours> Service;
};

TEST_F(TypologieApportCursus, UnApportDeCursusGardeSonType)
{
    uint32_t t = 0;
    Service->Creer(QStringLiteral("TP"), t);
    const uint32_t apport = Apport(t);
    // Written as a try block rather than EXPECT_THROW, since both the class of the exception and
    // its message are checked.
    try {
        Service->Supprimer(t);
        // Reached only when the deletion raised nothing.
        ADD_FAILURE() << "a type a contribution names was deleted";
    } catch (EResultatAnnulation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("L'élement est déjà affecté"));
    }
    EXPECT_TRUE(B.XiTypologieCours()->Existe(t));

    // Over an array the refusal counts as a cancellation; nothing is deleted.
    const IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(
        Service->SupprimerTableau({t}, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreSucces(), 0);
    EXPECT_EQ(r->Annulations(), (std::vector<uint32_t>{t}));
    EXPECT_TRUE(B.XiTypologieCours()->Existe(t));

    // The cursus and its subject stay, so the deletion that follows shows that the contribution
    // alone held the type.
    B.XiApportCursus()->DetruireCS(apport);
    Service->Supprimer(t);
    EXPECT_FALSE(B.XiTypologieCours()->Existe(t));
}

} // namespace
} // namespace orv

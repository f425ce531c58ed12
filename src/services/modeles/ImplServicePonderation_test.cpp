// The weighting service over a small timetable base: creation and change of the value, the
// default weighting refused, and the deletion cases (in use as first or second weighting of a
// course, unused, unknown) with the array's counts.

#include "services/modeles/ImplServicePonderation.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;

// Each test gets its own fixture, so weightings made in one test are not seen in another. The
// service is asked for through the proxy list and its interface, while the checks read the table
// of the same base directly, so a test sees what was stored and not what the service says.
class ServicePonderation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TSetupBaseXi keeps this transaction provider under the base's pointer, outside the
        // fixture, which is why TearDown has to take it back.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServicePonderation>(&Liste, nullptr, F.Base);
        // Finds the service just built, because it was handed this same list. The pointer returned
        // at its creation is dropped on purpose.
        Service = DonnerServiceOV<IServicePonderation>(&Liste);
    }
    // Runs before the members are destroyed, so the registration goes while the base still exists.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    uint32_t Ponderation(uint32_t AValeur)
    {
        uint32_t n = 0;
        Service->Creer(AValeur, n);
        return n;
    }
    // A course carrying the weighting as its first (or second) weighting.
    void CoursAvec(uint32_t APonderation, bool ASeconde)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1,
                                   test::TBaseEssaiVide::Semaines(1, 52));
        // The course is read whole, changed in one field and written back, so its other fields
        // keep their values.
        TypeCours cours = B.XiCours()->Get(c);
        (ASeconde ? cours.NumeroPonderationT2 : cours.NumeroPonderation) = APonderation;
        B.XiCours()->ModifierCS(c, cours);
    }
    // The message of the refusal, empty when the weighting went.
    QString Supprimer(uint32_t APonderation)
    {
        // Another kind of exception is not caught here and fails the test.
        try {
            Service->Supprimer(APonderation);
        } catch (Exception& e) {
            return e.Message();
        }
        return {};
    }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServicePonderation> Service;
};

TEST_F(ServicePonderation, CreerEtModifierSaufLaPonderationParDefaut)
{
    const uint32_t n = Ponderation(2 * ValeurPonderationUnite);
    EXPECT_EQ(B.XiPonderation()->Get(n).Valeur, 2 * ValeurPonderationUnite);
    Service->ModifierValeur(n, 3 * ValeurPonderationUnite);
    EXPECT_EQ(B.XiPonderation()->Get(n).Valeur, 3 * ValeurPonderationUnite);

    const uint32_t defaut = B.XiPonderation()->FNumeroArticleDefaut;
    // An assertion that stops the test: with number 0 there would be no default weighting to try
    // the refusal on.
    ASSERT_NE(defaut, 0u);
    const uint32_t avant = B.XiPonderation()->Get(defaut).Valeur;
    // The value asked for differs from the stored one, so the refusal cannot be mistaken for a
    // change skipped because nothing differs.
    EXPECT_THROW(Service->ModifierValeur(defaut, avant + 1), EResultat);
    EXPECT_EQ(B.XiPonderation()->Get(defaut).Valeur, avant);
}

TEST_F(ServicePonderation, CasDeSuppression)
{
    enum class Usage { Aucun, Premiere, Seconde };
    struct Cas
    {
        const char* Nom;
        bool ParDefaut;
        Usage Usage_;
        QString Message; // empty: deleted
    };
    const QString parDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");
    const QString affecte = QStringLiteral("L'élement est déjà affecté");
    const Cas cas[] = {
        {"par defaut", true, Usage::Aucun, parDefaut},
        {"premiere ponderation d'un cours", false, Usage::Premiere, affecte},
        {"seconde ponderation seulement", false, Usage::Seconde, affecte},
        {"inutilisee", false, Usage::Aucun, {}},
    };
    // Raised before each creation, so the three weightings made by the rows hold three different
    // values: 5 units plus 1, plus 2 and plus 3.
    uint32_t valeur = 5 * ValeurPonderationUnite;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t p = c.ParDefaut ? B.XiPonderation()->FNumeroArticleDefaut : Ponderation(++valeur);
        if (c.Usage_ != Usage::Aucun)
            CoursAvec(p, c.Usage_ == Usage::Seconde);
        EXPECT_EQ(Supprimer(p), c.Message);
        // The message also tells the fate of the row: a refused weighting must still be there, a
        // deleted one must be gone.
        EXPECT_EQ(B.XiPonderation()->Existe(p), !c.Message.isEmpty());
    }
    EXPECT_EQ(Supprimer(999999), QStringLiteral("Article inexistant"));
}

TEST_F(ServicePonderation, SupprimerTableauCompteEchecsEtAnnulations)
{
    const uint32_t utilisee = Ponderation(7 * ValeurPonderationUnite);
    const uint32_t libre = Ponderation(8 * ValeurPonderationUnite);
    CoursAvec(utilisee, true);
    // The weighting in use comes first, so the deletion of the free one shows that the run goes on
    // after a failure.
    const IPtr<IResultat> r = Service->SupprimerTableau({utilisee, libre}, O::OOT_ContinuerSiErreur);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 1);
    EXPECT_EQ(t->Echecs(), (std::vector<uint32_t>{utilisee}));
    // The refusal of a weighting in use is counted twice, as a failure and as a cancellation.
    EXPECT_EQ(t->Annulations(), (std::vector<uint32_t>{utilisee}));
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
    EXPECT_TRUE(B.XiPonderation()->Existe(utilisee));
    EXPECT_FALSE(B.XiPonderation()->Existe(libre));
}

} // namespace
} // namespace orv

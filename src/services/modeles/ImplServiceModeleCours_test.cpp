// The course-template service over a small timetable base with journalled transactions: a new
// template's values, protection and limited access, the rights of users and groups, and the
// deletion (its rights with it; a refusal reaches the caller, in an array as a failed element).

#include "services/modeles/ImplServiceModeleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using G = TypeGenreAdministre;

// Gives each test an empty base with test transactions, the service under test, one group and
// three user copies, two of them in the group.
class ServiceModeleCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transactions are attached to the base before the service is created, because adding
        // a right, limiting access and deleting all go through ExecuterDansTransaction.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceModeleCours>(&Liste, nullptr, F.Base);
        // The pointer returned by the creation is dropped, so the service is fetched back from the
        // list, as its callers do.
        Service = DonnerServiceModeleCours(&Liste);
        TypeCopieGroupeUtilisateur g;
        B.XiCopieGroupeUtilisateur()->InitialiserArticle(g);
        g.NoOriginal = 7;
        g.Nom = QStringLiteral("Groupe 7");
        // Rights name the number that CreerCS returns for the copy, not its NoOriginal, so the
        // tests use Groupe and Copie[u] rather than 7 or u.
        Groupe = B.XiCopieGroupeUtilisateur()->CreerCS(g);
        // Users 1 and 2 are in the group, user 3 is not.
        for (uint32_t u = 1; u <= 3; ++u) {
            TypeCopieUtilisateur c;
            B.XiCopieUtilisateur()->InitialiserArticle(c);
            c.NoOriginal = u;
            c.Nom = QStringLiteral("Utilisateur %1").arg(u);
            // Zero means no group here: users 1 and 2 get Groupe, user 3 gets 0 and so keeps its
            // right when the group is added.
            c.NoCopieGroupe = u <= 2 ? Groupe : 0;
            Copie[u] = B.XiCopieUtilisateur()->CreerCS(c);
        }
    }
    // Detaches the transactions while the base is still alive; the members are destroyed only
    // after TearDown.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    uint32_t Modele(const QString& ANom)
    {
        uint32_t n = 0;
        Service->Creer(ANom, n);
        return n;
    }
    // The template's rights as (genre, copy).
    std::set<std::pair<G, uint32_t>> Droits(uint32_t AModele)
    {
        // A set makes the comparisons independent of the order in which the table lists the
        // rights.
        std::set<std::pair<G, uint32_t>> r;
        for (uint32_t d : B.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(AModele)) {
            const TypeAdministre a = B.XiProtectionModeleCours()->Get(d).Administre;
            r.insert({a.Genre, a.NumeroAdministre});
        }
        return r;
    }

    // F must stay the first member: B is bound to its base during construction, and members are
    // destroyed in reverse order, so the service, the list and the transactions go before the base
    // they use.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceModeleCours> Service;
    uint32_t Groupe = 0;
    // Indexed by user number from 1 to 3; entry 0 is not used.
    uint32_t Copie[4] = {};
};

TEST_F(ServiceModeleCours, UnNouveauModelePrendLesValeursParDefaut)
{
    const uint32_t n = Modele(QStringLiteral("TP"));
    const TypeModeleCours m = B.XiModeleCours()->Get(n);
    EXPECT_EQ(m.Nom, QStringLiteral("TP"));
    EXPECT_EQ(m.ProprietaireModele, B.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte());
    EXPECT_EQ(m.NumeroTypologie, B.XiTypologieCours()->FNumeroTypologieAucun);
    EXPECT_EQ(m.NumeroPonderation, B.XiPonderation()->FNumeroArticleDefaut);
    EXPECT_EQ(m.NumeroSite, B.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site));
    // From here on the values are ones that Creer does not assign, so these checks pin the initial
    // values of TypeModeleCours.
    EXPECT_EQ(m.Effectif, 0u);
    EXPECT_TRUE(m.Memo.isEmpty());
    EXPECT_FALSE(m.CoursMobile);
    EXPECT_EQ(m.Fractionnement, TypeGenreFractionnement::NonFractionnable);
    EXPECT_EQ(m.ProtectionCours, TypeProtectionAcces::AccesLibre);
    EXPECT_FALSE(m.AccesLimiteUtilProfil);

    // Both arguments differ from the stored values, so the two checks below would catch a
    // ModifierPlacement that stopped after the first change.
    Service->ModifierPlacement(n, true, TypeGenreFractionnement::Superposable);
    Service->ModifierMemoCours(n, QStringLiteral("salle claire"));
    EXPECT_TRUE(B.XiModeleCours()->Get(n).CoursMobile);
    EXPECT_EQ(B.XiModeleCours()->Get(n).Fractionnement, TypeGenreFractionnement::Superposable);
    EXPECT_EQ(B.XiModeleCours()->Get(n).Memo, QStringLiteral("salle claire"));
    // An effectif setter on an unknown template raises: unlike AjouterAdministre, the one-field
    // setters do not swallow errors.
    EXPECT_THROW(Service->ModifierEffectif(999999, 3), EExceptionArticleInexistant);
}

TEST_F(ServiceModeleCours, ProtegerLimiteLAccesEtLimiterEnleveLesDroits)
{
    const uint32_t n = Modele(QStringLiteral("TP"));
    Service->AjouterAdministre(n, G::User, Copie[3]);
    Service->ModifierProtectionCours(n, TypeProtectionAcces::AccesProtege);
    EXPECT_EQ(B.XiModeleCours()->Get(n).ProtectionCours, TypeProtectionAcces::AccesProtege);
    // The limited access was never asked for directly; it comes from the protection change alone.
    EXPECT_TRUE(B.XiModeleCours()->Get(n).AccesLimiteUtilProfil);

    // Unlimiting brings back no right; limiting again deletes those added since.
    Service->ModifierAccesLimiteUtilProfil(n, false);
    EXPECT_FALSE(B.XiModeleCours()->Get(n).AccesLimiteUtilProfil);
    Service->AjouterAdministre(n, G::User, Copie[3]);
    EXPECT_EQ(Droits(n).size(), 1u);
    // The flag was cleared above, so this call gets past the early return for an unchanged value
    // and reaches the deletion of the rights.
    Service->ModifierAccesLimiteUtilProfil(n, true);
    EXPECT_TRUE(Droits(n).empty());
}

TEST_F(ServiceModeleCours, DroitsDesUtilisateursEtDesGroupes)
{
    const uint32_t n = Modele(QStringLiteral("TP"));
    Service->AjouterAdministre(n, G::User, Copie[1]);
    Service->AjouterAdministre(n, G::User, Copie[3]);
    Service->AjouterAdministre(n, G::User, Copie[1]); // already there: nothing, no report
    EXPECT_EQ(Droits(n), (std::set<std::pair<G, uint32_t>>{{G::User, Copie[1]}, {G::User, Copie[3]}}));

    // The group's right replaces that of its user 1; user 3 is not of the group.
    Service->AjouterAdministre(n, G::Grp, Groupe);
    // Copie[1] was added by name and belongs to the group, so its row has given way to the
    // group's; two rows remain.
    EXPECT_EQ(Droits(n), (std::set<std::pair<G, uint32_t>>{{G::Grp, Groupe}, {G::User, Copie[3]}}));

    // A copy that does not exist: nothing changes and nothing is raised.
    EXPECT_NO_THROW(Service->AjouterAdministre(n, G::User, 999999));
    EXPECT_EQ(Droits(n).size(), 2u);

    Service->EnleverAdministre(n, G::User, Copie[3]);
    EXPECT_EQ(Droits(n), (std::set<std::pair<G, uint32_t>>{{G::Grp, Groupe}}));
    // The first removal took the row away, so the second finds none. Adding a right twice is
    // silent, but removing one twice raises.
    EXPECT_THROW(Service->EnleverAdministre(n, G::User, Copie[3]), EExceptionArticleInexistant);
}

TEST_F(ServiceModeleCours, SuppressionAvecSesDroitsEtRefusRemonte)
{
    const uint32_t a = Modele(QStringLiteral("A"));
    const uint32_t b = Modele(QStringLiteral("B"));
    Service->AjouterAdministre(a, G::User, Copie[1]);
    Service->AjouterAdministre(b, G::User, Copie[2]);

    // Called singly, Supprimer lets the exception through; the same number inside an array is only
    // recorded as a failure.
    EXPECT_THROW(Service->Supprimer(999999), EExceptionArticleInexistant);

    // The unknown one is a failed element; the others go with their rights.
    const IPtr<IResultat> r = Service->SupprimerTableau({a, 999999, b}, O::OOT_ContinuerSiErreur);
    // A result object comes back because one element failed. Its IResultatOperationTableau
    // interface gives the details: of three numbers, two succeeded and 999999 is listed.
    ASSERT_TRUE(r);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(t->Echecs(), (std::vector<uint32_t>{999999}));
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
    EXPECT_FALSE(B.XiModeleCours()->Existe(a));
    EXPECT_FALSE(B.XiModeleCours()->Existe(b));
    // Counts the rights of the whole base, so a row left behind by either template would show up.
    EXPECT_EQ(B.XiProtectionModeleCours()->NombreArticles(), 0u);
}

TEST_F(ServiceModeleCours, ProprietaireDeTableauParElement)
{
    const uint32_t a = Modele(QStringLiteral("A"));
    const uint32_t b = Modele(QStringLiteral("B"));
    // An empty result means that no element failed, hence the expectation of false for a
    // successful call.
    EXPECT_FALSE(Service->ModifierProprietaireTableau({a, b}, Copie[2], O::OOT_ContinuerSiErreur));
    EXPECT_EQ(B.XiModeleCours()->Get(a).ProprietaireModele, Copie[2]);
    EXPECT_EQ(B.XiModeleCours()->Get(b).ProprietaireModele, Copie[2]);
    // The first element stays changed when the second fails under OOT_AnnulerSiErreur.
    EXPECT_THROW((void)Service->ModifierProprietaireTableau({a, 999999}, Copie[3], O::OOT_AnnulerSiErreur), EResultat);
    EXPECT_EQ(B.XiModeleCours()->Get(a).ProprietaireModele, Copie[3]);
}

} // namespace
} // namespace orv

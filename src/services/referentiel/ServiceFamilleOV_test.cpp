// The family service over the relations test base: the kinds a family accepts, parent courses
// kept out, the green and grey arrays of a bulk assignment, a kind still in use, a family
// deleted with its assignments and sub-families, course assignments reported.

#include "services/referentiel/ServiceFamilleOV.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/services/ServicesBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Exception.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Collects the course numbers reported by the family service so that a test can compare them with
// the courses it touched. The number goes into the vector at each call, so a course reported twice
// appears twice.
class TSuiviEssai : public TObjetInterfacable, public virtual ISuiviOperationsCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISuiviOperationsCours)
    void SignalerOperationCours(TypeOperationUtilisateur AOperation, bool, uint32_t ANumeroCours) override
    {
        // Checked on each report, so a test that assigns or removes a course family also verifies
        // the named operation without a line of its own.
        EXPECT_EQ(AOperation, TypeOperationUtilisateur::TO_CoursFamille);
        Cours.push_back(ANumeroCours);
    }
    std::vector<uint32_t> Cours;
};

// Runs a call expected to be refused and returns the message of the refusal, or an empty string
// when nothing was raised. An exception outside the Exception hierarchy is not caught and fails
// the test.
template <class F>
QString RefusFamille(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

using G = TypeGenreFamilles;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// GoogleTest builds a new fixture for each test, so the base, the service list and the recorded
// courses never carry over from one test to the next.
class ServiceFamille : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transaction base is attached before the services are created and used, because
        // family deletion and duplication open transactions on it.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesReferentiel(&Liste, nullptr, F.Base);
        Service = DonnerServiceFamille(&Liste);
        Suivi = CreerPartage<TSuiviEssai>();
        // DefinirSuivi is not part of IServiceFamille, so the concrete class is needed. The
        // interface is a virtual base, from which static_cast cannot go down; dynamic_cast can.
        dynamic_cast<TServiceFamille*>(Service.get())->DefinirSuivi(IPtr<ISuiviOperationsCours>(Suivi.get()));
    }
    void TearDown() override
    {
        // The service reference goes before the list is emptied, and the transaction base is
        // detached last, while the fixture still holds it.
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    uint32_t Famille(std::initializer_list<G> AGenres, const QString& ANom)
    {
        uint32_t n = 0;
        Service->Creer(TypeGenresFamilles(AGenres), ANom, n);
        return n;
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        uint32_t n = 0;
        // The sub-family service comes from the same list as the family service, so both work on
        // the same base.
        DonnerServiceSousFamille(&Liste)->Creer(ANom, AFamille, n);
        return n;
    }
    // The sub-families of the element's assignments of that kind, in assignment order.
    std::vector<uint32_t> SousFamillesDe(uint32_t AElement, G AGenre)
    {
        std::vector<uint32_t> s;
        for (uint32_t r : Base.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre))
            s.push_back(Base.XiRelationFamille()->Get(r).NumeroSousFamille);
        // Sorting makes the comparison independent of the order in which the table returns the
        // assignments. An expected list must therefore give the smaller sub-family number first.
        std::sort(s.begin(), s.end());
        return s;
    }

    test::TBaseEssaiRelations F;
    // Bound to the base owned by F, so F has to stay declared before this member.
    TBaseXiOV& Base = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceFamille> Service;
    IPtr<TSuiviEssai> Suivi;
};

TEST_F(ServiceFamille, UneSousFamilleNeVaQuAuxGenresDeSaFamilleEtPasAUnCoursPere)
{
    const uint32_t profs = Famille({G::GF_Professeurs}, QStringLiteral("Statuts"));
    const uint32_t titulaires = SousFamille(profs, QStringLiteral("Titulaires"));
    const uint32_t eleve = F.Eleve(QStringLiteral("Martin"));
    uint32_t r = 0;
    // The family was created for teachers only, so the same sub-family is refused for a student
    // here and accepted for a teacher just below.
    EXPECT_EQ(RefusFamille([&] { Service->AjouterSousFamilleAElement(titulaires, G::GF_Eleves, eleve, r); }),
              TResultatBaseContexteIncorrect().GetStrMessage());
    Service->AjouterSousFamilleAElement(titulaires, G::GF_Professeurs, F.Durand, r);
    EXPECT_EQ(Base.XiRelationFamille()->Get(r).NumeroFamille, profs);

    const uint32_t cours = Famille({G::GF_Cours}, QStringLiteral("Natures"));
    const uint32_t sport = SousFamille(cours, QStringLiteral("Sport"));
    // The family accepts courses, so the kind check passes and the different message shows that
    // the refusal comes from the course being a parent.
    EXPECT_EQ(RefusFamille([&] { Service->AjouterSousFamilleAElement(sport, G::GF_Cours, F.EPSPere, r); }),
              TResultatBaseModificationElementImpossible().GetStrMessage());
    // Neither the teacher assignment made above nor the refused course assignment may reach the
    // tracking extension.
    EXPECT_TRUE(Suivi->Cours.empty());
    Service->AjouterSousFamilleAElement(sport, G::GF_Cours, F.EPSFils1, r);
    EXPECT_EQ(Suivi->Cours, std::vector<uint32_t>{F.EPSFils1});
}

TEST_F(ServiceFamille, LesCochesVertesEtGrisesDecidentDesAffectationsQuiRestent)
{
    const uint32_t niveaux = Famille({G::GF_Eleves}, QStringLiteral("Niveaux"));
    const uint32_t options = Famille({G::GF_Eleves}, QStringLiteral("Options"));
    const uint32_t seconde = SousFamille(niveaux, QStringLiteral("Seconde")),
                   premiere = SousFamille(niveaux, QStringLiteral("Premiere")),
                   latin = SousFamille(options, QStringLiteral("Latin")),
                   grec = SousFamille(options, QStringLiteral("Grec"));
    const uint32_t a = F.Eleve(QStringLiteral("A")), b = F.Eleve(QStringLiteral("B"));
    uint32_t r = 0;
    // Each student starts with three assignments, one in the first family and two in the second,
    // so the next call has something to add, keep and remove.
    for (uint32_t e : {a, b})
        for (uint32_t sf : {premiere, latin, grec})
            Service->AjouterSousFamilleAElement(sf, G::GF_Eleves, e, r);

    // Seconde made, Grec left as it is, the rest gone.
    EXPECT_EQ(Service->AffecterSousFamillesElements(G::GF_Eleves, {a, b}, {seconde}, {grec}, Continuer), nullptr);
    // From premiere, latin and grec, the call drops the two sub-families found in neither array,
    // keeps grec and adds seconde, which leaves two per student.
    for (uint32_t e : {a, b})
        EXPECT_EQ(SousFamillesDe(e, G::GF_Eleves), (std::vector<uint32_t>{seconde, grec}));

    // Nothing green, nothing grey: every assignment of the elements goes.
    Service->AffecterSousFamillesElements(G::GF_Eleves, {a}, {}, {}, Continuer);
    // Only student a was in the article array, so a goes from two assignments to none while b
    // keeps both.
    EXPECT_TRUE(SousFamillesDe(a, G::GF_Eleves).empty());
    EXPECT_EQ(SousFamillesDe(b, G::GF_Eleves).size(), 2u);
}

TEST_F(ServiceFamille, UnGenreEncoreUtiliseEstSignaleEtLesAutresSAppliquent)
{
    const uint32_t f = Famille({G::GF_Professeurs, G::GF_Salles}, QStringLiteral("Mixte"));
    const uint32_t sf = SousFamille(f, QStringLiteral("A"));
    uint32_t r = 0;
    Service->AjouterSousFamilleAElement(sf, G::GF_Professeurs, F.Durand, r);

    // Three changes in one call: classes added, teachers and rooms taken away. Only teachers are
    // still used, through the assignment of Durand, so one change fails and two apply.
    const IPtr<IResultat> res = Service->ModifierGenres(f, TypeGenresFamilles{G::GF_Classes},
                                                        TypeGenresFamilles{G::GF_Professeurs, G::GF_Salles}, Continuer);
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_NE(res, nullptr);
    EXPECT_TRUE(res->GetEstUneErreur());
    const TypeGenresFamilles genres = Base.XiFamille()->Get(f).Genres;
    EXPECT_TRUE(genres.Contient(G::GF_Professeurs));   // still used
    EXPECT_FALSE(genres.Contient(G::GF_Salles));
    EXPECT_TRUE(genres.Contient(G::GF_Classes));
}

TEST_F(ServiceFamille, UneFamilleSupprimeePartAvecSesAffectationsEtSousFamilles)
{
    const uint32_t f = Famille({G::GF_Cours}, QStringLiteral("Natures"));
    const uint32_t a = SousFamille(f, QStringLiteral("A")), b = SousFamille(f, QStringLiteral("B"));
    uint32_t r1 = 0, r2 = 0;
    Service->AjouterSousFamilleAElement(a, G::GF_Cours, F.MathsA, r1);
    Service->AjouterSousFamilleAElement(b, G::GF_Cours, F.FrancaisB, r2);
    // The two assignments above were reported as well; clearing them leaves only what the deletion
    // reports.
    Suivi->Cours.clear();

    Service->Supprimer(f);
    EXPECT_FALSE(Base.XiFamille()->Existe(f));
    for (uint32_t sf : {a, b})
        EXPECT_FALSE(Base.XiSousFamille()->Existe(sf));
    for (uint32_t r : {r1, r2})
        EXPECT_FALSE(Base.XiRelationFamille()->Existe(r));
    // One report for each removed assignment, r1 and r2. Only the count is compared, so the order
    // of removal stays free.
    EXPECT_EQ(Suivi->Cours.size(), 2u);
}

TEST_F(ServiceFamille, LaDuplicationCopieLesAffectationsDuGenre)
{
    const uint32_t f = Famille({G::GF_Professeurs}, QStringLiteral("Statuts"));
    const uint32_t sf = SousFamille(f, QStringLiteral("Titulaires"));
    uint32_t r = 0;
    Service->AjouterSousFamilleAElement(sf, G::GF_Professeurs, F.Durand, r);
    Service->DupliquerPourLElementDuGenre(F.Durand, G::GF_Professeurs, F.Petit);
    EXPECT_EQ(SousFamillesDe(F.Petit, G::GF_Professeurs), std::vector<uint32_t>{sf});
    // Removes the copy just made for Petit, which leaves no assignment for the second removal
    // below.
    Service->EnleverSousFamilleAElement(sf, G::GF_Professeurs, F.Petit);
    EXPECT_TRUE(SousFamillesDe(F.Petit, G::GF_Professeurs).empty());
    // Removing an assignment that no longer exists must raise rather than pass silently; the type
    // of the exception is left open.
    EXPECT_ANY_THROW(Service->EnleverSousFamilleAElement(sf, G::GF_Professeurs, F.Petit));
}

} // namespace
} // namespace orv

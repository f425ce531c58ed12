// The group service over a small timetable base: the kinds a component operation accepts, the
// group's simple and child courses following a component through the course service (parents
// left out), the checks of course editing, and a refusal leaving the base as it was.

#include "services/ressources/ServiceGroupe.h"

#include "business/services/ServiceCours.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/objet/MetaInfo.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace essai_groupe {

using G = TypeGenreRessource;
using P = TypeParenteCours;

// Grants the full mask of functional rights, so that a refusal seen in these tests comes from the
// group service's own rules or from its neighbours, not from a missing right.
class TDroitsGroupeEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// Gives the message of the Exception the call throws, or an empty string when it returns normally.
// Another type of exception is not caught here and fails the test through gtest.
template <class F>
QString Refus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Group "Latin" with a simple course, a parent course and its two children; class 6A, TD G1,
// option Grec and teacher Durand outside it.
class ServiceGroupe : public ::testing::Test
{
protected:
    // The order counts: the base gets its transaction provider first, the resource services are
    // then created over Liste, and the course recorder joins that same list before the group
    // service is taken from it.
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsGroupeEssai>()));
        // Cours is a plain pointer that keeps nothing alive; it serves to read the Journal and to
        // set a failure, and is not to be used once Liste has been emptied.
        Cours = test::EnregistrerService<IServiceCours>(Liste, CreerPartage<test::TServiceCoursEssai>());
        // The cast reaches the concrete class, on which the tests set the checks of course
        // editing. A failed cast would leave Service null, and the first call through it would
        // crash.
        Service = IPtr<TServiceGroupe>(dynamic_cast<TServiceGroupe*>(DonnerServiceGroupe(&Liste).get()));

        Groupe = F.Ressource(G::Groupe, QStringLiteral("Latin"));
        Classe = F.Ressource(G::Classe, QStringLiteral("6A"));
        TD = F.Ressource(G::TD, QStringLiteral("G1"));
        Option = F.Ressource(G::Option, QStringLiteral("Grec"));
        Prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
        const TypeDomaine s = test::TBaseEssaiVide::Semaines(1, 10);
        Simple = F.Cours(P::CoursSimple, TypeEtatCours::Pose, 3, 2, s);
        Pere = F.Cours(P::CoursPere, TypeEtatCours::Pose, 10, 2, s);
        // The two children share out the parent's weeks without overlap: 1 to 5 here, 6 to 10 for
        // Fils2, against 1 to 10 for Pere.
        Fils1 = F.Cours(P::CoursFils, TypeEtatCours::Pose, 10, 2, test::TBaseEssaiVide::Semaines(1, 5));
        Fils2 = F.Cours(P::CoursFils, TypeEtatCours::Pose, 10, 2, test::TBaseEssaiVide::Semaines(6, 10));
        F.Parente(Pere, Fils1);
        F.Parente(Pere, Fils2);
        // The parent is linked to the group like the other three, so its absence from the journal
        // shows that the service left it out, not that the relation was lacking.
        for (uint32_t c : {Simple, Pere, Fils1, Fils2})
            F.RelationCours(c, Groupe, s);
    }
    // Undoes SetUp from the user down to the base: the service reference goes first, then the
    // list, then the base's link to Transactions, a member destroyed before F because it is
    // declared after it.
    void TearDown() override
    {
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    bool Relies(uint32_t AGroupe, uint32_t AComposante) const
    {
        // The group is the first resource of the relation and the component the second; swapping
        // them asks about another relation. Article number 0 means that there is none.
        return B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AGroupe, AComposante) != 0;
    }
    // The courses of the calls to AOperation, in order.
    std::vector<uint32_t> CoursAppeles(const QString& AOperation) const
    {
        std::vector<uint32_t> r;
        // For AjouterRessource, the entry "AjouterRessource(12,5,...)" is cut after its 17 leading
        // characters and read up to the first comma, giving 12. The bracket in the prefix keeps
        // out an operation whose longer name starts with the same letters.
        for (const QString& a : Cours->Journal)
            if (a.startsWith(AOperation + QLatin1Char('(')))
                r.push_back(a.mid(AOperation.size() + 1).section(QLatin1Char(','), 0, 0).toUInt());
        return r;
    }

    // F stays declared before B, since members are initialised in order of declaration and B is
    // bound to F's base.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    test::TServiceCoursEssai* Cours = nullptr;
    IPtr<TServiceGroupe> Service;
    uint32_t Groupe = 0, Classe = 0, TD = 0, Option = 0, Prof = 0;
    uint32_t Simple = 0, Pere = 0, Fils1 = 0, Fils2 = 0;
};

TEST_F(ServiceGroupe, CreerFaitUnGroupe)
{
    uint32_t n = 0;
    Service->Creer(QStringLiteral("GR"), QStringLiteral("Grec ancien"), 12, n);
    // ASSERT and not EXPECT: with number 0 the next line would read an article that does not
    // exist.
    ASSERT_NE(n, 0u);
    EXPECT_EQ(B.XiRessource()->Get(n).Genre, G::Groupe);
}

TEST_F(ServiceGroupe, UneComposanteAjouteeRejointLesCoursSimplesEtFilsSeulement)
{
    // The components pile up in the group from one pass to the next; clearing the journal makes
    // each pass count its own calls only.
    for (uint32_t composante : {Classe, TD, Option}) {
        Cours->Journal.clear();
        Service->AjouterComposante(composante, Groupe);
        EXPECT_TRUE(Relies(Groupe, composante));
        // Comparing whole vectors checks three things at once: the three courses are there, Pere
        // is not, and the calls come in this order.
        EXPECT_EQ(CoursAppeles(QStringLiteral("AjouterRessource")), (std::vector<uint32_t>{Simple, Fils1, Fils2}));
        // The commas on both sides make it a whole argument: component 5 is found in ",5," but not
        // in ",15,".
        for (const QString& a : Cours->Journal)
            EXPECT_TRUE(a.contains(QStringLiteral(",%1,").arg(composante))) << a.toStdString();
    }
}

TEST_F(ServiceGroupe, UneComposanteRetireeQuitteLesCoursDuGroupe)
{
    Service->AjouterComposante(Classe, Groupe);
    Cours->Journal.clear();
    Service->SoustraireComposante(Classe, Groupe);
    EXPECT_FALSE(Relies(Groupe, Classe));
    EXPECT_EQ(CoursAppeles(QStringLiteral("SoustraireRessource")), (std::vector<uint32_t>{Simple, Fils1, Fils2}));
}

// AjouterComposante refuses one wrong kind; SoustraireComposante only both.
TEST_F(ServiceGroupe, LesGenresRefuses)
{
    // Refus keeps only the text, so the kind of a refusal is recognised by comparing it with the
    // message of a freshly built result.
    const QString contexte = TResultatBaseContexteIncorrect().GetStrMessage();
    EXPECT_EQ(Refus([&] { Service->AjouterComposante(Prof, Groupe); }), contexte);
    EXPECT_EQ(Refus([&] { Service->AjouterComposante(Classe, TD); }), contexte);
    EXPECT_EQ(Refus([&] { Service->AjouterComposante(Groupe, Groupe); }), contexte);
    // The three refusals came before any call to the course service.
    EXPECT_TRUE(Cours->Journal.isEmpty());

    // A teacher with a real group passes the kind check; what stops it is the missing relation.
    const QString prof = Refus([&] { Service->SoustraireComposante(Prof, Groupe); });
    EXPECT_FALSE(prof.isEmpty());
    EXPECT_NE(prof, contexte);
    EXPECT_EQ(Refus([&] { Service->SoustraireComposante(Prof, TD); }), contexte);
}

TEST_F(ServiceGroupe, LesVerificationsDeLEditionDesCours)
{
    TVerificationsGroupe v;
    // The test expects the answer 2 to refuse the addition; ComposanteRetirable, set at the same
    // time, plays its part only in the removal further down.
    v.ComposanteAjoutable = [](uint32_t, uint32_t) -> uint8_t { return 2; };
    v.ComposanteRetirable = [](uint32_t, uint32_t) { return false; };
    Service->DefinirVerificationsGroupe(v);
    EXPECT_EQ(Refus([&] { Service->AjouterComposante(Classe, Groupe); }),
              TResultatBaseCreationImpossible().GetStrMessage());
    EXPECT_FALSE(Relies(Groupe, Classe));

    // An empty set of checks lets the component in, which gives the removal below a relation to
    // refuse and to leave in place.
    Service->DefinirVerificationsGroupe({});
    Service->AjouterComposante(Classe, Groupe);
    Service->DefinirVerificationsGroupe(v);
    EXPECT_EQ(Refus([&] { Service->SoustraireComposante(Classe, Groupe); }),
              TResultatBaseSuppressionImpossible().GetStrMessage());
    EXPECT_TRUE(Relies(Groupe, Classe));
}

// A protected course has its family adjusted instead of being changed; a failed adjustment
// undoes the whole addition, the relation included.
TEST_F(ServiceGroupe, UnCoursProtegeEstAjuste)
{
    std::vector<uint32_t> ajustes;
    // Captured by reference, like ajustes: changing it later changes the answer of the callback
    // already installed, with no new call to DefinirVerificationsGroupe.
    bool reussite = true;
    TVerificationsGroupe v;
    v.CoursProtege = [&](uint32_t c) { return c == Fils2; };
    v.AjusterFamilleDeCours = [&](uint32_t c) {
        ajustes.push_back(c);
        return reussite;
    };
    Service->DefinirVerificationsGroupe(v);
    Service->AjouterComposante(TD, Groupe);
    EXPECT_EQ(CoursAppeles(QStringLiteral("AjouterRessource")), (std::vector<uint32_t>{Simple, Fils1}));
    EXPECT_EQ(ajustes, std::vector<uint32_t>{Fils2});

    reussite = false;
    EXPECT_EQ(Refus([&] { Service->AjouterComposante(Option, Groupe); }),
              TResultatBaseCreationImpossible().GetStrMessage());
    EXPECT_FALSE(Relies(Groupe, Option));

    // Taking a component out ignores the adjustment's answer.
    Cours->Journal.clear();
    // reussite is still false here, so the removal succeeds in spite of it. TD serves because its
    // relation was kept, whereas that of Option was undone.
    Service->SoustraireComposante(TD, Groupe);
    EXPECT_EQ(CoursAppeles(QStringLiteral("SoustraireRessource")), (std::vector<uint32_t>{Simple, Fils1}));
}

// The course service's failure undoes the relation made before it.
TEST_F(ServiceGroupe, UnRefusDuServiceDesCoursAnnuleLAjout)
{
    // From here the recorder throws when called. The text is its own, so the test asks only that
    // there be one.
    Cours->Levee = test::TypeLevee::Exception;
    EXPECT_FALSE(Refus([&] { Service->AjouterComposante(Classe, Groupe); }).isEmpty());
    EXPECT_FALSE(Relies(Groupe, Classe));
}

} // namespace essai_groupe
} // namespace orv

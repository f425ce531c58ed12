// The resource-cursus service over a small timetable base with journalled transactions: cursus
// by period of a calendar, the whole-year rule, the calendar and kind checks, copying a
// resource's cursus and ticks, ticks without quota, removals with their ticks.

#include "services/cursus/ServiceRessourceCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/cursus/ServicesCursusOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using GA = TypeGenreApport;
using GR = TypeGenreRessource;
// With this option an operation without failure gives back an empty result, which is why the tests
// below expect false from it. RetourSucces gives a result even then, so that successes can be
// counted.
constexpr auto ContinuerSiErreur = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
constexpr auto RetourSucces = TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces;

// Stands in for the connected user. The rights are returned by value from a public field, so a
// test can switch one off between two calls and the next call sees the change.
class TDroitsRessourceCursusEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return Droits; }
    // Every right is granted at the start; a refusal met before a test removes one therefore has
    // another cause.
    TypeDroitsFonctionnels Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
};

// Turns a refusal into its message and gives an empty string when the call goes through, so one
// comparison covers both outcomes. Only Exception is caught; anything else escapes and fails the
// test.
template <class F>
QString RefusRessourceCursus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Each test starts from two classes on the Semestres calendar, a second calendar to provoke
// refusals, three cursus and a single subject, in cursus A, with one quota.
class ServiceRessourceCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        // The journalled transactions are attached to the base before the services are created and
        // before the first article is written.
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesCursus(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits));
        Service = DonnerServiceRessourceCursus(&Liste);
        TypeCalendrier c;
        B.XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Semestres");
        Semestres = B.XiCalendrier()->CreerCS(c);
        c.Libelle = QStringLiteral("Trimestres");
        Trimestres = B.XiCalendrier()->CreerCS(c);
        L1A = Ressource(GR::Classe, QStringLiteral("L1A"), Semestres);
        L1B = Ressource(GR::Classe, QStringLiteral("L1B"), Semestres);
        // The first element spells out std::pair to fix the type of the list; the other two are
        // plain braces converted to it. Creer writes each number through the pointer. The cursus
        // held in BB is labelled "B", which is how Suivis shows it.
        for (auto [n, nom] : {std::pair{&A, "A"}, {&BB, "B"}, {&C, "C"}})
            DonnerServiceCursus(&Liste)->Creer(QString::fromLatin1(nom), QString::fromLatin1(nom), *n);
        TypeTypologieCours t;
        B.XiTypologieCours()->InitialiserArticle(t);
        t.Nom = QStringLiteral("TD");
        TD = B.XiTypologieCours()->CreerCS(t);
        t.Nom = QStringLiteral("TP");
        TP = B.XiTypologieCours()->CreerCS(t);
        const IPtr<IServiceMatiereCursus> matieres = DonnerServiceMatiereCursus(&Liste);
        matieres->CreerPourLElementDuGenre(F.Matiere(QStringLiteral("Maths")), GA::ApportCursus, A,
                                           TypeNatureApport::NA_Obligatoire, 0, 0, MathsA);
        // Only TD receives a quota. TP exists as a course type without one, which the test on
        // ticks without quota relies on.
        matieres->ModifierQuotite(MathsA, TD, 20, QuotaMathsTD);
    }
    // Undone in the reverse order of SetUp: the service reference, then the list that provided it,
    // then the transactions attached to the base.
    void TearDown() override
    {
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // The calendar is set in a second write, directly on the article. Passing 0 gives a resource
    // that can only follow a cursus for the whole year.
    uint32_t Ressource(GR AGenre, const QString& ANom, uint32_t ACalendrier)
    {
        const uint32_t n = F.Ressource(AGenre, ANom);
        TypeRessource r = B.XiRessource()->Get(n);
        r.NumeroCalendrier = ACalendrier;
        B.XiRessource()->ModifierCS(n, r);
        return n;
    }
    // A refusal passes through as an exception, so the tests that expect one wrap this call in
    // RefusRessourceCursus.
    uint32_t Affecter(uint32_t ARessource, uint32_t ACursus, uint32_t ACalendrier, uint32_t APeriode)
    {
        uint32_t n = 0;
        Service->AffecterUnCursusALaRessource(ARessource, ACursus, ACalendrier, APeriode, n);
        return n;
    }
    // The cursus the resource follows, by period ("cursus@period").
    QStringList Suivis(uint32_t ARessource) const
    {
        QStringList l;
        for (uint32_t n : B.XiRessourceCursus()->NumerosArticlesDeRessourceNumero(ARessource)) {
            const TypeRessourceCursus rc = B.XiRessourceCursus()->Get(n);
            l << B.XiCursus()->Get(rc.NumeroCursus).Libelle + QLatin1Char('@') + QString::number(rc.PeriodeCalendrier);
        }
        // Sorted so that the expected lists do not depend on the order in which the articles come
        // back.
        l.sort();
        return l;
    }
    // Writes the tick straight into the base, with neither the rights nor the quota lookup of
    // PersonnaliserLeCursus. A test can thus prepare ticks without relying on the method it may be
    // checking.
    uint32_t Cocher(uint32_t ARessourceCursus, uint32_t AApport)
    {
        TypePersonnalisationCursus p;
        B.XiPersonnalisationCursus()->InitialiserArticle(p);
        p.NoRessourceCursus = ARessourceCursus;
        p.NoApportCursus = AApport;
        return B.XiPersonnalisationCursus()->CreerCS(p);
    }

    test::TBaseEssaiVide F;
    // Bound to the base owned by F, so F has to be declared first: members are initialised in
    // order of declaration.
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<TDroitsRessourceCursusEssai> Droits = CreerPartage<TDroitsRessourceCursusEssai>();
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceRessourceCursus> Service;
    uint32_t Semestres = 0, Trimestres = 0, L1A = 0, L1B = 0;
    uint32_t A = 0, BB = 0, C = 0, TD = 0, TP = 0, MathsA = 0, QuotaMathsTD = 0;
};

TEST_F(ServiceRessourceCursus, ParPeriodeSeulesLesPeriodesQuiChangentSontTouchees)
{
    const uint32_t a = Affecter(L1A, A, Semestres, 0);
    Affecter(L1A, BB, Semestres, 1);
    Cocher(a, QuotaMathsTD);
    // Period 0 already has A and is skipped. Period 1 has B where C is wanted, so B is removed and
    // C created.
    Service->AffecterLesNumerosCursusParPeriode(L1A, Semestres, {A, C});
    EXPECT_EQ(Suivis(L1A), (QStringList{QStringLiteral("A@0"), QStringLiteral("C@1")}));
    EXPECT_EQ(B.XiRessourceCursus()->NumeroArticleDeRessourceEtCursus(L1A, A), a) << "A untouched, its tick kept";
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiRessourceCursus()->NumeroArticleDeRessourceEtCursus(L1A, BB), 0u);
    // Another calendar than the resource's own.
    EXPECT_EQ(RefusRessourceCursus([&] { Service->AffecterLesNumerosCursusParPeriode(L1A, Trimestres, {C}); }),
              QStringLiteral("Contexte d'appel incorrect"));
}

TEST_F(ServiceRessourceCursus, UnCursusDejaSuiviChangeDePeriodeEtGardeSonArticle)
{
    const uint32_t a = Affecter(L1A, A, Semestres, 0);
    // The same number comes back: the article moved from period 0 to period 1 and no second one
    // was created.
    EXPECT_EQ(Affecter(L1A, A, Semestres, 1), a);
    EXPECT_EQ(Suivis(L1A), QStringList{QStringLiteral("A@1")});
}

TEST_F(ServiceRessourceCursus, UnCursusDeLAnneeEntiereEstLeSeul)
{
    // Calendar 0 is needed for the whole-year assignment to be accepted. The second cursus is then
    // refused, because the first already fills the year.
    const uint32_t sansCalendrier = Ressource(GR::Classe, QStringLiteral("M1"), 0);
    Affecter(sansCalendrier, A, 0, 0);
    EXPECT_EQ(RefusRessourceCursus([&] { Affecter(sansCalendrier, BB, 0, 0); }), QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(Suivis(sansCalendrier), QStringList{QStringLiteral("A@0")});
}

TEST_F(ServiceRessourceCursus, SeulesClassesTDEtOptionsSuiventDesCursusSurLeurCalendrier)
{
    const uint32_t td = Ressource(GR::TD, QStringLiteral("G1"), Semestres);
    const uint32_t prof = Ressource(GR::Professeur, QStringLiteral("Durand"), Semestres);
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource, Calendrier;
        QString Refus;
    };
    // The teacher is given its own calendar, so that its kind alone can explain the refusal. The
    // two refused TD cases differ from the accepted one by the calendar alone.
    for (const Cas& c : {Cas{"TD sur son calendrier", td, Semestres, QString()},
                         Cas{"TD sur un autre calendrier", td, Trimestres, QStringLiteral("Contexte d'appel incorrect")},
                         Cas{"TD sans calendrier", td, 0, QStringLiteral("Contexte d'appel incorrect")},
                         Cas{"professeur", prof, Semestres, QStringLiteral("Contexte d'appel incorrect")}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(RefusRessourceCursus([&] { Affecter(c.Ressource, C, c.Calendrier, 0); }), c.Refus);
    }
    // Only the first case created an article; the three refusals left nothing behind.
    EXPECT_EQ(B.XiRessourceCursus()->NombreArticles(), 1u);

    // The right is the TDs' for a TD, the diplomas' for a class.
    Droits->Droits.ModificationDeTD = false;
    EXPECT_EQ(RefusRessourceCursus([&] { Affecter(td, A, Semestres, 1); }), QStringLiteral("Droits insuffisants"));
    // Removing the TDs' right does not affect a class, whose assignment depends on the diplomas'
    // right, withdrawn just below.
    EXPECT_TRUE(RefusRessourceCursus([&] { Affecter(L1A, A, Semestres, 1); }).isEmpty());
    Droits->Droits.ModificationDeDiplome = false;
    EXPECT_EQ(RefusRessourceCursus([&] { Affecter(L1A, BB, Semestres, 0); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServiceRessourceCursus, CopierLesCursusDUneClasseCopieLesPeriodesEtLesCoches)
{
    const uint32_t a = Affecter(L1A, A, Semestres, 0);
    Affecter(L1A, BB, Semestres, 1);
    Cocher(a, QuotaMathsTD);
    // The empty result means that both cursus were copied without a failure.
    EXPECT_FALSE(Service->AffecterLesCursusDeLaRessource(L1A, L1B, ContinuerSiErreur));
    EXPECT_EQ(Suivis(L1B), (QStringList{QStringLiteral("A@0"), QStringLiteral("B@1")}));
    const uint32_t copie = B.XiRessourceCursus()->NumeroArticleDeRessourceEtCursus(L1B, A);
    EXPECT_EQ(B.XiPersonnalisationCursus()->NumerosApportCursusDeRessourceCursusNumero(copie),
              TTableauNumeros{QuotaMathsTD});
    // A destination on another calendar refuses each cursus.
    const uint32_t autre = Ressource(GR::Classe, QStringLiteral("L2"), Trimestres);
    const IPtr<IResultat> r = Service->AffecterLesCursusDeLaRessource(L1A, autre, ContinuerSiErreur);
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(t, nullptr);
    // One failure for each of the two cursus of L1A: their articles carry Semestres while the
    // destination is on Trimestres.
    EXPECT_EQ(t->NombreEchecs(), 2);
    EXPECT_TRUE(Suivis(autre).isEmpty());
}

TEST_F(ServiceRessourceCursus, UneCocheSansQuotaCompteCommeUnSucces)
{
    const uint32_t a = Affecter(L1A, A, Semestres, 0);
    // No quota exists for TP, so the step is cancelled without error: one success, no failure and
    // no tick written.
    IPtr<IResultat> r = Service->PersonnaliserTableauCursus({a}, MathsA, TP, true, RetourSucces);
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NombreSucces(), 1);
    EXPECT_EQ(t->NombreEchecs(), 0);
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 0u);

    Service->PersonnaliserLeCursus(a, MathsA, TD, true);
    // The repeated call finds the existing tick and leaves it, hence a count of 1.
    Service->PersonnaliserLeCursus(a, MathsA, TD, true);
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 1u);
    // Goes from the class to its followed cursus, then to that cursus's subjects, and unticks the
    // one article found for TD.
    EXPECT_FALSE(Service->PersonnaliserCursusDeRessourcesEtTypeTableau({L1A}, TD, false, ContinuerSiErreur));
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 0u);
}

TEST_F(ServiceRessourceCursus, EnleverUnCursusEnleveSesCochesDAbord)
{
    const uint32_t a = Affecter(L1A, A, Semestres, 0);
    Affecter(L1B, BB, Semestres, 0);
    Cocher(a, QuotaMathsTD);
    const IPtr<IResultat> r = Service->EnleverCursusAuxRessourcesTableau({L1A, L1B}, A, ContinuerSiErreur);
    auto* t = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(t, nullptr);
    // The failure carries the number of the resource, not that of a followed cursus. It does not
    // stop L1A from losing A and its tick.
    EXPECT_EQ(t->Echecs(), TTableauNumeros{L1B}) << "L1B does not follow A";
    EXPECT_TRUE(Suivis(L1A).isEmpty());
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 0u);
    EXPECT_EQ(Suivis(L1B), QStringList{QStringLiteral("B@0")});
}

TEST_F(ServiceRessourceCursus, EnleverTousLesCursusEtLesCochesDUnQuota)
{
    const uint32_t a = Affecter(L1A, A, Semestres, 0);
    const uint32_t b = Affecter(L1A, BB, Semestres, 1);
    const uint32_t a2 = Affecter(L1B, A, Semestres, 0);
    Cocher(a, QuotaMathsTD);
    Cocher(a2, QuotaMathsTD);
    // With this one the quota has three ticks, spread over two classes and two cursus, and the
    // call below must remove them all.
    Cocher(b, QuotaMathsTD);
    EXPECT_FALSE(Service->EnleverToutesLesPersonnalisationsDApportCursus(QuotaMathsTD, ContinuerSiErreur));
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 0u);
    // One tick is put back so that removing the cursus also has to delete a tick; otherwise the
    // last count would be 0 from the start.
    Cocher(a, QuotaMathsTD);
    EXPECT_FALSE(Service->EnleverTousLesCursusAuTableau({L1A, L1B}, ContinuerSiErreur));
    EXPECT_EQ(B.XiRessourceCursus()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiPersonnalisationCursus()->NombreArticles(), 0u);
}

} // namespace
} // namespace orv

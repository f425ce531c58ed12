/*
 * Exercises the coverage rules on a test base filled by each test, and the repair through a course
 * service that records what it is asked. The fixture creates the resources and courses, and the
 * coverage object reads that same base, so relations added during a test are seen by the next
 * call. The listing and concurrency tests run tables of cases; the repair tests look at the
 * requests sent and the number accepted.
 */
#include "rules/traitement/CouvertureRessourcesCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/objet/IPtr.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// Keeps the weeks asked for each (course, resource).
class TServiceCoursCouvertureEssai : public test::TServiceCoursEssai
{
public:
    struct Demande
    {
        uint32_t Cours;
        uint32_t Ressource;
        TypeDomaine Ajouter;
        bool Partiellement;
        friend bool operator==(const Demande&, const Demande&) = default;
    };
    std::vector<Demande> Demandes;

    IPtr<IResultat> ModifierDomaineRessourceTableau(const TTableauNumeros& ACours, uint32_t ARessource,
                                                    const TypeParamModifDomaineRessource& AParam, uint32_t& ANb,
                                                    TypeOptionOperationTableau AOption) override
    {
        // Recording comes before the delegation, so a request is kept whatever the base
        // implementation answers. Storing the first course is enough, since the repair sends one
        // course per request.
        Demandes.push_back({ACours.empty() ? 0 : ACours[0], ARessource, AParam.DRCAAjouter, AParam.AffecterPartiellement});
        return TServiceCoursEssai::ModifierDomaineRessourceTableau(ACours, ARessource, AParam, ANb, AOption);
    }
};

class CouvertureRessourcesCoursEssai : public ::testing::Test
{
protected:
    // F must stay first: the members below are initialised in declaration order and take the base
    // and their resource numbers from it.
    test::TBaseEssaiVide F;
    TCouvertureRessourcesCours Couverture{*F.Base};
    uint32_t Prof1 = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Prof2 = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    uint32_t Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    uint32_t TD1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    uint32_t Salle1 = F.Salle(QStringLiteral("101"));
    uint32_t Salle2 = F.Salle(QStringLiteral("102"));

    uint32_t CoursAPoser(const TypeDomaine& APotentiel, TypeParenteCours AParente = TypeParenteCours::CoursSimple)
    {
        return F.Cours(AParente, TypeEtatCours::APoser, 0, 2, APotentiel);
    }
    void RendreMobile(uint32_t ACours)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.CoursMobile = true;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
};

TEST_F(CouvertureRessourcesCoursEssai, LesCoursMalCouvertsSontListesSelonLeFiltreDeVerrouillage)
{
    F.Base->ParametresTemps()->SetDomaineVerrouillage(B::Semaines(9, 10));
    struct Cas
    {
        const char* Nom;
        TypeDomaine Relation;
        bool SansFiltre;
        bool HorsVerrouillage;
    };
    // Each course is expected on weeks 1 to 10. Weeks 1 to 12 differ from that without missing
    // any; weeks 1 to 8 miss just the locked 9 and 10; weeks 2 to 10 miss week 1, which is free,
    // so that case alone passes the filter.
    const Cas cas[] = {
        {"couvert exactement", B::Semaines(1, 10), false, false},
        {"au-delà de ses semaines", B::Semaines(1, 12), true, false},
        {"semaines manquantes verrouillées", B::Semaines(1, 8), true, false},
        {"semaine manquante libre", B::Semaines(2, 10), true, true},
    };
    // Courses pile up in the base from case to case, so the check looks for the course just
    // created rather than comparing whole lists.
    for (const Cas& k : cas) {
        const uint32_t c = CoursAPoser(B::Semaines(1, 10));
        F.RelationCours(c, Prof1, k.Relation);
        auto contient = [&](bool AFiltre) {
            const std::vector<uint32_t> l = Couverture.ListerCoursAvecSeancesSansRessource(AFiltre);
            return std::find(l.begin(), l.end(), c) != l.end();
        };
        EXPECT_EQ(contient(false), k.SansFiltre) << k.Nom;
        EXPECT_EQ(contient(true), k.HorsVerrouillage) << k.Nom;
    }
}

TEST_F(CouvertureRessourcesCoursEssai, UnPereNEstJamaisListeEtUnFilsMobileSuitLesSemainesDuPere)
{
    const uint32_t pere = CoursAPoser(B::Semaines(1, 10), TypeParenteCours::CoursPere);
    const uint32_t fils = CoursAPoser(B::Semaines(1, 3), TypeParenteCours::CoursFils);
    const uint32_t fixe = CoursAPoser(B::Semaines(1, 3), TypeParenteCours::CoursFils);
    F.Parente(pere, fils);
    F.Parente(pere, fixe);
    RendreMobile(fils);
    // Both children have relations on weeks 1 to 10. The mobile one is measured against the
    // parent's 1 to 10 and matches; the other is measured against its own 1 to 3, so it is listed.
    // The parent has no relation and would appear too if parents were not skipped.
    F.RelationCours(fils, Prof1, B::Semaines(1, 10));
    F.RelationCours(fixe, Prof2, B::Semaines(1, 10));
    EXPECT_EQ(Couverture.ListerCoursAvecSeancesSansRessource(false), (std::vector<uint32_t>{fixe}));
}

TEST_F(CouvertureRessourcesCoursEssai, LesRessourcesDUneMemeCategorieSurUneMemeSemaineSontConcurrentes)
{
    struct Cas
    {
        const char* Nom;
        uint32_t R1;
        TypeDomaine S1;
        uint32_t R2;
        TypeDomaine S2;
        TypeDomaine Domaine;
        bool Concurrentes;
    };
    // The two rooms meet on week 5 alone: enough on the full domain, but outside the weeks when 6
    // to 10 are examined. The class and its part meet on weeks 3 and 4 because they share an
    // accumulator, which a teacher and a room do not.
    const Cas cas[] = {
        {"deux professeurs disjoints", Prof1, B::Semaines(1, 5), Prof2, B::Semaines(6, 10), DomainePlein, false},
        {"deux salles sur une semaine", Salle1, B::Semaines(1, 5), Salle2, B::Semaines(5, 10), DomainePlein, true},
        {"une classe et sa partie", Classe, B::Semaines(1, 5), TD1, B::Semaines(3, 4), DomainePlein, true},
        {"un professeur et une salle", Prof1, B::Semaines(1, 10), Salle1, B::Semaines(1, 10), DomainePlein, false},
        {"hors des semaines regardées", Salle1, B::Semaines(1, 5), Salle2, B::Semaines(5, 10), B::Semaines(6, 10),
         false},
    };
    for (const Cas& k : cas) {
        const uint32_t c = CoursAPoser(B::Semaines(1, 10));
        F.RelationCours(c, k.R1, k.S1);
        F.RelationCours(c, k.R2, k.S2);
        EXPECT_EQ(Couverture.CoursAvecRessourcesConcurrentes(c, k.Domaine), k.Concurrentes) << k.Nom;
    }
}

TEST_F(CouvertureRessourcesCoursEssai, LaReparationEtendLesRelationsDesSeulsCoursMobiles)
{
    const uint32_t mobile = CoursAPoser(B::Semaines(1, 10));
    RendreMobile(mobile);
    F.RelationCours(mobile, Prof1, B::Semaines(1, 4));
    const uint32_t fixe = CoursAPoser(B::Semaines(1, 10));
    F.RelationCours(fixe, Prof2, B::Semaines(1, 4));
    // Mobile and poorly covered, yet left alone: its two rooms share week 4, and concurrent
    // resources exclude a course from the repair.
    const uint32_t concurrent = CoursAPoser(B::Semaines(1, 10));
    RendreMobile(concurrent);
    F.RelationCours(concurrent, Salle1, B::Semaines(1, 4));
    F.RelationCours(concurrent, Salle2, B::Semaines(4, 5));
    const uint32_t pere = CoursAPoser(B::Semaines(1, 10), TypeParenteCours::CoursPere);
    const uint32_t fils = CoursAPoser(B::Semaines(1, 2), TypeParenteCours::CoursFils);
    F.Parente(pere, fils);
    RendreMobile(fils);
    F.RelationCours(fils, Classe, B::Semaines(1, 4));

    IPtr<TServiceCoursCouvertureEssai> service = CreerPartage<TServiceCoursCouvertureEssai>();
    EXPECT_EQ(Couverture.CompleterRelationsCoursMobiles(*service), 2u);
    // the simple course gets its potential weeks, the child its parent's without those it has
    using D = TServiceCoursCouvertureEssai::Demande;
    EXPECT_EQ(service->Demandes, (std::vector<D>{{mobile, Prof1, B::Semaines(1, 10), true},
                                                 {fils, Classe, B::Semaines(5, 10), true}}));
}

TEST_F(CouvertureRessourcesCoursEssai, UnRefusDuServiceNArretePasLaReparation)
{
    for (int i = 0; i < 2; ++i) {
        const uint32_t c = CoursAPoser(B::Semaines(1, 10));
        RendreMobile(c);
        F.RelationCours(c, Prof1, B::Semaines(1, 4));
    }
    IPtr<test::TServiceCoursEssai> service = CreerPartage<test::TServiceCoursEssai>();
    // The service now throws on each request. The count of 0 shows that a refusal is not taken for
    // an acceptance, and the two journal entries show that the second course is still tried after
    // the first failure.
    service->Levee = test::TypeLevee::Exception;
    EXPECT_EQ(Couverture.CompleterRelationsCoursMobiles(*service), 0u);
    EXPECT_EQ(service->Journal.size(), 2);
}

} // namespace
} // namespace orv

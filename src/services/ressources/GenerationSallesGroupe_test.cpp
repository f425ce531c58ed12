// The sharing out of a room group's courses among chosen rooms, through the room service, on
// small bases built for each case. The course service is a stand-in that writes the course
// relations it is asked for, so that each pass sees what the previous one did.

#include "services/ressources/GenerationSallesGroupe.h"

#include "business/ressources/TableauCardinaux.h"
#include "business/services/ServiceCours.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/ressources/ServiceSalle.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServiceCoursRelationsEssai.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace essai_generation {

using P = TypeParenteCours;

class TDroitsGenerationEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// Group "Labos" of three rooms L1, L2, L3; courses at place 5 for 2 places (20 places a day).
class GenerationSallesGroupe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsGenerationEssai>()));
        Cours = test::EnregistrerService<IServiceCours>(Liste, CreerPartage<test::TServiceCoursRelationsEssai>(F.Base));
        Salles = DonnerServiceSalle(&Liste);
        Groupe = F.Salle(QStringLiteral("Labos"), 3);
        for (const char* nom : {"L1", "L2", "L3"}) {
            L.push_back(F.Salle(QString::fromLatin1(nom)));
            F.Relier(Groupe, L.back());
        }
    }
    void TearDown() override
    {
        Salles = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return test::TBaseEssaiVide::Semaines(ADebut, AFin); }
    // A placed, extracted course holding ARessource in its weeks.
    uint32_t CoursAvec(uint32_t ARessource, uint32_t APlace, const TypeDomaine& ASemaines, P AParente = P::CoursSimple,
                       uint32_t ADuree = 2)
    {
        const uint32_t c = F.Cours(AParente, TypeEtatCours::Pose, APlace, ADuree, ASemaines);
        TypeCours x = B.XiCours()->Get(c);
        x.EstExtrait = true;
        B.XiCours()->ModifierCS(c, x);
        if (ARessource != 0)
            F.RelationCours(c, ARessource, ASemaines);
        return c;
    }
    void Indisponible(uint32_t ASalle, uint32_t APlace, const TypeDomaine& ASemaines)
    {
        TypeDisponibiliteRessource d;
        B.XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ASalle;
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        d.PlaceDebut = APlace;
        d.PlaceFin = APlace;
        d.DomaineDisponibilite = ASemaines;
        (void)B.XiDisponibiliteRessource()->CreerCS(d);
    }
    // The weeks the course holds the resource (empty when it does not).
    TypeDomaine Semaines(uint32_t ACours, uint32_t ARessource) const
    {
        return B.XiRelationCours()->GetDomaineDeCoursEtRessource(ACours, ARessource);
    }
    bool Tient(uint32_t ACours, uint32_t ARessource) const
    {
        return !B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource).empty();
    }
    QString Refus(const std::vector<uint32_t>& ASalles, const TypeDomaine& ADomaine = DomainePlein)
    {
        try {
            Salles->GenererSallesDuGroupe(Groupe, ASalles, ADomaine);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    test::TServiceCoursRelationsEssai* Cours = nullptr;
    IPtr<IServiceSalle> Salles;
    uint32_t Groupe = 0;
    std::vector<uint32_t> L;
};

TEST_F(GenerationSallesGroupe, LaSalleLibreLePlusLongtempsLEmporte)
{
    const uint32_t c = CoursAvec(Groupe, 5, S(1, 10));
    CoursAvec(L[0], 5, S(5, 52)); // L1 free in weeks 1 to 4 only
    EXPECT_EQ(Refus({L[0], L[1]}), QString());
    EXPECT_EQ(Semaines(c, L[1]), S(1, 10));
    EXPECT_FALSE(Tient(c, L[0]));
    EXPECT_FALSE(Tient(c, Groupe));
}

// A run too short for one room is completed by another: weeks 1-4 in L1, 5-10 in L2.
TEST_F(GenerationSallesGroupe, LesSemainesSePartagentEntreLesSalles)
{
    const uint32_t c = CoursAvec(Groupe, 5, S(1, 10));
    CoursAvec(L[0], 5, S(5, 52));
    CoursAvec(L[1], 5, S(1, 4));
    EXPECT_EQ(Refus({L[0], L[1]}), QString());
    EXPECT_EQ(Semaines(c, L[0]), S(1, 4));
    EXPECT_EQ(Semaines(c, L[1]), S(5, 10));
    EXPECT_FALSE(Tient(c, Groupe));
}

TEST_F(GenerationSallesGroupe, LaContinuiteDepartageDeuxSallesLibres)
{
    // The course has L2 in week 11: L2 continues it. Without it, the first of the list wins.
    const uint32_t suivi = CoursAvec(Groupe, 5, S(1, 10));
    F.RelationCours(suivi, L[1], S(11, 11));
    TypeCours x = B.XiCours()->Get(suivi);
    x.DomaineCours = S(1, 11);
    B.XiCours()->ModifierCS(suivi, x);
    const uint32_t seul = CoursAvec(Groupe, 45, S(1, 10));
    EXPECT_EQ(Refus({L[0], L[1]}), QString());
    EXPECT_EQ(Semaines(suivi, L[1]), S(1, 11));
    EXPECT_FALSE(Tient(suivi, L[0]));
    EXPECT_EQ(Semaines(seul, L[0]), S(1, 10));
}

// An unavailable place inside the span counts against the room but does not end its run.
TEST_F(GenerationSallesGroupe, UnePlaceIndisponibleCompteSansArreter)
{
    Indisponible(L[0], 6, DomainePlein);
    const uint32_t c = CoursAvec(Groupe, 5, S(1, 10));
    EXPECT_EQ(Refus({L[0], L[1]}), QString());
    EXPECT_EQ(Semaines(c, L[1]), S(1, 10)); // L1 scores less
    const uint32_t d = CoursAvec(Groupe, 25, S(1, 10));
    Indisponible(L[2], 26, DomainePlein);
    EXPECT_EQ(Refus({L[2]}), QString());
    EXPECT_EQ(Semaines(d, L[2]), S(1, 10)); // the only room: taken over the whole run
}

// L1 is taken at place 6 (not at the course's start); L2 is taken at the start in weeks 6 to 10,
// so L1 has the longer run: the course gets it all the same, the occupant gets the group back
// and a later pass gives it L2, free at place 6.
TEST_F(GenerationSallesGroupe, UnOccupantDeplaceEstTraiteAUnePasseSuivante)
{
    const uint32_t occupant = CoursAvec(L[0], 6, S(1, 10), P::CoursSimple, 1);
    CoursAvec(L[1], 5, S(6, 10), P::CoursSimple, 1);
    const uint32_t c = CoursAvec(Groupe, 5, S(1, 10));
    EXPECT_EQ(Refus({L[0], L[1]}), QString());
    EXPECT_EQ(Semaines(c, L[0]), S(1, 10));
    EXPECT_FALSE(Tient(occupant, L[0]));
    EXPECT_EQ(Semaines(occupant, L[1]), S(1, 10));
    EXPECT_FALSE(Tient(occupant, Groupe));
    EXPECT_TRUE(Cours->Journal.contains(QStringLiteral("AjouterGroupeDeSalles(%1,%2)").arg(occupant).arg(Groupe)));
}

// A child keeping group weeks outside the processed weeks keeps its relation with them; its
// parent is finished at the end.
TEST_F(GenerationSallesGroupe, UnFilsGardeSesSemainesHorsTraitement)
{
    const uint32_t pere = CoursAvec(Groupe, 5, S(1, 20), P::CoursPere);
    const uint32_t fils = CoursAvec(Groupe, 5, S(1, 20), P::CoursFils);
    F.Parente(pere, fils);
    EXPECT_EQ(Refus({L[0]}, S(1, 10)), QString());
    EXPECT_EQ(Semaines(fils, L[0]), S(1, 10));
    EXPECT_EQ(Semaines(fils, Groupe), S(11, 20));
    EXPECT_TRUE(Cours->Journal.contains(QStringLiteral("MAJRelationsCoursPourPere(%1)").arg(pere)));
    EXPECT_EQ(Semaines(pere, Groupe), S(11, 20));
}

// Only the courses that hold the group are compacted: a course of the base elsewhere (another
// room, or no room at all) is left alone, or the generation would merge it with its neighbours.
TEST_F(GenerationSallesGroupe, UnCoursSansLeGroupeNEstNiCompacteNiChange)
{
    const uint32_t c = CoursAvec(Groupe, 5, S(1, 10));
    const uint32_t ailleurs = CoursAvec(L[2], 9, S(1, 52));
    const uint32_t sansSalle = CoursAvec(0, 12, S(1, 52));
    EXPECT_EQ(Refus({L[0]}), QString());
    EXPECT_EQ(Semaines(c, L[0]), S(1, 10));
    EXPECT_TRUE(Cours->Journal.contains(QStringLiteral("CompacterTableau(%1)").arg(c)));
    for (uint32_t autre : {ailleurs, sansSalle}) {
        EXPECT_FALSE(Cours->Journal.contains(QStringLiteral("CompacterTableau(%1)").arg(autre))) << autre;
    }
    EXPECT_EQ(Semaines(ailleurs, L[2]), S(1, 52));
}

TEST_F(GenerationSallesGroupe, PlusDeCentSallesSontRefuseesAvantToutChangement)
{
    const uint32_t c = CoursAvec(Groupe, 5, S(1, 10));
    std::vector<uint32_t> salles(101, L[0]);
    EXPECT_EQ(Refus(salles), QStringLiteral("Indice de liste hors limites (101)"));
    EXPECT_EQ(Semaines(c, Groupe), S(1, 10));
    EXPECT_TRUE(Cours->Journal.isEmpty());
}

// No chosen room free at a course's start: refused with the course named, and the courses
// handled before it are back as they were.
TEST_F(GenerationSallesGroupe, AucuneSalleLibreAnnuleToutEnNommantLeCours)
{
    const uint32_t premier = CoursAvec(Groupe, 2, S(1, 10));
    const uint32_t bloque = CoursAvec(Groupe, 5, S(1, 10));
    CoursAvec(L[0], 5, S(1, 52));
    CoursAvec(L[1], 5, S(1, 52));
    const QString refus = Refus({L[0], L[1]});
    EXPECT_TRUE(refus.contains(QString::number(bloque))) << refus.toStdString();
    EXPECT_EQ(Semaines(premier, Groupe), S(1, 10));
    EXPECT_FALSE(Tient(premier, L[0]));
    EXPECT_FALSE(Tient(premier, L[1]));
}

TEST(TableauCardinaux, PositionsDepuisUn)
{
    TTableauCardinaux t;
    t.SetCount(3);
    EXPECT_EQ(t.GetElement(3), 0u);
    t.SetElement(2, 7);
    EXPECT_EQ(t.IndexOf(7), 2);
    EXPECT_EQ(t.Add(9), 4);
    for (int32_t i : {0, 5})
        try {
            (void)t.GetElement(i);
            ADD_FAILURE() << i;
        } catch (const ETableauCardinauxError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Indice de liste hors limites (%1)").arg(i));
        }
}

} // namespace essai_generation
} // namespace orv

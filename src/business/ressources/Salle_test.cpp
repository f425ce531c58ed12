/*
 * Checks the room rules against a small base built in memory: whether rooms fit a site,
 * sub-families and a head-count, whether a room may change its number of rooms, and whether
 * courses meet in it. Tests create rooms and courses through the fixture, link them by relations,
 * then compare the answers with hand-worked tables. Many of the routines called read the current
 * resource or course, so the tests place that cursor first. The verification test also checks that
 * the resource cursor comes back to where it was.
 */
#include "business/ressources/Salle.h"

#include "business/occupation/Occupation.h"
#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;
using Numeros = std::vector<uint32_t>;

// Each test gets a fresh fixture and so its own base, and the numbers of rooms and courses created
// in one test mean nothing in another.
class Salles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    // The yearly grid is released through a free function, so it is not held by the fixture and
    // would otherwise outlive the test that caused it to be built.
    void TearDown() override { LibererGrilleAnnuelle(); }

    test::TBaseEssaiVide F;
    // Bound to the base inside F, so F must stay declared above it: members are initialised in
    // declaration order.
    TBaseXiOV& B = *F.Base;

    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return test::TBaseEssaiVide::Semaines(ADebut, AFin); }

    // Creates the room, then reads the article back, changes the two fields and writes it again,
    // so that the other fields keep what the creation gave them. ASite 0 means no site and
    // ACapacite 0 no capacity.
    uint32_t SalleAvec(const QString& ANom, uint32_t ASite, uint32_t ACapacite)
    {
        const uint32_t s = F.Salle(ANom);
        TypeRessource r = B.XiRessource()->Get(s);
        r.NumeroSite = ASite;
        r.EffectifSaisi = ACapacite;
        B.XiRessource()->ModifierArticle(s, r);
        return s;
    }
    // A simple course, placed unless another state is asked. It covers the places APlace to APlace
    // + ADuree - 1: place 10 with duration 2 holds places 10 and 11.
    uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines, E AEtat = E::Pose)
    {
        return F.Cours(P::CoursSimple, AEtat, APlace, ADuree, ASemaines);
    }
};

TEST_F(Salles, ConformiteAuSiteAuxFamillesEtALEffectif)
{
    TypeFamille famille;
    B.XiFamille()->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("Equipement");
    const uint32_t f = B.XiFamille()->CreerCS(famille);
    Numeros sousFamilles;
    for (const char* nom : {"Projecteur", "Paillasse", "Tableau"}) {
        TypeSousFamille sf;
        B.XiSousFamille()->InitialiserArticle(sf);
        sf.NumeroFamille = f;
        sf.Nom = QString::fromUtf8(nom);
        sousFamilles.push_back(B.XiSousFamille()->CreerCS(sf));
    }
    // Writes one relation per sub-family, all under the same family f, so a room may carry several
    // sub-families of one family.
    const auto classer = [&](uint32_t ASalle, Numeros ASousFamilles) {
        for (uint32_t sf : ASousFamilles) {
            TypeRelationFamille r;
            B.XiRelationFamille()->InitialiserArticle(r);
            r.NumeroElement = ASalle;
            r.GenreFamille = TypeGenreFamilles::GF_Salles;
            r.NumeroFamille = f;
            r.NumeroSousFamille = sf;
            B.XiRelationFamille()->CreerCS(r);
        }
    };
    const uint32_t sansCapacite = SalleAvec(QStringLiteral("A"), 0, 0);
    const uint32_t de20 = SalleAvec(QStringLiteral("B"), 3, 20);
    const uint32_t equipee = SalleAvec(QStringLiteral("C"), 3, 0);
    const uint32_t peuEquipee = SalleAvec(QStringLiteral("D"), 3, 0);
    classer(equipee, sousFamilles);
    classer(peuEquipee, {sousFamilles[0]});
    // Two of the three sub-families: a room must have both to fit, which the room holding just the
    // first does not.
    const Numeros deux{sousFamilles[0], sousFamilles[1]};

    struct Cas
    {
        uint32_t Salle, Site;
        Numeros Familles;
        uint32_t Effectif;
        bool Conforme;
    };
    // The pairs isolate one criterion at a time. A head-count of 25 exceeds the capacity 20 while
    // 20 itself fits; a room without capacity takes 500; a room without site is refused as soon as
    // site 3 is asked.
    const Cas cas[] = {
        {sansCapacite, 0, {}, 500, true},
        {de20, 0, {}, 25, false},
        {de20, 0, {}, 20, true},
        {sansCapacite, 3, {}, 0, false},
        {de20, 3, {}, 0, true},
        {equipee, 0, deux, 0, true},
        {peuEquipee, 0, deux, 0, false},
        {sansCapacite, 0, deux, 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(B, c.Salle, c.Site, c.Familles, c.Effectif),
                  c.Conforme)
            << c.Salle << " site " << c.Site << " effectif " << c.Effectif;

    // Three rooms are on site 3, but B has no sub-family and D has one of the two asked, which
    // leaves C.
    EXPECT_EQ(TSalle::ListeSalleDeSiteFamilleEffectif(B, 3, deux, 0), Numeros{equipee});
    // Here the head-count 25 removes B (capacity 20); C and D have no capacity and stay, in
    // ascending number.
    EXPECT_EQ(TSalle::ListeSalleDeSiteFamilleEffectif(B, 3, {}, 25), (Numeros{equipee, peuEquipee}));
    EXPECT_TRUE(TSalle::ListeSalleEstConformeSiteFamilleEffectif(B, {}, 3, deux, 0));
    // The room without capacity never limits the list, so the answer turns on B alone: true at 20,
    // false at 21.
    EXPECT_TRUE(TSalle::ListeSalleEstConformeSiteFamilleEffectif(B, {equipee, de20}, 3, {}, 20));
    EXPECT_FALSE(TSalle::ListeSalleEstConformeSiteFamilleEffectif(B, {equipee, de20}, 3, {}, 21));
}

TEST_F(Salles, VerificationDuNombreDeSalles)
{
    const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t simple = F.Salle(QStringLiteral("101"));
    // A group of three rooms, two of them members.
    const uint32_t groupe3 = F.Salle(QStringLiteral("Labo"), 3);
    const uint32_t membre1 = F.Salle(QStringLiteral("Labo 1")), membre2 = F.Salle(QStringLiteral("Labo 2"));
    F.Relier(groupe3, membre1);
    F.Relier(groupe3, membre2);
    // A group of four rooms without members, booked three times by one course in week 4.
    const uint32_t groupe4 = F.Salle(QStringLiteral("Amphi"), 4);
    const uint32_t c1 = Cours(10, 2, S(4, 4));
    // Three identical relations are wanted: a group is booked several times by repeating the
    // relation, and each one counts as a room.
    for (int i = 0; i < 3; ++i)
        F.RelationCours(c1, groupe4, S(4, 4));
    // Groups without members: one whose courses never meet, one booked twice by a course, one
    // whose two courses meet.
    const uint32_t calme = F.Salle(QStringLiteral("Calme"), 2);
    // Both courses hold places 10 and 11, but weeks 1 to 5 and 6 to 9 share none, so one room is
    // enough.
    F.RelationCours(Cours(10, 2, S(1, 5)), calme, S(1, 5));
    F.RelationCours(Cours(10, 2, S(6, 9)), calme, S(6, 9));
    const uint32_t double_ = F.Salle(QStringLiteral("Double"), 2);
    const uint32_t c2 = Cours(20, 1, S(1, 1));
    // One course books the group twice in week 1. This must answer the code for several rooms used
    // by a course, not the one for simultaneous courses.
    F.RelationCours(c2, double_, S(1, 1));
    F.RelationCours(c2, double_, S(1, 1));
    const uint32_t chevauche = F.Salle(QStringLiteral("Chevauche"), 2);
    // The first course holds places 30 to 32 and the second place 32; weeks 1 to 5 and 5 to 8
    // share week 5, so they meet once.
    F.RelationCours(Cours(30, 3, S(1, 5)), chevauche, S(1, 5));
    F.RelationCours(Cours(32, 1, S(5, 8)), chevauche, S(5, 8));
    // A course booking a group once in weeks 1 to 5 and once in weeks 6 to 10, met in week 2 by
    // another course: its weeks are those of both bookings, not of the last one alone.
    const uint32_t relayee = F.Salle(QStringLiteral("Relayée"), 2);
    const uint32_t c3 = Cours(40, 2, S(1, 10));
    F.RelationCours(c3, relayee, S(1, 5));
    F.RelationCours(c3, relayee, S(6, 10));
    F.RelationCours(Cours(41, 1, S(2, 2)), relayee, S(2, 2));

    struct Cas
    {
        uint32_t Salle, Demande;
        int32_t Code;
    };
    // Some rows fix which refusal wins. Group Labo has two members and is asked to become one
    // room: the answer is the non-empty group, not too few rooms. Amphi needs three rooms for its
    // triple booking, so 2 is refused and 3 is the lowest decrease allowed.
    const Cas cas[] = {
        {prof, 1, VerifPasUneSalle},        {9999, 1, VerifPasUneSalle},
        {simple, 1, VerifSalleInchangee},   {simple, 2, VerifSalleDevientGroupe},
        {membre1, 2, VerifSalleDansUnGroupe}, {groupe3, 5, VerifGroupeAugmente},
        {groupe3, 3, VerifSalleInchangee},  {groupe3, 1, VerifGroupeNonVide},
        {groupe4, 2, VerifNombreSallesTropFaible}, {groupe4, 3, VerifGroupeDiminue},
        {calme, 1, VerifGroupeDevientSalle}, {double_, 1, VerifPlusDUneSalleUtilisee},
        {chevauche, 1, VerifPlusDUneSalleSimultanee}, {relayee, 1, VerifPlusDUneSalleSimultanee},
    };
    // The cursor is put on the teacher, which is not a room, so that a check leaving it on the
    // room it examined would show after the call.
    B.XiRessource()->_Courant()->Acceder(prof);
    for (const Cas& c : cas) {
        const int32_t code = VerifierNombreSalles(B, c.Salle, c.Demande);
        EXPECT_EQ(code, c.Code) << B.XiRessource()->StrNomRessourceDeNumero(c.Salle, false, false).toStdString() << " "
                                << c.Demande;
        EXPECT_EQ(VerificationNombreSallesAcceptee(code), code < 5);
        EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), prof);
    }
    // The message of a refusal names the rooms needed.
    EXPECT_TRUE(TexteVerificationNombreSalles(VerifNombreSallesTropFaible, 3).contains(QStringLiteral(" 3 ")));
    EXPECT_TRUE(TexteVerificationNombreSalles(VerifGroupeDiminue, 3).isEmpty());
    EXPECT_TRUE(TexteVerificationNombreSalles(VerifPlusDUneSalleUtilisee, 0).contains(QLatin1Char('\n')));

    // The counts behind the codes.
    EXPECT_EQ(NombreSallesMembresDuGroupe(B, groupe3), 2u);
    B.XiRessource()->_Courant()->Acceder(groupe4);
    EXPECT_EQ(NombreSallesNecessairesGroupe(B), 3u);
    EXPECT_EQ(OccupationMaxSurPlaces(B, DomainePlein, 0, 9), 0u);
    // Place 11 is the second place of the course starting at 10, which proves that the whole
    // duration is counted and not the start alone.
    EXPECT_EQ(OccupationMaxSurPlaces(B, DomainePlein, 11, 11), 3u);
    TypeOccupation places;
    InitialiserOccupation(B, places);
    TMethodesBitSet::IncludeBit(places, 10);
    TMethodesBitSet::IncludeBit(places, 11);
    // With places 10 and 11 left out, the group has no other use in the week, hence 0.
    EXPECT_EQ(OccupationMaxHorsPlaces(B, DomainePlein, places), 0u);
    EXPECT_EQ(OccupationMaxGroupeDeSallesSurPlaces(B, groupe4, S(4, 4), 10, 10), 3u);
    EXPECT_EQ(OccupationMaxGroupeDeSallesSurPlaces(B, simple, S(4, 4), 10, 10), 0u);
    // The two counts below read the current course, so the course cursor must stand on c1 first.
    B.XiCours()->_Courant()->Acceder(c1);
    EXPECT_EQ(NombreSallesDuGroupeDansCoursCourant(B, groupe4), 3u);
    std::array<uint32_t, 52> parSemaine{};
    uint32_t max = 0;
    CompterSallesDuGroupeParSemaine(B, groupe4, S(1, 10), max, parSemaine);
    EXPECT_EQ(max, 3u);
    // Index 3 holds week 4, the array counting from 0 and the weeks from 1.
    EXPECT_EQ(parSemaine[3], 3u);
    EXPECT_EQ(parSemaine[4], 0u);
    // The same variables are passed again on purpose: the maximum must fall from 3 to 0, so the
    // routine may not start from the value left by the previous call.
    CompterSallesDuGroupeParSemaine(B, groupe4, S(5, 10), max, parSemaine);
    EXPECT_EQ(max, 0u);
}

TEST_F(Salles, CoursSimultanesBornesALaSemaine)
{
    const uint32_t salle = F.Salle(QStringLiteral("Grande"), 2);
    const uint32_t places = B.ParametresTemps()->PlacesParSemaine();
    // A course running far past the week (left by a change of grid) and one on the last place.
    F.RelationCours(Cours(places - 2, 500, S(1, 1)), salle, S(1, 1));
    B.XiRessource()->_Courant()->Acceder(salle);
    EXPECT_FALSE(CoursSimultanesDansSalleCourante(B));
    // The last place of the week is also covered by the long course, so the two meet there in week
    // 1.
    F.RelationCours(Cours(places - 1, 1, S(1, 1)), salle, S(1, 1));
    EXPECT_TRUE(CoursSimultanesDansSalleCourante(B));
    // A parent or unplaced course never meets anything.
    const uint32_t autre = F.Salle(QStringLiteral("Autre"), 2);
    // Three courses share places 0 to 4 in week 1, yet one is a father and one is unplaced, which
    // leaves a single course that counts.
    F.RelationCours(Cours(0, 5, S(1, 1)), autre, S(1, 1));
    F.RelationCours(F.Cours(P::CoursPere, E::Pose, 0, 5, S(1, 1)), autre, S(1, 1));
    F.RelationCours(Cours(0, 5, S(1, 1), E::APoser), autre, S(1, 1));
    B.XiRessource()->_Courant()->Acceder(autre);
    EXPECT_FALSE(CoursSimultanesDansSalleCourante(B));
    // A course booking a room on two week sets in turn does not meet itself.
    const uint32_t tour = F.Salle(QStringLiteral("Tour à tour"));
    // Two relations of one course fall on the same place, but weeks 1 to 5 and 6 to 10 are
    // disjoint, so no week holds both.
    const uint32_t deuxPeriodes = Cours(3, 1, S(1, 10));
    F.RelationCours(deuxPeriodes, tour, S(1, 5));
    F.RelationCours(deuxPeriodes, tour, S(6, 10));
    B.XiRessource()->_Courant()->Acceder(tour);
    EXPECT_FALSE(CoursSimultanesDansSalleCourante(B));
    B.XiRessource()->_Courant()->Acceder(autre);
    // This room stands for two, so it is not a single room, and the membership test, which applies
    // to single rooms, is false as well.
    EXPECT_FALSE(RessourceCouranteEstSalleSimple(B));
    EXPECT_FALSE(SalleCouranteDansGroupeDeSalles(B));
}

} // namespace
} // namespace orv

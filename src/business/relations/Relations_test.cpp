/*
 * Runs the relation rules against a prepared timetable base and checks their answers, from part
 * links, groups and list ranks to course weeks, the compaction lock and memo texts. Many rules
 * read the record under a cursor, so a case first puts that cursor on a resource, course or
 * relation, then calls the rule, and often checks where the cursor was left. Walks are observed
 * through callbacks that note the current resource, so the expected lists fix the order of the
 * visits and any repeats. Some cases add links, courses or memos, and their later expectations
 * depend on those additions.
 */
#include "business/parcours/Parcours.h"
#include "business/relations/Compactage.h"
#include "business/relations/LiensPartieRegles.h"
#include "business/relations/MemoCoursRegles.h"
#include "business/relations/Module.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Numeros = std::vector<uint32_t>;

// GoogleTest builds a new instance for each TEST_F, so what one case adds to F is not carried over
// to the next.
class Relations : public ::testing::Test
{
protected:
    // Called once, before the first instance of the class and thus before any F is constructed.
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }

    test::TBaseEssaiRelations F;
    // Bound by dereferencing F.Base, so it must stay declared after F: members are initialised in
    // declaration order.
    TBaseXiOV& B = *F.Base;

    // Reads the cursor at the moment of the call; inside a walk callback that is the resource
    // being visited.
    uint32_t RessourceCourante() const { return B.XiRessource()->_Courant()->Numero(); }
    // Keeps a reference to AVus, which must outlive the walk. It appends without clearing, so a
    // vector used for a second walk has to be emptied first. Answering false lets the walk go on
    // to its end.
    TMethodeParcours Noter(Numeros& AVus)
    {
        return [this, &AVus](void*) {
            AVus.push_back(RessourceCourante());
            return false;
        };
    }
};

// A part link is one record with two ordered ends, yet the questions must not depend on which end
// is given first.
TEST_F(Relations, UnLienRangeDansUnSensSeTrouveDansLesDeux)
{
    // Stored as (Allemand 6B, Latin 6A); every question asked as (Latin 6A, Allemand 6B).
    const uint32_t a = F.Latin6A, b = F.Allemand6B;
    EXPECT_TRUE(TLiensPartie::SontRessourcesLieesParPartie(B, a, b));
    EXPECT_TRUE(TLiensPartie::SontRessourcesLieesParPartie(B, b, a));
    // Starts at true so that the false checked below can only have been written by the call.
    bool obligatoire = true;
    EXPECT_TRUE(TLiensPartie::LienPartieExiste(B, a, b, obligatoire));
    EXPECT_FALSE(obligatoire);
    TypeLiensPartie lien;
    EXPECT_EQ(TLiensPartie::ChercherLienPartie(B, a, b, true, lien), F.LienLatinAllemand);
    // The record comes back as it is stored, not turned round to fit the question: its first end
    // is b although a was asked first.
    EXPECT_EQ(lien.NumeroRessource1, b);
    EXPECT_TRUE(TLiensPartie::AccederLienPartie(B, a, b, true));
    EXPECT_EQ(B.XiLiensPartie()->_Courant()->Numero(), F.LienLatinAllemand);
    EXPECT_EQ(TLiensPartie::ListeLiensPartieDeRessourceNumero(B, a), Numeros{F.LienLatinAllemand});
    // The 99 shows that the call replaces the list: afterwards it holds b alone.
    Numeros liste{99};
    EXPECT_EQ(TLiensPartie::ListeRessourcesLieesParLienPartie(B, a, false, true, liste), 1);
    EXPECT_EQ(liste, Numeros{b});
    // With the first flag true this link, reported as not mandatory above, is left out, and the
    // list is emptied instead of keeping b.
    EXPECT_EQ(TLiensPartie::ListeRessourcesLieesParLienPartie(B, a, true, true, liste), 0);
    EXPECT_TRUE(liste.empty());
    // The link is kept with the flag true because its ends belong to two classes, 6A and 6B.
    EXPECT_EQ(TLiensPartie::ListeLiensPartieDeRessource(B, a, true, liste), 1);
    EXPECT_TRUE(TLiensPartie::LienPartieEntreClasses(B, F.LienLatinAllemand));
    // One end in 6A is not enough: both ends must be in the class for the link to be internal to
    // it.
    EXPECT_FALSE(TLiensPartie::LienPartieInterneAClasse(B, F.LienLatinAllemand, F.Classe6A));
    EXPECT_EQ(TLiensPartie::PartiesLieesDeRessource(B, a), Numeros{b});
    EXPECT_TRUE(TRelationRessources::RessourcesLiees(B, a, b));

    // Only classes and parts: a teacher at either end answers false, the cursors untouched.
    B.XiRessource()->_Courant()->Acceder(F.Petit);
    B.XiLiensPartie()->_Courant()->Acceder(0);
    // Stored with the teacher as first end, while both questions below give the part first.
    F.LienPartie(F.Durand, F.TD6AG1);
    EXPECT_FALSE(TLiensPartie::AccederLienPartie(B, F.TD6AG1, F.Durand, true));
    // The same link is found once the last argument is false, so the refusal above comes from the
    // genre of the ends and not from a link that could not be found.
    EXPECT_TRUE(TLiensPartie::AccederLienPartie(B, F.TD6AG1, F.Durand, false));
    // Neither call moved the resource cursor, not even the one that succeeded.
    EXPECT_EQ(RessourceCourante(), F.Petit);
}

TEST_F(Relations, LesLiensInternesEtUnLienVersSoiMeme)
{
    // Both ends are parts of 6A, which makes the link internal to that class.
    const uint32_t interne = F.LienPartie(F.TD6AG1, F.TD6AG2);
    // Both ends are the same part of 6B, so this link must appear neither among those internal to
    // 6A nor among those between classes.
    const uint32_t soi = F.LienPartie(F.TD6BG1, F.TD6BG1);
    Numeros liste;
    EXPECT_EQ(TLiensPartie::ListeLiensPartieInternesAClasse(B, F.Classe6A, liste), 1);
    EXPECT_EQ(liste, Numeros{interne});
    EXPECT_EQ(TLiensPartie::ListeLiensPartieEntreClasses(B, liste), 1);
    EXPECT_EQ(liste, Numeros{F.LienLatinAllemand});
    // The part stands at both ends of the link, but the link is listed once.
    EXPECT_EQ(TLiensPartie::ListeLiensPartieDeRessourceNumero(B, F.TD6BG1), Numeros{soi});
    // Links between two parts of one class are dropped when only other classes are asked.
    EXPECT_EQ(TLiensPartie::ListeLiensPartieDeRessource(B, F.TD6AG1, true, liste), 0);
    EXPECT_EQ(TLiensPartie::ListeLiensPartieDeRessource(B, F.TD6AG1, false, liste), 1);
    // A class's own parts are not its linked parts, even linked to it.
    F.LienPartie(F.Classe6A, F.TD6AG1);
    EXPECT_TRUE(TLiensPartie::PartiesLieesDeRessource(B, F.Classe6A).empty());
}

TEST_F(Relations, UnSousGroupeNEstNiVisiteNiCompteCommeMembre)
{
    const uint32_t sousGroupe = F.Ressource(G::Groupe, QStringLiteral("Sous-groupe"));
    // The first relation, from the sub-group to itself, is its own row record; the second makes it
    // a member of Langues.
    F.Relier(sousGroupe, sousGroupe);
    F.Relier(F.Langues, sousGroupe);
    Numeros vus;
    // False means that the callback never stopped the walk, so the list below is complete.
    EXPECT_FALSE(TRelationRessources::ParcourirMembresDuGroupe(B, F.Langues, Noter(vus), nullptr));
    EXPECT_EQ(vus, (Numeros{F.TD6AG1, F.TD6BG1}));
    EXPECT_EQ(TRelationRessources::NombreMembresDuGroupe(B, F.Langues), 2u);
    EXPECT_EQ(TRelationRessources::NomsMembresDuGroupe(B, F.Langues, QStringLiteral(", ")),
              QStringLiteral("6A G1, 6B G1"));

    // On a class: an empty text, the cursor and its save stack as they were.
    B.XiRessource()->_Courant()->Acceder(F.Classe6A);
    EXPECT_TRUE(TRelationRessources::NomsMembresDuGroupeCourant(B, QStringLiteral(", ")).isEmpty());
    EXPECT_EQ(RessourceCourante(), F.Classe6A);
    // Leaving early for a class must not leave a saved position behind: a later restore would then
    // return to the wrong record.
    EXPECT_EQ(B.XiRessource()->_Courant()->NombreSauvegardes(), 0);

    Numeros membres;
    // Two again, since a sub-group is of none of the four genres collected here.
    EXPECT_EQ(TRelationRessources::ListeMembresClassesPartiesSallesDuGroupe(B, F.Langues, membres), 2);
    EXPECT_EQ(TRelationRessources::ListeGroupesDeRessource(B, G::TD, F.TD6AG1), Numeros{F.Langues});
    EXPECT_TRUE(TRelationRessources::RessourceDansUnGroupe(B, G::TD, F.TD6AG1));
    EXPECT_FALSE(TRelationRessources::RessourceDansUnGroupe(B, G::TD, F.TD6AG2));
    // The callback would stop on its first visit and make the walk answer true, so false proves
    // that nothing was visited for a Salle.
    EXPECT_FALSE(TRelationRessources::ParcourirGroupesDeRessource(B, G::Salle, F.Labo1, [](void*) { return true; },
                                                                  nullptr));
}

TEST_F(Relations, MeresClassesEtLignes)
{
    // A part answers its class and a class answers itself; a group and an unknown number both
    // answer 0.
    EXPECT_EQ(TRelationRessources::NumeroClasseDeRessource(B, F.Latin6A), F.Classe6A);
    EXPECT_EQ(TRelationRessources::NumeroClasseDeRessource(B, F.Classe6B), F.Classe6B);
    EXPECT_EQ(TRelationRessources::NumeroClasseDeRessource(B, F.Langues), 0u);
    EXPECT_EQ(TRelationRessources::NumeroClasseDeRessource(B, 999), 0u);
    EXPECT_TRUE(TRelationRessources::RessourceALigneDeRelation(B, F.Durand));
    // Links to others but no row of its own.
    EXPECT_FALSE(TRelationRessources::RessourceALigneDeRelation(B, F.TD6AG1));
    // A part's row is the relation from its class to it, which is why this holds although the part
    // has no relation to itself.
    EXPECT_TRUE(TRelationRessources::LigneRessourceExtraiteEtVisible(B, F.TD6AG1, false));
    EXPECT_TRUE(TRelationRessources::LigneRessourceExtraiteEtVisible(B, F.TD6AG1, true));
    // A part without a class (no partition): never extracted and visible.
    const uint32_t orpheline = F.Ressource(G::TD, QStringLiteral("Orpheline"));
    EXPECT_FALSE(TRelationRessources::LigneRessourceExtraiteEtVisible(B, orpheline, false));
    // The orphan is a TD as well, but it is not among the four counted.
    EXPECT_EQ(TRelationRessources::NombreRessourcesVisualisablesDeGenre(B, G::TD), 4u);
    // The mother of a room is the room group that holds it, and the cursor stays there after a
    // success.
    EXPECT_TRUE(TRelationRessources::AccederRessourceMereDe(B, F.Labo2));
    EXPECT_EQ(RessourceCourante(), F.Labo);
    uint32_t contenant = 0;
    // The room group is itself of genre Salle, so it counts as a holder of the same genre.
    EXPECT_TRUE(TRelationRessources::RessourceUniqueContenantDeMemeGenre(B, F.Labo3, G::Salle, contenant));
    EXPECT_EQ(contenant, F.Labo);
    Numeros salles;
    EXPECT_EQ(TRelationRessources::ListeSallesLieesASalle(B, F.Labo, salles), 3);
}

TEST_F(Relations, LeRangDUneLigneDansSonGenre)
{
    const TIndexXi* ordre = B.XiRelationRessources()->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2;
    (void)ordre;
    // Modes run from 0 to 2, so 3 is refused whatever the rank.
    EXPECT_FALSE(TRelationRessources::AccederRelationRessourcesDeRang(B, G::Professeur, 3, 1));
    // An ASSERT, because the lines that follow read the relation cursor this call has to place.
    ASSERT_TRUE(TRelationRessources::AccederRelationRessourcesDeRang(B, G::Professeur, 2, 1));
    const uint32_t premiere = B.XiRelationRessources()->_Courant()->Numero();
    // The inverse of the access by rank: the row reached as rank 1 must answer 1.
    EXPECT_EQ(TRelationRessources::RangRelationRessourcesDansGenre(B, G::Professeur), 1u);
    // The rank is not bounded by the method, so this relies on the base having at least three
    // visible and extracted teachers.
    ASSERT_TRUE(TRelationRessources::AccederRelationRessourcesDeRang(B, G::Professeur, 2, 3));
    const uint32_t troisieme = B.XiRelationRessources()->_Courant()->Numero();
    EXPECT_NE(troisieme, premiere);
    EXPECT_EQ(TRelationRessources::RangRelationDansGenre(B, troisieme, G::Professeur), 3u);
    // Finding a rank must leave the relation cursor on the row where it stood.
    EXPECT_EQ(B.XiRelationRessources()->_Courant()->Numero(), troisieme);
    // A teacher's row stands before the first class row: its rank among classes is 0.
    EXPECT_EQ(TRelationRessources::RangRelationDansGenre(B, premiere, G::Classe), 0u);
}

TEST_F(Relations, LesRessourcesLieesDUneRessource)
{
    // The walk starts from the current resource, so the cursor is placed before each one.
    const auto liees = [&](uint32_t ARessource, bool AAutres) {
        Numeros vus;
        B.XiRessource()->_Courant()->Acceder(ARessource);
        TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(B, AAutres, Noter(vus), nullptr);
        return vus;
    };
    EXPECT_TRUE(liees(F.Durand, true).empty());
    // A class yields its parts but not itself, whereas a part further down yields itself.
    EXPECT_EQ(liees(F.Classe6A, false), (Numeros{F.TD6AG1, F.TD6AG2, F.Latin6A}));
    // The other classes' parts come through the class's own links: 6A has none.
    EXPECT_EQ(liees(F.Classe6A, true), (Numeros{F.TD6AG1, F.TD6AG2, F.Latin6A}));
    // Joins the class itself, not one of its parts, to a part of 6B; that part then comes after
    // the class's own three.
    const uint32_t lienClasse = F.LienPartie(F.Classe6A, F.TD6BG2);
    EXPECT_EQ(liees(F.Classe6A, true), (Numeros{F.TD6AG1, F.TD6AG2, F.Latin6A, F.TD6BG2}));
    // Removed so that the expectations below run without this link.
    B.XiLiensPartie()->DetruireCS(lienClasse);
    EXPECT_EQ(liees(F.Langues, false), (Numeros{F.TD6AG1, F.TD6BG1}));
    EXPECT_EQ(liees(F.Labo, false), (Numeros{F.Labo1, F.Labo2, F.Labo3}));
    // A part with no links: the part itself once.
    EXPECT_EQ(liees(F.TD6AG2, true), Numeros{F.TD6AG2});
    EXPECT_EQ(liees(F.Latin6A, false), Numeros{F.Latin6A});
    // With the flag true the part comes first, then the part of the other class that is linked to
    // it.
    EXPECT_EQ(liees(F.Latin6A, true), (Numeros{F.Latin6A, F.Allemand6B}));

    B.XiRessource()->_Courant()->Acceder(F.Classe6A);
    Numeros parties;
    TRelationRessources::ParcourirPartiesDeRessourceCourante(B, G::TD, 0, Noter(parties), nullptr);
    EXPECT_EQ(parties, (Numeros{F.TD6AG1, F.TD6AG2}));
    // Needed because the callback appends: the two parts of the first walk would otherwise still
    // be there.
    parties.clear();
    // Both TD parts of 6A belong to the excluded partition, so nothing is left to visit.
    TRelationRessources::ParcourirPartiesDeRessourceCourante(B, G::TD, F.PartitionGroupes6A, Noter(parties), nullptr);
    EXPECT_TRUE(parties.empty());
}

TEST_F(Relations, RessourcesApparenteesSelonLeGenreEtLesOptions)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource;
        // A set of option bits: 15 sets the four lowest, and the named options are combined with a
        // bitwise or.
        uint8_t Options;
        Numeros Attendus;
    };
    // The expected lists are compared in order. For example Labo2 with AvecGroupeDeLaSalle goes up
    // to Labo, then down to all its rooms, so Labo2 comes third, after Labo and Labo1; without the
    // option Labo2 comes alone. An unknown resource gives an empty list whatever the options.
    const Cas cas[] = {
        {"enseignant", F.Durand, 15, {F.Durand}},
        {"classe", F.Classe6A, 0, {F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A}},
        // Widening takes the links of the class itself, and 6A has none.
        {"classe élargie", F.Classe6A, ElargirAuxPartiesLieesHorsDiplome,
         {F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A}},
        {"salle d'un groupe", F.Labo2, AvecGroupeDeLaSalle, {F.Labo, F.Labo1, F.Labo2, F.Labo3}},
        {"salle d'un groupe seule", F.Labo2, 0, {F.Labo2}},
        {"groupe de salles", F.Labo, 0, {F.Labo}},
        {"groupe de salles et ses salles", F.Labo, AvecSallesDuGroupe, {F.Labo, F.Labo1, F.Labo2, F.Labo3}},
        {"partie seule", F.TD6AG1, 0, {F.Classe6A, F.TD6AG1}},
        {"partie avec parties", F.Latin6A, AvecParties | ElargirAuxPartiesLieesHorsDiplome,
         {F.Classe6A, F.Latin6A, F.Allemand6B}},
        {"groupe", F.Langues, 0, {F.Langues}},
        // Each part of the group brings its class and its parts: repeats are kept.
        {"groupe avec parties", F.Langues, AvecParties,
         {F.Langues, F.Classe6A, F.TD6AG1, F.Classe6B, F.TD6BG1}},
        {"inexistante", 999, 15, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RessourcesApparentees(B, c.Ressource, c.Options), c.Attendus) << c.Nom;
    // Given a class instead of a part, the answer is the class followed by its own parts.
    EXPECT_EQ(RessourcesDePartie(B, F.Classe6B, false), (Numeros{F.Classe6B, F.TD6BG1, F.TD6BG2, F.Allemand6B}));
}

TEST_F(Relations, LeParcoursDesRessourcesApparenteesVisiteChacuneUneFois)
{
    // Checks at each use that the walk puts the resource cursor back on its starting resource.
    const auto parcourir = [&](uint32_t ARessource, bool AParties, bool AElargir) {
        Numeros vus;
        B.XiRessource()->_Courant()->Acceder(ARessource);
        ParcourirRessourceEtRessourcesApparentees(B, AParties, AElargir, Noter(vus), nullptr);
        EXPECT_EQ(RessourceCourante(), ARessource);
        return vus;
    };
    EXPECT_EQ(parcourir(F.Classe6A, false, false), (Numeros{F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A}));
    EXPECT_EQ(parcourir(F.Latin6A, true, true), (Numeros{F.Classe6A, F.Latin6A, F.Allemand6B}));
    EXPECT_EQ(parcourir(F.Durand, true, true), Numeros{F.Durand});
    EXPECT_EQ(parcourir(F.Langues, false, false), Numeros{F.Langues});
    EXPECT_EQ(parcourir(F.Langues, true, false), (Numeros{F.Langues, F.Classe6A, F.TD6AG1, F.Classe6B, F.TD6BG1}));

    // Stopping on the first resource: one call, true.
    int appels = 0;
    B.XiRessource()->_Courant()->Acceder(F.Classe6A);
    // The answer true tells the caller that the callback stopped the walk, not that the walk
    // reached its end.
    EXPECT_TRUE(ParcourirRessourceEtRessourcesApparentees(B, true, true,
                                                          [&](void*) {
                                                              ++appels;
                                                              return true;
                                                          },
                                                          nullptr));
    EXPECT_EQ(appels, 1);

    // A callback may start another walk: each has its own visited set.
    Numeros interieurs;
    B.XiRessource()->_Courant()->Acceder(F.Classe6A);
    ParcourirRessourceEtRessourcesApparentees(B, false, false,
                                              [&](void*) {
                                                  // The inner walk starts from the resource the outer
                                                  // one is visiting, so it depends on the outer walk
                                                  // having placed the cursor.
                                                  ParcourirRessourceEtRessourcesApparentees(B, false, false,
                                                                                            Noter(interieurs), nullptr);
                                                  return false;
                                              },
                                              nullptr);
    // From the class: the class and its three parts; from each part: its class and itself.
    EXPECT_EQ(interieurs.size(), 4u + 3u * 2u);
}

TEST_F(Relations, UneRessourceDeuxFoisDansUnCoursSeCorrespondRangParRang)
{
    // A second course that will hold Labo three times, as TPLabo does, so that relations can be
    // paired by rank.
    const uint32_t copie = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 40, 4, DomainePlein);
    const Numeros original = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(F.TPLabo, F.Labo);
    Numeros copies;
    for (uint32_t s : {1u, 2u, 3u})
        copies.push_back(F.RelationCours(copie, F.Labo, test::TBaseEssaiVide::Semaines(s, s)));
    // The loop reads indexes 0 to 2 of both lists, so a shorter one must end the case here.
    ASSERT_EQ(original.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        // Ranks start at 1 among the relations of the same course and resource: index 0 has rank
        // 1, index 2 has rank 3.
        EXPECT_EQ(RangRelationCours(B, original[k]), k + 1);
        ASSERT_TRUE(B.XiRelationCours()->_Courant()->Acceder(original[k]));
        // Works from the current relation: its resource and its rank choose the target, so the
        // second original leads to the second copy.
        ASSERT_TRUE(AccederRelationCorrespondanteDuCours(B, copie));
        EXPECT_EQ(B.XiRelationCours()->_Courant()->Numero(), copies[k]);
        EXPECT_EQ(RangRelationCoursCourante(B), k + 1);
    }
    // Rank 0 and a rank above the count: false, the cursor where it stood.
    B.XiRelationCours()->_Courant()->Acceder(original[0]);
    EXPECT_FALSE(AccederRelationCoursDeRang(B, copie, F.Labo, 0));
    EXPECT_FALSE(AccederRelationCoursDeRang(B, copie, F.Labo, 4));
    EXPECT_EQ(B.XiRelationCours()->_Courant()->Numero(), original[0]);
    // With three relations between this course and this resource, the first one is answered.
    EXPECT_EQ(NumeroRelationCoursEtRessource(B, F.TPLabo, F.Labo), original[0]);
}

TEST_F(Relations, LesSemainesDUneRessourceDansUnCours)
{
    const TypeDomaine annee = DomainePlein;
    // A group is never in a course for these questions, even with a relation.
    EXPECT_FALSE(RessourceDansCoursSurDomaine(B, F.Langues, F.LanguesCours, annee, true));
    EXPECT_TRUE(RessourceDansCoursSurDomaine(B, F.Durand, F.LanguesCours, annee, true));
    EXPECT_FALSE(RessourceDansCoursSurDomaine(B, F.Durand, F.LatinCours, annee, true));
    // A teacher in a course by two relations is in it in the weeks of either.
    const uint32_t relaye =
        F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 30, 1, test::TBaseEssaiVide::Semaines(1, 20));
    // The two relations leave a gap in a course of weeks 1 to 20: week 12 falls in the second one,
    // while weeks 6 to 10 fall in neither.
    F.RelationCours(relaye, F.Durand, test::TBaseEssaiVide::Semaines(1, 5));
    F.RelationCours(relaye, F.Durand, test::TBaseEssaiVide::Semaines(11, 20));
    EXPECT_TRUE(RessourceDansCoursSurDomaine(B, F.Durand, relaye, test::TBaseEssaiVide::Semaines(12, 12), true));
    EXPECT_FALSE(RessourceDansCoursSurDomaine(B, F.Durand, relaye, test::TBaseEssaiVide::Semaines(6, 10), true));
    // Weeks outside the course: false without looking at the relations.
    EXPECT_FALSE(RessourceParticipeAuCoursSurDomaine(B, F.Martin, F.LatinCours, test::TBaseEssaiVide::Semaines(30,
                                                                                                               40)));
    // A partial overlap is enough: the course runs to week 26, so weeks 20 to 26 are common.
    EXPECT_TRUE(RessourceParticipeAuCoursSurDomaine(B, F.Martin, F.LatinCours, test::TBaseEssaiVide::Semaines(20, 40)));

    // A teacher with both flags: the plain union of its relations, cut by the course's weeks.
    EXPECT_EQ(DomaineRessourceDansCours(B, F.Martin, F.LatinCours, true, true, true), test::TBaseEssaiVide::Semaines(1,
                                                                                                                     26));
    // A class with its related resources: the weeks of its part in the course.
    EXPECT_EQ(DomaineRessourceDansCours(B, F.Classe6A, F.TPLabo, true, false, true), annee);
    // Without the related resources the same question gives no week, since the class takes part
    // only through its part.
    EXPECT_EQ(DomaineRessourceDansCours(B, F.Classe6A, F.TPLabo, true, false, false), DomaineVide);
    // A part and its class.
    EXPECT_EQ(DomaineRessourceDansCours(B, F.TD6AG1, F.MathsA, true, false, true), annee);
    // A room group and its rooms.
    const uint32_t coursLabo1 = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 10, 2, annee);
    F.RelationCours(coursLabo1, F.Labo1, test::TBaseEssaiVide::Semaines(5, 6));
    // The group is not booked here; its weeks 5 and 6 come from its room Labo1.
    EXPECT_EQ(DomaineRessourceDansCours(B, F.Labo, coursLabo1, true, false, true), test::TBaseEssaiVide::Semaines(5,
                                                                                                                  6));

    // A room group booked three times counts each of its rooms used, each week.
    const TypeOccupationsHebdomadaires occupations = OccupationsHebdomadairesSalleDansCours(B, F.Labo, F.TPLabo);
    for (int32_t n : occupations)
        EXPECT_EQ(n, 3);
    // Index 0 is week 1, so the booking of weeks 5 and 6 fills indexes 4 and 5; index 7, week 8,
    // stays at 0.
    EXPECT_EQ(OccupationsHebdomadairesSalleDansCours(B, F.Labo, coursLabo1)[4], 1);
    EXPECT_EQ(OccupationsHebdomadairesSalleDansCours(B, F.Labo, coursLabo1)[7], 0);

    EXPECT_EQ(NombrePublicsDuCours(B, F.MathsA), 1u);
    // An unknown course counts 0 publics and is not an error.
    EXPECT_EQ(NombrePublicsDuCours(B, 999), 0u);
    // The next count takes no course number: it works on the course under this cursor.
    B.XiCours()->_Courant()->Acceder(F.LanguesCours);
    EXPECT_EQ(NombreRessourcesEffectivesDuCoursCourant(B), 2u);
    B.XiCours()->_Courant()->Acceder(F.TPLabo);
    EXPECT_EQ(NombreRessourcesEffectivesDuCoursCourant(B), 5u);
}

TEST_F(Relations, LaComparaisonDeDeuxCours)
{
    // Sets the fifteen low bits, so that many aspects are compared in one call.
    const uint16_t tout = 0x7FFF;
    // A course with itself: nothing, unless the common weeks are asked and it is placed.
    EXPECT_EQ(DifferencesEntreCours(B, F.MathsA, F.MathsA, tout & ~AspectSemainesCommunes), 0);
    // The result is a mask with one bit for each kind of difference, the Diff constants being bit
    // positions.
    EXPECT_EQ(DifferencesEntreCours(B, F.MathsA, F.MathsA, tout), 1u << DiffPlacement);
    EXPECT_EQ(DifferencesEntreCours(B, F.NonPlace, F.NonPlace, tout), 0);
    // An unknown course gives 0 as well, so a caller cannot tell it from two equal courses.
    EXPECT_EQ(DifferencesEntreCours(B, F.MathsA, 999, tout), 0);
    // Duration: properties and structure.
    EXPECT_EQ(DifferencesEntreCours(B, F.MathsA, F.TPLabo, tout), (1u << DiffProprietes) | (1u << DiffStructure));
    // Only the state asked: placed against to place.
    EXPECT_EQ(DifferencesEntreCours(B, F.MathsA, F.NonPlace, AspectEtat), 1u << DiffPlacement);
    // The memos differ by their case only: no difference.
    TypeMemoCours m;
    m.Texte = QStringLiteral("Apporter\r\nla blouse");
    const uint32_t memo1 = B.XiMemoCOurs()->CreerCS(m);
    // The line break differs too, LF here against CR LF above, and the two texts must still
    // compare equal.
    m.Texte = QStringLiteral("APPORTER\nLA BLOUSE");
    const uint32_t memo2 = B.XiMemoCOurs()->CreerCS(m);
    for (auto [cours, memo] : {std::pair{F.MathsA, memo1}, std::pair{F.FrancaisB, memo2}}) {
        // The whole record is read, changed in one field and written back, so the other fields of
        // the course keep their values.
        TypeCours c = B.XiCours()->Get(cours);
        c.NumeroMemo = memo;
        B.XiCours()->ModifierCS(cours, c);
    }
    // Only the memo is asked about, so other differences between the two courses do not count.
    EXPECT_EQ(DifferencesEntreCours(B, F.MathsA, F.FrancaisB, AspectMemo), 0);
}

TEST(CompactageRelations, LeVerrouNeDescendJamaisSousZero)
{
    // This case does not use the fixture above, so the suite set-up may not have run and the
    // module is initialised here.
    InitialiserModule_business_relations();
    test::TGlobalesBaseOVEssai globales;
    EXPECT_FALSE(CompactageVerrouille());
    // One unlock too many: the unsigned level must stay at 0 and not wrap round to a huge value
    // that would read as locked.
    DeverrouillerCompactage();
    EXPECT_EQ(NiveauVerrouillageCompactage(), 0u);
    VerrouillerCompactage();
    VerrouillerCompactage();
    DeverrouillerCompactage();
    // The lock is a count: two locks and one unlock leave level 1, which is still locked.
    EXPECT_TRUE(CompactageVerrouille());
    // The reset fixture of the timetable base puts the lock back at 0.
    RemettreAZeroEtatProcessus();
    EXPECT_FALSE(CompactageVerrouille());
    VerrouillerCompactage();
}

TEST(MemoRelations, LesFormesDUnMemo)
{
    struct Cas
    {
        const char* Nom;
        QString Texte;
        // Form 1 joins the lines with the separator, form 2 keeps the first line and form 3 takes
        // line Ligne, counted from 0. The text comes back unchanged for form 7, and for form 3
        // when that line does not exist.
        int32_t Forme, Ligne;
        QString Attendu;
        bool Tronque;
    };
    // CR LF and LF CR each count as one break, giving a single space and not two. Only a first
    // line with more text after it reports a cut: "A\nB" in form 2 gives "A" and true, "AB" gives
    // false.
    const Cas cas[] = {
        {"CR LF", QStringLiteral("A\r\nB"), 1, 0, QStringLiteral("A B"), false},
        {"LF CR", QStringLiteral("A\n\rB"), 1, 0, QStringLiteral("A B"), false},
        {"LF seul", QStringLiteral("A\nB"), 1, 0, QStringLiteral("A B"), false},
        {"CR seul", QStringLiteral("A\rB"), 1, 0, QStringLiteral("A B"), false},
        {"première ligne", QStringLiteral("A\nB"), 2, 0, QStringLiteral("A"), true},
        {"première ligne CR LF", QStringLiteral("A\r\nB"), 2, 0, QStringLiteral("A"), true},
        {"sans saut", QStringLiteral("AB"), 2, 0, QStringLiteral("AB"), false},
        {"deuxième ligne", QStringLiteral("A\r\nB"), 3, 1, QStringLiteral("B"), false},
        {"ligne absente", QStringLiteral("A\r\nB"), 3, 5, QStringLiteral("A\r\nB"), false},
        {"tel quel", QStringLiteral("A\r\nB"), 7, 0, QStringLiteral("A\r\nB"), false},
    };
    for (const Cas& c : cas) {
        // Starts at the opposite of the expected value, so a call that fails to write it is caught
        // for both answers.
        bool tronque = !c.Tronque;
        EXPECT_EQ(TexteMemoSelonForme(c.Texte, c.Forme, tronque, QStringLiteral(" "), c.Ligne), c.Attendu) << c.Nom;
        EXPECT_EQ(tronque, c.Tronque) << c.Nom;
    }
}

TEST_F(Relations, LeMemoDUnCours)
{
    TypeMemoCours m;
    m.Texte = QStringLiteral("Ligne 1\r\nLigne 2");
    const uint32_t memo = B.XiMemoCOurs()->CreerCS(m);
    TypeCours c = B.XiCours()->Get(F.MathsA);
    c.NumeroMemo = memo;
    B.XiCours()->ModifierCS(F.MathsA, c);
    // Puts the cursor on another course than the one asked about, so that the check of its number
    // below proves it was put back.
    B.XiCours()->_Courant()->Acceder(F.FrancaisB);
    EXPECT_EQ(DonnerMemoCours(B, F.MathsA, 1), QStringLiteral("Ligne 1 Ligne 2"));
    // The same memo and form with the separator given: only the text between the two lines
    // changes.
    EXPECT_EQ(DonnerMemoCoursSeparateur(B, F.MathsA, 1, QStringLiteral(" / ")), QStringLiteral("Ligne 1 / Ligne 2"));
    bool tronque = false;
    EXPECT_EQ(DonnerMemoCours(B, F.MathsA, 2, tronque), QStringLiteral("Ligne 1"));
    EXPECT_TRUE(tronque);
    EXPECT_EQ(B.XiCours()->_Courant()->Numero(), F.FrancaisB);
    // No memo: an empty text.
    EXPECT_TRUE(DonnerMemoCours(B, F.FrancaisB, 1).isEmpty());
    // The cursor is still on FrancaisB, which has no memo, so the form for the current course is
    // empty too.
    EXPECT_TRUE(DonnerMemoCoursCourant(B, 1).isEmpty());
}

} // namespace
} // namespace orv

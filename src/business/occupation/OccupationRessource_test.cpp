/*
 * Runs the occupation routines on a small in-memory school and compares the packed words they
 * leave in weekly and per-place arrays with hand-worked values. Each test creates resources,
 * courses and availability records through the fixture, makes a resource current where the routine
 * reads the cursor, then decodes the words into a course number and flags. The writing tests put a
 * substitute writer in place of the service wrappers: for resources it changes the base's tables,
 * for courses it just records the calls. The yearly grid and the installed writer are shared by
 * the whole process, so the fixture and the substitute release them when they end.
 */
#include "business/occupation/OccupationRessource.h"

#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;

// Writes the availability records straight into the base's tables; refuses the addition of
// rank EchecAuRang (from 1) when it is set.
class TEcritureEssai : public IEcritureDisponibilites
{
public:
    // Construction is what installs the writer, and destruction puts the service wrappers back.
    // Just one can be alive at a time: a second would take over from the first, and the end of
    // either would restore the wrappers.
    explicit TEcritureEssai(TBaseXiOV& ABase) : FBase(ABase) { DefinirEcritureDisponibilites(this); }
    ~TEcritureEssai() override { DefinirEcritureDisponibilites(nullptr); }

    // Compared with Ajouts after its increment, so 1 refuses the first addition and 0 can match
    // none. Ajouts is shared by resource and course additions and is not reset between two writes:
    // the rank counts from the construction of the writer.
    int32_t EchecAuRang = 0;
    int32_t Ajouts = 0;
    struct TypeAjout
    {
        // Both ends belong to the run: places 3, 4 and 5 make {3, 5}, a single place 9 makes {9,
        // 9}.
        uint32_t Debut, Fin;
        TypeDomaine Domaine;
        bool operator==(const TypeAjout&) const = default;
    };
    // Course additions in the order of the calls; a test comparing the whole vector therefore
    // checks the order of the runs as well as their bounds.
    std::vector<TypeAjout> AjoutsCours;
    // Two counters, because the records of a course can be cleared in two ways: the whole genre at
    // once, or a place interval on given weeks.
    int32_t SuppressionsCours = 0, RetraitsCours = 0;

    // The reason the addition of rank EchecAuRang is refused with.
    QString RaisonEchec = QStringLiteral("Place hors de la grille.");

    TStatut SupprimerDisponibilitesRessource(uint32_t ANumeroRessource) override
    {
        // Deletes in the real table, so that a rollback of the base's transaction has something to
        // restore.
        for (uint32_t n : FBase.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(ANumeroRessource))
            FBase.XiDisponibiliteRessource()->DetruireCS(n);
        return TStatut::Succes();
    }
    TStatut AjouterDisponibiliteRessource(uint32_t ANumeroRessource, uint32_t APlaceDebut, uint32_t APlaceFin,
                                          const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override
    {
        // The refusal comes before the record is built: a refused addition leaves nothing of its
        // own in the table, while the earlier ones stay until the transaction is rolled back.
        if (++Ajouts == EchecAuRang)
            return TStatut::Echec(RaisonEchec);
        TypeDisponibiliteRessource d;
        FBase.XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ANumeroRessource;
        d.PlaceDebut = APlaceDebut;
        d.PlaceFin = APlaceFin;
        d.DomaineDisponibilite = ADomaine;
        d.Genre = AGenre;
        // A number of 0 from the creation counts as a failure and is reported with the same reason
        // as a refusal by rank.
        return FBase.XiDisponibiliteRessource()->CreerCS(d) != 0 ? TStatut::Succes() : TStatut::Echec(RaisonEchec);
    }
    TStatut SupprimerDisponibilitesCoursDuGenre(uint32_t, TypeGenreDisponibilite) override
    {
        ++SuppressionsCours;
        return TStatut::Succes();
    }
    TStatut EnleverDisponibiliteCours(uint32_t, uint32_t, uint32_t, const TypeDomaine&, TypeGenreDisponibilite) override
    {
        ++RetraitsCours;
        return TStatut::Succes();
    }
    TStatut AjouterDisponibiliteCours(uint32_t, uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine,
                                      TypeGenreDisponibilite) override
    {
        // Recorded before the rank is tested, so a refused addition also appears in AjoutsCours.
        // Nothing is written to the base for a course.
        AjoutsCours.push_back({APlaceDebut, APlaceFin, ADomaine});
        return ++Ajouts != EchecAuRang ? TStatut::Succes() : TStatut::Echec(RaisonEchec);
    }

private:
    TBaseXiOV& FBase;
};

// Gives each test a fresh base with its own transaction object and short helpers to fill it. The
// order of the fields matters: B refers into F, and Places is read through B, so F has to be built
// first.
class OccupationRessource : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    void SetUp() override
    {
        // The writing routines run in a transaction of the base, and the rollback checked below
        // needs one to be there. The fixture keeps its own reference, and TearDown detaches the
        // object from the base before the fields are destroyed.
        FTransactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(FTransactions.get()));
    }
    void TearDown() override
    {
        // The yearly grid outlives the fixture; without this release the next test would start
        // with the words of this one.
        LibererGrilleAnnuelle();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> FTransactions;
    const uint32_t Places = B.ParametresTemps()->PlacesParSemaine();

    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return test::TBaseEssaiVide::Semaines(ADebut, AFin); }

    uint32_t Dispo(uint32_t ARessource, TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                   const TypeDomaine& ASemaines)
    {
        TypeDisponibiliteRessource d;
        B.XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.Genre = AGenre;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        return B.XiDisponibiliteRessource()->CreerCS(d);
    }
    // The course and its relation with the resource get the same weeks. A test that needs them to
    // differ changes the course afterwards.
    uint32_t CoursAvec(uint32_t ARessource, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                       E AEtat = E::Pose, P AParente = P::CoursSimple)
    {
        const uint32_t c = F.Cours(AParente, AEtat, APlace, ADuree, ASemaines);
        F.RelationCours(c, ARessource, ASemaines);
        return c;
    }
    // The routines on the current resource take no number: they read this cursor, so it has to be
    // moved before the call.
    void Courante(uint32_t ARessource) { B.XiRessource()->_Courant()->Acceder(ARessource); }
    std::vector<uint32_t> Rubrique(uint32_t ARessource, const TypeDomaine& ADomaine, bool AApparentees = false)
    {
        Courante(ARessource);
        // Filled with ones rather than zeros, so a place the computation failed to reset would
        // show up as a full word instead of passing for an empty one.
        TypeTableauParPlace t(Places, 0xFFFFFFFFu);
        CalculerRubriqueSurDomaine(B, ADomaine, t, AApparentees);
        return t;
    }
};

TEST_F(OccupationRessource, GrilleAnnuelleDUnGroupeDeSalles)
{
    const uint32_t labo = F.Salle(QStringLiteral("Labo"), 3);
    const uint32_t l1 = F.Salle(QStringLiteral("Labo 1")), l2 = F.Salle(QStringLiteral("Labo 2")),
                   l3 = F.Salle(QStringLiteral("Labo 3"));
    // The links make the rooms members of the group; bookings of a room count for the group
    // through them.
    for (uint32_t s : {l1, l2, l3})
        F.Relier(labo, s);
    // Two courses at place 10 in week 5 (one books the group, one a room); one in week 6.
    CoursAvec(labo, 10, 2, S(5, 5));
    CoursAvec(l2, 10, 1, S(5, 5));
    CoursAvec(l3, 10, 1, S(6, 6));
    Dispo(labo, TypeGenreDisponibilite::GRVoeu, 30, 31, S(1, 52));
    Dispo(labo, TypeGenreDisponibilite::GRDisponibilite, 40, 40, S(1, 2));

    Courante(labo);
    RemplirGrilleAnnuelleRessourceCourante(B, true, DomainePlein);
    const ttTypeGrilleOzMSurLAnnee& g = *GrilleAnnuelleCourante();
    // Index 0 is the summary, weeks start at 1. At place 10 week 5 holds two bookings (the group's
    // and that of l2) and week 6 one (that of l3): the summary is the greatest, 2, not the total,
    // 3.
    EXPECT_EQ(NumeroOccupation(g.OzM[0][10]), 2u);
    // The group's course lasts two places, 10 and 11, and nothing else is booked at 11.
    EXPECT_EQ(NumeroOccupation(g.OzM[0][11]), 1u);
    EXPECT_EQ(NumeroOccupation(g.OzM[5][10]), 2u);
    EXPECT_EQ(NumeroOccupation(g.OzM[6][10]), 1u);
    EXPECT_EQ(NumeroOccupation(g.OzM[7][10]), 0u);
    // Weekly arrays mark a wish as unavailable; the summary tells them apart.
    EXPECT_TRUE(DrapeauxOccupation(g.OzM[9][30]).Indisponible);
    const TypeDrapeauxOccupation resumeVoeu = DrapeauxOccupation(g.OzM[0][30]);
    // The wish covers weeks 1 to 52, hence its "every week" flag; the unavailability at place 40
    // covers weeks 1 and 2 and does not get one.
    EXPECT_TRUE(resumeVoeu.Voeu && resumeVoeu.VoeuToutesSemaines && !resumeVoeu.Indisponible);
    const TypeDrapeauxOccupation resumeIndispo = DrapeauxOccupation(g.OzM[0][40]);
    EXPECT_TRUE(resumeIndispo.Indisponible && !resumeIndispo.IndisponibleToutesSemaines);
    EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), labo);

    // CalculerRubriqueSurDomaine of the group: its summary, the process-wide grid left alone.
    GrilleAnnuelleCourante()->OzM[0][0] = 12345;
    EXPECT_EQ(NumeroOccupation(Rubrique(labo, DomainePlein)[10]), 2u);
    EXPECT_EQ(GrilleAnnuelleCourante()->OzM[0][0], 12345u);
}

// Four courses that must leave no trace: a parent course, one of no duration, one still to be
// placed and one whose persistence is local. Their places differ, so a word that is not zero
// points to the one that was counted.
TEST_F(OccupationRessource, LesCoursQuiNOccupentRien)
{
    const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t pere = CoursAvec(prof, 3, 2, DomainePlein, E::Pose, P::CoursPere);
    CoursAvec(prof, 4, 0, DomainePlein);                 // duration 0
    CoursAvec(prof, 5, 2, DomainePlein, E::APoser);      // not placed
    const uint32_t local = CoursAvec(prof, 6, 2, DomainePlein);
    TypeCours c = B.XiCours()->Get(local);
    c.Persistance = TypePersistance::epLocale;
    B.XiCours()->ModifierArticle(local, c);
    (void)pere;

    Courante(prof);
    RemplirGrilleAnnuelleRessourceCourante(B, true, DomainePlein);
    for (const TypeTableauParPlace& t : GrilleAnnuelleCourante()->OzM)
        for (uint32_t mot : t)
            ASSERT_EQ(mot, 0u);

    // A course run past the week (left by a change of grid) is cut at the last place.
    const uint32_t debordant = CoursAvec(prof, Places - 2, 10, S(3, 3));
    // Filled again without availabilities. The course starts at Places - 2 and lasts 10, so it
    // keeps two places, Places - 2 and Places - 1, and the other eight are cut.
    RemplirGrilleAnnuelleRessourceCourante(B, false, DomainePlein);
    const ttTypeGrilleOzMSurLAnnee& g = *GrilleAnnuelleCourante();
    // The whole word is compared, not just the number: with no flag set, a word equals its course
    // number.
    EXPECT_EQ(g.OzM[3][Places - 1], debordant);
    EXPECT_EQ(g.OzM[3][Places - 3], 0u);
    // Not a room group: the summary stays empty.
    for (uint32_t mot : g.OzM[0])
        ASSERT_EQ(mot, 0u);
    EXPECT_EQ(Rubrique(prof, DomainePlein)[Places - 1], debordant);
}

TEST_F(OccupationRessource, RubriqueSurLesSemainesDeTraitement)
{
    const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Martin"));
    const uint32_t a = CoursAvec(prof, 10, 1, S(1, 10));
    CoursAvec(prof, 10, 1, S(11, 20));
    // The same course twice at place 20.
    const uint32_t deuxFois = CoursAvec(prof, 20, 1, S(1, 52));
    F.RelationCours(deuxFois, prof, S(1, 52));
    // A wish covered by an unavailability in all its weeks; another wish partly covered.
    Dispo(prof, TypeGenreDisponibilite::GRVoeu, 30, 30, S(1, 10));
    Dispo(prof, TypeGenreDisponibilite::GRDisponibilite, 30, 31, S(1, 10));
    Dispo(prof, TypeGenreDisponibilite::GRVoeu, 31, 31, S(1, 20));
    // A record running past the week is cut.
    Dispo(prof, TypeGenreDisponibilite::GRDisponibilite, Places - 1, Places + 50, S(1, 10));

    // Over weeks 1 to 10 place 10 has one course, a. Over weeks 1 to 20 the second course joins it
    // and the number becomes the mask for several courses. Place 20 keeps its number, since two
    // relations to one course are still one course.
    const std::vector<uint32_t> t = Rubrique(prof, S(1, 10));
    EXPECT_EQ(NumeroOccupation(t[10]), a);
    EXPECT_EQ(NumeroOccupation(Rubrique(prof, S(1, 20))[10]), MasqueNumeroOccupation);
    EXPECT_EQ(NumeroOccupation(t[20]), deuxFois);
    const TypeDrapeauxOccupation p30 = DrapeauxOccupation(t[30]);
    // Wish and unavailability both cover weeks 1 to 10 here, so no week is left to the wish and
    // its flag goes.
    EXPECT_TRUE(p30.Indisponible && p30.IndisponibleToutesSemaines);
    EXPECT_FALSE(p30.Voeu);
    // Over weeks 1 to 20 the unavailability holds in weeks 1 to 10, and the wish is left with 11
    // to 20. Both flags are set, and neither holds every week.
    const TypeDrapeauxOccupation p31 = DrapeauxOccupation(Rubrique(prof, S(1, 20))[31]);
    EXPECT_TRUE(p31.Indisponible && !p31.IndisponibleToutesSemaines);
    EXPECT_TRUE(p31.Voeu && !p31.VoeuToutesSemaines);
    EXPECT_TRUE(DrapeauxOccupation(t[Places - 1]).Indisponible);
    EXPECT_EQ(t[0], 0u);

    // Record by record: the "every week" flag of the last record wins.
    TypeTableauParPlace u(Places, 0u);
    AjouterDisponibilitesRessourceAuTableauParPlace(B, prof, u, S(1, 10));
    // Unlike the computation above, this builder does not take the unavailable weeks off the wish:
    // place 30 carries the wish although it is covered.
    EXPECT_TRUE(DrapeauxOccupation(u[30]).Voeu);
    AjouterCoursAuTableauParPlace(B, a, prof, u, S(1, 10));
    EXPECT_EQ(NumeroOccupation(u[10]), a);
    AjouterCoursAuTableauParPlace(B, a, prof, u, S(30, 40));
    // The course does not run in weeks 30 to 40, so the call adds nothing; it does not erase the
    // number already there either.
    EXPECT_EQ(NumeroOccupation(u[10]), a);
    // A teacher in a course by two relations takes its place in the weeks of either.
    const uint32_t relaye = CoursAvec(prof, 40, 1, S(1, 5));
    TypeCours c = B.XiCours()->Get(relaye);
    // The course now runs in weeks 1 to 20 while the teacher is in it for weeks 1 to 5 and 11 to
    // 20. Weeks 6 to 10 thus separate the weeks of the course from those of the relation.
    c.DomaineCours = S(1, 20);
    B.XiCours()->ModifierCS(relaye, c);
    F.RelationCours(relaye, prof, S(11, 20));
    TypeTableauParPlace v(Places, 0u);
    AjouterCoursAuTableauParPlace(B, relaye, prof, v, S(11, 20));
    EXPECT_EQ(NumeroOccupation(v[40]), relaye);
    // The array is emptied inside the argument, and the assignment yields v itself, so the call
    // writes into the cleared v.
    AjouterCoursAuTableauParPlace(B, relaye, prof, v = TypeTableauParPlace(Places, 0u), S(6, 10));
    EXPECT_EQ(NumeroOccupation(v[40]), 0u);
}

TEST_F(OccupationRessource, RubriqueAvecLesRessourcesApparenteesPuisLesCoursDesParties)
{
    const uint32_t classe = F.Ressource(G::Classe, QStringLiteral("6A"));
    const uint32_t g1 = F.Ressource(G::TD, QStringLiteral("6A G1")), g2 = F.Ressource(G::TD, QStringLiteral("6A G2"));
    F.Relier(classe, g1);
    F.Relier(classe, g2);
    F.Partition(classe, QStringLiteral("Groupes"), {g1, g2});
    const uint32_t coursClasse = CoursAvec(classe, 10, 2, S(1, 10));
    const uint32_t coursG1 = CoursAvec(g1, 20, 1, S(1, 10));
    CoursAvec(g2, 20, 1, S(1, 10));
    const uint32_t tardif = CoursAvec(g1, 30, 1, S(20, 30));
    Dispo(classe, TypeGenreDisponibilite::GRDisponibilite, 40, 40, S(1, 10));
    Dispo(g1, TypeGenreDisponibilite::GRVoeu, 50, 50, S(1, 10));

    // A part with its class, in one array: the class's course and records, its own.
    std::vector<uint32_t> t = Rubrique(g1, S(1, 10), true);
    EXPECT_EQ(NumeroOccupation(t[10]), coursClasse);
    // The number is that of the part's own course, not the mask: the course of g2 at the same
    // place does not enter, since a part is joined with its class and not with its sister parts.
    EXPECT_EQ(NumeroOccupation(t[20]), coursG1);
    EXPECT_EQ(t[30], 0u);
    EXPECT_TRUE(DrapeauxOccupation(t[40]).IndisponibleToutesSemaines);
    EXPECT_TRUE(DrapeauxOccupation(t[50]).VoeuToutesSemaines);
    // The class with its parts: both parts' courses meet at place 20.
    t = Rubrique(classe, S(1, 10), true);
    EXPECT_EQ(NumeroOccupation(t[20]), MasqueNumeroOccupation);
    EXPECT_EQ(NumeroOccupation(t[10]), coursClasse);
    EXPECT_TRUE(DrapeauxOccupation(t[50]).Voeu);

    // One row per call: the two week sets, the course numbers expected at places 10, 20 and 30,
    // and whether the class's unavailability at place 40 appears.
    struct Cas
    {
        const char* Nom;
        bool CoursDesParties;
        TypeDomaine Semaines1, Semaines2;
        uint32_t Place10, Place20, Place30;
        bool Indisponible40;
    };
    // In the last row weeks 1 to 10 and 20 to 30 have no week in common, so the first stage finds
    // neither the class's records nor its course. The second stage reads weeks 20 to 30 alone and
    // finds the late course of g1 at place 30.
    const Cas cas[] = {
        // A part is computed as its class, alone: the parts' courses only in the second stage.
        {"classe seule", false, DomainePlein, S(1, 10), coursClasse, 0u, 0u, true},
        {"avec les cours des parties", true, DomainePlein, S(1, 10), coursClasse, MasqueNumeroOccupation, 0u, true},
        // The records over both week sets, the courses over the second one only.
        {"semaines disjointes", true, S(1, 10), S(20, 30), 0u, 0u, tardif, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Courante(g1);
        TypeTableauParPlace u(Places, 0xFFFFFFFFu);
        CalculerOccupationRessourceCourante(B, c.CoursDesParties, c.Semaines1, c.Semaines2, u);
        // The computation moves to the class, yet the cursor must be back on the part afterwards.
        EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), g1);
        EXPECT_EQ(NumeroOccupation(u[10]), c.Place10);
        EXPECT_EQ(NumeroOccupation(u[20]), c.Place20);
        EXPECT_EQ(NumeroOccupation(u[30]), c.Place30);
        EXPECT_EQ(DrapeauxOccupation(u[40]).Indisponible, c.Indisponible40);
        EXPECT_EQ(u[50], 0u) << "the part's own records are not the class's";
    }
}

TEST_F(OccupationRessource, EcritureDesDisponibilitesDUneRessourceEnUneTransaction)
{
    const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Petit"));
    const uint32_t ancienne = Dispo(prof, TypeGenreDisponibilite::GRDisponibilite, 0, 5, S(1, 52));
    TypeTableauParPlace t(Places, 0u);
    t[2] = EncoderOccupation({true, false, true, false}, 0);
    t[3] = EncoderOccupation({false, false, true, false}, 0);

    // Through the service wrappers, without a resource service in the base: refused, nothing
    // changes.
    EXPECT_FALSE(EcrireDisponibilitesRessource(B, prof, t));
    EXPECT_TRUE(B.XiDisponibiliteRessource()->Existe(ancienne));

    TEcritureEssai ecriture(B);
    // The second addition fails: the deletion and the first addition are undone.
    ecriture.EchecAuRang = 2;
    const TStatut refus = EcrireDisponibilitesRessource(B, prof, t);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), ecriture.RaisonEchec);
    // Comparing the record numbers shows that the former record itself is back, under its own
    // number, and that the first addition is gone.
    EXPECT_EQ(B.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(prof), std::vector<uint32_t>{ancienne});

    // Ajouts stays at 2 from the refused write, but a rank of 0 cannot match, so the three
    // additions pass.
    ecriture.EchecAuRang = 0;
    EXPECT_TRUE(EcrireDisponibilitesRessource(B, prof, t));
    const std::vector<uint32_t> nouvelles = B.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(prof);
    // Place 2 carries two marks and gives two records, place 3 gives one.
    ASSERT_EQ(nouvelles.size(), 3u);
    TypeTableauParPlace relu(Places, 0u);
    AjouterDisponibilitesRessourceAuTableauParPlace(B, prof, relu, DomainePlein);
    // The array was written without "every week" flags and comes back with them, because the
    // records are created on all the weeks of the year. Place 0 reads zero: the former record on
    // places 0 to 5 has been replaced.
    EXPECT_EQ(relu[2], EncoderOccupation({true, true, true, true}, 0));
    EXPECT_EQ(relu[3], EncoderOccupation({false, false, true, true}, 0));
    EXPECT_EQ(relu[0], 0u);
}

TEST_F(OccupationRessource, EcritureDesDisponibilitesDUnCoursParPlagesDePlaces)
{
    TEcritureEssai ecriture(B);
    const uint32_t cours = F.Cours(P::CoursSimple, E::APoser, 0, 2, DomainePlein);
    TypeOccupation places;
    InitialiserOccupation(B, places);
    for (uint16_t p : {3, 4, 5, 9})
        TMethodesBitSet::IncludeBit(places, p);
    // A run that reaches the last place has no free place after it to end it, and must still be
    // written.
    TMethodesBitSet::IncludeBit(places, uint16_t(Places - 1));
    EXPECT_TRUE(EcrireDisponibilitesCoursDeGenre(B, cours, places, TypeGenreDisponibilite::GRVoeu, S(1, 10)));
    using A = TEcritureEssai::TypeAjout;
    EXPECT_EQ(ecriture.AjoutsCours, (std::vector<A>{{3, 5, S(1, 10)}, {9, 9, S(1, 10)}, {Places - 1, Places - 1, S(1, 10)}}));
    // Weeks 1 to 10 are part of the year, so the former records are withdrawn on those weeks
    // alone; deleting the genre would lose the other weeks. With the full year, below, the genre
    // is deleted outright.
    EXPECT_EQ(ecriture.RetraitsCours, 1);
    EXPECT_EQ(ecriture.SuppressionsCours, 0);
    // The list is emptied for the second write, while the counters keep running.
    ecriture.AjoutsCours.clear();
    EXPECT_TRUE(EcrireDisponibilitesCoursDeGenre(B, cours, places, TypeGenreDisponibilite::GRVoeu, DomainePlein));
    EXPECT_EQ(ecriture.SuppressionsCours, 1);
    EXPECT_EQ(ecriture.AjoutsCours.size(), 3u);

    // Read back from the course's records.
    TypeDisponibiliteCours d;
    B.XiDisponibiliteCours()->InitialiserArticle(d);
    d.NumeroCours = cours;
    d.Genre = TypeGenreDisponibilite::GRVoeu;
    d.PlaceDebut = 7;
    d.PlaceFin = 8;
    d.DomaineDisponibilite = DomainePlein;
    B.XiDisponibiliteCours()->CreerCS(d);
    TypeOccupation lues;
    PlacesDisponibiliteCoursDeGenre(B, cours, lues, TypeGenreDisponibilite::GRVoeu);
    // Both ends of the record count: places 7 and 8.
    EXPECT_EQ(TMethodesBitSet::BitCount(lues), 2);
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(lues, 8));
    // The set still holds 7 and 8 from the call before; an empty result shows that the routine
    // resets it rather than adding to it.
    PlacesDisponibiliteCoursDeGenre(B, cours, lues, TypeGenreDisponibilite::GRDisponibilite);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(lues));
}

} // namespace
} // namespace orv

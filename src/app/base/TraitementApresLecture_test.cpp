// What a base goes through after it is read: courses of no duration, doubled part links,
// quotas counted yearly, orphan availabilities, the rooms left alone, and the classes' families
// given to their parts.

#include "app/base/TraitementApresLecture.h"

#include "app/base/CrochetsApresLecture.h"
#include "app/base/ServicesApresLecture.h"

#include "business/cumuls/CumulsFamilles.h"
#include "business/familles/Familles.h"
#include "business/partitions/PartitionRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/reseau/SessionDeTravail.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "storage/cours/NetCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <QHash>

#include <optional>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Records what the processing asks of the base's services.
class TServicesEnregistres : public IServicesApresLecture
{
public:
    // What VerifierBase hands back as wrong. A test fills it before the run; left empty, it stands
    // for a verification that finds nothing.
    std::vector<uint32_t> CoursFaux;
    // Counted apart because the verification information is written even when no course is found
    // wrong: BaseDe8050RepareeEt902Intacte expects one write together with an unmodified base.
    int Verifications = 0, InfosEcrites = 0;
    // Whether the courses were stamped while the base was verified.
    bool MarquageEnVerification = true;
    // One entry per call, in call order, so a contribution removed twice would show up twice.
    std::vector<uint32_t> ApportsEnleves;
    // 0 makes the processing fall back to passwords of 8 characters; a positive value, such as 5,
    // is taken as the length.
    int32_t Longueur = 0;
    // Keyed by student, so its size counts the students served and not the calls: a second
    // password for the same student would replace the first.
    QHash<uint32_t, QString> MotsDePasse;
    // Holds the list of the last call, because SupprimerRelationsFamille assigns it rather than
    // appending.
    std::vector<uint32_t> RelationsSupprimees;

    // Answers true whether or not CoursFaux is empty. The base is still expected unmodified when
    // the list is empty, so it is the list of courses, not this answer, that makes the base count
    // as modified.
    bool VerifierBase(std::vector<uint32_t>& ANumeros) override
    {
        ++Verifications;
        // Sampled during the call because the stamping is allowed again by the time the processing
        // returns; read afterwards, it would not tell whether it was suspended here.
        MarquageEnVerification = MarquageModificationsAutorise();
        ANumeros = CoursFaux;
        return true;
    }
    void EcrireInfosVerificationsBase() override { ++InfosEcrites; }
    int32_t LongueurMotDePasse() override { return Longueur; }
    void ModifierMotDePasseEleve(uint32_t AEleve, const QString& AMotDePasse) override { MotsDePasse[AEleve] = AMotDePasse; }
    // Notes the numbers without touching the table, so the orphan relation is still there for a
    // later run made without services, which has to delete it itself.
    void SupprimerRelationsFamille(const std::vector<uint32_t>& ARelations) override { RelationsSupprimees = ARelations; }
    // The contribution stays in the table; a second run on the same base therefore meets it again.
    void EnleverApportCursusVide(TBaseXiOV&, uint32_t AApport) override { ApportsEnleves.push_back(AApport); }
};

// A work session answering as told: modified from the given call of GetSessionModifiee on.
class TSessionEssai : public TObjetInterfacable, public virtual ISessionDeTravail
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISessionDeTravail)
    int ModifieeDepuisAppel = 1;
    // Advanced by GetSessionModifiee itself, which makes the answer depend on how many times the
    // session has been asked.
    int Appels = 0;
    int Reinitialisations = 0;
    void ReInitialiserSession() override { ++Reinitialisations; }
    // Left without effect: here the modified state comes from the number of calls alone, not from
    // what the processing triggers.
    void DeclencherSessionModifiee() override {}
    // The count goes up before the comparison. With ModifieeDepuisAppel at 1, the first call gives
    // 1 > 1, false, and the second 2 > 1, true: a session unmodified before a step and modified
    // after it. With 0, the first call already gives 1 > 0, true: a session modified beforehand.
    bool GetSessionModifiee() override { return ++Appels > ModifieeDepuisAppel; }
};

// The family service of the base: gives an element a sub-family in the table, and notes it.
class TServiceFamilleEnregistre : public TObjetInterfacable, public virtual IServiceFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFamille)
    explicit TServiceFamilleEnregistre(TBaseXiOV& ABase) : FBase(ABase) {}
    // One entry per request, duplicates kept, which is how a test sees that a part is asked for
    // once and not twice.
    std::vector<uint32_t> ElementsClasses;

    // Does the real work in the table as well as noting the call, so that a test can look up the
    // relation afterwards and not just the request.
    void AjouterSousFamilleAElement(uint32_t ASousFamille, TypeGenreFamilles AGenre, uint32_t AElement,
                                    uint32_t& ANumeroCree) override
    {
        // Noted before the relation is created, so the request is on record whatever the creation
        // answers.
        ElementsClasses.push_back(AElement);
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = AGenre;
        r.NumeroSousFamille = ASousFamille;
        // The caller gives the sub-family alone; its family is looked up in FBase. Numbers are
        // those of one base's tables, so FBase has to be the base being processed.
        r.NumeroFamille = FBase.XiSousFamille()->Get(ASousFamille).NumeroFamille;
        ANumeroCree = FBase.XiRelationFamille()->CreerCS(r);
    }
    // The output is set to 0 so that a caller does not read an unset number.
    void Creer(const TypeGenresFamilles&, const QString&, uint32_t& ANumero) override { ANumero = 0; }
    void ModifierNom(uint32_t, const QString&) override {}
    void AjouterGenre(uint32_t, TypeGenreFamilles) override {}

private:
    // Held by reference: the base has to outlive the service. The test declares the second base
    // before the service, and locals are destroyed in reverse order.
    TBaseXiOV& FBase;
};

// A family of the base, of one kind of elements.
uint32_t CreerFamille(TBaseXiOV& ABase, uint32_t AIdent, const QString& ANom, TypeGenreFamilles AGenre)
{
    TypeFamille f;
    // Initialised before the fields are assigned; done after them, it could overwrite what the
    // test has set.
    ABase.XiFamille()->InitialiserArticle(f);
    f.Ident = AIdent;
    f.Nom = ANom;
    f.Genres = TypeGenresFamilles{AGenre};
    return ABase.XiFamille()->CreerCS(f);
}

// The base read: the open one, or a second one beside it.
struct TCasBaseLue
{
    // Shown through SCOPED_TRACE, to tell which of the two passes a failed expectation belongs to.
    const char* Nom;
    bool Seconde;
};

class TraitementApresLecture : public ::testing::Test
{
protected:
    // The stamping counter is process-wide: each test starts and ends with it at 0.
    TraitementApresLecture() { ReinitialiserMarquageModifications(); }
    // Runs even when an ASSERT leaves the test early, so a suspended stamping does not leak into
    // the next test.
    ~TraitementApresLecture() override { ReinitialiserMarquageModifications(); }

    uint32_t Calendrier(const QString& ALibelle)
    {
        TypeCalendrier c;
        B.XiCalendrier()->InitialiserArticle(c);
        // The ident follows the number of calendars present: 8000 for the first in an empty table,
        // 8001 for the second. They stay distinct as long as no calendar is deleted in between.
        c.Ident = 8000 + B.XiCalendrier()->NombreArticles();
        c.Libelle = ALibelle;
        return B.XiCalendrier()->CreerArticle(c);
    }

    // Has to stay declared before B: members are initialised in declaration order, and B is bound
    // to the base that F holds.
    TBaseEssaiVide F;
    TDialoguesEssai Dialogues;
    TBaseXiOV& B = *F.Base;
};

} // namespace

TEST_F(TraitementApresLecture, CoursDeDureeNulleMisEnEchec)
{
    const TypeDomaine semaines = TBaseEssaiVide::Semaines(1, 10);
    const uint32_t nul = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 0, semaines);
    // A course with a real duration, there to show that the repair picks on the duration of 0 and
    // leaves its neighbours alone.
    const uint32_t normal = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 5, 2, semaines);
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues);
    // Read again after the processing, since the repair is made in the table and a copy taken
    // earlier would not show it.
    const TypeCours c = B.XiCours()->Get(nul);
    EXPECT_EQ(c.Duree, B.ParametresTemps()->FPlacesParJour);
    EXPECT_EQ(c.Etat, TypeEtatCours::EnEchec);
    EXPECT_TRUE(c.CoursMobile);
    const TypeCours autre = B.XiCours()->Get(normal);
    EXPECT_EQ(autre.Duree, 2u);
    EXPECT_EQ(autre.Etat, TypeEtatCours::Pose);
}

TEST_F(TraitementApresLecture, ConversionDeGrilleReplaceLesCoursPlaces)
{
    const TypeDomaine semaines = TBaseEssaiVide::Semaines(1, 10);
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t premier = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 2, semaines);
    const uint32_t conflit = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Impose, 30, 2, semaines);
    const uint32_t libre = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 40, 2, semaines);
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 50, 2, semaines);
    const uint32_t nul = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 60, 0, semaines);
    const uint32_t sansPosition = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 70, 2, semaines);
    // These three share the teacher, so they can stand in each other's way. The other courses are
    // given no resource and cannot meet a conflict.
    for (const uint32_t c : {premier, conflit, libre})
        (void)F.RelationCours(c, prof, semaines);
    // Where the conversion put each course, by ident (the ident is the course number here).
    QHash<uint32_t, TypeInfosPositionCours> positions;
    // Records a new place for a course, with the state it has now and weeks 1 to 5 instead of its
    // 1 to 10, so that a change of weeks can be seen as well as a change of place.
    const auto placer = [&](uint32_t ACours, uint32_t APlace) {
        TypeCours c = B.XiCours()->Get(ACours);
        // The search is asked by ident while the map is filled by course number; making the two
        // equal lets one key serve both.
        c.Ident = ACours;
        B.XiCours()->ModifierArticle(ACours, c);
        positions[ACours] = TypeInfosPositionCours{APlace, c.Etat, TBaseEssaiVide::Semaines(1, 5)};
    };
    placer(premier, 3);
    placer(conflit, 4);   // on the teacher's course at 3 and 4, weeks in common
    // With 2 places the course covers 10 and 11, which no other course of the teacher takes, so
    // the move is accepted.
    placer(libre, 10);
    placer(pere, 12);
    // Recorded on purpose for the course of no duration: it is expected to stay at 60, which shows
    // that this position is not used.
    placer(nul, 14);
    // False for sansPosition, the one course without an entry, which must then keep its place,
    // state and weeks.
    const auto recherche = [&](uint32_t AIdent, TypeInfosPositionCours& AInfos) {
        if (!positions.contains(AIdent))
            return false;
        AInfos = positions.value(AIdent);
        return true;
    };

    // Called directly because the whole processing has no parameter for a search; there the
    // positions come from the stored record of the conversion.
    ReplacerCoursApresLecture(B, true, recherche);
    // The course in conflict keeps its former place, 30, not the refused 4. The parent course
    // loses its place but stays Pose, so its state alone does not tell that it is unplaced.
    const struct
    {
        uint32_t Cours;
        TypeEtatCours Etat;
        uint32_t Place;
    } attendus[] = {
        {premier, TypeEtatCours::Pose, 3},
        {conflit, TypeEtatCours::EnEchec, 30},
        {libre, TypeEtatCours::Pose, 10},
        {pere, TypeEtatCours::Pose, B.ParametresTemps()->NONPLACE()},
        {nul, TypeEtatCours::EnEchec, 60},
        {sansPosition, TypeEtatCours::Pose, 70},
    };
    for (const auto& a : attendus) {
        const TypeCours c = B.XiCours()->Get(a.Cours);
        EXPECT_EQ(c.Etat, a.Etat) << a.Cours;
        EXPECT_EQ(c.Place, a.Place) << a.Cours;
        // Holds for the course of no duration too: in a conversion it is expected in failure but
        // not mobile, whereas outside one CoursDeDureeNulleMisEnEchec expects it mobile.
        EXPECT_FALSE(c.CoursMobile) << a.Cours;
    }
    // The recorded weeks replace the former ones, 1 to 10.
    EXPECT_EQ(B.XiCours()->Get(libre).DomaineCours, TBaseEssaiVide::Semaines(1, 5));
    EXPECT_EQ(B.XiCours()->Get(nul).Duree, B.ParametresTemps()->FPlacesParJour);
    EXPECT_EQ(B.XiCours()->Get(sansPosition).DomaineCours, semaines);
}

TEST_F(TraitementApresLecture, LiensEnDoubleDesBasesAvant8)
{
    const uint32_t a = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    const uint32_t b = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6B G1"));
    const uint32_t c = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6C G1"));
    // Created before its reverse, which makes it the one that must survive. The link between a and
    // c has no reverse and must not be taken for a double.
    const uint32_t ab = F.LienPartie(a, b);
    const uint32_t ba = F.LienPartie(b, a);
    const uint32_t ac = F.LienPartie(a, c);
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues);
    // The recent version goes first: after the older one a link is gone, and the count of 3 could
    // no longer be checked.
    EXPECT_EQ(B.XiLiensPartie()->NombreArticles(), 3u) << "une base récente garde ses liens";

    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(7, 1, 0, 0), false, &Dialogues);
    TypeLiensPartie l;
    EXPECT_TRUE(B.XiLiensPartie()->TryGet(ab, l));
    EXPECT_FALSE(B.XiLiensPartie()->TryGet(ba, l));
    EXPECT_TRUE(B.XiLiensPartie()->TryGet(ac, l));
}

TEST_F(TraitementApresLecture, QuotitesAnnuellesAvecLeCFA)
{
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    TypeRessource r = B.XiRessource()->Get(prof);
    // Chosen to follow the conversion: 18 a week × 52 gives 936 a year.
    r.QuotiteService = 18;
    B.XiRessource()->ModifierArticle(prof, r);

    // Counted yearly already: nothing changes.
    B.ParametresConfiguration()->FActivationCFA = true;
    // The first run has the centre on and the contributions already yearly. Both runs use the same
    // version, so it is this flag, not the version, that decides.
    B.ParametresStatutProfesseur()->FAncienApportEnAnnuel = true;
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(7, 0, 3, 0), false, &Dialogues);
    EXPECT_EQ(B.XiRessource()->Get(prof).QuotiteService, 18);

    B.ParametresStatutProfesseur()->FAncienApportEnAnnuel = false;
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(7, 0, 3, 0), false, &Dialogues);
    EXPECT_EQ(B.XiRessource()->Get(prof).QuotiteService, 936);
    // The first-term quota was not set by the test; it takes the converted yearly value, not a
    // share of it.
    EXPECT_EQ(B.XiRessource()->Get(prof).QuotiteT1, 936);
}

TEST_F(TraitementApresLecture, DisponibilitesDesSallesGardeesOrphelinesSupprimeesEnConversion)
{
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    TypeDisponibiliteRessource d;
    B.XiDisponibiliteRessource()->InitialiserArticle(d);
    d.Ident = 9001;
    d.NumeroRessource = salle;
    const uint32_t dispoSalle = B.XiDisponibiliteRessource()->CreerArticle(d);
    d.Ident = 9002;
    // The same article is reused with another ident; resource 0 is what makes this one an orphan.
    d.NumeroRessource = 0;
    const uint32_t orpheline = B.XiDisponibiliteRessource()->CreerArticle(d);
    // Both numbers are needed below: looking up an availability that was not created would prove
    // nothing about its deletion.
    ASSERT_NE(dispoSalle, 0u);
    ASSERT_NE(orpheline, 0u);

    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues);
    TypeDisponibiliteRessource lue;
    EXPECT_TRUE(B.XiDisponibiliteRessource()->TryGet(dispoSalle, lue));
    EXPECT_TRUE(B.XiDisponibiliteRessource()->TryGet(orpheline, lue)) << "hors conversion, rien n'est supprimé";

    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), true, &Dialogues);
    EXPECT_TRUE(B.XiDisponibiliteRessource()->TryGet(dispoSalle, lue));
    // Same version as the run before, so the deletion comes from the conversion flag alone. The
    // room's availability is kept because it does name a resource.
    EXPECT_FALSE(B.XiDisponibiliteRessource()->TryGet(orpheline, lue));
}

TEST_F(TraitementApresLecture, BaseDe8050RepareeEt902Intacte)
{
    const uint32_t e1 = F.Eleve(QStringLiteral("Durand"));
    const uint32_t e2 = F.Eleve(QStringLiteral("Martin"));
    const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 2, TBaseEssaiVide::Semaines(1, 10));
    const uint32_t a = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    const uint32_t b = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6B G1"));
    (void)F.LienPartie(a, b);
    (void)F.LienPartie(b, a);

    // 9.0.2: no verification, no password.
    TServicesEnregistres recent;
    // A wrong course is offered even though no verification is expected; were one to run, the base
    // would come out modified and the test would fail.
    recent.CoursFaux = {cours};
    TResultatTraitementApresLecture r = TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues, &recent);
    EXPECT_EQ(recent.Verifications, 0);
    EXPECT_TRUE(recent.MotsDePasse.isEmpty());
    EXPECT_FALSE(r.Modifiee);

    // 8.0.50: the base verified and its wrong course reported, each student a password of 8
    // characters none repeated.
    TServicesEnregistres ancien;
    ancien.CoursFaux = {cours};
    // 8.0.50 lies below 9.0.2, so the base is verified, and below 8.0.99, so the passwords are
    // renewed, but not below 8.0.0, so the doubled links stay.
    r = TraiterBaseApresLecture(B, TypeVersion::FaireVersion(8, 0, 50, 0), false, &Dialogues, &ancien);
    EXPECT_EQ(ancien.Verifications, 1);
    EXPECT_EQ(ancien.InfosEcrites, 1);
    EXPECT_TRUE(r.Modifiee);
    EXPECT_EQ(r.Numeros, std::vector<uint32_t>{cours});
    // Two students, two entries. Checked first because value() gives an empty string for a student
    // without a password.
    ASSERT_EQ(ancien.MotsDePasse.size(), 2);
    for (const uint32_t e : {e1, e2}) {
        const QString m = ancien.MotsDePasse.value(e);
        EXPECT_EQ(m.size(), 8);
        for (const QChar c : m)
            EXPECT_EQ(m.count(c), 1) << m.toStdString();
        // Two of the look-alike characters are enough as a sample; the passwords are random, so
        // the exact text cannot be compared.
        EXPECT_FALSE(m.contains(QLatin1Char('O')) || m.contains(QLatin1Char('l'))) << m.toStdString();
    }
    // The doubled part links were left by versions before 8.0.0 only: an 8.0.50 base keeps both
    // directions (LiensEnDoubleDesBasesAvant8 shows a 7.x base losing one).
    EXPECT_EQ(B.XiLiensPartie()->NombreArticles(), 2u);

    // A verification that finds nothing leaves the base unmodified; the space's length is used.
    TServicesEnregistres propre;
    // 5 differs from the fallback of 8, so the size found below can only come from the service.
    propre.Longueur = 5;
    r = TraiterBaseApresLecture(B, TypeVersion::FaireVersion(8, 0, 50, 0), false, &Dialogues, &propre);
    EXPECT_FALSE(r.Modifiee);
    EXPECT_EQ(propre.InfosEcrites, 1);
    EXPECT_EQ(propre.MotsDePasse.value(e1).size(), 5);
}

TEST_F(TraitementApresLecture, RelationsFamilleSansElementSupprimees)
{
    TypeRelationFamille r;
    B.XiRelationFamille()->InitialiserArticle(r);
    r.NumeroElement = 0;
    r.Ident = 9001;
    // As an older file leaves it: no check of the references.
    const uint32_t orpheline = B.XiRelationFamille()->CreerArticle(r);
    // The same article now names a real teacher, which makes it a relation that must be kept.
    r.NumeroElement = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
    r.Ident = 9002;
    const uint32_t gardee = B.XiRelationFamille()->CreerArticle(r);
    ASSERT_NE(gardee, 0u);

    TServicesEnregistres services;
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues, &services);
    // The whole list is compared, so the relation of the teacher being handed over as well would
    // fail here.
    EXPECT_EQ(services.RelationsSupprimees, std::vector<uint32_t>{orpheline});

    // Without the services, straight from the table.
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues);
    // The recording service left the orphan in the table, so it is this second run that removes
    // it.
    EXPECT_FALSE(B.XiRelationFamille()->Existe(orpheline));
    EXPECT_TRUE(B.XiRelationFamille()->Existe(gardee));
}

// The screens' steps run in their order, each when its version asks for it; the courses are not
// stamped while the base is repaired, and are again afterwards.
TEST_F(TraitementApresLecture, EtapesDesEcransSelonLaVersion)
{
    // The hooks write here in the order they are called, so comparing it with the expected list
    // checks presence and order at once.
    QStringList journal;
    uint32_t calendrierChoisi = 99;
    TCrochetsApresLecture crochets;
    crochets.FinLectureFichiers = [&] { journal << QStringLiteral("fin"); };
    crochets.SelectionnerCalendrier = [&](uint32_t ACalendrier) {
        journal << QStringLiteral("calendrier");
        calendrierChoisi = ACalendrier;
    };
    crochets.CorrigerCoursScindes = [&] { journal << QStringLiteral("scindes"); };
    crochets.RetrierListesRessources = [&] { journal << QStringLiteral("tri"); };
    crochets.ReconcilierQuotitesStatuts = [&] { journal << QStringLiteral("quotites"); };
    crochets.RafraichirSemaines = [&] { journal << QStringLiteral("semaines"); };
    crochets.ArmerClotureAutomatique = [&] { journal << QStringLiteral("cloture"); };
    const uint32_t premier = Calendrier(QStringLiteral("Annuel"));
    (void)Calendrier(QStringLiteral("Semestre"));

    // Asked whatever the version; what depends on the case is placed around these three.
    const QStringList communes = {QStringLiteral("tri"), QStringLiteral("quotites"), QStringLiteral("semaines")};
    const struct
    {
        const char* Nom;
        TypeVersion Version;
        bool Cloture;
        bool Scindes;
    } cas[] = {
        {"9.0.2", TypeVersion::FaireVersion(9, 0, 2, 0), false, false},
        {"6.0.4 : cours scindés", TypeVersion::FaireVersion(6, 0, 4, 0), false, true},
        {"6.0.3.1 : pas encore", TypeVersion::FaireVersion(6, 0, 3, 1), false, false},
        {"6.0.3.2", TypeVersion::FaireVersion(6, 0, 3, 2), false, true},
        {"6.0.6 : corrigée", TypeVersion::FaireVersion(6, 0, 6, 0), false, false},
        {"clôture automatique", TypeVersion::FaireVersion(9, 0, 2, 0), true, false},
    };
    for (const auto& c : cas) {
        journal.clear();
        // Reset for each case: otherwise the calendar chosen in the previous case would satisfy
        // the check even if the hook were not called in this one.
        calendrierChoisi = 99;
        B.ParametresTemps()->SetClotureAutomatique(c.Cloture);
        TServicesEnregistres services;
        (void)TraiterBaseApresLecture(B, c.Version, false, &Dialogues, &services, &crochets);
        // Built in calling order: the split courses come between the calendar and the common
        // steps, the automatic closing last.
        QStringList attendu = {QStringLiteral("fin"), QStringLiteral("calendrier")};
        if (c.Scindes)
            attendu << QStringLiteral("scindes");
        attendu << communes;
        if (c.Cloture)
            attendu << QStringLiteral("cloture");
        EXPECT_EQ(journal, attendu) << c.Nom;
        EXPECT_EQ(calendrierChoisi, premier) << c.Nom;
        EXPECT_TRUE(MarquageModificationsAutorise()) << c.Nom;
        // MarquageEnVerification starts at true and changes during a verification alone. Without
        // this condition the 9.0.2 cases, which verify nothing, would fail.
        if (services.Verifications > 0) {
            EXPECT_FALSE(services.MarquageEnVerification) << c.Nom;
        }
    }
    B.ParametresTemps()->SetClotureAutomatique(false);

    // Without hooks nothing is asked, and an old base is still verified unstamped.
    TServicesEnregistres services;
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(8, 0, 50, 0), false, &Dialogues, &services);
    EXPECT_EQ(services.Verifications, 1);
    EXPECT_FALSE(services.MarquageEnVerification);
    EXPECT_TRUE(MarquageModificationsAutorise());
}

TEST_F(TraitementApresLecture, CalendrierDeLaBaseVide)
{
    // Without any calendar the answer is 0, not an error, so a caller has to accept 0 as meaning
    // none.
    EXPECT_EQ(CalendrierASelectionner(B), 0u);
    const uint32_t c = Calendrier(QStringLiteral("Annuel"));
    EXPECT_EQ(CalendrierASelectionner(B), c);
}

// Before 5.0.99 a family "CFA" switches the apprenticeship centre on, and the teachers' quotas
// then become yearly in the same reading; a later base is left as it is.
TEST_F(TraitementApresLecture, FamilleCFADesBasesAvant5099)
{
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    TypeRessource r = B.XiRessource()->Get(prof);
    r.QuotiteService = 18;
    B.XiRessource()->ModifierArticle(prof, r);
    B.ParametresStatutProfesseur()->FAncienApportEnAnnuel = false;
    // Set explicitly so that the family is the one thing that can switch the centre on below.
    B.ParametresConfiguration()->FActivationCFA = false;

    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(5, 0, 50, 0), false, &Dialogues);
    EXPECT_FALSE(B.ParametresConfiguration()->FActivationCFA) << "sans famille CFA";

    TypeFamille f;
    B.XiFamille()->InitialiserArticle(f);
    f.Ident = 7001;
    f.Nom = QStringLiteral("CFA");
    ASSERT_NE(B.XiFamille()->CreerArticle(f), 0u);
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues);
    // Run while the family exists but before the old version is tried, since once the centre is on
    // this check would have no meaning.
    EXPECT_FALSE(B.ParametresConfiguration()->FActivationCFA) << "une base récente garde son réglage";

    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(5, 0, 50, 0), false, &Dialogues);
    EXPECT_TRUE(B.ParametresConfiguration()->FActivationCFA);
    // 936 is 18 × 52, applied once: the two earlier runs had the centre off and left 18 alone. It
    // also shows that the centre is switched on before the quotas are converted; in the reverse
    // order 18 would remain.
    EXPECT_EQ(B.XiRessource()->Get(prof).QuotiteService, 936);
}

// From 7.0.99 on the cursus contributions of quota 0 go; before, the old tables are converted
// instead and the contributions are not looked at.
TEST_F(TraitementApresLecture, ApportsCursusVidesEnleves)
{
    TypeApportCursus a;
    B.XiApportCursus()->InitialiserArticle(a);
    a.Ident = 6001;
    a.QuotiteMatiere = 0;
    const uint32_t vide = B.XiApportCursus()->CreerArticle(a);
    a.Ident = 6002;
    a.NumeroType = 1; // one contribution per subject of cursus and type
    a.QuotiteMatiere = 3;
    const uint32_t plein = B.XiApportCursus()->CreerArticle(a);
    ASSERT_NE(vide, 0u);
    ASSERT_NE(plein, 0u);

    TServicesEnregistres recent;
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(7, 0, 99, 0), false, &Dialogues, &recent);
    // 7.0.99 is the first version concerned, so the bound itself is covered; the contribution of
    // quota 3 must not appear.
    EXPECT_EQ(recent.ApportsEnleves, std::vector<uint32_t>{vide});

    TServicesEnregistres ancien;
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(7, 0, 50, 0), false, &Dialogues, &ancien);
    // The empty contribution is still in the table, since the recording service does not delete
    // it; it is the version that keeps it from being asked for.
    EXPECT_TRUE(ancien.ApportsEnleves.empty());
}

// The partition colours are derived data: a session unmodified before stays unmodified; one
// that was modified is left as it was.
TEST_F(TraitementApresLecture, CouleursDesPartitionsSansModifierLaSession)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t g1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    (void)F.Partition(classe, QStringLiteral("Groupes"), {g1});

    const IPtr<TSessionEssai> propre = CreerPartage<TSessionEssai>();
    RecalculerCouleursPartitions(B, propre.get());
    // The session answers unmodified when first asked and modified after that, as if the
    // recomputing had marked it, and must be reset once.
    EXPECT_EQ(propre->Reinitialisations, 1);

    const IPtr<TSessionEssai> modifiee = CreerPartage<TSessionEssai>();
    // Modified from the first question on: resetting it would drop the mark of changes that were
    // there before the colours.
    modifiee->ModifieeDepuisAppel = 0;
    RecalculerCouleursPartitions(B, modifiee.get());
    EXPECT_EQ(modifiee->Reinitialisations, 0);

    TCrochetsApresLecture crochets;
    const IPtr<TSessionEssai> session = CreerPartage<TSessionEssai>();
    // The processing has no parameter for a session; it reaches the colours step through the
    // hooks, which here carry nothing else.
    crochets.Session = session.get();
    (void)TraiterBaseApresLecture(B, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues, nullptr, &crochets);
    EXPECT_EQ(session->Reinitialisations, 1);
}

// A base older than 6.0.6 gives each class's families to its parts (those that lack them), through
// the family service of the base read, once per part; a later base leaves the parts as they are.
// A base read while another is the open one is processed the same: its families copied, its
// partition colours set, and the open base left as it was.
TEST_F(TraitementApresLecture, FamillesDesClassesCopieesSurLeursPartiesAvant606)
{
    for (const TCasBaseLue& c :
         {TCasBaseLue{"the open base", false}, TCasBaseLue{"a second base beside the open one", true}}) {
        SCOPED_TRACE(c.Nom);
        // Built for the second case alone, and anew in each pass, so it ends with the pass that
        // needed it.
        std::optional<TBaseEssaiSeconde> seconde;
        if (c.Seconde)
            seconde.emplace(F);
        // The casts give both branches the same type, so the conditional yields a reference to the
        // existing object and not a copy.
        TRemplissageBaseEssai& remplir = c.Seconde ? static_cast<TRemplissageBaseEssai&>(*seconde) : F;
        TBaseXiOV& lue = *remplir.Base;
        // Taken before anything is added, to be compared after the second base has been processed.
        const uint32_t relationsOuvertes = B.XiRelationFamille()->NombreArticles();

        TListeProxiesServicesInvocables liste;
        IPtr<TServiceFamilleEnregistre> service = CreerPartage<TServiceFamilleEnregistre>(lue);
        IPtr<TProxyServiceLocal> proxy = CreerPartage<TProxyServiceLocal>();
        proxy->SetService(IServiceFamille::IID);
        proxy->SetServiceImpl(static_cast<IServiceFamille*>(service.get()));
        liste.DefinirProxy(IServiceFamille::IID, proxy.get());
        // Kept to be put back at the end of the pass: the list installed below is a local of the
        // loop body and does not outlive it.
        TListeProxiesServicesInvocables* avant = lue.ListeProxies();
        TSetupBaseXi::SetListeProxies(&lue, &liste);

        const uint32_t filieres = CreerFamille(lue, 7101, QStringLiteral("Filières"), TypeGenreFamilles::GF_Classes);
        TypeSousFamille sf;
        lue.XiSousFamille()->InitialiserArticle(sf);
        sf.Ident = 7102;
        sf.NumeroFamille = filieres;
        sf.Nom = QStringLiteral("Pro");
        const uint32_t pro = lue.XiSousFamille()->CreerCS(sf);
        // Writes straight to the table, past the recording service, so that ElementsClasses holds
        // nothing but what the processing asks for.
        const auto classer = [&](uint32_t AElement) {
            TypeRelationFamille r;
            r.NumeroElement = AElement;
            r.GenreFamille = TypeGenreFamilles::GF_Classes;
            r.NumeroSousFamille = pro;
            r.NumeroFamille = filieres;
            return lue.XiRelationFamille()->CreerCS(r);
        };

        const uint32_t classe = remplir.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        const uint32_t g1 = remplir.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
        const uint32_t g2 = remplir.Ressource(TypeGenreRessource::TD, QStringLiteral("G2"));
        remplir.Relier(classe, g1);
        remplir.Relier(classe, g2);
        const uint32_t groupes = remplir.Partition(classe, QStringLiteral("Groupes"), {g1, g2});
        ASSERT_NE(classer(classe), 0u);
        // Of the two parts, G2 already has the class's sub-family and G1 does not, so exactly one
        // request is expected, for G1.
        ASSERT_NE(classer(g2), 0u);

        (void)TraiterBaseApresLecture(lue, TypeVersion::FaireVersion(6, 0, 6, 0), false, &Dialogues);
        // This version has to run first: after the older one G1 would have the family, and the
        // absence checked next could not be seen.
        EXPECT_TRUE(service->ElementsClasses.empty()) << "from 6.0.6 on the parts keep what they have";
        EXPECT_EQ(NumeroRelationFamille(lue, pro, g1, TypeGenreFamilles::GF_Classes), 0u);

        (void)TraiterBaseApresLecture(lue, TypeVersion::FaireVersion(6, 0, 5, 9), false, &Dialogues);
        EXPECT_EQ(service->ElementsClasses, std::vector<uint32_t>{g1}) << "G2 had the family already";
        EXPECT_NE(NumeroRelationFamille(lue, pro, g1, TypeGenreFamilles::GF_Classes), 0u);
        EXPECT_NE(NumeroRelationFamille(lue, pro, classe, TypeGenreFamilles::GF_Classes), 0u)
            << "the class keeps its own";
        // Checked after runs given neither hooks nor a session, which the colours therefore must
        // not depend on.
        EXPECT_EQ(lue.XiPartition()->Get(groupes).CouleurParties, CouleurPartitionSarcelle);
        EXPECT_EQ(DonnerBaseXiOVCourante(), &B) << "the open base stays the current one";
        if (c.Seconde) {
            EXPECT_EQ(B.XiRelationFamille()->NombreArticles(), relationsOuvertes) << "the open base is untouched";
        }

        TSetupBaseXi::SetListeProxies(&lue, avant);
    }
}

// The base read gets its occupancy rates and its cumulated families (the family "CFA" while its
// apprenticeship centre is on), whether it is the open base or a second one beside it; the other
// base keeps its occupations and its families.
TEST_F(TraitementApresLecture, OccupationsEtFamillesCumuleesDeLaBaseLue)
{
    // The second base first: the open base is then still as the fixture made it.
    for (const TCasBaseLue& c :
         {TCasBaseLue{"a second base beside the open one", true}, TCasBaseLue{"the open base", false}}) {
        SCOPED_TRACE(c.Nom);
        // Both bases exist in each pass, unlike in the test above: one is processed and the other
        // serves as a witness, and the next pass swaps the roles.
        TBaseEssaiSeconde seconde(F);
        TRemplissageBaseEssai& lue = c.Seconde ? static_cast<TRemplissageBaseEssai&>(seconde) : F;
        TRemplissageBaseEssai& autre = c.Seconde ? static_cast<TRemplissageBaseEssai&>(F) : seconde;
        TBaseXiOV& baseLue = *lue.Base;
        TBaseXiOV& baseAutre = *autre.Base;

        const uint32_t cfa = CreerFamille(baseLue, 7201, QStringLiteral("CFA"), TypeGenreFamilles::GF_Matieres);
        // Set by hand because 9.0.2 is too recent for the family's name to switch the centre on.
        baseLue.ParametresConfiguration()->FActivationCFA = true;
        const uint32_t professeur = lue.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        // One hour (2 places) on Mondays of weeks 1 to 4.
        const uint32_t cours = lue.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2,
                                         TRemplissageBaseEssai::Semaines(1, 4));
        lue.RelationCours(cours, professeur, TRemplissageBaseEssai::Semaines(1, 4));

        // The other base: a teacher whose occupation was counted before, no family cumulated.
        const uint32_t autreProfesseur = autre.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        const uint32_t autreCours = autre.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2,
                                                TRemplissageBaseEssai::Semaines(1, 4));
        autre.RelationCours(autreCours, autreProfesseur, TRemplissageBaseEssai::Semaines(1, 4));
        TypeRessource r = baseAutre.XiRessource()->Get(autreProfesseur);
        // A value no count would give: the witness teacher has the same course pattern, so a
        // recount in the wrong base would turn 7 into 240.
        r.TauxOccupation1 = 7;
        baseAutre.XiRessource()->ModifierCS(autreProfesseur, r);

        (void)TraiterBaseApresLecture(baseLue, TypeVersion::FaireVersion(9, 0, 2, 0), false, &Dialogues);
        // In minutes: 2 places make one hour, 60, held in each of 4 weeks, hence 240.
        EXPECT_EQ(baseLue.XiRessource()->Get(professeur).TauxOccupation1, 4 * 60);
        EXPECT_EQ(FamillesCumulees(baseLue), std::vector<uint32_t>{cfa});
        EXPECT_EQ(DonnerBaseXiOVCourante(), &B) << "the open base stays the current one";
        EXPECT_EQ(baseAutre.XiRessource()->Get(autreProfesseur).TauxOccupation1, 7) << "the other base is untouched";
        EXPECT_TRUE(FamillesCumulees(baseAutre).empty()) << "the other base is untouched";
    }
}

// The entity-creation base on the empty test base, in transaction mode: the positions and
// intervals of its edge cases, and every creation operation called twice giving two distinct
// articles that read back.

#include "selftest/services/TestServiceOV.h"

#include "domain/cours/Cours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/ressources/Ressource.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/services/testing/CreationsUtilisateursEssai.h"
#include "selftest/services/testing/EnvironnementTestServiceEssai.h"
#include "platform/rtl/Random.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/tables/RelationFamille.h"
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"
#include "users/testing/UtilisateursEssai.h"
#include "values/temps/Domaine.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// Run through TTestSuite::DeClasse in the last test below, which expects one run per published
// method. The methods use BaseXiOV() and the creations directly, so they work only between SetUp
// and TearDown; what they create is undone after each of them.
class TCasCreations : public TTestServiceOV
{
    // A method runs as a test because it is named here. Adding or removing one also changes the
    // run count of 4 expected by the last test.
    ORV_TESTS_PUBLIES(TCasCreations, TesterPositions, TesterIntervalles, TesterCreations, TesterAbsences)

    void TesterPositions()
    {
        // The grid's size comes from the base's own context, so the bounds below follow the base.
        // Places count from 0, so the last place of a week is places - 1.
        const uint32_t places = BaseXiOV()->FactoryTypeSemaineEtPlace()->GetSemaineEtPlace().Contexte().PlacesParSemaine();
        // The bounds below need at least three places: with 3, the accepted places run from 1 to
        // 1; with 2, places - 2 would be 0 and no place could be both at least 1 and at most 0.
        Check(places > 2, QStringLiteral("places par semaine"));
        // The draws are random, so the loop checks properties of many positions instead of known
        // values.
        for (int i = 0; i < 2000; ++i) {
            const TypeSemaineEtPlace p = PositionAleatoire();
            // Week 52 is excluded from the plain random position, which guarantees that at least a
            // whole week follows it. The strictly-after draw below therefore has somewhere to go
            // and does not raise.
            Check(p.Semaine >= 1 && p.Semaine <= 51, QStringLiteral("semaine %1").arg(p.Semaine));
            // Neither the first nor the last place of a week may come out. With 10 places per
            // week, numbered 0 to 9, the accepted range is 1 to 8.
            Check(p.Place >= 1 && p.Place <= places - 2, QStringLiteral("place %1").arg(p.Place));
            const TypeSemaineEtPlace apres = PositionAleatoireStrictementApres(p);
            Check(apres > p, QStringLiteral("strictement après"));
            // Unlike the strict variant, these two may return the position itself, hence the
            // inclusive comparisons.
            Check(PositionAleatoireApres(p) >= p, QStringLiteral("après"));
            Check(PositionAleatoireAvant(p) <= p, QStringLiteral("avant"));
        }
        // The last place of the year is the edge case for everything that looks forward: no place
        // remains after it.
        const TypeSemaineEtPlace derniere = BaseXiOV()->FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(52, places - 1);
        CheckEquals(0u, NombrePlacesJusquaFin(derniere));
        // Stays empty when nothing is raised, so the comparison after the try fails both for a
        // missing exception and for a different text.
        QString message;
        try {
            (void)PositionAleatoireStrictementApres(derniere);
        } catch (const Exception& e) {
            message = e.Message();
        }
        CheckEquals(QStringLiteral("ARef Place = Derniere place"), message);
        // Nothing after the last place: the position after it is itself.
        Check(PositionAleatoireApres(derniere) == derniere, QStringLiteral("après la dernière"));
        // The mirror case: week 1, place 0 has nothing before it, so the position drawn before it
        // can only be itself.
        const TypeSemaineEtPlace premiere = BaseXiOV()->FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(1, 0);
        Check(PositionAleatoireAvant(premiere) == premiere, QStringLiteral("avant la première"));
    }

    void TesterIntervalles()
    {
        for (int i = 0; i < 500; ++i) {
            const TypeIntervalSemaineEtPlace n = IntervalleAleatoire();
            // The length is the distance between the ends, so an interval of a single place has
            // length 0. With 10 places per week, from week 3 place 4 to week 5 place 2 gives 10 ×
            // 2 + (2 - 4) = 18.
            Check(n.Au >= n.Du && Longueur(n) >= 0, QStringLiteral("intervalle"));
            // An interior interval must leave out both ends. Length 3, for instance places 4 to 7
            // of a week, leaves places 5 and 6 strictly inside; shorter intervals are not asked
            // for an interior.
            if (Longueur(n) >= 3) {
                const TypeIntervalSemaineEtPlace interieur = IntervalleInterieur(n);
                // The two strict comparisons keep the interior off the ends of the outer interval;
                // the last one accepts an interior reduced to one place.
                Check(interieur.Du > n.Du && interieur.Au < n.Au && interieur.Au >= interieur.Du,
                      QStringLiteral("intérieur"));
            }
            // Called for every interval, including those the condition below leaves out, so it
            // must return without raising even when the interval cannot be passed on the right.
            const TypeIntervalSemaineEtPlace droite = IntervalleChevauchantADroite(n);
            // Moving both ends to the right needs a place after the end, which the last place of
            // week 52 does not have. It also needs a length of at least 1: in an interval of one
            // place, a later start would no longer overlap it.
            if (!(n.Au.Semaine == 52 && NombrePlacesJusquaFin(n.Au) == 0) && Longueur(n) >= 1)
                Check(droite.Du > n.Du && droite.Au > n.Au, QStringLiteral("à droite"));
        }
        // An interval whose start is the year's second-to-last place ends there or on the last.
        const uint32_t places = BaseXiOV()->FactoryTypeSemaineEtPlace()->GetSemaineEtPlace().Contexte().PlacesParSemaine();
        // The factory supplies the interval object; both its ends are then replaced.
        TypeIntervalSemaineEtPlace nul = BaseXiOV()->FactoryTypeSemaineEtPlace()->GetIntervalSemaineEtPlace();
        nul.Du = BaseXiOV()->FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(52, places - 2);
        nul.Au = PositionAleatoireApres(nul.Du);
        CheckEquals(0, Longueur(nul));
    }

    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
    {
        TypeDomaine d;
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    }

    // Runs one loop over a table that pairs each creation with the lookup in the table its article
    // should land in. A new creation without arguments, or with fixed ones, is covered by adding a
    // row.
    void TesterCreations()
    {
        const struct
        {
            // Used as the message of the failed check, since the loop is shared and the check
            // alone would not tell which row stopped.
            const char* Nom;
            // Gives the number of the article made. The rows with dependencies pass 0, so that
            // each call makes its own; RelationFamille makes a new teacher for each call instead.
            // The lambdas hold this and live no longer than the method.
            std::function<uint32_t()> Creer;
            // Looks the number up in the base's table instead of trusting the creation's own
            // check. Classes, rooms, teachers and generic resources share the resource table.
            std::function<bool(uint32_t)> Lit;
        } cas[] = {
            {"Calendrier", [this] { return CreerCalendrier(); }, [this](uint32_t n) { return BaseXiOV()->XiCalendrier()->Existe(n); }},
            {"Civilite", [this] { return CreerCivilite(); }, [this](uint32_t n) { return BaseXiOV()->XiCivilite()->Existe(n); }},
            {"Classe", [this] { return CreerClasse(); }, [this](uint32_t n) { return BaseXiOV()->XiRessource()->Existe(n); }},
            {"Salle", [this] { return CreerSalle(); }, [this](uint32_t n) { return BaseXiOV()->XiRessource()->Existe(n); }},
            {"Professeur", [this] { return CreerProfesseur(); }, [this](uint32_t n) { return BaseXiOV()->XiRessource()->Existe(n); }},
            {"TypologieCours", [this] { return CreerTypologieCours(); },
             [this](uint32_t n) { return BaseXiOV()->XiTypologieCours()->Existe(n); }},
            {"Eleve", [this] { return CreerEleve(); }, [this](uint32_t n) { return BaseXiOV()->XiEleve()->Existe(n); }},
            {"Matiere", [this] { return CreerMatiere(); }, [this](uint32_t n) { return BaseXiOV()->XiMatiere()->Existe(n); }},
            {"Pays", [this] { return CreerPays(); }, [this](uint32_t n) { return BaseXiOV()->XiPays()->Existe(n); }},
            {"Lieu", [this] { return CreerLieu(); }, [this](uint32_t n) { return BaseXiOV()->XiLieu()->Existe(n); }},
            {"ModaliteAdmission", [this] { return CreerModaliteAdmission(); },
             [this](uint32_t n) { return BaseXiOV()->XiModaliteAdmission()->Existe(n); }},
            {"Province", [this] { return CreerProvince(); }, [this](uint32_t n) { return BaseXiOV()->XiProvince()->Existe(n); }},
            {"RegroupementCours", [this] { return CreerRegroupementCours(); },
             [this](uint32_t n) { return BaseXiOV()->XiRegroupementCours()->Existe(n); }},
            {"Cursus", [this] { return CreerCursus(); }, [this](uint32_t n) { return BaseXiOV()->XiCursus()->Existe(n); }},
            {"Module", [this] { return CreerModule(); }, [this](uint32_t n) { return BaseXiOV()->XiModule()->Existe(n); }},
            {"RelationCursusModule", [this] { return CreerRelationCursusModule(0, 0); },
             [this](uint32_t n) { return BaseXiOV()->XiRelationCursusModule()->Existe(n); }},
            {"MatiereCursus", [this] { return CreerMatiereCursus(TypeGenreApport::ApportCursus, 0, 0); },
             [this](uint32_t n) { return BaseXiOV()->XiMatiereCursus()->Existe(n); }},
            {"MatiereModule", [this] { return CreerMatiereCursus(TypeGenreApport::ApportModule, 0, 0); },
             [this](uint32_t n) { return BaseXiOV()->XiMatiereCursus()->Existe(n); }},
            {"ApportCursus", [this] { return CreerApportCursus(0, 0); },
             [this](uint32_t n) { return BaseXiOV()->XiApportCursus()->Existe(n); }},
            {"LibelleMatiereCursus", [this] { return CreerLibelleMatiereCursus(); },
             [this](uint32_t n) { return BaseXiOV()->XiLibelleMatiereCursus()->Existe(n); }},
            {"RessourceCursus", [this] { return CreerRessourceCursus(0, 0); },
             [this](uint32_t n) { return BaseXiOV()->XiRessourceCursus()->Existe(n); }},
            {"Famille", [this] { return CreerFamille(TypeGenreFamilles::GF_Matieres); },
             [this](uint32_t n) { return BaseXiOV()->XiFamille()->Existe(n); }},
            {"SousFamille", [this] { return CreerSousFamille(0, TypeGenreFamilles::GF_Salles); },
             [this](uint32_t n) { return BaseXiOV()->XiSousFamille()->Existe(n); }},
            {"RelationFamille", [this] { return CreerRelationFamille(CreerProfesseur(), TypeGenreFamilles::GF_Professeurs); },
             [this](uint32_t n) { return BaseXiOV()->XiRelationFamille()->Existe(n); }},
            {"Site", [this] { return CreerSite(); }, [this](uint32_t n) { return BaseXiOV()->XiSite()->Existe(n); }},
            {"Ponderation", [this] { return CreerPonderation(); },
             [this](uint32_t n) { return BaseXiOV()->XiPonderation()->Existe(n); }},
            {"GenreEtablissement", [this] { return CreerGenreEtablissement(); },
             [this](uint32_t n) { return BaseXiOV()->XiGenreEtablissement()->Existe(n); }},
            {"Etablissement", [this] { return CreerEtablissement(); },
             [this](uint32_t n) { return BaseXiOV()->XiEtablissement()->Existe(n); }},
            {"Ressource", [this] { return CreerRessource(); }, [this](uint32_t n) { return BaseXiOV()->XiRessource()->Existe(n); }},
            {"Programme", [this] { return CreerProgramme(); }, [this](uint32_t n) { return BaseXiOV()->XiProgramme()->Existe(n); }},
            {"ProgrammeContenu", [this] { return CreerProgrammeContenu(0); },
             [this](uint32_t n) { return BaseXiOV()->XiProgrammeContenu()->Existe(n); }},
            {"MailType", [this] { return CreerMailType(); }, [this](uint32_t n) { return BaseXiOV()->XiMailType()->Existe(n); }},
            {"SMSType", [this] { return CreerSMSType(); }, [this](uint32_t n) { return BaseXiOV()->XiSMSType()->Existe(n); }},
            {"SMSEnvoye", [this] { return CreerSMSEnvoye(); }, [this](uint32_t n) { return BaseXiOV()->XiSMSEnvoye()->Existe(n); }},
        };
        for (const auto& c : cas) {
            // Declared before the try because the checks after it need both numbers.
            uint32_t premier = 0;
            uint32_t second = 0;
            // A service's refusal names the kind whose creation it stopped.
            try {
                premier = c.Creer();
                // The second call meets the first article already in the table, so kinds that need
                // a unique label or value must find another one.
                second = c.Creer();
            } catch (const ETestFailure&) {
                // A failed check inside a creation already carries the fixed message of its kind,
                // so it goes on unchanged instead of being wrapped by the next handler.
                throw;
            } catch (const Exception& e) {
                // Reports another exception as a test failure with the row's name in front, for
                // example "Salle : " followed by the exception's message.
                Fail(QStringLiteral("%1 : %2").arg(QString::fromLatin1(c.Nom), e.Message()));
            }
            // A number 0 means that no article was made, so it is refused before the two are
            // compared.
            Check(premier != 0 && second != 0 && premier != second, QString::fromLatin1(c.Nom));
            // Both are looked up after the second creation, which shows that it did not replace
            // the first article.
            Check(c.Lit(premier) && c.Lit(second), QString::fromLatin1(c.Nom));
        }
        // Kept out of the table because it takes the room's capacity as an argument; it is made
        // once and looked up among the resources.
        const uint32_t salle = CreerSalleEffectif(45);
        Check(BaseXiOV()->XiRessource()->Existe(salle), QStringLiteral("salle de 45"));
    }

    // The absences draw from the shared generator: the same seed gives the same absence, so a
    // failed absence test replays its data.
    void TesterAbsences()
    {
        // Both students are made before the seed is read. Creations draw from the same generator,
        // so making the second student between the two absences would shift the sequence being
        // compared.
        const uint32_t eleve = CreerEleve();
        const uint32_t autre = CreerEleve();
        // Read immediately before the first absence, so that it marks the exact state from which
        // its draws start.
        const int32_t graine = RandSeed();
        const uint32_t premiere = CreerAbsenceEleve(eleve);
        TypeAbsenceEleve a;
        Check(BaseXiOV()->XiAbsenceEleve()->TryGet(premiere, a));
        CheckEquals(eleve, a.NumeroEleve);
        // Puts the generator back to where it stood before the first absence; without this the
        // second absence would continue the sequence and get other values.
        SetRandSeed(graine);
        // Given to the other student, so the student number is expected to differ while the drawn
        // fields must not.
        const uint32_t seconde = CreerAbsenceEleve(autre);
        TypeAbsenceEleve b;
        Check(BaseXiOV()->XiAbsenceEleve()->TryGet(seconde, b));
        CheckEquals(autre, b.NumeroEleve);
        // Compares the drawn fields only: the two ends of the interval and the settled flag. It
        // would fail if a creation took part of its data from another source, such as the clock.
        Check(a.SemaineDebut == b.SemaineDebut && a.PlaceDebut == b.PlaceDebut && a.SemaineFin == b.SemaineFin
                  && a.PlaceFin == b.PlaceFin && a.Reglee == b.Reglee,
              QStringLiteral("la même absence d'une même graine"));
    }
};

// Used twice below: on a users base without the modifying user, where the test makes and later
// removes him, and on one that already holds him, where he must stay.
class TCasModifiants : public TTestServiceOV
{
    ORV_TESTS_PUBLIES(TCasModifiants, TesterModifiants)

    void TesterModifiants()
    {
        const uint32_t premier = CreerUtilisateurModifiant();
        // The first call has already made the user, so this one must find him by name and return
        // the number of the same copy.
        const uint32_t second = CreerUtilisateurModifiant();
        Check(premier != 0, QStringLiteral("copie de l'utilisateur modifiant"));
        CheckEquals(premier, second);
        // The number returned belongs to the test base's copy, not to the users base, so the name
        // is read from the copies' table.
        TypeCopieUtilisateur copie;
        Check(BaseXiOV()->XiCopieUtilisateur()->TryGet(premier, copie));
        CheckEquals(QStringLiteral("Modifiant (tests unitaires)"), copie.Nom);
        const uint32_t groupe = CreerGroupeUtilisateursModifiant();
        // The call is made again inside the comparison: the group must be found, not made a second
        // time.
        CheckEquals(groupe, CreerGroupeUtilisateursModifiant());
        TypeCopieGroupeUtilisateur copieGroupe;
        // The test for 0 comes first, so no copy is looked up when no number was returned.
        Check(groupe != 0 && BaseXiOV()->XiCopieGroupeUtilisateur()->TryGet(groupe, copieGroupe),
              QStringLiteral("copie du groupe modifiant"));
        CheckEquals(QStringLiteral("Groupe modifiant 2 (tests unitaires)"), copieGroupe.Nom);
    }
};

// A test that makes the modifying user and his groups, then fails.
class TCasModifiantsEchec : public TTestServiceOV
{
    // The single published method gives the run count of 1 that the shared loop below expects for
    // this class as well.
    ORV_TESTS_PUBLIES(TCasModifiantsEchec, TesterModifiantsPuisEchec)

    void TesterModifiantsPuisEchec()
    {
        (void)CreerUtilisateurModifiant();
        (void)CreerGroupeUtilisateursModifiant();
        // Fails after both creations, so TearDown has a user and groups to remove although the
        // test did not pass.
        Check(false, QStringLiteral("échec voulu"));
    }
};

// Twice in a test, the modifying user and his group are made once in the users base, assigned
// once, and the second call gives the same copy; after the test, passed or failed, the users base
// holds the users and groups it held before, and the ones it already had are not touched.
TEST(TestServiceOV, LUtilisateurModifiantEstCreeUneSeuleFoisPuisRetire)
{
    test::TEnvironnementTestServiceEssai environnement;
    // Stops here when the environment could not be set up, since everything below relies on it.
    ASSERT_TRUE(environnement.Valide());
    // Declared before the registrations and the counters that refer to it, so it is destroyed
    // after them.
    test::TEnvironnementUtilisateursEssai utilisateurs;
    // The rights and the current profile the base's verifier reads, as the program registers them.
    const TEnregistrementsBaseUtilisateurs enregistrements(DonnerGestionBaseUtilisateurs(),
                                                          IPtr<IGestionUtilisateurConnecte>(utilisateurs.Connecte.get()));
    // Counts user creations, user deletions and assignments. The counters are never reset here, so
    // later checks use differences or running totals.
    const IPtr<test::TCreationsUtilisateursEssai> creations = test::EnregistrerCreationsUtilisateurs(utilisateurs);
    TTestService::InitialiserGlobal(false, false, false, true, true);
    auto* groupes = utilisateurs.Base->FXiGroupeUtilisateurs;
    // Takes a snapshot of the users base as one list: user names, then group names, then the
    // number of assignments. One user A, one group G and one assignment give A, G, 1. It captures
    // by reference, so each call reads the current state.
    const auto noms = [&] {
        QStringList n;
        for (const uint32_t u : utilisateurs.Utilisateurs()->NumerosArticles())
            n << utilisateurs.Utilisateurs()->Get(u).NomUtilisateur;
        for (const uint32_t g : groupes->NumerosArticles())
            n << groupes->Get(g).Nom;
        // Assignments are represented by their count, which makes one left behind visible even
        // when the names are the same.
        n << QString::number(utilisateurs.Base->FXiAffectationUtilisateur->NombreArticles());
        return n;
    };
    const QStringList avant = noms();
    const struct
    {
        const char* Nom;
        // A function rather than a suite, so that each suite is built in its own turn of the loop.
        std::function<Possede<TTestSuite>()> Suite;
        // The number of failed checks expected; the second case must report exactly its deliberate
        // one.
        int Echecs;
    } cas[] = {
        {"réussi", [] { return TTestSuite::DeClasse<TCasModifiants>(); }, 0},
        {"échoué", [] { return TTestSuite::DeClasse<TCasModifiantsEchec>(); }, 1},
    };
    for (const auto& c : cas) {
        // The counter covers the whole test, so its value before the run is kept and subtracted
        // afterwards.
        const int creationsAvant = creations->CreationsUtilisateur;
        const int appelsAvant = int(utilisateurs.Services->Appels.size());
        Possede<TTestSuite> suite = c.Suite();
        auto r = FairePossede<TTestResult>();
        r->Run(*suite);
        EXPECT_EQ(r->RunCount(), 1) << c.Nom;
        EXPECT_EQ(int(r->Failures().size()), c.Echecs) << c.Nom;
        // Exceptions other than failed checks land here. None is expected in either case, so each
        // is reported with its test and message.
        for (const auto& f : r->Errors())
            ADD_FAILURE() << c.Nom << " " << f->FailedTest().GetName().toStdString() << " "
                          << f->ThrownExceptionMessage().toStdString();
        // The passing case asks for the user twice and the failing one once; both must lead to a
        // single creation.
        EXPECT_EQ(creations->CreationsUtilisateur - creationsAvant, 1) << c.Nom;
        // Keeps only the calls made by this run: if 12 were recorded before it, the list starts at
        // index 12.
        const QStringList appels = utilisateurs.Services->Appels.mid(appelsAvant);
        // This group is made on the way by the creation of the user, who needs a group allowed to
        // modify; the second group comes from its own creation.
        EXPECT_EQ(appels.count(QStringLiteral("Creer Groupe modifiant 1 (tests unitaires)")), 1) << c.Nom;
        EXPECT_EQ(appels.count(QStringLiteral("Creer Groupe modifiant 2 (tests unitaires)")), 1) << c.Nom;
        // Compared after the run, when TearDown has done its removal, for the passing and the
        // failing case alike.
        EXPECT_EQ(noms(), avant) << c.Nom;
    }
    // One deletion for each of the two cases. The total also serves as the reference for the last
    // check of this test.
    EXPECT_EQ(creations->SuppressionsUtilisateur, 2);
    EXPECT_EQ(creations->Affectations, 2);
    // A modifying user the users base already held is the planner's: the test uses it and leaves it.
    TypeUtilisateur u;
    // Must be the exact name the creation looks for; with another name the test would make a user
    // of its own and delete him.
    u.NomUtilisateur = QStringLiteral("Modifiant (tests unitaires)");
    u.LoginUtilisateur.Affecter(u.NomUtilisateur);
    (void)utilisateurs.CreerUtilisateur(u);
    // A new snapshot is needed because the base now holds one user more than in the first one.
    const QStringList avecModifiant = noms();
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasModifiants>();
    auto r = FairePossede<TTestResult>();
    r->Run(*suite);
    EXPECT_EQ(noms(), avecModifiant);
    // Still the total of the two earlier runs: the user who was there beforehand is not among
    // those the test remembers for removal.
    EXPECT_EQ(creations->SuppressionsUtilisateur, 2);
}

TEST(TestServiceOV, LesPositionsEtLesCreationsSurLaBaseDeTest)
{
    test::TEnvironnementTestServiceEssai environnement;
    ASSERT_TRUE(environnement.Valide());
    TTestService::InitialiserGlobal(false, false, false, true, true);
    // The cast gives null when the first base of the list is not a timetable base, and the
    // assertion then stops the test before the pointer is used.
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    ASSERT_NE(base, nullptr);
    // Counts taken before the run serve as the reference, so the final comparison does not depend
    // on the tables starting at 0.
    const uint32_t ressources = base->XiRessource()->NombreArticles();
    const uint32_t calendriers = base->XiCalendrier()->NombreArticles();
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasCreations>();
    auto r = FairePossede<TTestResult>();
    r->Run(*suite);
    // One run for each method published by TCasCreations; a method that was not executed would
    // show here even with no failure reported.
    EXPECT_EQ(r->RunCount(), 4);
    // The inner result does not reach GoogleTest by itself, so each failure is passed on with the
    // name of its test and its message.
    for (const auto& f : r->Failures())
        ADD_FAILURE() << f->FailedTest().GetName().toStdString() << " " << f->ThrownExceptionMessage().toStdString();
    for (const auto& f : r->Errors())
        ADD_FAILURE() << f->FailedTest().GetName().toStdString() << " " << f->ThrownExceptionMessage().toStdString();
    // Rolled back after each test: the base is empty again.
    EXPECT_EQ(base->XiRessource()->NombreArticles(), ressources);
    EXPECT_EQ(base->XiCalendrier()->NombreArticles(), calendriers);
}

} // namespace

// The load tests of the entities on a small base through the program's local services, as the
// window runs them: the whole registered pass ends well and every entity's table moves by what
// its creation made and back; and the cases where the base's content changes what a test does
// (no partitions, capped counts, a teacher's resource modification, two classes, forty courses,
// one subject, one site, the families of the sub-families, a public holiday the service refuses).

#include "app/base/ProxiesServicesLocauxOV.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/reseau/SessionDeTravail.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/EnregistrerTestsDeCharge.h"
#include "selftest/charge/TestsChargeCivilite.h"
#include "selftest/charge/TestsChargeClasse.h"
#include "selftest/charge/TestsChargeCours.h"
#include "selftest/charge/TestsChargeDemandeReservation.h"
#include "selftest/charge/TestsChargeEleve.h"
#include "selftest/charge/TestsChargeEssai.h"
#include "selftest/charge/TestsChargeIncompatibiliteMatieres.h"
#include "selftest/charge/TestsChargeJourFerie.h"
#include "selftest/charge/TestsChargeMatiere.h"
#include "selftest/charge/TestsChargeOption.h"
#include "selftest/charge/TestsChargeProfesseur.h"
#include "selftest/charge/TestsChargeRessource.h"
#include "selftest/charge/TestsChargeSalle.h"
#include "selftest/charge/TestsChargeSite.h"
#include "selftest/charge/TestsChargeSousFamille.h"
#include "selftest/charge/TestsChargeTD.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/DroitsUtilisateursEssai.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/tables/TrajetSite.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <initializer_list>
#include <set>
#include <vector>

using namespace orv;

namespace {

// The smallest base control the attached files' service can be given: it keeps no state, and
// always answers that modifications are to be saved.
class TControleBaseChargeEssai : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return true; }
    // The value is dropped, so a caller that sets false still reads true afterwards.
    void SetSauverModifications(bool) override {}
};

// A test base of rank 0 (the open base the load tests read; it resets the process state before
// and after), journalled transactions, the program's local services in the base's own list and
// the attached files' service over a folder of the test's own (as the program adds it when it
// opens a base), and the generator's seed set for the test and put back after.
template <class TBase>
class TMondeChargeEssai
{
public:
    // The order matters: transactions are attached to the base before the services are created
    // over it, the folder is configured before the file service takes the table, and the list is
    // handed to the base once it is filled.
    TMondeChargeEssai()
    {
        // A fixed seed makes the random draws repeat from one run to the next. The previous seed
        // is already in FGraine here, since members are initialised before this body runs.
        SetRandSeed(310);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Services = TProxiesServicesLocauxOV::Creer(nullptr, F.Base);
        Dossier.Configurer(*B.XiFichierExterne(), F.Base);
        (void)CreerPartage<TServiceFichierExterne>(Services.get(), F.Base, Controle.get(), B.XiFichierExterne());
        TSetupBaseXi::SetListeProxies(F.Base, Services.get());
    }
    // Undoes the constructor from the outside in. The tests go first, while the services and the
    // base they use still exist; the base then lets go of the list before the list is emptied and
    // freed, so it never points at a destroyed one.
    ~TMondeChargeEssai()
    {
        Testeur.Tests.clear();
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        Services->Vider();
        Services.reset();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
        // Gives later tests in the process the seed they would have had without this world.
        SetRandSeed(FGraine);
    }
    // A copy would share the base through B and detach the same services and transactions a second
    // time on destruction.
    TMondeChargeEssai(const TMondeChargeEssai&) = delete;
    TMondeChargeEssai& operator=(const TMondeChargeEssai&) = delete;

    // Makes a test of class T registered with the runner.
    template <class T>
    IPtr<ITestDeCharge> Test()
    {
        // The test receives this world's runner, so tests made here can find one another's results
        // by class name, and a null manager. The world must therefore outlive the tests it makes.
        return IPtr<ITestDeCharge>(CreerPartage<T>(&Testeur, nullptr).get());
    }
    // The verdict is read after the run, as the counter describes the last execution.
    static TypeCptrTestDeCharge Executer(const IPtr<ITestDeCharge>& ATest)
    {
        ATest->RunExec(TypeRunExecTestDeCharge::eRETDC_Exec);
        return ATest->GetCptr();
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    static int32_t LignesContenant(const IPtr<ITestDeCharge>& ATest, const QString& ATexte)
    {
        int32_t n = 0;
        for (const QString& l : ATest->GetCptrDetails())
            n += l.contains(ATexte) ? 1 : 0;
        return n;
    }

    // Declared first, so it is built before, and destroyed after, the members that are made from
    // its base.
    TBase F;
    // A shortcut to the same base object, not a second base.
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    test::TDossierBaseEssai Dossier;
    IPtr<TControleBaseChargeEssai> Controle = CreerPartage<TControleBaseChargeEssai>();
    // Owned here, while the base only receives a raw pointer to it; hence the explicit detaching
    // in the destructor.
    Possede<TProxiesServicesLocauxOV> Services;
    test::TTesteurDeChargeEssai Testeur;

private:
    // Its initialiser runs before the constructor's body changes the seed, even though it is
    // declared last.
    int32_t FGraine = RandSeed();
};

// The public-holiday service refusing every holiday: no number comes back.
class TJoursFeriesRefusesEssai : public TObjetInterfacable, public virtual IServiceJourFerie
{
public:
    // Overrides Ajouter without touching any table, so a holiday counted in the base could not
    // come from here.
    ORV_INTERFACES(TObjetInterfacable, IServiceJourFerie)
    void Ajouter(const TDateTime&, const TDateTime&, uint32_t& ANumeroCree) override
    {
        // The output is written explicitly: the caller sees 0 whatever its variable held before.
        ANumeroCree = 0;
        ++Appels;
    }
    // Lets a test tell a refused holiday from one that was never asked for.
    int32_t Appels = 0;
};

using TMondeRelations = TMondeChargeEssai<test::TBaseEssaiRelations>;
using TMondeVide = TMondeChargeEssai<test::TBaseEssaiVide>;

using TTable = std::function<TXi*(TBaseXiOV&)>;

// Runs the registered tests in their registration order on one base, since a modification or a
// deletion needs what an earlier creation left. Each row of the table checks a verdict and a
// change of count just around its own test; the final comparison checks that the pass as a whole
// puts the tables back.
TEST(TestsChargeEntites, UnePasseFaitEtDefaitChaqueEntiteParLesServices)
{
    TMondeRelations m;
    // What an opened base always holds and the test base lacks: a default site (the rooms of a
    // deleted site go to it) and a calendar (the model of the created ones).
    TypeSite site;
    // The article is initialised before its fields are set, so the fields not named here have the
    // table's starting values.
    m.B.XiSite()->InitialiserArticle(site);
    site.Nom = QStringLiteral("Principal");
    site.EstParDefaut = true;
    m.B.XiSite()->CreerCS(site);
    TypeCalendrier calendrier;
    m.B.XiCalendrier()->InitialiserArticle(calendrier);
    calendrier.Libelle = QStringLiteral("Année");
    calendrier.EstParDefaut = true;
    m.B.XiCalendrier()->CreerCS(calendrier);
    // The rows below depend on this 3: an ordinary creation adds 3 articles, and the course
    // creation, which makes ten times the count, adds 30.
    m.Testeur.NbreEntites = 3;
    EnregistrerTestsDeCharge(&m.Testeur, nullptr);
    // The connected user of a test base administers no booking profile: the request creation
    // makes none for him, ending failed (see the test of it below).
    for (const char* nom : {"TTestDeChargeCreationDemandeReservation", "TTestDeChargeModificationDemandeReservationCrees",
                            "TTestDeChargeSuppressionDemandeReservationCrees"})
        m.Testeur.GetTest(QString::fromLatin1(nom))->SetOn(false);

    // Shared by the rows of teachers, classes, groups and options, which are all stored in the
    // resource table.
    const TTable ressources = [](TBaseXiOV& b) -> TXi* { return b.XiRessource(); };
    // (test, its table) → (its counter, the articles it adds to the table).
    const struct
    {
        const char* Test;
        // A function rather than a pointer, so a row can be written without a base and is given
        // one when it is checked.
        TTable Table;
        TypeCptrTestDeCharge Cptr;
        // Signed: positive for a creation, negative for a deletion, and 0 for a modification. The
        // student modification is watched on the membership table, where its insertion and
        // withdrawal must cancel out.
        int32_t Ecart;
    } cas[] = {
        {"TTestDeChargeCreationProfesseurs", ressources, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationMatieres", [](TBaseXiOV& b) -> TXi* { return b.XiMatiere(); }, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationClasses", ressources, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationTDs", ressources, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationOptions", ressources, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationEleves", [](TBaseXiOV& b) -> TXi* { return b.XiEleve(); }, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationCivilites", [](TBaseXiOV& b) -> TXi* { return b.XiCivilite(); }, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationSite", [](TBaseXiOV& b) -> TXi* { return b.XiSite(); }, TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationSousFamilles", [](TBaseXiOV& b) -> TXi* { return b.XiSousFamille(); },
         TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationJoursFeries", [](TBaseXiOV& b) -> TXi* { return b.XiJourFerie(); },
         TypeCptrTestDeCharge::eCTDC_Ok, 3},
        {"TTestDeChargeCreationCours", [](TBaseXiOV& b) -> TXi* { return b.XiCours(); }, TypeCptrTestDeCharge::eCTDC_Ok, 30},
        {"TTestDeChargeModificationRessourcesCrees", ressources, TypeCptrTestDeCharge::eCTDC_Ok, 0},
        {"TTestDeChargeModificationClassesCrees", ressources, TypeCptrTestDeCharge::eCTDC_Ok, 0},
        {"TTestDeChargeModificationElevesCrees", [](TBaseXiOV& b) -> TXi* { return b.XiRelationRessourceEleve(); },
         TypeCptrTestDeCharge::eCTDC_Ok, 0},
        {"TTestDeChargeModificationSitesCrees", [](TBaseXiOV& b) -> TXi* { return b.XiSite(); }, TypeCptrTestDeCharge::eCTDC_Ok, 0},
        {"TTestDeChargeSuppressionCoursCrees", [](TBaseXiOV& b) -> TXi* { return b.XiCours(); }, TypeCptrTestDeCharge::eCTDC_Ok, -30},
        {"TTestDeChargeSuppressionElevesCrees", [](TBaseXiOV& b) -> TXi* { return b.XiEleve(); }, TypeCptrTestDeCharge::eCTDC_Ok, -3},
        {"TTestDeChargeSuppressionClassesCrees", ressources, TypeCptrTestDeCharge::eCTDC_Ok, -3},
        {"TTestDeChargeSuppressionProfesseursCrees", ressources, TypeCptrTestDeCharge::eCTDC_Ok, -3},
        {"TTestDeChargeSuppressionMatieresCrees", [](TBaseXiOV& b) -> TXi* { return b.XiMatiere(); },
         TypeCptrTestDeCharge::eCTDC_Ok, -3},
        {"TTestDeChargeSuppressionCivilitesCrees", [](TBaseXiOV& b) -> TXi* { return b.XiCivilite(); },
         TypeCptrTestDeCharge::eCTDC_Ok, -3},
        {"TTestDeChargeSuppressionSitesCrees", [](TBaseXiOV& b) -> TXi* { return b.XiSite(); }, TypeCptrTestDeCharge::eCTDC_Ok, -3},
        {"TTestDeChargeSuppressionSousFamillesCrees", [](TBaseXiOV& b) -> TXi* { return b.XiSousFamille(); },
         TypeCptrTestDeCharge::eCTDC_Ok, -3},
        {"TTestDeChargeSuppressionJoursFeriesCrees", [](TBaseXiOV& b) -> TXi* { return b.XiJourFerie(); },
         TypeCptrTestDeCharge::eCTDC_Ok, -3},
    };
    // The articles every test leaves in its row's table, the tests run in the pass's order.
    // The article counts of every table the pass fills and empties.
    const auto compter = [](TBaseXiOV& ABase) {
        // The counts are pushed in a fixed order, so two results compare position by position. A
        // table added to the list is covered by both calls at once.
        std::vector<uint32_t> r;
        for (TXi* t : std::initializer_list<TXi*>{
                 ABase.XiCivilite(), ABase.XiModaliteAdmission(), ABase.XiPays(), ABase.XiLieu(), ABase.XiPonderation(),
                 ABase.XiTypologieCours(), ABase.XiSite(), ABase.XiRessource(), ABase.XiPartition(), ABase.XiEleve(),
                 ABase.XiStatutProfesseur(), ABase.XiMatiere(), ABase.XiRelationMatieres(), ABase.XiRegroupementCours(),
                 ABase.XiCursus(), ABase.XiModule(), ABase.XiCalendrier(), ABase.XiFamille(), ABase.XiSousFamille(),
                 ABase.XiProgramme(), ABase.XiProgrammeContenu(), ABase.XiCours(), ABase.XiDocumentJoint(),
                 ABase.XiJourFerie(), ABase.XiRelationCours(), ABase.XiRelationRessourceEleve()})
            r.push_back(t->NombreArticles());
        return r;
    };
    // Taken after the default site and the calendar were created: they belong to the starting
    // state and the pass must leave them in place.
    const std::vector<uint32_t> avantPasse = compter(m.B);
    QStringList echecs;
    int32_t passes = 0;
    for (const IPtr<ITestDeCharge>& t : m.Testeur.Tests) {
        if (!t->GetOn())
            continue;
        // Counts the tests that are on, so a test registered or switched off by mistake shows in
        // the total even if it has no row.
        ++passes;
        // The runner maps names to positions in its list; the test's name is found backwards, from
        // its position. This needs the list and the map to stay in step during the loop.
        const QString nom = m.Testeur.Positions.key(int32_t(m.Testeur.Tests.indexOf(t)));
        // A linear search by name. Reaching the end means the test has no row, which is allowed.
        const auto ligne = std::find_if(std::begin(cas), std::end(cas),
                                        [&](const auto& c) { return nom == QString::fromLatin1(c.Test); });
        // Read just before the run, so the difference belongs to this test alone. The 0 for a test
        // without a row is never used.
        const int64_t avant = ligne != std::end(cas) ? int64_t(ligne->Table(m.B)->NombreArticles()) : 0;
        const TypeCptrTestDeCharge cptr = TMondeRelations::Executer(t);
        // The teacher-status thresholds test keeps no verdict: it stays ready.
        if (cptr != TypeCptrTestDeCharge::eCTDC_Ok && cptr != TypeCptrTestDeCharge::eCTDC_Pret)
            echecs << nom + QStringLiteral(" : ") + t->GetCptrDetails().join(QLatin1Char('|'));
        // Without a row, a test is checked only through the list of failures and the final counts.
        if (ligne == std::end(cas))
            continue;
        EXPECT_EQ(cptr, ligne->Cptr) << ligne->Test;
        // The counts are unsigned, so the subtraction is done in 64-bit signed integers: going
        // from 5 articles to 2 gives -3, to compare with a deletion's row, and not a huge number.
        EXPECT_EQ(int64_t(ligne->Table(m.B)->NombreArticles()) - avant, ligne->Ecart) << ligne->Test;
    }
    // All but the three booking-request tests and the three of exclusive mode, made off.
    EXPECT_EQ(passes, 85);
    // The failures are gathered and reported together with their detail lines, so one failing test
    // does not hide those after it.
    EXPECT_TRUE(echecs.isEmpty()) << echecs.join(QLatin1Char('\n')).toStdString();
    // Catches what the rows cannot: an article left behind in a table no row watches, such as
    // partitions or programmes.
    EXPECT_EQ(compter(m.B), avantPasse);
}

// Only an administrator of the server profile deletes booking requests: for anyone else the
// request creation makes none (neither request nor the course it would hold), writes why and ends
// as a creation that made nothing; for the administrator it creates them.
TEST(TestsChargeEntites, LesDemandesNeSontCreeesQuePourQuiPeutLesSupprimer)
{
    // Compared as a whole line below, prefix and accents included, so a change of wording in the
    // creation test must be made here too.
    const QString raison = QString::fromUtf8(
        "??ERR : Seul un administrateur du profil de réservation peut supprimer les demandes de réservation : "
        "aucune demande n'est créée pour l'utilisateur connecté");
    const struct
    {
        const char* Nom;
        // False leaves the users base unopened, a case of its own: with nobody to vouch for the
        // user, he counts as no administrator.
        bool UsersOuverte;
        bool Administrateur;
        TypeCptrTestDeCharge Cptr;
        // The requests expected for a count of 2: ten times as many, 20, for the administrator and
        // none for the others.
        uint32_t Demandes;
    } cas[] = {
        {"sans base des utilisateurs", false, false, TypeCptrTestDeCharge::eCTDC_Nok, 0},
        {"un utilisateur qui n'administre pas le profil", true, false, TypeCptrTestDeCharge::eCTDC_Nok, 0},
        {"l'administrateur du profil", true, true, TypeCptrTestDeCharge::eCTDC_Ok, 20},
    };
    for (const auto& c : cas) {
        // The base resets the process's registries: the users base's rights come after it.
        TMondeRelations m;
        // Declared after the world, so it is destroyed before it at the end of each turn.
        std::optional<test::TDroitsUtilisateursEssai> droits;
        if (c.UsersOuverte) {
            droits.emplace();
            (*droits)->ConnecteAdministrateur = c.Administrateur;
        }
        // Small on purpose of the expected figures: 2 teachers, subjects, classes and rooms feed
        // the 20 requests.
        m.Testeur.NbreEntites = 2;
        // The request creation draws from what these tests created, and an empty list would make
        // its iterations fail. With them done first, a failed verdict below can only be read
        // together with the refusal's own line.
        for (const IPtr<ITestDeCharge>& t : {m.Test<TTestDeChargeCreationProfesseurs>(), m.Test<TTestDeChargeCreationMatieres>(),
                                             m.Test<TTestDeChargeCreationClasses>(), m.Test<TTestDeChargeCreationSalles>()})
            ASSERT_EQ(TMondeRelations::Executer(t), TypeCptrTestDeCharge::eCTDC_Ok) << c.Nom;
        // Both counts are taken after the prerequisites, so the differences belong to the request
        // creation alone.
        const uint32_t demandes = m.B.XiDemandeReservation()->NombreArticles();
        const uint32_t cours = m.B.XiCours()->NombreArticles();
        const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationDemandeReservation>();
        EXPECT_EQ(TMondeRelations::Executer(creation), c.Cptr) << c.Nom << " " << creation->GetCptrDetails().join(u'|').toStdString();
        EXPECT_EQ(m.B.XiDemandeReservation()->NombreArticles() - demandes, c.Demandes) << c.Nom;
        // The reason must be present for a refused user and absent for the administrator; the
        // negation covers both in one check.
        EXPECT_EQ(creation->GetCptrDetails().contains(raison), !c.Administrateur) << c.Nom;
        // What follows describes a refusal, and would be false for an administrator whose requests
        // were created.
        if (c.Administrateur)
            continue;
        // The exact list is compared: two lines and no more, so no iteration ran and left a line
        // of its own.
        EXPECT_EQ(creation->GetCptrDetails(), (QStringList{raison, QStringLiteral("??ERR : Pas de demande reservation créé")}))
            << c.Nom;
        // Guards against a course created for a request and then left alone in the base.
        EXPECT_EQ(m.B.XiCours()->NombreArticles(), cours) << c.Nom;
        // An empty list of idents leaves the modification and deletion tests nothing to take from
        // this creation.
        EXPECT_TRUE(creation->GetListeDesTraites().isEmpty()) << c.Nom;
    }
}

TEST(TestsChargeEntites, SansPartitionOptionsEtTDEchouentAChaqueIteration)
{
    TMondeVide m;
    // The precondition the whole case rests on; if the empty base ever gained a partition, the
    // test would stop here instead of failing on the verdicts.
    ASSERT_EQ(m.B.XiPartition()->NombreArticles(), 0u);
    m.Testeur.NbreEntites = 4;
    const IPtr<ITestDeCharge> options = m.Test<TTestDeChargeCreationOptions>();
    const IPtr<ITestDeCharge> tds = m.Test<TTestDeChargeCreationTDs>();
    const uint32_t ressources = m.B.XiRessource()->NombreArticles();
    // Each test is paired with the word its closing line uses, since the two messages differ by
    // that word alone.
    for (const auto& [test, entite] : {std::pair{options, QStringLiteral("option")}, std::pair{tds, QStringLiteral("TD")}}) {
        EXPECT_EQ(TMondeVide::Executer(test), TypeCptrTestDeCharge::eCTDC_Nok) << entite.toStdString();
        // One error per iteration, 4 for a count of 4: a failed iteration is recorded and the
        // following ones are still tried.
        EXPECT_EQ(TMondeVide::LignesContenant(test, QStringLiteral("Contexte d'appel incorrect")), 4) << entite.toStdString();
        EXPECT_TRUE(test->GetCptrDetails().contains(QStringLiteral("??ERR : Pas de %1 créé").arg(entite)))
            << test->GetCptrDetails().join(QLatin1Char('|')).toStdString();
    }
    // The failures must come before anything is written: no half-made option or group remains
    // among the resources.
    EXPECT_EQ(m.B.XiRessource()->NombreArticles(), ressources);
}

TEST(TestsChargeEntites, LesCivilitesSontPlafonneesADix)
{
    TMondeVide m;
    // Well above the cap of ten, so the asked count and the capped one cannot be confused.
    m.Testeur.NbreEntites = 40;
    const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationCivilites>();
    const IPtr<ITestDeCharge> suppression = m.Test<TTestDeChargeSuppressionCivilitesCrees>();
    const uint32_t avant = m.B.XiCivilite()->NombreArticles();
    EXPECT_EQ(TMondeVide::Executer(creation), TypeCptrTestDeCharge::eCTDC_Ok);
    // Measured against the starting count, as the base may already hold titles: 40 asked, 10
    // added.
    EXPECT_EQ(m.B.XiCivilite()->NombreArticles(), avant + 10);
    // The description announces the capped count, not the 40 asked; the space at the end is part
    // of the text.
    EXPECT_EQ(creation->GetDescriptif(), QStringLiteral("Création de 10 civilites "));
    EXPECT_EQ(TMondeVide::Executer(suppression), TypeCptrTestDeCharge::eCTDC_Ok);
    // The deletion follows the creation's own list, so it takes back the ten created and spares
    // those present before.
    EXPECT_EQ(m.B.XiCivilite()->NombreArticles(), avant);
}

TEST(TestsChargeEntites, LaModificationDUnProfesseurNeDupliqueNiNeLie)
{
    TMondeRelations m;
    // Five teachers, so the modification is repeated on several resources rather than judged on
    // one draw.
    m.Testeur.NbreEntites = 5;
    const IPtr<ITestDeCharge> professeurs = m.Test<TTestDeChargeCreationProfesseurs>();
    const IPtr<ITestDeCharge> modification = m.Test<TTestDeChargeModificationRessourcesCrees>();
    ASSERT_EQ(TMondeRelations::Executer(professeurs), TypeCptrTestDeCharge::eCTDC_Ok);
    // The three counts are taken between the creation and the modification: the teachers are
    // already in them, and any growth would come from the modification.
    const uint32_t ressources = m.B.XiRessource()->NombreArticles();
    const uint32_t relations = m.B.XiRelationRessources()->NombreArticles();
    const uint32_t liens = m.B.XiLiensPartie()->NombreArticles();
    EXPECT_EQ(TMondeRelations::Executer(modification), TypeCptrTestDeCharge::eCTDC_Ok)
        << modification->GetCptrDetails().join(QLatin1Char('|')).toStdString();
    // A duplicate would add a resource here; a link would show in one of the two tables checked
    // next.
    EXPECT_EQ(m.B.XiRessource()->NombreArticles(), ressources);
    EXPECT_EQ(m.B.XiRelationRessources()->NombreArticles(), relations);
    EXPECT_EQ(m.B.XiLiensPartie()->NombreArticles(), liens);
}

TEST(TestsChargeEntites, AvecDeuxClassesUnEleveNEntreDansAucune)
{
    TMondeRelations m;
    // The case holds for two classes exactly, so the starting base is checked before anything
    // else.
    ASSERT_EQ(m.B.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Classe, false, false).size(), 2u);
    // Twenty students mean twenty draws of a class, so one insertion among them would be enough to
    // fail the last check.
    m.Testeur.NbreEntites = 20;
    const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationEleves>();
    const IPtr<ITestDeCharge> modification = m.Test<TTestDeChargeModificationElevesCrees>();
    ASSERT_EQ(TMondeRelations::Executer(creation), TypeCptrTestDeCharge::eCTDC_Ok);
    // An insertion and its withdrawal would leave the count as it was: the idents the table
    // gives out around the run tell whether it made a membership at all.
    TXiRelationRessourceEleve& table = *m.B.XiRelationRessourceEleve();
    // A student of the test's own, not made by the creation test, so the modification does not
    // work on him.
    const uint32_t temoin = m.F.Eleve(QStringLiteral("Témoin"));
    // The first mark: the ident given to a membership made just before the run.
    const uint32_t identAvant = table.Get(m.F.Inscrire(temoin, m.F.Classe6A)).Ident;
    const uint32_t appartenances = table.NombreArticles();
    EXPECT_EQ(TMondeRelations::Executer(modification), TypeCptrTestDeCharge::eCTDC_Ok)
        << modification->GetCptrDetails().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(table.NombreArticles(), appartenances);
    // The second mark. If the first ident was 7, this one must be 8; a single insertion during the
    // run would have used up 8, even once withdrawn, and this one would read 9.
    EXPECT_EQ(table.Get(m.F.Inscrire(temoin, m.F.Classe6B)).Ident, identAvant + 1);
}

TEST(TestsChargeEntites, QuaranteDonnentQuatreCentsCoursComplets)
{
    TMondeRelations m;
    m.Testeur.NbreEntites = 40;
    // This first test runs before its prerequisites exist, and its verdict is not looked at, only
    // the number of courses.
    const IPtr<ITestDeCharge> cours = m.Test<TTestDeChargeCreationCours>();
    const uint32_t avant = m.B.XiCours()->NombreArticles();
    // Without created subjects, classes and teachers, no course.
    TMondeRelations::Executer(cours);
    EXPECT_EQ(m.B.XiCours()->NombreArticles(), avant);

    // The three creations a course draws from. They are registered with the same runner, which is
    // where the course creation finds their results.
    for (const IPtr<ITestDeCharge>& t : {m.Test<TTestDeChargeCreationMatieres>(), m.Test<TTestDeChargeCreationClasses>(),
                                         m.Test<TTestDeChargeCreationProfesseurs>()})
        ASSERT_EQ(TMondeRelations::Executer(t), TypeCptrTestDeCharge::eCTDC_Ok);
    // A new test object, so the failed first run leaves nothing in the verdict and the list read
    // below.
    const IPtr<ITestDeCharge> cours2 = m.Test<TTestDeChargeCreationCours>();
    // Already right before the run: 40 asked, multiplied by ten.
    EXPECT_EQ(cours2->GetDescriptif(), QStringLiteral("Création de 400 cours "));
    EXPECT_EQ(TMondeRelations::Executer(cours2), TypeCptrTestDeCharge::eCTDC_Ok);
    const TListeIdentsTraites crees = cours2->GetListeDesTraites();
    // An assertion that stops the test: the loop below would prove nothing on a short list.
    ASSERT_EQ(crees.size(), 400);
    EXPECT_EQ(m.B.XiCours()->NombreArticles(), avant + 400);
    const TListeIdentsTraites classesCreees =
        m.Testeur.GetTest(QStringLiteral("TTestDeChargeCreationClasses"))->GetListeDesTraites();
    // A set, as each class met in the 400 courses is looked up in it.
    const std::set<uint32_t> classes(classesCreees.begin(), classesCreees.end());
    int32_t incomplets = 0;
    for (const uint32_t ident : crees) {
        // The list keeps idents, while the tables are read by article number, hence the
        // conversion.
        const uint32_t n = m.B.XiCours()->IdentEnNumero(ident);
        bool classe = false, professeur = false;
        // The course itself carries its subject; its class and teacher are reached through the
        // relations of the course, each giving a resource number.
        for (const uint32_t r : m.B.XiRelationCours()->NumerosArticlesDeCoursNumero(n)) {
            const TypeRessource res = m.B.XiRessource()->Get(m.B.XiRelationCours()->Get(r).NumeroRessource);
            // The class must be one of those the creation test made, recognised by its ident. For
            // the teacher, the kind is enough.
            classe = classe || (res.Genre == TypeGenreRessource::Classe && classes.count(res.Ident) != 0);
            professeur = professeur || res.Genre == TypeGenreRessource::Professeur;
        }
        // One missing element is enough: a course with its subject and class but no teacher adds
        // 1.
        incomplets += (m.B.XiCours()->Get(n).NumeroMatiere != 0 && classe && professeur) ? 0 : 1;
    }
    // Checked once as a total, so a general failure gives one message instead of 400.
    EXPECT_EQ(incomplets, 0);
}

TEST(TestsChargeEntites, LaSuppressionDesSousFamillesEmporteLeursFamilles)
{
    TMondeVide m;
    m.Testeur.NbreEntites = 4;
    const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationSousFamilles>();
    const IPtr<ITestDeCharge> suppression = m.Test<TTestDeChargeSuppressionSousFamillesCrees>();
    // The families are counted rather than the sub-families, as they are the side effect examined
    // here.
    const uint32_t familles = m.B.XiFamille()->NombreArticles();
    ASSERT_EQ(TMondeVide::Executer(creation), TypeCptrTestDeCharge::eCTDC_Ok);
    // Each sub-family came with a family of its own: 4 asked, 4 families more.
    EXPECT_EQ(m.B.XiFamille()->NombreArticles(), familles + 4);
    EXPECT_EQ(TMondeVide::Executer(suppression), TypeCptrTestDeCharge::eCTDC_Ok);
    // The deletion test is given sub-families alone, yet the families made with them must be gone
    // too.
    EXPECT_EQ(m.B.XiFamille()->NombreArticles(), familles);
}

TEST(TestsChargeEntites, UnJourFerieRefuseNeLaisseAucuneLigneDatee)
{
    // Recognises a date by its shape, such as 14/07/2024, without checking that the day exists.
    const QRegularExpression date(QStringLiteral("\\d{2}/\\d{2}/\\d{4}"));
    // Counts the detail lines with at least one date; a line with both a start and an end counts
    // once.
    const auto lignesDatees = [&](const IPtr<ITestDeCharge>& ATest) {
        int32_t n = 0;
        for (const QString& ligne : ATest->GetCptrDetails())
            n += ligne.contains(date) ? 1 : 0;
        return n;
    };
    {
        // An accepted holiday's line reads its dates.
        TMondeVide m;
        m.Testeur.NbreEntites = 1;
        const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationJoursFeries>();
        EXPECT_EQ(TMondeVide::Executer(creation), TypeCptrTestDeCharge::eCTDC_Ok);
        // The counter-check of the zero expected at the end: it shows that the expression does
        // match the line of an accepted holiday.
        EXPECT_EQ(lignesDatees(creation), 1) << creation->GetCptrDetails().join(QLatin1Char('|')).toStdString();
    }
    // The first world lives in an inner block, so it is gone before this one is built; both use
    // the base of rank 0 and reset the process state.
    TMondeVide m;
    const IPtr<TJoursFeriesRefusesEssai> refus = CreerPartage<TJoursFeriesRefusesEssai>();
    // Registered in the list the base already holds, so it must be done before the run: the
    // creation test then obtains this service instead of the local one.
    test::EnregistrerService<IServiceJourFerie>(*m.Services, refus);
    m.Testeur.NbreEntites = 3;
    const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationJoursFeries>();
    const uint32_t avant = m.B.XiJourFerie()->NombreArticles();
    TMondeVide::Executer(creation);
    // One call per iteration: the requests did reach the service, and the missing lines are due to
    // its refusal.
    EXPECT_EQ(refus->Appels, 3);
    EXPECT_EQ(m.B.XiJourFerie()->NombreArticles(), avant);
    // Number 0 stands for no holiday, so no line may announce dates for it.
    EXPECT_EQ(lignesDatees(creation), 0) << creation->GetCptrDetails().join(QLatin1Char('|')).toStdString();
}

TEST(TestsChargeEntites, UneSeuleMatiereDonneLaPaireUnUn)
{
    TMondeVide m;
    // The base starts with its single subject; with more, the pair drawn would not be known in
    // advance.
    ASSERT_EQ(m.B.XiMatiere()->NombreArticles(), 1u);
    m.Testeur.NbreEntites = 1;
    const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationIncompatibiliteMatieres>();
    TMondeVide::Executer(creation);
    // Stops the test when no relation was made, as article 1 is read just after.
    ASSERT_EQ(m.B.XiRelationMatieres()->NombreArticles(), 1u) << creation->GetCptrDetails().join(QLatin1Char('|')).toStdString();
    const TypeRelationMatieres paire = m.B.XiRelationMatieres()->Get(1);
    // With one subject, both sides of the pair can only be number 1: the subject is set against
    // itself, and the relation is still stored.
    EXPECT_EQ(paire.NumeroMatiere1, 1u);
    EXPECT_EQ(paire.NumeroMatiere2, 1u);
}

TEST(TestsChargeEntites, UnSeulSiteDonneLeTrajetDeUnAUn)
{
    TMondeVide m;
    // Starting from no site, the one created below is sure to be number 1 and alone.
    ASSERT_EQ(m.B.XiSite()->NombreArticles(), 0u);
    m.Testeur.NbreEntites = 1;
    const IPtr<ITestDeCharge> creation = m.Test<TTestDeChargeCreationSite>();
    const IPtr<ITestDeCharge> modification = m.Test<TTestDeChargeModificationSitesCrees>();
    ASSERT_EQ(TMondeVide::Executer(creation), TypeCptrTestDeCharge::eCTDC_Ok);
    // A second site would offer a real travel to change and take the case away.
    ASSERT_EQ(m.B.XiSite()->NombreArticles(), 1u);
    EXPECT_EQ(TMondeVide::Executer(modification), TypeCptrTestDeCharge::eCTDC_Ok)
        << modification->GetCptrDetails().join(QLatin1Char('|')).toStdString();
    // The sites' own settings were written; the travel from site 1 to itself is none the table
    // holds, so no travel was changed.
    EXPECT_EQ(m.B.XiTrajetSite()->NumeroArticleDeSiteAEtSiteB(1, 1), 0u);
    // The table must be empty altogether, so no travel was stored under another pair either.
    EXPECT_EQ(m.B.XiTrajetSite()->NombreArticles(), 0u);
}

} // namespace

// The selection commands of the resource lists over a scripted world: what each asks, which
// resources it sends to the service, and what the user is told.

#include "screens/listes/edition/CommandesSelectionRessources.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/LectureEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace orv {
namespace {

using C = TypeChampCommandeSelection;

// Drives the selection commands without dialogs or services: a test fills the public fields with
// resources, rights and scripted answers, runs one command, then reads Journal, where the dialogs,
// service calls, re-sorts, refreshes and messages leave one line each in call order. An exact
// comparison of Journal therefore also checks the order of steps and that nothing else was
// recorded. The password, password-length and site inputs and the waiting wrapper leave no line,
// so an empty Journal does not prove that they were not called. Fields keep their values between
// calls; a test that runs several cases has to reset what the next one depends on.
class TMondeCommandesEssai : public IMondeCommandesSelection
{
public:
    TypeGenreListe Genre = TypeGenreListe::GL_Salle;
    std::map<uint32_t, TypeRessource> Ressources;
    // Filled by Salle and Ressource as they create resources; tests assign it directly when the
    // selection must differ from what they created.
    std::vector<uint32_t> Selection;
    std::map<uint32_t, uint32_t> Groupes;
    std::vector<uint32_t> Protegees;
    // Numbers that Modifier refuses, and only when they are among the resources sent. The password
    // and link services do not look at it.
    std::vector<uint32_t> RefusService;
    // The reason the service gives with its refusals (none: it gives none).
    QString RaisonService;
    // An empty RaisonService gives a success status, which is how a refusal record says that
    // resources were refused without a reason.
    TStatut Raison() const { return RaisonService.isEmpty() ? TStatut::Succes() : TStatut::Echec(RaisonService); }
    TypeGenreRessource GenreCourant = TypeGenreRessource::Salle;
    bool DroitTD = true;
    bool DroitProf = true;
    // The default 0 is below the accepted verdict of 5 in the limits, so rooms pass the room-count
    // check unless a test raises it.
    int32_t Verdict = 0;
    // 0 means that no password length is set, which makes the default minimum of 8 apply.
    int32_t Longueur = 0;
    // What the generator claims to have processed, whatever it was sent; a value below the number
    // of resources sent simulates a partial failure.
    uint32_t Traitees = 0;
    // Scripted inputs.
    std::optional<int32_t> Nombre;
    // A row counted from 0, -1 for no row, or no value for a dialog that was closed.
    std::optional<int32_t> Choix;
    std::optional<QString> MotDePasse;
    std::optional<int32_t> LongueurChoisie;
    std::optional<uint32_t> Site;
    std::optional<uint32_t> Civilite;
    // What happened.
    QStringList Journal;
    QStringList Lignes;
    // The upper bound passed to the last number input; -1 shows that none has been asked for yet.
    int32_t Max = -1;
    bool AvecListe = true;
    bool RefusLiens = false;
    bool LeveEnseignees = false;
    std::string MessageLeve = "service";
    int32_t CoursFiche = 0;

    TypeGenreListe GenreListe() override { return Genre; }
    std::vector<uint32_t> RessourcesSelectionnees() override { return Selection; }
    bool LireRessource(uint32_t ARessource, TypeRessource& ALu) override
    {
        return test::LireDans(Ressources, ARessource, ALu);
    }
    // The map's operator[] adds an empty resource for an unknown number, so a test should create
    // each resource whose name may be asked.
    QString NomRessource(uint32_t ARessource) override { return Ressources[ARessource].Nom; }
    TypeGenreRessource GenreRessourceCourante() override { return GenreCourant; }
    bool Droit(TypeDroitCommandeSelection ADroit) override
    {
        // The teacher right has its own switch; DroitTD answers for both of the other rights,
        // groups and diplomas alike.
        return ADroit == TypeDroitCommandeSelection::ModificationDeProf ? DroitProf : DroitTD;
    }
    bool Protegee(uint32_t ARessource) override
    {
        return std::find(Protegees.begin(), Protegees.end(), ARessource) != Protegees.end();
    }
    // Looks the room up before indexing, so that a room without a group answers 0 and Groupes is
    // not enlarged by the question.
    uint32_t GroupeDeSalle(uint32_t ASalle) override { return Groupes.count(ASalle) ? Groupes[ASalle] : 0; }
    int32_t VerifierNombreSalles(uint32_t, uint32_t) override { return Verdict; }
    // These four settings agree with each other: 5 open days of 20 places make the 100 places of
    // the week, and at 2 places per hour that is 10 hours a day and 50 a week. The expected row
    // counts and bounds below depend on them.
    uint32_t PlacesParJour() override { return 20; }
    uint32_t PlacesParSemaine() override { return 100; }
    uint32_t PlacesParHeure() override { return 2; }
    uint32_t JoursOuvres() override { return 5; }
    int32_t LongueurMotDePasse() override { return Longueur; }
    // Only records the call: Longueur keeps its scripted value, so a later read does not see the
    // new length.
    void DefinirLongueurMotDePasse(int32_t ALongueur) override { Journal << QStringLiteral("longueur %1").arg(ALongueur); }
    std::optional<int32_t> Choisir(const QString&, const QStringList& ALignes) override
    {
        // The rows are kept and the line is written before answering, so a dialog closed without a
        // choice can still be checked.
        Lignes = ALignes;
        Journal << QStringLiteral("choix");
        return Choix;
    }
    std::optional<int32_t> SaisirNombre(const QString&, const QString&, int32_t, int32_t, int32_t AMax) override
    {
        // The answer is not clamped to the bounds; a test can return 200 where the maximum is 5
        // and look at the bound alone.
        Max = AMax;
        Journal << QStringLiteral("saisie");
        return Nombre;
    }
    std::optional<QString> SaisirMotDePasse(const QString&, const QString&, int32_t) override { return MotDePasse; }
    std::optional<int32_t> ChoisirLongueurMotDePasse(int32_t) override { return LongueurChoisie; }
    std::optional<uint32_t> ChoisirSite() override { return Site; }
    std::optional<uint32_t> ChoisirCivilite() override
    {
        Journal << QStringLiteral("civilites");
        return Civilite;
    }
    QString TexteDuree(uint32_t APlaces) override { return QString::number(APlaces); }
    // The title is dropped; only the text of the message can be checked.
    void Informer(const QString& AMessage, const QString&) override { Journal << QStringLiteral("info ") + AMessage; }
    // Runs the action at once and on the same thread, so what it records falls between the lines
    // written before and after the wait.
    void ExecuterAvecAttente(const QString&, const std::function<void()>& AAction) override { AAction(); }
    TRefusCommandeSelection Modifier(C AChamp, const std::vector<uint32_t>& ARessources, uint32_t AValeur) override
    {
        QStringList r;
        for (uint32_t n : ARessources)
            r << QString::number(n);
        // Written as field number, resources in the order sent, then value: rooms 1 and 3 set to 3
        // rooms give "service 1 [1,3] 3", NombreSalles being the second enumerator.
        Journal << QStringLiteral("service %1 [%2] %3").arg(int(AChamp)).arg(r.join(',')).arg(AValeur);
        std::vector<uint32_t> refus;
        for (uint32_t n : ARessources)
            if (std::find(RefusService.begin(), RefusService.end(), n) != RefusService.end())
                refus.push_back(n);
        // A reason accompanies only an actual refusal; with nothing refused the status is a
        // success even if RaisonService is set.
        return {refus, refus.empty() ? TStatut::Succes() : Raison()};
    }
    TRefusCommandeSelection ModifierMotDePasse(const std::vector<uint32_t>& ARessources, const QString& AMotDePasse) override
    {
        // Records how many resources were sent, not which ones, and refuses none.
        Journal << QStringLiteral("mot de passe %1 %2").arg(ARessources.size()).arg(AMotDePasse);
        return {};
    }
    uint32_t GenererMotsDePasse(const std::vector<uint32_t>&, int32_t ALongueur) override
    {
        Journal << QStringLiteral("generer %1").arg(ALongueur);
        return Traitees;
    }
    std::vector<std::pair<uint32_t, QString>> Calendriers() override
    {
        // The numbers 4 and 9 differ from the rows 0 and 1 on purpose of the check: sending the
        // row instead of the calendar's number would show in the journal.
        return {{4, QStringLiteral("Annuel")}, {9, QStringLiteral("Semestre 2")}};
    }
    bool ChoisirFamilles() override
    {
        Journal << QStringLiteral("familles");
        // Answers as if the dialog was not validated, so the "lignes" expected after "familles"
        // shows that the rows are refreshed in that case too.
        return false;
    }
    TRefusCommandeSelection ModifierLiensSelonEleves(const std::vector<uint32_t>& AClasses, bool AAvecEleves) override
    {
        QStringList r;
        for (uint32_t n : AClasses)
            r << QString::number(n);
        Journal << QStringLiteral("liens [%1] %2").arg(r.join(',')).arg(AAvecEleves);
        // All or nothing: when RefusLiens is set, the classes sent are all refused, with the
        // reason Raison gives.
        return RefusLiens ? TRefusCommandeSelection{AClasses, Raison()} : TRefusCommandeSelection{};
    }
    void ModifierMatieres(const std::vector<uint32_t>& AProfesseurs) override
    {
        Journal << QStringLiteral("matieres %1").arg(AProfesseurs.size());
    }
    TStatut AffecterMatieresEnseignees(const std::vector<uint32_t>& AProfesseurs) override
    {
        Journal << QStringLiteral("enseignees %1").arg(AProfesseurs.size());
        // Raised after the call is recorded, so the journal shows that the service was reached
        // before it failed.
        if (LeveEnseignees)
            throw std::runtime_error(MessageLeve);
        return TStatut::Succes();
    }
    void Retrier(C AChamp) override { Journal << QStringLiteral("tri %1").arg(int(AChamp)); }
    void ActualiserLignes() override { Journal << QStringLiteral("lignes"); }
    bool AffichageAvecListe() override { return AvecListe; }
    void RafraichirAffichage() override { Journal << QStringLiteral("affichage"); }
    int32_t NombreCoursFicheCours() override { return CoursFiche; }
    void ActualiserRubriquesFicheCours() override { Journal << QStringLiteral("fiche"); }

    void Salle(uint32_t ANumero, const QString& ANom, uint32_t ANombre = 1)
    {
        Ressource(ANumero, ANom, TypeGenreRessource::Salle).NombreSalles = ANombre;
    }
    // Creates or overwrites the resource and also appends it to the selection, without looking for
    // duplicates: calling it twice for one number selects it twice unless Selection is cleared in
    // between. The reference stays valid while other resources are added, since a std::map does
    // not move its elements.
    TypeRessource& Ressource(uint32_t ANumero, const QString& ANom, TypeGenreRessource AGenre)
    {
        TypeRessource& r = Ressources[ANumero];
        r.Genre = AGenre;
        r.Nom = ANom;
        Selection.push_back(ANumero);
        return r;
    }
};

class CommandesSelection : public ::testing::Test
{
protected:
    CommandesSelection()
    {
        // Short texts stand for the real messages so that journals stay readable; the %d marks are
        // where the commands put their numbers. EXPECT is used because the ASSERT macros return
        // from the function and cannot be used in a constructor.
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("EcrProfMotDePasseMini"), QStringLiteral("min %d")},
                                         {QStringLiteral("EcrRessoEchecGenerationAutoMotDePasse"),
                                          QStringLiteral("echec %d sur %d")},
                                         {QStringLiteral("EcrRessoSalleNonModifiable"), QStringLiteral("refus")},
                                         {QStringLiteral("EcrRessoValeurSaisieSupZero"), QStringLiteral("zero")},
                                         {QStringLiteral("EcrRessoUneFamilleNonModifiable"), QStringLiteral("une")},
                                         {QStringLiteral("EcrRessoDesFamillesNonModifiables"), QStringLiteral("des")},
                                         {QStringLiteral("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                                          QStringLiteral("droits")}}));
    }
    test::TTraductionsEssai Traductions;
    TMondeCommandesEssai M;
};

TEST_F(CommandesSelection, MaximumHebdomadaireUneLigneParHeureEtLaDerniereEnvoieToutesLesPlaces)
{
    // The weekly dialog has a row for zero plus one per hour: 100 / 2 + 1 = 51. The daily one goes
    // by place instead, 20 + 1 = 21.
    EXPECT_EQ(NombreLignesMaxHeures(false, 20, 100, 2), 51);
    EXPECT_EQ(NombreLignesMaxHeures(true, 20, 100, 2), 21);
    EXPECT_EQ(PlacesMaxHeuresDeLigne(false, 1, 2), 0u);
    // Rows count from 1 here, and the first stands for 0 places, so row 51 gives (51 - 1) * 2 =
    // 100.
    EXPECT_EQ(PlacesMaxHeuresDeLigne(false, 51, 2), 100u);
    M.Salle(1, QStringLiteral("A"));
    // The dialog answers from 0 while the conversion counts from 1: answer 50 is row 51, hence the
    // 100 places expected from the service.
    M.Choix = 50;
    AffecterMaxHeuresSelection(M, false);
    EXPECT_EQ(M.Lignes.size(), 51);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("service %1 [1] 100").arg(int(C::MaxHeuresHebdo))));
}

TEST_F(CommandesSelection, PresenceMaximumBorneeEtReserveeAuxProfesseurs)
{
    TypeRessource prof;
    prof.Genre = TypeGenreRessource::Professeur;
    M.Ressources[7] = prof;
    M.Selection = {7};
    M.Nombre = 200;
    const struct
    {
        C Champ;
        // 364 comes from the limits, 5 from the open days of the week, and 10 from two half-days
        // for each of those 5 days. As the three differ, a bound left from the previous case
        // cannot pass for the next.
        int32_t Max;
    } cas[] = {{C::JoursParAnMaximum, 364}, {C::JoursParSemaineMaximum, 5}, {C::DemiJoursParSemaineMaximum, 10}};
    for (const auto& c : cas) {
        AffecterPresenceMaximumSelection(M, c.Champ);
        EXPECT_EQ(M.Max, c.Max) << int(c.Champ);
    }
    // Without the right, nothing is asked.
    M.DroitProf = false;
    // The earlier cases wrote "saisie" lines, which would make the check below fail if they
    // stayed.
    M.Journal.clear();
    AffecterPresenceMaximumSelection(M, C::JoursParAnMaximum);
    EXPECT_FALSE(M.Journal.contains(QStringLiteral("saisie")));
}

TEST_F(CommandesSelection, MotDePasseTropCourtRefuseAvecLeMinimum)
{
    M.Salle(1, QStringLiteral("A"));
    const struct
    {
        int32_t Parametre;
        const char* Texte;
        bool Refuse;
        const char* Message;
    } cas[] = {{0, "1234567", true, "info min 8"}, {0, "12345678", false, ""}, {10, "123456789", true, "info min 10"}};
    for (const auto& c : cas) {
        M.Journal.clear();
        M.Longueur = c.Parametre;
        M.MotDePasse = QString::fromLatin1(c.Texte);
        AffecterMotDePasseSelection(M);
        // A refusal compares the whole journal, which proves that the password was not sent; an
        // accepted one only looks for the service call among the other lines.
        if (c.Refuse)
            EXPECT_EQ(M.Journal, QStringList({QString::fromLatin1(c.Message)})) << c.Texte;
        else
            EXPECT_TRUE(M.Journal.contains(QStringLiteral("mot de passe 1 ") + c.Texte));
    }
}

TEST_F(CommandesSelection, MotsDePasseGeneresEnPartieSignalesEchouesSurEnvoyes)
{
    M.Salle(1, QStringLiteral("A"));
    M.Salle(2, QStringLiteral("B"));
    M.Salle(3, QStringLiteral("C"));
    M.LongueurChoisie = 10;
    // One resource processed out of three sent: the message must give 3 - 1 = 2 failures, over the
    // 3 sent and not over the 1 that succeeded.
    M.Traitees = 1;
    GenererMotsDePasseSelection(M);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("longueur 10")));
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("info echec 2 sur 3")));
}

TEST_F(CommandesSelection, NombreDeSallesRefusesEtSelectionVide)
{
    // No selected room: no dialog.
    AffecterNombreSallesSelection(M);
    // The number input writes "saisie" when it is called, so an empty journal shows that the
    // dialog did not open.
    EXPECT_TRUE(M.Journal.isEmpty());
    M.Salle(1, QStringLiteral("A"));
    M.Salle(2, QStringLiteral("B"));
    M.Nombre = 0;
    AffecterNombreSallesSelection(M);
    // Zero is turned down after the input, without a service call, yet the rows are still
    // refreshed.
    EXPECT_EQ(M.Journal, QStringList({"saisie", "info zero", "lignes"}));
    // A protected room and one the service refuses are named once; the other changes.
    M.Salle(3, QStringLiteral("C"));
    M.Journal.clear();
    M.Nombre = 3;
    M.Protegees = {2};
    M.RefusService = {3};
    AffecterNombreSallesSelection(M);
    // Room 2 is protected and dropped before the call, while room 3 is sent and refused by the
    // service. The two kinds of refusal meet in a single message, shown last.
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("service %1 [1,3] 3").arg(int(C::NombreSalles))));
    EXPECT_EQ(M.Journal.last(), QStringLiteral("info refus\nB, C"));
    // The service's reason, when it gives one, follows the names, once.
    M.Journal.clear();
    M.RaisonService = QStringLiteral("Droits insuffisants");
    AffecterNombreSallesSelection(M);
    EXPECT_EQ(M.Journal.last(), QStringLiteral("info refus\nB, C\nDroits insuffisants"));
    EXPECT_EQ(M.Journal.filter(QStringLiteral("info ")).size(), 1);
    M.RaisonService.clear();
}

TEST_F(CommandesSelection, SiteDesSallesMembresSeulesNEnvoieRien)
{
    M.Salle(1, QStringLiteral("Labo 1"));
    M.Salle(2, QStringLiteral("Labo 2"));
    M.Groupes = {{1, 9}, {2, 9}};
    M.Site = 4;
    AffecterSiteSallesSelection(M);
    // Both rooms belong to group 9, so neither is sent and no re-sort, refresh or message follows,
    // even though a site was scripted.
    EXPECT_TRUE(M.Journal.isEmpty());
    M.Salle(3, QStringLiteral("Amphi"));
    AffecterSiteSallesSelection(M);
    // Only room 3, which has no group, goes to the service; the two group members are left out
    // silently.
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("service %1 [3] 4").arg(int(C::Site))));
}

TEST_F(CommandesSelection, EffectifAvertitDesDroitsEtContinue)
{
    M.Genre = TypeGenreListe::GL_Classe;
    TypeRessource td;
    td.Genre = TypeGenreRessource::TD;
    td.Nom = QStringLiteral("G1");
    M.Ressources[5] = td;
    M.Selection = {5};
    // The warning depends on the genre of the current resource, which is scripted apart from the
    // selection, together with the missing right set below.
    M.GenreCourant = TypeGenreRessource::TD;
    M.DroitTD = false;
    M.Nombre = 24;
    AffecterEffectifSelection(M, M.Selection);
    // The warning comes after the input and before the service call, and does not stop it: the
    // value 24 is still sent.
    EXPECT_EQ(M.Journal, QStringList({"saisie", "info droits", QStringLiteral("service %1 [5] 24").arg(int(C::Effectif)),
                                      QStringLiteral("tri %1").arg(int(C::Effectif)), "lignes"}));
    // In the group list only groups count: none left, no dialog.
    M.Genre = TypeGenreListe::GL_Groupe;
    M.Journal.clear();
    AffecterEffectifSelection(M, M.Selection);
    EXPECT_TRUE(M.Journal.isEmpty());
}

TEST_F(CommandesSelection, CalendrierChoisiDansLOrdreDeLaTableEtEnvoyeAvecAttente)
{
    M.Salle(1, QStringLiteral("A"));
    M.Salle(2, QStringLiteral("B"));
    M.RefusService = {2};
    const struct
    {
        std::optional<int32_t> Choix;
        QStringList Journal;
    } cas[] = {
        // Closed without validation: nothing.
        {std::nullopt, {"choix"}},
        // Validated without a row: the rights are told, nothing is sent.
        {-1, {"choix"}},
        // The second calendar of the table's order; the refused room is named.
        {1,
         {"choix", QStringLiteral("service %1 [1,2] 9").arg(int(C::Calendrier)),
          QStringLiteral("tri %1").arg(int(C::Calendrier)), "lignes", "info refus\nB"}},
    };
    for (const auto& c : cas) {
        M.Journal.clear();
        M.Choix = c.Choix;
        AffecterCalendrierSelection(M);
        // The label -2 for a closed dialog keeps that case apart from the -1 of a dialog without a
        // row.
        EXPECT_EQ(M.Journal, c.Journal) << c.Choix.value_or(-2);
        EXPECT_EQ(M.Lignes, QStringList({"Annuel", "Semestre 2"}));
    }
    // The course sheet's rubrics are made again only when it holds exactly one course.
    M.Choix = 0;
    // Row 0 picks calendar 4, and the service still refuses room 2, so one room changes in each
    // turn and only the number of courses varies.
    for (const int32_t cours : {0, 1, 2}) {
        M.CoursFiche = cours;
        M.Journal.clear();
        AffecterCalendrierSelection(M);
        EXPECT_EQ(M.Journal.contains(QStringLiteral("fiche")), cours == 1) << cours;
    }
}

TEST_F(CommandesSelection, CiviliteEnvoyeeAuxSeulsProfesseursEtRefusNommes)
{
    M.Genre = TypeGenreListe::GL_Professeur;
    M.Ressource(3, QStringLiteral("DUPONT"), TypeGenreRessource::Professeur);
    M.Salle(4, QStringLiteral("S1"));
    M.Ressource(5, QStringLiteral("MARTIN"), TypeGenreRessource::Professeur);
    M.RefusService = {5};
    const struct
    {
        std::optional<uint32_t> Civilite;
        QStringList Journal;
    } cas[] = {
        // Closed, or validated without a row: nothing sent, no refresh.
        {std::nullopt, {"civilites"}},
        {0u, {"civilites"}},
        // The room of the selection is left out; the teacher the service refused is named.
        {2u,
         {"civilites", QStringLiteral("service %1 [3,5] 2").arg(int(C::Civilite)),
          QStringLiteral("tri %1").arg(int(C::Civilite)), "lignes", "info refus\nMARTIN"}},
    };
    for (const auto& c : cas) {
        M.Journal.clear();
        M.Civilite = c.Civilite;
        AffecterCiviliteSelection(M);
        // 99 labels the closed dialog, because 0 is already the case of a validation without a
        // row.
        EXPECT_EQ(M.Journal, c.Journal) << c.Civilite.value_or(99);
    }
    // A selection without teachers sends nothing.
    M.Selection = {4};
    M.Journal.clear();
    AffecterCiviliteSelection(M);
    // The civility dialog opens before the teachers are filtered, so it is recorded even here; the
    // scripted civility 2 is still in place, and it is the empty filtered selection that prevents
    // the call.
    EXPECT_EQ(M.Journal, QStringList({"civilites"}));
}

TEST_F(CommandesSelection, FamilleRefuseeQuandToutesLesSallesSontProtegees)
{
    const struct
    {
        TypeGenreListe Liste;
        std::vector<uint32_t> Protegees;
        QStringList Journal;
    } cas[] = {
        {TypeGenreListe::GL_Salle, {1}, {"info une"}},
        {TypeGenreListe::GL_Salle, {1, 2}, {"info des"}},
        // One room free: the chooser opens (it leaves the protected one out itself).
        {TypeGenreListe::GL_Salle, {2}, {"familles", "lignes"}},
        // Protection only stops the room list.
        {TypeGenreListe::GL_Professeur, {1, 2}, {"familles", "lignes"}},
    };
    for (const auto& c : cas) {
        // Salle appends to the selection, so without this the rooms of earlier cases would be
        // selected again and change which message is expected.
        M.Selection.clear();
        M.Salle(1, QStringLiteral("A"));
        // Room 2 is selected only in the cases that protect it. The first case thus has one
        // selected room, protected, for the singular message; the second has two for the plural;
        // in the third room 1 remains free.
        if (c.Protegees.size() == 2 || c.Protegees == std::vector<uint32_t>{2})
            M.Salle(2, QStringLiteral("B"));
        M.Genre = c.Liste;
        M.Protegees = c.Protegees;
        M.Journal.clear();
        AffecterFamilleSelection(M);
        EXPECT_EQ(M.Journal, c.Journal) << int(c.Liste) << " " << c.Protegees.size();
    }
}

TEST_F(CommandesSelection, LiensDesClassesSeulementEtRefusNommes)
{
    M.Genre = TypeGenreListe::GL_Classe;
    M.Ressource(3, QStringLiteral("2nde A"), TypeGenreRessource::Classe);
    M.Ressource(4, QStringLiteral("G1"), TypeGenreRessource::TD);
    M.Ressource(5, QStringLiteral("2nde B"), TypeGenreRessource::Classe);
    PrendreEnCompteElevesSelection(M, true);
    // Group 4 is left out because only classes have these links; the final 1 or 0 is the choice
    // with or without students.
    EXPECT_EQ(M.Journal, QStringList({"liens [3,5] 1", "lignes"}));
    // A refusal (a base not managed by students) names the classes that kept their links.
    M.Journal.clear();
    M.RefusLiens = true;
    PrendreEnCompteElevesSelection(M, false);
    // The rows are refreshed before the refusal is shown, and no reason line follows the names
    // since RaisonService is empty.
    EXPECT_EQ(M.Journal, QStringList({"liens [3,5] 0", "lignes", "info refus\n2nde A, 2nde B"}));
    // No class selected: the rows are refreshed all the same.
    M.Selection = {4};
    M.Journal.clear();
    PrendreEnCompteElevesSelection(M, true);
    EXPECT_EQ(M.Journal, QStringList({"lignes"}));
}

TEST_F(CommandesSelection, MatieresDesProfesseursRafraichissentLAffichageAvecListe)
{
    M.Genre = TypeGenreListe::GL_Professeur;
    M.Ressource(1, QStringLiteral("Durand"), TypeGenreRessource::Professeur);
    M.Ressource(2, QStringLiteral("Martin"), TypeGenreRessource::Professeur);
    const struct
    {
        bool Enseignees;
        bool AvecListe;
        bool Leve;
        std::string MessageLeve;
        // Without a primary list neither the rows nor the display are refreshed. When the service
        // raises, the command catches the exception, still refreshes, then names the teachers it
        // had sent, as an exception does not tell which ones failed.
        QStringList Journal;
    } cas[] = {
        {false, true, false, "", {"matieres 2", "lignes", "affichage"}},
        {false, false, false, "", {"matieres 2"}},
        {true, true, false, "", {"enseignees 2", "lignes", "affichage"}},
        // A failing service's teachers are named, then what it raised.
        {true, true, true, "service", {"enseignees 2", "lignes", "affichage", "info refus\nDurand, Martin\nservice"}},
        // An exception without a text still gives the teachers a reason.
        {true, true, true, "",
         {"enseignees 2", "lignes", "affichage",
          "info refus\nDurand, Martin\nL'opération a échoué sans donner de raison."}},
    };
    for (const auto& c : cas) {
        M.Journal.clear();
        // The scripted fields are all set again in each turn, so a failure or a missing list from
        // one case does not carry over to the next.
        M.AvecListe = c.AvecListe;
        M.LeveEnseignees = c.Leve;
        M.MessageLeve = c.MessageLeve;
        if (c.Enseignees)
            AffecterMatieresEnseigneesSelection(M);
        else
            ModifierMatieresProfesseursSelectionnes(M);
        EXPECT_EQ(M.Journal, c.Journal) << c.Enseignees << c.AvecListe << c.Leve;
    }
}

} // namespace
} // namespace orv

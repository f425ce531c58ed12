/*
 * Hand-built bytes of a chosen version go into a test base, and the tests then check the rows, the
 * errors and the dropping reasons that come out. Most tests create the referenced rows first,
 * write their idents into the bytes, read with LireArticles, then look at the tables by number.
 * Where an answered old request is read, the test service must be declared beforehand, because the
 * history is created through it. The grid conversion state is shared between tests, so the fixture
 * resets it around each one. Other tests call the grid translation or the converter directly, and
 * the last one writes current rows and reads them back.
 */
#include "storage/reservations/ConvertionDemandeReservationAvant900.h"
#include "storage/reservations/NetDemandeReservation.h"
#include "storage/reservations/NetRelationsDemandeReservation.h"

#include "timetable/grille/ConversionGrille.h"
#include "core/serialisation/DictionnaireConvertisseurs.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/testing/BasePublicationEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv;
using namespace orv::test;

namespace {

// A null error gives a null QString, so comparing the result with QString() is how the tests say
// that a read succeeded, and a failure prints the message itself.
QString TexteErreurDemandes(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

// The same list serves every version: a table that the version does not have is simply absent from
// the base. Histories stand before the requests that refer to them, and the relations come after
// both.
std::vector<TypeEnregistrementNetXi> TablesDemandes()
{
    return {EnregistrementDemandeReservationHistoriqueCours(),
            EnregistrementDemandeReservation(),
            EnregistrementRelationDemandeReservationSalleInitiale(),
            EnregistrementRelationDemandeReservationDestinataire(),
            EnregistrementRelationDemandeReservationRelationCours(),
            EnregistrementRelationDemandeReservationSousFamille(),
            EnregistrementRelationDemandeReservationHistoriqueCoursRessource()};
}

// The booking-request service over the tables: histories created in the table, history
// resources recorded.
class TServiceDemandeReservationEssai : public TObjetInterfacable, public virtual IServiceDemandeReservation
{
public:
    // The base is held by plain pointer and not owned, so it must outlive any call to
    // CreerHistoriqueCours.
    explicit TServiceDemandeReservationEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceDemandeReservation)

    struct TypeRelationHistorique
    {
        // The number of the history in its table, not its ident; it is compared directly with the
        // HistoriqueCours of a request.
        uint32_t Historique;
        uint32_t Ressource;
        // The raw bits of the domain, so that a test can compare them with the value written in
        // the bytes, such as 0x30.
        uint64_t Domaine;
    };

    // Creates a real row, so a test can follow HistoriqueCours from the request to the history and
    // check what was passed. The return value is the number of the new row, which the request then
    // keeps.
    uint32_t CreerHistoriqueCours(uint32_t ADuree, uint32_t ANumeroMatiere, uint32_t ANumeroTypologie,
                                  uint32_t APlace) override
    {
        TypeDemandeReservationHistoriqueCours h;
        // Initialising comes before the assignments, which then replace the initial values with
        // those of the old request.
        FBase->XiDemandeReservationHistoriqueCours()->InitialiserArticle(h);
        h.DureeDemande = ADuree;
        h.NumeroMatiere = ANumeroMatiere;
        h.NumeroTypologie = ANumeroTypologie;
        h.Place = APlace;
        return FBase->XiDemandeReservationHistoriqueCours()->CreerCS(h);
    }
    // Writes nothing to the tables: the call is just noted in Relations, and tests look there for
    // the resources that a conversion attached to a history.
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t ANumeroHistorique, uint32_t ANumeroRessource,
                                                          const TypeDomaine& ADomaine) override
    {
        Relations.push_back({ANumeroHistorique, ANumeroRessource, ADomaine.FValeur});
    }

    // One entry for each call, in call order, so its size also shows that no unexpected relation
    // was created.
    std::vector<TypeRelationHistorique> Relations;

private:
    TBaseXiOV* FBase;
};

class NetDemandesReservation : public ::testing::Test
{
protected:
    // ConversionGrilleHoraire() gives access to one object shared by all tests. Resetting it
    // before and after keeps the old grid set by one test from changing the histories read by
    // another.
    void SetUp() override { ConversionGrilleHoraire().Reinitialiser(); }
    void TearDown() override { ConversionGrilleHoraire().Reinitialiser(); }

    // Must be called before reading old requests that are answered. The returned pointer has the
    // concrete type, so the test can still read Relations after the base has used the service
    // through its interface.
    static IPtr<TServiceDemandeReservationEssai> DeclarerService(TBasePublicationEssai& b)
    {
        IPtr<TServiceDemandeReservationEssai> s = CreerPartage<TServiceDemandeReservationEssai>(b.BaseXi.get());
        b.DeclarerService(IServiceDemandeReservation::IID, static_cast<IServiceDemandeReservation*>(s.get()));
        return s;
    }
    // Returns the number of the resource; bytes need its ident, which Ident() gives.
    static uint32_t CreerRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom)
    {
        TypeRessource r;
        ABase.XiRessource()->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        return ABase.XiRessource()->CreerCS(r);
    }
    // A course with the subject, weighting and type it requires.
    static uint32_t CreerCours(TBaseXiOV& ABase)
    {
        TypeMatiere m;
        ABase.XiMatiere()->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Matière du cours");
        TypePonderation p;
        ABase.XiPonderation()->InitialiserArticle(p);
        p.Valeur = 36000;
        TypeTypologieCours t;
        ABase.XiTypologieCours()->InitialiserArticle(t);
        t.Nom = QStringLiteral("Type du cours");
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        // The three referenced rows are created first, because the course stores their numbers and
        // must have them before its own CreerCS.
        c.NumeroMatiere = ABase.XiMatiere()->CreerCS(m);
        c.NumeroPonderation = ABase.XiPonderation()->CreerCS(p);
        // One weighting serves both fields, so no second row is needed.
        c.NumeroPonderationT2 = c.NumeroPonderation;
        c.NumeroTypologie = ABase.XiTypologieCours()->CreerCS(t);
        return ABase.XiCours()->CreerCS(c);
    }
    // Rows refer to each other by number in memory but by ident in the stored bytes. Every
    // reference put into hand-written bytes has to pass through here.
    static uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->NumeroEnIdent(ANumero); }
    // Null when the version of the base gets no converter, which the version test relies on; other
    // tests assert it before using it.
    static TConvertionDemandeReservationAvant900* Convertisseur(TBasePublicationEssai& b)
    {
        return ConvertionDemandeReservationAvant900(b.Net->Convertisseurs());
    }
};

// An 8.0.4 request (the layout named after 8.5), field by field with its canary.
void AjouterDemandeAvant8_5_0(TOctetsPublication& o, uint32_t AIdent, uint32_t ARessource, uint32_t AEtat,
                              uint32_t ACours, uint32_t AMatiere = 0, uint32_t ATypologie = 0)
{
    // The fixed values are what the tests look for later: duration 3, place 25, the comment "salle
    // TP". The type is written before the subject, the reverse of the parameter order, because the
    // bytes follow the layout. This layout has no requester kind, so the resource ident directly
    // follows the duration.
    o.U32(0x69547241u).U32(AIdent).U32(3).U32(ARessource).U64(0xF).U32(ATypologie).U32(AMatiere).U32(30).U32(0)
        .U32(0).U32(0).U32(25).U32(0).Double(40000).U32(AEtat).Double(40001).U32(0).U32(ACours)
        .Texte(QStringLiteral("salle TP")).Texte(QString()).U32(0);
}

// An 8.0.5 request (before 9.0).
void AjouterDemandeAvant9_0_0(TOctetsPublication& o, uint32_t AIdent, uint32_t ARessource, uint32_t AEtat,
                              uint32_t ACours, uint32_t AMatiere = 0, uint32_t ATypologie = 0)
{
    // Differs from the 8.0.4 bytes by the requester's kind, here 0, written between the duration 2
    // and the requester's ident. The place is 7 and the calendar period 1; a place of 7 found in a
    // history therefore comes from this writer.
    o.U32(0x69547241u).U32(AIdent).U32(2).U32(0).U32(ARessource).U64(0x3).U32(ATypologie).U32(AMatiere).U32(12)
        .U32(0).U32(0).U32(1).U32(7).U32(0).Double(40000).U32(AEtat).Double(40001).U32(0).U32(ACours)
        .Texte(QString()).Texte(QString()).U32(0);
}

// An initial room of 8.0.5, field by field with its canary.
void AjouterSalleAvant9_0_0(TOctetsPublication& o, uint32_t AIdent, uint32_t ADemande, uint32_t ARessource,
                            uint64_t ADomaine, uint8_t AEtat)
{
    // The state takes a single byte at the end, unlike the 32-bit states of the requests, so the
    // next canary follows at once without padding.
    o.U32(0x69547241u).U32(AIdent).U32(ADemande).U32(ARessource).U64(ADomaine).U8(AEtat);
}

// The stored states used in the bytes. A waiting request (0) needs a course to be kept, while a
// validated one (2) is kept without one and receives a history.
constexpr uint32_t Attente = 0;
constexpr uint32_t Validee = 2;

} // namespace

TEST_F(NetDemandesReservation, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();
}

// The layout of the requests by version, the tables that appear with 8.0.99 and 9.0, and the
// converter that bases before 8.0.99 get.
TEST_F(NetDemandesReservation, LaDispositionSuitLaVersion)
{
    struct Cas
    {
        TypeVersion Version;
        const char* Demandes;
        bool Historiques;
        bool RelationsCours;
        bool Convertisseur;
    };
    // The cases stand in pairs on both sides of a limit. Between 8.0.4 and 8.0.5 the request
    // layout alone changes; between 8.0.98 and 8.0.99 the layout changes, the histories appear and
    // the converter goes away. The relation to the courses waits for 9.0.0.
    const Cas cas[] = {
        {V(6, 0, 5), "", false, false, false},
        {V(7, 0, 98), "TNetDemandeReservationAvant8_0_0", false, false, true},
        {V(8, 0, 0), "TNetDemandeReservationAvant8_5_0", false, false, true},
        {V(8, 0, 4), "TNetDemandeReservationAvant8_5_0", false, false, true},
        {V(8, 0, 5), "TNetDemandeReservationAvant9_0_0", false, false, true},
        {V(8, 0, 98), "TNetDemandeReservationAvant9_0_0", false, false, true},
        {V(8, 0, 99), "TNetDemandeReservation", true, false, false},
        {V(9, 0, 0), "TNetDemandeReservation", true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Version.EnChaine(false, 3, QString()).toStdString());
        TBasePublicationEssai b(c.Version, TablesDemandes());
        TNetXi* demandes = b.NetXi(QStringLiteral("DEMRESERVATION"));
        // An absent table is turned into a null name rather than dereferenced, so versions with
        // and without the table pass through the same check.
        EXPECT_EQ(demandes ? demandes->ClassType().Nom() : QString(), QString::fromLatin1(c.Demandes));
        EXPECT_EQ(b.NetXi(QStringLiteral("DEMRESHISTORIQUECOURS")) != nullptr, c.Historiques);
        EXPECT_EQ(b.NetXi(QStringLiteral("RELATIONDEMANDERESERVATIONRELATIONCOURS")) != nullptr, c.RelationsCours);
        EXPECT_EQ(Convertisseur(b) != nullptr, c.Convertisseur);
    }
}

// An 8.0.4 request that was validated gets a course history with its old duration, subject,
// type and place; a waiting one with a course gets none; a waiting one without course is
// dropped, and the reason recorded although no room names it.
TEST_F(NetDemandesReservation, LesAnciennesDemandesRecoiventLeurHistorique)
{
    TBasePublicationEssai b(V(8, 0, 4), TablesDemandes());
    // Needed before the read below, since request 10 is validated and its history is created
    // through this service.
    IPtr<TServiceDemandeReservationEssai> service = DeclarerService(b);
    TBaseXiOV& x = *b.BaseXi;
    const uint32_t prof = CreerRessource(x, TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
    TypeMatiere m;
    x.XiMatiere()->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Chimie");
    const uint32_t matiere = x.XiMatiere()->CreerCS(m);
    TypeTypologieCours t;
    x.XiTypologieCours()->InitialiserArticle(t);
    t.Nom = QStringLiteral("TP");
    const uint32_t typologie = x.XiTypologieCours()->CreerCS(t);
    const uint32_t cours = CreerCours(x);

    TOctetsPublication o;
    // Request 10 has no course, yet it stays because it is not waiting. Its subject and type are
    // the ones expected in the history.
    AjouterDemandeAvant8_5_0(o, 10, Ident(x.XiRessource(), prof), Validee, 0, Ident(x.XiMatiere(), matiere),
                             Ident(x.XiTypologieCours(), typologie));
    // Requests 11 and 12 are both waiting and differ in the course alone, so the course is what
    // decides between keeping and dropping.
    AjouterDemandeAvant8_5_0(o, 11, Ident(x.XiRessource(), prof), Attente, Ident(x.XiCours(), cours));
    AjouterDemandeAvant8_5_0(o, 12, Ident(x.XiRessource(), prof), Attente, 0);
    // Three requests are in the bytes and 12 is the highest ident. Dropping request 12 is not an
    // error: the text stays empty although one article is abandoned.
    EXPECT_EQ(TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESERVATION"), o.Octets, 3, 12)), QString());

    TXiDemandeReservation* demandes = x.XiDemandeReservation();
    ASSERT_EQ(demandes->NombreArticles(), 2u);
    // Get takes a number, so the ident from the bytes is translated first. Checking by ident keeps
    // the test independent of the row numbers left by the dropped request.
    const TypeDemandeReservation validee = demandes->Get(demandes->IdentEnNumero(10));
    ASSERT_NE(validee.HistoriqueCours, 0u);
    const TypeDemandeReservationHistoriqueCours h = x.XiDemandeReservationHistoriqueCours()->Get(validee.HistoriqueCours);
    // Duration 3 and place 25 are the literals of AjouterDemandeAvant8_5_0; they are now found in
    // the history, because the request itself no longer holds a place.
    EXPECT_EQ(h.DureeDemande, 3u);
    EXPECT_EQ(h.Place, 25u);
    EXPECT_EQ(h.NumeroMatiere, matiere);
    EXPECT_EQ(h.NumeroTypologie, typologie);
    EXPECT_EQ(validee.NumeroDemandeur, prof);
    // The old layout stores no kind, so it has to be worked out from the resource, here a teacher.
    EXPECT_EQ(validee.GenreDemandeur, TypeDemandeurDemandeReservation::ddrProfesseur);
    EXPECT_EQ(validee.CommentaireDemandeur, QStringLiteral("salle TP"));
    EXPECT_TRUE(validee.EstExtrait);
    const TypeDemandeReservation enAttente = demandes->Get(demandes->IdentEnNumero(11));
    EXPECT_EQ(enAttente.HistoriqueCours, 0u);
    EXPECT_EQ(enAttente.NumeroCours, cours);
    // Number 0 means that no row has this ident, which proves that the request missing from the
    // count is number 12.
    EXPECT_EQ(demandes->IdentEnNumero(12), 0u);
    ASSERT_TRUE(Convertisseur(b));
    EXPECT_TRUE(Convertisseur(b)->ARaison(TypeConvertionDemandeReservationAvant900::calDemandeAvecPasDeCoursAssocieAvant900));
}

// A subject or type that no longer exists: the blank ones in 8.0.5 requests, a conversion error
// in 8.0.4 ones.
TEST_F(NetDemandesReservation, LesReferencesPerduesDesHistoriques)
{
    {
        TBasePublicationEssai b(V(8, 0, 5), TablesDemandes());
        DeclarerService(b);
        TBaseXiOV& x = *b.BaseXi;
        TypeMatiere m;
        x.XiMatiere()->InitialiserArticle(m);
        m.Libelle = QStringLiteral(" ");
        // The blank subject must exist and be declared as such before the read, since it replaces
        // the reference that cannot be found.
        x.XiMatiere()->FNumeroArticleVide = x.XiMatiere()->CreerCS(m);
        const uint32_t prof = CreerRessource(x, TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
        TOctetsPublication o;
        // No subject has the ident 777. The request is validated, so the lost subject has to be
        // settled in order to create its history.
        AjouterDemandeAvant9_0_0(o, 5, Ident(x.XiRessource(), prof), Validee, 0, 777);
        EXPECT_EQ(TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESERVATION"), o.Octets, 1, 5)), QString());
        const TypeDemandeReservation d = x.XiDemandeReservation()->Get(1);
        EXPECT_EQ(x.XiDemandeReservationHistoriqueCours()->Get(d.HistoriqueCours).NumeroMatiere,
                  x.XiMatiere()->FNumeroArticleVide);
        // The lost subject does not disturb the other values: place 7 still reaches the history.
        EXPECT_EQ(x.XiDemandeReservationHistoriqueCours()->Get(d.HistoriqueCours).Place, 7u);
    }
    TBasePublicationEssai b(V(8, 0, 4), TablesDemandes());
    DeclarerService(b);
    const uint32_t prof = CreerRessource(*b.BaseXi, TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
    TOctetsPublication o;
    AjouterDemandeAvant8_5_0(o, 5, Ident(b.BaseXi->XiRessource(), prof), Validee, 0, 777);
    // The same lost ident on the older layout is reported instead of replaced, and the message
    // must name it so that the broken reference can be found.
    const QString erreur = TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESERVATION"), o.Octets, 1, 5));
    EXPECT_TRUE(erreur.contains(QStringLiteral("IDENT = 777"))) << erreur.toStdString();
}

// Current requests: a user requester whose ident names no copy is an error; an unknown kind names
// nobody without error; a request read as a modification keeps its extraction flag.
TEST_F(NetDemandesReservation, LesDemandesCourantes)
{
    TBasePublicationEssai b(V(9, 0, 0), TablesDemandes());
    TBaseXiOV& x = *b.BaseXi;
    const uint32_t identProf = Ident(x.XiRessource(), CreerRessource(x, TypeGenreRessource::Professeur, QStringLiteral("DURAND")));
    // Builds a current request, which has no place of its own but ends with the ident of its
    // history. State 0 with course 0 would make an older request be dropped; here it is expected
    // to be read.
    auto demande = [&](uint32_t AIdent, uint32_t AGenre) {
        TOctetsPublication o;
        o.U32(0x69547241u).U32(AIdent).U32(0).U32(AGenre).U32(identProf).U64(1).U32(0).U32(0).U32(5).U32(0).U32(0)
            .U32(0).U32(0).Double(1).U32(0).Double(2).U32(0).U32(0).U32(0).Texte(QString()).Texte(QString()).U32(0)
            .U32(0);
        return o.Octets;
    };
    // Kind 1 is a user, so the ident is looked up among the user copies. It belongs to a teacher,
    // so the search fails and the error quotes it, while the requester's number stays 0.
    const QString erreur = TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESERVATION"), demande(3, 1), 1, 3));
    EXPECT_TRUE(erreur.contains(QString::number(identProf))) << erreur.toStdString();
    EXPECT_EQ(x.XiDemandeReservation()->Get(1).NumeroDemandeur, 0u);
    // Same ident with the unknown kind 2: there is no table to search, so the requester stays 0
    // and no error is raised.
    EXPECT_EQ(TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESERVATION"), demande(4, 2), 1, 4)), QString());
    const TypeDemandeReservation d = x.XiDemandeReservation()->Get(x.XiDemandeReservation()->IdentEnNumero(4));
    EXPECT_EQ(d.NumeroDemandeur, 0u);
    EXPECT_TRUE(d.EstExtrait);

    // As a replayed modification, the flag read is the one the article had.
    TNetXi* t = b.NetXi(QStringLiteral("DEMRESERVATION"));
    TypeNetDemandeReservation n;
    n.Ident = 9;
    n.GenreDemandeur = 0;
    n.IdentNumeroDemandeur = identProf;
    TypeDemandeReservation lue;
    // Starts from false, because a creation gives true: a value still false after the modification
    // shows that the read left it alone. The second call, with the same stored values but as a
    // creation, then sets it.
    lue.EstExtrait = false;
    IPtr<IErreur> e = t->DeserialiserNetArticle(&n, &lue, TypeNetCommande::M);
    EXPECT_FALSE(lue.EstExtrait);
    e = t->DeserialiserNetArticle(&n, &lue, TypeNetCommande::C);
    EXPECT_TRUE(lue.EstExtrait);
}

// A history moves to a grid of 4 places an hour and 40 a day from one of 2 and 20.
TEST_F(NetDemandesReservation, LesHistoriquesSuiventLaNouvelleGrille)
{
    // The default worked days serve as the former grid and as the unchanged new one; the other set
    // lacks day 2, so each later day moves up by one rank.
    TJoursOuvres jours;
    TJoursOuvres sansMardi;
    TypeEnsembleJoursOV j = jours.Valeur();
    j.Exclure(TypeJourOV(2));
    sansMardi.SetValeur(j);
    // The invalid place, the same value as the 4294967295 expected when histories are read during
    // a conversion.
    constexpr uint32_t invalide = 0xFFFFFFFFu;
    struct Cas
    {
        const char* Nom;
        uint32_t Duree;
        uint32_t Place;
        const TJoursOuvres* Nouveaux;
        uint32_t DureeAttendue;
        uint32_t PlaceAttendue;
    };
    // Both ratios are 2. Place 25 is rank 1, position 5 of a 20-place day; it becomes position 10
    // of the second 40-place day, so 50. Place 19 becomes position 38, and with the duration 6 it
    // would end at 44, past 40, so it is invalid. Place 45 is Wednesday, position 5; without
    // Tuesday that day has rank 1, which gives 40 + 10 = 50.
    const Cas cas[] = {
        {"premier jour", 3, 5, &jours, 6, 10},
        {"second jour", 3, 25, &jours, 6, 50},
        {"au-delà de la fin du jour", 3, 19, &jours, 6, invalide},
        {"jour qui n'est plus ouvré", 3, 25, &sansMardi, 6, invalide},
        {"mercredi sans mardi", 2, 45, &sansMardi, 4, 50},
        {"sans place", 3, invalide, &jours, 6, invalide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeDemandeReservationHistoriqueCours h;
        h.DureeDemande = c.Duree;
        h.Place = c.Place;
        TraduireDemandeReservationHistoriqueCours(h, 2, 20, jours, 4, 40, *c.Nouveaux);
        EXPECT_EQ(h.DureeDemande, c.DureeAttendue);
        EXPECT_EQ(h.Place, c.PlaceAttendue);
    }
}

// Histories read while the base moves from a grid of 2 places an hour and 20 a day to one of 4
// and 40: 3 places at place 25 become 6 at place 50, and one whose new end falls past the new
// day gets the invalid place; read outside the conversion, the same bytes are kept as they are.
TEST_F(NetDemandesReservation, LesHistoriquesLusPendantUneConversionDeGrille)
{
    // The two zeros are the type and the subject, left without reference so that the duration and
    // the place are all that the conversion can change.
    const auto historique = [](TOctetsPublication& o, uint32_t AIdent, uint32_t ADuree, uint32_t APlace) {
        o.U32(0x69547241u).U32(AIdent).U32(ADuree).U32(0).U32(0).U32(APlace);
    };
    TOctetsPublication o;
    historique(o, 1, 3, 25);
    historique(o, 2, 3, 19);
    // The same bytes are read into both bases, so any difference in the rows comes from the state
    // of the base and not from the input.
    const auto lire = [&](TBasePublicationEssai& b) {
        return TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESHISTORIQUECOURS"), o.Octets, 2, 2));
    };

    // The former grid comes from this shared object, the new one from the time parameters of the
    // base: 40 places a day over 10 hours make 4 places an hour.
    TConversionGrilleHoraire& g = ConversionGrilleHoraire();
    g.AnciennesPlacesParJour = 20;
    g.AnciennesPlacesParHeure = 2;
    TBasePublicationEssai b(V(9, 0, 0), TablesDemandes());
    TParametresTemps& temps = *b.BaseXi->ParametresTemps();
    temps.FPlacesParJour = 40;
    temps.FHeuresParJour = 10;
    // The state must be active during the read, because each history is translated as it is read.
    // It is removed afterwards so that the later accesses run on an ordinary base.
    b.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    EXPECT_EQ(lire(b), QString());
    b.Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    TXiDemandeReservationHistoriqueCours* h = b.BaseXi->XiDemandeReservationHistoriqueCours();
    ASSERT_EQ(h->NombreArticles(), 2u);
    const TypeDemandeReservationHistoriqueCours second = h->Get(h->IdentEnNumero(1));
    EXPECT_EQ(second.DureeDemande, 6u);
    EXPECT_EQ(second.Place, 50u);
    const TypeDemandeReservationHistoriqueCours tardif = h->Get(h->IdentEnNumero(2));
    // Place 19 becomes 38 and the doubled duration 6 ends at 44, beyond the 40 places of the day.
    // The duration is still scaled although the place is lost.
    EXPECT_EQ(tardif.DureeDemande, 6u);
    EXPECT_EQ(tardif.Place, 4294967295u);

    // The former grid is still set in the shared object here; what is missing is the conversion
    // state. The unchanged values therefore show that the state, and not the presence of an old
    // grid, starts the translation.
    TBasePublicationEssai sansConversion(V(9, 0, 0), TablesDemandes());
    sansConversion.BaseXi->ParametresTemps()->FPlacesParJour = 40;
    sansConversion.BaseXi->ParametresTemps()->FHeuresParJour = 10;
    EXPECT_EQ(lire(sansConversion), QString());
    TXiDemandeReservationHistoriqueCours* telles = sansConversion.BaseXi->XiDemandeReservationHistoriqueCours();
    EXPECT_EQ(telles->Get(telles->IdentEnNumero(1)).Place, 25u);
    EXPECT_EQ(telles->Get(telles->IdentEnNumero(1)).DureeDemande, 3u);
    EXPECT_EQ(telles->Get(telles->IdentEnNumero(2)).Place, 19u);
}

// An 8.0.5 waiting request with two rooms keeps the first and reports the second; the assigned
// room of a validated request becomes a resource of its history; the same relation of a
// waiting request goes; relations of a dropped request go, only the rooms recording the reason.
TEST_F(NetDemandesReservation, LesSallesDesAnciennesBasesSontConverties)
{
    TBasePublicationEssai b(V(8, 0, 5), TablesDemandes());
    IPtr<TServiceDemandeReservationEssai> service = DeclarerService(b);
    TBaseXiOV& x = *b.BaseXi;
    const uint32_t identProf = Ident(x.XiRessource(), CreerRessource(x, TypeGenreRessource::Professeur, QStringLiteral("DURAND")));
    const uint32_t salle1 = CreerRessource(x, TypeGenreRessource::Salle, QStringLiteral("S1"));
    const uint32_t salle2 = CreerRessource(x, TypeGenreRessource::Salle, QStringLiteral("S2"));
    const uint32_t identCours = Ident(x.XiCours(), CreerCours(x));

    TOctetsPublication o;
    // Both requests are kept, the first through its course and the second because it is validated.
    // No reason is recorded yet, so those found later come from the rooms.
    AjouterDemandeAvant9_0_0(o, 1, identProf, Attente, identCours);
    AjouterDemandeAvant9_0_0(o, 2, identProf, Validee, 0);
    ASSERT_EQ(TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESERVATION"), o.Octets, 2, 2)), QString());
    ASSERT_TRUE(Convertisseur(b));
    EXPECT_TRUE(Convertisseur(b)->GetString().isEmpty());

    TOctetsPublication s;
    // Rows 1 and 2 ask two rooms for waiting request 1, and the first one read wins. Rows 3 and 4
    // are assigned rooms (state 2), of the validated and of the waiting request. Row 5 names
    // request 99, which does not exist, as if it had been dropped.
    AjouterSalleAvant9_0_0(s, 1, 1, Ident(x.XiRessource(), salle1), 0, 0);
    AjouterSalleAvant9_0_0(s, 2, 1, Ident(x.XiRessource(), salle2), 0, 1);
    AjouterSalleAvant9_0_0(s, 3, 2, Ident(x.XiRessource(), salle2), 0x30, 2);
    AjouterSalleAvant9_0_0(s, 4, 1, Ident(x.XiRessource(), salle1), 0x30, 2);
    AjouterSalleAvant9_0_0(s, 5, 99, Ident(x.XiRessource(), salle1), 0, 0);
    // Four of the five rows leave no initial room, yet none of this counts as a read error; the
    // user learns of it through the converter.
    EXPECT_EQ(TexteErreurDemandes(b.LireArticles(QStringLiteral("DEMRESERVATIONRESSOURCE"), s.Octets, 5, 5)),
              QString());
    TXiRelationDemandeReservationSalleInitiale* salles = x.XiRelationDemandeReservationSalleInitiale();
    ASSERT_EQ(salles->NombreArticles(), 1u);
    EXPECT_EQ(salles->Get(1).NumeroRessource, salle1);
    EXPECT_EQ(salles->Get(1).Ident, 1u);
    const uint32_t validee = x.XiDemandeReservation()->IdentEnNumero(2);
    // Row 3 alone reaches the service. Its room goes to the history of request 2 with its domain
    // 0x30 unchanged.
    ASSERT_EQ(service->Relations.size(), 1u);
    EXPECT_EQ(service->Relations[0].Historique, x.XiDemandeReservation()->Get(validee).HistoriqueCours);
    EXPECT_EQ(service->Relations[0].Ressource, salle2);
    EXPECT_EQ(service->Relations[0].Domaine, 0x30u);

    const TConvertionDemandeReservationAvant900* conversion = Convertisseur(b);
    EXPECT_TRUE(conversion->ARaison(TypeConvertionDemandeReservationAvant900::calDemandeAvecPlusieurSalleAvant900));
    EXPECT_TRUE(conversion->ARaison(TypeConvertionDemandeReservationAvant900::calDemandeAvecPasDeCoursAssocieAvant900));
    // Six lines: an introduction, one line for each of the two reasons, the advice, an empty line
    // and the question. The missing course is listed first, although the row with the second room
    // comes earlier in the bytes.
    const QStringList lignes = conversion->GetString().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 6);
    EXPECT_EQ(lignes[1], QStringLiteral("- \"en attente\" sans cours"));
    EXPECT_EQ(lignes[2], QStringLiteral("- \"en attente\" avec plusieurs salles demandées"));
    EXPECT_TRUE(lignes[4].isEmpty());
    EXPECT_EQ(lignes[5], QStringLiteral("Confirmez-vous l'ouverture de la base en supprimant les demandes concernées ?"));

    // The question decides the opening; sub-families of a dropped request go silently.
    QString posee;
    // The answer of the callback becomes the result, so a refusal gives false. The text is
    // captured to check that the user sees exactly what the converter holds.
    EXPECT_FALSE(ConfirmerConvertionDemandesReservation(b.Net->Convertisseurs(), [&](const QString& q) {
        posee = q;
        return false;
    }));
    EXPECT_EQ(posee, conversion->GetString());
    EXPECT_TRUE(ConfirmerConvertionDemandesReservation(b.Net->Convertisseurs(), [](const QString&) { return true; }));
}

// With only the room relation to a waiting request, the text holds lines 1, 3, 4 and 5; without
// reason nothing is asked.
TEST_F(NetDemandesReservation, LeTexteDeLaConversion)
{
    TConvertionDemandeReservationAvant900 c;
    EXPECT_TRUE(c.GetString().isEmpty());
    // A converter is present in this dictionary but has no reason. The callback would answer
    // false, so the true result and the untouched flag both show that it was not called.
    TDictionnaireConvertisseurs d;
    AjouterConvertionDemandeReservationAvant900(&d);
    bool demande = false;
    EXPECT_TRUE(ConfirmerConvertionDemandesReservation(&d, [&](const QString&) {
        demande = true;
        return false;
    }));
    EXPECT_FALSE(demande);
    c.AddRaison(TypeConvertionDemandeReservationAvant900::calDemandeAvecPlusieurSalleAvant900);
    const QStringList lignes = c.GetString().split(QStringLiteral("\r\n"));
    // One reason less than in the full text, hence five lines instead of six; the advice and the
    // empty line move up by one.
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Le module des demandes")));
    EXPECT_EQ(lignes[1], QStringLiteral("- \"en attente\" avec plusieurs salles demandées"));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("Nous vous conseillons")));
    EXPECT_TRUE(lignes[3].isEmpty());
}

// Current requests, histories and relations are written and read back byte for byte.
TEST_F(NetDemandesReservation, LesDispositionsCourantesSeRelisent)
{
    TBasePublicationEssai b(V(9, 0, 0), TablesDemandes());
    TBaseXiOV& x = *b.BaseXi;
    const uint32_t prof = CreerRessource(x, TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
    const uint32_t salle = CreerRessource(x, TypeGenreRessource::Salle, QStringLiteral("S1"));
    // The history is created before the request and its resource relation, since both store its
    // number.
    TypeDemandeReservationHistoriqueCours h;
    x.XiDemandeReservationHistoriqueCours()->InitialiserArticle(h);
    h.DureeDemande = 4;
    h.Place = 12;
    const uint32_t historique = x.XiDemandeReservationHistoriqueCours()->CreerCS(h);
    TypeDemandeReservation d;
    x.XiDemandeReservation()->InitialiserArticle(d);
    d.NumeroDemandeur = prof;
    d.EtatDemande = TypeEtatDemandeReservation::tdrDemandeValidee;
    d.HistoriqueCours = historique;
    d.DomaineDemande = TypeDomaine(uint64_t(0x7));
    d.CommentaireDemandeur = QStringLiteral("vidéoprojecteur");
    const uint32_t demande = x.XiDemandeReservation()->CreerCS(d);
    TypeRelationDemandeReservationSalleInitiale s;
    x.XiRelationDemandeReservationSalleInitiale()->InitialiserArticle(s);
    s.NumeroDemandeReservation = demande;
    s.NumeroRessource = salle;
    s.EtatRessourceDemande = TypeEtatRessourceDemande::erd_InitialProblemes;
    x.XiRelationDemandeReservationSalleInitiale()->CreerCS(s);
    TypeRelationDemandeReservationHistoriqueCoursRessource r;
    x.XiRelationDemandeReservationHistoriqueCoursRessource()->InitialiserArticle(r);
    r.NumeroDemandeReservationHistoriqueCours = historique;
    r.NumeroRessource = salle;
    r.DomaineRessource = TypeDomaine(uint64_t(0x6));
    x.XiRelationDemandeReservationHistoriqueCoursRessource()->CreerCS(r);

    TBasePublicationEssai relue(V(9, 0, 0), TablesDemandes());
    // The resource table is not among those copied below, so the same resources are created in the
    // same order; the idents in the bytes then find their rows.
    CreerRessource(*relue.BaseXi, TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
    CreerRessource(*relue.BaseXi, TypeGenreRessource::Salle, QStringLiteral("S1"));
    // Histories are read before the requests that point to them, and both before the relations; in
    // another order a reference would be looked up before its row exists.
    for (const char* nom : {"DEMRESHISTORIQUECOURS", "DEMRESERVATION", "DEMRESERVATIONRESSOURCE",
                            "RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE"}) {
        SCOPED_TRACE(nom);
        const QString table = QString::fromLatin1(nom);
        const QByteArray octets = b.EcrireTable(table);
        EXPECT_EQ(TexteErreurDemandes(relue.RelireTable(table, octets)), QString());
        // Writing again what was read must give the same bytes. This catches a field lost or
        // changed on the way, even one that no check below names.
        EXPECT_EQ(relue.EcrireTable(table), octets);
    }
    const TypeDemandeReservation lue = relue.BaseXi->XiDemandeReservation()->Get(1);
    // The comparison of bytes would miss a value already lost in the first writing, so a history
    // link, an accented text and a domain are also compared with what was first set.
    EXPECT_EQ(lue.HistoriqueCours, 1u);
    EXPECT_EQ(lue.CommentaireDemandeur, QStringLiteral("vidéoprojecteur"));
    EXPECT_EQ(relue.BaseXi->XiRelationDemandeReservationHistoriqueCoursRessource()->Get(1).DomaineRessource.FValeur, 6u);
}

// The resource service over a small timetable base with journalled transactions, its partition
// service beside it and recording stand-ins for the student and cursus services it calls:
// creation with its satellites,
// the uniqueness rule, connection identifiers and passwords, automatic TD, duplication, names
// copied into relation rows, deletion with its cascade, part links, protections, partitions.

#include "services/ressources/ServiceRessourceOV.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/base/RefusDoublon.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/NomCopie.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/ressources/ServicePartitionOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreRessource;
// The two modes of the array operations. Under Continuer the elements that succeed stay and the
// others are told in the result, as the renaming by classes shows; Annuler serves the partition
// table test, where a refusal must leave the relation count as it was.
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Source of the connected user's rights that a test can change between two calls. The service gets
// it through its interface, while the fixture keeps the concrete type to reach the field. Since
// the getter hands out a copy at the time it is asked, a right switched off on Droits shows at the
// next question.
class TDroitsRessourcesEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return Droits; }
    // Starts from the full mask, so a test names the one right it takes away and a refusal can be
    // put down to that right.
    TypeDroitsFonctionnels Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
};

// The message of the refusal a call raises; empty when it raises nothing.
template <class F>
QString Refus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        // Exception alone is turned into text. Another type thrown by the call goes through and
        // fails the test, so a crash in the service is not mistaken for a refusal.
        return e.Message();
    }
    // Empty means the call went through. Tests that care about the exact refusal compare the text;
    // those that need a refusal of whatever wording check that the result is not empty.
    return {};
}

// Gives each test a fresh base, service list and rights. Tests act through Service and read the
// outcome straight from the tables of B, so that a check does not depend on the code it checks.
class ServiceRessource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transaction base is attached to F.Base by a static setter, outside the fixture's own
        // members. It must be in place before a service writes, and TearDown has to detach it
        // again while F.Base is still alive.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Annuel");
        c.EstParDefaut = true;
        // The default calendar is written before a resource is created, because a new class or
        // part takes its number from it; the tests compare NumeroCalendrier with the number kept
        // here.
        CalendrierParDefaut = B.XiCalendrier()->CreerCS(c);
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits));
        // The list gives out the interface. The cast to the class is needed for
        // DefinirVerdictLienPartie and DefinirAdministreSansProtection, the setters by which tests
        // replace a decision of the service.
        Service = IPtr<TServiceRessource>(dynamic_cast<TServiceRessource*>(DonnerServiceRessource(&Liste).get()));
        Eleves = test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<test::TServiceElevesRetraitEssai>(F.Base));
        Cursus = test::EnregistrerService<IServiceRessourceCursus>(Liste, CreerPartage<test::TServiceRessourceCursusEssai>());
    }
    void TearDown() override
    {
        // The order counts: the fixture's reference to the service goes first, then the list with
        // its services, and last the transaction base is detached, while F still owns the base it
        // was attached to.
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // Takes the name before the code, the reverse of CreerRessource. Links between TDs are asked
    // for (true), headcount and annual figure are 0. A refusal leaves as an exception, which is
    // why the uniqueness tests wrap this helper in Refus.
    uint32_t Creer(G AGenre, const QString& ANom, const QString& ACode = {}, uint32_t APartition = 0,
                   const QString& APrenom = {})
    {
        uint32_t n = 0;
        Service->CreerRessource(uint8_t(AGenre), ACode, ANom, APrenom, APartition, true, 0, false, 0, n);
        return n;
    }
    // Returns a copy read from the table at the time of the call. A record kept in a variable is
    // therefore a snapshot, and a test must call R again to see what a later change did.
    TypeRessource R(uint32_t n) const { return B.XiRessource()->Get(n); }
    // For a class just created, front() is the partition that came with it. Tests put parts there
    // when they do not need a partition of their own.
    std::vector<uint32_t> Partitions(uint32_t AClasse) const { return B.XiPartition()->NumerosArticlesDeClasseNumero(AClasse); }
    uint32_t PartitionNommee(uint32_t AClasse, const QString& ANom) const
    {
        // 0 when the class has no partition of that name, which the tests compare against to tell
        // whether a copy or a renaming took place.
        return B.XiPartition()->NumeroArticleDeClasseEtNom(AClasse, ANom);
    }
    // Parts of a partition as "name/code", for example "Gr02/X". A part without code keeps the
    // slash, as in "P12/". The list is sorted so that comparisons do not hang on the order in
    // which the relation table returns its rows.
    QStringList NomsDesParties(uint32_t APartition) const
    {
        QStringList l;
        for (uint32_t n : B.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition))
            l << R(n).Nom + QLatin1Char('/') + R(n).Code;
        l.sort();
        return l;
    }

    // Must stay declared before B, which is bound to F.Base during construction; members are built
    // in the order of their declaration. Being first, it is also destroyed after the other members
    // that use the base.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<TDroitsRessourcesEssai> Droits = CreerPartage<TDroitsRessourcesEssai>();
    IPtr<TServiceRessource> Service;
    test::TServiceElevesRetraitEssai* Eleves = nullptr;
    test::TServiceRessourceCursusEssai* Cursus = nullptr;
    uint32_t CalendrierParDefaut = 0;
};

TEST_F(ServiceRessource, UneClasseRecoitSesSatellites)
{
    uint32_t classe = 0;
    // Called directly rather than through Creer, because a headcount of 28 is to be found again in
    // EffectifSaisi. The links flag is false: the satellites checked below come without it.
    Service->CreerRessource(uint8_t(G::Classe), QStringLiteral("6A"), QStringLiteral("6e A"), QString(), 0, false, 28,
                            false, 0, classe);
    const TypeRessource r = R(classe);
    EXPECT_EQ(r.EffectifSaisi, 28u);
    EXPECT_EQ(r.NumeroCalendrier, CalendrierParDefaut);
    ASSERT_EQ(Partitions(classe).size(), 1u);
    EXPECT_EQ(B.XiPartition()->Get(Partitions(classe).front()).Nom, QString());
    EXPECT_NE(B.XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
    // A class has a row with itself in the resource relations, found by giving it as both ends.
    // That row carries a copy of the name, which renaming has to keep up to date.
    const uint32_t ligne = B.XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        G::Classe, classe, G::Classe, classe);
    ASSERT_NE(ligne, 0u);
    EXPECT_EQ(B.XiRelationRessources()->Get(ligne).NomRessource1, QStringLiteral("6e A"));

    // A TD of the class: its partition, its row under the class, the class's calendar.
    const uint32_t groupes = Partitions(classe).front();
    // The TD is created in the partition that came with the class. One call has to leave two
    // traces: the relation from part to partition, and the row that puts the TD under its class,
    // with the class as first end.
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), QStringLiteral("G1"), groupes);
    EXPECT_EQ(B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(td), groupes);
    EXPECT_NE(B.XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(G::Classe, classe, G::TD, td),
              0u);
    EXPECT_EQ(R(td).NumeroCalendrier, CalendrierParDefaut);
}

TEST_F(ServiceRessource, UniciteEtRefusDeCreation)
{
    Creer(G::Professeur, QStringLiteral("Durand"), QStringLiteral("DU"), 0, QStringLiteral("Anne"));
    // Counted before the refused creation and compared after it, so the test also proves that no
    // half-made article stays in the table.
    const uint32_t avant = B.XiRessource()->NombreArticles();
    EXPECT_EQ(Refus([&] { Creer(G::Professeur, QStringLiteral("Durand"), QStringLiteral("DU"), 0, QStringLiteral("Anne")); }),
              QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(B.XiRessource()->NombreArticles(), avant);
    // Another first name, another key.
    EXPECT_NE(Creer(G::Professeur, QStringLiteral("Durand"), QStringLiteral("DU"), 0, QStringLiteral("Paul")), 0u);
    // A TD without partition but with a name.
    EXPECT_EQ(Refus([&] { Creer(G::TD, QStringLiteral("G1")); }), QStringLiteral("Cet article existe déjà"));
    // Without the creation right of the genre.
    Droits->Droits.CreationDeSalle = false;
    // The name 101 is free and the genre valid, so the text can come from nothing but the right
    // just withdrawn.
    EXPECT_EQ(Refus([&] { Creer(G::Salle, QStringLiteral("101")); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServiceRessource, ProfesseurIdentifiantEtMotDePasse)
{
    const uint32_t p = Creer(G::Professeur, QStringLiteral("Le Goff"));
    const TypeRessource r = R(p);
    // The login is made from the name with its blank dropped: "Le Goff" gives "LeGoff".
    EXPECT_EQ(r.IdentifiantConnexion, QStringLiteral("LeGoff"));
    EXPECT_EQ(r.MotDePasse.size(), 8);
    // The set drops repeated characters, so a size of 8 for a password of 8 means that no
    // character occurs twice.
    EXPECT_EQ(QSet<QChar>(r.MotDePasse.begin(), r.MotDePasse.end()).size(), 8);

    // The publication settings give the length.
    TXiPublicationSurInternet* pub = B.XiPublicationSurInternet();
    TypePublicationSurInternet espace;
    espace.Nom = QStringLiteral("Espace");
    const uint32_t e = pub->CreerCS(espace);
    TypePublicationSurInternet longueur;
    // The setting hangs under its parent by ident, not by article number, hence the conversion.
    // The parent "Espace" must therefore exist before the length setting is created.
    longueur.IdentPere = pub->NumeroEnIdent(e);
    longueur.Nom = QStringLiteral("LongueurMotDePasse");
    longueur.TypeVariable = TypeHttpVariable::TypeHttpCardinal;
    // The value is stored as text and read as a number because of the cardinal type: "12" makes
    // the next password 12 characters long instead of the 8 seen without settings.
    longueur.Valeur = QStringLiteral("12");
    pub->CreerCS(longueur);
    const uint32_t p2 = Creer(G::Professeur, QStringLiteral("Le Goff"), QStringLiteral("LG2"));
    EXPECT_EQ(R(p2).MotDePasse.size(), 12);
    // The first teacher already holds "LeGoff", so the second gets the same base with a number
    // behind it, starting at 2. The code LG2 plays no part in the login.
    EXPECT_EQ(R(p2).IdentifiantConnexion, QStringLiteral("LeGoff2"));

    // A connection identifier is stored without its spaces; another holder refuses it.
    Service->ModifierIdentifiantConnexion(p, QStringLiteral(" j dupont "));
    EXPECT_EQ(R(p).IdentifiantConnexion, QStringLiteral("jdupont"));
    EXPECT_EQ(Refus([&] { Service->ModifierIdentifiantConnexion(p2, QStringLiteral("jdupont")); }),
              QStringLiteral("Cet identifiant est déjà affecté à un autre élément"));
    // A room is created under full rights, yet giving it a login is refused with the text for
    // missing rights: the genre decides here, not the rights of the user.
    const uint32_t salle = Creer(G::Salle, QStringLiteral("101"));
    EXPECT_EQ(Refus([&] { Service->ModifierIdentifiantConnexion(salle, QStringLiteral("x")); }),
              QStringLiteral("Droits insuffisants"));
}

// A value another resource holds is refused with a text that says so, as a duplicate the
// wrappers tell apart (EstRefusDoublon); the other refusals of the same calls are not.
TEST_F(ServiceRessource, UnDoublonEstRefuseCommeTel)
{
    // The key is name, first name and code together. Here the three classes are (6A, 6A), (6B, 6A)
    // and (6A, 6C) as name and code: they live side by side, but the last two are one field away
    // from the first, which the cases below use.
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"), QStringLiteral("6A"));
    const uint32_t memeCode = Creer(G::Classe, QStringLiteral("6B"), QStringLiteral("6A"));
    const uint32_t memeNom = Creer(G::Classe, QStringLiteral("6A"), QStringLiteral("6C"));
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), QStringLiteral("G1"), Partitions(classe).front());
    const uint32_t p = Creer(G::Professeur, QStringLiteral("Martin"), QStringLiteral("MA"));
    const uint32_t p2 = Creer(G::Professeur, QStringLiteral("Petit"), QStringLiteral("PE"));
    Service->ModifierIdentifiantConnexion(p, QStringLiteral("jmartin"));
    Service->ModifierIdentifiant(classe, QStringLiteral("ID6A"));
    // A student's login: only the resources' logins count for a teacher.
    TypeEleve eleve;
    eleve.Nom = QStringLiteral("Durand");
    eleve.IdentifiantConnexion = QStringLiteral("edurand");
    (void)B.XiEleve()->CreerCS(eleve);

    const QString existe = QStringLiteral("Cet article existe déjà");
    const QString identifiant = QStringLiteral("Cet identifiant est déjà affecté à un autre élément");
    // Each case is a call with its expected refusal text and whether that refusal counts as a
    // duplicate. The last case is refused without being one, which shows that the flag does not
    // simply follow the presence of an exception.
    const struct
    {
        const char* Nom;
        std::function<void()> Appel;
        QString Message; // empty: accepted
        bool Doublon;
    } cas[] = {
        {"a name onto another class's key", [&] { Service->ModifierNom(memeCode, QStringLiteral("6A")); }, existe, true},
        {"a code onto another class's key", [&] { Service->ModifierCode(memeNom, QStringLiteral("6A")); }, existe, true},
        {"a whole record onto another's key",
         [&] {
             // The record is read afresh and changes by its name alone, from 6B to 6A. With the
             // code 6A it already has, it falls on the key of the first class, so Modifier must
             // check the key of the record handed in.
             TypeRessource r = R(memeCode);
             r.Nom = QStringLiteral("6A");
             Service->Modifier(memeCode, r);
         },
         existe, true},
        {"a login with inner blanks held by another teacher",
         [&] { Service->ModifierIdentifiantConnexion(p2, QStringLiteral(" j mar tin ")); }, identifiant, true},
        {"a part's identifier held by a class", [&] { Service->ModifierIdentifiant(td, QStringLiteral("ID6A")); },
         identifiant, true},
        {"a teacher's login equal to a student's",
         [&] { Service->ModifierIdentifiantConnexion(p2, QStringLiteral("edurand")); }, QString(), false},
        {"a login for a class", [&] { Service->ModifierIdentifiantConnexion(classe, QStringLiteral("x")); },
         QStringLiteral("Droits insuffisants"), false},
    };
    // The cases run in order on the same base. A refused one must leave no change, and the
    // accepted login of the student stays on p2, where it is read after the loop.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QString message;
        bool doublon = false;
        try {
            c.Appel();
        } catch (const Exception& e) {
            message = e.Message();
            // std::current_exception gives the exception being handled, so this has to be asked
            // inside the catch block; after it, the pointer would be null and no duplicate would
            // be seen.
            doublon = EstRefusDoublon(std::current_exception());
        }
        EXPECT_EQ(message, c.Message);
        EXPECT_EQ(doublon, c.Doublon);
    }
    // The records are read again after the loop: names, codes and identifiers refused above must
    // not have reached the table.
    EXPECT_EQ(R(memeCode).Nom, QStringLiteral("6B"));
    EXPECT_EQ(R(memeNom).Code, QStringLiteral("6C"));
    EXPECT_EQ(R(p2).IdentifiantConnexion, QStringLiteral("edurand"));
    EXPECT_TRUE(R(td).Identifiant.isEmpty());
}

TEST_F(ServiceRessource, CreationAutomatiqueDeTD)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("Seconde"), QStringLiteral("SECONDE-GENERA"));
    ASSERT_EQ(QStringLiteral("SECONDE-GENERA").size(), 14);
    uint32_t groupes = 0;
    DonnerServicePartition(&Liste)->Creer(QStringLiteral("Groupes"), classe, groupes);
    // Takes the number 02 in advance, under a code that does not follow the pattern, so the
    // automatic creation has to step over it because of its name.
    Creer(G::TD, QStringLiteral("Gr02"), QStringLiteral("X"), groupes);

    struct Cas
    {
        const char* Nom;
        bool AvecCodePromo;
        QString ModeCode, ModeNom;
        QStringList Attendu;
    };
    // The second case works on what the first left. Asked for 3 parts, the first finds 01, 03 and
    // 04 free around Gr02; the second goes on with 05, 06 and 07. The code takes the number of the
    // name, so Gr03 goes with T03.
    const Cas cas[] = {
        {"numeros libres de la partition", false, QStringLiteral("T##"), QStringLiteral("Gr##"),
         {QStringLiteral("Gr01/T01"), QStringLiteral("Gr02/X"), QStringLiteral("Gr03/T03"), QStringLiteral("Gr04/T04")}},
        // "SECONDE-GENERA TD##" would have 19 characters: the class code is cut to 12.
        {"code de classe coupe", true, QStringLiteral("TD##"), QStringLiteral("Gr##"),
         {QStringLiteral("Gr01/T01"), QStringLiteral("Gr02/X"), QStringLiteral("Gr03/T03"), QStringLiteral("Gr04/T04"),
          QStringLiteral("Gr05/SECONDE-GENE TD05"), QStringLiteral("Gr06/SECONDE-GENE TD06"),
          QStringLiteral("Gr07/SECONDE-GENE TD07")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TTableauNumeros crees;
        // Three parts are asked for in a single partition, as TDs. The pattern marks ## become two
        // digits, and with AvecCodePromo the class code and a blank are put in front of the code.
        const IPtr<IResultat> r = Service->CreationAutomatiqueTDOptions(c.AvecCodePromo, false, false, false, c.ModeCode,
                                                                        c.ModeNom, 3, {groupes}, true, 10, Continuer, crees);
        // A null result means there was nothing to report. The numbers created come back through
        // the array, and the listing below also covers the parts that were there before.
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(crees.size(), 3u);
        EXPECT_EQ(NomsDesParties(groupes), c.Attendu);
    }
    // The cut worked out: 12 characters of class code, 1 blank and 4 for "TD05" make 17, where the
    // whole code of 14 would have made 19.
    EXPECT_EQ(QStringLiteral("SECONDE-GENE TD05").size(), 17);
}

TEST_F(ServiceRessource, DuplicationSousNomsDeCopie)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"), QStringLiteral("6A"));
    uint32_t groupes = 0;
    DonnerServicePartition(&Liste)->Creer(QStringLiteral("Groupes"), classe, groupes);
    Creer(G::TD, QStringLiteral("G1"), QStringLiteral("G1"), groupes);
    // Gives the source something besides its partitions to pass on; the copy is later expected to
    // hold one row of this kind as well.
    Service->AjouterDisponibilite(classe, 3, 5, TypeDomaine(TypeDomaine::Masque), TypeGenreDisponibilite::GRDisponibilite);

    // The copy names of the program, started on the source's name.
    TNomCopie noms;
    // The expected names come from the same generator, started with the same source name, so the
    // test follows the rule for copies without writing a format down. What it fixes is that the
    // first free name is taken, then the next.
    noms.InitialiserNomCopie(QStringLiteral("6A"), QString(), QString(), 30, 100, false);
    QString premier, second;
    noms.NomCopieSuivant(premier);
    noms.NomCopieSuivant(second);
    ASSERT_NE(premier, second);

    uint32_t copie = 0;
    // The partition is 0 for a class, which belongs to none; for a TD below it says where the copy
    // goes.
    Service->Dupliquer(classe, 0, copie);
    EXPECT_EQ(R(copie).Nom, premier);
    EXPECT_TRUE(Cursus->Journal.contains(QStringLiteral("Affecter %1 %2").arg(classe).arg(copie)));
    // Its partitions and their parts came along.
    const uint32_t groupesCopie = PartitionNommee(copie, QStringLiteral("Groupes"));
    ASSERT_NE(groupesCopie, 0u);
    EXPECT_EQ(NomsDesParties(groupesCopie), QStringList{QStringLiteral("G1/G1")});
    EXPECT_EQ(B.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(copie).size(), 1u);

    uint32_t copie2 = 0;
    Service->Dupliquer(classe, 0, copie2);
    // The first copy now holds the first name, so that try fails on the uniqueness rule and the
    // duplication moves on to the second one.
    EXPECT_EQ(R(copie2).Nom, second);

    // A TD keeps its name in another partition.
    uint32_t tdCopie = 0;
    const uint32_t td = B.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(groupes).front();
    uint32_t autre = 0;
    DonnerServicePartition(&Liste)->Creer(QStringLiteral("Langues"), classe, autre);
    // The target partition has no G1 yet, and the key of a part counts within its partition, so no
    // copy name is needed. Duplicated into its own partition, the same TD would meet its own key.
    Service->Dupliquer(td, autre, tdCopie);
    EXPECT_EQ(R(tdCopie).Nom, QStringLiteral("G1"));
    // Only classes and their parts are duplicated.
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    EXPECT_EQ(Refus([&] { Service->Dupliquer(prof, 0, tdCopie); }), QStringLiteral("Contexte d'appel incorrect"));
}

// When no copy name can be created, the duplication ends with the last refusal and keeps
// nothing of what it did.
TEST_F(ServiceRessource, DuplicationSansNomLibreEchoueEtNeGardeRien)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    const uint32_t ressources = B.XiRessource()->NombreArticles();
    const uint32_t partitions = B.XiPartition()->NombreArticles();
    // Every copy name is already held: each try fails on the uniqueness rule.
    TNomCopie noms;
    noms.InitialiserNomCopie(QStringLiteral("6A"), QString(), QString(), 30, 100, false);
    // Uses up the whole run of names the generator can give, writing the classes straight into the
    // table so that the service takes no part in the preparation.
    while (!noms.NomCopieEssaisEpuises()) {
        QString nom;
        noms.NomCopieSuivant(nom);
        TypeRessource r;
        B.XiRessource()->InitialiserRessource(r, G::Classe);
        r.Nom = nom;
        B.XiRessource()->CreerCS(r);
    }
    // Counted after the filling, so that equality later speaks of the duplication alone.
    const uint32_t avant = B.XiRessource()->NombreArticles();
    // A value that is no result: finding 0 afterwards proves that the failed call reset its output
    // rather than leaving it untouched.
    uint32_t copie = 77;
    EXPECT_EQ(Refus([&] { Service->Dupliquer(classe, 0, copie); }), QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(copie, 0u);
    EXPECT_EQ(B.XiRessource()->NombreArticles(), avant);
    EXPECT_EQ(B.XiPartition()->NombreArticles(), partitions);
    // Makes sure the loop above did create holders. Without them the duplication would have found
    // a name and the test would have said nothing about exhaustion.
    EXPECT_GT(avant, ressources);
}

TEST_F(ServiceRessource, RenommerRecopieDansLesRelations)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"), QStringLiteral("6A"));
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), QStringLiteral("G1"), Partitions(classe).front());
    Service->ModifierNom(classe, QStringLiteral("Sixième A"));
    Service->ModifierCode(classe, QStringLiteral("6EA"));
    TXiRelationRessources* rel = B.XiRelationRessources();
    // Read after both changes: the row must show the new name and the new code together, so
    // copying one may not bring back the old value of the other. The second end, the TD, keeps its
    // own name.
    const TypeRelationRessources ligne =
        rel->Get(rel->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(G::Classe, classe, G::TD, td));
    EXPECT_EQ(ligne.NomRessource1, QStringLiteral("Sixième A"));
    EXPECT_EQ(ligne.CodeRessource1, QStringLiteral("6EA"));
    EXPECT_EQ(ligne.NomRessource2, QStringLiteral("G1"));
    // A name held in the same partition is refused; the same name elsewhere is not.
    const uint32_t td2 = Creer(G::TD, QStringLiteral("G2"), QStringLiteral("G1"), Partitions(classe).front());
    EXPECT_EQ(Refus([&] { Service->ModifierNom(td2, QStringLiteral("G1")); }), QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(R(td2).Nom, QStringLiteral("G2"));
}

TEST_F(ServiceRessource, CalendrierAZeroEnleveLesCursus)
{
    TypeCalendrier c;
    c.Libelle = QStringLiteral("Semestre");
    const uint32_t semestre = B.XiCalendrier()->CreerCS(c);
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    // Moves the class off the default calendar first, so that passing 0 afterwards is a real
    // change and not a repetition.
    Service->ModifierCalendrier(classe, semestre);
    Cursus->Journal.clear();
    // 0 stands for the default calendar, not for none: the class ends on CalendrierParDefaut and
    // its cursus are taken away. The journal was cleared just before, so it holds this removal
    // alone.
    Service->ModifierCalendrier(classe, 0);
    EXPECT_EQ(R(classe).NumeroCalendrier, CalendrierParDefaut);
    EXPECT_EQ(Cursus->Journal, QStringList{QStringLiteral("Enlever %1").arg(classe)});
    // Unchanged: nothing removed.
    Service->ModifierCalendrier(classe, 0);
    EXPECT_EQ(Cursus->Journal.size(), 1);
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    // A teacher is no bearer of a chosen calendar here; the refusal speaks of the context of the
    // call, not of rights, which are full in this test.
    EXPECT_EQ(Refus([&] { Service->ModifierCalendrier(prof, 0); }), QStringLiteral("Contexte d'appel incorrect"));
}

// A change needs the modification right of the resource's genre, a group none; a whole record
// handed in is refused unless the right of the stored genre is held too, so that a record
// claiming another genre does not slip past the right of the article it replaces.
TEST_F(ServiceRessource, LesModificationsDemandentLeDroitDuGenre)
{
    using D = TypeDroitsFonctionnels;
    struct Cas
    {
        const char* Nom;
        G Genre;
        // A pointer to the flag lets the same loop body withdraw a different right for each genre;
        // a new genre takes one more line in the table.
        bool D::*Droit;
    };
    const std::vector<Cas> cas = {
        {"professeur", G::Professeur, &D::ModificationDeProf},
        {"classe", G::Classe, &D::ModificationDeDiplome},
        {"salle", G::Salle, &D::ModificationDeSalle},
    };
    const TypeDroitsFonctionnels tous = Droits->Droits;
    // Full rights less those named in the table. The group is changed under this set further down,
    // which shows that none of these three is asked for it.
    TypeDroitsFonctionnels aucun = tous;
    for (const Cas& c : cas)
        aucun.*(c.Droit) = false;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Restored at each turn, since the creation that follows needs its own right and the
        // previous turn left one withdrawn.
        Droits->Droits = tous;
        const uint32_t n = Creer(c.Genre, QString::fromLatin1(c.Nom));
        const TypeRessource avant = R(n);
        Droits->Droits.*(c.Droit) = false;
        EXPECT_EQ(Refus([&] { Service->ModifierNom(n, QStringLiteral("Autre")); }), QStringLiteral("Droits insuffisants"));
        EXPECT_EQ(Refus([&] { Service->ModifierMaxHeuresJour(n, 7); }), QStringLiteral("Droits insuffisants"));
        // Claims to be a group, a genre that needs no right to be changed. The refusal therefore
        // has to come from the genre stored in the table, and neither name nor genre may have
        // moved afterwards.
        TypeRessource deguise = avant;
        deguise.Genre = G::Groupe;
        deguise.Nom = QStringLiteral("Deguise");
        EXPECT_EQ(Refus([&] { Service->Modifier(n, deguise); }), QStringLiteral("Droits insuffisants"));
        EXPECT_EQ(R(n).Nom, avant.Nom);
        EXPECT_EQ(R(n).Genre, c.Genre);
        EXPECT_EQ(R(n).MaxHeuresJour, avant.MaxHeuresJour);
    }
    Droits->Droits = tous;
    const uint32_t groupe = Creer(G::Groupe, QStringLiteral("Chorale"));
    Droits->Droits = aucun;
    Service->ModifierNom(groupe, QStringLiteral("Orchestre"));
    Service->ModifierMaxHeuresJour(groupe, 5);
    EXPECT_EQ(R(groupe).Nom, QStringLiteral("Orchestre"));
    EXPECT_EQ(R(groupe).MaxHeuresJour, 5u);
    Droits->Droits = tous;
}

TEST_F(ServiceRessource, SuppressionRefuseeQuandUnCoursUtiliseLaRessource)
{
    const uint32_t salle = Creer(G::Salle, QStringLiteral("101"));
    const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, DomainePlein);
    // Ties the room to a course over the full domain. This is what blocks the deletion: the room
    // has no other tie in this test than those of its own creation.
    F.RelationCours(cours, salle, DomainePlein);
    const uint32_t relations = B.XiRelationRessources()->NombreArticles();
    // Compared by its beginning, as the message goes on after these words. The number of relation
    // rows is checked too: a deletion that cleared the satellites before noticing the course would
    // show there.
    EXPECT_TRUE(Refus([&] { Service->Supprimer(salle); }).startsWith(QStringLiteral("Suppression impossible")));
    EXPECT_TRUE(B.XiRessource()->Existe(salle));
    EXPECT_EQ(B.XiRelationRessources()->NombreArticles(), relations);
    // A number that is no article: nothing.
    EXPECT_NO_THROW(Service->Supprimer(99999));
}

TEST_F(ServiceRessource, SuppressionDUneClasseEnCascade)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    uint32_t groupes = 0;
    DonnerServicePartition(&Liste)->Creer(QStringLiteral("Groupes"), classe, groupes);
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), QStringLiteral("G1"), groupes);
    // The student is enrolled both in the class and in one of its parts, so the deletion has two
    // enrolments to end through the student service.
    const uint32_t eleve = F.Eleve(QStringLiteral("Durand"));
    F.Inscrire(eleve, classe);
    F.Inscrire(eleve, td);

    // Deleting a class with students changes those students, so their right is asked as well.
    // Without it nothing may go: the TD and its partition are checked because a cascade would
    // reach them before the class.
    Droits->Droits.ModificationDeEleve = false;
    EXPECT_FALSE(Refus([&] { Service->Supprimer(classe); }).isEmpty());
    EXPECT_TRUE(B.XiRessource()->Existe(td));
    EXPECT_TRUE(B.XiPartition()->Existe(groupes));

    Droits->Droits.ModificationDeEleve = true;
    Service->Supprimer(classe);
    EXPECT_FALSE(B.XiRessource()->Existe(classe));
    EXPECT_FALSE(B.XiRessource()->Existe(td));
    EXPECT_TRUE(Partitions(classe).empty());
    EXPECT_EQ(B.XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
    EXPECT_TRUE(B.XiRelationRessources()->NumerosArticlesDeRessource1Numero(classe).empty());
    // The order is part of what is expected: the student leaves the TD first and the class after
    // it, as the cascade takes the parts away before their class.
    const std::vector<std::pair<uint32_t, uint32_t>> attendus{{eleve, td}, {eleve, classe}};
    EXPECT_EQ(Eleves->Retraits, attendus);
    EXPECT_TRUE(Cursus->Journal.contains(QStringLiteral("Enlever %1").arg(classe)));
}

// A class with two partitions: G1 and G2 in one, Anglais in the other, and an option, Latin, in
// the partition that came with the class. A second class, Autre, serves for links across classes.
class LiensEntreParties : public ServiceRessource
{
protected:
    void SetUp() override
    {
        ServiceRessource::SetUp();
        Classe = Creer(G::Classe, QStringLiteral("6A"));
        Autre = Creer(G::Classe, QStringLiteral("6B"));
        DonnerServicePartition(&Liste)->Creer(QStringLiteral("Groupes"), Classe, Groupes);
        DonnerServicePartition(&Liste)->Creer(QStringLiteral("Langues"), Classe, Langues);
        G1 = Creer(G::TD, QStringLiteral("G1"), {}, Groupes);
        G2 = Creer(G::TD, QStringLiteral("G2"), {}, Groupes);
        // Created after G1 and G2, which are then already there to be linked with it. The links
        // come from the creation itself, since Creer asks for them; no test has to add them.
        Anglais = Creer(G::TD, QStringLiteral("Anglais"), {}, Langues);
        Latin = Creer(G::Option, QStringLiteral("Latin"), {}, Partitions(Classe).front());
    }
    // A link is stored once, with its ends in one order. Both orders are tried so that callers
    // need not know which end came first; 0 means there is no link.
    uint32_t Lien(uint32_t A, uint32_t B_) const
    {
        if (const uint32_t n = B.XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(A, B_))
            return n;
        return B.XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(B_, A);
    }
    uint32_t Classe = 0, Autre = 0, Groupes = 0, Langues = 0, G1 = 0, G2 = 0, Anglais = 0, Latin = 0;
};

// A TD created with its links gets one to every TD of the class in another partition.
TEST_F(LiensEntreParties, CreationDesLiensDUnTD)
{
    EXPECT_NE(Lien(Anglais, G1), 0u);
    EXPECT_NE(Lien(Anglais, G2), 0u);
    // Two TDs of the same partition get no link between them.
    EXPECT_EQ(Lien(G1, G2), 0u);
    EXPECT_FALSE(B.XiLiensPartie()->Get(Lien(Anglais, G1)).Obligatoire);
}

TEST_F(LiensEntreParties, ReglesDesLiens)
{
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Service->AjouterLien(Classe, G1, false, n); }),
              QStringLiteral("On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options"));
    // An existing optional link is made obligatory, nothing is created.
    const uint32_t existant = Lien(Anglais, G1);
    const uint32_t liens = B.XiLiensPartie()->NombreArticles();
    // The ends are given the other way round from the lookup above and the link is still found. n
    // stays 0 because it reports creations, and the unchanged count confirms that no second row
    // appeared.
    Service->AjouterLien(G1, Anglais, true, n);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(B.XiLiensPartie()->NombreArticles(), liens);
    EXPECT_TRUE(B.XiLiensPartie()->Get(existant).Obligatoire);
    // A link with an option is never obligatory.
    Service->AjouterLien(Latin, G2, true, n);
    ASSERT_NE(n, 0u);
    EXPECT_FALSE(B.XiLiensPartie()->Get(n).Obligatoire);
    // Parts of two classes without a student in common.
    const uint32_t g1b = Creer(G::TD, QStringLiteral("G1"), {}, Partitions(Autre).front());
    // The same call is made twice, before and after Petit joins both parts. The common student is
    // the only thing that changes, so it is what lifts the refusal between parts of two classes.
    EXPECT_FALSE(Refus([&] { Service->AjouterLien(G1, g1b, false, n); }).isEmpty());
    const uint32_t eleve = F.Eleve(QStringLiteral("Petit"));
    F.Inscrire(eleve, G1);
    F.Inscrire(eleve, g1b);
    Service->AjouterLien(G1, g1b, false, n);
    EXPECT_NE(n, 0u);
    // The verdict of course editing decides last.
    Service->DefinirVerdictLienPartie([](uint32_t, uint32_t) -> uint8_t { return 3; });
    EXPECT_FALSE(Refus([&] { Service->AjouterLien(G2, Anglais, false, n); }).isEmpty());

    // Removal: an obligatory link stays unless asked.
    Service->SupprimerLien(G1, Anglais, false);
    EXPECT_NE(Lien(G1, Anglais), 0u);
    Service->SupprimerLien(G1, Anglais, true);
    EXPECT_EQ(Lien(G1, Anglais), 0u);
    // A resource without links gives nil.
    const uint32_t seul = Creer(G::Classe, QStringLiteral("Seule"));
    EXPECT_EQ(Service->SupprimerTousLesLiens(seul, true, Continuer), nullptr);
}

TEST_F(LiensEntreParties, PartitionsAuTableauDeLongueursDifferentes)
{
    const uint32_t relations = B.XiRelationRessourcePartition()->NombreArticles();
    // The option is made through the base helper, so that it has no partition before the call that
    // should give it one.
    const uint32_t opt = F.Ressource(G::Option, QStringLiteral("Grec"));
    // The two arrays are read in pairs: the first resource goes with the first partition, and so
    // on. Two resources against one partition are refused by an exception, not through a result,
    // and even the pair that does match is not written.
    EXPECT_EQ(Refus([&] { Service->AjouterPartitionsAuTableau({opt, G1}, {Langues}, Annuler); }),
              QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(B.XiRelationRessourcePartition()->NombreArticles(), relations);
    Service->AjouterPartitionsAuTableau({opt}, {Langues}, Annuler);
    EXPECT_EQ(B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(opt), Langues);
}

TEST_F(ServiceRessource, ProtectionsRefuseesAuxGroupesDeConsultation)
{
    const uint32_t salle = Creer(G::Salle, QStringLiteral("101"));
    const uint32_t autreSalle = Creer(G::Salle, QStringLiteral("102"));
    TypeCopieGroupeUtilisateur g;
    g.Nom = QStringLiteral("Consultation");
    const uint32_t consultation = B.XiCopieGroupeUtilisateur()->CreerCS(g);
    g.Nom = QStringLiteral("Professeurs");
    const uint32_t professeurs = B.XiCopieGroupeUtilisateur()->CreerCS(g);
    // Puts a test's rule in place of the users base's groups: the consultation group may not
    // protect. The lambda refers to a local variable, so it must not be called once the test body
    // has ended.
    Service->DefinirAdministreSansProtection(
        [&](const TypeAdministre& a) { return a.Genre == TypeGenreAdministre::Grp && a.NumeroAdministre == consultation; });

    // Empties the room before anything is added, so the single protection counted below is the one
    // of the professeurs group. Having little or nothing to remove is no error: the result is
    // null.
    EXPECT_EQ(Service->EnleverToutesLesProtections(salle, Continuer), nullptr);
    const IPtr<IResultat> r =
        Service->AjouterProtectionsAuTableau({salle, autreSalle}, {professeurs}, {}, Continuer);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(B.XiProtectionRessource()->NumerosArticlesDeRessourceNumero(salle).size(), 1u);

    // The consultation group stops the resource: none of this call's protections stay, and
    // the resource counts as cancelled, not failed.
    const IPtr<IResultat> r2 =
        Service->AjouterProtectionsAuTableau({autreSalle}, {consultation, professeurs}, {}, Continuer);
    // The result carries the detail behind a narrower interface. A resource stopped by the rule is
    // listed under Annulations by its number, and the number of failures stays 0, so callers can
    // tell the two outcomes apart.
    ASSERT_NE(r2, nullptr);
    auto tableau = IPtr<IResultatOperationTableau>(dynamic_cast<IResultatOperationTableau*>(r2.get()));
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->Annulations(), std::vector<uint32_t>{autreSalle});
    EXPECT_EQ(tableau->NombreEchecs(), 0);
    // The single row left is the one of the earlier call. The professeurs group stands after the
    // refused one in the array and must not have added anything.
    EXPECT_EQ(B.XiProtectionRessource()->NumerosArticlesDeRessourceNumero(autreSalle).size(), 1u);

    EXPECT_EQ(Service->EnleverToutesLesProtections(salle, Continuer), nullptr);
    EXPECT_TRUE(B.XiProtectionRessource()->NumerosArticlesDeRessourceNumero(salle).empty());
}

TEST_F(ServiceRessource, MatieresEtMatieresPersonnelles)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    const uint32_t algebre = F.Matiere(QStringLiteral("Algèbre"));
    TXiRelationRessourceMatiere* rel = B.XiRelationRessourceMatiere();
    uint32_t n = 0;
    Service->AjouterMatiere(classe, maths, uint8_t(G::Classe), n, 0);
    // The relation is known by genre, resource and subject, so giving the same subject again is
    // refused as a duplicate.
    EXPECT_EQ(Refus([&] { Service->AjouterMatiere(classe, maths, uint8_t(G::Classe), n, 0); }),
              QStringLiteral("Cet article existe déjà"));
    // The genre given must be the resource's, and one that has subjects.
    EXPECT_EQ(Refus([&] { Service->AjouterMatiere(classe, algebre, uint8_t(G::Professeur), n, 0); }),
              QStringLiteral("Contexte d'appel incorrect"));

    Service->ModifierMatierePerso(classe, maths, algebre, false);
    // Looked up by maths after the change: the relation keeps its subject and holds algebre beside
    // it as the personal one, instead of becoming a relation to algebre.
    const uint32_t relation = rel->NumeroArticleDeGenreRessourceEtMatiere(G::Classe, classe, maths);
    ASSERT_NE(relation, 0u);
    EXPECT_EQ(rel->Get(relation).NumeroMatierePerso, algebre);
    // A personal subject of 0 takes the subject away from the resource.
    Service->ModifierMatierePerso(classe, maths, 0, false);
    EXPECT_EQ(rel->NumeroArticleDeGenreRessourceEtMatiere(G::Classe, classe, maths), 0u);
    // Only when a course has the subject with the resource, when asked so.
    Service->ModifierMatierePerso(classe, maths, algebre, true);
    EXPECT_EQ(rel->NumeroArticleDeGenreRessourceEtMatiere(G::Classe, classe, maths), 0u);
}

TEST_F(ServiceRessource, LibelleDeClasse)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    uint32_t n = 0;
    Service->AjouterLibelleClasse(classe, QStringLiteral("Sixième A"), false, n);
    // The label is looked up again by class and must be the article the call reported. The class
    // had a label since its creation, so the number is compared and not merely tested against 0.
    EXPECT_EQ(n, B.XiLibelleClasse()->NumeroArticleDeClasseNumero(classe));
    EXPECT_EQ(B.XiLibelleClasse()->Get(n).NomComplet, QStringLiteral("Sixième A"));
    // The label follows the right to modify classes. It is given back before the second call,
    // which shows that the right was the only obstacle.
    Droits->Droits.ModificationDeDiplome = false;
    EXPECT_EQ(Refus([&] { Service->EffacerLibelleClasse(classe); }), QStringLiteral("Droits insuffisants"));
    Droits->Droits.ModificationDeDiplome = true;
    Service->EffacerLibelleClasse(classe);
    EXPECT_EQ(B.XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    EXPECT_EQ(Refus([&] { Service->AjouterLibelleClasse(prof, QString(), false, n); }),
              QStringLiteral("Contexte d'appel incorrect"));
}

// Adds the partition service to the same base and list, with a source class and a target one.
// Partitions_ has its underscore because Partitions is already the inherited method that lists a
// class's partitions.
class ServicePartition : public ServiceRessource
{
protected:
    void SetUp() override
    {
        ServiceRessource::SetUp();
        Partitions_ = DonnerServicePartition(&Liste);
        Classe = Creer(G::Classe, QStringLiteral("6A"));
        Cible = Creer(G::Classe, QStringLiteral("6B"));
    }
    uint32_t Partition(uint32_t AClasse, const QString& ANom)
    {
        uint32_t n = 0;
        Partitions_->Creer(ANom, AClasse, n);
        return n;
    }
    IPtr<IServicePartition> Partitions_;
    uint32_t Classe = 0, Cible = 0;
};

TEST_F(ServicePartition, DuplicationSousLePremierNomLibre)
{
    const QString trente = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    ASSERT_EQ(trente.size(), 30);
    struct Cas
    {
        const char* Nom;
        QString Source;
        QStringList Existantes;
        QString Attendu;
    };
    const Cas cas[] = {
        {"A et A2 presentes", QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("A2")}, QStringLiteral("A3")},
        {"nom libre", QStringLiteral("Langues"), {}, QStringLiteral("Langues")},
        {"trente caracteres", trente, {trente}, trente.left(29) + QStringLiteral("2")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A target class of its own for each case, so that names held for one case cannot push the
        // next one to a higher number.
        const uint32_t cible = Creer(G::Classe, QString::fromLatin1(c.Nom));
        for (const QString& e : c.Existantes)
            Partition(cible, e);
        const uint32_t source = Partition(Classe, c.Source);
        // The part is named after the number of its source partition, for example "P12", which
        // makes it certain that the copy received the parts of this source and not those of
        // another case.
        Creer(G::TD, QStringLiteral("P") + QString::number(source), {}, source);
        uint32_t cree = 0;
        Partitions_->DupliquerPourLaClasse(source, cible, cree);
        EXPECT_EQ(B.XiPartition()->Get(cree).Nom, c.Attendu);
        EXPECT_EQ(B.XiPartition()->Get(cree).NumeroClasse, cible);
        EXPECT_EQ(NomsDesParties(cree), QStringList{QStringLiteral("P%1/").arg(source)});
    }
}

// A refusal that is not a name in use ends the duplication instead of trying names forever.
TEST_F(ServicePartition, DuplicationVersUnArticleQuiNEstPasUneClasse)
{
    const uint32_t source = Partition(Classe, QStringLiteral("Groupes"));
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    uint32_t cree = 0;
    EXPECT_EQ(Refus([&] { Partitions_->DupliquerPourLaClasse(source, prof, cree); }),
              QStringLiteral("Contexte d'appel incorrect"));
    // A number that is no article must raise as well; the wording is left open here, unlike for
    // the teacher above.
    EXPECT_THROW(Partitions_->DupliquerPourLaClasse(source, 99999, cree), Exception);
}

TEST_F(ServicePartition, SuppressionGardeLaPartitionSansNom)
{
    const uint32_t sansNom = Partitions(Classe).front();
    const uint32_t latin = Creer(G::Option, QStringLiteral("Latin"), {}, sansNom);
    const uint32_t groupes = Partition(Classe, QStringLiteral("Groupes"));
    const uint32_t g1 = Creer(G::TD, QStringLiteral("G1"), {}, groupes);

    // With false, this partition loses its parts but stays, as the class keeps the one it was
    // created with. The named partition below goes entirely with the same argument, and true is
    // what removes this one too.
    Partitions_->Supprimer(sansNom, false);
    EXPECT_TRUE(B.XiPartition()->Existe(sansNom));
    EXPECT_FALSE(B.XiRessource()->Existe(latin));
    Partitions_->Supprimer(groupes, false);
    EXPECT_FALSE(B.XiPartition()->Existe(groupes));
    EXPECT_FALSE(B.XiRessource()->Existe(g1));
    Partitions_->Supprimer(sansNom, true);
    EXPECT_FALSE(B.XiPartition()->Existe(sansNom));
}

TEST_F(ServicePartition, RenommageParClasses)
{
    // Only the first class gets a partition of that name; the second is there to fail.
    Partition(Classe, QStringLiteral("Groupes"));
    const IPtr<IResultat> r =
        Partitions_->ModifierNomPourTableauClasses({Classe, Cible}, QStringLiteral("Groupes"), QStringLiteral("Demi"), Continuer);
    EXPECT_NE(PartitionNommee(Classe, QStringLiteral("Demi")), 0u);
    ASSERT_NE(r, nullptr);
    auto tableau = IPtr<IResultatOperationTableau>(dynamic_cast<IResultatOperationTableau*>(r.get()));
    ASSERT_NE(tableau, nullptr);
    // The class without the partition is listed as a failure, not as a cancellation, while the
    // renaming in the other class stands, since the mode goes on after an error.
    EXPECT_EQ(tableau->Echecs(), std::vector<uint32_t>{Cible});
}


// ---- links according to students over the whole base

// 6A has its links according to students; a student in G1 and Anglais; another in G1 of 6A and in
// a TD of 6B.
class LiensSelonEleves : public LiensEntreParties
{
protected:
    void SetUp() override
    {
        // The inherited set-up already gives the optional links between Anglais and the two TDs;
        // the lines below add students, the flags of the classes and one link across classes.
        LiensEntreParties::SetUp();
        Liens(Classe, true);
        Liens(Autre, true);
        const uint32_t e1 = F.Eleve(QStringLiteral("Petit"));
        F.Inscrire(e1, G1);
        F.Inscrire(e1, Anglais);
        G1b = Creer(G::TD, QStringLiteral("G1"), {}, Partitions(Autre).front());
        const uint32_t e2 = F.Eleve(QStringLiteral("Durand"));
        // Durand joins G2 and G1b before the link between them is asked for: without a student in
        // common, a link between parts of two classes is refused.
        F.Inscrire(e2, G2);
        F.Inscrire(e2, G1b);
        uint32_t n = 0;
        Service->AjouterLien(G2, G1b, false, n);
    }
    // Writes the flag straight into the table, reading the record first so that its other fields
    // stay as they are.
    void Liens(uint32_t AClasse, bool ASelonEleves)
    {
        TypeRessource r = R(AClasse);
        r.LiensSelonEleves = ASelonEleves;
        B.XiRessource()->ModifierCS(AClasse, r);
    }
    // Expects a link between the two parts, in whichever order it is stored. The set-up makes the
    // ones the tests ask about.
    bool Obligatoire(uint32_t A, uint32_t B_) const { return B.XiLiensPartie()->Get(Lien(A, B_)).Obligatoire; }
    uint32_t G1b = 0;
};

TEST_F(LiensSelonEleves, LesLiensAvecElevesCommunsDeviennentObligatoires)
{
    struct Cas
    {
        const char* Nom;
        bool SelonEleves, AutresClasses;
        bool G1Anglais, G2Anglais, G2G1b;
    };
    // In the first case Petit ties G1 to Anglais, so that link becomes obligatory; G2 and Anglais
    // share nobody and stay optional; G2 and G1b share Durand but lie in two classes, and the
    // switch for these is off. The second case turns it on, and the third link follows.
    const Cas cas[] = {
        {"dans la classe seulement", true, false, true, false, false},
        {"et entre les classes", true, true, true, false, true},
        {"une classe sans liens selon les eleves garde les siens", false, false, false, false, false},
        // Between classes, the switch decides whatever each class's flag.
        {"entre classes sans le drapeau des classes", false, true, false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Brings the links back to optional before each case, since the cases share one base and a
        // link made obligatory earlier would otherwise pass for a result of this one.
        Service->TransformerLiensObligatoiresEnFacultatifs();
        Liens(Classe, c.SelonEleves);
        Liens(Autre, c.SelonEleves);
        B.ParametresConfiguration()->FLienSelonAutresClasses = c.AutresClasses;
        Service->TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns();
        EXPECT_EQ(Obligatoire(G1, Anglais), c.G1Anglais);
        EXPECT_EQ(Obligatoire(G2, Anglais), c.G2Anglais);
        EXPECT_EQ(Obligatoire(G2, G1b), c.G2G1b);
    }
}

TEST_F(LiensSelonEleves, ToutLienObligatoireDevientFacultatif)
{
    uint32_t n = 0;
    // Both links exist as optional ones from the set-up and are made obligatory here, so the call
    // has something to undo. The loop then goes through the whole table rather than these two.
    Service->AjouterLien(G1, Anglais, true, n);
    Service->AjouterLien(G2, Anglais, true, n);
    Service->TransformerLiensObligatoiresEnFacultatifs();
    for (uint32_t l : B.XiLiensPartie()->IndexParIdent()->NumerosArticles())
        EXPECT_FALSE(B.XiLiensPartie()->Get(l).Obligatoire) << l;
}

// ---- identifiers and changed weeks

TEST_F(ServiceRessource, ModifierIdentifiant)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    const uint32_t p1 = Creer(G::Professeur, QStringLiteral("Martin"));
    const uint32_t p2 = Creer(G::Professeur, QStringLiteral("Durand"));
    uint32_t partition = 0;
    DonnerServicePartition(&Liste)->Creer(QStringLiteral("Groupes"), classe, partition);
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), {}, partition);
    const QString x = QStringLiteral("X");

    Service->ModifierIdentifiant(td, x);
    EXPECT_EQ(R(td).Identifiant, x);
    // Held by a TD: refused to a class; left alone for another teacher than its holder.
    EXPECT_EQ(Refus([&] { Service->ModifierIdentifiant(classe, x); }),
              QStringLiteral("Cet identifiant est déjà affecté à un autre élément"));
    EXPECT_TRUE(R(classe).Identifiant.isEmpty());
    Service->ModifierIdentifiant(p1, x); // another genre than class, TD and option: free
    EXPECT_EQ(R(p1).Identifiant, x);
    // Among teachers a value in use is passed over without an exception, unlike the refusal given
    // to the class; the empty field is what shows it.
    Service->ModifierIdentifiant(p2, x); // held by another teacher: nothing
    EXPECT_TRUE(R(p2).Identifiant.isEmpty());
    Service->ModifierIdentifiant(p1, x); // held by itself: nothing to do
    EXPECT_EQ(R(p1).Identifiant, x);

    // A null result again, for two genres in one call. Clearing has to free the value as well,
    // which the class proves by taking it afterwards.
    EXPECT_FALSE(Service->EffacerIdentifiantTableau({td, p1}, Continuer));
    EXPECT_TRUE(R(td).Identifiant.isEmpty());
    EXPECT_TRUE(R(p1).Identifiant.isEmpty());
    Service->ModifierIdentifiant(classe, x);
    EXPECT_EQ(R(classe).Identifiant, x);
}

TEST_F(ServiceRessource, ModifierIdentifiantCAS)
{
    const uint32_t p1 = Creer(G::Professeur, QStringLiteral("Martin"));
    const uint32_t p2 = Creer(G::Professeur, QStringLiteral("Durand"));
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    const QString cas = QStringLiteral("martin.cas");
    // The expected text is taken from the result type itself, so the test follows its wording.
    const QString droits = TResultatBaseDroitsInsuffisants().GetStrMessage();

    Service->ModifierIdentifiantCAS(p1, cas);
    EXPECT_EQ(R(p1).IdentifiantCAS, cas);
    Service->ModifierIdentifiantCAS(p2, cas); // held by a teacher: nothing
    EXPECT_TRUE(R(p2).IdentifiantCAS.isEmpty());
    EXPECT_EQ(Refus([&] { Service->ModifierIdentifiantCAS(classe, cas); }), droits);
    Droits->Droits.ModificationDeProf = false;
    // Uses a value nobody holds. With the one of p1 the call could have ended silently on the
    // holder's rule, and the missing right would not have been seen.
    EXPECT_EQ(Refus([&] { Service->ModifierIdentifiantCAS(p2, QStringLiteral("autre")); }), droits);
    Droits->Droits.ModificationDeProf = true;
    EXPECT_FALSE(Service->EffacerIdentifiantCASTableau({p1}, Continuer));
    EXPECT_TRUE(R(p1).IdentifiantCAS.isEmpty());
    // The call that did nothing before now succeeds, because the value was cleared from p1 in
    // between.
    Service->ModifierIdentifiantCAS(p2, cas);
    EXPECT_EQ(R(p2).IdentifiantCAS, cas);
}

TEST_F(ServiceRessource, MettreAJourDomaineModifie)
{
    const uint32_t classe = Creer(G::Classe, QStringLiteral("6A"));
    const auto S = [](uint32_t a, uint32_t b) { return test::TBaseEssaiVide::Semaines(a, b); };
    struct Cas
    {
        const char* Nom;
        bool Ajout;
        TypeDomaine Semaines, Attendu;
    };
    // A new class has every week changed.
    EXPECT_EQ(R(classe).DomaineModifie.Masquee(), DomainePlein.Masquee());
    // The cases build on one another. From all weeks, everything is removed; 1 to 5 are added,
    // then 3 to 8, giving 1 to 8; taking out 2 to 4 leaves 1 and 5 to 8, which the last two cases
    // must not alter.
    const Cas cas[] = {
        {"retrait de tout", false, DomainePlein, TypeDomaine()},
        {"ajout", true, S(1, 5), S(1, 5)},
        {"ajout qui recouvre", true, S(3, 8), S(1, 8)},
        {"retrait", false, S(2, 4), TypeDomaine(S(1, 1).Masquee() | S(5, 8).Masquee())},
        {"retrait de semaines absentes", false, S(20, 30), TypeDomaine(S(1, 1).Masquee() | S(5, 8).Masquee())},
        {"la semaine 0 n'est pas une semaine", true, TypeDomaine(1), TypeDomaine(S(1, 1).Masquee() | S(5, 8).Masquee())},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Adding is a union and removing a difference, on the domain stored with the class. The
        // comparison uses the masked form, so that bits outside the weeks do not count.
        Service->MettreAJourDomaineModifie(classe, c.Ajout, c.Semaines);
        EXPECT_EQ(R(classe).DomaineModifie.Masquee(), c.Attendu.Masquee());
    }
    // The number lies well beyond the one class created here, so there is no article behind it:
    // the call refuses instead of passing over it as the deletion does.
    EXPECT_FALSE(Refus([&] { Service->MettreAJourDomaineModifie(classe + 1000, true, S(1, 2)); }).isEmpty());
}

} // namespace
} // namespace orv

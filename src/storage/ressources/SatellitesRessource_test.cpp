// The stored relations, protections, availabilities and quotas of the resources.

#include "timetable/grille/ConversionGrille.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "storage/base/StructuresNet.h"
#include "storage/testing/OctetsStockesEssai.h"
#include "storage/testing/BaseRessourcesEssai.h"
#include "storage/ressources/Module.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Reads hand-built records of the tables that refer to resources and checks which articles are
// kept, which are dropped or reported, and how their references are resolved. Each test first
// creates the resources, subjects or students in memory, then passes LireArticles the bytes and
// their count. Records of recent bases refer to them by ident; those of 6.0 and 5.0 bases do so by
// position, which must be noted beforehand with NoterPosition. Two tests go the other way, towards
// writing and SQL export. The shared grid conversion settings are reset around each test by the
// fixture.
TypeVersion VersionSatellites(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

// In the checks that stream this text after <<, gtest evaluates it only on failure, so with
// EXPECT_FALSE(e) there is an error to describe by then.
QString TexteErreurSatellites(const IPtr<IErreur>& AErreur)
{
    return TexteErreur(AErreur.get());
}

// A resource created in memory; its ident is answered.
uint32_t CreerRessourceSatellites(TBaseRessourcesEssai& ABase, TypeGenreRessource AGenre, const QString& ANom,
                                  uint32_t* ANumero = nullptr)
{
    TXiRessource* t = ABase.BaseXi->XiRessource();
    TypeRessource r;
    t->InitialiserRessource(r, AGenre);
    r.Nom = ANom;
    // "Martin" gives the code "Mar", while a name of up to three characters such as "6A" is its
    // own code.
    r.Code = ANom.left(3);
    const uint32_t n = t->CreerCS(r);
    // Tests on old bases also need the number, to note a position for it; the others use only the
    // ident.
    if (ANumero)
        *ANumero = n;
    return t->NumeroEnIdent(n);
}

// Answers the ident, not the number, because the stored relations name a subject by ident.
uint32_t CreerMatiereSatellites(TBaseRessourcesEssai& ABase, const QString& ALibelle)
{
    TXiMatiere* t = ABase.BaseXi->XiMatiere();
    TypeMatiere m;
    t->InitialiserArticle(m);
    m.Libelle = ALibelle;
    // "Maths" and "Maths renforcées" both get the code "Math", so subjects created here can share
    // a code within one base.
    m.CodeMatiere = ALibelle.left(4);
    return t->NumeroEnIdent(t->CreerCS(m));
}

// Same precaution as for any test that touches the shared conversion settings: they are cleared on
// entry and on exit, whatever the test left in them.
class SatellitesRessource : public ::testing::Test
{
protected:
    SatellitesRessource()
    {
        InitialiserModule_storage_ressources();
        ConversionGrilleHoraire().Reinitialiser();
    }
    ~SatellitesRessource() override { ConversionGrilleHoraire().Reinitialiser(); }
};

} // namespace

// A relation whose required reference is 0 or cannot be found is left out, and the table says
// how many in one line; the others are kept, with the names of their resources and, being read,
// visible and not extracted.
TEST_F(SatellitesRessource, LesRelationsSansReferenceObligatoireSontAbandonnees)
{
    TBaseRessourcesEssai b(VersionSatellites(9, 0, 0));
    const uint32_t prof = CreerRessourceSatellites(b, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    const uint32_t classe = CreerRessourceSatellites(b, TypeGenreRessource::Classe, QStringLiteral("6A"));
    // Each record is the canary, the ident, the two resources and the mandatory flag. Relation 10
    // is complete, 11 names an ident that no resource has, and 12 has 0 as its first resource.
    const QByteArray octets = CanaryEcrit + U32(10) + U32(prof) + U32(classe) + Octet(1) //
                              + CanaryEcrit + U32(11) + U32(prof) + U32(4242) + Octet(0) //
                              + CanaryEcrit + U32(12) + U32(0) + U32(classe) + Octet(0);
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("RELATIONRESSOURCES"), octets, 3);
    ASSERT_TRUE(e);
    const QString texte = TexteErreurSatellites(e);
    // Both causes, the unknown ident and the 0, are counted together: 2 of the 3 records.
    EXPECT_TRUE(texte.contains(QStringLiteral("RELATIONRESSOURCES : 2 article(s) non repris"))) << texte.toStdString();
    TXiRelationRessources* t = b.BaseXi->XiRelationRessources();
    ASSERT_EQ(t->NombreArticles(), 1u);
    // The record holds only idents, so the names, genre and code checked below were fetched from
    // the resources, which must exist before the relations are read.
    const TypeRelationRessources r = t->Get(t->IdentEnNumero(10));
    EXPECT_TRUE(r.Obligatoire);
    EXPECT_EQ(r.NomRessource1, QStringLiteral("Martin"));
    EXPECT_EQ(r.GenreRessource2, TypeGenreRessource::Classe);
    EXPECT_EQ(r.CodeRessource2, QStringLiteral("6A"));
    EXPECT_TRUE(r.EstVisualisable);
    EXPECT_FALSE(r.EstExtrait);
}

// Bases before 6.0.99: no ident (each relation gets the next free one, in file order) and the
// resources named by position.
TEST_F(SatellitesRessource, LesRelationsDUneBase6_0)
{
    // No canary and no ident in these records: they are the plain images of the old structure.
    TBaseRessourcesEssai b(VersionSatellites(6, 0, 0));
    uint32_t n1 = 0;
    uint32_t n2 = 0;
    uint32_t n3 = 0;
    CreerRessourceSatellites(b, TypeGenreRessource::Professeur, QStringLiteral("Martin"), &n1);
    CreerRessourceSatellites(b, TypeGenreRessource::Groupe, QStringLiteral("G1"), &n2);
    CreerRessourceSatellites(b, TypeGenreRessource::Groupe, QStringLiteral("G2"), &n3);
    TXiRessource* ressources = b.BaseXi->XiRessource();
    // Positions 1 to 3 are the only ones noted; any other position in a record finds no resource.
    b.NoterPosition(ressources, n1, 1);
    b.NoterPosition(ressources, n2, 2);
    b.NoterPosition(ressources, n3, 3);
    // The braces clear every field, so those not set below are 0 in the image.
    TypeNetRelationRessourcesAvant7_0_0 a{};
    a.PositionRessource1 = 1;
    a.PositionRessource2 = 2;
    a.Obligatoire = true;
    TypeNetRelationRessourcesAvant7_0_0 c = a;
    c.PositionRessource2 = 3;
    c.Obligatoire = false;
    // Placed between two good records, with a position 9 that leads nowhere, to show what a
    // dropped relation does to the idents that follow.
    TypeNetRelationRessourcesAvant7_0_0 perdue = a;
    perdue.PositionRessource2 = 9;
    // The last argument, 40, is the ident after which free ones are given out: the three records
    // get 41, 42 and 43.
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("RELATIONRESSOURCES"), Image(a) + Image(perdue) + Image(c), 3, 40);
    ASSERT_TRUE(e);
    TXiRelationRessources* t = b.BaseXi->XiRelationRessources();
    ASSERT_EQ(t->NombreArticles(), 2u);
    std::vector<uint32_t> idents;
    for (uint32_t n : t->ListeArticlesParIdent())
        idents.push_back(t->Get(n).Ident);
    // The dropped record still uses up 42, so the third one keeps 43 instead of moving down.
    EXPECT_EQ(idents, (std::vector<uint32_t>{41, 43}));
    // The flags differ between the two kept relations, which proves that each ident went with its
    // own record.
    EXPECT_TRUE(t->Get(t->IdentEnNumero(41)).Obligatoire);
    EXPECT_FALSE(t->Get(t->IdentEnNumero(43)).Obligatoire);
    EXPECT_EQ(t->Get(t->IdentEnNumero(43)).NomRessource2, QStringLiteral("G2"));
}

// The students of a class: the dates are read from 8.0.99 on and 0 in a 7.0 base.
TEST_F(SatellitesRessource, LesDatesDesElevesSelonLaVersion)
{
    // The same student and class are read under both versions; only the record's ends differ.
    for (const bool courante : {true, false}) {
        SCOPED_TRACE(courante ? "9.0" : "7.0.5");
        TBaseRessourcesEssai b(courante ? VersionSatellites(9, 0, 0) : VersionSatellites(7, 0, 5));
        const uint32_t classe = CreerRessourceSatellites(b, TypeGenreRessource::Classe, QStringLiteral("6A"));
        TXiEleve* eleves = b.BaseXi->XiEleve();
        TypeEleve el;
        eleves->InitialiserArticle(el);
        el.Nom = QStringLiteral("Durand");
        const uint32_t eleve = eleves->NumeroEnIdent(eleves->CreerCS(el));
        // This part is common to both layouts: ident, genre, class and student.
        const QByteArray debut = U32(5) + Octet(uint8_t(TypeGenreRessource::Classe)) + U32(classe) + U32(eleve);
        // The 9.0 record adds the canary in front and the two dates behind, as doubles. The 7.0.5
        // record stops after the student, so a reader expecting dates would run past its end.
        const QByteArray octets = courante ? CanaryEcrit + debut + Double(45000) + Double(45100) : debut;
        IPtr<IErreur> e = b.LireArticles(QStringLiteral("RelationRessourceEleve"), octets, 1);
        EXPECT_FALSE(e) << TexteErreurSatellites(e).toStdString();
        TXiRelationRessourceEleve* t = b.BaseXi->XiRelationRessourceEleve();
        ASSERT_EQ(t->NombreArticles(), 1u);
        const TypeRelationRessourceEleve r = t->Get(t->IdentEnNumero(5));
        EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Classe);
        // With no date in the record, 0 stands for none and must not be left undefined.
        EXPECT_EQ(r.DateEntree.Valeur(), courante ? 45000.0 : 0.0);
        EXPECT_EQ(r.DateSortie.Valeur(), courante ? 45100.0 : 0.0);
    }
}

// A resource's own subject may be none; one that cannot be found is reported, the relation kept.
TEST_F(SatellitesRessource, LaMatierePersonnelle)
{
    TBaseRessourcesEssai b(VersionSatellites(9, 0, 0));
    const uint32_t prof = CreerRessourceSatellites(b, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    const uint32_t maths = CreerMatiereSatellites(b, QStringLiteral("Maths"));
    const uint32_t physique = CreerMatiereSatellites(b, QStringLiteral("Physique"));
    const uint32_t perso = CreerMatiereSatellites(b, QStringLiteral("Maths renforcées"));
    // The arguments are not in stored order: the record has the subject first and the personal
    // subject last.
    auto relation = [&](uint32_t AIdent, uint32_t APerso, uint32_t AMatiere) {
        return CanaryEcrit + U32(AIdent) + Octet(0) + U32(prof) + U32(AMatiere) + U32(APerso);
    };
    {
        // Relation 1 has no personal subject (0) and relation 2 has one that exists; neither may
        // raise an error.
        IPtr<IErreur> e = b.LireArticles(QStringLiteral("RELATIONRESSOURCEMATIERE"),
                                         relation(1, 0, maths) + relation(2, perso, physique), 2);
        EXPECT_FALSE(e) << TexteErreurSatellites(e).toStdString();
    }
    // A second base isolates the failing case. The record reuses the idents of prof and maths from
    // the first base, so the teacher and the subject are again the first created in their tables.
    TBaseRessourcesEssai b2(VersionSatellites(9, 0, 0));
    CreerRessourceSatellites(b2, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    CreerMatiereSatellites(b2, QStringLiteral("Maths"));
    IPtr<IErreur> e = b2.LireArticles(QStringLiteral("RELATIONRESSOURCEMATIERE"), relation(3, 999, maths), 1);
    ASSERT_TRUE(e);
    // The message must quote the ident that was looked for, 999.
    EXPECT_TRUE(TexteErreurSatellites(e).contains(QStringLiteral("IDENT = 999"))) << TexteErreurSatellites(e).toStdString();
    TXiRelationRessourceMatiere* t = b2.BaseXi->XiRelationRessourceMatiere();
    ASSERT_EQ(t->NombreArticles(), 1u);
    // Unlike a required reference, a personal subject that cannot be found is replaced by 0 and
    // does not cost the whole relation.
    EXPECT_EQ(t->Get(t->IdentEnNumero(3)).NumeroMatierePerso, 0u);
}

// A protection whose party has no copy is read without error with no party; writing it back says
// the party is invalid. A party of an unknown genre is reported with its ordinal.
TEST_F(SatellitesRessource, LeGroupeOuLUtilisateurDUneProtection)
{
    TBaseRessourcesEssai b(VersionSatellites(9, 0, 0));
    const uint32_t prof = CreerRessourceSatellites(b, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    // The last two fields are the genre of the party and its ident. The first record has genre 1,
    // a user, with ident 555, which has no copy; the second has genre 7, outside the enumeration.
    const QByteArray octets = CanaryEcrit + U32(1) + Octet(0) + U32(prof) + Octet(1) + U32(555) //
                              + CanaryEcrit + U32(2) + Octet(0) + U32(prof) + Octet(7) + U32(1);
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("PROTECTIONRESSOURCE"), octets, 2);
    ASSERT_TRUE(e);
    const QString texte = TexteErreurSatellites(e);
    EXPECT_TRUE(texte.contains(QStringLiteral("Valeur hors bornes TypeGenreAdministre (7)"))) << texte.toStdString();
    // The missing user must pass in silence when read, so its ident may not appear in the text.
    EXPECT_FALSE(texte.contains(QStringLiteral("555"))) << texte.toStdString();
    TXiProtectionRessource* t = b.BaseXi->XiProtectionRessource();
    // Both are kept, even the one with the unknown genre.
    ASSERT_EQ(t->NombreArticles(), 2u);
    const TypeProtectionRessource p = t->Get(t->IdentEnNumero(1));
    EXPECT_EQ(p.Administre.Genre, TypeGenreAdministre::User);
    // The genre survives although the party was not found; 0 marks the absence, and this is what
    // the writing below rejects.
    EXPECT_EQ(p.Administre.NumeroAdministre, 0u);

    // Declared before the formatter, which is given its address, and so destroyed after it.
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
    // The failure comes back as a returned error, not as an exception.
    IPtr<IErreur> ecriture = b.NetXi(QStringLiteral("PROTECTIONRESSOURCE"))->EcrireContenuDonnee(&f);
    ASSERT_TRUE(ecriture);
    EXPECT_TRUE(TexteErreurSatellites(ecriture).contains(QStringLiteral("Numero d'administré invalide !")))
        << TexteErreurSatellites(ecriture).toStdString();
}

// A 6.0 base names the group of a protection: a group that does not exist becomes a user-group
// copy, which the next protection naming it reuses.
TEST_F(SatellitesRessource, UneProtection6_0CreeLeGroupeUneFois)
{
    TBaseRessourcesEssai b(VersionSatellites(6, 0, 0));
    uint32_t numero = 0;
    uint32_t autre = 0;
    CreerRessourceSatellites(b, TypeGenreRessource::Salle, QStringLiteral("S1"), &numero);
    CreerRessourceSatellites(b, TypeGenreRessource::Salle, QStringLiteral("S2"), &autre);
    // The two protections name their rooms by positions 1 and 2, so both must be noted before the
    // reading.
    b.NoterPosition(b.BaseXi->XiRessource(), numero, 1);
    b.NoterPosition(b.BaseXi->XiRessource(), autre, 2);
    TypeNetProtectionRessourceAvant7_0_0 p{};
    p.GenreRessource = uint8_t(TypeGenreRessource::Salle);
    p.PositionRessource = 1;
    p.GenreAdministre = uint8_t(TypeGenreAdministre::Grp);
    // The party is given by name in this layout, and no such group exists in the base yet.
    p.NomAdministre = QStringLiteral("Vie scolaire");
    TypeNetProtectionRessourceAvant7_0_0 p2 = p;
    p2.PositionRessource = 2;
    // With 0 as the last argument the fresh idents start at 1.
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("PROTECTIONRESSOURCE"), Image(p) + Image(p2), 2, 0);
    EXPECT_FALSE(e) << TexteErreurSatellites(e).toStdString();
    TXiCopieGroupeUtilisateur* groupes = b.BaseXi->XiCopieGroupeUtilisateur();
    // Two protections name the group, but only one copy may be created.
    ASSERT_EQ(groupes->NombreArticles(), 1u);
    const uint32_t groupe = groupes->GetCopieGroupeUtilisateurDeNom(QStringLiteral("Vie scolaire"));
    // 0 is the answer for a name that is not found; without this check the comparisons below could
    // pass on two empty references.
    ASSERT_NE(groupe, 0u);
    TXiProtectionRessource* t = b.BaseXi->XiProtectionRessource();
    ASSERT_EQ(t->NombreArticles(), 2u);
    std::vector<uint32_t> idents;
    for (uint32_t n : t->ListeArticlesParIdent()) {
        EXPECT_EQ(t->Get(n).Administre.Genre, TypeGenreAdministre::Grp);
        EXPECT_EQ(t->Get(n).Administre.NumeroAdministre, groupe);
        idents.push_back(t->Get(n).Ident);
    }
    EXPECT_EQ(idents, (std::vector<uint32_t>{1, 2}));
}

// The SQL export of a protection by a group fills the group column only.
TEST_F(SatellitesRessource, LExportDUneProtectionParUnGroupe)
{
    TBaseRessourcesEssai b(VersionSatellites(9, 0, 0));
    TAssociationStringObject structures(true, false);
    // Fills the association with the table structures, each found under its class name as on the
    // next line.
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiProtectionRessource")));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->NomTable(), QStringLiteral("ORV_PROTECTIONRESSOURCE"));
    // The copies of users declare no structure here: only the resource key remains.
    EXPECT_EQ(s->NombreContraintesFK(), 1);
    // Collects the fields of the structure so that they can be found by column name;
    // GetValeursStructure then puts the values of the record into them.
    TDictionnaireStructureChamp champs;
    for (int32_t i = 0; i < s->NombreChamps(); ++i)
        champs.Add(s->GetChamp(i));
    TypeNetProtectionRessource p;
    p.Ident = 3;
    p.GenreRessource = uint8_t(TypeGenreRessource::Salle);
    p.IdentRessource = 8;
    // Only the group is set; the user column has to be derived from this genre.
    p.NetAdministre.Genre = TypeGenreAdministre::Grp;
    p.NetAdministre.IdentAdministre = 12;
    dynamic_cast<IGestionStructure*>(b.NetXi(QStringLiteral("PROTECTIONRESSOURCE")))->GetValeursStructure(champs, &p);
    // The values are ready-made SQL text: numbers stand bare, an absent reference is an unquoted
    // NULL, and the genres are quoted labels instead of ordinals.
    EXPECT_EQ(champs.GetChamp(QStringLiteral("IDENTGROUPE"))->GetValeur(), QStringLiteral("12"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("IDENTUTILISATEUR"))->GetValeur(), QStringLiteral("NULL"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("GENRERESSOURCE"))->GetValeur(), QStringLiteral("'Salle'"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("GENREADMINISTRE"))->GetValeur(), QStringLiteral("'Groupe utilisateur'"));
}

// A quota article of a 5.0 base gets a fresh ident; its 52 quotas stay in week order.
TEST_F(SatellitesRessource, LesQuotitesDUneBase5_0)
{
    TBaseRessourcesEssai b(VersionSatellites(5, 0, 0));
    uint32_t numero = 0;
    CreerRessourceSatellites(b, TypeGenreRessource::Professeur, QStringLiteral("Martin"), &numero);
    // The teacher's position is 3 although it is the only resource: a position need not match the
    // order of creation.
    b.NoterPosition(b.BaseXi->XiRessource(), numero, 3);
    TypeNetQuotitesProfesseurAvant7_0_0 q{};
    q.PositionProfesseur = 3;
    // Each week gets its own value, from 10 in week 1 to 520 in week 52, so a shift by one week or
    // a swap would be seen.
    for (uint8_t s = 1; s <= 52; ++s)
        q.Quotites.SetValeur(s, int32_t(s) * 10);
    // Fresh idents continue after 20, hence the article 21 looked up below.
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("QUOTITEPROF"), Image(q), 1, 20);
    EXPECT_FALSE(e) << TexteErreurSatellites(e).toStdString();
    TXiQuotitesProfesseur* t = b.BaseXi->XiQuotitesProfesseur();
    ASSERT_EQ(t->NombreArticles(), 1u);
    const TypeQuotitesProfesseur lu = t->Get(t->IdentEnNumero(21));
    // The stored position 3 has been turned into the number of the teacher.
    EXPECT_EQ(lu.NumeroProfesseur, numero);
    // The week is cast to int in the message because a uint8_t would be printed as a character.
    for (uint8_t s = 1; s <= 52; ++s)
        EXPECT_EQ(lu.Quotites.GetValeur(s), int32_t(s) * 10) << int(s);

}

// During a time-grid conversion an availability moves to the new grid; one that does not survive
// is left out with the others whose resource is missing.
TEST_F(SatellitesRessource, LesDisponibilitesDansUneConversionDeGrille)
{
    TBaseRessourcesEssai b(VersionSatellites(9, 0, 0));
    const uint32_t prof = CreerRessourceSatellites(b, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    TConversionGrilleHoraire& c = ConversionGrilleHoraire();
    // The old grid has 10 places per day, one per hour; the new one below has 20 for the same 10
    // hours, so two per hour.
    c.AnciennesPlacesParJour = 10;
    c.AnciennesPlacesParHeure = 1;
    c.AnciensJoursOuvres.SetValeur(JoursLundiASamedi);
    TParametresTemps* grille = b.BaseXi->ParametresTemps();
    grille->FPlacesParJour = 20;
    grille->FHeuresParJour = 10;
    // 62 has five bits set, one for each worked day that is left.
    grille->JoursOuvres().SetValeur(TypeEnsembleJoursOV(62)); // Saturday no longer worked
    // The state must be on while the articles are read, since that is when their places are
    // converted, and both grids must be filled in before.
    b.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    // The start and end are places of the old grid counted from 0 on Monday: 1 is its second hour,
    // and Saturday, the sixth day, runs from 5 * 10 = 50 to 59.
    auto dispo = [&](uint32_t AIdent, uint32_t ADebut, uint32_t AFin) {
        return CanaryEcrit + U32(AIdent) + U32(prof) + Octet(1) + U32(ADebut) + U32(AFin) + U32(6) + U32(0);
    };
    // Monday 2nd hour to Monday 4th hour; all of Saturday.
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("DISPONIBILITERESSOURCE"), dispo(1, 1, 3) + dispo(2, 50, 59), 2);
    b.Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    ASSERT_TRUE(e);
    // Only the Saturday availability is lost: its day does not exist in the new grid.
    EXPECT_TRUE(TexteErreurSatellites(e).contains(QStringLiteral("1 article(s) non repris")))
        << TexteErreurSatellites(e).toStdString();
    TXiDisponibiliteRessource* t = b.BaseXi->XiDisponibiliteRessource();
    ASSERT_EQ(t->NombreArticles(), 1u);
    const TypeDisponibiliteRessource d = t->Get(t->IdentEnNumero(1));
    // The expected places come from the same conversion function, which changes both variables in
    // place. The shared settings of the old grid are still filled in here, as they are reset only
    // when the fixture ends.
    uint32_t debut = 1;
    uint32_t fin = 3;
    ASSERT_TRUE(ConvertirIntervalleGrille(debut, fin, *grille));
    EXPECT_EQ(d.PlaceDebut, debut);
    EXPECT_EQ(d.PlaceFin, fin);
    EXPECT_EQ(d.Genre, TypeGenreDisponibilite::GRDisponibilite);
}

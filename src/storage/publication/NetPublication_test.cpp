/*
 * Checks the stored tables of external files, attached documents, print formats and publication
 * settings against small bases built for a given version. The layout tests assemble records byte
 * by byte, read them, and look at the resulting articles and at the error text; the round trips
 * write a table, read it into an empty base and compare the bytes written again. The settings
 * tests work on the tree instead: they declare it through the manager that comes with the table,
 * then look nodes up by parent, name and index. Throughout, an ident is what the file stores and a
 * number is what the tables in memory take, so the helpers convert between the two.
 */
#include "storage/testing/BasePublicationEssai.h"
#include "storage/publication/GestionnaireArticlesInitiauxPublicationSurInternet.h"
#include "storage/publication/NetDocumentJoint.h"
#include "storage/publication/NetFichierExterne.h"
#include "storage/publication/NetFormatImpression.h"
#include "storage/publication/NetPublicationSurInternet.h"

#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/testing/ServiceFichierExterneEssai.h"
#include "storage/base/StructuresNet.h"
#include "core/serialisation/Resultat.h"
#include "domain/etablissements/Etablissement.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Creates an external file and returns its number in the table, not its ident; tests that build
// stored bytes convert it with NumeroEnIdent first. The size, 5000000000, is above 4294967295, so
// it would not survive a passage through 32 bits.
uint32_t CreerFichierExterne(TBasePublicationEssai& b, uint32_t AGenre, const QString& AChemin)
{
    TypeFichierExterne f;
    b.BaseXi->XiFichierExterne()->InitialiserArticle(f);
    f.Genre = AGenre;
    f.CheminRelatif = AChemin;
    f.Taille = 5000000000LL;
    f.Checksum = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    return b.BaseXi->XiFichierExterne()->CreerCS(f);
}

// Gives an empty text when there is no error, so that comparing with QString() both tests success
// and prints the whole message on failure.
QString Texte(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

// The external files come first because the documents and the formats refer to them, and their
// structure has to exist when the foreign keys of the others are declared.
std::vector<TypeEnregistrementNetXi> TablesDocuments()
{
    return {EnregistrementFichierExterne(), EnregistrementDocumentJoint(), EnregistrementRelationDocumentJoint(),
            EnregistrementFormatImpression()};
}

} // namespace

TEST(NetPublication, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();
}

// The layout chosen by version, for each table of this library.
TEST(NetPublication, LaDispositionSuitLaVersion)
{
    struct Cas
    {
        TypeVersion Version;
        const char* Nom;
        const char* Classe; // empty: no stored table
    };
    // Each version sits on one side of a limit: 7.0.5 still has the old layouts and 8.0.0 the
    // current ones. External files do not exist yet in 6.0.5 nor print formats in 7.0.5, while the
    // links between documents already use their only layout in 7.0.5.
    const Cas cas[] = {
        {V(6, 0, 5), "PUBLICATIONSURINTERNET", "TNetPublicationSurInternetAvant7_0_0"},
        {V(7, 0, 5), "PUBLICATIONSURINTERNET", "TNetPublicationSurInternetAvant8_0_0"},
        {V(8, 0, 0), "PUBLICATIONSURINTERNET", "TNetPublicationSurInternet"},
        {V(6, 0, 5), "FICHIEREXTERNE", ""},
        {V(7, 0, 5), "FICHIEREXTERNE", "TNetFichierExterneOVAvant8_0_0"},
        {V(8, 0, 0), "FICHIEREXTERNE", "TNetFichiersExternesOV"},
        {V(7, 0, 5), "DOJ", "TNetDocumentJointAvant8_0_0"},
        {V(8, 0, 2), "DOJ", "TNetDocumentJoint"},
        {V(7, 0, 5), "RDJ", "TNetRelationDocumentJoint"},
        {V(7, 0, 5), "FIM", ""},
        {V(8, 0, 0), "FIM", "TNetFormatImpression"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Nom) + " " + c.Version.EnChaine(false, 3, QString()).toStdString());
        // The class is chosen when the base is built for a version, so each case needs a base of
        // its own.
        std::vector<TypeEnregistrementNetXi> tables = TablesDocuments();
        tables.push_back(EnregistrementPublicationSurInternet());
        TBasePublicationEssai b(c.Version, tables);
        TNetXi* t = b.NetXi(QString::fromLatin1(c.Nom));
        if (*c.Classe == 0) {
            EXPECT_EQ(t, nullptr);
        } else {
            ASSERT_TRUE(t) << "absent";
        }
        // This also runs when no table was expected but one was found: the comparison with the
        // empty name then shows which class it is.
        if (t) {
            EXPECT_EQ(t->ClassType().Nom(), QString::fromLatin1(c.Classe));
        }
    }
}

// A 7.0 file keeps its path and checksum in short strings; the current layout round-trips.
TEST(NetPublication, LesFichiersExternesSeLisentDansLesDeuxDispositions)
{
    TBasePublicationEssai ancienne(V(7, 0, 5), TablesDocuments());
    // 255 characters is the most that a single length byte can announce, so the path fills its
    // field to the end.
    const QByteArray chemin(255, 'c');
    TOctetsPublication o;
    o.U32(7).U32(2).Ansi(chemin, 255).U64(1234).Ansi(QByteArray(65, 'F'), 65);
    // 4 for the ident, 4 for the kind, 256 for the path with its length byte, 8 for the size and
    // 66 for the checksum make 338, without padding.
    ASSERT_EQ(o.Octets.size(), 338);
    // The last two arguments match the bytes above: one record, whose highest ident is 7.
    EXPECT_EQ(Texte(ancienne.LireArticles(QStringLiteral("FICHIEREXTERNE"), o.Octets, 1, 7)), QString());
    TypeFichierExterne f;
    // TryGet takes a number, and ident 7 is not article number 7 in a table with a single article,
    // hence the conversion.
    ASSERT_TRUE(ancienne.BaseXi->XiFichierExterne()->TryGet(ancienne.BaseXi->XiFichierExterne()->IdentEnNumero(7), f));
    EXPECT_EQ(f.Genre, 2u);
    EXPECT_EQ(f.CheminRelatif, QString::fromLatin1(chemin));
    EXPECT_EQ(f.Taille, 1234);
    EXPECT_EQ(f.Checksum.size(), 65);

    TBasePublicationEssai b(V(9, 0, 0), TablesDocuments());
    // The accented letter shows that the path is not reduced to ASCII on the way.
    CreerFichierExterne(b, 3, QStringLiteral("lettres\\été.rtf"));
    const QByteArray table = b.EcrireTable(QStringLiteral("FICHIEREXTERNE"));
    TBasePublicationEssai relue(V(9, 0, 0), TablesDocuments());
    EXPECT_EQ(Texte(relue.RelireTable(QStringLiteral("FICHIEREXTERNE"), table)), QString());
    // Comparing the bytes written again covers the whole table, including fields that are not
    // looked at one by one below.
    EXPECT_EQ(relue.EcrireTable(QStringLiteral("FICHIEREXTERNE")), table);
    TypeFichierExterne g;
    ASSERT_TRUE(relue.BaseXi->XiFichierExterne()->TryGet(1, g));
    EXPECT_EQ(g.CheminRelatif, QStringLiteral("lettres\\été.rtf"));
    EXPECT_EQ(g.Taille, 5000000000LL);
}

// The undo information of the external files follows the base file: rolled back after reading a
// base of the program's version (not a converted one, not one loaded from a stream), dropped
// after writing unless the base is a copy that does not own its data.
TEST(NetPublication, LesFichiersExternesSuiventLaLectureEtLEcriture)
{
    struct Cas
    {
        const char* Nom;
        TypeVersion Version;
        TypeEtatBase Etat;
        bool AvecEtat;
        // Calls expected after one reading followed by one writing.
        int32_t RollBacks;
        int32_t Purges;
    };
    // The first two cases leave the state of the base alone, so their Etat is ignored and only the
    // version differs. In the last two the version is that of the program and only the state
    // changes the outcome: the stream prevents the rollback, and the copy that does not own its
    // data prevents the purge.
    const Cas cas[] = {
        {"version du programme", V(9, 0, 0), TypeEtatBase::ebEnChargement, false, 1, 1},
        {"base convertie", V(8, 0, 5), TypeEtatBase::ebEnChargement, false, 0, 1},
        {"depuis un flux", V(9, 0, 0), TypeEtatBase::ebEnChargementDepuisStream, true, 0, 1},
        {"copie non propriétaire", V(9, 0, 0), TypeEtatBase::ebCopieNonProprietaire, true, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBasePublicationEssai b(c.Version, TablesDocuments());
        IPtr<TServiceFichierExterneCompteur> service = CreerPartage<TServiceFichierExterneCompteur>();
        // The base receives the interface while the test keeps its own reference to the counter,
        // and can therefore read the counts after the calls.
        b.DeclarerService(IServiceFichierExterne::IID, static_cast<IServiceFichierExterne*>(service.get()));
        if (c.AvecEtat)
            b.Net->ActiverEtatBase(c.Etat);
        TNetXi* t = b.NetXi(QStringLiteral("FICHIEREXTERNE"));
        ASSERT_TRUE(t);
        // Reading goes before writing, and both counts are checked only after the pair: a rollback
        // made by the writing step would show up as one too many.
        IPtr<IErreur> e = t->FaireApresLectureDonnee();
        e = t->FaireApresEcritureDonnee();
        EXPECT_EQ(service->RollBacks, c.RollBacks);
        EXPECT_EQ(service->Purges, c.Purges);
    }
    // Without the service, nothing is called and nothing fails.
    TBasePublicationEssai b(V(9, 0, 0), TablesDocuments());
    EXPECT_NO_THROW((void)b.NetXi(QStringLiteral("FICHIEREXTERNE"))->FaireApresLectureDonnee());
}

// Attached documents: a 7.0 client path of 255 characters; a teacher who no longer exists reads
// as 0 with a conversion error; the current layouts round-trip.
TEST(NetPublication, LesDocumentsJointsEtLeursLiens)
{
    TBasePublicationEssai ancienne(V(7, 0, 5), TablesDocuments());
    const uint32_t fichier = CreerFichierExterne(ancienne, 1, QStringLiteral("doc.pdf"));
    // The stored record names the file by ident, whereas creating it returned a number.
    const uint32_t identFichier = ancienne.BaseXi->XiFichierExterne()->NumeroEnIdent(fichier);
    // Three characters for the drive and 252 more give 255, the full capacity of the old field.
    const QByteArray chemin = QByteArray("C:\\") + QByteArray(252, 'p');
    TOctetsPublication o;
    // Ident 4, resource 99, which this base does not contain, then the file that was just created.
    // With the 256 bytes of the path that makes 268.
    o.U32(4).U32(99).U32(identFichier).Ansi(chemin, 255);
    ASSERT_EQ(o.Octets.size(), 268);
    const QString erreur = Texte(ancienne.LireArticles(QStringLiteral("DOJ"), o.Octets, 1, 4));
    EXPECT_TRUE(erreur.contains(QStringLiteral("IDENT = 99"))) << erreur.toStdString();
    TypeDocumentJoint d;
    // The error does not lose the document: it is kept as the first article, with its valid file
    // reference and its path intact.
    ASSERT_TRUE(ancienne.BaseXi->XiDocumentJoint()->TryGet(1, d));
    EXPECT_EQ(d.NumeroRessource, 0u);
    EXPECT_EQ(d.NumeroFichierExterne, fichier);
    EXPECT_EQ(d.PathOriginalSurClient.size(), 255);

    TBasePublicationEssai b(V(9, 0, 0), TablesDocuments());
    TypeRessource r;
    b.BaseXi->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Nom = QStringLiteral("Durand");
    const uint32_t prof = b.BaseXi->XiRessource()->CreerCS(r);
    TypeDocumentJoint doc;
    b.BaseXi->XiDocumentJoint()->InitialiserArticle(doc);
    // In memory the document holds the numbers of the teacher and the file; the bytes expected
    // below hold their idents.
    doc.NumeroRessource = prof;
    doc.NumeroFichierExterne = CreerFichierExterne(b, 1, QStringLiteral("cours.pdf"));
    doc.PathOriginalSurClient = QStringLiteral("C:\\Mes documents\\cours.pdf");
    b.BaseXi->XiDocumentJoint()->CreerCS(doc);
    const QByteArray table = b.EcrireTable(QStringLiteral("DOJ"));
    // Written: the header (counter, count), the canary, then ident, teacher, file, path.
    TOctetsPublication attendu;
    // The document and the file are each the first article of their table, so both idents are 1.
    // The teacher's ident is asked from the base instead, as its value does not matter here.
    attendu.U32(1).U32(1).U32(0x69547241u).U32(1).U32(b.BaseXi->XiRessource()->NumeroEnIdent(prof)).U32(1).Texte(
        doc.PathOriginalSurClient);
    EXPECT_EQ(table, attendu.Octets);
}

// Print formats: the kind is the low byte of the stored cardinal; a missing external file reads
// as 0 with a conversion error.
TEST(NetPublication, LesFormatsDImpression)
{
    TBasePublicationEssai b(V(9, 0, 0), TablesDocuments());
    const uint32_t fichier = CreerFichierExterne(b, 4, QStringLiteral("format.fim"));
    TOctetsPublication o;
    // Each record starts with the canary, and there is no table header because LireArticles is
    // given the count itself.
    o.U32(0x69547241u).U32(3).Texte(QStringLiteral("Paysage")).U32(1).U32(b.BaseXi->XiFichierExterne()->NumeroEnIdent(
        fichier)).Double(45000.5);
    // Kind 0 and file 77, which does not exist: this record has to be kept with file 0 while the
    // other one keeps its reference.
    o.U32(0x69547241u).U32(4).Texte(QStringLiteral("Portrait")).U32(0).U32(77).Double(45001);
    const QString erreur = Texte(b.LireArticles(QStringLiteral("FIM"), o.Octets, 2, 4));
    EXPECT_TRUE(erreur.contains(QStringLiteral("IDENT = 77"))) << erreur.toStdString();
    TypeFormatImpression f;
    ASSERT_TRUE(b.BaseXi->XiFormatImpression()->TryGet(b.BaseXi->XiFormatImpression()->IdentEnNumero(3), f));
    EXPECT_EQ(f.GenreFormat, TypeGenreFormatImpression::GFI_FormatPerso);
    EXPECT_EQ(f.NumeroFichierExterne, fichier);
    // 45000.5 has an exact binary representation, so strict equality is justified.
    EXPECT_EQ(f.DateModification, 45000.5);
    ASSERT_TRUE(b.BaseXi->XiFormatImpression()->TryGet(b.BaseXi->XiFormatImpression()->IdentEnNumero(4), f));
    EXPECT_EQ(f.GenreFormat, TypeGenreFormatImpression::GFI_Modele);
    EXPECT_EQ(f.NumeroFichierExterne, 0u);
}

// The structures name the external files' structure, declared earlier in the same pass.
TEST(NetPublication, LesStructuresNommentLesFichiersExternes)
{
    TBasePublicationEssai b(V(9, 0, 0), TablesDocuments());
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    // Structures are found by the name of the table class in memory, not by the SQL name, which is
    // checked next. The cast gives null if the entry is absent or of another type.
    auto* formats = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiFormatImpression")));
    ASSERT_TRUE(formats);
    EXPECT_EQ(formats->NomTable(), QStringLiteral("ORV_FORMATIMPRESSION"));
    // An assertion rather than an expectation, since the constraint at index 0 is read right
    // after.
    ASSERT_EQ(formats->NombreContraintesFK(), 1);
    EXPECT_EQ(formats->GetContrainteFK(0)->Nom(), QStringLiteral("FK_FORMATIMPRFICHIEREXTERNE"));
    EXPECT_EQ(formats->GetContrainteFK(0)->TableFK()->NomTable(), QStringLiteral("ORV_FICHIEREXTERNE"));
    ASSERT_EQ(formats->NombreIndex(), 1);
    EXPECT_TRUE(formats->GetIndex(0)->Unique());
    auto* fichiers = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiFichierExterne")));
    ASSERT_TRUE(fichiers);
    EXPECT_EQ(fichiers->GetIndex(0)->Nom(), QStringLiteral("IX_ORV_FICHIEREXTERNE"));
    // The teachers have no structure in this base: their foreign key is left out.
    auto* documents = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiDocumentJoint")));
    ASSERT_TRUE(documents);
    // A document refers to a resource and to a file, but only the file's table is part of this
    // base, so one key remains out of two.
    ASSERT_EQ(documents->NombreContraintesFK(), 1);
    EXPECT_EQ(documents->GetContrainteFK(0)->Nom(), QStringLiteral("FK_DOCUMENTJOINTFICHIEREXT"));
    EXPECT_EQ(documents->NombreContraintesAlterFK(), 0);
}

// --- publication settings ------------------------------------------------------------------------

namespace {

// Common ground of the settings tests: a base with the settings table alone, the declaration of
// the initial tree, and two ways of finding a node.
class NetPublicationArbre : public ::testing::Test
{
protected:
    static std::vector<TypeEnregistrementNetXi> Tables() { return {EnregistrementPublicationSurInternet()}; }

    // Runs the manager that the registration of the table attached to the base. The false asks for
    // the changes to be made; with true the articles are only looked up.
    static IPtr<IErreur> Declarer(TBasePublicationEssai& b)
    {
        return b.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiPublicationSurInternet>(), false);
    }
    // Follows the steps, each a name and an index, from the top of the tree and returns the ident
    // of the last node, or 0 when the path does not exist.
    static uint32_t Chemin(TBasePublicationEssai& b, std::initializer_list<TXiPublicationSurInternet::TypeEtape> AEtapes)
    {
        return b.BaseXi->XiPublicationSurInternet()->IdentDuChemin(AEtapes);
    }
    // Returns a copy of the node. When none matches, the article is a fresh one whose Ident is 0,
    // which the tests use as the sign of absence; parent 0 stands for the top of the tree.
    static TypePublicationSurInternet Noeud(TBasePublicationEssai& b, uint32_t APere, const char* ANom,
                                            uint32_t AIndice = 0)
    {
        TXiPublicationSurInternet* t = b.BaseXi->XiPublicationSurInternet();
        TypePublicationSurInternet p;
        const uint32_t n = t->NumeroArticleDIdentPereNomEtIndice(APere, QString::fromLatin1(ANom), AIndice);
        if (n != 0)
            p = t->Get(n);
        return p;
    }
};

} // namespace

// A new base gets exactly the declared tree; the teachers' password length is created as
// changed, the administrative space and its access are declared not published, their children
// published.
TEST_F(NetPublicationArbre, UneNouvelleBaseRecoitLArbre)
{
    TBasePublicationEssai b(V(9, 0, 0), Tables());
    EXPECT_EQ(Texte(Declarer(b)), QString());
    const std::vector<TypeDeclarationPublication> arbre = ArbrePublicationInitial(QString(), V(9, 0, 0));
    // A lower bound on the declared list, because the equality that follows would also hold if
    // both sides were empty.
    EXPECT_GT(arbre.size(), 350u);
    EXPECT_EQ(b.BaseXi->XiPublicationSurInternet()->NombreArticles(), uint32_t(arbre.size()));

    const uint32_t enseignants = Chemin(b, {{QStringLiteral("Espace"), 0}});
    ASSERT_NE(enseignants, 0u);
    // Unlike the other defaults this one is marked as changed, so a later declaration treats it
    // like a user's choice and does not set it back.
    const TypePublicationSurInternet longueur = Noeud(b, enseignants, "LongueurMotDePasse");
    EXPECT_EQ(longueur.Valeur, QStringLiteral("8"));
    EXPECT_TRUE(longueur.Modifie);
    EXPECT_EQ(longueur.TypeVariable, TypeHttpVariable::TypeHttpCardinal);

    const TypePublicationSurInternet administratif = Noeud(b, 0, "Espace", 7);
    EXPECT_FALSE(administratif.Publie);
    // The flag belongs to each node and is not inherited: the parent is unpublished, its child is
    // published.
    EXPECT_TRUE(Noeud(b, administratif.Ident, "Theme").Publie);
    const uint32_t accueil = Chemin(b, {{QStringLiteral("PageAccueil"), 0}});
    const TypePublicationSurInternet acces = Noeud(b, accueil, "AccesEspace", 7);
    EXPECT_FALSE(acces.Publie);
    EXPECT_EQ(Noeud(b, acces.Ident, "NomEspace").Valeur, QStringLiteral("Espace administratifs"));
    EXPECT_TRUE(Noeud(b, acces.Ident, "NomEspace").Publie);
    EXPECT_EQ(Noeud(b, accueil, "Entete.CouleurFond").Valeur, QStringLiteral("#990000"));
    EXPECT_EQ(Noeud(b, Chemin(b, {{QStringLiteral("Divers"), 0}}), "NomEtablissement").Valeur,
              TXiEtablissement::NomEtablissementParDefaut());

    // The flag Autre and the display mode of the displays of each resource.
    struct Cas
    {
        uint32_t Ressource;
        uint32_t Affichage;
        uint32_t Genre;
        bool Autre;
    };
    // The presence of Autre depends on the whole path and not on the resource alone: resource 1
    // has it under display 3, kind 2, but not under display 0, kind 1.
    const Cas cas[] = {{0, 0, 1, true}, {0, 2, 1, true}, {1, 3, 2, true}, {1, 0, 1, false},
                       {3, 2, 3, true}, {3, 3, 3, true}, {3, 0, 3, false}, {2, 0, 2, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Ressource << "/" << c.Affichage << "/" << c.Genre);
        const uint32_t genre = Chemin(b, {{QStringLiteral("Ressource"), c.Ressource},
                                          {QStringLiteral("Affichage"), c.Affichage},
                                          {QStringLiteral("Genre"), c.Genre}});
        // Stops here when the path is missing: with parent 0 the lookups below would search the
        // top of the tree instead.
        ASSERT_NE(genre, 0u);
        EXPECT_EQ(Noeud(b, genre, "Autre").Ident != 0, c.Autre);
        // The mode is a text of 80 characters: "01" followed by 78 zeros.
        EXPECT_EQ(Noeud(b, genre, "ModeAffichage").Valeur, QStringLiteral("01") + QString(78, QLatin1Char('0')));
    }
    // The secondary search of the classes and the groups only.
    EXPECT_NE(Chemin(b, {{QStringLiteral("Ressource"), 1}, {QStringLiteral("RechercheSecondaire"), 1}}), 0u);
    EXPECT_EQ(Chemin(b, {{QStringLiteral("Ressource"), 0}, {QStringLiteral("RechercheSecondaire"), 1}}), 0u);
}

// Declaring the tree again changes nothing; a setting the user changed keeps its value and
// published flag, an unchanged one is set back to its default.
TEST_F(NetPublicationArbre, UneSecondeDeclarationNeChangeRien)
{
    TBasePublicationEssai b(V(9, 0, 0), Tables());
    EXPECT_EQ(Texte(Declarer(b)), QString());
    TServicePublicationEssai& s = *b.Service;
    // The first declaration created the whole tree, so the counters go back to zero to measure the
    // second one alone.
    s.Creations = s.Modifications = s.Suppressions = 0;
    EXPECT_EQ(Texte(Declarer(b)), QString());
    EXPECT_EQ(s.Creations, 0);
    EXPECT_EQ(s.Modifications, 0);
    EXPECT_EQ(s.Suppressions, 0);

    const uint32_t etudiants = Chemin(b, {{QStringLiteral("Espace"), 1}});
    TXiPublicationSurInternet* t = b.BaseXi->XiPublicationSurInternet();
    const uint32_t theme = t->NumeroArticleDIdentPereNomEtIndice(etudiants, QStringLiteral("Theme"), 0);
    const uint32_t couleur = t->NumeroArticleDIdentPereNomEtIndice(etudiants, QStringLiteral("CouleurPersonnalisee"), 0);
    // These two changes go through the service with its last argument true, which marks the
    // setting as changed by the user.
    s.ModifierValeur(theme, QStringLiteral("2"), true);
    s.ModifierPublie(theme, false, true);
    TypePublicationSurInternet p;
    // This change is written straight into the table without touching Modifie, so the node still
    // counts as unchanged and the next declaration has to restore it.
    p = t->Get(couleur);
    p.Valeur = QStringLiteral("#000000");
    p.Publie = false;
    t->ModifierCS(couleur, p);

    EXPECT_EQ(Texte(Declarer(b)), QString());
    p = t->Get(theme);
    EXPECT_EQ(p.Valeur, QStringLiteral("2"));
    EXPECT_FALSE(p.Publie);
    p = t->Get(couleur);
    EXPECT_EQ(p.Valeur, QStringLiteral("#C8AE71"));
    EXPECT_TRUE(p.Publie);
}

// Nodes no longer declared are deleted, children before parents; a node of another kind than
// declared is left as it is, and stays while the declared nodes hang under it.
TEST_F(NetPublicationArbre, LesNoeudsNonDeclaresSontSupprimes)
{
    TBasePublicationEssai b(V(9, 0, 0), Tables());
    TServicePublicationEssai& s = *b.Service;
    uint32_t n = 0;
    s.Creer(0, QStringLiteral("Ancien"), 0, QString(), TypeHttpVariable::TypeHttpCategorie, n, true, false);
    // Creer gives back a number but expects the parent as an ident, so each level is converted
    // before the next one is created.
    const uint32_t ancien = b.BaseXi->XiPublicationSurInternet()->NumeroEnIdent(n);
    s.Creer(ancien, QStringLiteral("Sous"), 0, QString(), TypeHttpVariable::TypeHttpCategorie, n, true, false);
    const uint32_t sous = b.BaseXi->XiPublicationSurInternet()->NumeroEnIdent(n);
    s.Creer(sous, QStringLiteral("Valeur"), 0, QStringLiteral("1"), TypeHttpVariable::TypeHttpCardinal, n, true, false);
    // "Personnel"[0] declared as a category, found as a text.
    s.Creer(0, QStringLiteral("Personnel"), 0, QStringLiteral("x"), TypeHttpVariable::TypeHttpString, n, true, false);

    EXPECT_EQ(Texte(Declarer(b)), QString());
    EXPECT_EQ(Noeud(b, 0, "Ancien").Ident, 0u);
    // Looked up under the ident of its deleted parent, so a child left behind as an orphan would
    // be found here.
    EXPECT_EQ(Noeud(b, sous, "Valeur").Ident, 0u);
    // "Valeur", "Sous" and "Ancien": one deletion for each node, none for "Personnel".
    EXPECT_EQ(s.Suppressions, 3);
    const TypePublicationSurInternet personnel = Noeud(b, 0, "Personnel");
    EXPECT_EQ(personnel.TypeVariable, TypeHttpVariable::TypeHttpString);
    EXPECT_EQ(personnel.Valeur, QStringLiteral("x"));
    // The declared children are attached to the node that was found, even though it is a text and
    // not a category.
    EXPECT_EQ(Noeud(b, personnel.Ident, "AvecExportICAL").TypeVariable, TypeHttpVariable::TypeHttpBoolean);
}

// A base written by a later version keeps the nodes that version declared.
TEST_F(NetPublicationArbre, UneBasePlusRecenteGardeSesNoeuds)
{
    // The base is read as 10.0.0 while the program writes 9.0.0, which makes the file the more
    // recent of the two.
    TBasePublicationEssai b(V(10, 0, 0), Tables(), V(9, 0, 0));
    uint32_t n = 0;
    b.Service->Creer(0, QStringLiteral("Futur"), 0, QString(), TypeHttpVariable::TypeHttpCategorie, n, true, false);
    EXPECT_EQ(Texte(Declarer(b)), QString());
    EXPECT_NE(Noeud(b, 0, "Futur").Ident, 0u);
    EXPECT_EQ(b.Service->Suppressions, 0);
    // Looking the articles up only changes nothing.
    TBasePublicationEssai c(V(9, 0, 0), Tables());
    // The base is empty, so a lookup that created anything would leave articles behind.
    EXPECT_EQ(Texte(c.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiPublicationSurInternet>(), true)), QString());
    EXPECT_EQ(c.BaseXi->XiPublicationSurInternet()->NombreArticles(), 0u);
}

// A base read from a version before 6.0.99 gets a password length of 0 when it has none, and
// keeps the one it has.
TEST_F(NetPublicationArbre, LaLongueurDuMotDePasseDesAnciennesBases)
{
    // 6.0.3 is below the 6.0.99 limit, so the length becomes 0 where a new 9.0.0 base gets 8.
    TBasePublicationEssai b(V(6, 0, 3), Tables());
    EXPECT_EQ(Texte(Declarer(b)), QString());
    const uint32_t enseignants = Chemin(b, {{QStringLiteral("Espace"), 0}});
    EXPECT_EQ(Noeud(b, enseignants, "LongueurMotDePasse").Valeur, QStringLiteral("0"));
    TBasePublicationEssai c(V(6, 0, 3), Tables());
    uint32_t n = 0;
    c.Service->Creer(0, QStringLiteral("Espace"), 0, QString(), TypeHttpVariable::TypeHttpCategorie, n, true, false);
    // The parent's ident is computed from n while the arguments are evaluated, before the call
    // stores the number of the new node in the same variable.
    c.Service->Creer(c.BaseXi->XiPublicationSurInternet()->NumeroEnIdent(n), QStringLiteral("LongueurMotDePasse"), 0,
                     QStringLiteral("6"), TypeHttpVariable::TypeHttpCardinal, n, true, true);
    EXPECT_EQ(Texte(Declarer(c)), QString());
    EXPECT_EQ(Noeud(c, Chemin(c, {{QStringLiteral("Espace"), 0}}), "LongueurMotDePasse").Valeur, QStringLiteral("6"));
}

// A node the service cannot create leaves what is declared under it at the top of the tree.
TEST_F(NetPublicationArbre, UneCreationRefuseeNArretePasLaDeclaration)
{
    TBasePublicationEssai b(V(9, 0, 0), Tables());
    b.Service->Refus = {QStringLiteral("Divers")};
    EXPECT_EQ(Texte(Declarer(b)), QString());
    EXPECT_EQ(Noeud(b, 0, "Divers").Ident, 0u);
    // "NomEtablissement" is normally a child of "Divers"; with that node refused, the parent ident
    // is 0 and the setting lands at the top.
    EXPECT_EQ(Noeud(b, 0, "NomEtablissement").TypeVariable, TypeHttpVariable::TypeHttpString);
    // The refusal affects only that branch: other categories are still created.
    EXPECT_NE(Chemin(b, {{QStringLiteral("PageAccueil"), 0}}), 0u);
}

// A 7.0 base reads its settings from 560-byte records; the current layout round-trips.
TEST_F(NetPublicationArbre, LesReglagesSeLisentDansToutesLesDispositions)
{
    TBasePublicationEssai ancienne(V(7, 0, 5), Tables());
    TOctetsPublication o;
    // Each record is 4 + 4 + 31 + 1 + 4 + 256 + 256 + 3 + 1 = 560 bytes, the single zeros being
    // the padding. The published and changed flags are opposite in the two records, so exchanging
    // them on reading would be noticed.
    o.U32(5).U32(0).Ansi("Espace", 30).Zeros(1).U32(2).Ansi("", 255).Ansi("", 255).U8(0).U8(1).U8(0).Zeros(1);
    o.U32(6).U32(5).Ansi("Theme", 30).Zeros(1).U32(0).Ansi("6", 255).Ansi("7", 255).U8(1).U8(0).U8(1).Zeros(1);
    ASSERT_EQ(o.Octets.size(), 1120);
    EXPECT_EQ(Texte(ancienne.LireArticles(QStringLiteral("PUBLICATIONSURINTERNET"), o.Octets, 2, 6)), QString());
    // The parent is looked up as the stored ident 5, which shows that reading leaves it
    // untranslated.
    const TypePublicationSurInternet theme = Noeud(ancienne, 5, "Theme");
    EXPECT_EQ(theme.Ident, 6u);
    EXPECT_EQ(theme.Valeur, QStringLiteral("6"));
    EXPECT_EQ(theme.ValeurParDefaut, QStringLiteral("7"));
    EXPECT_EQ(theme.TypeVariable, TypeHttpVariable::TypeHttpCardinal);
    EXPECT_TRUE(theme.Modifie);
    EXPECT_FALSE(theme.Publie);
    // Index 2 was written after the padded name, so finding the node by it confirms the alignment
    // of the field.
    EXPECT_EQ(Noeud(ancienne, 0, "Espace", 2).Ident, 5u);

    TBasePublicationEssai b(V(9, 0, 0), Tables());
    EXPECT_EQ(Texte(Declarer(b)), QString());
    const QByteArray table = b.EcrireTable(QStringLiteral("PUBLICATIONSURINTERNET"));
    // The tree is not declared in this base, so its content can come only from the table read.
    TBasePublicationEssai relue(V(9, 0, 0), Tables());
    EXPECT_EQ(Texte(relue.RelireTable(QStringLiteral("PUBLICATIONSURINTERNET"), table)), QString());
    EXPECT_EQ(relue.EcrireTable(QStringLiteral("PUBLICATIONSURINTERNET")), table);
}

/*
 * Tests how stored letters, SMS and mail templates are read, written and exported. The usual path
 * builds a small base at a chosen version, creates the rows that others refer to, feeds a table
 * hand-made bytes and checks the domain records that come out. The tests of the predefined
 * templates go through a service double that really creates rows in the base under test. The
 * letters folder is shared by the whole program, so the fixture resets it around each test.
 */
#include "storage/messages/NetLettres.h"
#include "storage/messages/NetMailType.h"
#include "storage/messages/NetSMS.h"
#include "storage/messages/ServicesMessages.h"

#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/Resultat.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/base/StructuresNet.h"
#include "storage/testing/BasePublicationEssai.h"
#include "storage/publication/NetFichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orv;
using namespace orv::test;

namespace {

// No error gives an empty text, so comparing with QString() both checks for success and prints the
// whole chain of messages on failure.
QString TexteErreurMessages(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

std::vector<TypeEnregistrementNetXi> TablesMessages()
{
    // The files come before the letters that refer to them, and each template table before its
    // table of sent messages.
    return {EnregistrementFichierExterne(), EnregistrementLettreType(), EnregistrementLettreEnvoyee(),
            EnregistrementSMSType(), EnregistrementSMSEnvoye(), EnregistrementMailType()};
}

// Returns the number of the new row, not its ident. Stored bytes hold idents, so a caller building
// them converts the result with NumeroEnIdent. The calls here give kind 2 to the file of a letter
// template and 3 to that of a sent letter.
uint32_t CreerFichierMessage(TBaseXiOV& ABase, uint32_t AGenre, const QString& ANom)
{
    TypeFichierExterne f;
    ABase.XiFichierExterne()->InitialiserArticle(f);
    f.Genre = AGenre;
    f.CheminRelatif = ANom;
    return ABase.XiFichierExterne()->CreerCS(f);
}

// The letter and SMS template services over the tables; a creation listed in Refus raises.
class TServicesMessagesEssai : public TObjetInterfacable,
                               public virtual IServiceLettreTypeOV,
                               public virtual IServiceSMSTypeOV
{
public:
    explicit TServicesMessagesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceLettreTypeOV, IServiceSMSTypeOV)

    void Creer(const QString& ANomFichier, TFluxSerialisable* AStream, TypeOrigineCreationLettreType AOrigine,
               const QString& ALibelle, TypeCategorieMessage ACategorie, double ADateCreation,
               TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
               const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override
    {
        // Refuses before anything is kept or created, so a refused template leaves neither a
        // content nor a file row behind, and ANumeroCree is not assigned.
        if (Refus.contains(ANomFichier))
            throw Exception(QStringLiteral("création refusée"));
        // Keeps the bytes received, so that a test can check that the right file was read for the
        // right template.
        Contenus.insert(ANomFichier, AStream->Donnees());
        TypeLettreType l;
        FBase->XiLettreType()->InitialiserArticle(l);
        l._OrigineCreation = int32_t(AOrigine);
        l.Libelle = ALibelle;
        l._Categorie = int32_t(ACategorie);
        l.DateCreation = ADateCreation;
        l._GenreDestinataire = int32_t(AGenreDestinataire);
        l._GenreCible = int32_t(AGenreCible);
        l._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
        // The file row is made first, because the template has to hold its number.
        l.NumeroFichierExterne = CreerFichierMessage(*FBase, 2, ANomFichier);
        ANumeroCree = FBase->XiLettreType()->CreerCS(l);
    }
    void Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
               TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
               const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override
    {
        // An SMS has no file, so the label is what a refusal is matched on.
        if (Refus.contains(ALibelle))
            throw Exception(QStringLiteral("création refusée"));
        TypeSMSType s;
        FBase->XiSMSType()->InitialiserArticle(s);
        s._OrigineCreation = int32_t(AOrigine);
        s._GenreDestinataire = int32_t(AGenreDestinataire);
        s._Categorie = int32_t(ACategorie);
        s.Libelle = ALibelle;
        s.Texte = ATexte;
        s._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
        ANumeroCree = FBase->XiSMSType()->CreerCS(s);
    }

    // Holds file names for letters and labels for SMS; the match is exact.
    QSet<QString> Refus;
    // The bytes received by file name; a second creation under the same name replaces the first.
    QHash<QString, QByteArray> Contenus;

private:
    // Borrowed: the base must live as long as the service is called.
    TBaseXiOV* FBase;
};

class NetMessages : public ::testing::Test
{
protected:
    // Reset before and after: TearDown also runs when an ASSERT has ended the test early, so a
    // temporary folder that has since been removed is not left set for the next test.
    void SetUp() override { DefinirDossierLettresTypesPredefinies(QString()); }
    void TearDown() override { DefinirDossierLettresTypesPredefinies(QString()); }

    static IPtr<TServicesMessagesEssai> DeclarerServices(TBasePublicationEssai& b)
    {
        // One object answers for both interfaces, each cast giving the sub-object that matches the
        // identifier. Some tests drop the returned pointer at once and so rely on the declaration
        // to keep the object alive.
        IPtr<TServicesMessagesEssai> s = CreerPartage<TServicesMessagesEssai>(b.BaseXi.get());
        b.DeclarerService(IServiceLettreTypeOV::IID, static_cast<IServiceLettreTypeOV*>(s.get()));
        b.DeclarerService(IServiceSMSTypeOV::IID, static_cast<IServiceSMSTypeOV*>(s.get()));
        return s;
    }
    // Like CreerFichierMessage, returns a number that must be turned into an ident before it goes
    // into stored bytes.
    static uint32_t CreerProfesseur(TBaseXiOV& ABase, const QString& ANom)
    {
        TypeRessource r;
        ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
        r.Nom = ANom;
        return ABase.XiRessource()->CreerCS(r);
    }
};

} // namespace

TEST_F(NetMessages, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();
}

TEST_F(NetMessages, LaDispositionSuitLaVersion)
{
    struct Cas
    {
        TypeVersion Version;
        const char* Nom;
        // Empty when the table must not exist at that version.
        const char* Classe;
    };
    // The cases sit around the changes of layout. The upper bound is exclusive: 8.0.98 still takes
    // the layout before 9.0.0, while 8.0.99 already takes the current one. The mail templates
    // differ, being absent at 8.0.99 and present from 9.0.0.
    const Cas cas[] = {
        {V(7, 0, 5), "LETTRETYPE", "TNetLettreTypeAvant8_0_0"},
        {V(8, 0, 0), "LETTRETYPE", "TNetLettreTypeAvant9_0_0"},
        {V(8, 0, 99), "LETTRETYPE", "TNetLettreTypeOV"},
        {V(7, 0, 5), "LETTREENVOYEE", "TNetLettreEnvoyeeAvant8_0_0"},
        {V(8, 0, 5), "LETTREENVOYEE", "TNetLettreEnvoyeeAvant9_0_0"},
        {V(9, 0, 0), "LETTREENVOYEE", "TNetLettreEnvoyeeOV"},
        {V(7, 0, 5), "SMSTYPE", "TNetSMSTypeAvant8_0_0"},
        {V(8, 0, 98), "SMSTYPE", "TNetSMSTypeAvant9_0_0"},
        {V(9, 0, 0), "SMSTYPE", "TNetSMSTypeOV"},
        {V(7, 0, 5), "SMSENVOYE", "TNetSMSEnvoyeAvant8_0_0"},
        {V(8, 0, 2), "SMSENVOYE", "TNetSMSEnvoyeAvant9_0_0"},
        {V(9, 0, 0), "SMSENVOYE", "TNetSMSEnvoyeOV"},
        {V(8, 0, 99), "MAILTYPE", ""},
        {V(9, 0, 0), "MAILTYPE", "TNetMailTypeOV"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Nom) + " " + c.Version.EnChaine(false, 3, QString()).toStdString());
        // The version is fixed when the base is built, so each case needs its own.
        TBasePublicationEssai b(c.Version, TablesMessages());
        TNetXi* t = b.NetXi(QString::fromLatin1(c.Nom));
        // A missing table gives a null QString, which compares equal to the empty expected name; a
        // table that should be absent therefore passes without a special case.
        EXPECT_EQ(t ? t->ClassType().Nom() : QString(), QString::fromLatin1(c.Classe));
    }
}

// Templates of 7.0 bases: the recipient and category coded 1 or anything else, this program's
// products, visibility from the recipient; 8.0 bases: visibility 1 for students, else none.
TEST_F(NetMessages, LesAnciensModelesDeLettres)
{
    TBasePublicationEssai b70(V(7, 0, 5), TablesMessages());
    // Both forms are kept: the ident goes into the bytes, and the number is what the record read
    // must hold.
    const uint32_t fichier = CreerFichierMessage(*b70.BaseXi, 2, QStringLiteral("a.cou"));
    const uint32_t identFichier = b70.BaseXi->XiFichierExterne()->NumeroEnIdent(fichier);
    TOctetsPublication o;
    // Category 1 and recipient 2: a password letter for teachers, offered by default. The next row
    // swaps the roles with category 0 and recipient 1: a miscellaneous letter for students, not
    // offered.
    o.U32(3).Ansi("Convocation", 40).U32(1).U32(2).U32(identFichier).Double(40000).U8(1).U8(1);
    o.U32(4).Ansi("Relevé", 40).U32(0).U32(1).U32(identFichier).Double(40001).U8(1).U8(0);
    // Guards the hand-made bytes: 4 + 41 + 4 + 4 + 4 + 8 + 1 + 1 = 67 a row, the label taking one
    // length byte and 40 characters, and two rows make 134.
    ASSERT_EQ(o.Octets.size(), 134);
    // The last two arguments are, in the calls of this file, the number of rows and the ident of
    // the last one.
    EXPECT_EQ(TexteErreurMessages(b70.LireArticles(QStringLiteral("LETTRETYPE"), o.Octets, 2, 4)), QString());
    TXiLettreTypeOV* modeles = b70.BaseXi->XiLettreType();
    // Get takes a number, so the stored ident 3 is converted first.
    TypeLettreType l = modeles->Get(modeles->IdentEnNumero(3));
    EXPECT_EQ(l.Libelle, QStringLiteral("Convocation"));
    EXPECT_EQ(l._Categorie, int32_t(TypeCategorieMessage::CM_MotDePasse));
    EXPECT_EQ(l._GenreDestinataire, int32_t(TypeGenreIndividuMessage::GIM_Enseignant));
    // The old row has one recipient field; the target is given the same kind.
    EXPECT_EQ(l._GenreCible, int32_t(TypeGenreIndividuMessage::GIM_Enseignant));
    // The old row has no visibility either: a teacher's letter gets none, and the student's letter
    // below gets 1.
    EXPECT_EQ(l._OptionsVisibilite, 0u);
    EXPECT_TRUE(l.ProposeeParDefaut);
    EXPECT_TRUE(l.ProduitsUtilisateurs.Contient(TypeProduitSarvex::PSX_OV));
    EXPECT_EQ(l.NumeroFichierExterne, fichier);
    EXPECT_EQ(l._OrigineCreation, int32_t(TypeOrigineCreationLettreType::OCLT_Utilisateur));
    l = modeles->Get(modeles->IdentEnNumero(4));
    EXPECT_EQ(l._Categorie, int32_t(TypeCategorieMessage::CM_Divers));
    EXPECT_EQ(l._GenreDestinataire, int32_t(TypeGenreIndividuMessage::GIM_Etudiant));
    EXPECT_EQ(l._OptionsVisibilite, 1u);

    TBasePublicationEssai b80(V(8, 0, 5), TablesMessages());
    const uint32_t f80 = b80.BaseXi->XiFichierExterne()->NumeroEnIdent(CreerFichierMessage(*b80.BaseXi, 2, QStringLiteral("b.cou")));
    TOctetsPublication p;
    // Rows of this layout begin with a fixed word, then follow TypeNetLettreTypeAvant9_0_0 field
    // by field. The idents are visibility + 10, so row 12 comes before row 11, and looking them up
    // by ident shows that the order of storage does not matter.
    for (uint32_t visibilite : {2u, 1u})
        p.U32(0x69547241u).U32(visibilite + 10).U32(0).Texte(QStringLiteral("M%1").arg(visibilite)).U32(1).U32(0).U32(0)
            .U32(f80).Double(40000).U32(1).U32(1).U8(0).U8(16).U32(visibilite).U8(1);
    EXPECT_EQ(TexteErreurMessages(b80.LireArticles(QStringLiteral("LETTRETYPE"), p.Octets, 2, 11)), QString());
    // The old integer is not copied as it stands: 2 becomes 0, whereas 1 stays 1.
    EXPECT_EQ(b80.BaseXi->XiLettreType()->Get(b80.BaseXi->XiLettreType()->IdentEnNumero(12))._OptionsVisibilite, 0u);
    EXPECT_EQ(b80.BaseXi->XiLettreType()->Get(b80.BaseXi->XiLettreType()->IdentEnNumero(11))._OptionsVisibilite, 1u);
}

// A 7.0 sent letter takes the teacher's name and its template's label and category; one whose
// template is gone reads with an empty label and the miscellaneous category.
TEST_F(NetMessages, LesAnciennesLettresEnvoyees)
{
    TBasePublicationEssai b(V(7, 0, 5), TablesMessages());
    // The teacher, the file and the template must exist before the letters are read, since the
    // names, label and category of the letters are taken from them.
    const uint32_t prof = CreerProfesseur(*b.BaseXi, QStringLiteral("DURAND"));
    const uint32_t identProf = b.BaseXi->XiRessource()->NumeroEnIdent(prof);
    const uint32_t fichier = b.BaseXi->XiFichierExterne()->NumeroEnIdent(CreerFichierMessage(*b.BaseXi, 3, QStringLiteral("l.rtf")));
    TypeLettreType modele;
    b.BaseXi->XiLettreType()->InitialiserArticle(modele);
    modele.Libelle = QStringLiteral("Absences");
    modele._Categorie = int32_t(TypeCategorieMessage::CM_Absence);
    modele.NumeroFichierExterne = CreerFichierMessage(*b.BaseXi, 2, QStringLiteral("m.cou"));
    const uint32_t identModele =
        b.BaseXi->XiLettreType()->NumeroEnIdent(b.BaseXi->XiLettreType()->CreerCS(modele));
    TOctetsPublication o;
    // The first row refers to the template just made; the second to ident 999, which no template
    // has.
    o.U32(5).U32(0).U32(identProf).Double(41000).Ansi("commentaire", 50).U32(fichier).U32(identModele);
    o.U32(6).U32(7).U32(identProf).Double(41001).Ansi("", 50).U32(fichier).U32(999);
    // A row is 4 + 4 + 4 + 8 + 51 + 4 + 4 = 79 bytes, the comment taking a length byte and 50
    // characters; two rows make 158.
    ASSERT_EQ(o.Octets.size(), 158);
    const QString erreur = TexteErreurMessages(b.LireArticles(QStringLiteral("LETTREENVOYEE"), o.Octets, 2, 6));
    // The missing template is reported, but the reading goes on: both letters are checked below.
    EXPECT_TRUE(erreur.contains(QStringLiteral("IDENT = 999"))) << erreur.toStdString();
    TXiLettreEnvoyeeOV* lettres = b.BaseXi->XiLettreEnvoyee();
    TypeLettreEnvoyee l = lettres->Get(lettres->IdentEnNumero(5));
    EXPECT_EQ(l.NumeroDestinataire, prof);
    // The old row names a single person, who becomes both recipient and target.
    EXPECT_EQ(l.NumeroCible, prof);
    // The name is not in the stored row, so it is compared with what the resource query gives; the
    // next check keeps two empty names from passing as equal.
    EXPECT_EQ(l.NomDestinataire, b.BaseXi->RequetesVisuRessources()->StrNomRessource(prof));
    EXPECT_FALSE(l.NomDestinataire.isEmpty());
    EXPECT_EQ(l.NomCible, l.NomDestinataire);
    EXPECT_TRUE(l.NomClasseCible.isEmpty());
    EXPECT_EQ(l.LibelleLettreType, QStringLiteral("Absences"));
    EXPECT_EQ(l._Categorie, int32_t(TypeCategorieMessage::CM_Absence));
    EXPECT_EQ(l.DateEnvoi, 41000);
    // Not stored in the old row either: the reader supplies this product.
    EXPECT_EQ(l.ProduitEnvoyeur, TypeProduitSarvex::PSX_OV);
    l = lettres->Get(lettres->IdentEnNumero(6));
    EXPECT_TRUE(l.LibelleLettreType.isEmpty());
    EXPECT_EQ(l._Categorie, int32_t(TypeCategorieMessage::CM_Divers));
    // A reference that cannot be resolved becomes 0.
    EXPECT_EQ(l.NumeroLettreType, 0u);
}

// A current sent letter without recipient reads without error; an 8.0 one records the error.
TEST_F(NetMessages, LeDestinataireDesLettresEnvoyees)
{
    struct Cas
    {
        TypeVersion Version;
        // Width in bytes of the last stored field, the sending product: 1 in the current layout, 4
        // in the one before.
        uint32_t TailleProduit;
        bool Erreur;
    };
    for (const Cas& c : {Cas{V(9, 0, 0), 1, false}, Cas{V(8, 0, 5), 4, true}}) {
        SCOPED_TRACE(c.Version.EnChaine(false, 3, QString()).toStdString());
        TBasePublicationEssai b(c.Version, TablesMessages());
        const uint32_t fichier =
            b.BaseXi->XiFichierExterne()->NumeroEnIdent(CreerFichierMessage(*b.BaseXi, 3, QStringLiteral("x.rtf")));
        TOctetsPublication o;
        // The two layouts share these fields, so one row serves both cases. The kinds, names and
        // idents of the recipient and target are zero or empty, and the template ident is 0 too.
        o.U32(0x69547241u).U32(2).U32(0).Texte(QString()).U32(0).U32(0).Texte(QString()).Texte(QString()).U32(0).U32(1)
            .Double(42000).U32(fichier).Texte(QStringLiteral("Lettre")).U32(0);
        // The width must match the layout of the version, or the row would end too early or leave
        // bytes over.
        if (c.TailleProduit == 1)
            o.U8(4);
        else
            o.U32(4);
        const IPtr<IErreur> e = b.LireArticles(QStringLiteral("LETTREENVOYEE"), o.Octets, 1, 2);
        EXPECT_EQ(bool(e), c.Erreur) << TexteErreurMessages(e).toStdString();
        // The row has ident 2 but is the first in the table, so its number is 1. It is present
        // even in the case that records an error.
        const TypeLettreEnvoyee l = b.BaseXi->XiLettreEnvoyee()->Get(1);
        EXPECT_EQ(l.NumeroDestinataire, 0u);
        // The stored 4 gives the same product whichever width it was read from.
        EXPECT_EQ(l.ProduitEnvoyeur, TypeProduitSarvex::PSX_OV);
    }
}

// Every current layout is written and read back byte for byte.
TEST_F(NetMessages, LesDispositionsCourantesSeRelisent)
{
    // This base is filled through the domain tables; only its written bytes pass to the second
    // base.
    TBasePublicationEssai b(V(9, 0, 0), TablesMessages());
    const uint32_t prof = CreerProfesseur(*b.BaseXi, QStringLiteral("MARTIN"));
    TypeLettreType modele;
    b.BaseXi->XiLettreType()->InitialiserArticle(modele);
    modele.Libelle = QStringLiteral("Relevé d'absences");
    modele._Categorie = int32_t(TypeCategorieMessage::CM_Absence);
    modele._OptionsVisibilite = 1;
    modele.ProduitsUtilisateurs = {TypeProduitSarvex::PSX_OV};
    modele.NumeroFichierExterne = CreerFichierMessage(*b.BaseXi, 2, QStringLiteral("r.cou"));
    // Created before the letter, which refers to it by number; the SMS template further down
    // precedes its sent SMS for the same reason.
    const uint32_t numeroModele = b.BaseXi->XiLettreType()->CreerCS(modele);
    TypeLettreEnvoyee lettre;
    b.BaseXi->XiLettreEnvoyee()->InitialiserArticle(lettre);
    lettre.NumeroDestinataire = prof;
    lettre.NumeroCible = prof;
    lettre.NomDestinataire = QStringLiteral("MARTIN");
    lettre.NumeroLettreType = numeroModele;
    lettre.NumeroFichierExterne = CreerFichierMessage(*b.BaseXi, 3, QStringLiteral("envoi.rtf"));
    lettre.ProduitEnvoyeur = TypeProduitSarvex::PSX_OV;
    b.BaseXi->XiLettreEnvoyee()->CreerCS(lettre);
    TypeSMSType sms;
    b.BaseXi->XiSMSType()->InitialiserArticle(sms);
    sms.Libelle = QStringLiteral("Rappel");
    sms.Texte = QStringLiteral("Réunion à 18 h");
    const uint32_t numeroSMS = b.BaseXi->XiSMSType()->CreerCS(sms);
    TypeSMSEnvoye envoye;
    b.BaseXi->XiSMSEnvoye()->InitialiserArticle(envoye);
    envoye.PNSMID = QStringLiteral("A1B2");
    envoye.NumeroSMSType = numeroSMS;
    envoye.NumeroDestinataire = prof;
    envoye.Cout = 0.07;
    envoye.EstExtrait = true;
    b.BaseXi->XiSMSEnvoye()->CreerCS(envoye);
    TypeMailType mail;
    b.BaseXi->XiMailType()->InitialiserArticle(mail);
    mail.Libelle = QStringLiteral("Fiche");
    mail.Objet = QStringLiteral("Votre cours");
    mail._Categorie = int32_t(TypeCategorieModeleMail::CMM_DemandeResa);
    b.BaseXi->XiMailType()->CreerCS(mail);

    TBasePublicationEssai relue(V(9, 0, 0), TablesMessages());
    // The teachers' table is not among those copied, so the teacher is created again by hand. As
    // the first resource in each base, it can be found under the same ident when the letter and
    // the SMS are read.
    CreerProfesseur(*relue.BaseXi, QStringLiteral("MARTIN"));
    // The order counts: a table is read after those it refers to, files first, then letter
    // templates before sent letters and SMS templates before sent SMS.
    for (const char* nom : {"FICHIEREXTERNE", "LETTRETYPE", "LETTREENVOYEE", "SMSTYPE", "SMSENVOYE", "MAILTYPE"}) {
        SCOPED_TRACE(nom);
        const QString table = QString::fromLatin1(nom);
        const QByteArray octets = b.EcrireTable(table);
        EXPECT_EQ(TexteErreurMessages(relue.RelireTable(table, octets)), QString());
        // Writes the table again from the second base: a field lost or changed in reading shows up
        // as a difference in the bytes.
        EXPECT_EQ(relue.EcrireTable(table), octets);
    }
    // Equal bytes do not show where a reference leads, so these two look at the resolved numbers.
    EXPECT_EQ(relue.BaseXi->XiSMSEnvoye()->Get(1).NumeroSMSType, 1u);
    EXPECT_EQ(relue.BaseXi->XiLettreEnvoyee()->Get(1).NumeroDestinataire, 1u);
}

// SMS of 7.0 bases: a teacher ident 0 reads without error, a template that is gone leaves the
// label empty; templates take the miscellaneous category and the teachers unless coded 1.
TEST_F(NetMessages, LesAnciensSMS)
{
    TBasePublicationEssai b(V(7, 0, 5), TablesMessages());
    // The template table is read first, so that ident 8 can be found when the sent SMS are read.
    TOctetsPublication t;
    t.U32(8).U32(1).U32(3).Ansi("Absence", 20).Ansi("Votre enfant est absent", 160).U8(1);
    EXPECT_EQ(TexteErreurMessages(b.LireArticles(QStringLiteral("SMSTYPE"), t.Octets, 1, 8)), QString());
    const TypeSMSType modele = b.BaseXi->XiSMSType()->Get(1);
    // The recipient coded 1 gives the students, and with them visibility 1, as for the old letter
    // templates.
    EXPECT_EQ(modele._GenreDestinataire, int32_t(TypeGenreIndividuMessage::GIM_Etudiant));
    EXPECT_EQ(modele._Categorie, int32_t(TypeCategorieMessage::CM_Divers));
    EXPECT_EQ(modele._OptionsVisibilite, 1u);
    EXPECT_TRUE(modele.ProposeParDefaut);
    EXPECT_EQ(modele.Texte, QStringLiteral("Votre enfant est absent"));

    TOctetsPublication o;
    // Both rows have no recipient. The first uses template 8, read above; the second uses 55,
    // which does not exist.
    o.U32(20).Ansi("G1", 15).Double(43000).U32(0).U32(0).U32(8).Ansi("0600000000", 20).U32(2).Ansi("", 100)
        .Double(0.1).Ansi("Bonjour", 160);
    o.U32(21).Ansi("G2", 15).Double(43001).U32(0).U32(0).U32(55).Ansi("", 20).U32(0).Ansi("refus", 100)
        .Double(0).Ansi("", 160);
    // A row is 4 + 16 + 8 + 4 + 4 + 4 + 21 + 4 + 101 + 8 + 161 = 335 bytes, each short string
    // taking one byte more than its capacity; two rows make 670.
    ASSERT_EQ(o.Octets.size(), 670);
    const QString erreur = TexteErreurMessages(b.LireArticles(QStringLiteral("SMSENVOYE"), o.Octets, 2, 21));
    // Only a complaint about ident 0 is ruled out; the text need not be empty, since template 55
    // is missing.
    EXPECT_FALSE(erreur.contains(QStringLiteral("IDENT = 0"))) << erreur.toStdString();
    TXiSMSEnvoyeOV* envoyes = b.BaseXi->XiSMSEnvoye();
    TypeSMSEnvoye s = envoyes->Get(envoyes->IdentEnNumero(20));
    EXPECT_EQ(s.NumeroDestinataire, 0u);
    EXPECT_EQ(s.NumeroCible, 0u);
    // The label is not in the sent row: it comes from template 8.
    EXPECT_EQ(s.LibelleSMSType, QStringLiteral("Absence"));
    EXPECT_EQ(s.TelDestinataire, QStringLiteral("0600000000"));
    EXPECT_EQ(s.CodeStatut, 2);
    EXPECT_TRUE(s.EstExtrait);
    s = envoyes->Get(envoyes->IdentEnNumero(21));
    EXPECT_TRUE(s.LibelleSMSType.isEmpty());
    EXPECT_EQ(s.Erreur, QStringLiteral("refus"));
}

// The four predefined templates come from the letters folder of a new base; without the folder
// there are none (and no error); a second run finds them; a refused creation is reported.
TEST_F(NetMessages, LesModelesPredefinis)
{
    // Called with false, it creates what is missing, as the counts below show.
    const auto gerer = [](TBasePublicationEssai& b) {
        return b.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiLettreTypeOV>(), false);
    };
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // A path inside the temporary folder that is never created, so the folder is certain to be
    // missing.
    DefinirDossierLettresTypesPredefinies(dossier.filePath(QStringLiteral("absent")));
    {
        // The last argument false makes a new base, the state in which predefined templates are
        // created; the default, used in the reading tests, stands for a base that was read.
        TBasePublicationEssai b(V(9, 0, 0), TablesMessages(), V(9, 0, 0), false);
        DeclarerServices(b);
        EXPECT_EQ(TexteErreurMessages(gerer(b)), QString());
        EXPECT_EQ(b.BaseXi->XiLettreType()->NombreArticles(), 0u);
    }
    DefinirDossierLettresTypesPredefinies(dossier.path());
    for (const char* nom : {"ENS_MOTDEPASSE.COU", "ETU_MOTDEPASSE.COU", "ETU_RELEVEABS.COU", "PAR_RELEVEABS.COU"}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each file holds its own name, so contents exchanged between two templates would be
        // noticed.
        f.write(QByteArray("{\\rtf ") + nom + "}");
    }
    TBasePublicationEssai b(V(9, 0, 0), TablesMessages(), V(9, 0, 0), false);
    IPtr<TServicesMessagesEssai> services = DeclarerServices(b);
    EXPECT_EQ(TexteErreurMessages(gerer(b)), QString());
    TXiLettreTypeOV* modeles = b.BaseXi->XiLettreType();
    ASSERT_EQ(modeles->NombreArticles(), 4u);
    EXPECT_EQ(services->Contenus.value(QStringLiteral("PAR_RELEVEABS.COU")), QByteArray("{\\rtf PAR_RELEVEABS.COU}"));
    // Stays false if no template is for parents; without it, the checks inside the loop could be
    // skipped and the test still pass.
    bool parents = false;
    for (uint32_t n : modeles->NumerosArticles()) {
        const TypeLettreType l = modeles->Get(n);
        // Registered as pre-existing, a predefined template cannot be deleted.
        EXPECT_FALSE(modeles->EstSupprimable(n));
        if (l._GenreDestinataire == int32_t(TypeGenreIndividuMessage::GIM_Parent)) {
            parents = true;
            // The one case where the two kinds differ: the letter goes to the parents but is about
            // the student.
            EXPECT_EQ(l._GenreCible, int32_t(TypeGenreIndividuMessage::GIM_Etudiant));
            EXPECT_EQ(l._Categorie, int32_t(TypeCategorieMessage::CM_Absence));
            EXPECT_EQ(l.Libelle, QStringLiteral("Relevé d'absences"));
            EXPECT_EQ(l._OptionsVisibilite, 1u);
        }
    }
    EXPECT_TRUE(parents);
    // The templates are searched for before being created, so a second run leaves four and not
    // eight.
    EXPECT_EQ(TexteErreurMessages(gerer(b)), QString());
    EXPECT_EQ(modeles->NombreArticles(), 4u);

    TBasePublicationEssai refus(V(9, 0, 0), TablesMessages(), V(9, 0, 0), false);
    // Refuses one file of the four. The services are set up before the run, which starts at the
    // next statement.
    DeclarerServices(refus)->Refus = {QStringLiteral("ETU_RELEVEABS.COU")};
    const QString erreur = TexteErreurMessages(gerer(refus));
    // The double's own message does not name the file, so the name must be added by the code that
    // handles the creation.
    EXPECT_TRUE(erreur.contains(QStringLiteral("ETU_RELEVEABS.COU"))) << erreur.toStdString();
    // The refusal does not stop the others: three of the four templates are there.
    EXPECT_EQ(refus.BaseXi->XiLettreType()->NombreArticles(), 3u);
}

// The example SMS template is made in a new base only: a base read whose templates were all
// deleted stays without; a refused creation is reported.
TEST_F(NetMessages, LExempleDeSMSNestCreeQuADansUneNouvelleBase)
{
    const auto gerer = [](TBasePublicationEssai& b) {
        return b.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiSMSTypeOV>(), false);
    };
    // A new base, by the last argument; the base named lue below leaves it at its default and gets
    // no example.
    TBasePublicationEssai nouvelle(V(9, 0, 0), TablesMessages(), V(9, 0, 0), false);
    DeclarerServices(nouvelle);
    EXPECT_EQ(TexteErreurMessages(gerer(nouvelle)), QString());
    ASSERT_EQ(nouvelle.BaseXi->XiSMSType()->NombreArticles(), 1u);
    const TypeSMSType exemple = nouvelle.BaseXi->XiSMSType()->Get(1);
    EXPECT_EQ(exemple._OrigineCreation, int32_t(TypeOrigineCreationSMSType::OCSMST_Expl_EnsBonneRentree));
    EXPECT_EQ(exemple.Libelle, TGestionnaireArticlesInitiauxSMSType::LibelleExemple());
    EXPECT_TRUE(exemple.Texte.startsWith(QStringLiteral("«")));
    EXPECT_TRUE(exemple.Texte.contains(QStringLiteral("»\r\n")));
    // A second run finds the example already there and adds none.
    EXPECT_EQ(TexteErreurMessages(gerer(nouvelle)), QString());
    EXPECT_EQ(nouvelle.BaseXi->XiSMSType()->NombreArticles(), 1u);

    TBasePublicationEssai lue(V(9, 0, 0), TablesMessages());
    DeclarerServices(lue);
    EXPECT_EQ(TexteErreurMessages(gerer(lue)), QString());
    EXPECT_EQ(lue.BaseXi->XiSMSType()->NombreArticles(), 0u);

    TBasePublicationEssai refus(V(9, 0, 0), TablesMessages(), V(9, 0, 0), false);
    // Refused by label, the key the double uses for SMS.
    DeclarerServices(refus)->Refus = {TGestionnaireArticlesInitiauxSMSType::LibelleExemple()};
    EXPECT_FALSE(TexteErreurMessages(gerer(refus)).isEmpty());
}

// The SQL export of mail templates: the columns and the unique key on category and label, then
// the values by origin, category and visibility; the products are always "OV".
TEST_F(NetMessages, LaStructureEtLesValeursDesModelesDeMail)
{
    TBasePublicationEssai b(V(9, 0, 0), TablesMessages());
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    // Structures are filed under the name of the domain class, not of the SQL table. The cast
    // gives null for a missing entry as well as for one of another type, so the one assertion
    // covers both.
    auto* mail = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiMailTypeOV")));
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->NomTable(), QStringLiteral("ORV_MAILTYPE"));
    QStringList colonnes;
    for (int32_t i = 0; i < mail->NombreChamps(); ++i)
        colonnes.append(mail->GetChamp(i)->Nom() + QLatin1Char(' ') + mail->GetChamp(i)->GetDeclaration());
    // Compared as a list, so the order of the columns is checked along with their types and NOT
    // NULL marks.
    EXPECT_EQ(colonnes, (QStringList{"IDENT INTEGER NOT NULL", "ORIGINECREATION VARCHAR (255)",
                                     "LIBELLE VARCHAR (50) NOT NULL", "CATEGORIE VARCHAR (25) NOT NULL",
                                     "OBJET VARCHAR (255)", "TEXTE VARCHAR (255)", "PRODUITS VARCHAR (25)",
                                     "OPTIONSVISIBILITE VARCHAR (255)"}));
    EXPECT_EQ(mail->ContraintePK()->Nom(), QStringLiteral("PK_ORV_MAILTYPE"));
    // The primary key is not counted among the indexes: the one left is the unique key on category
    // and label.
    ASSERT_EQ(mail->NombreIndex(), 1);
    EXPECT_EQ(mail->GetIndex(0)->Nom(), QStringLiteral("IX_ORV_MAILTYPE"));
    EXPECT_TRUE(mail->GetIndex(0)->Unique());

    // The stored table is reached through the interface for SQL structures; the cast gives null if
    // the class does not implement it.
    auto* stockee = dynamic_cast<IGestionStructure*>(b.NetXi(QStringLiteral("MAILTYPE")));
    ASSERT_TRUE(stockee);
    struct Cas
    {
        const char* Nom;
        int32_t Origine;
        int32_t Categorie;
        uint8_t Produits;
        uint32_t Visibilite;
        // The three expected values are SQL literals, quotes included, so an empty text is written
        // as two quotes.
        const char* OrigineAttendue;
        const char* CategorieAttendue;
        const char* VisibiliteAttendue;
    };
    // Besides the known values, the cases cover origin 3, category 7 and visibility 2, each of
    // which must give an empty text. The product byte takes 0, 1 and 2 to show that it does not
    // affect its column.
    const Cas cas[] = {
        {"fiche de cours d'un utilisateur", 0, 0, 1, 0, "'Utilisateur'", "'Fiche Cours'", "''"},
        {"demande de réservation visible des étudiants", 0, 1, 0, 1, "'Utilisateur'", "'Demande Réservation'",
         "'Etudiants'"},
        {"divers d'une autre origine", 3, 2, 2, 2, "''", "'Divers'", "''"},
        {"catégorie inconnue", 0, 7, 1, 0, "'Utilisateur'", "''", "''"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Filled with all the columns of the table, because the values are placed by looking each
        // column up by name.
        TDictionnaireStructureChamp champs;
        for (int32_t i = 0; i < mail->NombreChamps(); ++i)
            champs.Add(mail->GetChamp(i));
        TypeNetMailType n;
        n.Ident = 12;
        n._OrigineCreation = c.Origine;
        n._Categorie = c.Categorie;
        n.Libelle = QStringLiteral("Confirmation");
        // Holds two apostrophes, each of which must come out doubled in the SQL text.
        n.Objet = QStringLiteral("Votre demande d'aujourd'hui");
        n.Texte = QStringLiteral("Bonjour");
        n.ProduitsUtilisateurs = c.Produits;
        n._OptionsVisibilite = c.Visibilite;
        stockee->GetValeursStructure(champs, &n);
        // A number is written without quotes, unlike the texts that follow.
        EXPECT_EQ(champs.GetChamp(QStringLiteral("IDENT"))->GetValeur(), QStringLiteral("12"));
        EXPECT_EQ(champs.GetChamp(QStringLiteral("ORIGINECREATION"))->GetValeur(), QString::fromUtf8(c.OrigineAttendue));
        EXPECT_EQ(champs.GetChamp(QStringLiteral("LIBELLE"))->GetValeur(), QStringLiteral("'Confirmation'"));
        EXPECT_EQ(champs.GetChamp(QStringLiteral("CATEGORIE"))->GetValeur(), QString::fromUtf8(c.CategorieAttendue));
        EXPECT_EQ(champs.GetChamp(QStringLiteral("OBJET"))->GetValeur(), QStringLiteral("'Votre demande d''aujourd''hui'"));
        EXPECT_EQ(champs.GetChamp(QStringLiteral("TEXTE"))->GetValeur(), QStringLiteral("'Bonjour'"));
        EXPECT_EQ(champs.GetChamp(QStringLiteral("PRODUITS"))->GetValeur(), QStringLiteral("'OV'"));
        EXPECT_EQ(champs.GetChamp(QStringLiteral("OPTIONSVISIBILITE"))->GetValeur(),
                  QString::fromUtf8(c.VisibiliteAttendue));
    }
}

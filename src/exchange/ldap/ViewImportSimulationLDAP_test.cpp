// The directory settings saved with an import format and read back.

#include "exchange/ldap/ViewImportSimulationLDAP.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/ldap/SourceImportLDAP.h"
#include "exchange/ldap/ViewSourceImportLDAP.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Gives each connection field a value other than its default (the address, the root and the login
// are not empty, the connection is not anonymous), so a field lost in saving or reset by reading
// shows. The remembered flag and the password vary with the case.
void Remplir(TViewSourceImportLDAP& AVue, const QString& AMotDePasse, bool AMemoriser)
{
    AVue.URLServeur = QStringLiteral("LDAP://annuaire:389/");
    AVue.Racine = QStringLiteral("dc=lycee,dc=fr");
    AVue.Login = QStringLiteral("cn=lecteur,dc=lycee,dc=fr");
    AVue.Pwd = AMotDePasse;
    AVue.CnxAnonyme = false;
    AVue.MemoPwd = AMemoriser;
}

// Saves with one view and reads with another, so that what is found can only have come through the
// properties.
TEST(ViewImportSimulationLDAP, ConnexionEcriteEtRelue)
{
    // One password and one choice to remember it, then whether a block must be written and what
    // password must be read back.
    struct Cas
    {
        const char* MotDePasse;
        bool Memoriser;
        bool PwdEcrit;
        const char* MotDePasseRelu;
    };
    // The two long passwords sit on each side of the limit: (28 - 4) / 2 = 12 characters are kept
    // and 13 are not. The last two cases fit the block but are held back by the choice or by being
    // empty.
    const Cas cas[] = {
        {"s3cret", true, true, "s3cret"},
        // Twelve characters fill the block exactly.
        {"douze-signes", true, true, "douze-signes"},
        // Thirteen would come back cut: not written, asked again.
        {"treize-signes", true, false, ""},
        {"s3cret", false, false, ""},
        {"", true, false, ""},
    };
    for (const Cas& c : cas) {
        TViewImportSimulationLDAP ecrite;
        Remplir(ecrite.ViewSourceLDAP(), QString::fromUtf8(c.MotDePasse), c.Memoriser);
        // Starts with a 28-byte "PWD" already present, made of the literal's 27 characters and its
        // closing zero. Its size would pass the test at reading, so only its removal by
        // EcrireOptions keeps it from being used.
        TProprietes general;
        // A password remembered before must not outlive a choice not to remember it.
        general.AffecterBlob(QStringLiteral("PWD"), "ancien-bloc-de-vingt-huit-o", 28);
        ecrite.EcrireOptions(general);
        EXPECT_EQ(general.ProprieteExiste(QStringLiteral("PWD")), c.PwdEcrit) << c.MotDePasse << c.Memoriser;
        if (c.PwdEcrit) {
            const QByteArray bloc = general.GetBlob(QStringLiteral("PWD"));
            EXPECT_EQ(bloc.size(), 28);
            // The search is for the password's own bytes in a row, anywhere in the block.
            EXPECT_FALSE(bloc.contains(QByteArray(c.MotDePasse))) << "le mot de passe en clair";
        }
        TViewImportSimulationLDAP relue;
        // A leftover that must go in all five cases: replaced by the password read, or cleared
        // when there is none.
        relue.ViewSourceLDAP().Pwd = QStringLiteral("reste");
        relue.LireOptions(general);
        const TViewSourceImportLDAP& v = relue.ViewSourceLDAP();
        EXPECT_EQ(v.Pwd, QString::fromUtf8(c.MotDePasseRelu)) << c.MotDePasse << c.Memoriser;
        EXPECT_EQ(v.URLServeur, "LDAP://annuaire:389/");
        EXPECT_EQ(v.Racine, "dc=lycee,dc=fr");
        EXPECT_EQ(v.Login, "cn=lecteur,dc=lycee,dc=fr");
        EXPECT_FALSE(v.CnxAnonyme);
        // The choice itself is saved even when the password is not: the thirteen-character case
        // reads back as remembered with an empty password.
        EXPECT_EQ(v.MemoPwd, c.Memoriser);
    }
    // The same boundary asked directly, without saving.
    EXPECT_TRUE(TViewImportSimulationLDAP::MotDePasseMemorisable(QStringLiteral("douze-signes")));
    EXPECT_FALSE(TViewImportSimulationLDAP::MotDePasseMemorisable(QStringLiteral("treize-signes")));
}

// Reading an empty property set must bring the defaults back, not keep what the view held.
TEST(ViewImportSimulationLDAP, SansCleLaConnexionEstAnonymeEtSansMotDePasse)
{
    TViewImportSimulationLDAP vue;
    // The opposite of the defaults in each field checked below, so an assignment skipped for want
    // of a key would be seen.
    Remplir(vue.ViewSourceLDAP(), QStringLiteral("s3cret"), true);
    vue.LireOptions(TProprietes());
    EXPECT_TRUE(vue.ViewSourceLDAP().CnxAnonyme);
    EXPECT_FALSE(vue.ViewSourceLDAP().MemoPwd);
    EXPECT_TRUE(vue.ViewSourceLDAP().Pwd.isEmpty());
    EXPECT_TRUE(vue.ViewSourceLDAP().URLServeur.isEmpty());
    // The base's reading runs on the empty set too and must leave the type as the constructor
    // chose it, or the directory fields would not have been read at all.
    EXPECT_EQ(vue.TypeSource(), TypeSourceImport::tsiLDAP);
}

// Two kinds share one format, and each must keep its own classes and filter under its own keys.
TEST(ViewImportSimulationLDAP, ClassesEtFiltreParGenre)
{
    TProprietes format;
    {
        // One view writes all three times, its fields changed between the calls, as
        // EcrireOptionsTable saves what the view holds at that moment.
        TViewImportSimulationLDAP vue;
        vue.ViewSourceLDAP().ClasseObjet = {QStringLiteral("inetOrgPerson"), QStringLiteral("orvEssai"),
                                            QStringLiteral("posixAccount")};
        vue.ViewSourceLDAP().Filtre = QStringLiteral("mail=*");
        vue.EcrireOptionsTable(format, QStringLiteral("Professeurs"));
        vue.ViewSourceLDAP().ClasseObjet = {QStringLiteral("person")};
        vue.ViewSourceLDAP().Filtre.clear();
        vue.EcrireOptionsTable(format, QStringLiteral("Salles"));
        // A shorter choice later leaves no class of the longer one behind.
        vue.ViewSourceLDAP().ClasseObjet = {QStringLiteral("inetOrgPerson")};
        vue.ViewSourceLDAP().Filtre = QStringLiteral("mail=*");
        vue.EcrireOptionsTable(format, QStringLiteral("Professeurs"));
    }
    // Read by their full keys, which fixes the names used in saved formats and not only the
    // agreement of writer and reader.
    EXPECT_EQ(format.Get(QStringLiteral("REQUETES.OBJET_Professeurs_0"), QString()), "inetOrgPerson");
    EXPECT_EQ(format.Get(QStringLiteral("REQUETES.FILTRE_Professeurs"), QString()), "mail=*");
    TViewImportSimulationLDAP vue;
    vue.LireOptionsTable(format, QStringLiteral("Professeurs"));
    // Ranks 1 and 2 of the first choice were removed by the second, so reading stops after rank 0.
    EXPECT_EQ(vue.ViewSourceLDAP().ClasseObjet, QStringList{"inetOrgPerson"});
    EXPECT_EQ(vue.ViewSourceLDAP().Filtre, "mail=*");
    // The same view goes on to another kind: its list is replaced, not added to, and the empty
    // filter takes the place of "mail=*".
    vue.LireOptionsTable(format, QStringLiteral("Salles"));
    EXPECT_EQ(vue.ViewSourceLDAP().ClasseObjet, QStringList{"person"});
    EXPECT_TRUE(vue.ViewSourceLDAP().Filtre.isEmpty());
    // A kind never saved has no rank 0, so the list is emptied and keeps nothing of "Salles".
    vue.LireOptionsTable(format, QStringLiteral("Eleves"));
    EXPECT_TRUE(vue.ViewSourceLDAP().ClasseObjet.isEmpty());
}

TEST(ViewImportSimulationLDAP, ColonnesDeLaCorrespondanceSauvee)
{
    // Declared before the view that points to it, so it is destroyed after it.
    TSourceImportLDAP source(QString(), QString(), QStringLiteral("LDAP://annuaire/"), QString(), QString());
    for (const char* a : {"sn", "cn", "mail", "uid"})
        source.AjouterChampSelectionnable(QStringLiteral("inetOrgPerson"), QString::fromLatin1(a));
    TViewImportSimulationLDAP vue;
    vue.ViewSourceLDAP().SetSource(&source);
    TProprietes format;
    // The section is the kind and the key is the source's attribute; "uid" is saved before "sn" to
    // show that the order of saving does not count.
    format.Affecter(QStringLiteral("Professeurs.uid"), TypeValeurProp::DepuisChaine(QStringLiteral("PROF_CODE")));
    format.Affecter(QStringLiteral("Professeurs.sn"), TypeValeurProp::DepuisChaine(QStringLiteral("PROF_NOM")));
    vue.LireOptionsTable(format, QStringLiteral("Professeurs"));
    // In the order of the classes' attributes.
    EXPECT_EQ(source.GetListeChamps(), (QStringList{"sn", "uid"}));
    // A saved correspondence naming none of them keeps the first attribute.
    TProprietes autre;
    // "givenName" is not among the four attributes offered, so no column matches.
    autre.Affecter(QStringLiteral("Professeurs.givenName"), TypeValeurProp::DepuisChaine(QStringLiteral("PROF_PRENOM")));
    vue.LireOptionsTable(autre, QStringLiteral("Professeurs"));
    EXPECT_EQ(source.GetListeChamps(), QStringList{"sn"});
    // Without a section of the kind the columns stay.
    vue.LireOptionsTable(TProprietes(), QStringLiteral("Professeurs"));
    EXPECT_EQ(source.GetListeChamps(), QStringList{"sn"});
}

} // namespace
} // namespace orv

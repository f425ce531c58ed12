// The users file in its current layout through the program's instantiator: written whole after
// every change and read back byte for byte, the stored form of each table, the version and
// product-name rules, old files read by the old layout, and a failed write kept for later.

#include "core/serialisation/Erreur.h"
#include "data/base/OutilsErreurs.h"
#include "data/testing/SystemeFichiersEssai.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichier/InstanciateurBaseUTI.h"
#include "users/fichier/Messages.h"
#include "users/fichier/NetBaseUtilisateursOV.h"
#include "users/fichier/NetTablesUtilisateurs.h"
#include "values/testing/TexteQtEssai.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

namespace msg = utilisateursfichier;
using G = TypeGenreAutorisation;

QByteArray Contenu(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void Ecrire(const QString& AChemin, const QByteArray& AOctets)
{
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(AOctets), AOctets.size());
}

// Every message of an error and of its descendants, one a line.
QString Messages(IResultat* AErreur)
{
    if (!AErreur)
        return {};
    QString r = AErreur->GetStrMessage();
    for (const IPtr<IResultat>& d : AErreur->Descendants())
        r += QLatin1Char('\n') + d->GetStrMessage();
    return r;
}

class FichierUtilisateurs : public ::testing::Test
{
protected:
    QString Chemin() const { return FDossier.filePath(utilisateurs::NomFichierUtilisateurs); }

    // A users management over the temporary folder; its file opened (created when missing).
    IPtr<TGestionBaseUtilisateurs> Ouvrir(bool AAttenduOuvert = true)
    {
        IPtr<TGestionBaseUtilisateurs> g = CreerPartage<TGestionBaseUtilisateurs>(
            IPtr<IInstanciateurBase>(FInstanciateur.get()), utilisateurs::NomFichierUtilisateurs, FDossier.path());
        g->CreerObjets();
        EXPECT_EQ(g->OuvrirOuCreerFichier(true).EstSucces(), AAttenduOuvert);
        return g;
    }
    static TBaseXiUtilisateursOV* Base(TGestionBaseUtilisateurs& AGestion)
    {
        return static_cast<TBaseXiUtilisateursOV*>(AGestion.GetBaseXiUTI());
    }
    static TNetBaseUtilisateursOV* Net(TGestionBaseUtilisateurs& AGestion)
    {
        return static_cast<TNetBaseUtilisateursOV*>(AGestion.GetNetBaseUTI());
    }
    // The reading's failure, its messages; empty when the file reads.
    QString EchecLecture()
    {
        IPtr<TGestionBaseUtilisateurs> g = CreerPartage<TGestionBaseUtilisateurs>(
            IPtr<IInstanciateurBase>(FInstanciateur.get()), utilisateurs::NomFichierUtilisateurs, FDossier.path());
        g->CreerObjets();
        try {
            (void)g->GetNetBaseUTI()->LireBaseDepuisFichiers(Chemin(), {TypeModeOuvertureFichier::GOF_LectureSeule},
                                                               nullptr, 0, 0, nullptr);
        } catch (...) {
            const std::exception_ptr e = std::current_exception();
            return base::MessageDeException(e) + QLatin1Char('\n') + Messages(base::ErreurDeException(e).get());
        }
        return {};
    }

    // A base with one of each article, created through the checked operations (so written).
    struct TArticles
    {
        uint32_t Profil = 0, Utilisateur = 0, Groupe = 0, Affectation = 0;
    };
    static TArticles Remplir(TBaseXiUtilisateursOV& B)
    {
        TArticles a;
        TypeProfilServeur p;
        p.Nom = QStringLiteral("MonoProfil");
        p.PortTcpEcoute = QStringLiteral("49300");
        p.BaseAssociee = QStringLiteral("/bases/lycée.orv");
        p.PosteHote = QStringLiteral("poste");
        p.AdresseHote = {2, 0, 0, 0, 192, 168, 1, 20, 0, 0, 0, 0, 0, 0, 0, 0};
        p.Iconifier = true;
        a.Profil = B.FXiProfilServeur->CreerCS(p);
        TypeUtilisateur u;
        u.NomUtilisateur = QStringLiteral("Dupont Léa");
        u.LoginUtilisateur.Affecter(QStringLiteral("dupont"));
        u.MotDePasse.Affecter(QStringLiteral("secret"));
        u.MDPModifiable = true;
        u.Email = QStringLiteral("lea@exemple.fr");
        a.Utilisateur = B.FXiUtilisateur->CreerCS(u);
        TypeGroupeUtilisateurs g;
        g.Nom = QStringLiteral("Profs");
        g.Autorisations = G::GA_Modif;
        g.Droits = EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(G::GA_Modif));
        g.DeconnexionAuto = true;
        g.DelaiDeconnexion = 600;
        a.Groupe = B.FXiGroupeUtilisateurs->CreerCS(g);
        TypeAffectationUtilisateur af;
        af.NumeroProfilServeur = a.Profil;
        af.NumeroUtilisateur = a.Utilisateur;
        af.NumeroGroupeUtilisateurs = a.Groupe;
        a.Affectation = B.FXiAffectationUtilisateur->CreerCS(af);
        return a;
    }

    // The version of the file's header patched: name, then the four numbers.
    void PatcherVersion(const QString& ANom, uint32_t V, uint32_t SV, uint32_t R, uint32_t SR)
    {
        QByteArray octets = Contenu(Chemin());
        ASSERT_GT(octets.size(), 276);
        octets.replace(4, 256, QByteArray(256, '\0'));
        octets[4] = char(ANom.size());
        octets.replace(5, ANom.size(), ANom.toLatin1());
        qToLittleEndian(V, octets.data() + 260);
        qToLittleEndian(SV, octets.data() + 264);
        qToLittleEndian(R, octets.data() + 268);
        qToLittleEndian(SR, octets.data() + 272);
        Ecrire(Chemin(), octets);
    }

    QTemporaryDir FDossier;
    TFauxDialogues FDialogues;
    TJournauxInstallesEssai FJournaux;
    IPtr<TInstanciateurBaseUTIMono> FInstanciateur = CreerPartage<TInstanciateurBaseUTIMono>();
};

} // namespace

// Each change through a checked operation rewrites the file; what was written reads back to the
// same articles, and writing it again gives the same bytes.
TEST_F(FichierUtilisateurs, ChaqueModificationReecritLeFichierQuiSeRelitOctetPourOctet)
{
    QByteArray ecrit;
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        const QByteArray vide = Contenu(Chemin());
        ASSERT_NE(vide, QByteArray("<absent>"));
        EXPECT_EQ(qFromLittleEndian<uint16_t>(vide.constData()), 341);
        Remplir(*Base(*g));
        ecrit = Contenu(Chemin());
        EXPECT_NE(ecrit, vide);
        EXPECT_FALSE(Net(*g)->EcritureEnAttente());
    }
    EXPECT_EQ(Contenu(Chemin()), ecrit) << "closing writes nothing more";

    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TBaseXiUtilisateursOV& b = *Base(*g);
    ASSERT_EQ(b.FXiUtilisateur->NombreArticles(), 1u);
    ASSERT_EQ(b.FXiAffectationUtilisateur->NombreArticles(), 1u);
    const TypeUtilisateur u = b.FXiUtilisateur->Get(b.FXiUtilisateur->NumeroDeLoginEnClair(QStringLiteral(" Dupont ")));
    EXPECT_EQ(u.NomUtilisateur, QStringLiteral("Dupont Léa"));
    EXPECT_EQ(u.Email, QStringLiteral("lea@exemple.fr"));
    EXPECT_TRUE(u.MDPModifiable);
    TypeMotDePasseCrypte attendu;
    attendu.Affecter(QStringLiteral("SECRET"));
    EXPECT_TRUE(TypeMotDePasseCrypte::Egal(u.MotDePasse, attendu));
    const TypeProfilServeur p = b.FXiProfilServeur->Get(b.FXiProfilServeur->NumerosArticles().front());
    EXPECT_EQ(p.BaseAssociee, QStringLiteral("/bases/lycée.orv"));
    ASSERT_EQ(p.AdresseHote.size(), 16u);
    EXPECT_EQ(p.AdresseHote[4], 192);
    EXPECT_EQ(p.AdresseHote[7], 20);
    EXPECT_TRUE(p.Iconifier);
    const TypeGroupeUtilisateurs gr = b.FXiGroupeUtilisateurs->Get(b.FXiGroupeUtilisateurs->NumerosArticles().front());
    EXPECT_EQ(gr.Droits, EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(G::GA_Modif)));
    EXPECT_EQ(gr.DelaiDeconnexion, 600u);
    const TypeAffectationUtilisateur a =
        b.FXiAffectationUtilisateur->Get(b.FXiAffectationUtilisateur->NumerosArticles().front());
    EXPECT_EQ(b.FXiUtilisateur->NumeroEnIdent(a.NumeroUtilisateur), u.Ident);

    ASSERT_EQ(g->EnregistrerSiModifiable(), TypeEnregistrementUtilisateurs::Enregistre);
    EXPECT_EQ(Contenu(Chemin()), ecrit);
}

// The file holds the passwords: it is the owner's alone whatever the umask, and a file made wider
// outside the program is narrowed again at its next write.
TEST_F(FichierUtilisateurs, LeFichierResteAuSeulProprietaire)
{
    constexpr QFileDevice::Permissions autres = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
    const mode_t umaskAvant = ::umask(0);
    struct RetablirUmask
    {
        mode_t M;
        ~RetablirUmask() { ::umask(M); }
    } retablir{umaskAvant};
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        Remplir(*Base(*g));
    }
    EXPECT_EQ(QFile::permissions(Chemin()) & autres, QFileDevice::Permissions()) << "created under umask 0";

    ASSERT_TRUE(QFile::setPermissions(Chemin(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther));
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TBaseXiUtilisateursOV& b = *Base(*g);
    const uint32_t u = b.FXiUtilisateur->NumerosArticles().front();
    TypeUtilisateur utilisateur = b.FXiUtilisateur->Get(u);
    utilisateur.Email = QStringLiteral("autre@exemple.fr");
    b.FXiUtilisateur->ModifierCS(u, utilisateur);
    EXPECT_EQ(QFile::permissions(Chemin()) & autres, QFileDevice::Permissions()) << "narrowed at the next write";
    EXPECT_TRUE(QFile::permissions(Chemin()) & QFileDevice::ReadOwner);
}

// The stored records: login and password as upper-case hexadecimal digits of their buffers,
// which read back to the same bytes; a text that is not their buffer drops the article.
TEST(TablesNetUtilisateurs, LoginEtMotDePasseEnHexadecimal)
{
    TypeUtilisateur u;
    u.LoginUtilisateur.Affecter(QStringLiteral("martin"));
    u.MotDePasse.Affecter(QStringLiteral("abc"));
    u.GenreUtilisateur = TypeGenreUtilisateur::GU_ENT;
    TypeNetUtilisateur n;
    UtilisateurEnNet(u, n);
    EXPECT_EQ(n.LoginUtilisateurHexa.size(), 136);
    EXPECT_EQ(n.MotDePasseHexa.size(), 56);
    EXPECT_EQ(n.LoginUtilisateurHexa, n.LoginUtilisateurHexa.toUpper());
    EXPECT_EQ(n.GenreUtilisateur, uint32_t(TypeGenreUtilisateur::GU_ENT));
    TypeUtilisateur relu;
    NetEnUtilisateur(n, relu);
    EXPECT_EQ(relu.LoginUtilisateur.Image(), u.LoginUtilisateur.Image());
    EXPECT_EQ(relu.MotDePasse.Image(), u.MotDePasse.Image());
    EXPECT_EQ(relu.GenreUtilisateur, TypeGenreUtilisateur::GU_ENT);

    const struct
    {
        const char* Cas;
        std::function<void(TypeNetUtilisateur&)> Alterer;
    } cas[] = {
        {"login court", [](TypeNetUtilisateur& N) { N.LoginUtilisateurHexa.chop(2); }},
        {"login en minuscules", [](TypeNetUtilisateur& N) { N.LoginUtilisateurHexa = N.LoginUtilisateurHexa.toLower(); }},
        {"mot de passe non hexadécimal", [](TypeNetUtilisateur& N) { N.MotDePasseHexa[0] = QLatin1Char('Z'); }},
        {"genre inconnu", [](TypeNetUtilisateur& N) { N.GenreUtilisateur = 9; }},
    };
    for (const auto& c : cas) {
        TypeNetUtilisateur m = n;
        c.Alterer(m);
        TypeUtilisateur x;
        EXPECT_THROW(NetEnUtilisateur(m, x), EExceptionDeserialisationArticle) << c.Cas;
    }
}

// The version of the file against the write version 3.0.0.1: 3.0.0.0 has the rights of its
// GA_Modif groups adapted, 3.0.0.1 is read as it is, a later version and another product's name
// are refused.
TEST_F(FichierUtilisateurs, VersionEtNomDeProduit)
{
    std::vector<uint8_t> droitsEcrits;
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        EXPECT_EQ(Net(*g)->GetVersionEcriture().NomApplication(), QStringLiteral("ORVANEL"));
        EXPECT_EQ(Net(*g)->GetVersionEcriture(), [] {
            TypeVersion v = TypeVersion::FaireVersion(3, 0, 0, 1);
            v.SetNomApplication(QStringLiteral("ORVANEL"));
            return v;
        }());
        TypeGroupeUtilisateurs gr;
        gr.Nom = QStringLiteral("Vie scolaire");
        gr.Autorisations = G::GA_Modif;
        TypeEnsembleDroits e = DonnerEnsembleDroitsParDefaut(G::GA_Modif);
        AjouterDroit(e, 62);
        AjouterDroit(e, 63);
        gr.Droits = EnsembleDroitsEnTableau(e);
        droitsEcrits = gr.Droits;
        Base(*g)->FXiGroupeUtilisateurs->CreerCS(gr);
    }
    const QByteArray courant = Contenu(Chemin());
    const auto droitsLus = [&]() {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        TXiGroupeUtilisateurs* t = Base(*g)->FXiGroupeUtilisateurs;
        return t->Get(t->NumeroDeNom(QStringLiteral("Vie scolaire"))).Droits;
    };
    EXPECT_EQ(droitsLus(), droitsEcrits) << "3.0.0.1";

    Ecrire(Chemin(), courant);
    PatcherVersion(QStringLiteral("ORVANEL"), 3, 0, 0, 0);
    EXPECT_EQ(EchecLecture(), QString());
    EXPECT_NE(droitsLus(), droitsEcrits) << "3.0.0.0";

    const struct
    {
        const char* Cas;
        const char* Nom;
        uint32_t V, SV;
        QString Message;
    } refus[] = {
        {"version ultérieure", "ORVANEL", 3, 1, QStringLiteral("Lecture de base ultérieure impossible")},
        {"version majeure ultérieure", "ORVANEL", 4, 0, QStringLiteral("Lecture de base ultérieure impossible")},
        {"autre produit", "AUTRE", 3, 0, msg::MsgMauvaisNomProduit()},
    };
    for (const auto& r : refus) {
        Ecrire(Chemin(), courant);
        PatcherVersion(QString::fromLatin1(r.Nom), r.V, r.SV, 0, 1);
        const QByteArray avant = Contenu(Chemin());
        EXPECT_TRUE(EchecLecture().contains(r.Message)) << r.Cas << ": " << EchecLecture().toStdString();
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir(false);
        EXPECT_EQ(Contenu(Chemin()), avant) << r.Cas << ": a refused file is left as it was";
    }
}

// A file whose first 16-bit value is not 341 is read whole by the old layout, then written in
// the current layout at the first change.
TEST_F(FichierUtilisateurs, UnAncienFichierEstLuPuisReecritAuFormatCourant)
{
    const auto u32 = [](uint32_t V) {
        QByteArray b(4, '\0');
        qToLittleEndian(V, b.data());
        return b;
    };
    // Profiles of format 5 (none), users of format 9 read as 168-byte records: one user.
    QByteArray utilisateur(168, '\0');
    qToLittleEndian<uint32_t>(7, utilisateur.data());
    const QString nom = QStringLiteral("Durand");
    qToLittleEndian<uint16_t>(uint16_t(nom.size()), utilisateur.data() + 4);
    for (int i = 0; i < nom.size(); ++i)
        qToLittleEndian<uint16_t>(nom[i].unicode(), utilisateur.data() + 6 + 2 * i);
    TypeLoginCrypte login;
    login.Affecter(QStringLiteral("durand"));
    utilisateur.replace(70, 68, login.Image());
    TypeMotDePasseCrypte mdp;
    mdp.Affecter(QString());
    utilisateur.replace(138, 28, mdp.Image());
    const QByteArray ancien = u32(5) + u32(0) + u32(1) + u32(555) + u32(9) + u32(1) + u32(8) + utilisateur + u32(666)
                              + u32(10) + u32(0) + u32(1) + u32(666) + u32(1) + u32(0) + u32(1) + u32(555);
    ASSERT_NE(qFromLittleEndian<uint16_t>(ancien.constData()), 341);
    Ecrire(Chemin(), ancien);

    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TXiUtilisateur* t = Base(*g)->FXiUtilisateur;
    const uint32_t n = t->NumeroDeLoginEnClair(QStringLiteral("DURAND"));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(t->Get(n).NomUtilisateur, nom);
    EXPECT_EQ(t->Get(n).Ident, 7u);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(Contenu(Chemin()).constData()), 341) << "opened for writing: saved at once";

    TypeUtilisateur u = t->Get(n);
    u.Email = QStringLiteral("durand@exemple.fr");
    t->ModifierCS(n, u);
    g.reset();
    IPtr<TGestionBaseUtilisateurs> relu = Ouvrir();
    TXiUtilisateur* r = Base(*relu)->FXiUtilisateur;
    EXPECT_EQ(r->Get(r->NumeroDeLoginEnClair(QStringLiteral("durand"))).Email, QStringLiteral("durand@exemple.fr"));
}

// An old file that breaks off: its section's message, and the file untouched.
TEST_F(FichierUtilisateurs, UnAncienFichierIllisibleDonneSonMessage)
{
    const auto u32 = [](uint32_t V) {
        QByteArray b(4, '\0');
        qToLittleEndian(V, b.data());
        return b;
    };
    const QByteArray ancien = u32(5) + u32(0) + u32(1) + u32(554);
    Ecrire(Chemin(), ancien);
    EXPECT_TRUE(EchecLecture().contains(msg::MsgLectureProfils())) << EchecLecture().toStdString();
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir(false);
    EXPECT_EQ(Contenu(Chemin()), ancien);
}

// Inside a transaction the file is written once, at the outermost commit; a rollback leaves it
// as it was.
TEST_F(FichierUtilisateurs, UneTransactionEcritAuCommitEtRienAuRollback)
{
    IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
    TBaseXiUtilisateursOV& b = *Base(*g);
    const QByteArray avant = Contenu(Chemin());
    {
        IPtr<ITransactionBase> t = Net(*g)->CreerTransaction(false);
        Remplir(b);
        EXPECT_EQ(Contenu(Chemin()), avant) << "nothing written before the commit";
        t->Rollback();
    }
    EXPECT_EQ(Contenu(Chemin()), avant);
    EXPECT_EQ(b.FXiUtilisateur->NombreArticles(), 0u);
    {
        IPtr<ITransactionBase> t = Net(*g)->CreerTransaction(false);
        IPtr<ITransactionBase> fille = t->CreerSousTransaction();
        Remplir(b);
        fille->Commit();
        EXPECT_EQ(Contenu(Chemin()), avant) << "a child's commit writes nothing";
        t->Commit();
    }
    EXPECT_NE(Contenu(Chemin()), avant);
    g.reset();
    EXPECT_EQ(Base(*Ouvrir())->FXiAffectationUtilisateur->NombreArticles(), 1u);
}

// A write that fails after a change keeps the change, says so once (message box and journal),
// and is made again at the next change and when the base is closed.
TEST_F(FichierUtilisateurs, UneEcritureEchoueeEstRefaiteEtSignaleeUneFois)
{
    TSystemeFichiersEssai fs;
    TArticles a;
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        Net(*g)->DefinirSystemeFichiers(&fs);
        TBaseXiUtilisateursOV& b = *Base(*g);
        const QByteArray avant = Contenu(Chemin());
        fs.MourirAuAppel(TypeAppelFichier::Ecriture, 1);
        a = Remplir(b);
        fs.Ressusciter();
        EXPECT_TRUE(Net(*g)->EcritureEnAttente());
        EXPECT_EQ(Contenu(Chemin()), avant);
        EXPECT_EQ(b.FXiAffectationUtilisateur->NombreArticles(), 1u) << "the change stays in memory";
        ASSERT_EQ(FDialogues.Messages.size(), 1) << "four failed writes, one message";
        EXPECT_TRUE(FDialogues.Messages[0].Message.startsWith(msg::MsgEcritureFichierUtilisateurs(QString()).trimmed()));
        EXPECT_EQ(FJournaux->Traces.size(), 1);
        // The next change writes everything.
        TypeUtilisateur u = b.FXiUtilisateur->Get(a.Utilisateur);
        u.Email = QStringLiteral("autre@exemple.fr");
        b.FXiUtilisateur->ModifierCS(a.Utilisateur, u);
        EXPECT_FALSE(Net(*g)->EcritureEnAttente());
        EXPECT_EQ(FDialogues.Messages.size(), 1);
    }
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        TBaseXiUtilisateursOV& b = *Base(*g);
        EXPECT_EQ(b.FXiUtilisateur->Get(b.FXiUtilisateur->NumeroDeNom(QStringLiteral("Dupont Léa"))).Email,
                  QStringLiteral("autre@exemple.fr"));
        Net(*g)->DefinirSystemeFichiers(&fs);
        fs.MourirAuAppel(TypeAppelFichier::Ecriture, 1);
        b.FXiAffectationUtilisateur->DetruireCS(b.FXiAffectationUtilisateur->NumerosArticles().front());
        fs.Ressusciter();
        EXPECT_TRUE(Net(*g)->EcritureEnAttente());
        EXPECT_EQ(FDialogues.Messages.size(), 2) << "a new run of failures is reported again";
        // Closed without another change: the close writes it.
    }
    EXPECT_EQ(Base(*Ouvrir())->FXiAffectationUtilisateur->NombreArticles(), 0u);
}

// Every byte of a real users file set to 0xFF in turn: each image is read or refused, never
// loaded with a value its field cannot hold (the sanitizers watch every bool). A boolean's byte
// that is neither 0 nor 1 refuses the file, naming the field.
TEST_F(FichierUtilisateurs, ChaqueOctetA0xFFEstLuOuRefuse)
{
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        Remplir(*Base(*g));
    }
    const QByteArray reel = Contenu(Chemin());
    ASSERT_GT(reel.size(), 276);
    QStringList champsRefuses;
    for (qsizetype i = 0; i < reel.size(); ++i) {
        SCOPED_TRACE(i);
        QByteArray abime = reel;
        abime[i] = char(0xFF);
        Ecrire(Chemin(), abime);
        // The reading's failure or its warnings: either may name the field.
        QString echec;
        {
            IPtr<TGestionBaseUtilisateurs> g = CreerPartage<TGestionBaseUtilisateurs>(
                IPtr<IInstanciateurBase>(FInstanciateur.get()), utilisateurs::NomFichierUtilisateurs, FDossier.path());
            g->CreerObjets();
            try {
                IPtr<IErreur> avertissements = g->GetNetBaseUTI()->LireBaseDepuisFichiers(
                    Chemin(), {TypeModeOuvertureFichier::GOF_LectureSeule}, nullptr, 0, 0, nullptr);
                echec = Messages(avertissements.get());
            } catch (...) {
                const std::exception_ptr e = std::current_exception();
                echec = base::MessageDeException(e) + QLatin1Char('\n') + Messages(base::ErreurDeException(e).get());
            }
        }
        for (const char* champ : {"MDPModifiable", "AdminPotentiel", "Iconifier", "DemarrerEnService", "DeconnexionAuto"})
            if (echec.contains(QStringLiteral(".%1 contient la valeur 255").arg(QLatin1String(champ))))
                champsRefuses.append(QLatin1String(champ));
    }
    champsRefuses.sort();
    EXPECT_EQ(champsRefuses,
              (QStringList{"AdminPotentiel", "DeconnexionAuto", "DemarrerEnService", "Iconifier", "MDPModifiable"}));
}

// A damaged users file is refused with its cause after the reading's failure: cut inside its
// tables, cut after its header, not a users file at all, empty.
TEST_F(FichierUtilisateurs, UnFichierAbimeEstRefuseAvecSaCause)
{
    {
        IPtr<TGestionBaseUtilisateurs> g = Ouvrir();
        Remplir(*Base(*g));
    }
    const QByteArray reel = Contenu(Chemin());
    const struct
    {
        const char* Cas;
        QByteArray Octets;
        QString Cause;
    } cas[] = {
        {"coupé au milieu", reel.left(reel.size() / 2), QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites")},
        {"vide", QByteArray(), msg::MsgFichierTronque()},
        {"autre chose", QByteArray("n'importe quoi, pas un fichier"), msg::MsgVersionProfilInconnue()},
        {"coupé dans l'en-tête", reel.left(10), QStringLiteral("Fichier invalide")},
    };
    for (const auto& c : cas) {
        Ecrire(Chemin(), c.Octets);
        IPtr<TGestionBaseUtilisateurs> g = CreerPartage<TGestionBaseUtilisateurs>(
            IPtr<IInstanciateurBase>(FInstanciateur.get()), utilisateurs::NomFichierUtilisateurs, FDossier.path());
        g->CreerObjets();
        const TStatut s = g->OuvrirOuCreerFichier(true);
        ASSERT_FALSE(s) << c.Cas;
        QStringList lignes = s.Message().split(QLatin1Char('\n'));
        EXPECT_EQ(lignes.value(0), QStringLiteral("Lecture de la base utilisateurs Orvanel2011.profils impossible")) << c.Cas;
        EXPECT_TRUE(lignes.mid(1).contains(c.Cause)) << c.Cas << ": " << s.Message().toStdString();
        EXPECT_EQ(lignes.removeDuplicates(), 0) << c.Cas << ": " << s.Message().toStdString();
    }
}

// The users file (opened read-only when another process writes it, created when missing, never
// overwritten by a failed import), the connected user, and the graphical client's application.

#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/Stream.h"
#include "data/testing/BaseNetEssai.h"
#include "data/monofichier/NetXiMonoFichier.h"
#include "data/utilisateurs/ApplicationClientGraphique.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/GestionUtilisateurConnecte.h"
#include "data/utilisateurs/Messages.h"
#include "data/utilisateurs/ServicesClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <ostream>

// GoogleTest finds this through argument-dependent lookup, so it stands in the global namespace,
// where QString is declared. Failed comparisons then show readable text.
inline void PrintTo(const QString& ATexte, std::ostream* AFlux)
{
    *AFlux << '"' << ATexte.toStdString() << '"';
}

using namespace orv;
using namespace orv::test;

namespace {

using TMode = TypeModeOuvertureFichier;

// The users base of the tests: its users are the subjects table (login in the label, kind in the
// volume); passwords, assignments and authorisation levels are kept beside it.
class TBaseXiUtilisateursEssai : public TBaseXiUtilisateurs
{
public:
    using TBaseXiUtilisateurs::TBaseXiUtilisateurs;

    // Each step of a merge leaves its name in Appels, which lets a test check the order of the
    // calls as well as their effect.
    void Desynchroniser() override { Appels.append(QStringLiteral("desynchroniser")); }
    void FusionnerAvec(TBaseXiUtilisateurs* AAutre) override
    {
        Appels.append(QStringLiteral("fusionner"));
        // The cast holds because the test instantiator makes every base, of rank 0 or 1, with this
        // type.
        auto* autre = static_cast<TBaseXiUtilisateursEssai*>(AAutre);
        for (uint32_t n : autre->Utilisateurs->ListeArticlesParIdent()) {
            TypeMatiereEssai u{};
            autre->Utilisateurs->TryGet(n, u);
            TypeLoginCrypte login;
            login.Affecter(u.Libelle);
            // A login already here is skipped, so this base's own user wins. A new one is created
            // with ident 0, as in AjouterUtilisateur, instead of bringing the other base's ident.
            // Passwords and assignments are not carried over.
            if (NumeroDeLogin(login) == 0) {
                u.ident = 0;
                (void)Utilisateurs->CreerCS(u);
            }
        }
    }
    void Synchroniser() override { Appels.append(QStringLiteral("synchroniser")); }

    bool ContientUtilisateurs() const override { return Utilisateurs->NombreArticles() > 0; }
    // Walks the users and compares logins through TypeLoginCrypte, the same comparison as the
    // connected user's checks, so "DURAND" finds "durand".
    uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) const override
    {
        for (uint32_t n : Utilisateurs->ListeArticlesParIdent()) {
            TypeMatiereEssai u{};
            Utilisateurs->TryGet(n, u);
            TypeLoginCrypte login;
            login.Affecter(u.Libelle);
            if (TypeLoginCrypte::Egal(login, ALogin))
                return n;
        }
        return 0;
    }
    uint32_t IdentDeLogin(const TypeLoginCrypte& ALogin) const override
    {
        TypeMatiereEssai u{};
        const uint32_t n = NumeroDeLogin(ALogin);
        // A number of 0 stops the lookup before the table is read, and the answer is then 0,
        // meaning no user.
        return n && Utilisateurs->TryGet(n, u) ? u.ident : 0;
    }
    // Idents and article numbers are different keys: the connected user keeps an ident, while
    // passwords, kinds and assignments here are looked up by number. This search goes from the
    // first to the second.
    uint32_t NumeroDIdent(uint32_t AIdent) const override
    {
        for (uint32_t n : Utilisateurs->ListeArticlesParIdent()) {
            TypeMatiereEssai u{};
            if (Utilisateurs->TryGet(n, u) && u.ident == AIdent)
                return n;
        }
        return 0;
    }
    // When there is no such user, the caller's login is left as it was.
    bool LoginDIdent(uint32_t AIdent, TypeLoginCrypte& ALogin) const override
    {
        TypeMatiereEssai u{};
        const uint32_t n = NumeroDIdent(AIdent);
        if (!n || !Utilisateurs->TryGet(n, u))
            return false;
        ALogin.Affecter(u.Libelle);
        return true;
    }
    bool GenreUtilisateur(uint32_t ANumero, TypeGenreUtilisateur& AGenre) const override
    {
        TypeMatiereEssai u{};
        if (!Utilisateurs->TryGet(ANumero, u))
            return false;
        // The kind was stored as an integer in the volume by AjouterUtilisateur and is cast back
        // here.
        AGenre = TypeGenreUtilisateur(u.Volume);
        return true;
    }
    bool MotDePasseStocke(uint32_t ANumero, TypeMotDePasseCrypte& AMotDePasse) const override
    {
        // A user created without AjouterUtilisateur, for instance by a merge, has no entry and so
        // no stored password.
        if (!MotsDePasse.contains(ANumero))
            return false;
        AMotDePasse.Affecter(MotsDePasse.value(ANumero));
        return true;
    }
    bool AdministreProfil(uint32_t ANumero, uint32_t ANoProfil) const override
    {
        // The pair is user number first, profile number second; swapping them would silently find
        // nothing.
        return Administrateurs.contains(qMakePair(ANumero, ANoProfil));
    }
    int32_t NiveauAutorisation(uint32_t ANumero, uint32_t ANoProfil) const override
    {
        // A pair that was not inserted reads as 0, the hash's default value, which differs from
        // the level 3 given to consultants in the news targets test.
        return Niveaux.value(qMakePair(ANumero, ANoProfil));
    }

    // Returns the ident, not the article number. On a new base the first user gets number 1, the
    // second number 2, and several tests count on that.
    uint32_t AjouterUtilisateur(const QString& ALogin, TypeGenreUtilisateur AGenre, const QString& AMotDePasse)
    {
        TypeMatiereEssai u{0, ALogin, int32_t(AGenre)};
        const uint32_t ident = Utilisateurs->CreerCS(u);
        // Creating the row gives an ident, but passwords are filed by article number, hence the
        // conversion.
        MotsDePasse.insert(NumeroDIdent(ident), AMotDePasse);
        return ident;
    }
    // Lists logins in ident order, so users come out in the order they were added; the expected
    // lists rely on it.
    QStringList Logins() const
    {
        QStringList r;
        for (uint32_t n : Utilisateurs->ListeArticlesParIdent()) {
            TypeMatiereEssai u{};
            Utilisateurs->TryGet(n, u);
            r.append(u.Libelle);
        }
        return r;
    }

    // Not owned here: the base receives the table through AjouterTable, and this pointer serves as
    // a typed shortcut to it.
    TXiMatiereEssai* Utilisateurs = nullptr;
    QHash<uint32_t, QString> MotsDePasse;
    QSet<QPair<uint32_t, uint32_t>> Administrateurs;
    QHash<QPair<uint32_t, uint32_t>, int32_t> Niveaux;
    QStringList Appels;

protected:
    void InstancierTables() override { Utilisateurs = AjouterTable(FairePossede<TXiMatiereEssai>()); }
};

// Offers one formatter for both directions, so a file written by a test can be read back by it.
class TListeFormattersUtilisateurs : public TListeNetFormatterClass
{
public:
    using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
    void InitialiserFormatters() override
    {
        FNetFormatterEcriture = TClasseNetFormatterDe<TNetFormatterBaseUtilisateurs>::Classe();
        FNetFormattersClassLecture = {TClasseNetFormatterDe<TNetFormatterBaseUtilisateurs>::Classe()};
    }
};

// The users database object reduced to one table, with a single string standing for the in-memory
// data.
class TNetBaseUtilisateursEssai : public TNetBaseUtilisateurs
{
public:
    using TNetBaseUtilisateurs::TNetBaseUtilisateurs;

    void CreerNetDonnees() override
    {
        // The inherited data are created first; the table is then attached under the suffix of
        // file 0, the single users file.
        TNetBaseUtilisateurs::CreerNetDonnees();
        AjouterNetXi(&FabriqueNetXiEssai<TNetMatiereEssai<TNetXiOV>>, MetaClasseDe<TXiMatiereEssai>(),
                     QStringLiteral("Utilisateur"), GetNetFichier(0)->GetSuffixe(), 1, 0, 0, 0);
    }
    TypeVersion GetVersionEcriture() override
    {
        const TypeVersion v = TNetBaseUtilisateurs::GetVersionEcriture();
        return v.NoVersion ? v : TypeVersion::FaireVersion(9, 0, 0, 0);
    }
    void SerialiserDonneesMemoire(IFormatter* AFormatter, bool APartielle) override
    {
        // A partial write puts a fixed word in place of the data, which makes the two forms
        // distinguishable after reading. Exactly one string is written, matching the one read back
        // below.
        AFormatter->WriteString(APartielle ? QStringLiteral("partiel") : DonneesMemoire);
    }
    void DeserialiserDonneesMemoire(IFormatter* AFormatter) override { AFormatter->ReadString(DonneesMemoire); }
    Possede<TNetBase> CreateCopie() override
    {
        // The copy is built on the same in-memory base and marked as not owning it, so destroying
        // the copy must leave that base alone.
        Possede<TNetBaseUtilisateursEssai> c = Creer<TNetBaseUtilisateursEssai>(
            RangBase(), BaseXi(), EtatBase(TypeEtatBase::ebCopieNonProprietaire), nullptr, nullptr, nullptr);
        // The copy gets the same formatter list before the contents are taken over.
        c->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(ListeNetFormatterClass()));
        c->CopierDepuisNetBase(this);
        return c;
    }

    QString DonneesMemoire;
};

// Makes the test pair for any rank and hands both objects to the caller through the two owning
// parameters.
class TInstanciateurUtilisateursEssai : public TObjetInterfacable, public virtual IInstanciateurBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IInstanciateurBase)
    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override
    {
        Possede<TBaseXiUtilisateursEssai> baseXi = TBaseXi::CreerBase<TBaseXiUtilisateursEssai>(ARang);
        // The database object is given the in-memory base's address, which stays the same when
        // ownership moves to the caller below.
        Possede<TNetBaseUtilisateursEssai> net =
            Creer<TNetBaseUtilisateursEssai>(ARang, baseXi.get(), 0u, nullptr, nullptr, nullptr);
        net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeFormattersUtilisateurs>()));
        // Copied when the pair is made: changing AutoriseLectureSeule affects the next
        // CreerObjets, not a base already in use.
        net->FAutoriseVerrouillageLectureSeule = AutoriseLectureSeule;
        ABaseXi = std::move(baseXi);
        ANetBase = std::move(net);
    }
    // No base is published in these tests, and a request to publish one is ignored.
    INetBase* GetNetBasePubliee() override { return nullptr; }
    void SetNetBasePubliee(INetBase*) override {}

    bool AutoriseLectureSeule = true;
};

// The program's dialogues, recording the messages shown.
class TDialoguesEssai : public IDialoguesApplication
{
public:
    // Records the text and answers as if the user had pressed OK, so a test does not block on a
    // box. Most checks on Messages expect it to be empty, since the users layer returns its
    // failures instead of showing them.
    int32_t OzmMessage(const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons) override
    {
        Messages.append(AMessage);
        return mrOk;
    }
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString&, int32_t, TOzMMsgDlgType,
                                TOzMMsgDlgButtons) override
    {
        Messages.append(AMessage);
        return mrOk;
    }
    Possede<IFichePatience> CreerFichePatience(const QString&, const QString&, bool, bool, bool) override
    {
        // There is no patience window in the tests, so callers receive null.
        return nullptr;
    }
    QStringList Messages;
};

// These two variables carry the path and the mode to the helper process. The helper test skips
// itself when the path is not set.
const char* const VarFichierTenuUtilisateurs = "ORV_TEST_UTI_FICHIER_TENU";
const char* const VarModeTenuUtilisateurs = "ORV_TEST_UTI_MODE_TENU";

// A second, real process of the tests (the test executable run again on its hidden helper test)
// that holds a file under a mode until it is ended.
class TProcessusTenantUtilisateurs
{
public:
    TProcessusTenantUtilisateurs(const QString& ANom, TMode AMode)
    {
        // The helper inherits this process's environment, so it finds the same libraries and
        // platform settings, plus the two variables.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(VarFichierTenuUtilisateurs, ANom);
        env.insert(VarModeTenuUtilisateurs, QString::number(int(AMode)));
        FProcessus.setProcessEnvironment(env);
        FProcessus.setProgram(QCoreApplication::applicationFilePath());
        // Selects the helper test alone. Its DISABLED_ prefix keeps it out of ordinary runs, so
        // the second option is needed to make it run.
        FProcessus.setArguments({QStringLiteral("--gtest_filter=ProcessusAuxiliaireUtilisateurs.DISABLED_TenirFichier"),
                                 QStringLiteral("--gtest_also_run_disabled_tests")});
        // Starting does not wait for the file to be held; a test must call AttendrePret before
        // relying on the lock.
        FProcessus.start();
    }
    ~TProcessusTenantUtilisateurs()
    {
        if (FProcessus.state() == QProcess::NotRunning)
            return;
        // Closing the helper's standard input ends its reading loop, so it leaves normally and its
        // file object is destroyed. It is killed only if it has not finished after 60 seconds.
        FProcessus.closeWriteChannel();
        if (!FProcessus.waitForFinished(60000))
            FProcessus.kill();
    }
    // One object answers for ending one process, so it cannot be copied.
    TProcessusTenantUtilisateurs(const TProcessusTenantUtilisateurs&) = delete;
    TProcessusTenantUtilisateurs& operator=(const TProcessusTenantUtilisateurs&) = delete;

    // Waits for the word the helper prints once it has built its file object. It gives up after
    // about 60 seconds, or sooner if the process has ended.
    bool AttendrePret()
    {
        QElapsedTimer chrono;
        chrono.start();
        while (!FSortie.contains("PRET") && chrono.elapsed() < 60000) {
            if (!FProcessus.waitForReadyRead(1000) && FProcessus.state() == QProcess::NotRunning)
                break;
            // Output is accumulated, so the word is recognised even when it arrives in two pieces.
            FSortie += FProcessus.readAllStandardOutput();
        }
        return FSortie.contains("PRET");
    }

private:
    QProcess FProcessus;
    QByteArray FSortie;
};

QByteArray ContenuFichierUtilisateurs(const QString& AChemin)
{
    QFile f(AChemin);
    // The marker distinguishes a file that cannot be opened from an empty one, so comparing
    // contents before and after also notices a disappearance.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Every test owns the process-wide extensions it registers.
class BaseUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test has its own instantiator, so a changed AutoriseLectureSeule does not reach the
        // next test.
        FInstanciateur = CreerPartage<TInstanciateurUtilisateursEssai>();
        FBoite = FairePossede<TDialoguesEssai>();
        // The registry receives a plain pointer while the fixture keeps ownership, which is why
        // TearDown must withdraw it.
        DefinirDialoguesApplication(FBoite.get());
    }
    void TearDown() override
    {
        // Withdrawn before the fixture's members are destroyed, otherwise the process would keep a
        // pointer to a dead recorder.
        DefinirDialoguesApplication(nullptr);
        // The whole list is removed whichever test ran, so a test that stopped at a failed
        // assertion leaves no extension to the next one.
        for (const TGUID& g : {IProfilServeurCourant::IID, IGestionUtilisateurConnecte::IID, IGestionBaseUtilisateurs::IID,
                               IFabriqueMoteursAffichage::IID, IMoteurAffichage::IID, IMoteurAffichageParametre::IID,
                               IMoteurAffichageParametresPref::IID})
            TSingletonDictionnaireExtensions::SupprimerExtension(g);
    }
    // Every call gives a new manager on the same path, so two of them in one test act like two
    // successive or concurrent users of the file.
    IPtr<TGestionBaseUtilisateurs> Gestion() const
    {
        return CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                      utilisateurs::NomFichierUtilisateurs, FDir.path());
    }
    static TBaseXiUtilisateursEssai* Base(TGestionBaseUtilisateurs& AGestion)
    {
        // The pointer belongs to the manager's current objects. After LibererObjets, CreerObjets
        // or an import it must be asked for again, which is why the tests call Base each time.
        return static_cast<TBaseXiUtilisateursEssai*>(AGestion.GetBaseXiUTI());
    }
    // A users file with two users, written and closed.
    void CreerFichier() const
    {
        // The manager lives only for this call; its destructor closes the file, leaving it free
        // for the test to open, hold or compare.
        IPtr<TGestionBaseUtilisateurs> g = Gestion();
        g->CreerObjets();
        ASSERT_TRUE(g->OuvrirOuCreerFichier(true));
        Base(*g)->AjouterUtilisateur(QStringLiteral("admin"), TypeGenreUtilisateur::GU_SuperUtilisateur, "a");
        Base(*g)->AjouterUtilisateur(QStringLiteral("durand"), TypeGenreUtilisateur::GU_Standard, "d");
        ASSERT_EQ(g->EnregistrerSiModifiable(), TypeEnregistrementUtilisateurs::Enregistre);
    }
    QString Chemin() const { return FDir.filePath(utilisateurs::NomFichierUtilisateurs); }

    // A new folder for each test, deleted with the fixture, so no users file passes from one test
    // to another.
    QTemporaryDir FDir;
    IPtr<TInstanciateurUtilisateursEssai> FInstanciateur;
    Possede<TDialoguesEssai> FBoite;
};

} // namespace

// Run only as the second process of the tests above, never on its own.
TEST(ProcessusAuxiliaireUtilisateurs, DISABLED_TenirFichier)
{
    const QString nom = qEnvironmentVariable(VarFichierTenuUtilisateurs);
    // Someone running all the disabled tests by hand gets a skip here instead of a process waiting
    // on its input.
    if (nom.isEmpty())
        GTEST_SKIP() << "aide des tests du fichier des utilisateurs";
    // The file is held for as long as this object lives, that is until the loop below ends.
    TFichierReseau fichier(nom, TMode(qEnvironmentVariableIntValue(VarModeTenuUtilisateurs)), nullptr, false, false, false);
    std::printf("PRET\n");
    // Output to a pipe is buffered, so without the flush the parent would not see the word while
    // this process waits.
    std::fflush(stdout);
    // Blocks until standard input is closed, which the parent does in its destructor; if the
    // parent dies, its end of the pipe closes as well.
    while (std::getchar() != EOF) {
    }
}

TEST_F(BaseUtilisateurs, FichierCreeQuandIlManque)
{
    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    EXPECT_EQ(g->GetNomFichier(), Chemin());
    g->CreerObjets();
    // Creating the objects touches no file; only the opening does.
    EXPECT_FALSE(QFileInfo::exists(Chemin()));
    ASSERT_TRUE(g->OuvrirOuCreerFichier(true));
    EXPECT_TRUE(QFileInfo::exists(Chemin()));
    EXPECT_EQ(g->GetNetBaseUTI()->ModeOuvertureFichier(), TMode::GOF_LectureEcriture);
    EXPECT_TRUE(g->GetStreamFichier());
    EXPECT_TRUE(FBoite->Messages.isEmpty());

    // Without a name there is nothing to open.
    auto sansNom = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()), QString());
    // An empty name is not joined to any folder, so the opening fails instead of addressing the
    // folder itself.
    EXPECT_FALSE(sansNom->OuvrirOuCreerFichier(false));
}

// A users file that another instance writes is opened read-only; saving it then writes nothing
// and says so. Without the read-only fallback the opening fails with a message.
// The users file holds the accounts: 0600 whatever the umask, when it is created, written again,
// and when an older one was wider.
TEST_F(BaseUtilisateurs, FichierDesUtilisateursPriveSousUmask022)
{
    // Only the nine permission bits are kept. A file that cannot be examined gives 0, which fails
    // the comparison with 0600.
    const auto mode = [this] {
        struct stat infos = {};
        return ::stat(QFile::encodeName(Chemin()).constData(), &infos) == 0 ? unsigned(infos.st_mode) & 0777 : 0u;
    };
    // Under this umask a file created with the usual 0666 would end up as 0644, so finding 0600
    // shows that the mode does not come from the umask.
    const mode_t ancien = ::umask(022);
    CreerFichier();
    EXPECT_EQ(mode(), 0600u);
    // Imitates an older users file that others could read; opening it with a save must narrow it
    // again.
    ASSERT_EQ(::chmod(QFile::encodeName(Chemin()).constData(), 0644), 0);
    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    g->CreerObjets();
    ASSERT_TRUE(g->OuvrirOuCreerFichier(true));
    EXPECT_EQ(mode(), 0600u);
    // No temporary is left, and none was ever wider (they are created 0600).
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{utilisateurs::NomFichierUtilisateurs});
    ::umask(ancien);
}

TEST_F(BaseUtilisateurs, FichierEcritAilleursOuvertEnLectureSeule)
{
    CreerFichier();
    // Contents are compared byte for byte later, which would also reveal a rewrite holding the
    // same users.
    const QByteArray avant = ContenuFichierUtilisateurs(Chemin());
    TProcessusTenantUtilisateurs autre(Chemin(), TMode::GOF_LectureEcriture);
    // Without this wait the opening below could come before the helper holds the file and obtain
    // read-write.
    ASSERT_TRUE(autre.AttendrePret());

    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    g->CreerObjets();
    // A save is asked for, yet the opening succeeds: on a read-only base the save is passed over,
    // not failed.
    ASSERT_TRUE(g->OuvrirOuCreerFichier(true));
    EXPECT_EQ(g->GetNetBaseUTI()->ModeOuvertureFichier(), TMode::GOF_LectureSeule);
    EXPECT_EQ(Base(*g)->Logins(), (QStringList{"admin", "durand"}));
    // The change exists in memory only; the next two checks show that it is reported as unsaved
    // and does not reach the disk.
    Base(*g)->AjouterUtilisateur(QStringLiteral("martin"), TypeGenreUtilisateur::GU_Standard, "m");
    EXPECT_EQ(g->EnregistrerSiModifiable(), TypeEnregistrementUtilisateurs::LectureSeuleNonEnregistre);
    EXPECT_EQ(ContenuFichierUtilisateurs(Chemin()), avant);
    EXPECT_TRUE(FBoite->Messages.isEmpty());

    // Set before the second manager makes its objects, because the instantiator copies the flag at
    // that moment. The helper still holds the file.
    FInstanciateur->AutoriseLectureSeule = false;
    IPtr<TGestionBaseUtilisateurs> exclusif = Gestion();
    exclusif->CreerObjets();
    // Answered with its reason for the caller to tell; no box opens here.
    const TStatut refus = exclusif->OuvrirOuCreerFichier(true);
    EXPECT_FALSE(refus);
    // The file exists and has its write bits, so the handler gets past the missing and read-only
    // cases and reports a file in use.
    EXPECT_EQ(refus.Message(), QStringLiteral("Le fichier Orvanel2011.profils est en cours d'utilisation."));
    EXPECT_TRUE(FBoite->Messages.isEmpty());
}

// The handler speaks once no mode is left, of the first failed file.
TEST_F(BaseUtilisateurs, MessagesDuGestionnaireDeVerrouillage)
{
    CreerFichier();
    const QString lectureSeule = FDir.filePath(QStringLiteral("lecture.profils"));
    ASSERT_TRUE(QFile::copy(Chemin(), lectureSeule));
    // Leaves no write bit at all, so the file counts as read-only even when the tests run as an
    // administrator.
    ASSERT_TRUE(QFile::setPermissions(lectureSeule, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // One row for each way through the handler: a mode still to try, so no message, then a file in
    // use, a read-only file and a missing one.
    const struct
    {
        QString Fichier;
        TMode Suivant;
        QString Message;
    } cas[] = {
        {Chemin(), TMode::GOF_LectureSeule, QString()},
        {Chemin(), TMode::GOF_Aucun, QStringLiteral("Le fichier Orvanel2011.profils est en cours d'utilisation.")},
        {lectureSeule, TMode::GOF_Aucun, QStringLiteral("Le fichier lecture.profils est en lecture seule.")},
        {FDir.filePath(QStringLiteral("absent.profils")), TMode::GOF_Aucun,
         QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier absent.profils")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Message.toStdString());
        Possede<TBaseXi> baseXi;
        Possede<INetBase> net;
        FInstanciateur->Instancier(0, baseXi, net);
        auto* netBase = dynamic_cast<TNetBase*>(net.get());
        // The handler takes its path from the file it is given, so naming the base is what selects
        // the case. No lock is attempted: the failure is passed to the handler directly.
        ASSERT_TRUE(netBase->SetNomBase(c.Fichier, false));
        auto gestionnaire = CreerPartage<TGestionnaireResultatVerrouillageFichierUTI>();
        QString message;
        try {
            gestionnaire->GestionEchecVerrouillage(netBase, TMode::GOF_LectureEcriture, c.Suivant,
                                                   {netBase->GetNetFichier(0)});
        } catch (const EExceptionVerrouillageFichier& ex) {
            message = const_cast<EExceptionVerrouillageFichier&>(ex).GetResultat()->GetStrMessage();
        }
        // An empty message means that nothing was raised, which is what the first row expects.
        EXPECT_EQ(message, c.Message);
    }
}

// An import from a file that cannot be opened answers why and leaves the users file as it was,
// opened again; an import that opens replaces the users file's content.
TEST_F(BaseUtilisateurs, ImportationNEcraseQuApresOuverture)
{
    CreerFichier();
    const QByteArray avant = ContenuFichierUtilisateurs(Chemin());
    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    g->CreerObjets();
    ASSERT_TRUE(g->OuvrirOuCreerFichier(false));
    // The file does not exist, so the import stops before the copy that would replace the users
    // file.
    const TStatut refus = g->ImporterDepuis(FDir.filePath(QStringLiteral("absent.profils")));
    EXPECT_FALSE(refus);
    // Only the beginning is compared, because the reasons for the failure may follow the headline
    // on further lines.
    EXPECT_TRUE(refus.Message().startsWith(QStringLiteral("Lecture de la base utilisateurs absent.profils impossible")))
        << refus.Message().toStdString();
    EXPECT_TRUE(FBoite->Messages.isEmpty());
    EXPECT_EQ(ContenuFichierUtilisateurs(Chemin()), avant);
    // The users are back in memory, so the manager did reopen its own file after the refused
    // import.
    EXPECT_EQ(Base(*g)->Logins(), (QStringList{"admin", "durand"}));

    // Another users file, with another user.
    QTemporaryDir ailleurs;
    auto autre = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                        utilisateurs::NomFichierUtilisateurs, ailleurs.path());
    autre->CreerObjets();
    ASSERT_TRUE(autre->OuvrirOuCreerFichier(true));
    Base(*autre)->AjouterUtilisateur(QStringLiteral("leroy"), TypeGenreUtilisateur::GU_Standard, "l");
    ASSERT_EQ(autre->EnregistrerSiModifiable(), TypeEnregistrementUtilisateurs::Enregistre);
    // The import opens its source exclusively, so the manager that wrote this file must let go of
    // it first.
    autre->LibererObjets();

    g->LibererObjets();
    g->CreerObjets();
    EXPECT_TRUE(g->ImporterDepuis(autre->GetNomFichier()));
    // The former users are gone: an import replaces the content, unlike a merge, which would have
    // kept admin and durand.
    EXPECT_EQ(Base(*g)->Logins(), QStringList{"leroy"});
    // The source was opened exclusively; plain read-write shows that the manager is now on a fresh
    // opening of its own file.
    EXPECT_EQ(g->GetNetBaseUTI()->ModeOuvertureFichier(), TMode::GOF_LectureEcriture);
}

// A client's copy of the users base travels as a stream: read back in place, or merged.
TEST_F(BaseUtilisateurs, FluxRemplaceOuFusionne)
{
    CreerFichier();
    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    g->CreerObjets();
    ASSERT_TRUE(g->OuvrirOuCreerFichier(false));
    // A value that differs from the word written by a partial transfer, so the check on the client
    // shows that the full form travelled.
    static_cast<TNetBaseUtilisateursEssai*>(g->GetNetBaseUTI())->DonneesMemoire = QStringLiteral("profils");
    TMemoryStream flux;
    g->SerialiserVersStream(&flux, false);

    QTemporaryDir ailleurs;
    auto client = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                         utilisateurs::NomFichierUtilisateurs, ailleurs.path());
    client->CreerObjets();
    // The client has not opened any file: replacing from a stream needs only the objects made by
    // CreerObjets.
    client->DeserialiserDepuisStream(&flux, true);
    EXPECT_EQ(Base(*client)->Logins(), (QStringList{"admin", "durand"}));
    EXPECT_EQ(static_cast<TNetBaseUtilisateursEssai*>(client->GetNetBaseUTI())->DonneesMemoire, QStringLiteral("profils"));

    auto fusion = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                         utilisateurs::NomFichierUtilisateurs, ailleurs.path());
    fusion->CreerObjets();
    ASSERT_TRUE(fusion->OuvrirOuCreerFichier(false));
    Base(*fusion)->AjouterUtilisateur(QStringLiteral("leroy"), TypeGenreUtilisateur::GU_Standard, "l");
    // The same stream is read a second time, which works because the reading starts by rewinding
    // it.
    fusion->DeserialiserDepuisStream(&flux, false);
    // leroy comes first as the user already present; the two merged ones follow in their original
    // order.
    EXPECT_EQ(Base(*fusion)->Logins(), (QStringList{"leroy", "admin", "durand"}));
    EXPECT_EQ(Base(*fusion)->Appels, (QStringList{"desynchroniser", "fusionner", "synchroniser"}));
}

// ---------------------------------------------------------------------------------------------
// The connected user

TEST_F(BaseUtilisateurs, UtilisateurConnecte)
{
    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    g->CreerObjets();
    ASSERT_TRUE(g->OuvrirOuCreerFichier(false));
    auto connecte = CreerPartage<TGestionUtilisateurConnecte>(IPtr<IGestionBaseUtilisateurs>(g.get()));

    // While the users table is empty the login gives no ident; once loaded it is found.
    connecte->SetValeurLogin(QStringLiteral(" Durand "));
    // The login is kept although no user matches yet, so the ident can be looked up again later.
    EXPECT_EQ(connecte->GetIdent(), 0u);
    Base(*g)->AjouterUtilisateur(QStringLiteral("admin"), TypeGenreUtilisateur::GU_SuperUtilisateur, "a");
    const uint32_t durand = Base(*g)->AjouterUtilisateur(QStringLiteral("durand"), TypeGenreUtilisateur::GU_Standard, "secret");
    // Repeats the search now that the table has users. The spaces and the capital of " Durand " do
    // not prevent the match with "durand".
    connecte->SetIdentSiNecessaire();
    EXPECT_EQ(connecte->GetIdent(), durand);
    // durand was the second user added, hence article number 2.
    EXPECT_EQ(connecte->GetNumero(), 2u);
    EXPECT_FALSE(connecte->EstSuperUtilisateur());
    EXPECT_NO_THROW(connecte->TestSynchroLoginIdent());

    const auto login = [](const char* ATexte) {
        TypeLoginCrypte l;
        l.Affecter(QString::fromUtf8(ATexte));
        return l;
    };
    const auto motDePasse = [](const char* ATexte) {
        TypeMotDePasseCrypte m;
        m.Affecter(QString::fromUtf8(ATexte));
        return m;
    };
    // The first row shows that the case of the login does not matter. A wrong password still
    // reports the user's number, 2, while an unknown login reports 0, so the two refusals can be
    // told apart.
    const struct
    {
        const char* Login;
        const char* MotDePasse;
        bool Accepte;
        uint8_t Cause;
        uint32_t Numero;
    } cas[] = {
        {"DURAND", "secret", true, CauseConnexionAcceptee, 2},
        {"durand", "autre", false, CauseMotDePasseIncorrect, 2},
        {"inconnu", "secret", false, CauseUtilisateurInconnu, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Login);
        // Neither 99 is an expected answer, so a check that left an output unwritten would be
        // noticed.
        uint8_t cause = 99;
        uint32_t numero = 99;
        EXPECT_EQ(connecte->VerifierUtilisateurPourConnexion(login(c.Login), motDePasse(c.MotDePasse), cause, numero),
                  c.Accepte);
        EXPECT_EQ(cause, c.Cause);
        EXPECT_EQ(numero, c.Numero);
    }

    // A login and an ident that disagree are an internal fault.
    connecte->SetValeurLogin(QStringLiteral("admin"));
    // Changing the login is enough to move to another user here: the kind now comes from admin,
    // without a further call.
    EXPECT_TRUE(connecte->EstSuperUtilisateur());
    connecte->SetLogin(login("durand"));
    // Removes durand's row, number 2, while durand is still the connected login, so the login and
    // the kept ident no longer lead to the same user.
    Base(*g)->Utilisateurs->DetruireCS(2);
    EXPECT_ANY_THROW(connecte->TestSynchroLoginIdent());

    connecte->Reset();
    EXPECT_EQ(connecte->GetIdent(), 0u);
    EXPECT_EQ(connecte->GetGenre(), 0);
    // After a reset the login equals a newly built one, so nothing of the former user remains to
    // be compared with.
    EXPECT_TRUE(TypeLoginCrypte::Egal(connecte->GetLogin(), TypeLoginCrypte()));
}

// ---------------------------------------------------------------------------------------------
// The graphical client's application

namespace {

// Stands for the server session. Changing Profil between two cases changes the current profile
// without registering anything again; 0 means there is none.
class TProfilEssai : public TObjetInterfacable, public virtual IProfilServeurCourant
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProfilServeurCourant)
    uint32_t NoProfilServeurCourant() override { return Profil; }
    uint32_t Profil = 0;
};

// An engine that answers nothing: only its registration is watched here.
class TMoteurEssai : public TObjetInterfacable, public virtual IMoteurAffichageParametresPref
{
public:
    ORV_INTERFACES(TObjetInterfacable, IMoteurAffichage, IMoteurAffichageMenu, IMoteurAffichageParametre,
                   IMoteurAffichageParametresPref)
    TSXGroupesDeTravail* GetGroupesDeTravail() override { return nullptr; }
    TSXCompositionAffichage* GetCompositionAffichage() override { return nullptr; }
    void SetControles(TSXControleOngletsEtAffichages*, TSXControleCollectionAffichage*) override {}
    void SetAffichageInitial(const QString&) override {}
    bool GroupeDeTravailCourantEst(const QString&) override { return false; }
    bool GroupeDeTravailCourantParmi(const QStringList&) override { return false; }
    bool OngletCourantEst(const QString&, const QString&) override { return false; }
    bool AffichageCourantEst(const QString&, const QString&, const QString&) override { return false; }
    QString DonnerAdresseAffichageCourant() override { return {}; }
    QString DonnerIDAffichageCourant(int) override { return {}; }
    bool IDAffichageCourantParmi(int, const QStringList&) override { return false; }
    void ChangerAffichage(TSXAffichage*, QWidget*) override {}
    bool PermuterSurAdresse(const QString&, bool) override { return false; }
    bool PermuterSur(const QString&, const QString&, const QString&, bool) override { return false; }
    bool MettreAJour(bool, bool) override { return false; }
    void Rafraichir() override {}
    void ConstruireMenu(QMenu*) override {}
    QString GetID_GroupeDeTravailCesure() override { return {}; }
    void SetID_GroupeDeTravailCesure(const QString&) override {}
    TClasseFicheModale GetClasseFicheModale() override { return {}; }
    void SetClasseFicheModale(TClasseFicheModale) override {}
    bool GetAffichageDoitEtreRaffrechis() override { return false; }
    void SetAffichageDoitEtreRaffrechis(bool) override {}
};

// Builds a new engine for each request, so the three registrations do not share one object.
class TFabriqueMoteursEssai : public TObjetInterfacable, public virtual IFabriqueMoteursAffichage
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFabriqueMoteursAffichage)
    IPtr<IMoteurAffichage> CreerMoteurAffichage() override { return IPtr<IMoteurAffichage>(CreerPartage<TMoteurEssai>().get()); }
    IPtr<IMoteurAffichageParametre> CreerMoteurAffichageParametre() override
    {
        return IPtr<IMoteurAffichageParametre>(CreerPartage<TMoteurEssai>().get());
    }
    IPtr<IMoteurAffichageParametresPref> CreerMoteurAffichageParametresPref() override
    {
        return IPtr<IMoteurAffichageParametresPref>(CreerPartage<TMoteurEssai>().get());
    }
    // No context menu is needed to observe registrations, so both calls do nothing.
    void CreerMenuContextuel() override {}
    void LibererMenuContextuel() override {}
};

} // namespace

// The news targets: everybody plus the super user's, else the administrator's, else the
// consultant's, once a server profile is current.
TEST_F(BaseUtilisateurs, CiblesDesInformationsDynamiques)
{
    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    g->CreerObjets();
    ASSERT_TRUE(g->OuvrirOuCreerFichier(false));
    TBaseXiUtilisateursEssai* base = Base(*g);
    base->AjouterUtilisateur(QStringLiteral("admin"), TypeGenreUtilisateur::GU_SuperUtilisateur, "a");
    base->AjouterUtilisateur(QStringLiteral("chef"), TypeGenreUtilisateur::GU_Standard, "c");
    base->AjouterUtilisateur(QStringLiteral("lecteur"), TypeGenreUtilisateur::GU_Standard, "l");
    base->AjouterUtilisateur(QStringLiteral("autre"), TypeGenreUtilisateur::GU_Standard, "o");
    // User 2 is chef, and 7 is the profile the cases below make current.
    base->Administrateurs.insert(qMakePair(2u, 7u));
    // admin administers the profile as well, which lets its row show that being super user takes
    // precedence over being administrator.
    base->Administrateurs.insert(qMakePair(1u, 7u));
    base->Niveaux.insert(qMakePair(3u, 7u), 3);
    // chef has the consultant's level too, so its row shows that administrator takes precedence
    // over consultant. Only lecteur, user 3, is a consultant and nothing more.
    base->Niveaux.insert(qMakePair(2u, 7u), 3);

    auto profil = CreerPartage<TProfilEssai>();
    auto connecte = CreerPartage<TGestionUtilisateurConnecte>(IPtr<IGestionBaseUtilisateurs>(g.get()));
    // The application is built without arguments and finds these three services in the registry,
    // so they must be there before it is questioned.
    TSingletonDictionnaireExtensions::AjouterExtension(IProfilServeurCourant::IID, IPtr<IInterface>(profil.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(connecte.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, IPtr<IInterface>(g.get()));

    // Targets add up as bits: 1 for everybody, 4 for the administrator, 8 for the super user, 16
    // for the consultant. For chef on profile 7 that gives 1 + 4 = 5; without a profile even admin
    // gets 0, and an unknown login gets only 1.
    const struct
    {
        const char* Login;
        uint32_t Profil;
        TypeEnsCibleInfosDyn Cibles;
    } cas[] = {
        {"admin", 0, 0},       {"admin", 7, 1 + 8},  {"chef", 7, 1 + 4}, {"lecteur", 7, 1 + 16},
        {"autre", 7, 1},       {"inconnu", 7, 1},
    };
    TApplicationClientGraphique application;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Login);
        profil->Profil = c.Profil;
        connecte->SetValeurLogin(QString::fromUtf8(c.Login));
        TypeEnsCibleInfosDyn cibles = 99;
        TypeLoginCrypte login;
        application.TypeUtilisateursInfosDynamiques(cibles, login);
        EXPECT_EQ(cibles, c.Cibles);
        TypeLoginCrypte attendu;
        // The login is handed out only when a profile is current; otherwise it must stay equal to
        // an empty one.
        if (c.Profil)
            attendu.Affecter(QString::fromUtf8(c.Login));
        EXPECT_TRUE(TypeLoginCrypte::Egal(login, attendu));
    }

    // The base class answers no target at all.
    TApplicationOVBase base0;
    // Starts at a value that is not an answer, so the 0 checked below must have been written by
    // the call.
    TypeEnsCibleInfosDyn cibles = 99;
    TypeLoginCrypte login;
    base0.TypeUtilisateursInfosDynamiques(cibles, login);
    EXPECT_EQ(cibles, 0u);
}

TEST_F(BaseUtilisateurs, MoteursAffichageEnregistresPuisRetires)
{
    TApplicationClientGraphique::EnregistrerMoteursAffichage(); // no screens: nothing registered
    EXPECT_FALSE(DonnerExtension<IMoteurAffichage>());
    auto fabrique = CreerPartage<TFabriqueMoteursEssai>();
    // The factory is what the first call lacked; the same registration method now has something to
    // ask for engines.
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueMoteursAffichage::IID, IPtr<IInterface>(fabrique.get()));
    TApplicationClientGraphique::EnregistrerMoteursAffichage();
    EXPECT_TRUE(DonnerExtension<IMoteurAffichage>());
    EXPECT_TRUE(DonnerExtension<IMoteurAffichageParametre>());
    EXPECT_TRUE(DonnerExtension<IMoteurAffichageParametresPref>());
    // Withdraws the three engines while the factory stays registered; TearDown removes that one.
    TApplicationClientGraphique::RetirerMoteursAffichage();
    EXPECT_FALSE(DonnerExtension<IMoteurAffichage>());
    EXPECT_FALSE(DonnerExtension<IMoteurAffichageParametre>());
    EXPECT_FALSE(DonnerExtension<IMoteurAffichageParametresPref>());
}

TEST_F(BaseUtilisateurs, LancementAvecDroitsEleves)
{
    // The program named here would succeed if it were run, so the failure can only come from the
    // elevated launch itself, and the message checked below says that such rights are unavailable.
    const TStatut statut = LancerAvecDroitsAdministrateur(QStringLiteral("/bin/true"), QString(), 1000);
    EXPECT_FALSE(statut);
    EXPECT_EQ(statut.Message(), utilisateurs::MsgDroitsEleveesIndisponibles);
}

// The journal of a single-file base after a crash: a commit cut short at any byte, stray bytes
// after the last record, a commit torn between two chunks of its write, a damaged record in the
// middle. Crashes are made through the file-system seam: from the cut on, nothing reaches the
// disk any more, as when the process is killed.

#include "data/testing/BaseFichierEssai.h"

#include "data/testing/SystemeFichiersEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <cstring>

using namespace orv;
using namespace orv::test;

namespace {

QString Messages(IErreur* AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur, QStringLiteral("\n")) : QString();
}

class JournalMonoFichier : public ::testing::Test
{
protected:
    void SetUp() override { TNetParametresEssaiB::EchecEcriture = false; }

    QString Chemin() const { return FDir.filePath(QStringLiteral("lycee.orv")); }
    int64_t Taille() const { return QFileInfo(Chemin()).size(); }
    // The copies of unreadable ends kept beside the base.
    QStringList CopiesDeQueue() const
    {
        return QDir(FDir.path()).entryList({QStringLiteral("lycee.orv.queue-*")}, QDir::Files);
    }
    void Nettoyer() const
    {
        for (const QString& f : QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(FDir.filePath(f));
    }
    // The reference base on disk through the seam, then a first commit (a subject).
    void CreerBase(TBaseFichierEssai& ABase, TSystemeFichiers* AFichiers) const
    {
        ABase.Net->DefinirSystemeFichiers(AFichiers);
        ABase.Initialiser();
        ABase.CreerMatiere(QStringLiteral("Français"), 120);
        ABase.CreerSalle(QStringLiteral("B12"), 1);
        ABase.BaseXi->ParamA->Duree = 55;
        ASSERT_FALSE(ABase.CreerDansFichier(Chemin()));
        ABase.CreerMatiere(QStringLiteral("Physique"), 60);
    }
    // The second commit: a transaction of three changes.
    static void Transaction(TBaseFichierEssai& ABase)
    {
        IPtr<ITransactionBase> t = ABase.Net->CreerTransaction(false);
        ABase.CreerMatiere(QStringLiteral("Chimie"), 30);
        ABase.CreerSalle(QStringLiteral("C3"), 2);
        ABase.BaseXi->ParamA->SetDuree(70);
        t->Commit();
    }
    // Opens the base as the next process would; its warnings in AMessages.
    void Ouvrir(TBaseFichierEssai& ABase, QString& AMessages,
                TypeModeOuvertureFichier AMode = TypeModeOuvertureFichier::GOF_LectureEcriture) const
    {
        IPtr<IErreur> e = ABase.Ouvrir(Chemin(), AMode);
        AMessages = Messages(e.get());
        ABase.Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    }

    QTemporaryDir FDir;
};

const QStringList KApresPremierCommit{"1:Français:120", "2:Physique:60"};
const QStringList KApresTransaction{"1:Français:120", "2:Physique:60", "3:Chimie:30"};

} // namespace

// A commit cut at every byte of its write: each reopening finds every earlier commit and none
// of the cut one, names the offset, keeps the cut bytes beside the base, cuts the file back;
// the next commit is read by the next process.
TEST_F(JournalMonoFichier, CommitCoupeAChaqueOctet)
{
    int64_t avant = 0;
    int64_t longueur = 0;
    {
        TBaseFichierEssai b;
        CreerBase(b, nullptr);
        avant = Taille();
        Transaction(b);
        longueur = Taille() - avant;
    }
    ASSERT_GT(longueur, 40);
    // Every process of the loop goes through the seam (no real flush: see SystemeFichiersEssai.h).
    TSystemeFichiersEssai vivant;
    for (int64_t coupe = 0; coupe < longueur; ++coupe) {
        SCOPED_TRACE(coupe);
        Nettoyer();
        {
            TSystemeFichiersEssai fs;
            TBaseFichierEssai b;
            CreerBase(b, &fs);
            ASSERT_EQ(Taille(), avant);
            fs.MourirApresOctets(coupe);
            EXPECT_ANY_THROW(Transaction(b));
        }
        ASSERT_EQ(Taille(), avant + coupe);
        {
            TBaseFichierEssai relue;
            relue.Net->DefinirSystemeFichiers(&vivant);
            QString messages;
            Ouvrir(relue, messages);
            EXPECT_EQ(relue.Matieres(), KApresPremierCommit);
            EXPECT_EQ(relue.Salles(), QStringList{"1:B12:1"});
            EXPECT_EQ(relue.BaseXi->ParamA->Duree, 55); // never half a transaction
            if (coupe == 0) {
                EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
                EXPECT_TRUE(CopiesDeQueue().isEmpty());
            } else {
                EXPECT_TRUE(messages.contains(QStringLiteral("n'ont pu être relues")));
                EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1.").arg(avant))) << messages.toStdString();
                ASSERT_EQ(CopiesDeQueue().size(), 1);
                EXPECT_EQ(QFileInfo(FDir.filePath(CopiesDeQueue().at(0))).size(), coupe);
                EXPECT_TRUE(messages.contains(CopiesDeQueue().at(0)));
            }
            EXPECT_EQ(Taille(), avant); // cut back before anything is appended
            relue.CreerMatiere(QStringLiteral("Anglais"), 20);
        }
        TBaseFichierEssai suivante;
        QString messages;
        Ouvrir(suivante, messages, TypeModeOuvertureFichier::GOF_LectureSeule);
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
        EXPECT_EQ(suivante.Matieres(), (QStringList{"1:Français:120", "2:Physique:60", "3:Anglais:20"}));
    }
}

// Bytes after the last whole record (stray bytes, a tag without its record, zeros left by a
// crash): the same outcome, and the commit made after the opening is read back (it was lost
// behind them before).
TEST_F(JournalMonoFichier, OctetsEtrangersApresLeDernierEnregistrement)
{
    const QByteArray cas[] = {
        QByteArray("x"),
        QByteArray(512, '\0'),
        QByteArray("\x04\x00\x00\x00" "DATA", 8),
        QByteArray("\x03\x00\x00\x00" "CMD" "\x10\x00", 9),
        QByteArray("\x04\x00\x00\x00" "CMDS" "\x08\x00\x00\x00" "\x01\x02\x03\x04" "abcd", 20), // bad checksum
    };
    for (const QByteArray& etrangers : cas) {
        SCOPED_TRACE(etrangers.toHex().left(40).toStdString());
        Nettoyer();
        int64_t avant = 0;
        {
            TBaseFichierEssai b;
            CreerBase(b, nullptr);
            avant = Taille();
        }
        {
            QFile f(Chemin());
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(etrangers);
        }
        {
            TBaseFichierEssai relue;
            QString messages;
            Ouvrir(relue, messages);
            EXPECT_EQ(relue.Matieres(), KApresPremierCommit);
            EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1.").arg(avant))) << messages.toStdString();
            ASSERT_EQ(CopiesDeQueue().size(), 1);
            EXPECT_EQ(LireFichierEssai(FDir.filePath(CopiesDeQueue().at(0))), etrangers);
            EXPECT_EQ(Taille(), avant);
            Transaction(relue);
        }
        TBaseFichierEssai suivante;
        QString messages;
        Ouvrir(suivante, messages, TypeModeOuvertureFichier::GOF_LectureSeule);
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
        EXPECT_EQ(suivante.Matieres(), KApresTransaction);
        EXPECT_EQ(suivante.BaseXi->ParamA->Duree, 70);
    }
}

// A reader that may not write leaves the base's folder as it was (no copy of the end, nothing
// cut); the writer that opens it next keeps the end beside the base once and cuts it back, and
// an end already kept (a writer killed between the copy and the cut) is not kept again.
TEST_F(JournalMonoFichier, LecteurSeulNEcritRienDansLeDossier)
{
    {
        TBaseFichierEssai b;
        CreerBase(b, nullptr);
    }
    const int64_t avant = Taille();
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("parasite");
    }
    const QByteArray abime = LireFichierEssai(Chemin());
    const QStringList dossier = QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (int lecture = 0; lecture < 2; ++lecture) {
        TBaseFichierEssai lecteur;
        QString messages;
        Ouvrir(lecteur, messages, TypeModeOuvertureFichier::GOF_LectureSeule);
        EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1.").arg(avant))) << messages.toStdString();
        EXPECT_EQ(lecteur.Matieres(), KApresPremierCommit);
        EXPECT_EQ(lecteur.Net->GetNetFichier(0)->DebutQueueIllisible(), avant);
    }
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), dossier);
    EXPECT_EQ(LireFichierEssai(Chemin()), abime);
    {
        TBaseFichierEssai ecrivain;
        QString messages;
        Ouvrir(ecrivain, messages);
        EXPECT_EQ(Taille(), avant);
        ASSERT_EQ(CopiesDeQueue().size(), 1);
        EXPECT_TRUE(messages.contains(CopiesDeQueue().at(0))) << messages.toStdString();
    }
    // The same end written again, as if the cut had not been made: the copy already kept is named.
    const QString copie = CopiesDeQueue().at(0);
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("parasite");
    }
    TBaseFichierEssai ecrivain;
    QString messages;
    Ouvrir(ecrivain, messages);
    EXPECT_EQ(CopiesDeQueue(), QStringList{copie});
    EXPECT_TRUE(messages.contains(copie)) << messages.toStdString();
    EXPECT_EQ(Taille(), avant);
}

// One damaged byte in the tag, the size or the checksum of the first, a middle or the last
// frame. With whole frames after it, the damage is in the middle of acknowledged commits: the
// base is refused, naming the byte, the commits kept after it and the copy to go back to, and
// the file is left byte for byte. With nothing whole after it (the last frame, or the frames
// after it damaged as well), it is an end whose write did not complete: the base opens with
// every commit before it and the file is cut back there.
TEST_F(JournalMonoFichier, CadreAbimeSuiviDeCadresEntiers)
{
    const QByteArray tagCadre("\x04\x00\x00\x00" "CMDS", 8);
    enum TypeChamp { Tag = 5, Longueur = 8, Somme = 12 };
    const struct
    {
        const char* Nom;
        int Cadre;
        TypeChamp Champ;
        bool SuiteAbimee;
    } cas[] = {
        {"tag du premier", 0, Tag, false},       {"taille du premier", 0, Longueur, false},
        {"somme du premier", 0, Somme, false},   {"tag du milieu", 1, Tag, false},
        {"taille du milieu", 1, Longueur, false}, {"somme du milieu", 1, Somme, false},
        {"tag du dernier", 2, Tag, false},       {"taille du dernier", 2, Longueur, false},
        {"somme du dernier", 2, Somme, false},   {"premier, suite abîmée", 0, Longueur, true},
        {"milieu, suite abîmée", 1, Tag, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Nettoyer();
        {
            TBaseFichierEssai b;
            CreerBase(b, nullptr);
            Transaction(b);
            b.CreerMatiere(QStringLiteral("Anglais"), 20);
        }
        QByteArray octets = LireFichierEssai(Chemin());
        QList<qsizetype> cadres;
        for (qsizetype p = octets.indexOf(tagCadre); p >= 0; p = octets.indexOf(tagCadre, p + 1))
            cadres.append(p);
        ASSERT_EQ(cadres.size(), 3);
        const qsizetype debut = cadres[c.Cadre];
        octets[debut + c.Champ] = char(octets[debut + c.Champ] + 1);
        if (c.SuiteAbimee)
            for (qsizetype i = c.Cadre + 1; i < cadres.size(); ++i)
                octets[cadres[i] + Somme] = char(~octets[cadres[i] + Somme]);
        {
            QFile f(Chemin());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(octets);
        }
        const qsizetype entiersApres = c.SuiteAbimee ? 0 : cadres.size() - 1 - c.Cadre;
        TBaseFichierEssai relue;
        if (entiersApres > 0) {
            try {
                (void)relue.Ouvrir(Chemin());
                ADD_FAILURE() << "la base a été ouverte";
            } catch (const EExceptionLectureFichier& e) {
                const QString messages =
                    Messages(Supports<IErreur>(const_cast<EExceptionLectureFichier&>(e).GetResultat().get()).get());
                EXPECT_TRUE(messages.contains(QStringLiteral("à l'octet %1 et %2 modifications").arg(debut).arg(entiersApres)))
                    << messages.toStdString();
                EXPECT_TRUE(messages.contains(QStringLiteral("(lycee_SAUV.orv)"))) << messages.toStdString();
            }
            EXPECT_EQ(LireFichierEssai(Chemin()), octets);
            EXPECT_TRUE(CopiesDeQueue().isEmpty());
        } else {
            QString messages;
            Ouvrir(relue, messages);
            EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1.").arg(debut))) << messages.toStdString();
            EXPECT_EQ(relue.Matieres().size(), c.Cadre + 1);
            EXPECT_EQ(relue.BaseXi->ParamA->Duree, c.Cadre >= 2 ? 70 : 55);
            EXPECT_EQ(Taille(), debut);
            ASSERT_EQ(CopiesDeQueue().size(), 1);
            EXPECT_EQ(LireFichierEssai(FDir.filePath(CopiesDeQueue().at(0))), octets.mid(debut));
        }
    }
}

// A commit larger than one chunk of the append, killed between two chunks: dropped whole.
TEST_F(JournalMonoFichier, CommitDechireEntreDeuxMorceaux)
{
    TSystemeFichiersEssai fs;
    int64_t avant = 0;
    {
        TBaseFichierEssai b;
        CreerBase(b, &fs);
        avant = Taille();
        const int ecritures = fs.Appels(TypeAppelFichier::Ecriture);
        fs.MourirApresOctets(64 * 1024);
        IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
        for (int i = 0; i < 400; ++i)
            b.CreerMatiere(QStringLiteral("Matière %1 ").arg(i) + QString(200, QLatin1Char('x')), i);
        EXPECT_ANY_THROW(t->Commit());
        EXPECT_GE(fs.Appels(TypeAppelFichier::Ecriture) - ecritures, 2); // the commit took more than one write
    }
    EXPECT_EQ(Taille(), avant + 64 * 1024);
    TBaseFichierEssai relue;
    QString messages;
    Ouvrir(relue, messages);
    EXPECT_EQ(relue.Matieres(), KApresPremierCommit); // not one of the 400
    EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1.").arg(avant))) << messages.toStdString();
    EXPECT_EQ(Taille(), avant);
}

// A record in the middle that does not parse refuses the base, naming its offset: the commits
// after it cannot be trusted to apply.
TEST_F(JournalMonoFichier, EnregistrementIllisibleAuMilieuRefuse)
{
    int64_t debutTransaction = 0;
    {
        TBaseFichierEssai b;
        CreerBase(b, nullptr);
        debutTransaction = Taille();
        Transaction(b);
        b.CreerMatiere(QStringLiteral("Anglais"), 20);
    }
    QByteArray octets = LireFichierEssai(Chemin());
    const qsizetype abime = qsizetype(debutTransaction) + 20;
    octets[abime] = char(octets[abime] ^ 0x5A);
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    TBaseFichierEssai relue;
    try {
        (void)relue.Ouvrir(Chemin());
        ADD_FAILURE() << "la base a été ouverte";
    } catch (const EExceptionLectureFichier& e) {
        const QString messages = Messages(Supports<IErreur>(const_cast<EExceptionLectureFichier&>(e).GetResultat().get()).get());
        EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1 ").arg(debutTransaction))) << messages.toStdString();
    }
    EXPECT_EQ(LireFichierEssai(Chemin()), octets); // nothing cut
    EXPECT_TRUE(CopiesDeQueue().isEmpty());
}

// Files written before commits were framed: their bare records are read one by one; the last
// one cut short is dropped with the warning, a broken one in the middle refuses the file.
TEST_F(JournalMonoFichier, AncienJournalSansCadre)
{
    const QByteArray reference = LireFichierEssai(CheminDonneesEssai(QStringLiteral("base_essai_commandes.orv")));
    const QByteArray tag("\x03\x00\x00\x00" "CMD", 7);
    const qsizetype premier = reference.indexOf(tag);
    const qsizetype dernier = reference.lastIndexOf(tag);
    ASSERT_GT(premier, 0);
    ASSERT_GT(dernier, premier);
    const auto ecrire = [&](const QByteArray& AOctets) {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AOctets);
    };
    for (qsizetype coupe = dernier + 1; coupe < reference.size(); coupe += 7) {
        SCOPED_TRACE(coupe);
        Nettoyer();
        ecrire(reference.left(coupe));
        TBaseFichierEssai relue;
        QString messages;
        Ouvrir(relue, messages, TypeModeOuvertureFichier::GOF_LectureSeule);
        EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1.").arg(dernier))) << messages.toStdString();
        EXPECT_EQ(relue.BaseXi->ParamA->Duree, 55); // the last record (the block's change) is not replayed
        EXPECT_EQ(relue.Matieres().size(), 3);
    }
    // The first record's size one short: whole within the file, but it does not parse.
    Nettoyer();
    QByteArray abime = reference;
    int32_t taille = 0;
    std::memcpy(&taille, abime.constData() + premier + 7, 4);
    --taille;
    std::memcpy(abime.data() + premier + 7, &taille, 4);
    ecrire(abime);
    TBaseFichierEssai refusee;
    try {
        (void)refusee.Ouvrir(Chemin(), TypeModeOuvertureFichier::GOF_LectureSeule);
        ADD_FAILURE() << "la base a été ouverte";
    } catch (const EExceptionLectureFichier& e) {
        const QString messages = Messages(Supports<IErreur>(const_cast<EExceptionLectureFichier&>(e).GetResultat().get()).get());
        EXPECT_TRUE(messages.contains(QStringLiteral("l'octet %1 ").arg(premier))) << messages.toStdString();
    }
}

// A parameter command for a block the base does not have, or for a setter its block does not
// have, is not dropped in silence: the reading reports it with its warnings (shown and
// journalled), and applies the other commands.
TEST_F(JournalMonoFichier, CommandeDUnBlocOuDUneMethodeInconnusSignalee)
{
    const QByteArray reference = LireFichierEssai(CheminDonneesEssai(QStringLiteral("base_essai_commandes.orv")));
    const QByteArray bloc("PARAMESSAIA");
    const qsizetype position = reference.lastIndexOf(bloc);
    ASSERT_GT(position, reference.indexOf(QByteArray("\x03\x00\x00\x00" "CMD", 7)));
    const struct
    {
        const char* Nom;
        std::function<void(QByteArray&)> Abimer;
        QString Attendu;
    } cas[] = {
        {"bloc inconnu", [&](QByteArray& o) { o.replace(position, bloc.size(), QByteArray("PARAMESSAIZ")); },
         QStringLiteral("bloc de paramètres PARAMESSAIZ (méthode")},
        // The setter's number follows the block's name.
        {"méthode inconnue",
         [&](QByteArray& o) {
             const int32_t methode = 77;
             std::memcpy(o.data() + position + bloc.size(), &methode, 4);
         },
         QStringLiteral("bloc de paramètres PARAMESSAIA par la méthode 77")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Nettoyer();
        QByteArray octets = reference;
        c.Abimer(octets);
        {
            QFile f(Chemin());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
        TBaseFichierEssai relue;
        QString messages;
        Ouvrir(relue, messages, TypeModeOuvertureFichier::GOF_LectureSeule);
        EXPECT_TRUE(messages.contains(c.Attendu)) << messages.toStdString();
        EXPECT_EQ(relue.BaseXi->ParamA->Duree, 55);
        EXPECT_EQ(relue.Matieres().size(), 3);
    }
}

// The life of a base on disk: analysis, locking under a list of modes (against a second, real
// process), loading, creation, conversion of an older layout, saving, save-as, copies,
// companion and users' settings files, archives, deletion and compaction.

#include "platform/rtl/Possede.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/ProceduresAttente.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/CausesErreur.h"
#include "core/serialisation/Erreur.h"
#include "data/base/NetBase.h"
#include "data/cycle/CompactageNetBase.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "platform/testing/PetitDisqueEssai.h"
#include "data/testing/SystemeFichiersEssai.h"
#include "data/testing/BaseFichierEssai.h"
#include "platform/rtl/Guid.h"
#include "runtime/testing/JournauxEssai.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <vector>

namespace orv::test {

inline const QString SuffixeSallesAncien = QStringLiteral(".sal");

// The parameters file of the test base: answers an error from its writing when the base asks.
class TNetFichierParametresCycle : public TNetFichierParametresEssai
{
public:
    using TNetFichierParametresEssai::TNetFichierParametresEssai;

    [[nodiscard]] IPtr<IErreur> EcrireParametres(IFormatter* AFormatter) override;

    static Possede<TNetFichierParametres> Fabrique(TNetBase* ANetBase, TypeClasseFormatterFichier AClasse)
    {
        return ::orv::Creer<TNetFichierParametresCycle>(ANetBase, AClasse, QString());
    }
};

class TNetBaseCycleEssai : public TNetBaseFichierEssai
{
public:
    using TNetBaseFichierEssai::TNetBaseFichierEssai;

    void CreerNetDonnees() override
    {
        if (!GetVersion().EstInferieureA(TypeVersion::FaireVersion(9, 0, 0, 0), 3)) {
            TNetBaseFichierEssai::CreerNetDonnees();
            return;
        }
        TNetBaseMonoFichier::CreerNetDonnees();
        const QString suffixe = GetNetFichier(0)->GetSuffixe();
        AjouterNetXi(&FabriqueNetXiEssai<TNetMatiereEssai<TNetXiOV>>, MetaClasseDe<TXiMatiereEssai>(),
                     QStringLiteral("MATIERE"), suffixe, 1, 0, 0, 0);
        AjouterNetXi(&FabriqueNetXiEssai<TNetSalleEssai<TNetXiOV>>, MetaClasseDe<TXiSalleEssai>(),
                     QStringLiteral("SALLE"), SuffixeSallesAncien, 1, 0, 0, 0);
    }

    Possede<TNetBase> CreateCopie() override
    {
        Possede<TNetBaseCycleEssai> c =
            ::orv::Creer<TNetBaseCycleEssai>(RangBase(), BaseXi(), EtatBase(TypeEtatBase::ebCopieNonProprietaire),
                                             nullptr, nullptr, nullptr, &TNetFichierParametresCycle::Fabrique);
        c->FVersionEcriture = FVersionEcriture;
        c->FGereInfos = FGereInfos;
        c->FSansCopieInfos = FSansCopieInfos;
        c->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(ListeNetFormatterClass()));
        c->CopierDepuisNetBase(this);
        return c;
    }

    void TraiterFichiersManquants(const std::vector<TNetFichier*>& AFichiers) override
    {
        for (TNetFichier* f : AFichiers)
            FManquants.append(QFileInfo(f->GetNomFichier()).fileName());
    }
    bool GereInfosUtilisateur(bool) override { return FGereInfos; }
    bool SansCopieInfosUtilisateur() const override { return FSansCopieInfos; }
    IPtr<IErreur> InitialiserInfosUtilisateur() override
    {
        if (FAbandonInitialisation) {
            IPtr<IErreur> e = CreerPartage<TErreur>(QStringLiteral("message d'origine"));
            throw EExceptionAbandonLecture(*FAbandonInitialisation, e.get());
        }
        FReglage = QStringLiteral("initial");
        return {};
    }
    // The application's message for a cause: its own title and the cause's text.
    bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause, const TypeVersion&, QString& ATitre,
                                               QString& AMessage) override
    {
        ATitre = QStringLiteral("Ouverture de la base");
        AMessage = MessageCauseAbandonLecture(ACause);
        return true;
    }
    IPtr<IErreur> LireInfosUtilisateur(IFormatter* AFormatter, IProgression*) override
    {
        AFormatter->ReadString(FReglage);
        return {};
    }
    IPtr<IErreur> EcrireInfosUtilisateur(IFormatter* AFormatter) override
    {
        AFormatter->WriteString(FReglage);
        return {};
    }
    bool ConfirmerEcritureApresLectureIncomplete(IErreur*) override
    {
        ++FQuestionsEcriture;
        return FReponseEcriture;
    }

    // The application's bases accept the formats they read; so does this one.
    TypeVerdictAnalyse VerifierAnalyseFichier(int32_t AStatut, TNetFormatterClass AClasse,
                                              const TypeVersion& AVersion) override
    {
        TypeVerdictAnalyse verdict = TNetBaseFichierEssai::VerifierAnalyseFichier(AStatut, AClasse, AVersion);
        if (!verdict.Decide && AStatut == 1)
            verdict.Decide = true;
        return verdict;
    }

    QStringList FManquants;
    std::optional<TypeCauseAbandonLecture> FAbandonInitialisation;
    bool FErreurParametres = false;
    bool FGereInfos = true;
    bool FSansCopieInfos = false;
    QString FReglage;
    int FQuestionsEcriture = 0;
    bool FReponseEcriture = true;
};

inline IPtr<IErreur> TNetFichierParametresCycle::EcrireParametres(IFormatter* AFormatter)
{
    IPtr<IErreur> erreur = TNetFichierParametresEssai::EcrireParametres(AFormatter);
    if (auto* b = dynamic_cast<TNetBaseCycleEssai*>(GetNetBase()); b && b->FErreurParametres)
        erreur = CreerPartage<TErreur>(QStringLiteral("paramètres incomplets"));
    return erreur;
}

// A base of the lifecycle tests: its in-memory base and database object, writing in AVersion.
class TBaseCycle
{
public:
    explicit TBaseCycle(const TypeVersion& AVersion = VersionEcritureEssai())
        : BaseXi(TBaseXi::CreerBase<TBaseXiEssaiNet>(0u)),
          Net(::orv::Creer<TNetBaseCycleEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                               &TNetFichierParametresCycle::Fabrique))
    {
        Net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeFormattersEssai>()));
        TypeVersion v = AVersion;
        v.SetNomApplication(QStringLiteral("Orvanel"));
        Net->FVersionEcriture = v;
    }
    TBaseCycle(const TBaseCycle&) = delete;
    TBaseCycle& operator=(const TBaseCycle&) = delete;

    uint32_t CreerMatiere(const QString& ALibelle, int32_t AVolume)
    {
        TypeMatiereEssai m{0, ALibelle, AVolume};
        return BaseXi->Matieres->CreerCS(m);
    }
    uint32_t CreerSalle(const QString& ANom, uint32_t AIdentMatiere)
    {
        TypeSalleEssai s{0, ANom, AIdentMatiere};
        return BaseXi->Salles->CreerCS(s);
    }
    QStringList Matieres() const
    {
        QStringList r;
        for (uint32_t n : BaseXi->Matieres->ListeArticlesParIdent()) {
            TypeMatiereEssai m{};
            BaseXi->Matieres->TryGet(n, m);
            r.append(QStringLiteral("%1:%2").arg(m.ident).arg(m.Libelle));
        }
        return r;
    }
    QStringList Salles() const
    {
        QStringList r;
        for (uint32_t n : BaseXi->Salles->ListeArticlesParIdent()) {
            TypeSalleEssai s{};
            BaseXi->Salles->TryGet(n, s);
            r.append(QStringLiteral("%1:%2:%3").arg(s.ident).arg(s.Nom).arg(s.IdentMatiere));
        }
        return r;
    }
    // A new base with two subjects and a room, in its files (in the base's writing version).
    void Creer(const QString& AChemin)
    {
        ASSERT_FALSE(Net->CreerBaseAvecFichiers(AChemin, {}, nullptr, 0, 0, nullptr, nullptr));
        // The new base is read back from its files: its content is added now and journalled.
        CreerMatiere(QStringLiteral("Français"), 120);
        CreerMatiere(QStringLiteral("Maths"), 90);
        CreerSalle(QStringLiteral("B12"), 2);
        Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                  nullptr);
    }
    // Reads the base of that file in these modes.
    IPtr<IErreur> Lire(const QString& AChemin, const TypeStrategiesOuverture& AModes = {},
                       IGestionResultatVerrouillageFichier* AGestionnaire = nullptr, uint8_t AGenre = 0,
                       uint32_t AIdent = 0)
    {
        return Net->LireBaseDepuisFichiers(AChemin, AModes, AGestionnaire, AIdent, AGenre, nullptr);
    }

    Possede<TBaseXiEssaiNet> BaseXi;
    Possede<TNetBaseCycleEssai> Net;
};

// The locking outcome handler of the tests: records every attempt; raises on a failure when
// asked.
class TGestionnaireVerrouillageEssai : public TObjetInterfacable, public virtual IGestionResultatVerrouillageFichier
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)

    void GestionEchecVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AModeSuivant,
                                  const std::vector<TNetFichier*>& AFichiersEnEchec) override
    {
        QStringList noms;
        for (TNetFichier* f : AFichiersEnEchec)
            noms.append(QFileInfo(f->GetNomFichier()).fileName());
        FJournal.append(QStringLiteral("echec %1 suivant %2 : %3").arg(int(AMode)).arg(int(AModeSuivant)).arg(noms.join(',')));
        if (FLeverSurEchec)
            throw EExceptionVerrouillageFichier(QStringLiteral("verrouillage refusé"));
    }
    void GestionReussiteVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode) override
    {
        FJournal.append(QStringLiteral("reussite %1").arg(int(AMode)));
    }

    QStringList FJournal;
    bool FLeverSurEchec = false;
};

inline const char* const VarFichierTenuCycle = "ORV_TEST_CYCLE_FICHIER_TENU";
inline const char* const VarModeTenuCycle = "ORV_TEST_CYCLE_MODE_TENU";

// A second, real process of the tests (the test executable run again on its hidden helper test,
// ProcessusAuxiliaireCycle.DISABLED_TenirFichier) that holds a file under a mode until it is
// ended.
class TProcessusTenantBase
{
public:
    TProcessusTenantBase(const QString& ANom, TypeModeOuvertureFichier AMode)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(VarFichierTenuCycle, ANom);
        env.insert(VarModeTenuCycle, QString::number(int(AMode)));
        FProcessus.setProcessEnvironment(env);
        FProcessus.setProgram(QCoreApplication::applicationFilePath());
        FProcessus.setArguments({QStringLiteral("--gtest_filter=ProcessusAuxiliaireCycle.DISABLED_TenirFichier"),
                                 QStringLiteral("--gtest_also_run_disabled_tests")});
        FProcessus.start();
    }
    ~TProcessusTenantBase() { Terminer(); }
    TProcessusTenantBase(const TProcessusTenantBase&) = delete;
    TProcessusTenantBase& operator=(const TProcessusTenantBase&) = delete;

    // True once the helper holds the file.
    bool AttendrePret()
    {
        QElapsedTimer chrono;
        chrono.start();
        while (!FSortie.contains("PRET") && chrono.elapsed() < 60000) {
            if (!FProcessus.waitForReadyRead(1000) && FProcessus.state() == QProcess::NotRunning)
                break;
            FSortie += FProcessus.readAllStandardOutput();
        }
        return FSortie.contains("PRET");
    }
    void Terminer()
    {
        if (FProcessus.state() == QProcess::NotRunning)
            return;
        FProcessus.closeWriteChannel();
        if (!FProcessus.waitForFinished(60000))
            FProcessus.kill();
    }

private:
    QProcess FProcessus;
    QByteArray FSortie;
};

} // namespace orv::test

// Readable texts in the failure messages.
inline void PrintTo(const QString& ATexte, std::ostream* AFlux)
{
    *AFlux << '"' << ATexte.toStdString() << '"';
}

using namespace orv;
using namespace orv::test;

namespace {

using TMode = TypeModeOuvertureFichier;

QByteArray ContenuFichierCycle(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void EcrireFichierCycle(const QString& AChemin, const QByteArray& AContenu)
{
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AContenu);
}

QString TexteErreur(IErreur* AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur, QStringLiteral("\n")) : QString();
}

// The message of the EExceptionNet (or descendant) a call raises; empty when it raises nothing.
template <class F>
QString MessageLeve(F&& AAppel)
{
    try {
        AAppel();
    } catch (const EResultat& ex) {
        IPtr<IResultat> r = const_cast<EResultat&>(ex).GetResultat();
        return r ? MessageErreurComplet(Supports<IErreur>(r.get()).get(), QStringLiteral("\n")) : ex.Message();
    }
    return QString();
}

// Whether another opener could take the file exclusively now (nobody holds it).
bool FichierLibre(const QString& AChemin)
{
    try {
        TFichierReseau f(AChemin, TMode::GOF_LectureEcritureExclusive, nullptr, false, false, false);
        return true;
    } catch (...) {
        return false;
    }
}

QString CheminBaseMonoFichier(const QString& ANom)
{
    return qEnvironmentVariable("ORV_TEST_DATA") + QStringLiteral("/../monofichier/testdata/") + ANom;
}

class CycleBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FAttente = TFichierReseau::AttenteOuverture();
        FArguments = TCmdLine::Arguments();
        TNetParametresEssaiB::EchecEcriture = false;
    }
    void TearDown() override
    {
        TFichierReseau::DefinirAttenteOuverture(FAttente);
        TCmdLine::DefinirArguments(FArguments);
        TNetParametresEssaiB::EchecEcriture = false;
        qunsetenv("ORV_ESSAI_IMAGE_CONVERTIE");
        qunsetenv("ORV_ESSAI_COMPTEUR_CONVERSIONS");
    }
    QString Chemin(const QString& ANom = QStringLiteral("lycee.orv")) const { return FDir.filePath(ANom); }

    QTemporaryDir FDir;
    TypeAttenteOuverture FAttente;
    QStringList FArguments;
};

} // namespace

// Run only as the second process of the tests above, never on its own.
TEST(ProcessusAuxiliaireCycle, DISABLED_TenirFichier)
{
    const QString nom = qEnvironmentVariable(VarFichierTenuCycle);
    if (nom.isEmpty())
        GTEST_SKIP() << "aide des tests de verrouillage des bases";
    const auto mode = TMode(qEnvironmentVariableIntValue(VarModeTenuCycle));
    TFichierReseau fichier(nom, mode, nullptr, false, false, false);
    std::printf("PRET\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

// ---------------------------------------------------------------------------------------------
// Analysis and locking

TEST_F(CycleBase, AnalyseRefuseAvantDeVerrouiller)
{
    TBaseCycle ecrite(TypeVersion::FaireVersion(10, 0, 0, 0));
    ecrite.Creer(Chemin(QStringLiteral("future.orv")));
    ecrite.Net->FermerFichiers();
    EcrireFichierCycle(Chemin(QStringLiteral("texte.orv")), "ceci n'est pas une base");

    const struct
    {
        const char* Fichier;
        QString Message;
    } cas[] = {
        {"absente.orv", QStringLiteral("Le fichier n'existe pas !")},
        {"texte.orv", QStringLiteral("Fichier invalide")},
        {"future.orv", QStringLiteral("Lecture de base ultérieure impossible")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Fichier);
        TBaseCycle b;
        EXPECT_EQ(MessageLeve([&] { (void)b.Lire(Chemin(QString::fromLatin1(c.Fichier))); }), c.Message);
        EXPECT_FALSE(b.Net->GetEstChargee());
        EXPECT_EQ(b.Net->ModeOuvertureFichier(), TMode::GOF_Aucun);
        EXPECT_FALSE(b.Net->GetNetFichier(0)->EstOuvert());
    }
    EXPECT_TRUE(FichierLibre(Chemin(QStringLiteral("future.orv"))));
}

TEST_F(CycleBase, FichierTenuExclusivementParUnAutreProcessus)
{
    {
        TBaseCycle b;
        b.Creer(Chemin());
    }
    TProcessusTenantBase autre(Chemin(), TMode::GOF_LectureEcritureExclusive);
    ASSERT_TRUE(autre.AttendrePret());
    TBaseCycle b;
    EXPECT_TRUE(MessageLeve([&] { (void)b.Lire(Chemin()); })
                    .contains(QStringLiteral("est ouvert en exclusivité par un autre processus : impossible de l'ouvrir.")));
    EXPECT_FALSE(b.Net->GetEstChargee());
}

// A refused opening says why, on its first line: in use by another process (and how it holds
// the file), access refused, not a base file, absent; never a read error, never an internal name.
TEST_F(CycleBase, MessagesDesRefusDOuverture)
{
    {
        TBaseCycle b;
        b.Creer(Chemin());
    }
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("dossier.orv")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Chemin(QStringLiteral("tube.orv"))).constData(), 0600), 0);
    ASSERT_EQ(::symlink("absente.orv", QFile::encodeName(Chemin(QStringLiteral("lien.orv"))).constData()), 0);
    const struct
    {
        const char* Cas;
        const char* Fichier;
        TMode Demande;
        TMode TenuAilleurs; // GOF_Aucun: by nobody
        bool RefusLecture;
        bool RefusEcriture;
        const char* Attendu;
    } cas[] = {
        {"tenu en lecture et écriture", "lycee.orv", TMode::GOF_LectureEcriture, TMode::GOF_LectureEcriture, false,
         false, "ouvert en lecture et écriture par un autre processus"},
        {"tenu en exclusivité", "lycee.orv", TMode::GOF_LectureSeule, TMode::GOF_LectureEcritureExclusive, false, false,
         "ouvert en exclusivité par un autre processus"},
        {"tenu en lecture, écriture refusée", "lycee.orv", TMode::GOF_LectureEcriture, TMode::GOF_LectureSeuleExclusive,
         false, false, "ouvert en lecture par un autre processus, qui en refuse l'écriture"},
        {"sans droit de lecture", "lycee.orv", TMode::GOF_LectureSeule, TMode::GOF_Aucun, true, true, "Accès refusé"},
        {"en lecture seule, demandé en écriture", "lycee.orv", TMode::GOF_LectureEcriture, TMode::GOF_Aucun, false,
         true, "Accès refusé"},
        {"un dossier", "dossier.orv", TMode::GOF_LectureSeule, TMode::GOF_Aucun, false, false,
         "n'est pas un fichier de base"},
        {"un tube", "tube.orv", TMode::GOF_LectureSeule, TMode::GOF_Aucun, false, false,
         "n'est pas un fichier de base"},
        {"un lien sans cible", "lien.orv", TMode::GOF_LectureSeule, TMode::GOF_Aucun, false, false,
         "n'est pas un fichier de base"},
        {"absent", "absent.orv", TMode::GOF_LectureSeule, TMode::GOF_Aucun, false, false, "n'existe pas"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const QString fichier = Chemin(QString::fromLatin1(c.Fichier));
        Possede<TProcessusTenantBase> autre;
        if (c.TenuAilleurs != TMode::GOF_Aucun) {
            autre = FairePossede<TProcessusTenantBase>(fichier, c.TenuAilleurs);
            ASSERT_TRUE(autre->AttendrePret());
        }
        // Permissions do not stop root: the system's refusals come from the seam.
        TSystemeFichiersEssai fs;
        fs.RefuserAcces(c.RefusLecture, c.RefusEcriture);
        TBaseCycle b;
        b.Net->DefinirSystemeFichiers(&fs);
        try {
            (void)b.Lire(fichier, {c.Demande});
            ADD_FAILURE() << "ouverte";
        } catch (const EExceptionNet& ex) {
            // What the program shows: the whole result when there is one, else the message.
            QString messages = ex.Message();
            if (IPtr<IErreur> e = Supports<IErreur>(const_cast<EExceptionNet&>(ex).GetResultat().get()))
                messages = MessageCausesDAbord(e.get(), QStringLiteral("\n"));
            EXPECT_TRUE(messages.section(QLatin1Char('\n'), 0, 0).contains(QString::fromUtf8(c.Attendu)))
                << messages.toStdString();
            EXPECT_FALSE(messages.contains(QStringLiteral("TNetFichier"))) << messages.toStdString();
            EXPECT_FALSE(messages.contains(QStringLiteral("Erreur de lecture"))) << messages.toStdString();
            if (c.TenuAilleurs == TMode::GOF_Aucun) {
                EXPECT_FALSE(messages.contains(QStringLiteral("autre processus"))) << messages.toStdString();
            }
        }
        EXPECT_FALSE(b.Net->GetEstChargee());
    }
}

// A base open read-write elsewhere: the read-write attempt fails, the handler is told that
// read-only comes next and returns, and the base opens read-only.
TEST_F(CycleBase, ModesEssayesTourATourContreUnAutreProcessus)
{
    {
        TBaseCycle b;
        b.Creer(Chemin());
    }
    TProcessusTenantBase autre(Chemin(), TMode::GOF_LectureEcriture);
    ASSERT_TRUE(autre.AttendrePret());

    TBaseCycle b;
    auto gestionnaire = CreerPartage<TGestionnaireVerrouillageEssai>();
    const IPtr<IErreur> e = b.Lire(Chemin(), {TMode::GOF_LectureEcriture, TMode::GOF_LectureSeule}, gestionnaire.get());
    EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(gestionnaire->FJournal,
              (QStringList{QStringLiteral("echec %1 suivant %2 : lycee.orv").arg(int(TMode::GOF_LectureEcriture)).arg(int(TMode::GOF_LectureSeule)),
                           QStringLiteral("reussite %1").arg(int(TMode::GOF_LectureSeule))}));
    EXPECT_EQ(b.Net->ModeOuvertureFichier(), TMode::GOF_LectureSeule);
    EXPECT_TRUE(b.Net->GetEstChargee());
    EXPECT_EQ(b.Salles(), QStringList{"1:B12:2"});

    // With read-write alone the handler is told nothing comes next; a handler that raises ends
    // the opening, and nothing stays locked or loaded.
    TBaseCycle seule;
    auto refus = CreerPartage<TGestionnaireVerrouillageEssai>();
    refus->FLeverSurEchec = true;
    EXPECT_EQ(MessageLeve([&] { (void)seule.Lire(Chemin(), {TMode::GOF_LectureEcriture}, refus.get()); }),
              QStringLiteral("verrouillage refusé"));
    EXPECT_EQ(refus->FJournal, QStringList{QStringLiteral("echec %1 suivant %2 : lycee.orv")
                                               .arg(int(TMode::GOF_LectureEcriture))
                                               .arg(int(TMode::GOF_Aucun))});
    EXPECT_FALSE(seule.Net->GetEstChargee());
    EXPECT_FALSE(seule.Net->GetNetFichier(0)->EstOuvert());
}

// ---------------------------------------------------------------------------------------------
// Creation

TEST_F(CycleBase, CreationEcritEtRelitLaBase)
{
    TBaseCycle b(TypeVersion::FaireVersion(8, 1, 0, 0));
    ASSERT_EQ(MessageLeve([&] { b.Creer(Chemin()); }), QString());
    EXPECT_TRUE(b.Net->GetEstChargee());
    EXPECT_FALSE(b.Net->GetEstModifiee());
    EXPECT_TRUE(QFileInfo::exists(Chemin()));
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("lycee.sal"))));
    EXPECT_FALSE(b.Net->GetIdentifiantBase().isEmpty());
    // The files stay locked by the base.
    EXPECT_FALSE(FichierLibre(Chemin()));

    TBaseCycle relue(TypeVersion::FaireVersion(8, 1, 0, 0));
    b.Net->FermerFichiers();
    IPtr<IErreur> e;
    ASSERT_EQ(MessageLeve([&] { e = relue.Lire(Chemin()); }), QString());
    EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(relue.Matieres(), (QStringList{"1:Français", "2:Maths"}));
    EXPECT_EQ(relue.Salles(), QStringList{"1:B12:2"});
    EXPECT_EQ(relue.Net->GetIdentifiantBase(), b.Net->GetIdentifiantBase());
}

// Only the headers and parameters are read; the file stays locked read-only.
TEST_F(CycleBase, ParametresSeulement)
{
    {
        TBaseCycle b;
        b.Creer(Chemin());
        b.BaseXi->ParamA->Duree = 55;
        b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                    nullptr);
    }
    TBaseCycle b;
    EXPECT_TRUE(b.Net->LireParametresSeulement(Chemin()));
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 55);
    EXPECT_TRUE(b.Salles().isEmpty());
    EXPECT_TRUE(b.Net->GetNetFichier(0)->EstOuvert());
    EXPECT_FALSE(FichierLibre(Chemin()));
    EXPECT_FALSE(TBaseCycle().Net->LireParametresSeulement(Chemin(QStringLiteral("absente.orv"))));
    EcrireFichierCycle(Chemin(QStringLiteral("texte.orv")), "ceci n'est pas une base");
    EXPECT_FALSE(TBaseCycle().Net->LireParametresSeulement(Chemin(QStringLiteral("texte.orv"))));
}

// What the opening tells the base's subscribers, in order; a failed opening tells that the base
// is no longer loaded.
TEST_F(CycleBase, EvenementsDeLOuverture)
{
    {
        TBaseCycle b;
        b.Creer(Chemin());
    }
    struct TJournalEvenements
    {
        void Noter(TNetBase*, TypeEvenementNetBase AEvenement) { Evenements.append(int(AEvenement)); }
        QList<int> Evenements;
    } journal;
    TBaseCycle b;
    b.Net->GestionnaireEvenements()->Event<TEvenementNetBase>().Add(
        TEvenementNetBase::De<&TJournalEvenements::Noter>(&journal));
    ASSERT_FALSE(b.Lire(Chemin()));
    using E = TypeEvenementNetBase;
    EXPECT_EQ(journal.Evenements, (QList<int>{int(E::evt_NomBaseChange), int(E::evt_FinLectureDonnees),
                                              int(E::evt_ChargementBaseChange),
                                              // the settings file read, then the settings loaded
                                              int(E::evt_FinLectureParametresUtilisateurs),
                                              int(E::evt_FinLectureParametresUtilisateurs), int(E::evt_FinLectureBase)}));

    journal.Evenements.clear();
    b.Net->FermerFichiers();
    EcrireFichierCycle(Chemin(QStringLiteral("texte.orv")), "ceci n'est pas une base");
    EXPECT_ANY_THROW((void)b.Lire(Chemin(QStringLiteral("texte.orv"))));
    EXPECT_TRUE(journal.Evenements.isEmpty()); // refused before anything was opened
}

// A reading abandoned after locking: the application's message replaces the exception's (unless
// the abandon is to stay silent), and the files and the base are closed before it leaves.
TEST_F(CycleBase, LectureAbandonneeFermeTout)
{
    {
        TBaseCycle b;
        b.Creer(Chemin());
    }
    const struct
    {
        TypeCauseAbandonLecture Cause;
        QString Titre;
        QString Message;
    } cas[] = {
        {TypeCauseAbandonLecture::VersionUlterieure, QStringLiteral("Ouverture de la base"),
         QStringLiteral("Cette base est illisible car enregistrée avec une version ultérieure !")},
        {TypeCauseAbandonLecture::BaseNonConsultable, QStringLiteral("Ouverture de la base"),
         QStringLiteral("Votre installation ne vous permet pas de lire cette base !")},
        {TypeCauseAbandonLecture::ResterSilencieux, QString(), QStringLiteral("message d'origine")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Message.toStdString());
        TBaseCycle b;
        b.Net->FGereInfos = false;
        b.Net->FAbandonInitialisation = c.Cause;
        try {
            (void)b.Lire(Chemin());
            ADD_FAILURE() << "ouverture acceptée";
        } catch (const EExceptionAbandonLecture& ex) {
            EXPECT_EQ(ex.FCause, c.Cause);
            EXPECT_EQ(ex.FTitre, c.Titre);
            EXPECT_EQ(ex.Message(), c.Message);
        }
        EXPECT_FALSE(b.Net->GetEstChargee());
        EXPECT_TRUE(b.Net->GetNomBase().isEmpty());
        EXPECT_TRUE(b.Matieres().isEmpty());
        EXPECT_TRUE(FichierLibre(Chemin()));
    }
    EXPECT_TRUE(MessageCauseAbandonLecture(TypeCauseAbandonLecture::CommandeSurConversion)
                    .startsWith(QStringLiteral("La base n'est pas correctement compactée.\r\n")));
}

// The second file of the layout cannot be created (a folder has its name): the attempt fails,
// and every file it created goes, the first one too.
TEST_F(CycleBase, CreationEchoueeSupprimeTousSesFichiers)
{
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("lycee.sal"))));
    TBaseCycle b(TypeVersion::FaireVersion(8, 1, 0, 0));
    auto gestionnaire = CreerPartage<TGestionnaireVerrouillageEssai>();
    EXPECT_THROW((void)b.Net->CreerBaseAvecFichiers(Chemin(), {}, gestionnaire.get(), 0, 0, nullptr, nullptr), EExceptionNet);
    ASSERT_EQ(gestionnaire->FJournal.size(), 1);
    EXPECT_TRUE(gestionnaire->FJournal.front().endsWith(QStringLiteral(": lycee.sal")));
    EXPECT_FALSE(QFileInfo::exists(Chemin()));
    EXPECT_TRUE(QFileInfo(Chemin(QStringLiteral("lycee.sal"))).isDir()); // not ours: kept
    EXPECT_FALSE(b.Net->GetEstChargee());
}

// A base created on a disk that is full (a real small tmpfs): refused with the full disk on the
// first line, and none of the new base's files left behind.
TEST_F(CycleBase, CreationSurDisquePleinDitSaCauseEtNeLaisseRien)
{
    const QString dossier = Chemin(QStringLiteral("petitdisque"));
    TPetitDisqueEssai disque(dossier, 128 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here (the failing file system stands in for it elsewhere)";
    disque.Remplir(QStringLiteral("remplissage"));
    TBaseCycle b;
    QString messages;
    try {
        (void)b.Net->CreerBaseAvecFichiers(dossier + QStringLiteral("/lycee.orv"), {}, nullptr, 0, 0, nullptr,
                                           nullptr);
        ADD_FAILURE() << "base créée sur un disque plein";
    } catch (const EExceptionNet& ex) {
        messages = ex.Message();
        if (IPtr<IErreur> e = Supports<IErreur>(const_cast<EExceptionNet&>(ex).GetResultat().get()))
            messages = MessageCausesDAbord(e.get(), QStringLiteral("\n"));
    }
    EXPECT_TRUE(messages.section(QLatin1Char('\n'), 0, 0).startsWith(QStringLiteral("Disque plein")))
        << messages.toStdString();
    EXPECT_EQ(QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("remplissage")});
    EXPECT_FALSE(b.Net->GetEstChargee());
}

// A base whose disk fills up while it is open (a real small tmpfs): a change that cannot reach
// the journal and a whole save are refused with the full disk named first; once room is made, the
// base saves and reads back with every change the user was told had been kept.
TEST_F(CycleBase, DisqueQuiSeRemplitPendantLUsage)
{
    const QString dossier = Chemin(QStringLiteral("petitdisque"));
    TPetitDisqueEssai disque(dossier, 256 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here (the failing file system stands in for it elsewhere)";
    const QString base = dossier + QStringLiteral("/lycee.orv");
    TBaseCycle b;
    b.Creer(base);
    disque.Remplir(QStringLiteral("remplissage"));
    const auto premiereLigne = [](const std::function<void()>& AAction) {
        try {
            AAction();
        } catch (EExceptionNet& ex) {
            QString messages = ex.Message();
            if (IPtr<IErreur> e = Supports<IErreur>(ex.GetResultat().get()))
                messages = MessageCausesDAbord(e.get(), QStringLiteral("\n"));
            return messages.section(QLatin1Char('\n'), 0, 0);
        }
        return QStringLiteral("(accepté)");
    };
    // Changes go on until one finds the disk full (the file's last page takes the first ones).
    QStringList gardees = b.Matieres();
    QString modification;
    for (int i = 0; i < 64 && modification.isEmpty(); ++i) {
        const QString ligne = premiereLigne(
            [&] { b.CreerMatiere(QStringLiteral("Matière %1 ").arg(i) + QString(1000, QLatin1Char('x')), 60); });
        if (ligne == QStringLiteral("(accepté)"))
            gardees = b.Matieres();
        else
            modification = ligne;
    }
    EXPECT_TRUE(modification.startsWith(QStringLiteral("Disque plein"))) << modification.toStdString();
    const QString sauvegarde = premiereLigne([&] {
        b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                    nullptr);
    });
    EXPECT_TRUE(sauvegarde.startsWith(QStringLiteral("Disque plein"))) << sauvegarde.toStdString();

    ASSERT_TRUE(QFile::remove(dossier + QStringLiteral("/remplissage")));
    b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                nullptr);
    b.Net->FermerFichiers();
    TBaseCycle relue;
    ASSERT_FALSE(relue.Lire(base));
    for (const QString& m : gardees)
        EXPECT_TRUE(relue.Matieres().contains(m)) << m.toStdString();
}

// ---------------------------------------------------------------------------------------------
// A base of an older layout: converted in memory, its obsolete files deleted by the first save
// that succeeds, never by one that fails.

TEST_F(CycleBase, AncienneDispositionConvertieALEnregistrement)
{
    {
        TBaseCycle ancienne(TypeVersion::FaireVersion(8, 1, 0, 0));
        ancienne.Creer(Chemin());
    }
    TBaseCycle b;
    const IPtr<IErreur> e = b.Lire(Chemin());
    ASSERT_FALSE(e) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(b.Net->FichiersObsoletes(), QStringList{Chemin(QStringLiteral("lycee.sal"))});
    EXPECT_EQ(b.Salles(), QStringList{"1:B12:2"});

    // A write that raises, then one that reports an article it could not convert: failed saves.
    // The base stays modified, the obsolete file stays, the base file keeps its content.
    b.CreerSalle(QStringLiteral("C3"), 1);
    ASSERT_TRUE(b.Net->GetEstModifiee());
    TNetParametresEssaiB::EchecEcriture = true;
    EXPECT_THROW(b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr,
                                                             TypeOptionGestionInfosUtilisateurs::oguSansEcriture, nullptr),
                 EExceptionEcritureFichier);
    TNetParametresEssaiB::EchecEcriture = false;
    b.Net->FErreurParametres = true;
    const QString message = MessageLeve([&] {
        b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                    nullptr);
    });
    EXPECT_TRUE(message.contains(QStringLiteral("n'a pas pu être enregistrée complètement"))) << message.toStdString();
    EXPECT_TRUE(b.Net->GetEstModifiee());
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("lycee.sal"))));
    EXPECT_EQ(b.Net->FichiersObsoletes().size(), 1);

    // Once the save succeeds, the former layout's file goes.
    b.Net->FErreurParametres = false;
    b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                nullptr);
    EXPECT_FALSE(b.Net->GetEstModifiee());
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("lycee.sal"))));
    EXPECT_TRUE(b.Net->FichiersObsoletes().isEmpty());

    b.Net->FermerFichiers();
    TBaseCycle relue;
    ASSERT_FALSE(relue.Lire(Chemin()));
    EXPECT_EQ(relue.Salles(), (QStringList{"1:B12:2", "2:C3:1"}));
    EXPECT_TRUE(relue.Net->FichiersObsoletes().isEmpty());
}

// A converted base saved under the same name with another extension: its former file becomes
// obsolete too, and the save deletes it with the former layout's other files.
TEST_F(CycleBase, EnregistrerSousAutreExtensionApresConversion)
{
    {
        TBaseCycle ancienne(TypeVersion::FaireVersion(8, 1, 0, 0));
        ancienne.Creer(Chemin());
    }
    TBaseCycle b;
    ASSERT_FALSE(b.Lire(Chemin()));
    ASSERT_EQ(b.Net->FichiersObsoletes(), QStringList{Chemin(QStringLiteral("lycee.sal"))});
    TInfosFichierEnregistrerSous choix;
    choix.InitChoixImpose(Chemin(QStringLiteral("lycee.ovb")), false);
    IPtr<IErreur> e = b.Net->EnregistrerSous({}, nullptr, nullptr, &choix, false, false, {}, 0, 0);
    EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(b.Net->GetNomBase(), Chemin(QStringLiteral("lycee.ovb")));
    EXPECT_FALSE(QFileInfo::exists(Chemin()));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("lycee.sal"))));
    EXPECT_TRUE(b.Net->FichiersObsoletes().isEmpty());
    b.Net->FermerFichiers();
    TBaseCycle relue;
    ASSERT_FALSE(relue.Lire(Chemin(QStringLiteral("lycee.ovb"))));
    EXPECT_EQ(relue.Salles(), QStringList{"1:B12:2"});
}

// The indicator of a reading: the conversion's title for a base of an earlier version, the
// reading's for a current one; shown, moved over every file and table, hidden.
TEST_F(CycleBase, IndicateurDeLecture)
{
    class TIndicateurEssai : public TObjetInterfacable, public virtual IProgression, public IProgressionTitree
    {
    public:
        ORV_INTERFACES(TObjetInterfacable, IProgression)
        bool Interruption() override { return false; }
        void SetChangeTitre(const QString&) override {}
        void SetTexteInfo(const QString&) override {}
        void SetValeur(uint32_t A) override { Position = int32_t(A); }
        void SetValeurMin(uint32_t) override {}
        void SetValeurMax(uint32_t A) override { Maximum = int32_t(A); }
        void Progresser(uint32_t) override {}
        void SetOptions(TSXPatienceOptions) override {}
        TSXPatienceOptions GetOptions() override { return 0; }
        void Afficher() override { Journal.append(QStringLiteral("afficher")); }
        void Masquer() override { Journal.append(QStringLiteral("masquer")); }
        void SetTitre(const QString& A) override { Journal.append(A); }
        int32_t GetMode() override { return 0; }
        void SetMode(int32_t) override {}
        QStringList Journal;
        int32_t Maximum = -1;
        int32_t Position = -1;
    };
    {
        TBaseCycle ancienne(TypeVersion::FaireVersion(8, 1, 0, 0));
        ancienne.Creer(Chemin());
    }
    TBaseCycle b;
    b.Net->FGereInfos = false;
    TIndicateurEssai indicateur;
    IPtr<IErreur> e = b.Net->LireBaseDepuisFichiers(Chemin(), {}, nullptr, 0, 0, &indicateur);
    ASSERT_FALSE(e) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(indicateur.Journal,
              (QStringList{"Conversion de la base de 8.1.0.0 en 9.0.0.0", "afficher", "masquer"}));
    b.Net->FermerFichiers();

    indicateur.Journal.clear();
    TBaseCycle courante;
    courante.Creer(Chemin(QStringLiteral("courante.orv")));
    courante.Net->FermerFichiers();
    TBaseCycle relue;
    relue.Net->FGereInfos = false;
    e = relue.Net->LireBaseDepuisFichiers(Chemin(QStringLiteral("courante.orv")), {}, nullptr, 0, 0, &indicateur);
    EXPECT_EQ(indicateur.Journal,
              (QStringList{QStringLiteral("Lecture de la base ") + Chemin(QStringLiteral("courante.orv")), "afficher", "masquer"}));
    EXPECT_EQ(indicateur.Maximum, relue.Net->GetNbNetFichiers() + relue.Net->GetNbNetTables());
    EXPECT_GT(indicateur.Position, 0);
}

// A file of the layout that is missing is reported, and the opening goes on without it.
TEST_F(CycleBase, FichierManquantSignale)
{
    {
        TBaseCycle ancienne(TypeVersion::FaireVersion(8, 1, 0, 0));
        ancienne.Creer(Chemin());
    }
    ASSERT_TRUE(QFile::remove(Chemin(QStringLiteral("lycee.sal"))));
    TBaseCycle b(TypeVersion::FaireVersion(8, 1, 0, 0));
    (void)b.Lire(Chemin());
    EXPECT_EQ(b.Net->FManquants, QStringList{"lycee.sal"});
    EXPECT_TRUE(b.Net->GetEstChargee());
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français", "2:Maths"}));
    EXPECT_TRUE(b.Salles().isEmpty());
}

// A replacement killed after it moved the base aside and before the new file took its name leaves
// the base missing and its former file under a GUID name: the next opening for writing puts it
// back when exactly one moved-aside file can be this base's, journalled once. Nothing in the former
// file says which name it had, so two candidates, or one that begins as another base of the
// folder, are left alone.
TEST_F(CycleBase, BaseManquanteRetablieDepuisLeFichierMisDeCote)
{
    QByteArray contenu;
    {
        TBaseCycle b;
        b.Creer(Chemin());
        b.Net->FermerFichiers();
        contenu = ContenuFichierCycle(Chemin());
    }
    QByteArray autreBase = contenu;
    autreBase[300] = char(autreBase[300] ^ 1); // another identifier
    const auto ancien = [&](const QString& ANom, const QByteArray& AContenu) {
        EcrireFichierCycle(Chemin(ANom), AContenu);
        QFile f(Chemin(ANom));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    };
    const auto fichiers = [&] { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };

    struct Cas
    {
        const char* Nom;
        QList<QByteArray> MisDeCote; // the moved-aside files
        QByteArray Autre;            // "autre.orv" standing in the folder, when not empty
        TMode Mode;
        int Retabli; // the moved-aside file put back, or -1
    };
    const std::vector<Cas> cas = {
        {"un seul", {contenu}, {}, TMode::GOF_LectureEcriture, 0},
        {"un seul et un fichier qui n'est pas une base", {"pas une base", contenu}, {}, TMode::GOF_LectureEcriture, 1},
        {"deux candidats : aucun", {contenu, autreBase}, {}, TMode::GOF_LectureEcriture, -1},
        {"celui d'une autre base présente", {autreBase}, autreBase, TMode::GOF_LectureEcriture, -1},
        {"le nôtre à côté d'une autre base présente", {contenu, autreBase}, autreBase, TMode::GOF_LectureEcriture, 0},
        {"lecture seule : rien ne change", {contenu}, {}, TMode::GOF_LectureSeule, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QDir(FDir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(FDir.path()));
        test::TJournauxInstallesEssai journaux;
        QStringList noms;
        for (const QByteArray& octets : c.MisDeCote) {
            noms.append(TGUID::Nouveau().ToString() + QStringLiteral(".orv"));
            ancien(noms.back(), octets);
        }
        if (!c.Autre.isEmpty())
            ancien(QStringLiteral("autre.orv"), c.Autre);
        const QStringList avant = fichiers();

        TBaseCycle b;
        const QString refus = MessageLeve([&] { (void)b.Lire(Chemin(), {c.Mode}); });
        const QStringList traces = journaux->Traces.filter(QStringLiteral("Base rétablie"));
        if (c.Retabli < 0) {
            EXPECT_EQ(refus, QStringLiteral("Le fichier n'existe pas !"));
            EXPECT_EQ(fichiers(), avant);
            EXPECT_TRUE(traces.isEmpty()) << traces.join('\n').toStdString();
            continue;
        }
        ASSERT_TRUE(refus.isEmpty()) << refus.toStdString();
        EXPECT_EQ(b.Matieres(), (QStringList{"1:Français", "2:Maths"}));
        EXPECT_FALSE(fichiers().contains(noms.at(c.Retabli)));
        ASSERT_EQ(traces.size(), 1);
        EXPECT_TRUE(traces.front().contains(noms.at(c.Retabli)));
        b.Net->FermerFichiers();

        // Back under its name, it is not journalled again.
        TBaseCycle encore;
        EXPECT_TRUE(MessageLeve([&] { (void)encore.Lire(Chemin(), {c.Mode}); }).isEmpty());
        EXPECT_EQ(journaux->Traces.filter(QStringLiteral("Base rétablie")).size(), 1);
    }
}

// What could not be read is answered and the base is not written over without a question.
TEST_F(CycleBase, LectureIncompleteDemandeAvantEcrasement)
{
    {
        TBaseCycle b;
        b.Creer(Chemin());
        auto* netMatieres = dynamic_cast<TNetXi*>(b.Net->ChercherNetDonnee(QStringLiteral("MATIERE")));
        ASSERT_TRUE(netMatieres);
        // The stored table deletes without looking at who refers to the subject (room B12 does).
        EXPECT_FALSE(netMatieres->DetruireArticle(2));
    }
    const QByteArray avant = ContenuFichierCycle(Chemin());
    TBaseCycle b;
    const IPtr<IErreur> e = b.Lire(Chemin());
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("Références rompues dans la table SALLE")));
    EXPECT_TRUE(b.Net->GetEstChargee());

    b.Net->FReponseEcriture = false;
    EXPECT_THROW(b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr,
                                                             TypeOptionGestionInfosUtilisateurs::oguSansEcriture, nullptr),
                 EExceptionAbandonUtilisateur);
    EXPECT_EQ(ContenuFichierCycle(Chemin()), avant);
    b.Net->FReponseEcriture = true;
    b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                nullptr);
    EXPECT_EQ(b.Net->FQuestionsEcriture, 2);
    // Asked once per reading: the next save goes without a question.
    b.Net->SauvegarderBaseAvecInfosUtilisateurs(0, 0, nullptr, TypeOptionGestionInfosUtilisateurs::oguSansEcriture,
                                                nullptr);
    EXPECT_EQ(b.Net->FQuestionsEcriture, 2);
}

// ---------------------------------------------------------------------------------------------
// Users' settings files

TEST_F(CycleBase, NomsDesFichiersDeParametresUtilisateurs)
{
    const struct
    {
        const char* Base;
        uint8_t Genre;
        uint32_t Ident;
        const char* Util;
        const char* Imp;
    } cas[] = {
        {"Ecole 2012.orv", 2, 10, "Ecole 2012/UTILISATEURS/02_0000000A.util", "Ecole 2012/UTILISATEURS/02_0000000A.imp"},
        {"Ecole 2012  .orv", 2, 10, "Ecole 2012/UTILISATEURS/02_0000000A.util", "Ecole 2012/UTILISATEURS/02_0000000A.imp"},
        {"lycee.orv", 1, 255, "lycee/UTILISATEURS/01_000000FF.util", "lycee/UTILISATEURS/01_000000FF.imp"},
        {"lycee.v2.orv", 255, 0xABCDEF01u, "lycee.v2/UTILISATEURS/FF_ABCDEF01.util", "lycee.v2/UTILISATEURS/FF_ABCDEF01.imp"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Base);
        TBaseCycle b;
        ASSERT_TRUE(b.Net->SetNomBase(Chemin(QString::fromUtf8(c.Base)), true));
        EXPECT_EQ(b.Net->GetNomFichierInfosUtilisateur(c.Genre, c.Ident), Chemin(QString::fromUtf8(c.Util)));
        EXPECT_EQ(b.Net->GetNomFichierImpressionUtilisateur(c.Genre, c.Ident), Chemin(QString::fromUtf8(c.Imp)));
    }
    TBaseCycle b;
    ASSERT_TRUE(b.Net->SetNomBase(Chemin(QStringLiteral("lycee.orv")), true));
    EXPECT_EQ(b.Net->GetNomFichierParametresAutoICAL(true), Chemin(QStringLiteral("lycee/ICAL/ExportAutoIcal.xml")));
    EXPECT_TRUE(QFileInfo(Chemin(QStringLiteral("lycee/ICAL"))).isDir());
}

TEST_F(CycleBase, ParametresUtilisateurEcritsEtRelus)
{
    TBaseCycle b;
    b.Creer(Chemin());
    b.Net->FReglage = QStringLiteral("grille compacte");
    b.Net->SauvegarderBaseAvecInfosUtilisateurs(2, 10, nullptr, TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere,
                                                nullptr);
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("lycee/UTILISATEURS/02_0000000A.util"))));
    b.Net->FermerFichiers();

    TBaseCycle relue;
    ASSERT_FALSE(relue.Lire(Chemin(), {}, nullptr, 2, 10));
    EXPECT_EQ(relue.Net->FReglage, QStringLiteral("grille compacte"));
    // Another user has no file yet: initial settings.
    TBaseCycle autre;
    relue.Net->FermerFichiers();
    ASSERT_FALSE(autre.Lire(Chemin(), {}, nullptr, 2, 11));
    EXPECT_EQ(autre.Net->FReglage, QStringLiteral("initial"));

    // A base that does not keep users' settings writes none when it is closed.
    autre.Net->FGereInfos = false;
    autre.Net->FReglage = QStringLiteral("non écrit");
    autre.Net->FermerBaseAvecGestionParamUser(true, 2, nullptr, 11);
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("lycee/UTILISATEURS/02_0000000B.util"))));
}

// Settings held exclusively by another process are waited for within the bounded wait, then left
// at their initial values; the opening goes on.
TEST_F(CycleBase, ParametresTenusAilleursAttenteBornee)
{
    TBaseCycle b;
    b.Creer(Chemin());
    b.Net->FReglage = QStringLiteral("enregistré");
    b.Net->SauvegarderInfosUtilisateurDansFichier(1, 1, nullptr);
    const QString util = b.Net->GetNomFichierInfosUtilisateur(1, 1);
    TProcessusTenantBase autre(util, TMode::GOF_LectureEcritureExclusive);
    ASSERT_TRUE(autre.AttendrePret());
    TFichierReseau::DefinirAttenteOuverture({20, 200});
    b.Net->FReglage = QStringLiteral("en mémoire");
    b.Net->ChargerInfosUtilisateurDepuisFichier(1, 1, nullptr);
    EXPECT_EQ(b.Net->FReglage, QStringLiteral("en mémoire"));
    autre.Terminer();
    b.Net->ChargerInfosUtilisateurDepuisFichier(1, 1, nullptr);
    EXPECT_EQ(b.Net->FReglage, QStringLiteral("enregistré"));
}

// ---------------------------------------------------------------------------------------------
// Companion files, copies, save-as, archives, deletion

TEST_F(CycleBase, FichiersCompagnons)
{
    for (const char* nom : {"x.orv", "x.txt", "X.DOC", "x.bak", "x.BAK", "x.Sem", "xy.txt", "y.txt"})
        EcrireFichierCycle(Chemin(QString::fromLatin1(nom)), "c");
    EcrireFichierCycle(Chemin(QStringLiteral("x/UTILISATEURS/01_00000001.util")), "u");
    const QStringList propres{Chemin(QStringLiteral("X.ORV"))};
    const struct
    {
        QStringList Extensions;
        bool Utilisateurs;
        bool Exclusion;
        QStringList Attendus;
    } cas[] = {
        {ExtensionsIgnorees(), false, true, {"X.DOC", "x.txt"}},
        {ExtensionsIgnorees(), true, true, {"X.DOC", "x.txt", "x/UTILISATEURS/01_00000001.util"}},
        {{".TXT", ".bak"}, false, false, {"x.BAK", "x.bak", "x.txt"}},
        {{}, false, false, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Extensions.join(',').toStdString());
        QStringList attendus;
        for (const QString& a : c.Attendus)
            attendus.append(Chemin(a));
        QStringList trouves = TNetBase::ChercherFichiersBase(Chemin(QStringLiteral("x.orv")), c.Extensions, &propres,
                                                             c.Utilisateurs, c.Exclusion);
        trouves.sort();
        attendus.sort();
        EXPECT_EQ(trouves, attendus);
    }
}

TEST_F(CycleBase, CopieSousUnAutreNom)
{
    TBaseCycle b;
    b.Creer(Chemin());
    EcrireFichierCycle(Chemin(QStringLiteral("lycee.txt")), "notes");

    EXPECT_EQ(TexteErreur(b.Net->EnregistrerUneCopieSous(Chemin(QStringLiteral("LYCEE.orv")), false).get()),
              QStringLiteral("Appel EnregistrerUneCopieSous avec même fichier que la base source"));

    const IPtr<IErreur> e = b.Net->EnregistrerUneCopieSous(Chemin(QStringLiteral("copie.orv")), true,
                                                          ExtensionsIgnorees(), false, true);
    EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(b.Net->GetNomBase(), Chemin());
    EXPECT_EQ(ContenuFichierCycle(Chemin(QStringLiteral("copie.txt"))), "notes");
    EXPECT_TRUE(FichierLibre(Chemin(QStringLiteral("copie.orv"))));
    TBaseCycle copie;
    ASSERT_FALSE(copie.Lire(Chemin(QStringLiteral("copie.orv"))));
    EXPECT_EQ(copie.Salles(), QStringList{"1:B12:2"});
    EXPECT_EQ(copie.Net->GetIdentifiantBase(), b.Net->GetIdentifiantBase());
}

// Save-as locks the new file before it releases the former one, takes the user's settings and
// the companion files across, and leaves the former file on disk.
TEST_F(CycleBase, EnregistrerSousPasseLesVerrous)
{
    TBaseCycle b;
    b.Creer(Chemin());
    EcrireFichierCycle(Chemin(QStringLiteral("lycee.txt")), "notes");
    EcrireFichierCycle(Chemin(QStringLiteral("lycee.bak")), "sauvegarde");
    b.Net->FReglage = QStringLiteral("mes réglages");

    TInfosFichierEnregistrerSous choix;
    choix.InitChoixImpose(Chemin(QStringLiteral("nouveau.orv")), false);
    IPtr<IErreur> e = b.Net->EnregistrerSous({}, nullptr, nullptr, &choix, true, true, ExtensionsIgnorees(), 10, 2);
    EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(b.Net->GetNomBase(), Chemin(QStringLiteral("nouveau.orv")));
    EXPECT_FALSE(FichierLibre(Chemin(QStringLiteral("nouveau.orv"))));
    EXPECT_TRUE(FichierLibre(Chemin()));
    EXPECT_TRUE(QFileInfo::exists(Chemin()));
    EXPECT_EQ(ContenuFichierCycle(Chemin(QStringLiteral("nouveau.txt"))), "notes");
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("nouveau.bak"))));
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("nouveau/UTILISATEURS/02_0000000A.util"))));

    // The base goes on under its new name: its changes are journalled there.
    b.CreerSalle(QStringLiteral("C3"), 1);
    b.Net->FermerFichiers();
    TBaseCycle relue;
    ASSERT_FALSE(relue.Lire(Chemin(QStringLiteral("nouveau.orv"))));
    EXPECT_EQ(relue.Salles(), (QStringList{"1:B12:2", "2:C3:1"}));

    // Under an imposed name that cannot be locked, the base keeps its name and its locks.
    TBaseCycle c;
    c.Creer(Chemin(QStringLiteral("c.orv")));
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("dossier.orv"))));
    choix.InitChoixImpose(Chemin(QStringLiteral("dossier.orv")), false);
    EXPECT_ANY_THROW((void)c.Net->EnregistrerSous({}, nullptr, nullptr, &choix, false, false, {}, 0, 0));
    EXPECT_EQ(c.Net->GetNomBase(), Chemin(QStringLiteral("c.orv")));
    EXPECT_FALSE(FichierLibre(Chemin(QStringLiteral("c.orv"))));

    // A name asked of the user and refused: nothing changes.
    EXPECT_THROW((void)c.Net->EnregistrerSous({}, nullptr, nullptr, nullptr, false, false, {}, 0, 0),
                 EExceptionAbandonUtilisateur);
    EXPECT_EQ(c.Net->GetNomBase(), Chemin(QStringLiteral("c.orv")));
}

// A base that does not write the users' settings itself copies the connected user's settings file
// across with the other companions, unless it says it writes that file again on its own.
TEST_F(CycleBase, EnregistrerSousCopieOuNonLesReglagesDeLUtilisateur)
{
    struct TCas
    {
        bool SansCopie;
        bool Copie;
    };
    for (const TCas& cas : {TCas{false, true}, TCas{true, false}}) {
        SCOPED_TRACE(cas.SansCopie);
        const QString nouveau = cas.SansCopie ? QStringLiteral("sans") : QStringLiteral("avec");
        TBaseCycle b;
        b.Creer(Chemin());
        b.Net->FGereInfos = false;
        b.Net->FSansCopieInfos = cas.SansCopie;
        ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("lycee/UTILISATEURS"))));
        EcrireFichierCycle(Chemin(QStringLiteral("lycee/UTILISATEURS/02_0000000A.util")), "réglages");
        EcrireFichierCycle(Chemin(QStringLiteral("lycee.txt")), "notes");

        TInfosFichierEnregistrerSous choix;
        choix.InitChoixImpose(Chemin(nouveau + QStringLiteral(".orv")), false);
        IPtr<IErreur> e = b.Net->EnregistrerSous({}, nullptr, nullptr, &choix, true, true, ExtensionsIgnorees(), 10, 2);
        EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
        EXPECT_EQ(ContenuFichierCycle(Chemin(nouveau + QStringLiteral(".txt"))), "notes");
        EXPECT_EQ(QFileInfo::exists(Chemin(nouveau + QStringLiteral("/UTILISATEURS/02_0000000A.util"))), cas.Copie);
        b.Net->FermerFichiers();
    }
}

TEST_F(CycleBase, ArchiveZipDeLaBase)
{
    TBaseCycle b;
    b.Creer(Chemin());
    EcrireFichierCycle(Chemin(QStringLiteral("lycee.txt")), QByteArray(5000, 'n'));
    EcrireFichierCycle(Chemin(QStringLiteral("lycee.bak")), "sauvegarde");
    b.Net->SauvegarderInfosUtilisateurDansFichier(1, 1, nullptr);

    const QString archive = Chemin(QStringLiteral("lycee.zip"));
    {
        TCompresseurZipFichier zip(archive);
        zip.SetRepertoireBase(FDir.path());
        EXPECT_TRUE(b.Net->ZipperBase(zip, ExtensionsIgnorees(), true, true));
        EXPECT_FALSE(QFileInfo::exists(archive)); // nothing in place before the end
        ASSERT_TRUE(zip.Terminer());
    }
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    QStringList entrees = QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    entrees.sort();
    EXPECT_EQ(entrees, (QStringList{"lycee.orv", "lycee.txt", "lycee/UTILISATEURS/00_00000000.util",
                                    "lycee/UTILISATEURS/01_00000001.util"}));
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, QStringLiteral("lycee.orv")});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.readAllStandardOutput(), ContenuFichierCycle(Chemin()));

    // An archive abandoned before its end leaves nothing.
    {
        TCompresseurZipFichier abandon(Chemin(QStringLiteral("abandon.zip")));
        EXPECT_TRUE(abandon.AjouterDonnees(QStringLiteral("a.txt"), "a"));
    }
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("abandon.zip"))));
}

// An archive on a disk that fills as it is written (a real small tmpfs) is whole or refused:
// when the disk refuses only its last bytes (the directory and its end record, kept in the
// writer's buffer), or more, the refusal says "Disque plein", the earlier archive stays byte for
// byte and no temporary is left; with room it is a whole zip.
TEST_F(CycleBase, UneArchiveQuiNeTientPasGardeLaPrecedente)
{
    const auto archiver = [](const QString& AArchive) {
        TCompresseurZipFichier zip(AArchive);
        // Bytes that deflate cannot shrink: the archive's size is theirs and known in advance.
        uint32_t x = 12345;
        for (int e = 0; e < 12; ++e) {
            QByteArray octets(7000 + 900 * e, Qt::Uninitialized);
            for (char& c : octets) {
                x = x * 1103515245u + 12345u;
                c = char(x >> 24);
            }
            // A refused entry is told by Terminer, as the base's archiving does.
            if (!zip.AjouterDonnees(QStringLiteral("Documents joints/document %1.bin").arg(e), octets,
                                    QDateTime(QDate(2024, 9, 2), QTime(8, 0))))
                break;
        }
        return zip.Terminer();
    };
    const QString essai = Chemin(QStringLiteral("essai.zip"));
    ASSERT_TRUE(archiver(essai));
    const int64_t taille = QFileInfo(essai).size();
    ASSERT_GT(taille % 4096, 0) << "the last page must be partly filled";

    const QString dossier = Chemin(QStringLiteral("petitdisque"));
    TPetitDisqueEssai disque(dossier, 512 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here (the failing file system stands in for it elsewhere)";
    const QString archive = disque.Chemin(QStringLiteral("lycee.zip"));
    EcrireFichierCycle(archive, "archive précédente");
    // Every page but the last one, half the archive, less than the buffer, nothing.
    for (const int64_t libres : {taille / 4096 * 4096, taille / 8192 * 4096, int64_t(8192), int64_t(0)}) {
        SCOPED_TRACE(libres);
        disque.Remplir(QStringLiteral("remplissage"), libres);
        const TStatut s = archiver(archive);
        ASSERT_FALSE(s);
        EXPECT_TRUE(s.Message().startsWith(QStringLiteral("Disque plein : le fichier ") + archive)) << s.Message().toStdString();
        EXPECT_EQ(ContenuFichierCycle(archive), QByteArray("archive précédente"));
        EXPECT_EQ(disque.Entrees(), (QStringList{"lycee.zip", "remplissage"}));
        ASSERT_TRUE(QFile::remove(disque.Chemin(QStringLiteral("remplissage"))));
    }
    ASSERT_TRUE(archiver(archive));
    EXPECT_EQ(ContenuFichierCycle(archive), ContenuFichierCycle(essai));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
}

TEST_F(CycleBase, SuppressionDeLaBaseEtDeSesParametres)
{
    TBaseCycle b(TypeVersion::FaireVersion(8, 1, 0, 0));
    b.Creer(Chemin());
    b.Net->SauvegarderInfosUtilisateurDansFichier(1, 1, nullptr);
    EcrireFichierCycle(Chemin(QStringLiteral("lycee.txt")), "notes");
    b.Net->FermerFichiers();
    EXPECT_TRUE(b.Net->SupprimerBase());
    EXPECT_FALSE(QFileInfo::exists(Chemin()));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("lycee.sal"))));
    EXPECT_TRUE(QDir(Chemin(QStringLiteral("lycee/UTILISATEURS"))).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("lycee.txt"))));
    EXPECT_TRUE(TNetBase::SupprimerFichiersBase(Chemin(), {QStringLiteral(".TXT")}, false, false));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("lycee.txt"))));
}

// ---------------------------------------------------------------------------------------------
// Compaction

namespace {

// A folder of conversion libraries: the refusing one first (name order), then the converting one.
class CompactageBase : public CycleBase
{
protected:
    void SetUp() override
    {
        CycleBase::SetUp();
        FInstallation = FDir.filePath(QStringLiteral("installation"));
        ASSERT_TRUE(QDir().mkpath(FInstallation));
        const QString modules = QCoreApplication::applicationDirPath();
        ASSERT_TRUE(QFile::copy(modules + QStringLiteral("/conversion_refus.so"),
                                FInstallation + QStringLiteral("/libVedeVudu1Refus.so")));
        ASSERT_TRUE(QFile::copy(modules + QStringLiteral("/conversion_essai.so"),
                                FInstallation + QStringLiteral("/libVedeVudu2Essai.so")));
        FCompteur = FDir.filePath(QStringLiteral("conversions.txt"));
        qputenv("ORV_ESSAI_COMPTEUR_CONVERSIONS", QFile::encodeName(FCompteur));
        FAvecCommandes = ContenuFichierCycle(CheminBaseMonoFichier(QStringLiteral("base_essai_commandes.orv")));
        ASSERT_NE(FAvecCommandes, QByteArray("<absent>"));
    }
    int Conversions() const { return int(ContenuFichierCycle(FCompteur).count('x')); }
    // A base of version 10 over a 9.0 base that still carries commands.
    void PreparerBase() const { EcrireFichierCycle(Chemin(QStringLiteral("x.orv")), FAvecCommandes); }
    IPtr<IErreur> Ouvrir(TBaseCycle& ABase, const QString& ADossier) const
    {
        ABase.Net->SetCompactageBase(IPtr<ICompactageNetBase>(CreerPartage<TCompactageNetBase>(ADossier)));
        return ABase.Lire(Chemin(QStringLiteral("x.orv")));
    }

    QString FInstallation;
    QString FCompteur;
    QByteArray FAvecCommandes;
};

} // namespace

TEST_F(CompactageBase, SansBibliothequeLaBaseEstRefuseeIntacte)
{
    PreparerBase();
    const QString vide = FDir.filePath(QStringLiteral("vide"));
    ASSERT_TRUE(QDir().mkpath(vide));
    TBaseCycle b(TypeVersion::FaireVersion(10, 0, 0, 0));
    try {
        (void)Ouvrir(b, vide);
        FAIL() << "ouverture acceptée";
    } catch (const EExceptionAbandonLecture& ex) {
        EXPECT_EQ(ex.FCause, TypeCauseAbandonLecture::CommandeSurConversion);
        EXPECT_EQ(ex.FTitre, QStringLiteral("Ouverture impossible"));
        EXPECT_TRUE(ex.Message().startsWith(QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez "
                                                           "l'enregistrer à nouveau avec la dernière version de 9 ")))
            << ex.Message().toStdString();
    }
    EXPECT_EQ(ContenuFichierCycle(Chemin(QStringLiteral("x.orv"))), FAvecCommandes);
    EXPECT_FALSE(b.Net->GetEstChargee());
    EXPECT_TRUE(FichierLibre(Chemin(QStringLiteral("x.orv"))));

    // Without a compaction service at all, the reading is abandoned likewise.
    TBaseCycle sans(TypeVersion::FaireVersion(10, 0, 0, 0));
    EXPECT_THROW((void)sans.Lire(Chemin(QStringLiteral("x.orv"))), EExceptionAbandonLecture);
}

// Each compaction keeps the former content in a new backup, then the base is read again.
TEST_F(CompactageBase, DeuxCompactagesDeuxSauvegardes)
{
    qputenv("ORV_ESSAI_IMAGE_CONVERTIE", QFile::encodeName(CheminBaseMonoFichier(QStringLiteral("base_essai.orv"))));
    for (int passage = 1; passage <= 2; ++passage) {
        SCOPED_TRACE(passage);
        PreparerBase();
        TBaseCycle b(TypeVersion::FaireVersion(10, 0, 0, 0));
        const IPtr<IErreur> e = Ouvrir(b, FInstallation);
        EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
        EXPECT_TRUE(b.Net->GetEstChargee());
        EXPECT_EQ(Conversions(), passage);
        EXPECT_EQ(b.Net->GetVersion().NoVersion, 10u);
    }
    EXPECT_EQ(ContenuFichierCycle(Chemin(QStringLiteral("x_CMD.bak"))), FAvecCommandes);
    EXPECT_EQ(ContenuFichierCycle(Chemin(QStringLiteral("x_CMD1.bak"))), FAvecCommandes);
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("x_CMD2.bak"))));
}

// A compacted file that still carries commands is refused, not compacted again and again.
TEST_F(CompactageBase, UneSeuleRelecture)
{
    PreparerBase();
    qputenv("ORV_ESSAI_IMAGE_CONVERTIE", QFile::encodeName(CheminBaseMonoFichier(QStringLiteral("base_essai_commandes.orv"))));
    TBaseCycle b(TypeVersion::FaireVersion(10, 0, 0, 0));
    try {
        (void)Ouvrir(b, FInstallation);
        FAIL() << "ouverture acceptée";
    } catch (const EExceptionAbandonLecture& ex) {
        EXPECT_EQ(ex.FCause, TypeCauseAbandonLecture::ErreurInconnue);
        EXPECT_TRUE(ex.Message().contains(QStringLiteral("après son compactage"))) << ex.Message().toStdString();
    }
    EXPECT_EQ(Conversions(), 1);
    EXPECT_FALSE(b.Net->GetEstChargee());
}

// The libraries come from the program's folder only; the option may name a file there, never
// one elsewhere.
TEST_F(CompactageBase, BibliothequesDuDossierDuProgrammeSeulement)
{
    const QString ailleurs = FDir.filePath(QStringLiteral("ailleurs/libVedeVuduAutre.so"));
    EcrireFichierCycle(ailleurs, "x");
    EcrireFichierCycle(FInstallation + QStringLiteral("/conversion_option.so"), "x");
    const QString base = FInstallation + QStringLiteral("/");
    const struct
    {
        QString Option;
        QStringList Attendues;
    } cas[] = {
        {QString(), {base + "libVedeVudu1Refus.so", base + "libVedeVudu2Essai.so"}},
        {QStringLiteral("conversion_option.so"),
         {base + "libVedeVudu1Refus.so", base + "libVedeVudu2Essai.so", base + "conversion_option.so"}},
        {ailleurs, {base + "libVedeVudu1Refus.so", base + "libVedeVudu2Essai.so"}},
        {QStringLiteral("../ailleurs/libVedeVuduAutre.so"), {base + "libVedeVudu1Refus.so", base + "libVedeVudu2Essai.so"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Option.toStdString());
        QStringList arguments{QStringLiteral("orvanel")};
        if (!c.Option.isEmpty())
            arguments << QStringLiteral("-DllVedeVudu") << c.Option;
        TCmdLine::DefinirArguments(arguments);
        auto compactage = CreerPartage<TCompactageNetBase>(FInstallation);
        EXPECT_EQ(compactage->BibliothequesCandidates(), c.Attendues);
    }
}

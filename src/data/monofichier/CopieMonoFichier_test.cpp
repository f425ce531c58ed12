// Copies of a single-file base (save a copy as, the automatic save's "<base>_SAUV.orv", the copy
// of its files): written beside the target and renamed over it once whole, so that a crash at
// any step leaves the previous copy whole; never wider than the base.

#include "data/testing/BaseFichierEssai.h"

#include "core/serialisation/CausesErreur.h"
#include "data/base/OutilsErreurs.h"
#include "data/fichier/FichierReseau.h"
#include "platform/testing/PetitDisqueEssai.h"
#include "data/testing/SystemeFichiersEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace orv;
using namespace orv::test;

namespace {

// The permission bits of a file.
unsigned Mode(const QString& ANom)
{
    struct stat infos = {};
    return ::stat(QFile::encodeName(ANom).constData(), &infos) == 0 ? unsigned(infos.st_mode) & 0777 : 0;
}

// The process's umask for the scope of a test.
class TUmask
{
public:
    explicit TUmask(mode_t AMasque) : FAncien(::umask(AMasque)) {}
    ~TUmask() { ::umask(FAncien); }
    TUmask(const TUmask&) = delete;
    TUmask& operator=(const TUmask&) = delete;

private:
    mode_t FAncien;
};

class CopieMonoFichier : public ::testing::Test
{
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        TNetParametresEssaiB::EchecEcriture = false;
        TNetFichierParametresEssai::ErreurEcriture = false;
    }

    QString Chemin() const { return FDir.filePath(QStringLiteral("lycee.orv")); }
    QString Copie() const { return FDir.filePath(QStringLiteral("lycee_SAUV.orv")); }
    void CreerBase(TBaseFichierEssai& ABase, TSystemeFichiers* AFichiers) const
    {
        ABase.Net->DefinirSystemeFichiers(AFichiers);
        ABase.Initialiser();
        ABase.CreerMatiere(QStringLiteral("Français"), 120);
        ASSERT_FALSE(ABase.CreerDansFichier(Chemin()));
    }
    // The subjects of the copy, read as a base; empty when it does not open.
    QStringList MatieresDeLaCopie() const
    {
        TBaseFichierEssai copie;
        try {
            if (copie.Ouvrir(Copie(), TypeModeOuvertureFichier::GOF_LectureSeule))
                return {};
        } catch (...) {
            return {};
        }
        return copie.Matieres();
    }

    QTemporaryDir FDir;
};

} // namespace

// The three ways of copying, each killed at every step of its write: the previous copy is whole
// and opens; the next copy, once the process lives again, is the new content.
TEST_F(CopieMonoFichier, CopieInterrompueAChaqueEtapeGardeLaPrecedente)
{
    enum class Voie { CopieSous, CopieParLeSysteme, CopieDuFichierOuvert };
    const struct
    {
        const char* Etape;
        TypeAppelFichier Appel;
    } etapes[] = {
        {"création", TypeAppelFichier::Ouverture},
        {"écriture", TypeAppelFichier::Ecriture},
        {"vidage", TypeAppelFichier::Vidage},
        {"renommage", TypeAppelFichier::Renommage},
    };
    for (Voie voie : {Voie::CopieSous, Voie::CopieParLeSysteme, Voie::CopieDuFichierOuvert}) {
        for (const auto& etape : etapes) {
            SCOPED_TRACE(testing::Message() << int(voie) << " " << etape.Etape);
            for (const QString& f : QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(FDir.filePath(f));
            TSystemeFichiersEssai fs;
            TBaseFichierEssai b;
            CreerBase(b, &fs);
            const auto copier = [&]() -> bool {
                try {
                    switch (voie) {
                    case Voie::CopieSous: {
                        // The writing of each file of a copy made with "save a copy as".
                        return !b.Net->GetNetFichier(0)->EcrireCopie(Copie(), 0666, nullptr);
                    }
                    case Voie::CopieParLeSysteme: return !b.Net->GetNetFichier(0)->CopierFichier(Copie(), true, false);
                    case Voie::CopieDuFichierOuvert:
                        return !b.Net->GetNetFichier(0)->CopierFichier(Copie(), false, false);
                    }
                } catch (...) {
                }
                return false;
            };
            ASSERT_TRUE(copier());
            ASSERT_EQ(MatieresDeLaCopie(), QStringList{"1:Français:120"});
            b.CreerMatiere(QStringLiteral("Maths"), 90);
            const QByteArray precedente = LireFichierEssai(Copie());

            fs.MourirAuAppel(etape.Appel, 1);
            EXPECT_FALSE(copier());
            EXPECT_TRUE(fs.Morte());
            EXPECT_EQ(LireFichierEssai(Copie()), precedente);
            EXPECT_EQ(MatieresDeLaCopie(), QStringList{"1:Français:120"});

            fs.Ressusciter();
            ASSERT_TRUE(copier());
            EXPECT_EQ(MatieresDeLaCopie(), (QStringList{"1:Français:120", "2:Maths:90"}));
        }
    }
}

// The probe of a copy says whether it could be written without touching the target: its bytes
// stay, and a target another opener holds is refused.
TEST_F(CopieMonoFichier, SondeSansToucherLaCible)
{
    TBaseFichierEssai b;
    CreerBase(b, nullptr);
    TNetFichier* f = b.Net->GetNetFichier(0);
    {
        QFile ancienne(Copie());
        ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly));
        ancienne.write("copie précédente");
    }
    EXPECT_FALSE(f->CopierFichierPossible(Copie(), false));
    EXPECT_EQ(LireFichierEssai(Copie()), QByteArray("copie précédente"));
    {
        TFichierReseau tenue(Copie(), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, false, false);
        EXPECT_TRUE(f->CopierFichierPossible(Copie(), false));
    }
    EXPECT_TRUE(f->CopierFichierPossible(FDir.filePath(QStringLiteral("absent/copie.orv")), false));
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("dossier.orv")));
    EXPECT_TRUE(f->CopierFichierPossible(FDir.filePath(QStringLiteral("dossier.orv")), false));
    EXPECT_FALSE(f->CopierFichierPossible(FDir.filePath(QStringLiteral("nouvelle.orv")), false));
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("nouvelle.orv"))));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"lycee.orv", "lycee_SAUV.orv"}));
}

// A copy whose writing answered an error is no copy: the previous one stays as it was, byte for
// byte, the error comes back, and no temporary is left.
TEST_F(CopieMonoFichier, ErreurRecueillieGardeLaCopiePrecedente)
{
    TBaseFichierEssai b;
    CreerBase(b, nullptr);
    TNetFichier* f = b.Net->GetNetFichier(0);
    ASSERT_FALSE(f->EcrireCopie(Copie(), f->ModeMaximalCopie(), nullptr));
    const QByteArray precedente = LireFichierEssai(Copie());
    b.CreerMatiere(QStringLiteral("Maths"), 90);
    TNetFichierParametresEssai::ErreurEcriture = true;
    QString erreur;
    try {
        if (IPtr<IErreur> e = f->EcrireCopie(Copie(), f->ModeMaximalCopie(), nullptr))
            erreur = MessageErreurComplet(e.get(), QStringLiteral("\n"));
    } catch (const EExceptionEcritureFichier& e) {
        erreur = MessageErreurComplet(base::ErreurDeException(e).get(), QStringLiteral("\n"));
    }
    TNetFichierParametresEssai::ErreurEcriture = false;
    EXPECT_TRUE(erreur.contains(QStringLiteral("paramètres non écrits"))) << erreur.toStdString();
    EXPECT_EQ(LireFichierEssai(Copie()), precedente);
    EXPECT_EQ(MatieresDeLaCopie(), QStringList{"1:Français:120"});
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"lycee.orv", "lycee_SAUV.orv"}));
}

// Under umask 022: a new base and every copy of it are 0600, whatever way the copy is made (a
// base holds its users' web passwords in clear); a base the user opened wider on purpose keeps
// its mode when saved whole, and its copies stay 0600; a copy is never wider than its base.
TEST_F(CopieMonoFichier, ModesDesCopiesSousUmask022)
{
    TUmask masque(022);
    TBaseFichierEssai b;
    CreerBase(b, nullptr);
    EXPECT_EQ(Mode(Chemin()), 0600u);
    TNetFichier* f = b.Net->GetNetFichier(0);
    ASSERT_FALSE(f->EcrireCopie(Copie(), f->ModeMaximalCopie(), nullptr));
    EXPECT_EQ(Mode(Copie()), 0600u);

    ASSERT_EQ(::chmod(QFile::encodeName(Chemin()).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Copie()).constData(), 0644), 0);
    b.CreerMatiere(QStringLiteral("Maths"), 90);
    ASSERT_FALSE(f->EcrireCopie(Copie(), f->ModeMaximalCopie(), nullptr));
    EXPECT_EQ(Mode(Copie()), 0600u); // the former copy's wider mode does not stay
    const QString parLeSysteme = FDir.filePath(QStringLiteral("systeme.orv"));
    ASSERT_FALSE(b.Net->GetNetFichier(0)->CopierFichier(parLeSysteme, true, false));
    EXPECT_EQ(Mode(parLeSysteme), 0600u);
    ASSERT_FALSE(b.Net->CopierBase(FDir.filePath(QStringLiteral("copiebase.orv"))));
    EXPECT_EQ(Mode(FDir.filePath(QStringLiteral("copiebase.orv"))), 0600u);
    // The whole save keeps the base's own mode.
    ASSERT_FALSE(b.Net->EcrireBase(nullptr));
    EXPECT_EQ(Mode(Chemin()), 0644u);

    // A base made read-only: its copy is never wider than the base.
    ASSERT_EQ(::chmod(QFile::encodeName(Chemin()).constData(), 0400), 0);
    ASSERT_FALSE(f->EcrireCopie(Copie(), f->ModeMaximalCopie(), nullptr));
    EXPECT_EQ(Mode(Copie()), 0400u);
    ASSERT_EQ(::chmod(QFile::encodeName(Chemin()).constData(), 0600), 0);
}

// A copy refused by the system says why on its first line: a full disk, a folder that takes no
// new file; the previous copy stays and no temporary is left.
TEST_F(CopieMonoFichier, RefusDeCopieDitSaCauseDAbord)
{
    const struct
    {
        const char* Cas;
        std::function<void(TSystemeFichiersEssai&)> Refuser;
        const char* Attendu;
    } cas[] = {
        {"disque plein", [](TSystemeFichiersEssai& fs) { fs.EcritureCourte(1, 0); }, "Disque plein"},
        {"dossier en lecture seule", [](TSystemeFichiersEssai& fs) { fs.RefuserAcces(false, true); },
         "Dossier en lecture seule ou sans droit d'écriture"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        for (const QString& f : QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(FDir.filePath(f));
        TSystemeFichiersEssai fs;
        TBaseFichierEssai b;
        CreerBase(b, &fs);
        {
            QFile ancienne(Copie());
            ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly));
            ancienne.write("copie précédente");
        }
        c.Refuser(fs);
        QString messages;
        try {
            (void)b.Net->GetNetFichier(0)->EcrireCopie(Copie(), 0600, nullptr);
            ADD_FAILURE() << "copie écrite";
        } catch (EResultat& e) {
            messages = MessageCausesDAbord(Supports<IErreur>(e.GetResultat()).get(), QStringLiteral("\n"));
        }
        EXPECT_TRUE(messages.section(QLatin1Char('\n'), 0, 0).startsWith(QString::fromUtf8(c.Attendu)))
            << messages.toStdString();
        EXPECT_TRUE(messages.contains(Copie())) << messages.toStdString();
        fs.Ressusciter();
        fs.RefuserAcces(false, false);
        EXPECT_EQ(LireFichierEssai(Copie()), QByteArray("copie précédente"));
        EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"lycee.orv", "lycee_SAUV.orv"}));
    }
}

// The same refusal from the real system: the copy's target is a small tmpfs that fills up. The
// first line names the full disk and the target, the previous copy stays byte for byte and the
// half-written temporary is gone; once room is made, the next copy goes through.
TEST_F(CopieMonoFichier, DisquePleinReelDitSaCauseEtGardeLaCopie)
{
    const QString dossier = FDir.filePath(QStringLiteral("petitdisque"));
    TPetitDisqueEssai disque(dossier, 256 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here (the failing file system above stands in for it)";
    TBaseFichierEssai b;
    CreerBase(b, nullptr);
    for (int i = 0; i < 200; ++i)
        b.CreerMatiere(QStringLiteral("Matière %1 %2").arg(i).arg(QString(40, QLatin1Char('x'))), 60);
    const QString copie = dossier + QStringLiteral("/lycee_SAUV.orv");
    {
        QFile ancienne(copie);
        ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly));
        ancienne.write("copie précédente");
    }
    disque.Remplir(QStringLiteral("remplissage"));

    QString messages;
    try {
        (void)b.Net->GetNetFichier(0)->EcrireCopie(copie, 0600, nullptr);
        ADD_FAILURE() << "copie écrite sur un disque plein";
    } catch (EResultat& e) {
        messages = MessageCausesDAbord(Supports<IErreur>(e.GetResultat()).get(), QStringLiteral("\n"));
    }
    EXPECT_TRUE(messages.section(QLatin1Char('\n'), 0, 0).startsWith(QStringLiteral("Disque plein")))
        << messages.toStdString();
    EXPECT_TRUE(messages.contains(copie)) << messages.toStdString();
    EXPECT_EQ(LireFichierEssai(copie), QByteArray("copie précédente"));
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"lycee_SAUV.orv", "remplissage"}));

    ASSERT_TRUE(QFile::remove(dossier + QStringLiteral("/remplissage")));
    ASSERT_FALSE(b.Net->GetNetFichier(0)->EcrireCopie(copie, 0600, nullptr));
    EXPECT_NE(LireFichierEssai(copie), QByteArray("copie précédente"));
}

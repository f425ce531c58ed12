// The single-workstation base object: its open modes, its lock-failure manager, the per-user
// files of an older base moved and its web publication checked after loading, and the screens
// kept in step around a reading and a closing.

#include "app/base/SupNetBaseRiredivod.h"

#include "app/base/GestionnaireResultatVerrouillageFichierRiredivod.h"
#include "app/formats/ListeNetFormatterClassOV.h"
#include "business/testing/DialoguesEssai.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class TBaseRiredivodEssai : public TSupNetBaseRiredivod
{
public:
    using TSupNetBaseRiredivod::TSupNetBaseRiredivod;
    TypeVersion GetVersionEcriture() override { return TypeVersion::FaireVersion(9, 0, 2, 0); }
};

class SupNetBaseRiredivod : public ::testing::Test
{
protected:
    SupNetBaseRiredivod()
        : Connecte(CreerPartage<TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())),
          Net(Creer<TBaseRiredivodEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr))
    {
        Net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));
        Environnement.Dialogues = &Dialogues;
        Environnement.VersionApplication = TypeVersion::FaireVersion(9, 0, 2, 0);
        Environnement.EnConsultation = [this] { return Consultation; };
        Net->SetEnvironnement(Environnement);
    }
    ~SupNetBaseRiredivod() override
    {
        Net.reset();
        BaseXi.reset();
    }

    TGlobalesBaseOVEssai Globales;
    TDialoguesEssai Dialogues;
    TEnvironnementBaseClient Environnement;
    bool Consultation = false;
    IPtr<TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiOV> BaseXi;
    Possede<TBaseRiredivodEssai> Net;
};

} // namespace

TEST_F(SupNetBaseRiredivod, ModesDOuvertureSelonLEtatEtLAcces)
{
    using M = TypeModeOuvertureFichier;
    const TypeStrategiesOuverture lectureEcriture{M::GOF_LectureEcriture};
    const TypeStrategiesOuverture lectureSeule{M::GOF_LectureSeule};
    const TypeStrategiesOuverture lesDeux{M::GOF_LectureEcriture, M::GOF_LectureSeule};
    EXPECT_EQ(Net->StrategiesOuvertureParDefaut(), lesDeux);
    Consultation = true;
    EXPECT_EQ(Net->StrategiesOuvertureParDefaut(), lectureSeule);
    for (TypeEtatBase etat : {TypeEtatBase::ebEnCreation, TypeEtatBase::ebCopiePourEnregistrerSous}) {
        Net->ActiverEtatBase(etat);
        EXPECT_EQ(Net->StrategiesOuvertureParDefaut(), lectureEcriture);
        Net->DesactiverEtatBase(etat);
    }
    EXPECT_TRUE(dynamic_cast<TGestionnaireResultatVerrouillageFichierRiredivod*>(
        Net->GestionnaireResultatVerrouillageFichiers()));
}

TEST_F(SupNetBaseRiredivod, FichiersUtilisateursDUneBaseAncienneDeplaces)
{
    QTemporaryDir d;
    const QDir dossier(d.path());
    for (const char* nom : {"lycee.ab", "lycee.abc"}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    Environnement.DestinationFichierUtilisateur = [&](const QString& ALogin, QString& ANom) {
        ANom = dossier.filePath(QStringLiteral("lycee/UTILISATEURS/") + ALogin);
        return true;
    };
    Environnement.PeutConvertir = [] { return true; };
    int publications = 0;
    Environnement.VerifierPublicationInternet = [&](TBaseXiOV& ABase) {
        EXPECT_EQ(&ABase, BaseXi.get());
        ++publications;
    };
    Net->SetEnvironnement(Environnement);
    Net->SetNomBase(dossier.filePath(QStringLiteral("lycee.orv")), false);

    // A base of the program's own version: nothing moves.
    Net->SetVersion(TypeVersion::FaireVersion(9, 0, 2, 0), true);
    EXPECT_FALSE(Net->FaireApresChargementBase(nullptr));
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("lycee.ab"))));
    EXPECT_EQ(publications, 0);

    Net->SetVersion(TypeVersion::FaireVersion(9, 0, 1, 0), true);
    EXPECT_FALSE(Net->FaireApresChargementBase(nullptr));
    EXPECT_EQ(Net->DerniereMigration().Deplaces.size(), 1);
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("lycee.ab"))));
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("lycee/UTILISATEURS/ab"))));
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("lycee.abc"))));
    EXPECT_EQ(publications, 1);
}

// Before a reading the selection dialog forgets its choices and the menu refreshes; at the end of
// a loading the automatic save is armed again and the week-set panel takes the user's week set;
// a loaded base refreshes the menu and hides the panel before the screens let go of it; a base
// not loaded closes without touching the menu or the panel.
TEST_F(SupNetBaseRiredivod, EcransAutourDeLaLectureEtDeLaFermeture)
{
    QStringList journal;
    const auto noter = [&](const char* AEtape) { return [&journal, AEtape] { journal << QString::fromLatin1(AEtape); }; };
    Environnement.ReinitialiserChoixSelection = noter("choix");
    Environnement.MettreAJourObjetDomaine = noter("menu");
    Environnement.RearmerSauvegardeAutomatique = noter("sauvegarde");
    Environnement.DonnerSemainesUtilisateurAuPanneau = noter("semaines");
    Environnement.MasquerPanneauSemaines = noter("panneau");
    Environnement.AvantFermeture = noter("avant fermeture");
    Environnement.CrochetsApresLecture.FinLectureFichiers = noter("traitement");
    Net->SetEnvironnement(Environnement);

    EXPECT_TRUE(Net->PreparerChargement({}));
    EXPECT_EQ(journal, (QStringList{QStringLiteral("choix"), QStringLiteral("menu")}));

    journal.clear();
    (void)Net->TerminerChargement(TypeVersion::FaireVersion(9, 0, 2, 0), {}, nullptr);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("traitement"), QStringLiteral("sauvegarde"), QStringLiteral("semaines")}));

    journal.clear();
    Net->FermerBase();
    EXPECT_EQ(journal, QStringList{QStringLiteral("avant fermeture")});

    journal.clear();
    Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    // Only the steps it runs are checked here.
    (void)Net->FaireApresChargementUtilisateur();
    Net->FermerBase();
    EXPECT_EQ(journal, (QStringList{QStringLiteral("menu"), QStringLiteral("panneau"), QStringLiteral("avant fermeture")}));

    EXPECT_TRUE(Net->SansCopieInfosUtilisateur());
}

#include "data/testing/BaseFichierEssai.h"

#include "data/base/CommandeModificationArticle.h"
#include "data/base/Messages.h"
#include "data/basexi/PublisherBaseXi.h"
#include "data/fichier/FichierReseau.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace orv;
using namespace orv::test;

namespace {

// A memory stream whose writes fail once a budget of bytes is spent.
class TFluxDefaillant : public TMemoryStream
{
public:
    int64_t Write(const void* ABuffer, int64_t ACount) override
    {
        const int64_t n = std::min(ACount, FBudget);
        FBudget -= n;
        return TMemoryStream::Write(ABuffer, n);
    }
    int64_t FBudget = 0;
};

// Makes every flush of that open file fail: its descriptor now leads to a device that cannot be
// flushed (the descriptor is found among the process's open files by the file's path).
bool RendreLeFichierImpossibleAVider(const QString& AChemin)
{
    const QByteArray cible = QFile::encodeName(QFileInfo(AChemin).canonicalFilePath());
    for (int fd = 3; fd < 4096; ++fd) {
        char lien[4096];
        const QByteArray chemin = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = ::readlink(chemin.constData(), lien, sizeof(lien));
        if (n <= 0 || QByteArray(lien, int(n)) != cible)
            continue;
        const int nul = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        const bool fait = nul >= 0 && ::dup2(nul, fd) >= 0;
        if (nul >= 0)
            ::close(nul);
        return fait;
    }
    return false;
}

class MonoFichier : public ::testing::Test
{
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        TNetParametresEssaiB::EchecEcriture = false;
        TNetFichierParametresEssai::ErreurEcriture = false;
    }

    QString Chemin() const { return FDir.filePath(QStringLiteral("lycee.orv")); }
    int64_t Taille() const { return LireFichierEssai(Chemin()).size(); }
    // The reference base on disk, loaded, journal on.
    void CreerBase(TBaseFichierEssai& ABase) const
    {
        ABase.Initialiser();
        ABase.CreerMatiere(QStringLiteral("Français"), 120);
        ABase.CreerMatiere(QStringLiteral("Maths"), 90);
        ABase.CreerSalle(QStringLiteral("B12"), 2);
        ABase.BaseXi->ParamA->Duree = 55;
        ABase.BaseXi->ParamA->Titre = QStringLiteral("Lycée");
        ABase.BaseXi->ParamB->Actif = true;
        ASSERT_FALSE(ABase.CreerDansFichier(Chemin()));
        ASSERT_TRUE(ABase.Net->GetEstChargee());
    }
    // The base as another process would read it now.
    void Relire(TBaseFichierEssai& ABase) const
    {
        IPtr<IErreur> e = ABase.Ouvrir(Chemin(), TypeModeOuvertureFichier::GOF_LectureSeule);
        ASSERT_FALSE(e) << MessageErreurComplet(e.get(), "\n").toStdString();
    }
    // The records appended after the reference content, by their tags.
    int32_t NombreCommandes() const { return int32_t(LireFichierEssai(Chemin()).count(QByteArray("\x03\x00\x00\x00" "CMD", 7))); }

    QTemporaryDir FDir;
};

} // namespace

TEST_F(MonoFichier, ChaqueCommitAjouteSesCommandesRejoueesALaLecture)
{
    TBaseFichierEssai b;
    CreerBase(b);
    const int64_t initiale = Taille();
    {
        IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
        b.CreerMatiere(QStringLiteral("Physique"), 60);
        b.BaseXi->ParamA->SetDuree(70);
        EXPECT_EQ(Taille(), initiale); // nothing before the outermost commit
        t->Commit();
    }
    EXPECT_EQ(NombreCommandes(), 2);
    // Outside any transaction a change is written at once, alone.
    b.CreerSalle(QStringLiteral("C3"), 3);
    EXPECT_EQ(NombreCommandes(), 3);
    EXPECT_FALSE(b.Net->GetEstModifiee());
    EXPECT_FALSE(b.Net->GetNetFichier(0)->NecessiteFlush());

    TBaseFichierEssai relue;
    Relire(relue);
    EXPECT_EQ(relue.Matieres(), (QStringList{"1:Français:120", "2:Maths:90", "3:Physique:60"}));
    EXPECT_EQ(relue.Salles(), (QStringList{"1:B12:2", "2:C3:3"}));
    EXPECT_EQ(relue.BaseXi->ParamA->Duree, 70);

    // A whole save compacts: the commands are gone, the content stays.
    ASSERT_FALSE(b.Net->EcrireBase(nullptr));
    EXPECT_EQ(NombreCommandes(), 0);
    TBaseFichierEssai compactee;
    Relire(compactee);
    EXPECT_EQ(compactee.Matieres(), relue.Matieres());
    EXPECT_EQ(compactee.Salles(), relue.Salles());
}

// A base never written has no file to journal in: its changes wait for its first save.
TEST_F(MonoFichier, BaseJamaisEcriteSansJournal)
{
    TBaseFichierEssai b;
    b.Initialiser();
    b.Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    EXPECT_TRUE(b.Net->GetEstModifiee());
    ASSERT_FALSE(b.CreerDansFichier(Chemin()));
    EXPECT_FALSE(b.Net->GetEstModifiee());
    b.CreerMatiere(QStringLiteral("Chimie"), 60);
    EXPECT_EQ(NombreCommandes(), 1);
    TBaseFichierEssai relue;
    Relire(relue);
    EXPECT_EQ(relue.Matieres().size(), 2);
}

TEST_F(MonoFichier, EnfantValideDansUnParentAnnuleNEcritRien)
{
    TBaseFichierEssai b;
    CreerBase(b);
    const int64_t initiale = Taille();
    IPtr<ITransactionBase> parent = b.Net->CreerTransaction(false);
    b.CreerMatiere(QStringLiteral("Histoire"), 40);
    IPtr<ITransactionBase> enfant = parent->CreerSousTransaction();
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    b.BaseXi->ParamA->SetDuree(80);
    enfant->Commit();
    EXPECT_EQ(b.Net->GetTransactionCourante(), parent);
    EXPECT_EQ(dynamic_cast<TNetTransaction*>(parent.get())->NombreCommandes(), 3);
    parent->Rollback();
    EXPECT_FALSE(b.Net->GetTransactionCourante());
    EXPECT_EQ(Taille(), initiale);
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français:120", "2:Maths:90"}));
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 55);
}

TEST_F(MonoFichier, ParentValideAvecUnEnfantOuvert)
{
    TBaseFichierEssai b;
    CreerBase(b);
    const int64_t initiale = Taille();
    IPtr<ITransactionBase> parent = b.Net->CreerTransaction(false);
    b.CreerMatiere(QStringLiteral("Histoire"), 40);
    IPtr<ITransactionBase> enfant = parent->CreerSousTransaction();
    b.BaseXi->ParamA->SetDuree(80);
    try {
        parent->Commit();
        ADD_FAILURE() << "le parent a été validé";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GestionOubliFinTransaction"));
    }
    EXPECT_FALSE(b.Net->GetTransactionCourante());
    EXPECT_EQ(Taille(), initiale);
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français:120", "2:Maths:90"}));
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 55);
    // Both are over: ending either again is refused without touching the base.
    EXPECT_THROW(enfant->Rollback(), EInvalidOperation);
    EXPECT_THROW(parent->Commit(), EInvalidOperation);
}

TEST_F(MonoFichier, BlocModifieDeuxFoisPuisAnnule)
{
    TBaseFichierEssai b;
    CreerBase(b);
    const int64_t initiale = Taille();
    IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
    b.BaseXi->ParamA->SetDuree(60);
    b.BaseXi->ParamA->SetTitre(QStringLiteral("Collège"));
    b.BaseXi->ParamA->SetDuree(70);
    auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(t->GetInfos(QStringLiteral("INFOSTRANSPARAMBASE")));
    ASSERT_TRUE(infos);
    EXPECT_TRUE(infos->ABackup(NomParametresEssaiA));
    EXPECT_FALSE(infos->ABackup(NomParametresEssaiB));
    t->Rollback();
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 55);
    EXPECT_EQ(b.BaseXi->ParamA->Titre, QStringLiteral("Lycée"));
    EXPECT_EQ(Taille(), initiale);

    // A child's change committed into a parent that rolls back comes back too.
    IPtr<ITransactionBase> parent = b.Net->CreerTransaction(false);
    IPtr<ITransactionBase> enfant = parent->CreerSousTransaction();
    b.BaseXi->ParamB->SetActif(false);
    enfant->Commit();
    parent->Rollback();
    EXPECT_TRUE(b.BaseXi->ParamB->Actif);

    // Outside a transaction there is nothing to restore: the change is written at once.
    b.BaseXi->ParamA->SetDuree(90);
    EXPECT_EQ(NombreCommandes(), 1);
    TBaseFichierEssai relue;
    Relire(relue);
    EXPECT_EQ(relue.BaseXi->ParamA->Duree, 90);
}

// A block that cannot be backed up refuses the change: a rollback could not undo it.
TEST_F(MonoFichier, SauvegardeDeBlocImpossibleRefuseLaModification)
{
    TBaseFichierEssai b;
    CreerBase(b);
    IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
    TNetParametresEssaiB::EchecEcriture = true;
    EXPECT_THROW(b.BaseXi->ParamB->SetActif(false), EExceptionSerializationNetDonnee);
    TNetParametresEssaiB::EchecEcriture = false;
    EXPECT_TRUE(b.BaseXi->ParamB->Actif);
    EXPECT_EQ(dynamic_cast<TNetTransaction*>(t.get())->NombreCommandes(), 0);
    t->Rollback();
    EXPECT_TRUE(b.BaseXi->ParamB->Actif);
}

TEST_F(MonoFichier, SansSauvegardeDesModificationsSeulesLesCommandesForceesSontEcrites)
{
    TBaseFichierEssai b;
    CreerBase(b);
    b.Net->SetSauverModifications(false);
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    b.BaseXi->ParamA->SetDuree(61);
    EXPECT_EQ(NombreCommandes(), 0);
    // Block B's setter forces its command.
    b.BaseXi->ParamB->SetActif(false);
    EXPECT_EQ(NombreCommandes(), 1);
    TBaseFichierEssai relue;
    Relire(relue);
    EXPECT_FALSE(relue.BaseXi->ParamB->Actif);
    EXPECT_EQ(relue.BaseXi->ParamA->Duree, 55);
    EXPECT_EQ(relue.Matieres().size(), 2);
}

TEST_F(MonoFichier, CommandesRefuseesParUneVersionPlusRecente)
{
    TBaseFichierEssai b;
    b.Net->FVersionEcriture = TypeVersion::FaireVersion(10, 0, 0, 0);
    try {
        (void)b.Ouvrir(CheminDonneesEssai(QStringLiteral("base_essai_commandes.orv")),
                       TypeModeOuvertureFichier::GOF_LectureSeule);
        ADD_FAILURE() << "les commandes ont été lues";
    } catch (const EExceptionLectureCommandesSurConversion& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("version 9.0.0"))) << e.Message().toStdString();
    }
    // Not one command was replayed.
    EXPECT_EQ(b.Matieres(), (QStringList{"1:Français:120", "2:Maths:90"}));
    EXPECT_EQ(b.Salles(), QStringList{"1:B12:2"});
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 55);
    // The same version on three numbers reads them.
    TBaseFichierEssai memeVersion;
    memeVersion.Net->FVersionEcriture = TypeVersion::FaireVersion(9, 0, 0, 7);
    EXPECT_FALSE(memeVersion.Ouvrir(CheminDonneesEssai(QStringLiteral("base_essai_commandes.orv")),
                                    TypeModeOuvertureFichier::GOF_LectureSeule));
    EXPECT_EQ(memeVersion.Matieres().size(), 3);
}

// A write that cannot complete leaves the former file whole and the base modified.
TEST_F(MonoFichier, EcritureInterrompueGardeLAncienFichier)
{
    TBaseFichierEssai b;
    CreerBase(b);
    const QByteArray avant = LireFichierEssai(Chemin());
    b.Net->SetSauverModifications(false);
    b.CreerMatiere(LibelleInconvertible, 1);
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    try {
        (void)b.Net->EcrireBase(nullptr);
        ADD_FAILURE() << "la base a été écrite sans un de ses articles";
    } catch (const EExceptionEcritureFichier& e) {
        IPtr<IResultat> r = const_cast<EExceptionEcritureFichier&>(e).GetResultat();
        QStringList messages;
        for (const IPtr<IResultat>& d : r->Descendants())
            messages.append(d->GetStrMessage());
        EXPECT_TRUE(messages.join('\n').contains(QStringLiteral("libellé refusé"))) << messages.join('\n').toStdString();
    }
    EXPECT_EQ(LireFichierEssai(Chemin()), avant);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lycee.orv")});
    // The file is still open and the base still writes once the article is fixed.
    TypeMatiereEssai m{};
    b.BaseXi->Matieres->TryGet(3, m);
    m.Libelle = QStringLiteral("Chimie");
    b.BaseXi->Matieres->ModifierCS(3, m);
    ASSERT_FALSE(b.Net->EcrireBase(nullptr));
    TBaseFichierEssai relue;
    Relire(relue);
    EXPECT_EQ(relue.Matieres(), (QStringList{"1:Français:120", "2:Maths:90", "3:Chimie:1", "4:Physique:60"}));
}

namespace {

// The messages of a save's error tree, whether the save answered it or raised it; empty for a
// save that reported nothing.
QString ErreursDeLEnregistrement(TNetBase& ANet)
{
    IPtr<IResultat> r;
    try {
        r = ANet.EcrireBase(nullptr);
    } catch (const EExceptionEcritureFichier& e) {
        r = const_cast<EExceptionEcritureFichier&>(e).GetResultat();
        if (!r)
            return e.Message();
    }
    if (!r)
        return {};
    QStringList messages{r->GetStrMessage()};
    for (const IPtr<IResultat>& d : r->Descendants())
        messages.append(d->GetStrMessage());
    return messages.join('\n');
}

} // namespace

// A save whose steps answered an error leaves the base file as it was, byte for byte, and the
// base to be saved; a conversion warning on an article written whole does not hold the save
// back, and is still told.
TEST_F(MonoFichier, ErreurRecueillieALEcritureGardeLAncienFichier)
{
    const struct
    {
        const char* Cas;
        bool ErreurParametres;
        QString Libelle;
        QString Message;
        bool Remplace;
    } cas[] = {
        {"paramètres en erreur", true, QStringLiteral("Physique"), QStringLiteral("paramètres non écrits"), false},
        {"avertissement de conversion", false, LibelleSignale, QStringLiteral("libellé signalé"), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TBaseFichierEssai b;
        CreerBase(b);
        const QByteArray avant = LireFichierEssai(Chemin());
        b.Net->SetSauverModifications(false);
        b.CreerMatiere(c.Libelle, 60);
        b.Net->MarquerEcritureCompleteNecessaire();
        TNetFichierParametresEssai::ErreurEcriture = c.ErreurParametres;
        EXPECT_TRUE(ErreursDeLEnregistrement(*b.Net).contains(c.Message));
        TNetFichierParametresEssai::ErreurEcriture = false;
        EXPECT_TRUE(b.Net->GetEstModifiee());
        EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lycee.orv")});
        TBaseFichierEssai relue;
        Relire(relue);
        if (c.Remplace) {
            EXPECT_EQ(relue.Matieres().size(), 3);
            continue;
        }
        EXPECT_EQ(LireFichierEssai(Chemin()), avant);
        EXPECT_EQ(relue.Matieres().size(), 2);
        // The file is still open and the base still saves once the fault is gone.
        ASSERT_TRUE(ErreursDeLEnregistrement(*b.Net).isEmpty());
        EXPECT_FALSE(b.Net->GetEstModifiee());
        TBaseFichierEssai apres;
        Relire(apres);
        EXPECT_EQ(apres.Matieres().size(), 3);
    }
}

// An append that fails is cut back; the base keeps the change in memory, stops appending, and
// the next whole save writes everything.
TEST_F(MonoFichier, EchecDuJournalGardeLaBaseOuverteEtModifiee)
{
    TBaseFichierEssai b;
    CreerBase(b);
    const QByteArray disque = LireFichierEssai(Chemin());
    TNetFichier* fichier = b.Net->GetNetFichier(0);
    TFluxDefaillant flux;
    flux.SetDonnees(disque);
    flux.FBudget = 10;
    // The real file stays held elsewhere: the reopening tried after the failure is refused.
    Possede<TFichierReseau> reel = fichier->SetFichier(FairePossede<TFichierReseau>(&flux, false, nullptr));
    try {
        b.CreerMatiere(QStringLiteral("Physique"), 60);
        ADD_FAILURE() << "l'échec de l'ajout n'a pas été signalé";
    } catch (const EExceptionEcritureFichier& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Les dernières modifications n'ont pas pu être écrites")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(flux.Donnees(), disque); // the partial record was cut back
    EXPECT_TRUE(b.Net->GetEcritureCompleteNecessaire());
    EXPECT_TRUE(b.Net->GetEstModifiee());
    EXPECT_EQ(b.Matieres().size(), 3);
    // Nothing more is appended until the base is saved whole.
    flux.FBudget = 1 << 20;
    b.CreerMatiere(QStringLiteral("Chimie"), 30);
    EXPECT_EQ(flux.Donnees(), disque);

    reel.reset();
    fichier->FermerFichier();
    ASSERT_FALSE(b.Net->EcrireBase(nullptr)); // reopens the file and writes it whole
    EXPECT_FALSE(b.Net->GetEcritureCompleteNecessaire());
    EXPECT_FALSE(b.Net->GetEstModifiee());
    b.CreerMatiere(QStringLiteral("Anglais"), 20);
    EXPECT_EQ(NombreCommandes(), 1);
    TBaseFichierEssai relue;
    Relire(relue);
    EXPECT_EQ(relue.Matieres().size(), 5);
}

// A service ends its transaction as `try { ...; t->Commit(); } catch (...) { t->Rollback(); throw; }`.
// When the commit itself fails, the rollback that follows finds the transaction over: it does
// nothing, and the caller learns why the commit failed.
TEST_F(MonoFichier, LAnnulationQuiSuitUnEchecDeValidationLaisseSaCause)
{
    const auto operation = [](TBaseFichierEssai& ABase, bool AEnfantOublie) {
        IPtr<ITransactionBase> t = ABase.Net->CreerTransaction(false);
        try {
            ABase.CreerMatiere(QStringLiteral("Physique"), 60);
            if (AEnfantOublie)
                (void)t->CreerSousTransaction();
            t->Commit();
        } catch (...) {
            t->Rollback();
            throw;
        }
    };
    // The journal cannot be appended to: the changes stay in memory, the base waits for a save.
    {
        TBaseFichierEssai b;
        CreerBase(b);
        TFluxDefaillant flux;
        flux.SetDonnees(LireFichierEssai(Chemin()));
        flux.FBudget = 10;
        TNetFichier* fichier = b.Net->GetNetFichier(0);
        Possede<TFichierReseau> reel = fichier->SetFichier(FairePossede<TFichierReseau>(&flux, false, nullptr));
        try {
            operation(b, false);
            ADD_FAILURE() << "l'échec du journal n'a pas été signalé";
        } catch (const EExceptionEcritureFichier& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Les dernières modifications n'ont pas pu être écrites")))
                << e.Message().toStdString();
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        EXPECT_FALSE(b.Net->GetTransactionCourante());
        EXPECT_EQ(b.Matieres().size(), 3);
        EXPECT_TRUE(b.Net->GetEcritureCompleteNecessaire());
        fichier->SetFichier(std::move(reel)).reset();
    }
    // A child left open: both are undone and the caller is told so.
    {
        TBaseFichierEssai b;
        CreerBase(b);
        try {
            operation(b, true);
            ADD_FAILURE() << "le parent a été validé";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), "GestionOubliFinTransaction");
        }
        EXPECT_FALSE(b.Net->GetTransactionCourante());
        EXPECT_EQ(b.Matieres().size(), 2);
    }
    // The same inside an enclosing transaction: that one stays open, with its own change, and
    // its commit writes it.
    {
        TBaseFichierEssai b;
        CreerBase(b);
        IPtr<ITransactionBase> englobante = b.Net->CreerTransaction(false);
        b.CreerMatiere(QStringLiteral("Histoire"), 40);
        EXPECT_THROW(operation(b, true), Exception);
        EXPECT_EQ(b.Net->GetTransactionCourante().get(), englobante.get());
        englobante->Commit();
        TBaseFichierEssai relue;
        Relire(relue);
        EXPECT_EQ(relue.Matieres(), (QStringList{"1:Français:120", "2:Maths:90", "3:Histoire:40"}));
    }
}

// A failed append retried on the reopened file writes the commands once.
TEST_F(MonoFichier, AjoutReessayeSurLeFichierRouvert)
{
    TBaseFichierEssai b;
    CreerBase(b);
    TNetFichier* fichier = b.Net->GetNetFichier(0);
    TFluxDefaillant flux;
    flux.SetDonnees(LireFichierEssai(Chemin()));
    flux.FBudget = 3;
    fichier->SetFichier(FairePossede<TFichierReseau>(&flux, false, nullptr)).reset();
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    EXPECT_FALSE(b.Net->GetEcritureCompleteNecessaire());
    EXPECT_EQ(NombreCommandes(), 1);
    EXPECT_NE(fichier->GetFichier()->Formatter()->GetStream(), &flux);
    TBaseFichierEssai relue;
    Relire(relue);
    EXPECT_EQ(relue.Matieres().size(), 3);
}

TEST_F(MonoFichier, AjoutEchoueRemetLeFichierASaTaille)
{
    TBaseFichierEssai b;
    CreerBase(b);
    TNetFichier* fichier = b.Net->GetNetFichier(0);
    TFluxDefaillant flux;
    flux.SetDonnees(QByteArray("contenu"));
    flux.FBudget = 5;
    Possede<TFichierReseau> reel = fichier->SetFichier(FairePossede<TFichierReseau>(&flux, false, nullptr));
    Possede<TCommandeModification> commande =
        Creer<TCommandeModificationArticle>(b.Net->GetNetTable(0), TypeNetCommande::M, 1u, nullptr);
    EXPECT_THROW((void)fichier->EcrireCommandes({commande.get()}), EExceptionEcritureFichier);
    EXPECT_EQ(flux.Donnees(), QByteArray("contenu"));
    EXPECT_TRUE(fichier->NecessiteFlush());
    EXPECT_EQ(fichier->GetFichier()->Formatter()->GetStream(), &flux); // the file object is back
    flux.FBudget = 1 << 20;
    EXPECT_FALSE(fichier->EcrireCommandes({commande.get()}));
    EXPECT_TRUE(flux.Donnees().startsWith(QByteArray("contenu\x04\x00\x00\x00" "CMDS", 15)));
    fichier->SetFichier(std::move(reel)).reset();
}

// A failure deep in an article stops the opening: the caller gets it once, raised by the file
// under its own context alone, as the error made where the reading broke.
TEST_F(MonoFichier, EchecDansUnArticleRemonteUneSeuleFoisAvecSonMessage)
{
    {
        TBaseFichierEssai b;
        CreerBase(b);
    }
    QByteArray octets = LireFichierEssai(Chemin());
    const qsizetype canary = octets.indexOf(QByteArray("ArTi")); // before the first article
    ASSERT_GT(canary, 0);
    octets[canary] = 'x';
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    TBaseFichierEssai relue;
    try {
        (void)relue.Ouvrir(Chemin(), TypeModeOuvertureFichier::GOF_LectureSeule);
        ADD_FAILURE() << "la base a été ouverte";
    } catch (const EExceptionLectureFichier& e) {
        IPtr<IErreur> erreur = Supports<IErreur>(const_cast<EExceptionLectureFichier&>(e).GetResultat().get());
        ASSERT_TRUE(erreur);
        EXPECT_EQ(e.Message(), QString(base::MsgErreurLectureFichier).replace(QStringLiteral("%s"), Chemin()));
        const IResultats fils = erreur->Fils();
        ASSERT_EQ(fils.size(), 1) << MessageErreurComplet(erreur.get(), "\n").toStdString();
        EXPECT_TRUE(fils.first()->GetStrMessage().endsWith(QString(base::MsgCanaryArticle).mid(2)))
            << fils.first()->GetStrMessage().toStdString();
        EXPECT_EQ(fils.first()->NombreFils(), 0); // not wrapped again on the way up
    }
}

// A failure answered by a data item's reading step (a table whose header's ident counter is
// below its articles' idents warns) reaches the opener's caller once, under the file and the
// data item, with its own message, neither copied into a wrapper nor turned into an exception on
// the way.
TEST_F(MonoFichier, ErreurDUneEtapeDeLectureRemonteUneSeuleFoisALOuvreur)
{
    QByteArray octets = LireFichierEssai(CheminDonneesEssai(QStringLiteral("base_essai.orv")));
    const qsizetype p = octets.indexOf(QByteArray("TNetMatiereEssai")) + 16 + 4;
    octets[p] = 1; // the header's counter says 1, the articles go up to 2
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    TBaseFichierEssai relue;
    IPtr<IErreur> erreur;
    EXPECT_NO_THROW(erreur = relue.Ouvrir(Chemin(), TypeModeOuvertureFichier::GOF_LectureSeule));
    ASSERT_TRUE(erreur);
    const QString propre = QStringLiteral("LireArticle MATIERE : Désynchronisation compteur ident");
    IResultats tous = erreur->Descendants();
    tous.prepend(IPtr<IResultat>(erreur.get()));
    int32_t occurrences = 0;
    IPtr<IResultat> feuille;
    for (const IPtr<IResultat>& r : tous) {
        occurrences += int32_t(r->GetStrMessage().count(QStringLiteral("Désynchronisation compteur ident")));
        if (r->GetStrMessage().startsWith(propre))
            feuille = r;
    }
    const QString arbre = MessageErreurComplet(erreur.get(), QStringLiteral("\n"));
    EXPECT_EQ(occurrences, 1) << arbre.toStdString();
    ASSERT_TRUE(feuille) << arbre.toStdString();
    EXPECT_EQ(feuille->NombreFils(), 0) << arbre.toStdString();
    EXPECT_TRUE(arbre.contains(QStringLiteral("NetDonnee MATIERE"))) << arbre.toStdString();
    EXPECT_EQ(relue.Matieres().size(), 2);
}

// Replay does not go through the checked operations: broken references are reported once the
// base is read.
TEST_F(MonoFichier, ReferencesRompuesSignaleesApresLecture)
{
    TBaseFichierEssai b;
    CreerBase(b);
    auto* netMatieres = dynamic_cast<TNetXi*>(b.Net->ChercherNetDonnee(QStringLiteral("MATIERE")));
    ASSERT_TRUE(netMatieres);
    // The stored table deletes without looking at who refers to the subject (room B12 does).
    EXPECT_FALSE(netMatieres->DetruireArticle(2));
    TBaseFichierEssai relue;
    IPtr<IErreur> e = relue.Ouvrir(Chemin(), TypeModeOuvertureFichier::GOF_LectureSeule);
    ASSERT_TRUE(e);
    const QString texte = MessageErreurComplet(e.get(), "\n");
    EXPECT_TRUE(texte.contains(QStringLiteral("Références rompues dans la table SALLE"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Article 1 (ident 1)"))) << texte.toStdString();
    EXPECT_EQ(relue.Salles(), QStringList{"1:B12:2"}); // reported, not dropped
}

TEST_F(MonoFichier, IdentLuAuDelaDuCompteur)
{
    QByteArray o = LireFichierEssai(CheminDonneesEssai(QStringLiteral("base_essai.orv")));
    const qsizetype p = o.indexOf(QByteArray("TNetMatiereEssai")) + 16 + 4;
    o[p] = 1; // the header's counter says 1, the articles go up to 2
    TBaseFichierEssai b;
    IPtr<IErreur> e = b.LireImage(o);
    ASSERT_TRUE(e);
    EXPECT_TRUE(MessageErreurComplet(e.get(), "\n").contains(QStringLiteral("LireArticle MATIERE : Désynchronisation compteur ident")));
    EXPECT_EQ(b.BaseXi->Matieres->CompteurIdent(), 2u);
    b.Net->SetSauverModifications(false);
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    EXPECT_EQ(b.Matieres().last(), QStringLiteral("3:Physique:60"));
}

TEST_F(MonoFichier, CreationRefuseeParUnIndexUnique)
{
    TBaseFichierEssai b;
    CreerBase(b);
    const int64_t initiale = Taille();
    try {
        b.CreerMatiere(QStringLiteral("maths"), 1);
        ADD_FAILURE() << "doublon accepté";
    } catch (const EResultatAnnulation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cet article existe déjà: [Libelle] (MATIERE)"));
    }
    EXPECT_EQ(b.BaseXi->Matieres->CompteurIdent(), 2u);
    EXPECT_EQ(Taille(), initiale);
}

// Every stored change is published before and after; a simulation publishes and writes nothing.
TEST_F(MonoFichier, PublicationEtSimulation)
{
    struct TAbonne
    {
        // The topic below the subscription's node; for an "after" notice, the pair it carries.
        void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg)
        {
            Recus.append(AEvenement.join(QLatin1Char('/')));
            if (AEvenement.first().startsWith(QStringLiteral("Apres"))) {
                const auto* paire = static_cast<const int32_t*>(AArg);
                Paires.append(QStringLiteral("%1,%2").arg(paire[0]).arg(paire[1]));
            }
        }
        QStringList Recus;
        QStringList Paires;
    } abonne;
    TBaseFichierEssai b;
    CreerBase(b);
    TPublisherBaseXi* p = b.BaseXi->Publisher();
    ASSERT_TRUE(p->AbonnerXiCS(TypeCallbackNotification::De<&TAbonne::Recevoir>(&abonne), b.BaseXi->Salles,
                               TypeOperation::cNotifGenerique, 0));
    const uint32_t n = b.CreerSalle(QStringLiteral("C3"), 1);
    TypeSalleEssai s{};
    b.BaseXi->Salles->TryGet(n, s);
    s.Nom = QStringLiteral("C4");
    b.BaseXi->Salles->ModifierCS(n, s);
    b.BaseXi->Salles->DetruireCS(n);
    const auto topic = [&](TypeOperation AOp, uint32_t AArticle) {
        return TPublisherBaseXi::Evenement(b.BaseXi->Salles, AOp, AArticle).mid(2).join(QLatin1Char('/'));
    };
    EXPECT_EQ(abonne.Recus, (QStringList{topic(TypeOperation::cNotifAvantCreation, 0), topic(TypeOperation::cNotifApresCreation, n),
                                         topic(TypeOperation::cNotifAvantModification, n), topic(TypeOperation::cNotifApresModification, n),
                                         topic(TypeOperation::cNotifAvantSuppression, n), topic(TypeOperation::cNotifApresSuppression, 0)}));
    // After a change: the pair (0, number), the deletion's too.
    const QString p0n = QStringLiteral("0,%1").arg(n);
    EXPECT_EQ(abonne.Paires, (QStringList{p0n, p0n, p0n}));
    EXPECT_EQ(NombreCommandes(), 3);

    abonne.Recus.clear();
    IPtr<ITransactionBase> simulation = b.Net->CreerTransaction(true);
    EXPECT_TRUE(b.Net->EnSimulation());
    EXPECT_EQ(b.Net->VerrousServicesLocaux(), 1);
    IPtr<ITransactionBase> enfant = simulation->CreerSousTransaction();
    EXPECT_TRUE(enfant->GetPourSimulation());
    EXPECT_EQ(b.Net->VerrousServicesLocaux(), 2);
    b.CreerSalle(QStringLiteral("D1"), 0);
    b.BaseXi->ParamA->SetDuree(99);
    EXPECT_EQ(dynamic_cast<TNetTransaction*>(enfant.get())->NombreCommandes(), 0);
    enfant->Commit();
    EXPECT_EQ(b.Net->VerrousServicesLocaux(), 1);
    b.Net->RollbackSiSimulation();
    EXPECT_FALSE(b.Net->EnSimulation());
    EXPECT_EQ(b.Net->VerrousServicesLocaux(), 0);
    EXPECT_TRUE(abonne.Recus.isEmpty());
    EXPECT_EQ(NombreCommandes(), 3);
    EXPECT_EQ(b.BaseXi->ParamA->Duree, 55);
    EXPECT_EQ(b.Salles(), QStringList{"1:B12:2"});
    // Outside a simulation it does nothing.
    b.Net->RollbackSiSimulation();
    EXPECT_FALSE(b.Net->GetTransactionCourante());
}

// The forgotten transactions of a server processing are undone at its end.
TEST_F(MonoFichier, FinDeTraitementServeurAnnuleLesTransactionsOubliees)
{
    TBaseFichierEssai b;
    CreerBase(b);
    ASSERT_TRUE(b.Net->CommencerTraitementServeur());
    EXPECT_FALSE(b.Net->CommencerTraitementServeur());
    IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    IPtr<ITransactionBase> enfant = t->CreerSousTransaction();
    b.CreerMatiere(QStringLiteral("Chimie"), 60);
    b.Net->TerminerTraitementServeur();
    EXPECT_FALSE(b.Net->GetTransactionCourante());
    EXPECT_FALSE(b.Net->TraitementEnCours());
    EXPECT_EQ(b.Matieres().size(), 2);
    EXPECT_EQ(NombreCommandes(), 0);
}

// The article format flags follow the application code and the version read.
TEST_F(MonoFichier, DrapeauxDArticleParProduitEtVersion)
{
    struct TCas
    {
        TypeProduitSarvex Produit;
        TypeVersion Version;
        bool Canary, Contigus, Trou;
    };
    const std::vector<TCas> cas = {
        {TypeProduitSarvex::PSX_OV, TypeVersion::FaireVersion(8, 0, 2, 0), true, true, false},
        {TypeProduitSarvex::PSX_OV, TypeVersion::FaireVersion(8, 0, 1, 9), false, true, false},
        {TypeProduitSarvex::PSX_OV, TypeVersion::FaireVersion(7, 9, 0, 0), false, false, true},
        {TypeProduitSarvex::PSX_BRUMEX, TypeVersion::FaireVersion(1, 0, 0, 0), true, true, false},
        {TypeProduitSarvex::PSX_OZM, TypeVersion::FaireVersion(15, 2, 0, 0), false, true, true},
        {TypeProduitSarvex::PSX_OZM, TypeVersion::FaireVersion(16, 0, 0, 0), true, true, false},
        {TypeProduitSarvex::PSX_LUMEREL, TypeVersion::FaireVersion(11, 5, 0, 0), true, true, true},
        {TypeProduitSarvex::PSX_LUMEREL, TypeVersion::FaireVersion(10, 0, 0, 0), false, false, true},
        {TypeProduitSarvex::PSX_NONASSIGNE, TypeVersion::FaireVersion(8, 0, 0, 0), true, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Version.EnChaine(false, 4, QString()).toStdString() + " produit " + std::to_string(int(c.Produit)));
        TBaseFichierEssai b;
        b.Net->SetProduitLu(c.Produit);
        b.Net->SetVersion(c.Version, true);
        auto* table = dynamic_cast<TNetXi*>(b.Net->ChercherNetDonnee(QStringLiteral("MATIERE")));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->InfosArticle().GestionCanaryArticle, c.Canary);
        EXPECT_EQ(table->InfosArticle().ChampsContigus, c.Contigus);
        EXPECT_EQ(table->InfosArticle().PeutEtreUnTrou, c.Trou);
        EXPECT_FALSE(table->InfosArticle().SerialisationManuelle);
    }
}

// The version field of a base read chooses its layouts: the test base reads those that keep the
// record's fields one by one, and refuses the raw layout of the versions before 8.0 (its records
// hold strings, which raw bytes from a file must never become) with an error, never a crash.
TEST_F(MonoFichier, VersionsAnciennesLuesOuRefuseesParLaBaseDEssai)
{
    QByteArray image;
    {
        TBaseFichierEssai b;
        b.Initialiser();
        b.CreerMatiere(QStringLiteral("Français"), 120);
        image = b.Image();
    }
    const struct
    {
        uint32_t Version[4];
        bool Lue;
    } cas[] = {
        {{1, 0, 0, 0}, false}, {{5, 0, 0, 0}, false}, {{7, 9, 0, 0}, false},
        {{8, 0, 2, 0}, true},  {{9, 0, 0, 0}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Version[0] << "." << c.Version[1] << "." << c.Version[2]);
        QByteArray octets = image;
        // The four numbers of the version after the application's name in the file header.
        std::memcpy(octets.data() + 260, c.Version, sizeof(c.Version));
        TBaseFichierEssai relue;
        relue.Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        QString refus;
        try {
            if (IPtr<IErreur> e = relue.LireImage(octets))
                refus = MessageErreurComplet(e.get(), QStringLiteral("\n"));
        } catch (const Exception& ex) {
            refus = ex.Message();
        }
        if (c.Lue) {
            EXPECT_TRUE(refus.isEmpty()) << refus.toStdString();
            EXPECT_EQ(relue.Matieres(), QStringList{"1:Français:120"});
        } else {
            EXPECT_FALSE(refus.isEmpty());
            EXPECT_TRUE(relue.Matieres().isEmpty());
        }
    }
}

// A flush that fails (the file's handle now leads to a device that cannot be flushed): the base
// stays open with its changes, is modified, and asks to be saved.
TEST_F(MonoFichier, EchecDuFlushGardeLaBaseOuverte)
{
    TBaseFichierEssai b;
    CreerBase(b);
    ASSERT_TRUE(RendreLeFichierImpossibleAVider(Chemin()));

    // At the end of a server processing.
    ASSERT_TRUE(b.Net->CommencerTraitementServeur());
    Possede<TCommandeModification> commande =
        Creer<TCommandeModificationArticle>(b.Net->GetNetTable(0), TypeNetCommande::M, 1u, nullptr);
    (void)b.Net->GetNetFichier(0)->EcrireCommandes({commande.get()});
    EXPECT_TRUE(b.Net->GetNetFichier(0)->NecessiteFlush());
    try {
        b.Net->TerminerTraitementServeur();
        ADD_FAILURE() << "l'échec du vidage n'a pas été signalé";
    } catch (const EExceptionEcritureFichier& ex) {
        EXPECT_TRUE(ex.Message().contains(QFileInfo(Chemin()).fileName())) << ex.Message().toStdString();
    }
    EXPECT_TRUE(b.Net->GetEstChargee());
    EXPECT_TRUE(b.Net->GetEstModifiee());
    EXPECT_EQ(b.Matieres().size(), 2);

    // At a commit (the journal is suspended already: nothing is tried).
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    EXPECT_EQ(b.Matieres().size(), 3);
    EXPECT_TRUE(b.Net->GetEcritureCompleteNecessaire());
}

TEST_F(MonoFichier, EchecDuFlushALaValidation)
{
    TBaseFichierEssai b;
    CreerBase(b);
    ASSERT_TRUE(RendreLeFichierImpossibleAVider(Chemin()));
    IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
    b.CreerMatiere(QStringLiteral("Physique"), 60);
    EXPECT_THROW(t->Commit(), EExceptionEcritureFichier);
    EXPECT_FALSE(b.Net->GetTransactionCourante());
    EXPECT_EQ(b.Matieres().size(), 3); // committed in memory
    EXPECT_TRUE(b.Net->GetEcritureCompleteNecessaire());
    // Saved whole under another name, the base is complete there.
    b.Net->GetNetFichier(0)->FermerFichier();
    const QString autre = FDir.filePath(QStringLiteral("secours.orv"));
    ASSERT_TRUE(b.Net->SetNomBase(autre, false));
    (void)b.Net->GetNetFichier(0)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture);
    ASSERT_FALSE(b.Net->EcrireBase(nullptr));
    EXPECT_FALSE(b.Net->GetEstModifiee());
    TBaseFichierEssai relue;
    ASSERT_FALSE(relue.Ouvrir(autre, TypeModeOuvertureFichier::GOF_LectureSeule));
    EXPECT_EQ(relue.Matieres().size(), 3);
}

TEST_F(MonoFichier, FichierPhysiqueNomsEtCopies)
{
    TBaseFichierEssai b;
    CreerBase(b);
    TNetFichier* f = b.Net->GetNetFichier(0);
    EXPECT_TRUE(f->LeFichierExiste());
    EXPECT_EQ(f->GetTailleFichier(), Taille());
    EXPECT_EQ(f->GetTailleEntete(), 320);
    // A copy takes this file's suffix when asked, whatever the extension given.
    ASSERT_FALSE(f->CopierFichier(FDir.filePath(QStringLiteral("copie.bak")), false, true));
    EXPECT_EQ(LireFichierEssai(FDir.filePath(QStringLiteral("copie.orv"))), LireFichierEssai(Chemin()));
    ASSERT_FALSE(f->CopierFichier(FDir.filePath(QStringLiteral("copie2.bak")), true, false));
    EXPECT_EQ(LireFichierEssai(FDir.filePath(QStringLiteral("copie2.bak"))), LireFichierEssai(Chemin()));
    EXPECT_TRUE(f->CopierFichier(FDir.filePath(QStringLiteral("absent/copie.orv")), false, false));
    // The probe leaves the target as it is.
    EXPECT_FALSE(f->CopierFichierPossible(FDir.filePath(QStringLiteral("copie2.bak")), false));
    EXPECT_EQ(LireFichierEssai(FDir.filePath(QStringLiteral("copie2.bak"))), LireFichierEssai(Chemin()));
    // The file written into a formatter as one stream.
    TBinaryFormatter cible(TEncodage::UTF8(), true);
    f->SerialiserFichier(&cible);
    EXPECT_EQ(static_cast<TMemoryStream*>(cible.GetStream())->Donnees().mid(4), LireFichierEssai(Chemin()));
    // A name without extension keeps the suffix; one with an extension gives it when asked.
    TNetFichier seul(b.Net.get(), nullptr, QStringLiteral(".orv"));
    ASSERT_FALSE(seul.SetNomFichier(QStringLiteral("/x/base"), true));
    EXPECT_EQ(seul.GetNomFichier(), QStringLiteral("/x/base.orv"));
    ASSERT_FALSE(seul.SetNomFichier(QStringLiteral("/x.d/base.old"), true));
    EXPECT_EQ(seul.GetSuffixe(), QStringLiteral(".old"));
    seul.SetSuffixe(QStringLiteral(".orv"));
    EXPECT_EQ(seul.GetNomFichier(), QStringLiteral("/x.d/base.orv"));
    EXPECT_TRUE(seul.OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, false)); // no such file
    EXPECT_TRUE(seul.SupprimerFichier());
}

// A file not yet of the base's version is left unread, with an error; a file that fails to read
// stays open and readable.
TEST_F(MonoFichier, FichierALireOuNonEtFichierGardeApresUnEchec)
{
    TBaseFichierEssai b;
    CreerBase(b);
    TNetFichier* f = b.Net->GetNetFichier(0);
    f->SetVersionCreation(10, 0, 0, 0);
    IPtr<IErreur> e = f->Lire(nullptr, nullptr, nullptr);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Le fichier %1 n'est pas à lire dans la version 9.0.0.0").arg(Chemin()));
    f->SetVersionCreation(0, 0, 0, 0);

    // The last section short of two bytes.
    QByteArray octets = LireFichierEssai(Chemin());
    octets.chop(2);
    b.Net->GetNetFichier(0)->FermerFichier();
    QFile tronque(Chemin());
    ASSERT_TRUE(tronque.open(QIODevice::ReadWrite));
    tronque.resize(octets.size());
    tronque.close();
    TBaseFichierEssai relue;
    relue.Net->SetNomBase(Chemin(), false);
    ASSERT_FALSE(relue.Net->GetNetFichier(0)->OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, false));
    EXPECT_THROW((void)relue.Net->LireBase(nullptr), EExceptionLectureFichier);
    EXPECT_TRUE(relue.Net->GetNetFichier(0)->EstOuvert());
    EXPECT_FALSE(relue.Net->EtatActif(TypeEtatBase::ebEnChargement));
    EXPECT_EQ(relue.Net->GetNetFichier(0)->GetTailleFichier(), octets.size());
}

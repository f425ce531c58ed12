// The external files service over a small in-memory base with transactions and a temporary
// base folder: files and rows kept in step, the previous content staged once per save and put
// back by an abandon, deletions that keep the row when the file stays, paths kept in the
// base's folder.

#include "domain/fichierexterne/ServiceFichierExterne.h"

#include "data/base/ResultatsBase.h"
#include "data/testing/BaseXiEssai.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/PetitDisqueEssai.h"
#include "values/types/DescripteurType.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "domain/fichierexterne/Module.h"
#include "runtime/testing/TraductionsEssai.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

using C = TypeCompteRenduActionFichierExterne;
using test::CompteRenduLeve;
using test::FluxDe;
using test::TDossierBaseEssai;

// Rows that use an external file (as attached documents do): a used file cannot lose its row.
struct TypeUsageFichierEssai
{
    uint32_t Ident = 0;
    uint32_t NumeroFichierExterne = 0;

    // The descriptor is a function-local static, built on the first call and shared by later ones,
    // so the returned pointer stays valid for as long as the tests run.
    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeUsageFichierEssai, 8, ORV_CHAMP(TypeUsageFichierEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeUsageFichierEssai, NumeroFichierExterne, TypeInfoCardinal()));
        return &ti;
    }
};

// Declares NumeroFichierExterne as a reference to the files table.
// UneLigneQuiNePeutPartirGardeSonFichier relies on that reference: the files table then refuses to
// delete a row that a usage row still names.
class TXiUsageFichierEssai : public TXiClientServeur<TypeUsageFichierEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiUsageFichierEssai, TXiClientServeur<TypeUsageFichierEssai>)
    void InitialiserReferencement() override { DeclarerReference(QStringLiteral("NumeroFichierExterne"), Fichiers, false); }
    // Null until InstancierTables sets it. InitialiserReferencement passes this pointer to
    // DeclarerReference, so it has to be assigned before the references are declared.
    TXiFichierExterne* Fichiers = nullptr;
};

class TBaseFichiersExternesEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;
    TXiFichierExterne* Fichiers = nullptr;
    TXiUsageFichierEssai* Usages = nullptr;

protected:
    // Adds both tables before linking them, since the usage table needs the address of the files
    // table.
    void InstancierTables() override
    {
        Fichiers = AjouterTable(FairePossede<TXiFichierExterne>());
        Usages = AjouterTable(FairePossede<TXiUsageFichierEssai>());
        Usages->Fichiers = Fichiers;
        // Each table gets its own TPersistanceBidonPourIdentsAuto, built over that table. The loop
        // counts with NombreTables(), so it must come after the AjouterTable calls or the tables
        // would be passed over.
        for (int32_t i = 0; i < NombreTables(); ++i)
            Table(i)->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(Table(i)));
    }
};

// Stands for the base's control interface with a plain flag, so a test chooses whether the base
// saves each change at once or keeps its changes until a save.
class TControleBaseEssai : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return Sauver; }
    void SetSauverModifications(bool AValeur) override { Sauver = AValeur; }
    // False by default, the mode in which the service stages previous contents. Tests of staging
    // and RollBack depend on this default; RienNEstDeposeQuandLaBaseSauveAussitot switches it.
    bool Sauver = false;
};

// Wires one service to a fresh base, transaction object and temporary folder for each test. The
// service is reached only through its interface, while the rows are read directly from the table,
// so the tests check results independently of the service's own answers.
class ServiceFichierExterne : public ::testing::Test
{
protected:
    // The order matters: the transaction object is built over the base, the folder is configured
    // on a table the base has created, and the service receives pointers to the base and its
    // table, so it comes last.
    void SetUp() override
    {
        InitialiserModule_domain_fichierexterne();
        FBase = TBaseXi::CreerBase<TBaseFichiersExternesEssai>(0u);
        FTrans = IPtr<test::TBaseTransEssai>(CreerPartage<test::TBaseTransEssai>(FBase.get()));
        TSetupBaseXi::SetBaseTrans(FBase.get(), IPtr<IBaseTrans>(FTrans.get()));
        FDossier.Configurer(*FBase->Fichiers, FBase.get());
        // The service enters this list when constructed and the list keeps it, which is why the
        // counted pointer returned by CreerPartage on the next line can be dropped.
        FListe = FairePossede<TListeProxiesServicesInvocables>();
        (void)CreerPartage<TServiceFichierExterne>(FListe.get(), FBase.get(), &FControle, FBase->Fichiers);
        FService = FListe->DonnerInterface<IServiceFichierExterne>();
        ASSERT_TRUE(FService);
    }
    // Releases in the reverse order of SetUp. The service holds a plain pointer to a table of the
    // base, so its interface and the list go first; the transaction object is detached from the
    // base before it is released, and the base goes last.
    void TearDown() override
    {
        FService = nullptr;
        FListe.reset();
        TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr);
        FTrans = nullptr;
        FBase.reset();
    }

    // Returns the number of the new row. The stream is a temporary that lives until the end of the
    // full expression, so its raw pointer is valid for the whole call. When the service raises,
    // the exception passes through and no number is returned.
    uint32_t Creer(uint32_t AGenre, const QString& ARelatif, const QByteArray& AOctets)
    {
        uint32_t n = 0;
        FService->CreerFichier(ARelatif, AGenre, FluxDe(AOctets).get(), n);
        return n;
    }
    // Passing false changes the file and its row together, which also stages the previous content.
    // Tests that want the physical file alone call the service directly with true.
    void Modifier(uint32_t ANumero, const QByteArray& AOctets)
    {
        FService->ModifierFichier(ANumero, FluxDe(AOctets).get(), false);
    }
    TXiFichierExterne& Table() const { return *FBase->Fichiers; }
    // The path is spelled out here instead of being asked from the service, so a change of the
    // staging folder's name or place makes the tests fail.
    QString Depot() const { return FDossier.Racine() + QStringLiteral("/_SysTransaction"); }
    // QDir::System adds entries that QDir::Files alone leaves out, such as dangling links on Unix.
    // A folder that does not exist gives an empty list, so callers need not check for it first.
    QStringList CopiesDeposees() const { return QDir(Depot()).entryList(QDir::Files | QDir::System); }
    // Checked after successes and refusals alike: an operation that raises must still close the
    // transaction it opened, or the next one would run inside it.
    bool TransactionOuverte() const { return FTrans->GetTransactionCourante() != nullptr; }

    test::TTraductionsEssai FTraductions;
    TDossierBaseEssai FDossier;
    // Passed to the service by address and not counted there, so it must outlive the service;
    // being a fixture member, it lasts until after TearDown has released the list.
    TControleBaseEssai FControle;
    Possede<TBaseFichiersExternesEssai> FBase;
    IPtr<test::TBaseTransEssai> FTrans;
    Possede<TListeProxiesServicesInvocables> FListe;
    IPtr<IServiceFichierExterne> FService;
};

TEST_F(ServiceFichierExterne, CreerFichierEcritLeFichierEtSaLigne)
{
    // The backslash in the relative name separates folders. Kind 2 lives in "Lettres types", so
    // the file lands in "Lettres types/modeles/absence.rtf" while the row keeps the name as given.
    const uint32_t n = Creer(2, QStringLiteral("modeles\\absence.rtf"), "abc");
    ASSERT_NE(n, 0u);
    const TypeFichierExterne f = Table().Get(n);
    EXPECT_EQ(f.Genre, 2u);
    EXPECT_EQ(f.CheminRelatif, QStringLiteral("modeles\\absence.rtf"));
    EXPECT_EQ(f.Taille, 3);
    // The MD5 of the three bytes "abc", written as uppercase hexadecimal; a change to lowercase
    // would break the comparison with stored rows.
    EXPECT_EQ(f.Checksum, QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(TDossierBaseEssai::Lire(FDossier.Racine() + QStringLiteral("/Lettres types/modeles/absence.rtf")),
              QByteArrayLiteral("abc"));
    EXPECT_FALSE(TransactionOuverte());
    EXPECT_TRUE(CopiesDeposees().isEmpty()) << "a new file has no previous content";

    // The same kind and path again: the row is refused, the file keeps its content.
    EXPECT_ANY_THROW(Creer(2, QStringLiteral("MODELES\\absence.rtf"), "xyz"));
    // The second name differs from the first only in letter case and still counts as the same
    // path. One row remains, and its file is read through the row to show that "xyz" did not
    // replace "abc".
    EXPECT_EQ(Table().NombreArticles(), 1u);
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("abc"));
    EXPECT_FALSE(TransactionOuverte());
}

TEST_F(ServiceFichierExterne, RollBackRemetLeContenuDeLaDerniereSauvegarde)
{
    const uint32_t n = Creer(4, QStringLiteral("Annuel.mimp"), "version sauvee");
    // The staged copy is named by Ident, not by the row number that the service's methods take, so
    // it is read from the row.
    const uint32_t ident = Table().Get(n).Ident;
    FService->SupprimerRollBackInformations(); // the base is saved

    Modifier(n, "premiere modification");
    Modifier(n, "seconde modification");
    // Two changes leave a single copy. The second change finds one already staged and must not
    // replace it, otherwise an abandon would return to "premiere modification" instead of the
    // saved content.
    EXPECT_EQ(CopiesDeposees(), QStringList{QString::number(ident)});
    EXPECT_EQ(TDossierBaseEssai::Lire(Depot() + QLatin1Char('/') + QString::number(ident)),
              QByteArrayLiteral("version sauvee"));
    // The row follows the current content, not the staged one: "seconde modification" is 20 bytes,
    // against 14 for "version sauvee".
    EXPECT_EQ(Table().Get(n).Taille, 20);

    FService->RollBack();
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("version sauvee"));
    EXPECT_TRUE(CopiesDeposees().isEmpty());

    // After a save the copies are forgotten: the next change stages the saved content again.
    Modifier(n, "troisieme");
    FService->SupprimerRollBackInformations();
    EXPECT_TRUE(CopiesDeposees().isEmpty());
    // With no copy staged, the abandon has nothing to write back, so the file keeps "troisieme",
    // which now counts as saved.
    FService->RollBack();
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("troisieme"));
}

TEST_F(ServiceFichierExterne, RienNEstDeposeQuandLaBaseSauveAussitot)
{
    // Set after SetUp has built the service, so the test also requires the flag to be read at the
    // time of a change and not remembered from construction.
    FControle.Sauver = true;
    const uint32_t n = Creer(2, QStringLiteral("a.rtf"), "un");
    Modifier(n, "deux");
    FService->ModifierNomFichier(n, QStringLiteral("b.rtf"));
    FService->SupprimerFichier(n, false);
    // Creation, change, renaming and deletion have all run. Checking the folder itself is stricter
    // than checking for copies: it must not even have been created.
    EXPECT_FALSE(QFileInfo::exists(Depot()));
}

TEST_F(ServiceFichierExterne, SupprimerFichierGardeLaLigneQuandLeFichierReste)
{
    const uint32_t accepte = Creer(3, QStringLiteral("lettre1.rtf"), "1");
    const uint32_t refuse = Creer(3, QStringLiteral("lettre2.rtf"), "2");
    const uint32_t present = Creer(3, QStringLiteral("lettre3.rtf"), "3");
    // These two files are removed directly on disk, behind the service's back, so their rows still
    // describe files that are gone.
    ASSERT_TRUE(QFile::remove(Table().CheminComplet(accepte)));
    ASSERT_TRUE(QFile::remove(Table().CheminComplet(refuse)));

    // A missing file accepted: the row goes, nothing raised.
    EXPECT_EQ(CompteRenduLeve([&] { FService->SupprimerFichier(accepte, true); }), C::CRFEX_OK);
    EXPECT_FALSE(Table().GetArticle(accepte));
    // Not accepted: the deletion is refused and the row stays.
    EXPECT_EQ(CompteRenduLeve([&] { FService->SupprimerFichier(refuse, false); }),
              C::CRFEX_ErreurSuppressionFichierPhysique);
    EXPECT_TRUE(Table().GetArticle(refuse));
    // A present file goes with its row; its content is staged for an abandon.
    FService->SupprimerFichier(present, false);
    EXPECT_FALSE(Table().GetArticle(present));
    EXPECT_FALSE(QFileInfo::exists(FDossier.Racine() + QStringLiteral("/Courriers envoyés/lettre3.rtf")));
    // Only lettre3 had content on disk to stage; the two missing files left no copy, hence one
    // entry for three deletion attempts.
    EXPECT_EQ(CopiesDeposees().size(), 1);
    EXPECT_FALSE(TransactionOuverte());

    // No row has number 99. Accepting an absent physical file does not excuse an absent row, and
    // this refusal is recognised by the interface its result supports, so the exception is caught
    // here instead of going through CompteRenduLeve.
    try {
        FService->SupprimerFichier(99, true);
        FAIL() << "a missing row is refused";
    } catch (EResultat& e) {
        EXPECT_TRUE(Supports<IBaseArticleInexistant>(e.GetResultat().get()));
    }
}

TEST_F(ServiceFichierExterne, UneLigneQuiNePeutPartirGardeSonFichier)
{
    const uint32_t n = Creer(1, QStringLiteral("1207\\cours.pdf"), "pdf");
    // Ident stays 0 and NumeroFichierExterne names the new file's row, which makes that row a used
    // one.
    TypeUsageFichierEssai usage{0, n};
    FBase->Usages->CreerCS(usage);
    EXPECT_ANY_THROW(FService->SupprimerFichier(n, false));
    EXPECT_TRUE(Table().GetArticle(n));
    // The row's refusal must find the file intact. Deleting the file first and learning of the
    // refusal afterwards would leave a row without its content.
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("pdf"));
    EXPECT_FALSE(TransactionOuverte());
}

TEST_F(ServiceFichierExterne, UneSuppressionRefuseeDansUneTransactionNeLaissePasDeLigneOrpheline)
{
    // The deletion of the row happens inside the operation's transaction: when the caller's
    // transaction is undone, the row comes back with the file it describes.
    const uint32_t n = Creer(3, QStringLiteral("lettre.rtf"), "contenu");
    // The caller's transaction surrounds the service's own work, so the row's deletion becomes
    // final only if this outer transaction does.
    const IPtr<ITransactionBase> t = FBase->CreerTransaction(false);
    FService->SupprimerFichier(n, false);
    EXPECT_FALSE(Table().GetArticle(n));
    t->Rollback();
    EXPECT_TRUE(Table().GetArticle(n));
    // Two separate undos are needed: t->Rollback() restores the row, then the service's RollBack()
    // restores the file. The order counts, because a staged copy carries only the row's ident and
    // the row is what gives the file's path.
    FService->RollBack();
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("contenu"));
}

TEST_F(ServiceFichierExterne, UnChangementQuiNePeutEtreMisDeCoteEstRefuse)
{
    const uint32_t n = Creer(2, QStringLiteral("a.rtf"), "avant");
    // The staging folder cannot be made: a file stands at its place.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(Depot(), "bouchon"));
    const TypeFichierExterne avant = Table().Get(n);
    // Change, renaming and deletion each need the previous content put aside first, so all three
    // must raise the same copy error before touching the file or the row.
    EXPECT_EQ(CompteRenduLeve([&] { Modifier(n, "apres"); }), C::CRFEX_ErreurCopieFlux);
    EXPECT_EQ(CompteRenduLeve([&] { FService->ModifierNomFichier(n, QStringLiteral("b.rtf")); }),
              C::CRFEX_ErreurCopieFlux);
    EXPECT_EQ(CompteRenduLeve([&] { FService->SupprimerFichier(n, false); }), C::CRFEX_ErreurCopieFlux);
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("avant"));
    EXPECT_EQ(Table().Get(n).CheminRelatif, avant.CheminRelatif);
    EXPECT_EQ(Table().Get(n).Checksum, avant.Checksum);
    EXPECT_FALSE(TransactionOuverte());
    // Only the physical file, as an abandon writes it, stages nothing and goes through.
    FService->ModifierFichier(n, FluxDe("restaure").get(), true);
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("restaure"));
    // The row still carries the checksum of "avant" although the file now holds "restaure": the
    // physical-only mode leaves the row as it was.
    EXPECT_EQ(Table().Get(n).Checksum, avant.Checksum);
}

// The kind's folder on a disk that refuses the new content's last bytes (a real small tmpfs):
// refused with "Disque plein", the earlier file byte for byte and no temporary beside it.
TEST_F(ServiceFichierExterne, UnDisquePleinGardeLeFichierPrecedent)
{
    const uint32_t n = Creer(2, QStringLiteral("a.rtf"), "avant");
    const QString chemin = Table().CheminComplet(n);
    // Mounting over the kind's folder hides the file just created there, which is why "avant" is
    // written again on the small disk below.
    test::TPetitDisqueEssai disque(QFileInfo(chemin).absolutePath(), 256 * 1024);
    // Mounting needs rights that a test machine may not grant; the test is then skipped, not
    // failed.
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(chemin, "avant"));
    disque.Remplir(QStringLiteral("remplissage"), 8192);
    QString message;
    try {
        // The new content is 40960 bytes, which an empty 256 KiB disk would hold; it fails because
        // of the filler. With true nothing is staged, so the error comes from writing the file
        // itself.
        FService->ModifierFichier(n, FluxDe(QByteArray(40 * 1024, 'n')).get(), true);
    } catch (const Exception& e) {
        message = e.Message();
    }
    // If nothing was raised, the message is still empty and this check fails, so the try block
    // needs no FAIL of its own.
    EXPECT_TRUE(message.contains(QStringLiteral("Disque plein : le fichier ") + chemin)) << message.toStdString();
    EXPECT_EQ(TDossierBaseEssai::Lire(chemin), QByteArrayLiteral("avant"));
    // The exact list matters: a temporary left behind by the failed write would show as a third
    // entry.
    EXPECT_EQ(disque.Entrees(), (QStringList{"a.rtf", "remplissage"}));
}

TEST_F(ServiceFichierExterne, RenommerDeplaceLeFichierEtLaLigne)
{
    const uint32_t n = Creer(1, QStringLiteral("1207\\cours.pdf"), "pdf");
    FService->ModifierNomFichier(n, QStringLiteral("1207\\cours1.pdf"));
    EXPECT_EQ(Table().Get(n).CheminRelatif, QStringLiteral("1207\\cours1.pdf"));
    EXPECT_EQ(TDossierBaseEssai::Lire(FDossier.Racine() + QStringLiteral("/Documents joints/1207/cours1.pdf")),
              QByteArrayLiteral("pdf"));
    EXPECT_FALSE(QFileInfo::exists(FDossier.Racine() + QStringLiteral("/Documents joints/1207/cours.pdf")));

    // The file is gone: the renaming fails and the row keeps its name.
    ASSERT_TRUE(QFile::remove(Table().CheminComplet(n)));
    // The row's name may change only if the file could be moved; otherwise the row would point to
    // a file that never existed under the new name.
    EXPECT_EQ(CompteRenduLeve([&] { FService->ModifierNomFichier(n, QStringLiteral("autre.pdf")); }),
              C::CRFEX_ErreurRenommageFichierPhysique);
    EXPECT_EQ(Table().Get(n).CheminRelatif, QStringLiteral("1207\\cours1.pdf"));
    EXPECT_FALSE(TransactionOuverte());
    // Called directly, the physical renaming reports a missing source by returning false, while
    // ModifierNomFichier turns the failure into an exception.
    EXPECT_FALSE(FService->RenommerFichierPhysique(QStringLiteral("absent.pdf"), QStringLiteral("x.pdf"), 1));
}

TEST_F(ServiceFichierExterne, EnregistrementsSansFichierEcrit)
{
    // Registering a file that is not on disk does nothing.
    uint32_t n = 7;
    FService->CreerEnregistrementFichier(QStringLiteral("absent.rtf"), 2, FluxDe("x").get(), n);
    // The number was preset to 7, so 0 here shows that the method clears its output even when it
    // registers nothing.
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(Table().NombreArticles(), 0u);

    ASSERT_TRUE(TDossierBaseEssai::Ecrire(FDossier.Racine() + QStringLiteral("/Lettres types/present.rtf"), "xy"));
    FService->CreerEnregistrementFichier(QStringLiteral("present.rtf"), 2, FluxDe("xy").get(), n);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Table().Get(n).Taille, 2);

    // Only the row is updated: it now records 3 bytes while the file on disk still holds the 2
    // bytes "xy".
    EXPECT_TRUE(FService->ModifierEnregistrement(n, FluxDe("xyz").get()));
    EXPECT_EQ(Table().Get(n).Taille, 3);
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(n)), QByteArrayLiteral("xy")) << "the file stays";
    // Clears the recorded size and checksum on the caller's word. The file is in fact still on
    // disk here, as the successful physical deletion just below shows.
    FService->GestionFichierPhysiqueAbsent(n);
    EXPECT_EQ(Table().Get(n).Taille, 0);
    EXPECT_TRUE(Table().Get(n).Checksum.isEmpty());
    EXPECT_TRUE(FService->SupprimerFichierPhysique(n));
    EXPECT_TRUE(Table().GetArticle(n));
    FService->SupprimerArticle(n);
    EXPECT_FALSE(Table().GetArticle(n));
    // Once the row is gone its file cannot be located: the physical deletion answers false,
    // whereas the two calls that need the row raise.
    EXPECT_FALSE(FService->SupprimerFichierPhysique(n));
    EXPECT_ANY_THROW(FService->SupprimerArticle(n));
    EXPECT_ANY_THROW(FService->ModifierEnregistrement(n, FluxDe("x").get()));
}

TEST_F(ServiceFichierExterne, AucunCheminNeSortDuDossierDeLaBase)
{
    // Names given to the service.
    for (const char* nom : {"..\\evade.txt", "a\\..\\..\\evade.txt", "\\tmp\\evade.txt", "C:\\evade.txt"}) {
        uint32_t n = 5;
        EXPECT_NE(CompteRenduLeve([&] { FService->CreerFichier(QString::fromUtf8(nom), 2, FluxDe("x").get(), n); }),
                  C::CRFEX_OK)
            << nom;
        // The number was preset to 5: a refused creation must not leave the caller with what looks
        // like a valid row number.
        EXPECT_EQ(n, 0u);
    }
    EXPECT_EQ(Table().NombreArticles(), 0u);
    EXPECT_FALSE(QFileInfo::exists(FDossier.Racine() + QStringLiteral("/evade.txt")));
    EXPECT_FALSE(QFileInfo::exists(FDossier.Dossier() + QStringLiteral("/evade.txt")));

    const uint32_t n = Creer(2, QStringLiteral("a.rtf"), "a");
    EXPECT_NE(CompteRenduLeve([&] { FService->ModifierNomFichier(n, QStringLiteral("..\\..\\evade.rtf")); }),
              C::CRFEX_OK);
    EXPECT_EQ(Table().Get(n).CheminRelatif, QStringLiteral("a.rtf"));
    EXPECT_FALSE(TransactionOuverte());

    // A row that came with the base and names a file outside: neither written nor deleted.
    const QString dehors = FDossier.Dossier() + QStringLiteral("/dehors.txt");
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(dehors, "a moi"));
    // Created through the table, which bypasses the service's check on names. From "Lettres types"
    // the two climbs reach the folder holding the root, where dehors.txt lies. Size and checksum
    // are correct (5 bytes), so the path is the only reason left to refuse.
    TypeFichierExterne hostile{0, 2, QStringLiteral("..\\..\\dehors.txt"), 5, CheckSumFichierExterne("a moi")};
    const uint32_t h = Table().CreerCS(hostile);
    EXPECT_NE(CompteRenduLeve([&] { FService->ModifierFichier(h, FluxDe("pirate").get(), true); }), C::CRFEX_OK);
    EXPECT_NE(CompteRenduLeve([&] { FService->SupprimerFichier(h, false); }), C::CRFEX_OK);
    EXPECT_FALSE(FService->SupprimerFichierPhysique(h));
    // A staged copy under its ident is not written there either.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(Depot() + QLatin1Char('/') + QString::number(Table().Get(h).Ident), "pirate"));
    // The abandon must pass over this copy without raising: an exception here would fail the test
    // before the outside file is read.
    FService->RollBack();
    EXPECT_EQ(TDossierBaseEssai::Lire(dehors), QByteArrayLiteral("a moi"));
    EXPECT_TRUE(Table().GetArticle(h));
}

TEST_F(ServiceFichierExterne, LeDossierDeDepotNePeutEtreUnLien)
{
    QTemporaryDir ailleurs;
    // The root must exist before a link can be placed in it, as no file has been created yet.
    ASSERT_TRUE(QDir().mkpath(FDossier.Racine()));
    ASSERT_TRUE(QFile::link(ailleurs.path(), Depot()));
    const uint32_t n = Creer(2, QStringLiteral("a.rtf"), "a");
    // The creation above passed because a new file has nothing to stage. The change needs the
    // staging folder, gets none because a link stands there, and is refused.
    EXPECT_EQ(CompteRenduLeve([&] { Modifier(n, "b"); }), C::CRFEX_ErreurCopieFlux);
    EXPECT_TRUE(QDir(ailleurs.path()).isEmpty());
    // The file bears a plain decimal name, as a staged copy would, so forgetting the copies
    // through the link would delete it.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(ailleurs.path() + QStringLiteral("/1"), "garde"));
    FService->SupprimerRollBackInformations();
    EXPECT_EQ(TDossierBaseEssai::Lire(ailleurs.path() + QStringLiteral("/1")), QByteArrayLiteral("garde"));
}

// A configuration whose kind G is kept in step and cleaned of obsolete files (and kind 3 kept in
// step only).
template <uint32_t G>
class TConfigurationNettoyageEssai : public TConfigurationFichierExterneOV
{
public:
    using TConfigurationFichierExterneOV::TConfigurationFichierExterneOV;

protected:
    // Kinds other than G and 3 keep the options they arrive with. When G is 3 the first branch
    // wins, and kind 3 is then cleaned as well.
    void ConfigurerGenre(TInfosGenreFichierExterne& AInfos) override
    {
        if (AInfos.Genre == G)
            AInfos.Options = {TypeOptionGenreFichierExterne::OGFEX_ASynchroniser,
                              TypeOptionGenreFichierExterne::OGFEX_SuppressionFichiersObsoletes};
        else if (AInfos.Genre == 3)
            AInfos.Options = {TypeOptionGenreFichierExterne::OGFEX_ASynchroniser};
    }
};

template <uint32_t G>
class TInstanciateurNettoyageEssai : public TInstanciateurConfigurationFichierExterne
{
public:
    using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
    // Each call makes a new configuration over the base that the instantiator was given.
    IPtr<IConfigurationFichierExterne> Instancier() override
    {
        return IPtr<IConfigurationFichierExterne>(CreerPartage<TConfigurationNettoyageEssai<G>>(FBaseXi));
    }
};

TEST_F(ServiceFichierExterne, SupprimerFichiersObsoletesNeTouchePasAuxFichiersListes)
{
    // The new instantiator is installed first and the configuration reset after it, so that the
    // table's options come from the test's configuration.
    Table().SetInstanciateurConfiguration(CreerPartage<TInstanciateurNettoyageEssai<2>>(FBase.get()));
    Table().ResetConfiguration(FDossier.NomBase());
    EXPECT_EQ(Table().GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser),
              (std::vector<uint32_t>{2, 3}));
    EXPECT_TRUE(Table().ExisteFichiersExternesASynchroniser());

    const uint32_t garde = Creer(2, QStringLiteral("sous\\garde.rtf"), "g");
    EXPECT_TRUE(Table().EstUnFichierExterneASynchroniser(garde));
    const QString lettres = FDossier.Racine() + QStringLiteral("/Lettres types");
    const QString courriers = FDossier.Racine() + QStringLiteral("/Courriers envoyés");
    QTemporaryDir ailleurs;
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(ailleurs.path() + QStringLiteral("/precieux.txt"), "p"));
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(lettres + QStringLiteral("/obsolete.rtf"), "o"));
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(lettres + QStringLiteral("/vide/aussi.rtf"), "o"));
    // The link leads to a folder outside the base. The cleaning must remove the link as an entry
    // and not walk through it, or precieux.txt would be deleted.
    ASSERT_TRUE(QFile::link(ailleurs.path(), lettres + QStringLiteral("/lien")));
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(courriers + QStringLiteral("/non liste.rtf"), "c"));

    FService->SupprimerFichiersObsoletes();
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(garde)), QByteArrayLiteral("g"));
    EXPECT_FALSE(QFileInfo::exists(lettres + QStringLiteral("/obsolete.rtf")));
    // "vide" held only an unlisted file, so once that file is deleted the empty folder goes too;
    // "sous" stays because it holds a listed one.
    EXPECT_FALSE(QFileInfo::exists(lettres + QStringLiteral("/vide")));
    EXPECT_FALSE(QFileInfo(lettres + QStringLiteral("/lien")).isSymLink()) << "the link itself is an unlisted entry";
    EXPECT_EQ(TDossierBaseEssai::Lire(ailleurs.path() + QStringLiteral("/precieux.txt")), QByteArrayLiteral("p"));
    EXPECT_TRUE(QFileInfo::exists(courriers + QStringLiteral("/non liste.rtf"))) << "kind 3 is not cleaned";
}

TEST_F(ServiceFichierExterne, LeNettoyageDeLaRacineLaisseLesAutresGenresEtLeDepot)
{
    // Kind 5 is stored at the root itself: cleaning it walks the root, where the other kinds'
    // folders and the staging folder lie.
    Table().SetInstanciateurConfiguration(CreerPartage<TInstanciateurNettoyageEssai<5>>(FBase.get()));
    Table().ResetConfiguration(FDossier.NomBase());
    const uint32_t listee = Creer(5, QStringLiteral("listee.txt"), "l");
    const uint32_t lettre = Creer(2, QStringLiteral("lettre.rtf"), "a");
    // This staged copy lies under the root being cleaned and no row lists its path, so only the
    // reserved folders protect it from being taken for an obsolete file.
    Modifier(lettre, "b"); // a copy staged under its ident
    ASSERT_EQ(CopiesDeposees().size(), 1);
    const QString racine = FDossier.Racine();
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(racine + QStringLiteral("/FormatImp/non liste.imp"), "f"));
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(racine + QStringLiteral("/orphelin.txt"), "o"));
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(racine + QStringLiteral("/divers/orphelin.txt"), "o"));
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(FDossier.Dossier() + QStringLiteral("/a cote.txt"), "u"));

    FService->SupprimerFichiersObsoletes();
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(listee)), QByteArrayLiteral("l"));
    EXPECT_FALSE(QFileInfo::exists(racine + QStringLiteral("/orphelin.txt")));
    EXPECT_FALSE(QFileInfo::exists(racine + QStringLiteral("/divers")));
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(lettre)), QByteArrayLiteral("b"));
    // No row lists this file either, but it lies in the folder of another kind, whose cleaning was
    // not requested.
    EXPECT_EQ(TDossierBaseEssai::Lire(racine + QStringLiteral("/FormatImp/non liste.imp")), QByteArrayLiteral("f"));
    EXPECT_EQ(CopiesDeposees().size(), 1) << "the staged copy stays";
    EXPECT_EQ(TDossierBaseEssai::Lire(FDossier.Dossier() + QStringLiteral("/a cote.txt")), QByteArrayLiteral("u"));
    // The abandon still finds the content of the last save.
    FService->RollBack();
    // Shows why the copy had to survive: had the cleaning removed it, the letter would still read
    // "b" after the abandon.
    EXPECT_EQ(TDossierBaseEssai::Lire(Table().CheminComplet(lettre)), QByteArrayLiteral("a"));
}

// Keeps the configuration set up by the fixture, without the cleaning instantiator. A file that no
// row lists must then survive, since obsolete files are removed only for kinds that carry the
// option.
TEST_F(ServiceFichierExterne, LeProduitNeNettoieRien)
{
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(FDossier.Racine() + QStringLiteral("/Lettres types/x.rtf"), "x"));
    FService->SupprimerFichiersObsoletes();
    EXPECT_TRUE(QFileInfo::exists(FDossier.Racine() + QStringLiteral("/Lettres types/x.rtf")));
}

} // namespace
} // namespace orv

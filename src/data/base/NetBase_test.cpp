/*
 * Exercises a database object bound to a small in-memory base: the stored tables a version brings,
 * the states and suffixes that reach tables and files, the changes that become commands, and the
 * way a transaction ends. The fixture builds a fresh pair at rank 0 for every test that uses it;
 * Charger then sets the writing version before marking the base loaded. Changes enter through the
 * in-memory tables and parameter blocks, and are observed through the stored table, the open
 * transaction's command count or a memory stream. The commit mode extension and the deletion hook
 * flag outlive a single base, so set-up and tear-down both reset them. The final test needs no
 * base and checks the result objects.
 */
#include "data/testing/BaseNetEssai.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/Stream.h"
#include "data/base/CommandeModificationArticle.h"
#include "data/base/ContexteSerialisationNetBase.h"
#include "data/base/InstanciateurBase.h"
#include "data/base/ModeCommit.h"
#include "data/reseau/Interlocuteur.h"
#include "data/reseau/ModesSerialisation.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A stored table that counts the states it is told of, and whose hook before a deletion may fail.
class TNetXiCompteurEtats : public TNetXiTransSansEntete
{
public:
    ORV_META_CLASSE(TNetXiCompteurEtats, TNetXiTransSansEntete)
    using TNetXiTransSansEntete::TNetXiTransSansEntete;

    // Counts whatever the state is, so a test that wants the effect of one activation compares
    // with a count taken just before it.
    void NotifierEntreeEtatBase(int32_t) override { ++Entrees; }
    void NotifierSortieEtatBase(int32_t) override { ++Sorties; }
    void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu) override
    {
        // The inherited hook runs first: the failure thrown below comes after its work, not in
        // place of it.
        TNetXiTransSansEntete::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
        if (ACommande == TypeNetCommande::S && EchecAvantSuppression)
            throw EInvalidOperation(QStringLiteral("crochet en échec"));
    }

    int32_t Entrees = 0;
    int32_t Sorties = 0;
    // Static because the tables are built by the base, not by the test, and are rebuilt when the
    // version changes; the flag therefore holds for every instance and must be put back to false
    // after use.
    static inline bool EchecAvantSuppression = false;
};

using TNetBaseEssaiTrans = TNetBaseEssai<TNetBaseTrans, TNetXiCompteurEtats>;

// The session of a base that records its modifications.
class TSessionEnregistreeEssai : public TNetSessionDeTravail
{
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool GererSessionModifiee() override { return true; }
    static Possede<TNetSessionDeTravail> Fabrique(TMulticastEventsManager* G, IControleBase* C, IInterface* A)
    {
        // Passed to the base's constructor as a plain function pointer; the caller owns the
        // session it returns.
        return Creer<TSessionEnregistreeEssai>(G, C, A);
    }
};

// A commit mode answering as told.
class TModeCommitEssai : public TObjetInterfacable, public virtual IModeCommit
{
public:
    // With true the base refuses to make commands, so NetModifierAutorise answers false.
    explicit TModeCommitEssai(bool ASansCommandes) : FSansCommandes(ASansCommandes) {}
    ORV_INTERFACES(TObjetInterfacable, IModeCommit)
    bool CommitSansCommandes() override { return FSansCommandes; }
    bool FSansCommandes;
};

// Supplementary data whose rollback fails.
class TInfosQuiEchouent : public TInfosTransactionSupplementaire
{
public:
    TInfosQuiEchouent() : TInfosTransactionSupplementaire(QStringLiteral("ECHEC")) {}
    // Throws in the middle of the transaction's rollback, which must nevertheless finish ending
    // the transaction.
    void Rollback() override { throw EInvalidOperation(QStringLiteral("annulation impossible")); }
};

class NetBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TNetXiCompteurEtats::EchecAvantSuppression = false;
        // With no commit mode registered a change still makes its command, so most tests need no
        // extension. One left by an earlier test could change that answer.
        TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
        FBaseXi = TBaseXi::CreerBase<TBaseXiEssaiNet>(0u);
        // Receives a raw pointer to the in-memory base: FBaseXi keeps the ownership and has to
        // outlive FNet.
        FNet = Creer<TNetBaseEssaiTrans>(0u, FBaseXi.get(), 0u, nullptr, nullptr, nullptr, nullptr,
                                         &TSessionEnregistreeEssai::Fabrique);
    }
    void TearDown() override
    {
        // FNet goes first because its destructor detaches itself from the in-memory base, which
        // must still exist at that moment.
        FNet.reset();
        FBaseXi.reset();
        TNetXiCompteurEtats::EchecAvantSuppression = false;
        TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    }
    // The base in memory at the writing version, loaded.
    void Charger()
    {
        // The version comes first because it creates the stored tables; the loaded state is what
        // then allows changes to make commands. With the version alone, a creation stays in memory
        // without a command.
        FNet->SetVersion(VersionEcritureEssai(), false);
        FNet->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    }
    TNetXiCompteurEtats* TableMatieres() const
    {
        // Null when the version has no such table. A version change that rebuilds the tables makes
        // an earlier result stale, so ask again after SetVersion instead of keeping the pointer.
        return dynamic_cast<TNetXiCompteurEtats*>(FNet->ChercherNetDonnee(QStringLiteral("MATIERE")));
    }
    uint32_t CreerMatiere(const QString& ALibelle)
    {
        // The value returned is the article number, to be passed to Get, ModifierCS, DetruireCS
        // and Existe. The ident is a separate matter: it is read from the article itself, as in
        // Get(n).ident.
        TypeMatiereEssai m{0, ALibelle, 1};
        return FBaseXi->Matieres->CreerCS(m);
    }
    int32_t CommandesDe(const IPtr<ITransactionBase>& ATransaction) const
    {
        // ITransactionBase is a virtual base of TNetTransaction, so static_cast cannot go down to
        // it. The transaction must be non-null and made by the database object.
        return dynamic_cast<TNetTransaction*>(ATransaction.get())->NombreCommandes();
    }

    // Declared before FNet so that, even without TearDown, the reverse order of destruction
    // removes the database object first.
    Possede<TBaseXiEssaiNet> FBaseXi;
    Possede<TNetBaseEssaiTrans> FNet;
};

} // namespace

TEST_F(NetBase, LaVersionDecideDesTablesStockees)
{
    // Before a version is set there is no stored table, whatever the in-memory base contains.
    EXPECT_EQ(FNet->GetNbNetTables(), 0);
    Charger();
    ASSERT_EQ(FNet->GetNbNetTables(), 2);
    EXPECT_EQ(FNet->GetNbNetDonnees(), 3); // PARAMBASE, MATIERE, SALLE
    EXPECT_EQ(FNet->GetNbNetFichiers(), 1);
    EXPECT_EQ(FNet->GetNetFichier(0)->GetNombreDonnees(), 3);
    TNetXi* matieres = TableMatieres();
    // The stored table is the persistence of the in-memory one: this link is how a change made in
    // memory reaches the database object.
    EXPECT_EQ(FBaseXi->Matieres->GetPersistance().get(), static_cast<IPersistanceXi*>(matieres));
    EXPECT_FALSE(FNet->EtatActif(TypeEtatBase::ebEnConversion));

    // The same version on three numbers keeps the tables.
    FNet->GenereIdentifiantBase();
    // Kept as a witness: it must survive a version that keeps the tables and differ after one that
    // rebuilds them.
    const QString identifiant = FNet->GetIdentifiantBase();
    FNet->SetVersion(TypeVersion::FaireVersion(9, 0, 0, 4), true);
    EXPECT_EQ(TableMatieres(), matieres);
    // The fourth number is recorded as read, although it plays no part in deciding whether to
    // rebuild.
    EXPECT_EQ(FNet->GetVersionLue(), TypeVersion::FaireVersion(9, 0, 0, 4));
    EXPECT_EQ(FNet->GetIdentifiantBase(), identifiant);

    // A later minor version rebuilds them and gives the base a new identifier; an older version
    // than the writing one puts the base in conversion.
    FNet->SetVersion(TypeVersion::FaireVersion(9, 1, 0, 0), false);
    EXPECT_NE(FNet->GetIdentifiantBase(), identifiant);
    ASSERT_TRUE(TableMatieres());
    FNet->SetVersion(TypeVersion::FaireVersion(8, 0, 0, 0), false);
    EXPECT_TRUE(FNet->EtatActif(TypeEtatBase::ebEnConversion));
    EXPECT_TRUE(FNet->Convertisseurs());

    // Version zero: no stored table.
    FNet->SetVersion(TypeVersion(), false);
    EXPECT_EQ(FNet->GetNbNetTables(), 0);
    EXPECT_EQ(FNet->GetNbNetDonnees(), 0);
    // At version zero the in-memory table loses its persistence altogether, whereas a table merely
    // too recent for the version gets a temporary one.
    EXPECT_FALSE(FBaseXi->Matieres->GetPersistance());
}

// A table of a later version than the base's has no stored table; its idents are still numbered.
TEST_F(NetBase, TableAbsenteDeLaVersionNumeroteSesIdents)
{
    // Old enough to have neither table, yet not zero: one data item remains.
    FNet->SetVersion(TypeVersion::FaireVersion(0, 5, 0, 0), false);
    EXPECT_EQ(FNet->GetNbNetTables(), 0);
    EXPECT_EQ(FNet->GetNbNetDonnees(), 1);
    ASSERT_TRUE(FBaseXi->Matieres->GetPersistance());
    // A temporary persistence stands in for the stored table. It is what numbers the idents: two
    // creations bring the counter from 0 to 2.
    EXPECT_EQ(FBaseXi->Matieres->GetPersistance()->NomDonnee(), QStringLiteral("TXiMatiereEssai_tmp"));
    CreerMatiere(QStringLiteral("Maths"));
    CreerMatiere(QStringLiteral("Chimie"));
    EXPECT_EQ(FBaseXi->Matieres->CompteurIdent(), 2u);
}

TEST_F(NetBase, UnEtatActiveDeuxFoisNEstNotifieQuUneFois)
{
    Charger();
    TNetXiCompteurEtats* t = TableMatieres();
    // Loading the base may already have been counted, so the expected value is relative: one more
    // after two identical activations.
    const int32_t entrees = t->Entrees;
    FNet->ActiverEtatBase(TypeEtatBase::ebEnEnvoiPartiel);
    FNet->ActiverEtatBase(TypeEtatBase::ebEnEnvoiPartiel);
    EXPECT_EQ(t->Entrees, entrees + 1);
    EXPECT_TRUE(t->GetEnvoiPartiel());
    EXPECT_TRUE(FNet->GetNetFichier(0)->GetEnvoiPartiel());
    t->AjouterIdentAEnvoyer(5);
    FNet->DesactiverEtatBase(TypeEtatBase::ebEnEnvoiPartiel);
    FNet->DesactiverEtatBase(TypeEtatBase::ebEnEnvoiPartiel);
    // An absolute count is enough here: the table was created by Charger, and no state has been
    // left since. The second deactivation finds the state already inactive and notifies nothing.
    EXPECT_EQ(t->Sorties, 1);
    EXPECT_FALSE(t->GetEnvoiPartiel());
    EXPECT_EQ(t->NombreElementsAEnvoyer(), 0); // leaving partial send empties the idents to send
}

TEST_F(NetBase, DonneesParSuffixeEtNomDeLaBase)
{
    int32_t changements = 0;
    struct TObservateur
    {
        void Surveiller(TNetBase*, TypeEvenementNetBase AEvenement)
        {
            // The event also carries other kinds of change, so the count is restricted to changes
            // of name.
            if (AEvenement == TypeEvenementNetBase::evt_NomBaseChange)
                ++*Compte;
        }
        int32_t* Compte;
    } observateur{&changements};
    FNet->GestionnaireEvenements()->Event<TEvenementNetBase>().Add(
        TEvenementNetBase::De<&TObservateur::Surveiller>(&observateur));

    EXPECT_TRUE(FNet->SetNomBase(QStringLiteral("/donnees/lycee.orv"), false));
    EXPECT_EQ(FNet->GetNomBase(), QStringLiteral("/donnees/lycee.orv"));
    // File 0 can be reached before any version is set: it does not depend on the stored tables.
    EXPECT_EQ(FNet->GetNetFichier(0)->GetSuffixe(), QStringLiteral(".orv"));
    EXPECT_EQ(changements, 1);
    // Setting the name already in place succeeds but raises no event, hence the count still at 1.
    EXPECT_TRUE(FNet->SetNomBase(QStringLiteral("/donnees/lycee.orv"), false));
    EXPECT_EQ(changements, 1);

    Charger();
    // A suffix already there: the same file; a new one: a new file named after the base.
    Possede<TCustomNetDonnee> memeFichier = Creer<TNetDonneeParametresBase>(FNet.get());
    // Suffixes match regardless of case, so ".ORV" joins the ".orv" file instead of opening a
    // second one. The base takes ownership of the data item.
    FNet->DeclarerNetDonnee(QStringLiteral(".ORV"), std::move(memeFichier));
    EXPECT_EQ(FNet->GetNbNetFichiers(), 1);
    Possede<TCustomNetDonnee> autre = Creer<TNetDonneeParametresBaseOV>(FNet.get());
    TCustomNetDonnee* d = FNet->DeclarerNetDonnee(QStringLiteral(".par"), std::move(autre));
    ASSERT_EQ(FNet->GetNbNetFichiers(), 2);
    // The name is the base's with its suffix replaced: "/donnees/lycee.orv" and ".par" give
    // "/donnees/lycee.par".
    EXPECT_EQ(FNet->GetNetFichier(1)->GetNomFichier(), QStringLiteral("/donnees/lycee.par"));
    EXPECT_EQ(FNet->GetNetFichier(1)->GetNetDonnee(0), d);
    EXPECT_EQ(d->VersionCreation(), TypeVersion::FaireVersion(7, 0, 0, 0));
    // The second "PARAMBASE" replaced the first one, which left its file.
    EXPECT_EQ(FNet->ChercherNetDonnee(QStringLiteral("PARAMBASE")), d);
    // File 0 started with three items. The first declaration replaced an item of the same name and
    // left three; the second moved "PARAMBASE" to the other file and left two.
    EXPECT_EQ(FNet->GetNetFichier(0)->GetNombreDonnees(), 2);

    // A name without suffix is accepted: each file adds its own, and both are renamed by the one
    // call, which counts as one change.
    EXPECT_TRUE(FNet->SetNomBase(QStringLiteral("/ailleurs/college"), false));
    EXPECT_EQ(FNet->GetNetFichier(0)->GetNomFichier(), QStringLiteral("/ailleurs/college.orv"));
    EXPECT_EQ(FNet->GetNetFichier(1)->GetNomFichier(), QStringLiteral("/ailleurs/college.par"));
    EXPECT_EQ(changements, 2);
    // An empty name is a change like another and raises the third event.
    EXPECT_TRUE(FNet->SetNomBase(QString(), true));
    EXPECT_TRUE(FNet->GetNomBase().isEmpty());
    EXPECT_EQ(changements, 3);
}

// Starting to save modifications asks the skeleton manager for a new skeleton.
TEST_F(NetBase, SauvegardeDesModificationsEtSquelette)
{
    class TGestionSqueletteEssai : public TObjetInterfacable, public virtual IGestionSqueletteNetBase
    {
    public:
        ORV_INTERFACES(TObjetInterfacable, IGestionSqueletteNetBase)
        void PrendreNouveauSquelette() override { ++Prises; }
        int32_t Prises = 0;
    };
    IPtr<TGestionSqueletteEssai> gestion = CreerPartage<TGestionSqueletteEssai>();
    FNet->SetGestionSqueletteNetBase(IPtr<IGestionSqueletteNetBase>(gestion.get()));
    // Saving is already on, so setting it to true again is no start and takes no skeleton. The
    // passage from false to true below is what takes one.
    EXPECT_TRUE(FNet->GetSauverModifications()); // every commit is journalled from the start
    FNet->SetSauverModifications(true);
    EXPECT_EQ(gestion->Prises, 0);
    FNet->SetSauverModifications(false);
    FNet->SetSauverModifications(true);
    EXPECT_EQ(gestion->Prises, 1);
    // Releases the base's reference to the manager before the test ends.
    FNet->SetGestionSqueletteNetBase(nullptr);
}

// A copy that does not own the in-memory tables takes the version and tables of its mother
// without becoming their persistence.
TEST_F(NetBase, CopieNonProprietaire)
{
    Charger();
    // Given to the mother so that the value found in the copy can be traced to the copying.
    FNet->SetProduitLu(TypeProduitSarvex::PSX_OV);
    // Built on the same in-memory base as its mother. The state is passed at construction, before
    // the copy could attach itself as persistence or as transaction owner.
    Possede<TNetBaseEssaiTrans> copie = Creer<TNetBaseEssaiTrans>(
        0u, FBaseXi.get(), EtatBase(TypeEtatBase::ebCopieNonProprietaire), nullptr, nullptr, nullptr);
    copie->CopierDepuisNetBase(FNet.get());
    EXPECT_EQ(copie->NetBaseMere(), FNet.get());
    EXPECT_EQ(copie->GetProduitLu(), TypeProduitSarvex::PSX_OV);
    EXPECT_EQ(copie->GetNbNetTables(), 2);
    EXPECT_EQ(FBaseXi->Matieres->GetPersistance().get(), static_cast<IPersistanceXi*>(TableMatieres()));
    EXPECT_EQ(FBaseXi->BaseTrans(), static_cast<IBaseTrans*>(FNet.get()));
    // Destroying a database object normally detaches it from the in-memory base. For this copy
    // nothing must be detached: the mother stays both the persistence and the BaseTrans.
    copie.reset();
    EXPECT_EQ(FBaseXi->Matieres->GetPersistance().get(), static_cast<IPersistanceXi*>(TableMatieres()));
    EXPECT_EQ(FBaseXi->BaseTrans(), static_cast<IBaseTrans*>(FNet.get()));
}

TEST_F(NetBase, TraitementServeurEtRangSimule)
{
    // The start is not counted: a second one is refused with false while the first is running, and
    // a single end is enough.
    EXPECT_TRUE(FNet->CommencerTraitementServeur());
    EXPECT_FALSE(FNet->CommencerTraitementServeur());
    EXPECT_TRUE(FNet->TraitementEnCours());
    FNet->TerminerTraitementServeur();
    EXPECT_FALSE(FNet->TraitementEnCours());
    EXPECT_FALSE(FNet->EnSimulation());

    auto baseXi = TBaseXi::CreerBase<TBaseXiEssaiNet>(1u);
    Possede<TNetBaseEssaiTrans> rang1 = Creer<TNetBaseEssaiTrans>(1u, baseXi.get(), 0u, nullptr, nullptr, nullptr);
    // A base of rank 1 is in simulation by itself, with no transaction open, and the in-memory
    // base gives the same answer. At rank 0 it takes a simulation transaction.
    EXPECT_TRUE(rang1->EnSimulation());
    EXPECT_FALSE(rang1->EnTransaction());
    EXPECT_TRUE(baseXi->EnSimulation());
    // Destroyed while its in-memory base is still alive, which then has no transaction owner left.
    rang1.reset();
    EXPECT_FALSE(baseXi->BaseTrans());
}

TEST_F(NetBase, ContexteDeSerialisation)
{
    Charger();
    IPtr<IContexteSerialisation> c(CreerPartage<TContexteSerialisationNetBase>(FNet.get()));
    // Both sides are brought to TObject* so that the comparison bears on the same subobject; with
    // several bases, pointers to one object may differ according to their type.
    EXPECT_EQ(c->GetObjetConnu(QStringLiteral("NetBase")), static_cast<TObject*>(FNet.get()));
    EXPECT_EQ(c->GetObjetConnu(QStringLiteral("BaseXi")), static_cast<TObject*>(FBaseXi.get()));
    EXPECT_EQ(c->GetObjetConnu(QStringLiteral("MATIERE")), static_cast<TObject*>(TableMatieres()));
    // An unknown name raises an exception; callers do not get a null to test.
    EXPECT_THROW(c->GetObjetConnu(QStringLiteral("INCONNUE")), EListError);
    // A data item of that name comes first.
    Possede<TCustomNetDonnee> d = Creer<TNetMatiereEssai<TNetXiTransSansEntete>>(
        FNet.get(), 0u, 0u, 0u, 1u, QStringLiteral("NetBase"), nullptr, nullptr);
    TCustomNetDonnee* nommee = FNet->DeclarerNetDonnee(QStringLiteral(".orv"), std::move(d));
    EXPECT_EQ(c->GetObjetConnu(QStringLiteral("NetBase")), static_cast<TObject*>(nommee));
}

// Changes make commands only while the base allows it; a rollback frees them.
TEST_F(NetBase, CommandesDesTransactions)
{
    // Charger is not used here because the state between the version and the loading is the first
    // case to check.
    FNet->SetVersion(VersionEcritureEssai(), false);
    IPtr<ITransactionBase> t = FNet->CreerTransaction(false);
    CreerMatiere(QStringLiteral("Maths"));
    EXPECT_EQ(CommandesDe(t), 0); // not loaded
    FNet->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    CreerMatiere(QStringLiteral("Chimie"));
    FBaseXi->ParamA->SetDuree(5);
    // One command for the created article and one for the parameter block: "Maths", created before
    // the loading, has none.
    EXPECT_EQ(CommandesDe(t), 2);
    FNet->ActiverEtatBase(TypeEtatBase::enEnEcriture);
    CreerMatiere(QStringLiteral("Histoire"));
    FNet->DesactiverEtatBase(TypeEtatBase::enEnEcriture);
    // While modifications are not saved, the change is made in memory without joining the open
    // transaction's commands. The count therefore remains 2 after "Histoire" and "Anglais".
    FNet->SetSauverModifications(false);
    CreerMatiere(QStringLiteral("Anglais"));
    FNet->SetSauverModifications(true);
    EXPECT_EQ(CommandesDe(t), 2);
    // A commit mode without commands.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IModeCommit::IID, IPtr<IInterface>(static_cast<IModeCommit*>(CreerPartage<TModeCommitEssai>(true).get())));
    EXPECT_FALSE(FNet->NetModifierAutorise());
    CreerMatiere(QStringLiteral("Physique"));
    // The previous mode is removed before the application's own is registered, which allows
    // commands again.
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, CreerModeCommitApplication());
    EXPECT_TRUE(FNet->NetModifierAutorise());
    EXPECT_EQ(CommandesDe(t), 2);
    // Five articles were created and only "Chimie" made a command, yet none remains: the rollback
    // restores the in-memory tables independently of the commands. The block likewise goes back
    // from 5 to 0.
    t->Rollback();
    EXPECT_EQ(FBaseXi->Matieres->NombreArticles(), 0u);
    EXPECT_EQ(FBaseXi->ParamA->Duree, 0);
}

// A deletion whose hook fails still deletes the article and makes its command.
TEST_F(NetBase, SuppressionDontLeCrochetEchoue)
{
    Charger();
    // Saving is off during the preparation because, with no transaction open, the creation would
    // otherwise be written at once as a command of its own.
    FNet->SetSauverModifications(false);
    const uint32_t n = CreerMatiere(QStringLiteral("Maths"));
    FNet->SetSauverModifications(true);
    IPtr<ITransactionBase> t = FNet->CreerTransaction(false);
    TNetXiCompteurEtats::EchecAvantSuppression = true;
    // The hook's exception does reach the caller, but after the deletion has been carried out, so
    // a caller must not conclude from it that the article is still there.
    EXPECT_THROW(FBaseXi->Matieres->DetruireCS(n), EInvalidOperation);
    TNetXiCompteurEtats::EchecAvantSuppression = false;
    EXPECT_FALSE(FBaseXi->Matieres->Existe(n));
    EXPECT_EQ(CommandesDe(t), 1);
    t->Rollback();
    // The article comes back under the same number, so n stays valid after the rollback.
    EXPECT_TRUE(FBaseXi->Matieres->Existe(n));
}

TEST_F(NetBase, CommandeRecueSurUnIdentDisparu)
{
    Charger();
    TNetXi* t = TableMatieres();
    // A null error means success: modifying or deleting ident 42 in an empty table is ignored, and
    // the modification does not turn into a creation.
    IPtr<IErreur> e = t->TraiterArticleCommande(t->ConteneurNetArticle(), TypeNetCommande::M, 42);
    EXPECT_FALSE(e);
    e = t->TraiterArticleCommande(t->ConteneurNetArticle(), TypeNetCommande::S, 42);
    EXPECT_FALSE(e);
    EXPECT_EQ(FBaseXi->Matieres->NombreArticles(), 0u);
}

// A command read back keeps its carrier undecoded until its article is asked for.
TEST_F(NetBase, CarrierDecodeALaDemande)
{
    Charger();
    FNet->SetSauverModifications(false);
    const uint32_t n = CreerMatiere(QStringLiteral("Maths"));
    Possede<TCommandeModificationArticle> envoyee =
        Creer<TCommandeModificationArticle>(TableMatieres(), TypeNetCommande::M, n, nullptr);
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    // The context is needed for reading back: the record names its table, "MATIERE", and the
    // context turns that name into the stored table.
    f.SetContexte(CreerPartage<TContexteSerialisationNetBase>(FNet.get()).get());
    TFSFichierCommandes::Classe()->SerialiserInterface(static_cast<ICommandeModification*>(envoyee.get()), &f);
    flux.SetPosition(0);
    Possede<TCommandeModificationArticle> recue = Creer<TCommandeModificationArticle>();
    TFSFichierCommandes::Classe()->DeserialiserInterface(static_cast<ICommandeModification*>(recue.get()), &f);
    // The record is consumed to its end even though the carrier is not decoded: its bytes are set
    // aside, so a following record could be read at once.
    EXPECT_EQ(flux.TailleRestante(), 0);
    EXPECT_TRUE(recue->CarrierEnAttente());
    EXPECT_EQ(recue->GetCommande(), TypeNetCommande::M);
    EXPECT_EQ(recue->GetIdent(), 1u);
    EXPECT_FALSE(recue->CarrierEnAttente());
    // A block longer than what is left is refused before anything is read.
    QByteArray octets = flux.Donnees();
    // Goes past the seven letters of the table name and four more bytes to reach the block's
    // length. Raising one byte of it announces far more data than the stream still holds. The
    // bytes altered are a copy; flux keeps the valid record.
    const qsizetype p = octets.indexOf(QByteArray("MATIERE")) + 7 + 4;
    octets[p + 1] = char(0x7F);
    TMemoryStream abime(octets);
    TBinaryFormatter g(TEncodage::UTF8(), true, &abime, false);
    g.SetContexte(f.GetContexte().get());
    Possede<TCommandeModificationArticle> refusee = Creer<TCommandeModificationArticle>();
    EXPECT_THROW(
        TFSFichierCommandes::Classe()->DeserialiserInterface(static_cast<ICommandeModification*>(refusee.get()), &g),
        EExceptionLectureStream);
}

// A command made here holds its article as it was when the command was made, whether it is
// applied from memory or written (in the block's encoding or another) and read back.
TEST_F(NetBase, CommandeGardeLArticleDuMomentOuElleEstFaite)
{
    struct Cas
    {
        const char* Nom;
        bool Ecrite;
        TEncodage Encodage;
    };
    // The accented letter of the label is encoded differently in UTF-8 and UTF-16, so a block
    // decoded with the wrong encoding would not give the expected text back.
    const Cas cas[] = {
        {"appliquee sans etre ecrite", false, TEncodage::UTF8()},
        {"ecrite en UTF-8", true, TEncodage::UTF8()},
        {"ecrite en UTF-16", true, TEncodage::Unicode()},
    };
    Charger();
    FNet->SetSauverModifications(false);
    const uint32_t n = CreerMatiere(QStringLiteral("Maths"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeMatiereEssai m = FBaseXi->Matieres->Get(n);
        // Every case starts from the same values again, which lets one article serve for the
        // three.
        m.Libelle = QStringLiteral("Mathématiques");
        m.Volume = 4;
        FBaseXi->Matieres->ModifierCS(n, m);
        // Made while the article holds "Mathématiques" and 4. The change to "Physique" and 9 comes
        // afterwards and must not show in the command.
        Possede<TCommandeModificationArticle> commande =
            Creer<TCommandeModificationArticle>(TableMatieres(), TypeNetCommande::M, n, nullptr);
        m.Libelle = QStringLiteral("Physique");
        m.Volume = 9;
        FBaseXi->Matieres->ModifierCS(n, m);

        if (c.Ecrite) {
            TMemoryStream flux;
            TBinaryFormatter f(c.Encodage, true, &flux, false);
            f.SetContexte(CreerPartage<TContexteSerialisationNetBase>(FNet.get()).get());
            TFSFichierCommandes::Classe()->SerialiserInterface(static_cast<ICommandeModification*>(commande.get()), &f);
            flux.SetPosition(0);
            // The new command is given neither table nor number: both have to come from the
            // stream.
            commande = Creer<TCommandeModificationArticle>();
            TFSFichierCommandes::Classe()->DeserialiserInterface(static_cast<ICommandeModification*>(commande.get()),
                                                                 &f);
            EXPECT_EQ(flux.TailleRestante(), 0);
        }
        // True for the unwritten command too: it also holds its article as an encoded block,
        // decoded on demand.
        EXPECT_TRUE(commande->CarrierEnAttente());
        EXPECT_EQ(commande->GetIdent(), FBaseXi->Matieres->Get(n).ident);
        // Applying the command puts 4 back over 9; a command that looked at the current article
        // would leave "Physique" in place.
        IPtr<IErreur> e = TableMatieres()->TraiterCommandeModification(commande.get());
        EXPECT_FALSE(e);
        EXPECT_EQ(FBaseXi->Matieres->Get(n).Libelle, QStringLiteral("Mathématiques"));
        EXPECT_EQ(FBaseXi->Matieres->Get(n).Volume, 4);
    }
}

// A rollback that fails still ends the transaction and releases the simulation lock.
TEST_F(NetBase, AnnulationEnEchecTermineQuandMemeLaTransaction)
{
    Charger();
    // A simulation, so that the lock of local services is held and its release can be checked
    // after the failure.
    IPtr<ITransactionBase> t = FNet->CreerTransaction(true);
    std::vector<Possede<TInfosTransactionSupplementaire>> infos;
    infos.push_back(FairePossede<TInfosQuiEchouent>());
    t->AddInfos(std::move(infos));
    CreerMatiere(QStringLiteral("Maths"));
    EXPECT_EQ(FNet->VerrousServicesLocaux(), 1);
    // The exception is passed on to the caller, but the current transaction is cleared, the lock
    // is back to 0 and the article is gone, as after a successful rollback.
    EXPECT_THROW(t->Rollback(), EInvalidOperation);
    EXPECT_FALSE(FNet->GetTransactionCourante());
    EXPECT_EQ(FNet->VerrousServicesLocaux(), 0);
    EXPECT_EQ(FBaseXi->Matieres->NombreArticles(), 0u);
    // The base goes on.
    IPtr<ITransactionBase> suivante = FNet->CreerTransaction(false);
    CreerMatiere(QStringLiteral("Chimie"));
    suivante->Commit();
    EXPECT_EQ(FBaseXi->Matieres->NombreArticles(), 1u);
}

// On a base that does not save its modifications, a block change marks the session.
TEST_F(NetBase, BlocSansSauvegardeMarqueLaSession)
{
    Charger();
    FNet->SetSauverModifications(false);
    EXPECT_FALSE(FNet->GetEstModifiee());
    IPtr<ITransactionBase> t = FNet->CreerTransaction(false);
    FBaseXi->ParamA->SetDuree(12);
    // The mark is set by the change itself, before the commit: with no command to record it, this
    // is what tells that the base has something to save.
    EXPECT_TRUE(FNet->GetEstModifiee());
    EXPECT_EQ(CommandesDe(t), 0);
    t->Commit();
}

TEST_F(NetBase, BaseDeDonneesPubliee)
{
    class TInstanciateurEssai : public TCustomInstanciateurBase
    {
    public:
        TInstanciateurEssai() : FLocal(TComportementLocal::Classe()) {}
        // Left empty: the test publishes bases that it creates itself.
        void Instancier(uint32_t, Possede<TBaseXi>&, Possede<INetBase>&) override {}
        TInterlocuteur* GetInterlocuteurLocal() override { return &FLocal; }
        TInterlocuteur FLocal;
    };
    IPtr<TInstanciateurEssai> inst = CreerPartage<TInstanciateurEssai>();
    try {
        // Raises when nothing is published, unlike NetBasePubliee, which can be tested for null as
        // is done after the closing.
        inst->GetNetBasePubliee();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aucune base n'est publiée"));
    }
    inst->SurChargementDepuisStream(FNet.get());
    EXPECT_EQ(inst->GetNetBasePubliee(), FNet.get());
    ASSERT_TRUE(inst->FLocal.ContexteSerialisation());
    // Publishing also gives the local interlocutor a serialisation context that knows the base;
    // closing the published base takes it away.
    EXPECT_EQ(inst->FLocal.ContexteSerialisation()->GetObjetConnu(QStringLiteral("NetBase")),
              static_cast<TObject*>(FNet.get()));
    inst->SetNetBasePubliee(FNet.get()); // the same again: nothing

    auto baseXi = TBaseXi::CreerBase<TBaseXiEssaiNet>(2u);
    Possede<TNetBaseEssaiTrans> autre = Creer<TNetBaseEssaiTrans>(2u, baseXi.get(), 0u, nullptr, nullptr, nullptr);
    try {
        // A direct request to publish a second base is refused with an exception, and the first
        // stays published.
        inst->SetNetBasePubliee(autre.get());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impossible de publier deux bases"));
    }
    // The loading notification passes over a base of this rank without raising. Closing it must
    // not withdraw the base that is published.
    inst->SurChargementDepuisStream(autre.get()); // rank 2: not published
    inst->SurFermetureBase(autre.get());
    EXPECT_EQ(inst->GetNetBasePubliee(), FNet.get());
    inst->SurFermetureBase(FNet.get());
    EXPECT_FALSE(inst->NetBasePubliee());
    EXPECT_FALSE(inst->FLocal.ContexteSerialisation());
    EXPECT_TRUE(inst->RegenererIdentifiantSurEnregistrerSous());
    EXPECT_FALSE(inst->DonnerListeNetFormatterClass());
}

TEST(ResultatsBase, MessagesEtDoublons)
{
    struct TCas
    {
        IPtr<IResultat> Resultat;
        QString Message;
        bool Annulation;
    };
    IPtr<TResultatBaseCreationImpossible> creation = CreerPartage<TResultatBaseCreationImpossible>();
    IPtr<TResultatBaseModificationImpossible> doublon = CreerPartage<TResultatBaseModificationImpossible>();
    doublon->FIdentifiantIndexErreur = QStringLiteral("[Nom]");
    // The order counts: entries 0 and 4 are used again below. The question marks are escaped
    // because two of them before a closing parenthesis form a trigraph in older C++ standards.
    const std::vector<TCas> cas = {
        {IPtr<IResultat>(creation.get()), QStringLiteral("Cet article existe déjà"), false},
        {IPtr<IResultat>(doublon.get()), QStringLiteral("Modification impossible: [Nom] (\?\?\?)"), true},
        {IPtr<IResultat>(CreerPartage<TResultatBaseSuppressionImpossible>()), QStringLiteral("Suppression impossible"), false},
        {IPtr<IResultat>(CreerPartage<TResultatBaseArticleParDefaut>()),
         QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"), false},
        {IPtr<IResultat>(CreerPartage<TResultatBaseArticleInexistant>()), QStringLiteral("Article Inexistant"), false},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(c.Resultat->GetStrMessage(), c.Message);
        EXPECT_EQ(c.Resultat->GetEstAnnulation(), c.Annulation);
        EXPECT_TRUE(c.Resultat->GetEstUneErreur());
    }
    EXPECT_TRUE(Supports<IBaseArticleInexistant>(cas[4].Resultat.get()));
    EXPECT_FALSE(Supports<IBaseArticleInexistant>(cas[0].Resultat.get()));

    // The index travels with the result.
    TBinaryFormatter f(TEncodage::UTF8(), true);
    f.SerialiserInterface(static_cast<IResultat*>(doublon.get()), TFSComplet::Classe());
    // Writing leaves the position at the end of the formatter's own stream, so it must be rewound
    // before reading.
    f.GetStream()->SetPosition(0);
    IPtr<IInterface> lu = f.DeserialiserInterface(TFSComplet::Classe());
    // The concrete class has to be rebuilt from the stream, not just the interface: the cast gives
    // null otherwise.
    auto* relu = dynamic_cast<TResultatBaseModificationImpossible*>(lu.get());
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->FIdentifiantIndexErreur, QStringLiteral("[Nom]"));
    EXPECT_TRUE(relu->GetEstAnnulation());
}

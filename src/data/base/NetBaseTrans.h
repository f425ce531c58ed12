#pragma once
// TNetBaseTrans: the database object with transactions. Every change a service makes to a loaded
// base becomes a modification command (article commands from the stored tables, parameter
// commands from the parameter blocks): collected by the innermost open transaction, or, when no
// transaction is open, written at once. The outermost commit appends the commands to the
// commands file, one "CMD" record each in one append, flushes it, and hands them to the network
// notifier when there is one; otherwise they are freed once written. A rollback frees the
// collected commands and restores the in-memory tables and the parameter blocks.
//
//   IPtr<ITransactionBase> t = netBase->CreerTransaction(false);
//   ... changes through the stored tables ...
//   t->Commit();                 // or t->Rollback()
//
// Transactions nest: a child created while another is open hands its commands to its parent
// when it commits. A simulation (and every child of one) creates no command at all and raises
// the base's lock of local services while it is open. A transaction ended while one of its
// children is still open rolls back the children and itself and raises
// "GestionOubliFinTransaction".
//
// When the commands cannot be written (the append, or its flush, fails after one retry on a
// reopened file), the base keeps the change in memory, stops appending, reports itself modified
// and raises EExceptionEcritureFichier with the warning to save the base (under another name if
// need be): the next whole save writes everything.

#include "data/base/NetBase.h"
#include "data/reseau/NotifiantReseau.h"
#include "data/stockagexi/TransactionBase.h"
#include "platform/rtl/Possede.h"
#include "values/types/ParametresBase.h"

#include <QList>

namespace orv {

struct IProgression;
class TBinaryFormatter;
class TCommandeModification;
class TPublisherBaseXi;

// Turns a change of a parameter block into a command.
struct IGestionNetModifParametreBase : virtual IInterface
{
    ORV_INTERFACE("{7B78D437-762D-4111-A4B3-8603B41DD1A3}")
    virtual void NetModifierParametreBase(const QString& ANomParametresBase, int32_t AIdentifiantMethode,
                                          const QList<IPtr<ICustomParametre>>& AParametres, bool AForcerEcriture) = 0;
};

class TNetBaseTrans : public TNetBase, public virtual IBaseTrans, public virtual IGestionNetModifParametreBase
{
public:
    using TNetBase::TNetBase;
    // Rolls back what is still open, detaches itself from the in-memory base, clears the
    // commands file (not owned).
    ~TNetBaseTrans() override;
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

    // IBaseTrans
    IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override;
    IPtr<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }
    bool EnSimulation() override;
    bool EnTransaction() override { return FTransactionCourante != nullptr; }

    IPtr<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }
    // Rolls back the current transaction once, when in simulation.
    void RollbackSiSimulation();
    // Whether a change may make a command now: not in simulation, the commit mode makes
    // commands, the base is loaded and neither being read nor written.
    bool NetModifierAutorise();
    // With an open transaction the command joins it; without, it is committed alone at once.
    void GestionCommande(Possede<TCommandeModification> ACommandeModification, bool AForcerEcriture);
    // Writes the commands to the commands file and notifies them (they are freed once written
    // when there is nobody to notify); nothing when the list is empty, or when the base does
    // not save its modifications and the write is not forced. See the header comment for
    // failures.
    void CommitCommandes(TListeCommandesModif ACommandes, bool ATentativeReconnexion, bool AForcerEcriture);

    // IGestionNetModifParametreBase
    void NetModifierParametreBase(const QString& ANomParametresBase, int32_t AIdentifiantMethode,
                                  const QList<IPtr<ICustomParametre>>& AParametres, bool AForcerEcriture) override;

    // Writes a buffer through the formatter; a short write raises EExceptionEcritureFichier
    // "Erreur d'écriture".
    bool Ecrire(IFormatter* AFormatter, const void* ABuffer, int32_t ASize);
    // Checks that the disk of the base is ready (EExceptionEcritureDisqueNonPret with the check's
    // message otherwise), then writes the whole base.
    [[nodiscard]] IPtr<IErreur> EnregistrerBase(IProgression* AProgression);
    TPublisherBaseXi* Publisher() const;

    void SetBaseXi(TBaseXi* ABaseXi) override;
    [[nodiscard]] IPtr<IErreur> FaireAvantChargementBase() override;
    void NotifierDestructionNetFichier(TNetFichier* AFichier) override;
    // Rolls back every transaction still open, innermost first, then ends the processing.
    void TerminerTraitementServeur() override;

    TNetFichier* NetFichierCommandes() const { return FNetFichierCommandes; }

protected:
    TNetFichier* FNetFichierCommandes = nullptr;

private:
    friend class TNetTransaction;
    // The transaction that became current (or none when the outermost ended).
    void DefinirTransactionCourante(const IPtr<ITransactionBase>& ATransaction) { FTransactionCourante = ATransaction; }
    // Appends the commands; raises what the file raised.
    void EcrireCommandes(const TListeCommandesModif& ACommandes);
    // The commands could not be written: the base keeps them in memory only.
    [[noreturn]] void EchecJournal(const QString& ACause, const QString& ASuite = QString());

    IPtr<ITransactionBase> FTransactionCourante;
};

// The transaction object; callers see it as ITransactionBase. Counted (CreerPartage).
class TNetTransaction : public TObjetInterfacable, public virtual ITransactionBase
{
public:
    // Becomes the base's current transaction, child of the one that was; a simulation when asked
    // or when its parent is one.
    TNetTransaction(TNetBaseTrans* ANetBase, bool APourSimulation);
    // Frees the commands and the supplementary objects still held; ends nothing.
    ~TNetTransaction() override;
    ORV_INTERFACES(TObjetInterfacable, ITransactionBase)

    void Rollback() override;
    void Commit() override;
    IPtr<ITransactionBase> CreerSousTransaction() override;
    void AddInfos(std::vector<Possede<TInfosTransactionSupplementaire>> AInfos) override;
    TInfosTransactionSupplementaire* GetInfos(const QString& ANom) override;
    void AddCommandes(TListeCommandesModif& ACommandes) override;
    IPtr<ITransactionBase> GetTransactionMere() override { return FTransactionMere; }
    bool GetPourSimulation() override { return FPourSimulation; }

    int32_t NombreCommandes() const { return static_cast<int32_t>(FCommandesAPropager.size()); }

private:
    // Rolls back the forgotten children and this one and raises "GestionOubliFinTransaction"
    // unless this transaction is the current one.
    void VerifierOubliFinTransaction();
    // This transaction is over: its parent becomes current, the simulation lock is released.
    void Terminer();

    TNetBaseTrans* FNetBase;
    IPtr<ITransactionBase> FTransactionMere;
    TypeTransactionBaseXi FTransactionBaseXi;
    TListeCommandesModif FCommandesAPropager;
    std::vector<Possede<TInfosTransactionSupplementaire>> FInfosTransactionSupplementaire;
    bool FPourSimulation = false;
    bool FTerminee = false;
};

} // namespace orv

/*
 * Builds, fills, searches and tears down an in-memory base, and runs the memory side of its
 * transactions. Construire calls the virtual factories, which hand over tables, blocks and queries
 * through the Ajouter methods; lookups by class then go through two hashes of plain pointers into
 * the owned table list. TSetupBaseXi::InitTransaction begins a level on the tables and singletons
 * and returns a record of them, which Commit or Rollback later ends in the same order.
 * GererArticlesInitiaux runs one manager per table and turns exceptions into a single gathered
 * error.
 */
#include "data/basexi/BaseXi.h"

#include "data/basexi/Messages.h"
#include "data/basexi/PublisherBaseXi.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "values/types/ParametresBase.h"

namespace orv {

// ---------------------------------------------------------------------------------------------
// TBaseXi

TBaseXi::TBaseXi(uint32_t ARangBase)
    : FRangBase(ARangBase), FInfoParGenre(FairePossede<TAssocParGenreValeurEtTable>()),
      FPublisher(FairePossede<TPublisherBaseXi>(this))
{
}

TBaseXi::~TBaseXi()
{
    FDictGestionnaireArticlesInitiaux.clear();
    FObjetsTransactionnels.Vider();
    FListeRequetes.clear();
    // Both class hashes hold plain pointers into FListeTable, so they are emptied before the
    // tables are freed.
    FAssociationClasseTable.clear();
    FAssociationClasseDeriveeTable.clear();
    // vector::clear does not promise an order of destruction; popping one at a time fixes it as
    // last to first.
    while (!FListeTable.empty())
        FListeTable.pop_back();
    FListeParametresBase.clear();
    // The parameter blocks were given this pointer by AjouterParametresBase, so it outlives them.
    FPublisher.reset();
    FInfoParGenre.reset();
    FDictObjects.clear();
}

// The factories are virtual, and InstancierTables is pure, so they cannot be called from the
// TBaseXi constructor; CreerBase calls this once the derived object is complete.
void TBaseXi::Construire()
{
    InstancierParametresBase();
    InstancierTables();
    InstancierInfoParGenre();
    for (const auto& t : FListeTable)
        t->DefinirInfoParGenre(FInfoParGenre.get());
    // A second loop, so that the first table to declare references does so when all the others
    // already hold the association.
    for (const auto& t : FListeTable)
        t->InitialiserReferencement();
    InstancierRequetes();
    InstancierRequetesVisu();
}

void TBaseXi::AjouterTableInterne(Possede<TXiClientServeur_> ATable)
{
    // The pointer is registered before the move on the next line empties ATable.
    FAssociationClasseTable.insert(&ATable->ClassType(), ATable.get());
    FListeTable.push_back(std::move(ATable));
}

TParametresBase* TBaseXi::AjouterParametresBase(Possede<TParametresBase> ABloc)
{
    ABloc->SetPublisher(FPublisher.get());
    FListeParametresBase.push_back(std::move(ABloc));
    return FListeParametresBase.back().get();
}

TRequetesXi* TBaseXi::AjouterRequete(Possede<TRequetesXi> ARequete)
{
    FListeRequetes.push_back(std::move(ARequete));
    return FListeRequetes.back().get();
}

TXiClientServeur_* TBaseXi::TableDeriveeDe(TClasse AClasseAncetre)
{
    if (TXiClientServeur_* t = FAssociationClasseTable.value(AClasseAncetre))
        return t;
    // A cached answer stays right when tables are added: they go to the end of the list, so the
    // first match does not change, and an exact match is tried before the cache.
    if (TXiClientServeur_* t = FAssociationClasseDeriveeTable.value(AClasseAncetre))
        return t;
    for (const auto& t : FListeTable) {
        if (t->ClassType().HeriteDe(AClasseAncetre)) {
            FAssociationClasseDeriveeTable.insert(AClasseAncetre, t.get());
            return t.get();
        }
    }
    // A miss is not cached, so a suitable table added later can still be found.
    return nullptr;
}

void TBaseXi::CompleterReferencement()
{
    for (const auto& t : FListeTable)
        t->CompleterReferencement();
}

void TBaseXi::Vider()
{
    for (const auto& t : FListeTable)
        t->Vider();
    FObjetsTransactionnels.Initialiser();
}

IPtr<ITransactionBase> TBaseXi::CreerTransaction(bool APourSimulation)
{
    if (!FBaseTrans)
        throw EInvalidOperation(MsgBaseSansTransactions);
    return FBaseTrans->CreerTransaction(APourSimulation);
}

bool TBaseXi::EnSimulation() const
{
    return FBaseTrans && FBaseTrans->EnSimulation();
}

void TBaseXi::AjouterGestionnaireArticlesInitiaux(TClasse AClasseTable, IPtr<IGestionnaireArticlesInitiaux> AGestionnaire)
{
    // A second manager for the same class replaces the first. The class needs no table at this
    // point; that is checked when the managers run.
    FDictGestionnaireArticlesInitiaux.insert(AClasseTable, std::move(AGestionnaire));
}

namespace {

QString MessageDeLException(std::exception_ptr AException)
{
    // Rethrowing is the way to get back the type behind an exception_ptr. The handler for
    // Exception comes first so that its own message is used.
    try {
        std::rethrow_exception(AException);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return MsgExceptionInconnue;
    }
}

} // namespace

IPtr<IErreur> TBaseXi::GererArticlesInitiaux(TClasse AClasseTable, bool ARechercheSeule)
{
    // Stays null until a table fails, so a null answer means that no manager threw.
    IPtr<IErreur> erreurs;
    if (AClasseTable) {
        GererArticlesInitiauxTable(AClasseTable, ARechercheSeule, erreurs);
    } else {
        for (const auto& t : FListeTable)
            GererArticlesInitiauxTable(&t->ClassType(), ARechercheSeule, erreurs);
    }
    return erreurs;
}

void TBaseXi::GererArticlesInitiauxTable(TClasse AClasseTable, bool ARechercheSeule, IPtr<IErreur>& AErreurs)
{
    const IPtr<IGestionnaireArticlesInitiaux> gestionnaire = FDictGestionnaireArticlesInitiaux.value(AClasseTable);
    TXiClientServeur_* table = DonnerTableDeClasse(AClasseTable);
    // A table without a manager, or a manager without a table, is skipped and is not an error.
    if (!gestionnaire || !table)
        return;
    // The try covers one table, so a failure ends the steps of that table while the caller's loop
    // goes on to the next.
    try {
        // Taken before the mandatory articles, so that samples go only to a table that was empty.
        const uint32_t avant = table->NombreArticles();
        gestionnaire->GererArticleVide(ARechercheSeule);
        gestionnaire->GererArticlesPreExistants(ARechercheSeule);
        if (!ARechercheSeule)
            gestionnaire->GererArticlesExemples(avant);
    } catch (...) {
        IPtr<IErreur> e(CreerPartage<TErreur>(MsgArticlesInitiauxTable.arg(AClasseTable->Nom(),
                                                                     MessageDeLException(std::current_exception()))));
        e->AjouterDansErreur(AErreurs, MsgArticlesInitiaux);
    }
}

// ---------------------------------------------------------------------------------------------
// Base transactions

void TypeTransactionBaseXi::Commit()
{
    for (const TypeTransactionXi& t : FTransactions)
        t.FXi->Commit();
    // With the list empty and the singleton pointer null, a second Commit or Rollback on this
    // record does nothing.
    FTransactions.clear();
    if (FObjetsTransactionnels)
        FObjetsTransactionnels->Commit();
    FObjetsTransactionnels = nullptr;
}

void TypeTransactionBaseXi::Rollback()
{
    std::vector<TXi*> restaurees;
    for (const TypeTransactionXi& t : FTransactions) {
        // Asked before Rollback, while the level to undo still exists. If only the courses changed
        // among four tables, the four are rolled back but only the courses are kept for
        // publication.
        if (t.FXi->RollbackDefaitUnNiveau())
            restaurees.push_back(t.FXi);
        t.FXi->Rollback();
    }
    FTransactions.clear();
    if (FObjetsTransactionnels)
        FObjetsTransactionnels->Rollback();
    FObjetsTransactionnels = nullptr;
    // The followers of each restored table reload it (nothing is published in simulation).
    if (FBaseXi && FBaseXi->Publisher()) {
        // Sent last, so a subscriber that reloads and reads other tables finds them restored too.
        // The record holds TXi pointers, hence the cast; a table that is not client-server is
        // passed over.
        for (TXi* t : restaurees)
            if (auto* cs = dynamic_cast<TXiClientServeur_*>(t))
                FBaseXi->Publisher()->NotifierRestaurationXiCS(cs);
    }
}

void TypeTransactionBaseXi::Abandonner()
{
    FObjetsTransactionnels = nullptr;
    FTransactions.clear();
}

void TSetupBaseXi::SetListeProxies(TBaseXi* ABase, TListeProxiesServicesInvocables* AListe)
{
    if (ABase->FListeProxies != AListe)
        ABase->SetListeProxies(AListe);
}

TypeTransactionBaseXi TSetupBaseXi::InitTransaction(TBaseXi* ABase)
{
    TypeTransactionBaseXi r;
    r.FBaseXi = ABase;
    r.FTransactions.reserve(ABase->FListeTable.size());
    for (const auto& t : ABase->FListeTable)
        r.FTransactions.push_back(TypeTransactionXi{t->InitTransaction()});
    // The singletons begin with the tables, so that a rollback restores them rather than
    // resetting them.
    ABase->FObjetsTransactionnels.InitTransaction();
    // This points into the base itself, so the record must not be used after the base is gone.
    r.FObjetsTransactionnels = &ABase->FObjetsTransactionnels;
    return r;
}

bool TSetupBaseXi::TransactionBaseActive(const TBaseXi* ABase)
{
    return ABase->FBaseTrans && ABase->FBaseTrans->GetTransactionCourante();
}

// The meta-classes of the classes of BaseXi.h, made here once.
ORV_META_CLASSE_DEFINIE(TBaseXi, TObject)

} // namespace orv

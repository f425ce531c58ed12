#pragma once
// The shapes every data service writes its operations in, so that a service writes only its
// checks and its changes.
//
// One operation (ModifierArticleSiDifferent): the article is checked (it exists and may be
// modified), read, and changed on a copy; when the change finds the value already there, the
// call returns at once (nothing written, no transaction); otherwise the verifications run (the
// right first, then the operation's own rules; each refusal raises), and the article is written
// in a transaction of its own, undone when anything raises.
//
// An array operation (ExecuterOperationTableau): each article in order in its own protected
// block; a success counts, a failure is handed to the collector with the article and the option:
//
//   OOT_AnnulerSiErreur                the first error cancels the whole operation: the articles
//                                      done before are undone with the enclosing transaction,
//                                      which every array operation opens under this option
//                                      (nested in the caller's), and the collector is raised
//   OOT_ContinuerSiErreur              every article in its own step; the collector is the
//                                      answer only when something failed or was cancelled
//   OOT_ContinuerSiErreurRetourSucces  the same, and the collector is always the answer
//
//   IPtr<IResultat> r = ExecuterOperationTableau(*this, table, numeros, TypeGenreOperationTableau::Modification,
//                                                AOption, [&](uint32_t n) { ModifierCode(n, code); });
//
// An exception that is not an Exception (a bad allocation) leaves the loop as it is.

#include "business/services/ResultatsServices.h"
#include "data/services/ServicesBase.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/xi/XiClientServeurType.h"
#include "platform/rtl/Exception.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

// Stores the value unless it is already there; true when it changed.
template <class V>
bool Changer(V& AChamp, const V& AValeur)
{
    if (AChamp == AValeur)
        return false;
    AChamp = AValeur;
    return true;
}

// The change in a transaction of its own (none when not asked), committed when it returns and
// rolled back when it raises.
template <class F>
void ExecuterDansTransaction(TServicesBaseTransactionnel& AService, bool AAvecTransaction, F&& AChangement)
{
    if (!AAvecTransaction) {
        AChangement();
        return;
    }
    const IPtr<ITransactionBase> t = AService.CreerTransaction(false);
    try {
        AChangement();
    } catch (...) {
        t->Rollback();
        throw;
    }
    t->Commit();
}

// AChanger(T&) -> bool: changes the copy, false when it found the value already there.
// AVerifier(const T&): raises to refuse (the right, the operation's rules). True when written.
template <class T, class Changer, class Verifier>
bool ModifierArticleSiDifferent(TServicesBaseTransactionnel& AService, TXiClientServeur<T>* ATable, uint32_t ANumero,
                                Changer&& AChanger, Verifier&& AVerifier, bool AAvecTransaction = true)
{
    AService.VerifierModifiable(ATable, ANumero);
    T article = ATable->Get(ANumero);
    if (!AChanger(article))
        return false;
    AVerifier(std::as_const(article));
    ExecuterDansTransaction(AService, AAvecTransaction, [&] { ATable->ModifierCS(ANumero, article); });
    return true;
}

enum class TypeGenreOperationTableau : uint8_t
{
    Modification,
    Suppression,
    Creation,
};

// The collector of an array operation of that kind, over the table of its articles.
IPtr<IEditionResultatOperationTableau> CreerCollecteurTableau(TypeGenreOperationTableau AGenre, ITableArticlesXi* ATable);

// AElement(uint32_t): the single operation on one article (its own checks and transaction).
template <class Element>
IPtr<IResultat> ExecuterOperationTableau(TServicesBaseTransactionnel& AService, ITableArticlesXi* ATable,
                                         const std::vector<uint32_t>& ANumeros, TypeGenreOperationTableau AGenre,
                                         TypeOptionOperationTableau AOption, Element&& AElement)
{
    IPtr<ITransactionBase> englobante;
    if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur && !ANumeros.empty())
        englobante = AService.CreerTransaction(false);
    try {
        const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(AGenre, ATable);
        for (uint32_t n : ANumeros) {
            try {
                AElement(n);
            } catch (Exception& e) {
                collecteur->TraiterException(e, n, AOption); // raises itself under OOT_AnnulerSiErreur
                continue;
            }
            collecteur->AjouterSucces(n);
        }
        IPtr<IResultat> resultat;
        collecteur->DonnerResultat(resultat, AOption);
        TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(englobante.get(), resultat.get());
        return resultat;
    } catch (...) {
        if (englobante)
            englobante->Rollback();
        throw;
    }
}

} // namespace orv

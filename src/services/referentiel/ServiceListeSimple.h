#pragma once
// TServiceListeSimple: what the services of the short reference lists share. Each member is a
// thin class over one table of the base; how it checks and deletes is one row of the member
// table (ReglesListesSimples.h): whether a change first asks VerifierModifiable, whether a
// deletion checks the article exists and may be deleted and whether it runs in a transaction of
// its own. What the deletion does to the records that point to the article (refuse while they
// exist, or hand them to their owning service to set the pointer to the empty entry) is the
// member's own step, run inside that transaction before the article is destroyed.
//
//   SupprimerArticle(table, n, RegleProfession, [&] { ViderPointeurs(...); });
//
// The array deletions open no enclosing transaction, whatever the option: each element commits
// or rolls back alone, so under OOT_AnnulerSiErreur the elements deleted before the first
// failure stay deleted. No member checks a functional right or names a user operation.
// Threads: the user-interface thread, one call at a time.

#include "data/xi/XiClientServeurType.h"
#include "services/base/ServiceOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TXiClientServeur_;

// One member's checks and transaction.
struct TypeRegleListe
{
    bool ModificationVerifiee = false;   // VerifierModifiable before a change
    bool ExistenceVerifiee = true;       // a deletion of a number that names nothing raises
    bool SupprimableVerifie = false;     // VerifierSupprimable before a deletion
    bool SuppressionEnTransaction = true;
};

class TServiceListeSimple : public TServiceOV
{
public:
    using TServiceOV::TServiceOV;

protected:
    // A record initialised by the table, filled, created; its number.
    template <class T, class F>
    uint32_t CreerArticle(TXiClientServeur<T>* ATable, F&& ARemplir)
    {
        T article;
        ATable->InitialiserArticle(article);
        ARemplir(article);
        return ATable->CreerCS(article);
    }
    // Reads the record, changes it, writes it back; no transaction of its own.
    template <class T, class F>
    void ModifierArticle(TXiClientServeur<T>* ATable, uint32_t ANumero, bool AVerifierModifiable, F&& AChanger)
    {
        if (AVerifierModifiable)
            VerifierModifiable(ATable, ANumero);
        T article = ATable->Get(ANumero);
        AChanger(article);
        ATable->ModifierCS(ANumero, article);
    }
    // Deletes the article by the member's rule; AAvant handles the records pointing to it.
    void SupprimerArticle(TXiClientServeur_* ATable, uint32_t ANumero, const TypeRegleListe& ARegle,
                          const std::function<void()>& AAvant = {});
    // AElement on each number in order, each failure handed to the collector, without an
    // enclosing transaction.
    IPtr<IResultat> ExecuterTableauSansEnglobante(TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros,
                                                  bool ASuppression, TypeOptionOperationTableau AOption,
                                                  const std::function<void(uint32_t)>& AElement);
    // The numbers of ATable's records for which APointe holds.
    template <class T, class P>
    static std::vector<uint32_t> NumerosPointant(const TXiClientServeur<T>* ATable, P&& APointe)
    {
        std::vector<uint32_t> numeros;
        for (uint32_t n : ATable->NumerosArticles())
            if (APointe(ATable->Get(n)))
                numeros.push_back(n);
        return numeros;
    }
    // Raises the refusal of a deletion of an article in use.
    [[noreturn]] static void RefuserSuppressionArticleUtilise();
};

} // namespace orv

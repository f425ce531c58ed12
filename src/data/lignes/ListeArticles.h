#pragma once
// A list of rows of one table, in the order they were added, repeats allowed: what a list keeps
// as its selection. It is a hook of its table, so it follows the rows: a destroyed row leaves
// the list at once, a transaction level of the table keeps a copy of the entries and a rollback
// takes it back (a commit changes nothing).
//
// Beside the ordered entries the list keeps how many times each number occurs, so that
// membership (Contient) costs one hash lookup instead of a walk over the entries.
//
// The table owns the list from its creation (it frees any list still registered when it goes);
// the owner that is done with it calls Liberer, outside any open transaction level of the table.

#include "data/lignes/IterateurLignes.h"
#include "data/xi/HookXi.h"
#include "data/xi/IndexXi.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv {

template <class T>
class TListeArticles : public TCollectionArticles_
{
public:
    ORV_META_CLASSE_NOMMEE(TListeArticles, TCollectionArticles_, "TListeArticles")

    explicit TListeArticles(TXi* ATable) : TCollectionArticles_(ATable) {}

    // A new empty list registered on its table.
    static TListeArticles* Creer(TXi* ATable)
    {
        return static_cast<TListeArticles*>(TAuxIndexXi::AjouterHook(ATable, FairePossede<TListeArticles>(ATable)));
    }
    // Unregisters the list from its table and frees it.
    void Liberer() { TAuxIndexXi::EnleverHook(FXi, this); }

    // Appends the article's number (again when already there); false for no article.
    bool Ajouter(const TArticle<T>* AArticle)
    {
        if (!AArticle)
            return false;
        AjouterNumero(AArticle->FNumero);
        return true;
    }
    // Removes every occurrence of the article's number; true when one was removed.
    bool Enlever(const TArticle<T>* AArticle) { return AArticle && EnleverNumero(AArticle->FNumero); }
    bool Contient(const TArticle<T>* AArticle) const { return AArticle && FOccurrences.count(AArticle->FNumero) != 0; }
    bool ContientNumero(uint32_t ANumero) const { return FOccurrences.count(ANumero) != 0; }

    // The article of the I-th entry (from 0); none outside 0 .. Count - 1 or when that number
    // no longer has an article.
    TArticle<T>* Get(int32_t I) const
    {
        if (I < 0 || I >= Count())
            return nullptr;
        return static_cast<TArticle<T>*>(FXi->GetArticle_Untyped(FListe[size_t(I)]));
    }
    int32_t Count() const { return static_cast<int32_t>(FListe.size()); }
    const std::vector<uint32_t>& Numeros() const { return FListe; }

    void Vider() override
    {
        FListe.clear();
        FOccurrences.clear();
    }

    TIterateur<T> GetEnumerator() const { return TIterateur<T>(FXi, FListe); }

    void AjouterNumero(uint32_t ANumero)
    {
        FListe.push_back(ANumero);
        ++FOccurrences[ANumero];
    }
    bool EnleverNumero(uint32_t ANumero)
    {
        if (FOccurrences.erase(ANumero) == 0)
            return false;
        std::erase(FListe, ANumero);
        return true;
    }

    void HookApresSuppression(uint32_t ANumero) override { EnleverNumero(ANumero); }
    Possede<TObject> HookInitTrans() override
    {
        auto copie = FairePossede<TCopie>();
        copie->FListe = FListe;
        return copie;
    }
    void HookRollback(TObject* ABackup) override
    {
        if (!ABackup)
            return;
        Vider();
        for (uint32_t n : static_cast<TCopie*>(ABackup)->FListe)
            AjouterNumero(n);
    }
    void HookCommit(TObject*) override {}

private:
    // The entries as a transaction level found them.
    class TCopie : public TObject
    {
    public:
        std::vector<uint32_t> FListe;
    };

    std::vector<uint32_t> FListe;
    std::unordered_map<uint32_t, int32_t> FOccurrences;
};

} // namespace orv

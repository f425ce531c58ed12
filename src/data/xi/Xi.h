#pragma once
// TXi: the in-memory table. A numbered collection of articles of one record type: numbers start
// at 1, a freed number below the highest live one becomes a hole and is reused (smallest
// first) by the next creation, the highest number of the table is always live, and a live
// article keeps its number for its whole life. The table keeps its hooks (indexes and article
// collections) informed of every change, and takes part in nested transactions:
//
//   t.InitTransaction();          // costs one counter increment
//   t.ModifierArticle_Untyped(5, &nouveau);   // the first change opens the level, backs 5 up
//   t.Rollback();                 // contents, numbers, holes, indexes and count as before
//
// Results of the last operation (Resultat): 1 created; -2 creation refused by the hook in
// IndexErreur; 0 modified or deleted; -4 no article to modify; -5 modification refused by the
// hook in IndexErreur; -3 no article to delete. A refused operation changes nothing.
//
// The typed tables over a record type (XiType.h) are what code normally uses; this class is
// their untyped base.
//
// Threads: a table belongs to the thread of its base (the user-interface thread for the open
// bases) and takes no lock. Even its const reads are not to be shared between threads: the
// field catalogue is built at its first request, and the sets of holes and index keys remember
// the last block they reached.
//
// In-memory tables:
// Every entity lives in an in-memory table of fixed-layout records (articles), numbered from 1 with
// freed numbers reused smallest first (`data/xi/Xi.h`). Code uses the typed layer
// (`data/xi/XiType.h`, `data/xi/XiClientServeurType.h`):
//
// | type | what | |---|---| | `TXiT<T>` | a private table over record type T, no cursor (C++ cannot
// give the untyped `TXi` and a class template one name) | | `TXiC<T>` | a private table with a
// cursor, `_Courant()` | | `TXiClientServeur<T>` | the table of a persistent entity: idents,
// references, checked operations `CreerCS`/`ModifierCS`/`DetruireCS` | | `TIndexComparaison<T>` | a
// comparison index: `CreerIndex(unique, {"Nom", "!Date", "Adresse.Ville"})` | | `TypeIter<T>` | a
// walk over an index: `for (auto it = index->FromStart(); it.Avancer();)` |
//
// A record type describes its fields with a static `TypeInfo()` (`ORV_RECORD`,
// `DescripteurType.h`); indexes by field names and references go through that description. A table
// of a persistent entity costs one class with one macro line, plus its indexes and references, and
// three lines in its source (the client-server instances and the class's meta-class, compiled there
// once: see "Build cost"):
//
//   extern template class TOperationsTypeesXi<TypeMatiere, TXiClientServeur_>;     // the header
//   extern template class TXiClientServeur<TypeMatiere>;
//   class TXiMatiere_Base : public TXiClientServeur<TypeMatiere>
//   {
//   public:
//       ORV_TABLE_XI(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)
//       TIndexComparaison<TypeMatiere>* IndexParLibelle = CreerIndex(true, {"Libelle"});
//       void InitialiserReferencement() override { DeclarerReference("NumeroFamille", familles, true); }
//   };
//
//   template class TOperationsTypeesXi<TypeMatiere, TXiClientServeur_>;            // the source
//   template class TXiClientServeur<TypeMatiere>;
//   ORV_TABLE_XI_DEFINIE(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)
//
// Decisions:
//
// - **Ownership.** A table owns its hooks (indexes, article collections): `CreerIndex` answers a
//   pointer the table keeps valid for its life. A base owns its tables, parameter blocks and
//   queries; tables are freed last registered first, so a table goes before those it points to.
//   Persistence links, base transactions and instantiators are counted (`IPtr`).
//
// - **Construction in two steps.** Virtual calls do not reach derived classes from a C++
//   constructor: typed tables install their cursor and ident index at the end of their own
//   constructor, and a base is made with `TBaseXi::CreerBase<B>(rang)`, which runs the factories
//   (parameter blocks, tables, genre association, references, queries) once the object exists.
//
// - **Hooks are fixed while a level is open.** Adding or removing a hook while one of the table's
//   transaction levels is open raises `EInvalidOperation` (the level keeps one backup per hook, by
//   position); with begins only pending it is allowed.
//
// - **An index created on a table that already holds articles** takes them all (placed at the next
//   read).
//
// - **Transaction levels** are identified by their depth in the table (tags 2 x depth + 1 and + 2);
//   ending a level rewrites every tag it gave. The ident counter is restored by a rollback as it was
//   when the level opened (an ident taken just before is not given back).
//
// - **Sorted lists** of indexes and the hole set store their values in runs of 4 KB
//   (`SequenceParBlocs.h`: 1,024 numbers, 256 index entries), with the runs' sizes summed in a
//   Fenwick tree and their last values side by side: inserting or deleting anywhere moves at most
//   one run and updates log2(runs) sums, and a search bisects the runs' last values, then one run.
//   The article list stays one array (lookup by number is one access).
//
// - **Abbreviated keys** (`CleIndexXi.h`): each entry of a comparison index is 16 bytes, the
//   article's number, its mode and the first 11 bytes of its key in a byte-comparable form (a text
//   field's French collation key from ICU, `CleCollationFr`; integers big-endian with the sign
//   flipped; "!" fields inverted). Searches and insertions compare those bytes and read an article's
//   content only when they do not decide (a longer shared start, a real or date field, a comparison
//   routine of the index's own). The bytes are part of the entry, so the list's undo journal
//   restores them with the numbers: after a rollback every entry holds the key of the content its
//   article got back, and `xi.verifindexes` checks that too.
//
// - **Cursors**: each cursor answers the result of its own last move or of its table's last change
//   (`Resultat()`), so that walks of two tables or two threads never read each other's;
//   `AccederAuDernier` and `Reculer` use the index's own count, never the table's.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/stockagexi/CollectionTransactionnelle.h"
#include "data/xi/AllocateursXi.h"
#include "data/xi/HookXi.h"
#include "platform/rtl/Possede.h"
#include "values/types/InfosChamps.h"

#include <QVarLengthArray>

#include <memory>
#include <vector>

namespace orv {

class TIndexCreation_;
class TInfosTransaction;

// The saved header of a table at the start of a transaction level, with the backups its hooks
// gave for that level (one per hook, in hook order).
struct TEnteteXi
{
    TEnteteXi();
    ~TEnteteXi();
    TEnteteXi(const TEnteteXi&) = delete;
    TEnteteXi& operator=(const TEnteteXi&) = delete;

    // The enclosing level (none at the top), owned while this header is saved.
    Possede<TInfosTransaction> FInfosTransaction;
    uint32_t NBDemandesTransaction = 0;
    uint32_t FNombreArticles = 0;
    // The ident counter of a client-server table.
    uint32_t FCompteurIdent = 0;
    std::vector<Possede<TObject>> FBackupsHooks;
};

using TListeArticlesXi = TListe_Transactionnelle<void*, TStockagePlat<void*>>;

class TXi : public TObjIntf
{
public:
    ORV_META_CLASSE_DECLAREE(TXi, TObjIntf)

    using TFabriqueIndexCreation = Possede<TIndexCreation_> (*)(TXi* ATable);

    // AGestion: the content descriptor of the article class; AFabriqueIndex builds the
    // creation index (none when null).
    TXi(const TypeGestionContenuArticle& AGestion, TFabriqueIndexCreation AFabriqueIndex);
    // Rolls back every open level, then frees the creation index, the hooks (last first), the
    // collections and the articles.
    ~TXi() override;

    // Restores the header saved at the start of a level (its enclosing level comes back).
    virtual void Assign(TEnteteXi& AEntete);
    // Ends the innermost transaction level keeping its changes.
    virtual void Commit();
    // Ends the innermost transaction level undoing its changes.
    virtual void Rollback();
    // The new number, or 0 when a hook refused the content.
    virtual uint32_t CreerArticle_Untyped(const void* AContenu);
    virtual bool ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu);
    // False when no article has that number.
    virtual bool DetruireArticle(uint32_t ANumero);
    // Puts a content in its initial state: nothing here (typed tables route it to theirs).
    virtual void InitialiserArticle_Untyped(void* AContenu) {}
    virtual bool EstModifiable(uint32_t ANumero) { return true; }
    virtual bool EstSupprimable(uint32_t ANumero) { return true; }
    // Requests a transaction level: only a count until the first change.
    virtual TXi* InitTransaction();
    // Removes every article.
    virtual void Vider();
    // Fills the header to save at the start of a level (the counterpart of Assign); the
    // current level, if any, moves into it.
    virtual void SauverEntete(TEnteteXi& AEntete);

    int32_t TailleArticle() const { return FGestionContenu.FTailleContenu; }
    uint32_t NombreArticles() const { return FNombreArticles; }
    int32_t Resultat() const { return FResultat; }
    void DefinirResultat(int32_t AResultat) { FResultat = AResultat; }
    THookXi* IndexErreur() const { return FIndexErreur; }

    bool Existe(uint32_t ANumero) const;
    bool ExisteOuNul(uint32_t ANumero) const { return ANumero == 0 || Existe(ANumero); }
    // Raises EExceptionArticleInexistant unless the number is 0 with AZeroAutorise, or ATable
    // holds that article.
    static void VerifierReference(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise);
    // The live numbers, increasing.
    std::vector<uint32_t> NumerosArticles() const;
    // The given numbers that exist, in the given order.
    std::vector<uint32_t> EnleverNumerosInexistants(const std::vector<uint32_t>& ANumeros) const;
    // A live number drawn uniformly from the process-wide generator (platform/rtl/Random.h),
    // so that a test that set its seed draws the same article again; 0 for an empty table.
    uint32_t NumeroDArticleAleatoire() const;
    bool EnTransaction() const { return NBDemandesTransaction > 0 || FInfosTransaction != nullptr; }
    static uint32_t GetNombreArticles(const TXi* ATable) { return ATable ? ATable->FNombreArticles : 0; }

    // Walks the live numbers increasing.
    //   for (auto it = t.Numeros(); it.Suivant();) use(it.Courant());
    class TypeIterateurNumero
    {
    public:
        explicit TypeIterateurNumero(const TXi* AXi) : FXi(AXi) {}
        bool Suivant();
        uint32_t Courant() const { return FCurrent; }

    private:
        const TXi* FXi;
        uint32_t FCurrent = 0;
    };
    TypeIterateurNumero Numeros() const { return TypeIterateurNumero(this); }

    // The article object, none for 0, a number outside the table or a hole.
    TArticleXi_* GetArticle_Untyped(uint32_t ANumero) const;
    // The same, raising EExceptionArticleInexistant instead of answering none.
    TArticleXi_* GetArticleEx_Untyped(uint32_t ANumero) const;
    // Copies the article's content into AContenu; when there is none, empties AContenu and
    // answers false.
    bool TryGet_Untyped(uint32_t ANumero, void* AContenu) const;
    // The hooks that would refuse that content if it were created now (nothing changes).
    std::vector<THookXi*> SimulationCreation_Untyped(const void* AContenu);
    // The field catalogue of the record type (built at the first call; none when the type has
    // no description).
    TInfosChamps* GetInfosChamps() const;

    // Temporary contents of the record type, zeroed (search masks, copies).
    void* AllouerBufferTemporaire();
    void LibererBufferTemporaire(void* ABuffer);

    const TypeGestionContenuArticle& GestionContenu() const { return FGestionContenu; }
    void* Contenu(TArticleXi_* AArticle) const
    {
        return reinterpret_cast<char*>(AArticle) + FGestionContenu.FOffsetContenu;
    }
    const void* Contenu(const TArticleXi_* AArticle) const
    {
        return reinterpret_cast<const char*>(AArticle) + FGestionContenu.FOffsetContenu;
    }

    // Number order: the number at a rank (0 outside 1..NombreArticles) and the rank of a
    // number (0 for a hole or a number outside the table).
    uint32_t NumeroDuRang(uint32_t ARang) const;
    uint32_t RangDuNumero(uint32_t ANumero) const;
    TIndexCreation_* IndexCreation_() const { return FIndexCreation_.get(); }

    int32_t NombreHooks() const { return static_cast<int32_t>(FHooks.size()); }
    THookXi* Hook(int32_t AIndice) const { return FHooks[size_t(AIndice)].get(); }

    // Transaction state: begins not yet materialised, and whether a level is open.
    uint32_t DemandesTransactionEnAttente() const { return NBDemandesTransaction; }
    bool NiveauOuvert() const { return FInfosTransaction != nullptr; }
    // Whether the next Rollback undoes a materialised level (and not just a pending begin).
    bool RollbackDefaitUnNiveau() const { return NBDemandesTransaction == 0 && FInfosTransaction != nullptr; }
    // Holes (freed numbers below the highest live one), increasing.
    std::vector<uint32_t> Trous() const { return FTableauTrous.Items(); }
    // Article objects alive (live articles and deleted ones kept for the outermost commit), and
    // backup copies held by the open levels.
    int32_t NombreObjetsArticles() const { return FAllocateurArticles->NbElemsAlloues(); }
    int32_t NombreBackups() const { return FAllocateurBackups->NbElemsAlloues(); }

protected:
    // Opens the level of the pending begins at the first change.
    void MaterialiserTransaction();

private:
    friend class TAuxIndexXi;
    friend class TInfosTransaction;

    // Tells every hook still registered; iterates over a copy of the hook array.
    using TCopieHooks = QVarLengthArray<THookXi*, 16>;
    TCopieHooks CopieHooks() const;
    bool EstHookEnregistre(const THookXi* AHook) const;
    uint32_t NombreTrous() const { return static_cast<uint32_t>(FTableauTrous.Count()); }
    uint32_t NumeroPlusHaut() const { return FNombreArticles + NombreTrous(); }
    // Deletion step: empties the slot and releases (or keeps for the commit) the article.
    void LibererArticle(TArticleXi_* AArticle);
    void DetruireObjetArticle(TArticleXi_* AArticle);
    void DetruireBackup(TBackupXi* ABackup);
    TArticleXi_* ArticleDuBackup(TBackupXi* ABackup) const { return FAllocateurBackups->ArticleDe(ABackup); }

    Possede<TInfosTransaction> FInfosTransaction;
    TypeGestionContenuArticle FGestionContenu;
    Possede<TAllocateurBackups> FAllocateurBackups;
    Possede<TAllocateurArticlesXi> FAllocateurArticles;
    Possede<TAllocateurBufferTmp> FAllocateurBufferTmp;
    uint32_t FNombreArticles = 0;
    std::vector<Possede<THookXi>> FHooks;
    uint32_t FGenerationHooks = 0;
    TListeArticlesXi FArticles;
    TEnsemble_Transactionnel FTableauTrous;
    mutable Possede<TInfosChamps> FInfosChamps;
    Possede<TIndexCreation_> FIndexCreation_;
    THookXi* FIndexErreur = nullptr;
    uint32_t NBDemandesTransaction = 0;
    int32_t FResultat = 0;
};

// A temporary content of a table's record type, released when it goes out of scope.
class TBufferTemporaireXi
{
public:
    explicit TBufferTemporaireXi(TXi* ATable) : FTable(ATable), FBuffer(ATable->AllouerBufferTemporaire()) {}
    ~TBufferTemporaireXi() { FTable->LibererBufferTemporaire(FBuffer); }
    TBufferTemporaireXi(const TBufferTemporaireXi&) = delete;
    TBufferTemporaireXi& operator=(const TBufferTemporaireXi&) = delete;
    void* get() const { return FBuffer; }

private:
    TXi* FTable;
    void* FBuffer;
};

} // namespace orv

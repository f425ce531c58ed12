#pragma once
// Indexes of an in-memory table. Every table has a creation index (number order, computed from
// its holes). Comparison indexes keep the numbers of the articles they cover sorted by a key:
// articles are ordered by the comparison routine over all key fields, then by indexing mode,
// then by number. Each article gets a mode from the index's mode routine:
//   modeUnique     indexed, and its key must be unique among the unique-mode articles: the
//                  table refuses a creation or modification that would repeat it (-2 / -5);
//   modeNonUnique  indexed, equal keys allowed; placed lazily: a burst of changes costs one sort
//                  and one merge at the next read;
//   modeNonIndexe  left out of the index.
// A comparison index is a hook of its table: it follows every change and every transaction
// level (its two lists are transactional collections).
//
// The sorted list keeps beside each number the article's mode and the first bytes of its key
// in a byte-comparable form (CleIndexXi.h): searches and insertions compare those bytes and read
// an article's content only when they do not decide, so that a search in a large table costs a
// few cache lines of the list instead of three dependent reads per comparison.
//
// Searches take a mask, a content of the table's type, and a search level (the number of
// leading key fields compared; 0 or less: all of them). A search lands on the first article
// whose key equals the mask, else on the first one after it.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/stockagexi/CollectionTransactionnelle.h"
#include "data/xi/CleIndexXi.h"
#include "data/xi/HookXi.h"
#include "platform/rtl/Possede.h"
#include "values/types/ComparateurChamps.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TXi;
struct TArticleXi_;

enum class TypeModeIndexation : uint8_t { modeNonIndexe, modeUnique, modeNonUnique };

// Compares two contents on the first ANiveau key fields (all of them when ANiveau <= 0).
using TProcComparaisonXi = int32_t (*)(const void* AData, const void* AContenuA, const void* AContenuB,
                                       int32_t ANiveau);
using TProcModeIndexation = TypeModeIndexation (*)(const void* AData, const void* AContenu);
// Writes a content's whole key into ACle (TEntreeIndexXi::cTailleCle bytes, zero on entry): bytes
// that order the contents as the comparison routine does, equal exactly when it answers 0.
using TProcCleXi = void (*)(const void* AData, const void* AContenu, uint8_t* ACle);

class TIndexXi : public THookXi
{
public:
    ORV_META_CLASSE_DECLAREE(TIndexXi, THookXi)
    TIndexXi(TXi* ATable, TProcComparaisonXi AComparateur, const void* ADonneesComparateur,
             Possede<TObject> AComparateurPossede);
    ~TIndexXi() override;

    // The class name, and the text of the owned comparator when there is one.
    virtual QString ToString() const;

    // Forgets every article.
    virtual void Vider() = 0;
    // One step of an iteration: from (rank, number) to the next article, number 0 at the end.
    virtual void Suivant(uint32_t& ARang, uint32_t& ANumero) = 0;
    // The number at a rank (0 outside 1..count); the rank of a number (0 when not indexed).
    virtual uint32_t NumeroDuRang(uint32_t ARang) = 0;
    virtual uint32_t RangDuNumero(uint32_t ANumero) = 0;
    virtual std::vector<uint32_t> NumerosArticles() = 0;
    // How many articles the index holds.
    virtual uint32_t NombreArticles() = 0;

    std::vector<uint32_t> ListeArticles() { return NumerosArticles(); }
    // The ranks of the given numbers that the index holds, increasing, without repeats.
    std::vector<uint32_t> RangDesNumeros(const std::vector<uint32_t>& ANumeros);

    void HookVider() override { Vider(); }
    Possede<TObject> HookInitTrans() override { return nullptr; }

    int32_t Comparer(const void* AContenuA, const void* AContenuB, int32_t ANiveau) const
    {
        return FComparateur_(FDonneesComparateur, AContenuA, AContenuB, ANiveau);
    }
    TObject* ComparateurPossede() const { return FOwnerComparateur.get(); }

protected:
    Possede<TObject> FOwnerComparateur;
    TProcComparaisonXi FComparateur_;
    const void* FDonneesComparateur;
};

// The creation index: number order. Held by its table, not among its hooks.
class TIndexCreation_ : public TIndexXi
{
public:
    ORV_META_CLASSE_DECLAREE(TIndexCreation_, TIndexXi)
    explicit TIndexCreation_(TXi* ATable);
    static Possede<TIndexCreation_> Creer(TXi* ATable) { return FairePossede<TIndexCreation_>(ATable); }

    void Vider() override {}
    void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroDuRang(uint32_t ARang) override;
    uint32_t RangDuNumero(uint32_t ANumero) override;
    std::vector<uint32_t> NumerosArticles() override;
    uint32_t NombreArticles() override;
    void HookRollback(TObject*) override {}
    void HookCommit(TObject*) override {}
};

class TIndexComparaison_ : public TIndexXi
{
public:
    ORV_META_CLASSE_DECLAREE(TIndexComparaison_, TIndexXi)

    // The sorted list: numbers with their mode and abbreviated key.
    using TListeTrieeParNumeros = TListe_Transactionnelle<TEntreeIndexXi>;
    // Where the article was before a change.
    enum class TypeGestionAncienArticle : uint8_t { opNone, opLazyAvant, opAbsentAvant, opPresentAvant };

    // An index over a routine: AChamps are the key fields (for searches by field), the
    // comparator and the mode routine's data are owned when given. Registers itself as a hook of
    // the table (which owns it) through CreerEtEnregistrer.
    TIndexComparaison_(TXi* ATable, TProcModeIndexation AProcMode, const void* ADonneesMode,
                       Possede<TObject> AModePossede, TProcComparaisonXi AComparateur,
                       const void* ADonneesComparateur, Possede<TObject> AComparateurPossede,
                       const QList<TInfoChamp*>& AChamps);
    ~TIndexComparaison_() override;

    // An index of class I (TIndexComparaison_ or a typed one) over a field comparator, which it
    // owns; registered on its table, which owns it. Articles already in the table are indexed.
    template <class I = TIndexComparaison_>
    static I* CreerDepuisComparateurChamps(TXi* ATable, TProcModeIndexation AProcMode,
                                           Possede<TComparateurChamps> AComparateur,
                                           const void* ADonneesMode = nullptr,
                                           Possede<TObject> AModePossede = nullptr);
    // The same over a comparison routine the caller keeps alive, with the key fields given.
    template <class I = TIndexComparaison_>
    static I* CreerDepuisProcComparaison(TXi* ATable, TProcModeIndexation AProcMode, TProcComparaisonXi AProc,
                                         const void* ADonnees, const QList<TInfoChamp*>& AChamps);

    // The lower-bound rank (from 1; count + 1 past the end) of the mask, and whether an article
    // equal to it up to ANiveau exists.
    uint32_t ChercherRang(const void* AMasque, int32_t ANiveau, bool& ATrouve);
    std::vector<uint32_t> TrouverNumeros_(const void* AMasque, int32_t ANiveau);
    std::vector<TArticleXi_*> TrouverArticles_Untyped(const void* AMasque, int32_t ANiveau);
    uint32_t TrouverNumero_(const void* AMasque, int32_t ANiveau);
    uint32_t NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau);
    // The given numbers that exist, in key order (full key, mode, number).
    std::vector<uint32_t> TrierNumeros(const std::vector<uint32_t>& ANumeros);

    bool UniformementUnique() const;
    bool Uniforme() const;
    TypeModeIndexation ModeIndexationArticle_(const void* AContenu) const
    {
        return FProcModeIndexation_(FDonneesMode, AContenu);
    }
    TProcModeIndexation ProcModeIndexation() const { return FProcModeIndexation_; }
    const QList<TInfoChamp*>& Champs() const { return FChamps; }
    // Pending articles (created or moved since the last read, not yet placed).
    int32_t NombreEnAttente() const { return FArticlesModifies.Count(); }

    void Vider() override;
    void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroDuRang(uint32_t ARang) override;
    uint32_t RangDuNumero(uint32_t ANumero) override;
    std::vector<uint32_t> NumerosArticles() override;
    uint32_t NombreArticles() override;

    bool HookAvantCreation(uint32_t ANumero, const void* AContenu) override;
    void HookApresCreation(uint32_t ANumero) override;
    bool HookAvantModification(uint32_t ANumero, const void* AAncienContenu, const void* ANouveauContenu) override;
    void HookApresModification(uint32_t ANumero) override;
    bool HookAvantSuppression(uint32_t ANumero, const void* AContenu) override;
    void HookApresSuppression(uint32_t ANumero) override;
    Possede<TObject> HookInitTrans() override;
    void HookRollback(TObject* ABackup) override;
    void HookCommit(TObject* ABackup) override;

    // Places the pending articles (done first by every read).
    void PlacerArticlesEnAttente();
    // Every article of the table offered again with its mode asked anew, as if each were
    // created now in number order (a unique-mode article whose key an earlier one holds is left
    // out): the non-unique ones become pending in one step, the unique ones are placed by one
    // sort. A new sort order or filter of the index's routines costs one sort, not a search and
    // an insertion per article.
    void ReindexerArticles();
    // Checks the order of the sorted list (raises EExceptionTriIndex).
    void VerifierTri();
    // For an index over a routine of its own, the routine that gives each content its whole key
    // (none: the contents are compared): the entries then hold their articles' keys, and a
    // sort or a search compares those bytes without reading the articles. Every article is
    // offered again (as ReindexerArticles), so that every entry holds its key.
    void DefinirCleArticles(TProcCleXi AProc, const void* ADonnees);

    // Registers a new index on its table (which owns it) and indexes the articles the table
    // already holds.
    template <class I>
    static I* Enregistrer(Possede<I> AIndex);

private:
    // What a bisection looks for: a content (a mask or an article's), its abbreviated key over
    // the fields searched, a mode and a number.
    struct TCibleXi
    {
        const void* FContenu;
        int32_t FNiveau;
        TypeModeIndexation FMode;
        uint32_t FNumero;
        TCleRechercheXi FCle;
    };

    // An article being placed: its entry and its content.
    struct TPlaceXi
    {
        TEntreeIndexXi Entree;
        const void* Contenu;
    };

    void IndexerArticlesExistants();
    // The key order of two articles: their bytes first, their contents when the bytes do not
    // decide (always without an encoding, whose bytes are all zero).
    int32_t ComparerCles(const TEntreeIndexXi& A, const void* AContenuA, const TEntreeIndexXi& B,
                         const void* AContenuB) const
    {
        if (ClesAbregees()) {
            bool decide = false;
            const int32_t c = ComparerClesEntrees(A, B, decide);
            if (decide)
                return c;
        }
        return Comparer(AContenuA, AContenuB, 0);
    }
    // Whether the entries hold key bytes (an encoding of the fields, or the index's key routine).
    bool ClesAbregees() const { return FProcCle != nullptr || FCodage.Actif(); }
    // The index order: key, then mode, then number.
    bool Avant(const TEntreeIndexXi& A, const void* AContenuA, const TEntreeIndexXi& B, const void* AContenuB) const
    {
        const int32_t c = ComparerCles(A, AContenuA, B, AContenuB);
        if (c != 0)
            return c < 0;
        if (ModeEntree(A) != ModeEntree(B))
            return ModeEntree(A) < ModeEntree(B);
        return A.FNumero < B.FNumero;
    }
    // Sorts the places in index order.
    void TrierPlaces(std::vector<TPlaceXi>& APlaces) const;

    TCibleXi Cible(const void* AContenu, int32_t ANiveau, TypeModeIndexation AMode, uint32_t ANumero) const;
    static TEntreeIndexXi EntreeDeCible(const TCibleXi& ACible);
    static TCibleXi CibleDeEntree(const TEntreeIndexXi& AEntree, const void* AContenu);
    static TypeModeIndexation ModeEntree(const TEntreeIndexXi& AEntree)
    {
        return static_cast<TypeModeIndexation>(AEntree.FEtat & TEntreeIndexXi::cMasqueMode);
    }
    // An entry against a target over the target's fields: bytes first, contents when needed.
    int32_t ComparerCible(const TEntreeIndexXi& AEntree, const TCibleXi& ACible) const;
    // The lower bound of the target in [ADebut, count): 0-based position. ATrouve: an article
    // other than the target's number has a key equal to it over the fields searched.
    int32_t BorneInferieure(const TCibleXi& ACible, int32_t ADebut, bool& ATrouve);
    uint32_t ChercherRang(const TCibleXi& ACible, bool& ATrouve);
    TypeModeIndexation ModeDuNumero(uint32_t ANumero) const;
    const void* ContenuDuNumero(uint32_t ANumero) const;
    // Locates the article before a change (FHintOpAncienArticle, FAncienRang).
    void LocaliserAncien(uint32_t ANumero, TypeModeIndexation AAncienMode);
    // Where a unique-mode article goes: FNouveauRang and FNouvelleEntree. False when another
    // article has its key.
    bool PreparerPlaceUnique(uint32_t ANumero, const void* AContenu);
    void VerifierSiDemande();

    TListeTrieeParNumeros FArticlesTries;
    QList<TInfoChamp*> FChamps;
    TypeModeIndexation FModeIndexation = TypeModeIndexation::modeNonIndexe;
    TypeGestionAncienArticle FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
    TProcModeIndexation FProcModeIndexation_;
    const void* FDonneesMode;
    Possede<TObject> FModePossede;
    uint32_t FDernierRangTrouve = 0;
    uint32_t FAncienRang = 0;
    uint32_t FNouveauRang = 0;
    TEntreeIndexXi FNouvelleEntree;
    TEnsemble_Transactionnel FArticlesModifies;
    TCodageCleXi FCodage;
    TProcCleXi FProcCle = nullptr;
    const void* FDonneesCle = nullptr;
};

// An index the framework builds by itself for reference checks.
class TIndexComparaisonInterne_ : public TIndexComparaison_
{
public:
    ORV_META_CLASSE_DECLAREE(TIndexComparaisonInterne_, TIndexComparaison_)
    using TIndexComparaison_::TIndexComparaison_;
    QString ToString() const override;
};

// Iteration over an index.
enum class TypeEtatRecherche : uint8_t { Initial, EnCours, Termine };

struct TypeXiSearch_
{
    TypeEtatRecherche FEtatRecherche = TypeEtatRecherche::Initial;
    uint32_t FRang = 0;
    uint32_t FNumero = 0;
    TIndexXi* FIndex = nullptr;
    TXi* FTableXi = nullptr;

    // At rank 1.
    void InitialiserDepuisDebut(TIndexXi* AIndex);
    // At the lower bound of the mask: on the first equal article, else on the next key; the
    // iteration goes on to the end of the index (the caller stops when the key changes).
    void InitialiserRecherche(TIndexComparaison_* AIndex, const void* AMasque, int32_t ANiveau);
    // Moves on; false at the end.
    bool Avancer();
    // Avancer, then copies the current article's content into AContenu.
    bool LireSuivant(void* AContenu);
};

// Class operations over indexes and hooks.
class TAuxIndexXi
{
public:
    TAuxIndexXi() = delete;

    static TypeModeIndexation DeclIndexUnique(const void* AData, const void* AContenu);
    static TypeModeIndexation DeclIndexNonUnique(const void* AData, const void* AContenu);
    static TProcModeIndexation GetProcSimpleUnicite(bool AUnique);
    // The routine given, or the simple one for AUnique when none is given.
    static TProcModeIndexation SetupUnicite(bool AUnique, TProcModeIndexation AProc);

    // Hooks: the table takes ownership; removing hands it back. Both are refused
    // (EInvalidOperation) while one of the table's transaction levels is open.
    static THookXi* AjouterHook(TXi* ATable, Possede<THookXi> AHook);
    static Possede<THookXi> EnleverHook(TXi* ATable, THookXi* AHook);

    static std::vector<TIndexComparaison_*> ListeIndexesUniquesUniformes(TXi* ATable);
    // An existing uniform index whose first key fields include exactly the fields asked:
    // the first uniformly unique one, else the first non-unique one; none when there is none.
    static TIndexComparaison_* TrouverIndexPourChamps(TXi* ATable, const QList<TInfoChamp*>& AChamps);
    // A new internal non-unique index over a field comparator.
    static TIndexComparaison_* CreerIndexPourChamps(TXi* ATable, Possede<TComparateurChamps> AComparateur);
    // The given numbers whose article exists and passes the filter, sorted by the comparer with
    // ties by increasing number.
    using TFiltreNumero = std::function<bool(uint32_t ANumero, const void* AContenu)>;
    using TComparaisonContenus = std::function<int32_t(const void* AContenuA, const void* AContenuB)>;
    static std::vector<uint32_t> TrierEtFiltrerNumeros(TXi* ATable, const std::vector<uint32_t>& ANumeros,
                                                       const TFiltreNumero& AFiltre,
                                                       const TComparaisonContenus& AComparaison);
    static QList<TInfoChamp*> GetChamps(TIndexComparaison_* AIndex) { return AIndex->Champs(); }
    static TXi* GetTable(TIndexXi* AIndex) { return AIndex->Xi(); }
    static int32_t ComparerContenus(TIndexXi* AIndex, const void* AContenuA, const void* AContenuB, int32_t ANiveau)
    {
        return AIndex->Comparer(AContenuA, AContenuB, ANiveau);
    }
};

// The comparison routine of a field comparator (AData: the TComparateurChamps).
int32_t ComparerParComparateurChamps(const void* AData, const void* AContenuA, const void* AContenuB,
                                     int32_t ANiveau);
// The key fields of a field comparator.
QList<TInfoChamp*> ChampsDuComparateur(const TComparateurChamps& AComparateur);

template <class I>
I* TIndexComparaison_::Enregistrer(Possede<I> AIndex)
{
    I* index = AIndex.get();
    TAuxIndexXi::AjouterHook(index->Xi(), std::move(AIndex));
    index->IndexerArticlesExistants();
    return index;
}

template <class I>
I* TIndexComparaison_::CreerDepuisComparateurChamps(TXi* ATable, TProcModeIndexation AProcMode,
                                                    Possede<TComparateurChamps> AComparateur,
                                                    const void* ADonneesMode, Possede<TObject> AModePossede)
{
    const QList<TInfoChamp*> champs = ChampsDuComparateur(*AComparateur);
    const TComparateurChamps* c = AComparateur.get();
    Possede<TObject> possede(std::move(AComparateur));
    return Enregistrer(FairePossede<I>(ATable, AProcMode, ADonneesMode, std::move(AModePossede),
                                       &ComparerParComparateurChamps, c, std::move(possede), champs));
}

template <class I>
I* TIndexComparaison_::CreerDepuisProcComparaison(TXi* ATable, TProcModeIndexation AProcMode,
                                                  TProcComparaisonXi AProc, const void* ADonnees,
                                                  const QList<TInfoChamp*>& AChamps)
{
    return Enregistrer(FairePossede<I>(ATable, AProcMode, nullptr, nullptr, AProc, ADonnees, nullptr, AChamps));
}

} // namespace orv

/*
 * Keeps a table's articles in order and answers by rank, from 1, with 0 for none. A creation index
 * asks its table; a comparison index holds a sorted list of entries (number, mode, abbreviated
 * key) and a set of pending numbers. Its hooks work in pairs: the one before a change keeps the
 * computed places in fields, the one after applies them, so the sorted list must not change in
 * between. Unique articles are inserted at once; non-unique ones stay pending until a read calls
 * PlacerArticlesEnAttente. TypeXiSearch_ walks an index, and TAuxIndexXi attaches and finds them.
 */
#include "data/xi/IndexXi.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/OptionsLibrairies.h"
#include "data/xi/ExceptionsXi.h"
#include "data/xi/Messages.h"
#include "data/xi/Xi.h"

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

// Finds all contents equal. TIndexCreation_ passes it to its base class because its order comes
// from the table and not from a comparison.
int32_t ComparaisonNeutre(const void*, const void*, const void*, int32_t)
{
    return 0;
}

} // namespace

// AData must have been stored from a TComparateurChamps pointer, since the cast from void checks
// nothing. The address of this function also serves as a mark: the TIndexComparaison_ constructor
// sets up the key encoding when it is given this comparison.
int32_t ComparerParComparateurChamps(const void* AData, const void* AContenuA, const void* AContenuB,
                                     int32_t ANiveau)
{
    return static_cast<const TComparateurChamps*>(AData)->ComparerArticles(AContenuA, AContenuB, ANiveau);
}

QList<TInfoChamp*> ChampsDuComparateur(const TComparateurChamps& AComparateur)
{
    return AComparateur.GetChamps();
}

// ---------------------------------------------------------------------------------------------
// TIndexXi

TIndexXi::TIndexXi(TXi* ATable, TProcComparaisonXi AComparateur, const void* ADonneesComparateur,
                   Possede<TObject> AComparateurPossede)
    : THookXi(ATable), FOwnerComparateur(std::move(AComparateurPossede)), FComparateur_(AComparateur),
      FDonneesComparateur(ADonneesComparateur)
{
}

TIndexXi::~TIndexXi() = default;

QString TIndexXi::ToString() const
{
    QString texte = ClassType().Nom();
    // The comparator is described when the index owns it and it is a field comparator; otherwise
    // the class name stands alone.
    if (FOwnerComparateur) {
        if (const auto* c = dynamic_cast<const TComparateurChamps*>(FOwnerComparateur.get()))
            texte += QLatin1Char(' ') + c->ToString();
    }
    return texte;
}

// Numbers without a rank are dropped and the ranks come out increasing and distinct: numbers at
// ranks 5, none, 2 and 5 give 2, 5.
std::vector<uint32_t> TIndexXi::RangDesNumeros(const std::vector<uint32_t>& ANumeros)
{
    std::vector<uint32_t> rangs;
    for (uint32_t n : ANumeros)
        if (const uint32_t r = RangDuNumero(n))
            rangs.push_back(r);
    std::sort(rangs.begin(), rangs.end());
    // std::unique removes neighbouring repeats only, hence the sort before it.
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

// ---------------------------------------------------------------------------------------------
// TIndexCreation_

TIndexCreation_::TIndexCreation_(TXi* ATable) : TIndexXi(ATable, &ComparaisonNeutre, nullptr, nullptr)
{
}

// Goes by rank alone: the incoming number is not read, so this walk does not follow an article
// whose rank changes between two steps, as TIndexComparaison_::Suivant tries to do.
void TIndexCreation_::Suivant(uint32_t& ARang, uint32_t& ANumero)
{
    ++ARang;
    ANumero = NumeroDuRang(ARang);
}

uint32_t TIndexCreation_::NumeroDuRang(uint32_t ARang)
{
    return FXi->NumeroDuRang(ARang);
}

uint32_t TIndexCreation_::RangDuNumero(uint32_t ANumero)
{
    return FXi->RangDuNumero(ANumero);
}

std::vector<uint32_t> TIndexCreation_::NumerosArticles()
{
    return FXi->NumerosArticles();
}

uint32_t TIndexCreation_::NombreArticles()
{
    return FXi->NombreArticles();
}

// ---------------------------------------------------------------------------------------------
// TIndexComparaison_

TIndexComparaison_::TIndexComparaison_(TXi* ATable, TProcModeIndexation AProcMode, const void* ADonneesMode,
                                       Possede<TObject> AModePossede, TProcComparaisonXi AComparateur,
                                       const void* ADonneesComparateur,
                                       Possede<TObject> AComparateurPossede,
                                       const QList<TInfoChamp*>& AChamps)
    : TIndexXi(ATable, AComparateur, ADonneesComparateur, std::move(AComparateurPossede)), FChamps(AChamps),
      FProcModeIndexation_(AProcMode ? AProcMode : &TAuxIndexXi::DeclIndexNonUnique), FDonneesMode(ADonneesMode),
      FModePossede(std::move(AModePossede))
{
    // Keys are abbreviated when the comparison is a field comparator's: its fields say how.
    if (AComparateur == &ComparerParComparateurChamps)
        FCodage.Initialiser(static_cast<const TComparateurChamps*>(ADonneesComparateur));
}

TIndexComparaison_::~TIndexComparaison_() = default;

// Nothing is compared here; the sort is left to the first read, which places them all in one run.
void TIndexComparaison_::IndexerArticlesExistants()
{
    // An index made on a table that already holds articles starts with all of them pending.
    for (auto it = FXi->Numeros(); it.Suivant();)
        if (ModeDuNumero(it.Courant()) != TypeModeIndexation::modeNonIndexe)
            FArticlesModifies.Add(it.Courant());
}

// The article is not tested for null here, unlike in ModeDuNumero, which treats a missing article
// as not indexed.
const void* TIndexComparaison_::ContenuDuNumero(uint32_t ANumero) const
{
    return FXi->Contenu(FXi->GetArticle_Untyped(ANumero));
}

TypeModeIndexation TIndexComparaison_::ModeDuNumero(uint32_t ANumero) const
{
    const TArticleXi_* a = FXi->GetArticle_Untyped(ANumero);
    return a ? ModeIndexationArticle_(FXi->Contenu(a)) : TypeModeIndexation::modeNonIndexe;
}

// Judged by the routine's address: another routine does not count as uniform, even if it answers
// modeUnique for each article.
bool TIndexComparaison_::UniformementUnique() const
{
    return FProcModeIndexation_ == &TAuxIndexXi::DeclIndexUnique;
}

bool TIndexComparaison_::Uniforme() const
{
    return FProcModeIndexation_ == &TAuxIndexXi::DeclIndexUnique
           || FProcModeIndexation_ == &TAuxIndexXi::DeclIndexNonUnique;
}

// Gathers what a search compares: the content, the number of levels, the mode and number that
// order equal keys, and the abbreviated key. The content pointer is kept, not the content, so it
// must outlive the target.
TIndexComparaison_::TCibleXi TIndexComparaison_::Cible(const void* AContenu, int32_t ANiveau,
                                                        TypeModeIndexation AMode, uint32_t ANumero) const
{
    TCibleXi c{AContenu, ANiveau, AMode, ANumero, TCleRechercheXi()};
    if (FProcCle == nullptr) {
        FCodage.Encoder(AContenu, ANiveau, c.FCle);
    } else if (ANiveau <= 0) {
        // The routine's key is the whole key; a search on leading fields only compares contents
        // (no bytes held, so they never decide).
        FProcCle(FDonneesCle, AContenu, c.FCle.FCle);
        // The routine fills the whole key, so the length is the full size and equal bytes mean
        // equal keys. PreparerMots comes last, here as in CibleDeEntree, once the bytes are in
        // place.
        c.FCle.FLongueur = TEntreeIndexXi::cTailleCle;
        c.FCle.FEntiere = true;
        c.FCle.PreparerMots();
    }
    return c;
}

// The mode and the cCleEntiere flag share one byte, so no mode value may use the flag's bit.
TEntreeIndexXi TIndexComparaison_::EntreeDeCible(const TCibleXi& ACible)
{
    TEntreeIndexXi e;
    e.FNumero = ACible.FNumero;
    e.FEtat = uint8_t(uint8_t(ACible.FMode) | (ACible.FCle.FEntiere ? TEntreeIndexXi::cCleEntiere : 0));
    std::memcpy(e.FCle, ACible.FCle.FCle, sizeof e.FCle);
    return e;
}

// The reverse of EntreeDeCible: it reuses the key already held in the entry instead of encoding
// the content again. The level is 0, the one used for comparing whole keys.
TIndexComparaison_::TCibleXi TIndexComparaison_::CibleDeEntree(const TEntreeIndexXi& AEntree, const void* AContenu)
{
    // Both hold the key over every field, zero after its end: comparing all the bytes held is
    // comparing the keys' starts.
    TCibleXi c{AContenu, 0, ModeEntree(AEntree), AEntree.FNumero, TCleRechercheXi()};
    std::memcpy(c.FCle.FCle, AEntree.FCle, sizeof AEntree.FCle);
    c.FCle.FLongueur = TEntreeIndexXi::cTailleCle;
    c.FCle.FEntiere = (AEntree.FEtat & TEntreeIndexXi::cCleEntiere) != 0;
    c.FCle.PreparerMots();
    return c;
}

// Negative when the entry sorts before the target. The abbreviated keys are tried first; the
// entry's article is looked up in the table only when they do not decide.
int32_t TIndexComparaison_::ComparerCible(const TEntreeIndexXi& AEntree, const TCibleXi& ACible) const
{
    bool decide = false;
    const int32_t c = ComparerCleEntree(AEntree, ACible.FCle, decide);
    if (decide)
        return c;
    return Comparer(ContenuDuNumero(AEntree.FNumero), ACible.FContenu, ACible.FNiveau);
}

// Binary search for the place of the target, as a position from 0. Entries before ADebut must
// already sort before the target. ATrouve says whether another article has the same key, on either
// side of the place. With keys 10 (number 3), 20 (number 4), 20 (number 7), 30 (number 2) in one
// mode, the target 20 with number 7 gives position 2, and ATrouve is true because of number 4.
int32_t TIndexComparaison_::BorneInferieure(const TCibleXi& ACible, int32_t ADebut, bool& ATrouve)
{
    // Order: key, then mode (lower first), then number. An entry goes before the target when
    // its key sorts before, or at an equal key when its mode is lower, or its mode equal and
    // its number lower.
    const int32_t p = FArticlesTries.PremiereNonAvant(ADebut, [&](const TEntreeIndexXi& e) {
        const int32_t c = ComparerCible(e, ACible);
        if (c != 0)
            return c < 0;
        const TypeModeIndexation mode = ModeEntree(e);
        return mode < ACible.FMode || (mode == ACible.FMode && e.FNumero < ACible.FNumero);
    });
    // The articles with the target's key are around the bound; the target's own article,
    // when listed with that key, does not count as an equal of itself.
    ATrouve = false;
    const int32_t count = FArticlesTries.Count();
    for (int32_t q = p; q < count; ++q) {
        const TEntreeIndexXi e = FArticlesTries.Get(q);
        if (ComparerCible(e, ACible) != 0)
            break;
        // Remembered as a rank, so position 2 is kept as 3. RangDuNumero tries this rank first.
        if (q == p)
            FDernierRangTrouve = uint32_t(p) + 1;
        if (e.FNumero != ACible.FNumero) {
            ATrouve = true;
            break;
        }
    }
    // An equal of a lower mode or number stands before the bound, so looking forward alone would
    // miss it. The loop passes over the target's own entry and stops at the first different key.
    for (int32_t q = p - 1; !ATrouve && q >= ADebut; --q) {
        const TEntreeIndexXi e = FArticlesTries.Get(q);
        if (ComparerCible(e, ACible) != 0)
            break;
        ATrouve = e.FNumero != ACible.FNumero;
    }
    return p;
}

// Each place carries its content, so sorting does not look articles up by number again and again.
void TIndexComparaison_::TrierPlaces(std::vector<TPlaceXi>& APlaces) const
{
    std::sort(APlaces.begin(), APlaces.end(), [this](const TPlaceXi& a, const TPlaceXi& b) {
        return Avant(a.Entree, a.Contenu, b.Entree, b.Contenu);
    });
}

// Brings the sorted list up to date; the methods that read by rank or by key call it first. It
// sorts the pending articles, then picks one of three ways to add them: take the run as the list,
// merge, or insert one by one. Ranks read earlier may be out of date afterwards.
void TIndexComparaison_::PlacerArticlesEnAttente()
{
    const int32_t enAttente = FArticlesModifies.Count();
    if (enAttente == 0)
        return;
    // Checked before as well as after, so that a list already out of order is told apart from a
    // bad placement.
    VerifierSiDemande();
    // Each pending article with its entry and content, made before anything changes (a key
    // that cannot be made leaves the index as it was).
    std::vector<TPlaceXi> places;
    places.reserve(size_t(enAttente));
    {
        const std::vector<uint32_t> numeros = FArticlesModifies.Items();
        // Each article looked up once; its content and texts are spread over memory: ask for a
        // content sixteen steps ahead, and for the texts of the one eight steps ahead, asked
        // for earlier.
        std::vector<const void*> contenus(numeros.size());
        for (size_t i = 0; i < numeros.size(); ++i)
            contenus[i] = ContenuDuNumero(numeros[i]);
        const bool code = ClesAbregees();
        for (size_t i = 0; i < numeros.size(); ++i) {
            if (i + 16 < numeros.size())
                __builtin_prefetch(contenus[i + 16]);
            if (FCodage.Actif() && i + 8 < numeros.size())
                FCodage.Precharger(contenus[i + 8]);
            const void* contenu = contenus[i];
            const TypeModeIndexation mode = ModeIndexationArticle_(contenu);
            // Such an article gets no entry and leaves the pending set with the others below.
            if (mode == TypeModeIndexation::modeNonIndexe)
                continue;
            if (code) {
                places.push_back(TPlaceXi{EntreeDeCible(Cible(contenu, 0, mode, numeros[i])), contenu});
            } else {
                // Without an encoding the key bytes stay zero and never decide.
                TEntreeIndexXi e;
                e.FNumero = numeros[i];
                e.FEtat = uint8_t(mode);
                places.push_back(TPlaceXi{e, contenu});
            }
        }
    }
    FArticlesModifies.Clear();
    TrierPlaces(places);
    const int32_t count = FArticlesTries.Count();
    if (count == 0) {
        // Nothing placed yet (a new sort order, a new index): the sorted run is the list.
        std::vector<TEntreeIndexXi> entrees;
        entrees.reserve(places.size());
        for (const TPlaceXi& place : places)
            entrees.push_back(place.Entree);
        FArticlesTries.Assign(entrees);
    } else if (places.size() > 64 && int64_t(places.size()) * 32 >= count) {
        // Many at once: one merge of the two sorted runs into a new list.
        const std::vector<TEntreeIndexXi> anciennes = FArticlesTries.Items();
        std::vector<TEntreeIndexXi> fusion;
        fusion.reserve(anciennes.size() + places.size());
        size_t i = 0;
        for (const TPlaceXi& place : places) {
            // Takes the old entries that sort before the new one, so both runs are read once: 10,
            // 30 and 50 merged with 20 and 40 give 10, 20, 30, 40, 50.
            while (i < anciennes.size()
                   && Avant(anciennes[i], ContenuDuNumero(anciennes[i].FNumero), place.Entree, place.Contenu))
                fusion.push_back(anciennes[i++]);
            fusion.push_back(place.Entree);
        }
        // The old entries after the last new one have not been copied yet.
        fusion.insert(fusion.end(), anciennes.begin() + std::ptrdiff_t(i), anciennes.end());
        FArticlesTries.Assign(fusion);
    } else {
        // A sorted run: each one goes after the previous insertion.
        bool trouve = false;
        int32_t debut = 0;
        for (const TPlaceXi& place : places) {
            const TEntreeIndexXi& e = place.Entree;
            const int32_t p = BorneInferieure(CibleDeEntree(e, place.Contenu), debut, trouve);
            FArticlesTries.Insert(p, e);
            // The next place sorts after this one, so its search can skip everything up to the new
            // entry: an insertion at 4 lets the next search start at 5.
            debut = p + 1;
        }
    }
    VerifierSiDemande();
}

// Rebuilds the index from the table. Non-unique articles become pending, while unique ones are
// sorted and listed at once, because repeats among them have to be found now. A repeat stays in
// the table but gets no entry.
void TIndexComparaison_::ReindexerArticles()
{
    Vider();
    std::vector<uint32_t> enAttente;
    std::vector<TPlaceXi> uniques;
    // The loop below ends on this count and not on a highest number: with articles 1, 2 and 5 it
    // is 3, and the loop stops after n = 5.
    const uint32_t total = FXi->NombreArticles();
    enAttente.reserve(total);
    // The numbers from 1 up, holes skipped, each article looked up once, until all are seen.
    for (uint32_t n = 1, vus = 0; vus < total; ++n) {
        const TArticleXi_* article = FXi->GetArticle_Untyped(n);
        if (!article)
            continue;
        // Counted before the mode is looked at: if articles that are not indexed were left out,
        // vus could not reach the total and the loop would not end.
        ++vus;
        const void* contenu = FXi->Contenu(article);
        switch (ModeIndexationArticle_(contenu)) {
        case TypeModeIndexation::modeNonUnique:
            enAttente.push_back(n);
            break;
        case TypeModeIndexation::modeUnique:
            uniques.push_back(TPlaceXi{EntreeDeCible(Cible(contenu, 0, TypeModeIndexation::modeUnique, n)), contenu});
            break;
        case TypeModeIndexation::modeNonIndexe:
            break;
        }
    }
    // The numbers come increasing.
    FArticlesModifies.AssignSorted(enAttente);
    if (uniques.empty())
        return;
    // Sorted by key then number, the first of each run of equal keys is the one offered first;
    // the others would have been refused as repeats.
    TrierPlaces(uniques);
    std::vector<TEntreeIndexXi> gardees;
    gardees.reserve(uniques.size());
    // Comparing with the neighbour is enough in a sorted run: key A for numbers 2 and 5, then key
    // B for number 1, keeps numbers 2 and 1.
    for (size_t i = 0; i < uniques.size(); ++i)
        if (i == 0 || ComparerCles(uniques[i - 1].Entree, uniques[i - 1].Contenu, uniques[i].Entree, uniques[i].Contenu) != 0)
            gardees.push_back(uniques[i].Entree);
    FArticlesTries.Assign(gardees);
    VerifierSiDemande();
}

// Gives abbreviated keys to an index whose comparison has no field encoding. ADonnees is kept as a
// pointer and handed to AProc at each key made, so it must stay valid as long as the index uses
// it.
void TIndexComparaison_::DefinirCleArticles(TProcCleXi AProc, const void* ADonnees)
{
    // A field comparator's encoding stays the one its fields give.
    if (FCodage.Actif())
        return;
    FProcCle = AProc;
    FDonneesCle = ADonnees;
    // The entries listed so far hold key bytes made without this routine; compared with its keys
    // they would give a wrong order, so they are all made again.
    ReindexerArticles();
}

void TIndexComparaison_::VerifierSiDemande()
{
    if (OptionsLibrairies().xi.verifindexes)
        VerifierTri();
}

// Walks the whole list and throws at the first entry out of place. The order is checked with the
// full comparison and not with the abbreviated keys, so an abbreviation that disagrees with the
// comparison shows up too.
void TIndexComparaison_::VerifierTri()
{
    const int32_t n = FArticlesTries.Count();
    for (int32_t i = 0; i < n; ++i) {
        // Each entry holds the mode and key of its article's current content.
        const TEntreeIndexXi e = FArticlesTries.Get(i);
        const void* contenu = ContenuDuNumero(e.FNumero);
        const TEntreeIndexXi attendue = EntreeDeCible(Cible(contenu, 0, ModeIndexationArticle_(contenu), e.FNumero));
        if (e.FEtat != attendue.FEtat || std::memcmp(e.FCle, attendue.FCle, sizeof e.FCle) != 0)
            throw EExceptionTriIndex(MsgErreurTri);
        // The last entry has no neighbour to be compared with, but its own key and mode have been
        // checked above.
        if (i + 1 == n)
            break;
        const uint32_t a = e.FNumero;
        const uint32_t b = FArticlesTries.Get(i + 1).FNumero;
        const void* cb = ContenuDuNumero(b);
        const int32_t c = Comparer(contenu, cb, 0);
        if (c > 0)
            throw EExceptionTriIndex(MsgErreurTri);
        // At equal keys the mode decides, then the number. Two unique articles may not share a
        // key, whereas a unique and a non-unique one are accepted side by side.
        if (c == 0) {
            const TypeModeIndexation ma = ModeIndexationArticle_(contenu);
            const TypeModeIndexation mb = ModeIndexationArticle_(cb);
            if (ma > mb)
                throw EExceptionTriIndex(MsgErreurTriModeIndexation);
            if (ma == mb && ma == TypeModeIndexation::modeUnique)
                throw EExceptionTriIndex(MsgErreurTriDoublon);
            if (ma == mb && b <= a)
                throw EExceptionTriIndex(MsgErreurTriNumeros);
        }
    }
}

// Pending articles are placed first, or the search would miss them. When all entries sort before
// the target, the rank is one past the last: 4 in a list of 3, with ATrouve false.
uint32_t TIndexComparaison_::ChercherRang(const TCibleXi& ACible, bool& ATrouve)
{
    PlacerArticlesEnAttente();
    return uint32_t(BorneInferieure(ACible, 0, ATrouve)) + 1;
}

uint32_t TIndexComparaison_::ChercherRang(const void* AMasque, int32_t ANiveau, bool& ATrouve)
{
    // A mask carries mode 0 and number 0: it lands on the first article of its key.
    return ChercherRang(Cible(AMasque, ANiveau, TypeModeIndexation::modeNonIndexe, 0), ATrouve);
}

// Goes from the first equal entry until the key changes, so the numbers come in index order. With
// keys 10, 20, 20, 30 and the mask 20, the rank is 2 and positions 1 and 2 are taken.
std::vector<uint32_t> TIndexComparaison_::TrouverNumeros_(const void* AMasque, int32_t ANiveau)
{
    std::vector<uint32_t> numeros;
    const TCibleXi cible = Cible(AMasque, ANiveau, TypeModeIndexation::modeNonIndexe, 0);
    bool trouve = false;
    const uint32_t rang = ChercherRang(cible, trouve);
    if (!trouve)
        return numeros;
    for (int32_t p = int32_t(rang) - 1; p < FArticlesTries.Count(); ++p) {
        const TEntreeIndexXi e = FArticlesTries.Get(p);
        if (ComparerCible(e, cible) != 0)
            break;
        numeros.push_back(e.FNumero);
    }
    return numeros;
}

std::vector<TArticleXi_*> TIndexComparaison_::TrouverArticles_Untyped(const void* AMasque, int32_t ANiveau)
{
    std::vector<TArticleXi_*> articles;
    for (uint32_t n : TrouverNumeros_(AMasque, ANiveau))
        articles.push_back(FXi->GetArticle_Untyped(n));
    return articles;
}

// Among several equals this is the one of lowest mode, then of lowest number; 0 when there is
// none.
uint32_t TIndexComparaison_::TrouverNumero_(const void* AMasque, int32_t ANiveau)
{
    bool trouve = false;
    const uint32_t rang = ChercherRang(AMasque, ANiveau, trouve);
    return trouve ? FArticlesTries.Get(int32_t(rang) - 1).FNumero : 0;
}

// Builds the whole list of equals to count them, so the cost grows with their number.
uint32_t TIndexComparaison_::NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau)
{
    return uint32_t(TrouverNumeros_(AMasque, ANiveau).size());
}

// Sorts the given numbers in the order of this index without using its list, so pending articles
// stay pending and articles that are not indexed are sorted too. Numbers missing from the table
// are dropped, while repeats are kept: 7, 3, 7 with equal keys and modes give 3, 7, 7.
std::vector<uint32_t> TIndexComparaison_::TrierNumeros(const std::vector<uint32_t>& ANumeros)
{
    std::vector<std::pair<uint32_t, TypeModeIndexation>> v;
    // The mode is worked out once per article here, not at each comparison.
    for (uint32_t n : ANumeros)
        if (FXi->Existe(n))
            v.emplace_back(n, ModeDuNumero(n));
    std::sort(v.begin(), v.end(), [this](const auto& a, const auto& b) {
        const int32_t c = Comparer(ContenuDuNumero(a.first), ContenuDuNumero(b.first), 0);
        if (c != 0)
            return c < 0;
        if (a.second != b.second)
            return a.second < b.second;
        return a.first < b.first;
    });
    std::vector<uint32_t> r;
    r.reserve(v.size());
    for (const auto& e : v)
        r.push_back(e.first);
    return r;
}

// Empties the index alone; articles still in the table must be offered again, as ReindexerArticles
// does.
void TIndexComparaison_::Vider()
{
    FArticlesTries.Clear();
    FArticlesModifies.Clear();
    FDernierRangTrouve = 0;
}

// Moves on from the article last given, even if the list has changed since. From rank 2 with
// number 7: if 7 is still at rank 2, the answer is rank 3; if it has moved to rank 5, the answer
// is rank 6; if it has moved back or has no rank any more, number 0 ends the walk.
void TIndexComparaison_::Suivant(uint32_t& ARang, uint32_t& ANumero)
{
    PlacerArticlesEnAttente();
    // Read after the placement, which may add entries. The call to RangDuNumero below finds
    // nothing pending, so this count stays right.
    const uint32_t count = uint32_t(FArticlesTries.Count());
    const uint32_t precedent = ARang;
    ++ARang;
    if (precedent >= 1 && precedent <= count && FArticlesTries.Get(int32_t(precedent) - 1).FNumero == ANumero) {
        ANumero = ARang <= count ? FArticlesTries.Get(int32_t(ARang) - 1).FNumero : 0;
        return;
    }
    // The current article moved: go on after it when it is now further on.
    const uint32_t p = ANumero != 0 ? RangDuNumero(ANumero) : 0;
    if (p > precedent) {
        ARang = p + 1;
        ANumero = ARang <= count ? FArticlesTries.Get(int32_t(ARang) - 1).FNumero : 0;
    } else {
        ANumero = 0;
    }
}

uint32_t TIndexComparaison_::NumeroDuRang(uint32_t ARang)
{
    PlacerArticlesEnAttente();
    if (ARang == 0 || ARang > uint32_t(FArticlesTries.Count()))
        return 0;
    return FArticlesTries.Get(int32_t(ARang) - 1).FNumero;
}

// Tries the remembered rank and its two neighbours before searching by key, which spares walks and
// series of deletions a search per article.
uint32_t TIndexComparaison_::RangDuNumero(uint32_t ANumero)
{
    PlacerArticlesEnAttente();
    const uint32_t count = uint32_t(FArticlesTries.Count());
    // Only a hint: insertions and deletions may have shifted the entries since, so each guess is
    // checked against the number at that rank. The value 0 means none, and the second test then
    // tries rank 1.
    const uint32_t r = FDernierRangTrouve;
    if (r >= 1 && r <= count && FArticlesTries.Get(int32_t(r) - 1).FNumero == ANumero)
        return r;
    // Sequential walks: the next rank.
    if (r + 1 >= 1 && r + 1 <= count && FArticlesTries.Get(int32_t(r)).FNumero == ANumero) {
        FDernierRangTrouve = r + 1;
        return r + 1;
    }
    // Walks backwards, and deletions from the highest number down: the rank before.
    if (r >= 2 && r - 1 <= count && FArticlesTries.Get(int32_t(r) - 2).FNumero == ANumero) {
        FDernierRangTrouve = r - 1;
        return r - 1;
    }
    // The search uses the content the table holds now, so it finds the entry only while that
    // content still matches the listed key.
    const TArticleXi_* a = FXi->GetArticle_Untyped(ANumero);
    if (!a)
        return 0;
    const void* contenu = FXi->Contenu(a);
    const TypeModeIndexation mode = ModeIndexationArticle_(contenu);
    if (mode == TypeModeIndexation::modeNonIndexe)
        return 0;
    bool trouve = false;
    const int32_t p = BorneInferieure(Cible(contenu, 0, mode, ANumero), 0, trouve);
    // The place found may hold another article, for instance when this one was left out as a
    // repeat by ReindexerArticles; it then has no rank.
    if (p < FArticlesTries.Count() && FArticlesTries.Get(p).FNumero == ANumero) {
        FDernierRangTrouve = uint32_t(p) + 1;
        return uint32_t(p) + 1;
    }
    return 0;
}

std::vector<uint32_t> TIndexComparaison_::NumerosArticles()
{
    PlacerArticlesEnAttente();
    std::vector<uint32_t> numeros;
    numeros.reserve(size_t(FArticlesTries.Count()));
    for (const TEntreeIndexXi& e : FArticlesTries.Items())
        numeros.push_back(e.FNumero);
    return numeros;
}

// Counts the articles listed here, which may be fewer than those of the table: articles that are
// not indexed have no entry.
uint32_t TIndexComparaison_::NombreArticles()
{
    PlacerArticlesEnAttente();
    return uint32_t(FArticlesTries.Count());
}

// Works out the place and the entry of a unique article without changing the list, and refuses
// when another listed article has the key. The article's own entry does not count, so it can turn
// from non-unique to unique with the same key. FNouveauRang holds until the next change of the
// list.
bool TIndexComparaison_::PreparerPlaceUnique(uint32_t ANumero, const void* AContenu)
{
    const TCibleXi cible = Cible(AContenu, 0, TypeModeIndexation::modeUnique, ANumero);
    bool trouve = false;
    FNouveauRang = uint32_t(BorneInferieure(cible, 0, trouve)) + 1;
    FNouvelleEntree = EntreeDeCible(cible);
    return !trouve;
}

// The mode is kept for HookApresCreation. If another hook refuses the creation, nothing has to be
// undone: the next call overwrites these fields.
bool TIndexComparaison_::HookAvantCreation(uint32_t ANumero, const void* AContenu)
{
    FModeIndexation = ModeIndexationArticle_(AContenu);
    if (FModeIndexation != TypeModeIndexation::modeUnique)
        return true;
    return PreparerPlaceUnique(ANumero, AContenu);
}

void TIndexComparaison_::HookApresCreation(uint32_t ANumero)
{
    switch (FModeIndexation) {
    case TypeModeIndexation::modeUnique:
        // No second search: the place found by HookAvantCreation still holds, as the list has not
        // changed since.
        FArticlesTries.Insert(int32_t(FNouveauRang) - 1, FNouvelleEntree);
        VerifierSiDemande();
        break;
    case TypeModeIndexation::modeNonUnique:
        // Adding a number to the pending set is all a non-unique creation costs; a series of them
        // is then sorted together at the next read.
        FArticlesModifies.Add(ANumero);
        break;
    case TypeModeIndexation::modeNonIndexe:
        break;
    }
}

// Finds where the article stands before the change: nowhere, among the pending ones, or in the
// sorted list. FAncienRang has two meanings: a position from 0 in the pending set for opLazyAvant,
// a rank from 1 in the sorted list for opPresentAvant.
void TIndexComparaison_::LocaliserAncien(uint32_t ANumero, TypeModeIndexation AAncienMode)
{
    FHintOpAncienArticle = TypeGestionAncienArticle::opAbsentAvant;
    if (AAncienMode == TypeModeIndexation::modeNonIndexe)
        return;
    // Looking among the pending ones first avoids placing them all at each modification in a
    // series. A unique article left pending by IndexerArticlesExistants goes through RangDuNumero
    // instead, which places it before looking for it.
    if (AAncienMode == TypeModeIndexation::modeNonUnique) {
        const int32_t p = FArticlesModifies.Find(ANumero);
        if (p >= 0) {
            FHintOpAncienArticle = TypeGestionAncienArticle::opLazyAvant;
            FAncienRang = uint32_t(p);
            return;
        }
    }
    // Must run while the table still holds the old content, from which the entry is found. Rank 0
    // leaves opAbsentAvant, as for a repeat that was left out.
    FAncienRang = RangDuNumero(ANumero);
    if (FAncienRang != 0)
        FHintOpAncienArticle = TypeGestionAncienArticle::opPresentAvant;
}

bool TIndexComparaison_::HookAvantModification(uint32_t ANumero, const void* AAncienContenu,
                                               const void* ANouveauContenu)
{
    // With opNone, HookApresModification does nothing, which suits a change that touches neither
    // the key nor the mode.
    FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
    FModeIndexation = ModeIndexationArticle_(ANouveauContenu);
    const TypeModeIndexation ancien = ModeIndexationArticle_(AAncienContenu);
    bool egales = false;
    // The keys are compared only when both contents are indexed; otherwise the modes alone decide
    // what happens.
    if (ancien != TypeModeIndexation::modeNonIndexe && FModeIndexation != TypeModeIndexation::modeNonIndexe)
        egales = Comparer(AAncienContenu, ANouveauContenu, 0) == 0;
    // Equal keys have equal abbreviated keys: the entry stays as it is.
    if (ancien == FModeIndexation && (egales || FModeIndexation == TypeModeIndexation::modeNonIndexe))
        return true;
    // Comes before PreparerPlaceUnique because RangDuNumero may place pending articles, which
    // would shift a new rank worked out earlier.
    LocaliserAncien(ANumero, ancien);
    if (FModeIndexation == TypeModeIndexation::modeUnique && !PreparerPlaceUnique(ANumero, ANouveauContenu)) {
        // The change is refused, so the old place must not be acted upon.
        FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
        return false;
    }
    return true;
}

// Takes the article out of its old place, then puts it into the new one according to the new mode.
// FAncienRang and FNouveauRang both refer to the list as it was before the change.
void TIndexComparaison_::HookApresModification(uint32_t ANumero)
{
    switch (FHintOpAncienArticle) {
    case TypeGestionAncienArticle::opNone:
        return;
    case TypeGestionAncienArticle::opLazyAvant:
        if (FModeIndexation == TypeModeIndexation::modeNonUnique)
            return; // still pending
        // A position from 0 in the pending set. The sorted list is not touched, so FNouveauRang
        // still holds for the insertion below.
        FArticlesModifies.Delete(int32_t(FAncienRang));
        break;
    case TypeGestionAncienArticle::opPresentAvant:
        if (FModeIndexation == TypeModeIndexation::modeUnique) {
            // A move: out of its old place, into its new one with the new key.
            const int32_t de = int32_t(FAncienRang) - 1;
            int32_t vers = int32_t(FNouveauRang) - 1;
            // The new place was found with the old entry still listed, and taking that entry out
            // shifts what follows. In A B C D E, moving B to just before E gives de = 1 and vers =
            // 4; once B is out, the place is 3, for A C D B E.
            if (de < vers)
                --vers;
            FArticlesTries.Delete(de);
            FArticlesTries.Insert(vers, FNouvelleEntree);
            // The moved article is a likely next request, and its rank is known here.
            FDernierRangTrouve = uint32_t(vers) + 1;
            VerifierSiDemande();
            return;
        }
        // The new mode is not unique here: the article becomes pending again below, or leaves the
        // index.
        FArticlesTries.Delete(int32_t(FAncienRang) - 1);
        break;
    case TypeGestionAncienArticle::opAbsentAvant:
        break;
    }
    // The old place is cleared by now, or there was none, so what remains is the same as for a
    // creation.
    switch (FModeIndexation) {
    case TypeModeIndexation::modeUnique:
        FArticlesTries.Insert(int32_t(FNouveauRang) - 1, FNouvelleEntree);
        VerifierSiDemande();
        break;
    case TypeModeIndexation::modeNonUnique:
        FArticlesModifies.Add(ANumero);
        break;
    case TypeModeIndexation::modeNonIndexe:
        break;
    }
}

// Does not refuse; it locates the entry while the article and its content can still be read from
// the table.
bool TIndexComparaison_::HookAvantSuppression(uint32_t ANumero, const void* AContenu)
{
    LocaliserAncien(ANumero, ModeIndexationArticle_(AContenu));
    return true;
}

void TIndexComparaison_::HookApresSuppression(uint32_t ANumero)
{
    switch (FHintOpAncienArticle) {
    case TypeGestionAncienArticle::opLazyAvant:
        FArticlesModifies.Delete(int32_t(FAncienRang));
        break;
    case TypeGestionAncienArticle::opPresentAvant:
        // The rank is checked against the number again, so that another article's entry is not
        // removed.
        if (FAncienRang >= 1 && int32_t(FAncienRang) <= FArticlesTries.Count()
            && FArticlesTries.Get(int32_t(FAncienRang) - 1).FNumero == ANumero)
            FArticlesTries.Delete(int32_t(FAncienRang) - 1);
        break;
    default:
        break;
    }
    // The remembered position has been used and must not serve a second time.
    FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
}

// Both lists keep their own transaction levels, so there is no backup object, and rollback and
// commit ignore their argument. The two lists must open and close their levels together, since an
// article goes from one to the other.
Possede<TObject> TIndexComparaison_::HookInitTrans()
{
    FArticlesTries.InitTrans();
    FArticlesModifies.InitTrans();
    return nullptr;
}

void TIndexComparaison_::HookRollback(TObject*)
{
    FArticlesModifies.Rollback();
    FArticlesTries.Rollback();
    // The remembered rank belongs to the list that has just been undone.
    FDernierRangTrouve = 0;
}

void TIndexComparaison_::HookCommit(TObject*)
{
    FArticlesModifies.Commit();
    FArticlesTries.Commit();
}

QString TIndexComparaisonInterne_::ToString() const
{
    return MsgPrefixeIndexReferencement + TIndexXi::ToString();
}

// ---------------------------------------------------------------------------------------------
// Iteration

void TypeXiSearch_::InitialiserDepuisDebut(TIndexXi* AIndex)
{
    FIndex = AIndex;
    FTableXi = AIndex->Xi();
    // The first article is only noted here; the first call of Avancer gives it without moving.
    FRang = 1;
    FNumero = AIndex->NumeroDuRang(1);
    FEtatRecherche = TypeEtatRecherche::Initial;
}

void TypeXiSearch_::InitialiserRecherche(TIndexComparaison_* AIndex, const void* AMasque, int32_t ANiveau)
{
    FIndex = AIndex;
    FTableXi = AIndex->Xi();
    bool trouve = false;
    // The walk starts at the first article that does not sort before the mask, whether equal or
    // not, and nothing here stops it when the key changes.
    FRang = AIndex->ChercherRang(AMasque, ANiveau, trouve);
    FNumero = AIndex->NumeroDuRang(FRang);
    FEtatRecherche = TypeEtatRecherche::Initial;
}

// Three states: the first call confirms the starting article, the next ones move on from it, and
// once finished the answer stays false until the search is set up again.
bool TypeXiSearch_::Avancer()
{
    switch (FEtatRecherche) {
    case TypeEtatRecherche::Initial:
        // The article may have been deleted since the search was set up; the walk then ends
        // instead of looking for another start.
        if (FTableXi && FTableXi->Existe(FNumero)) {
            FEtatRecherche = TypeEtatRecherche::EnCours;
            return true;
        }
        FEtatRecherche = TypeEtatRecherche::Termine;
        FNumero = 0;
        return false;
    case TypeEtatRecherche::EnCours:
        // Updates the rank and the number together; both are needed at the next step to notice
        // that the current article has moved.
        FIndex->Suivant(FRang, FNumero);
        if (FNumero == 0) {
            FEtatRecherche = TypeEtatRecherche::Termine;
            return false;
        }
        return true;
    case TypeEtatRecherche::Termine:
        break;
    }
    return false;
}

// At the end of the walk AContenu is left as it was.
bool TypeXiSearch_::LireSuivant(void* AContenu)
{
    if (!Avancer())
        return false;
    FTableXi->TryGet_Untyped(FNumero, AContenu);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TAuxIndexXi

TypeModeIndexation TAuxIndexXi::DeclIndexUnique(const void*, const void*)
{
    return TypeModeIndexation::modeUnique;
}

TypeModeIndexation TAuxIndexXi::DeclIndexNonUnique(const void*, const void*)
{
    return TypeModeIndexation::modeNonUnique;
}

TProcModeIndexation TAuxIndexXi::GetProcSimpleUnicite(bool AUnique)
{
    return AUnique ? &DeclIndexUnique : &DeclIndexNonUnique;
}

// A given routine wins over AUnique, which counts only when AProc is null.
TProcModeIndexation TAuxIndexXi::SetupUnicite(bool AUnique, TProcModeIndexation AProc)
{
    return AProc ? AProc : GetProcSimpleUnicite(AUnique);
}

THookXi* TAuxIndexXi::AjouterHook(TXi* ATable, Possede<THookXi> AHook)
{
    // A hook that joined an open level would have missed the HookInitTrans call at its start, and
    // would have nothing to go back to at a rollback.
    if (ATable->FInfosTransaction)
        throw EInvalidOperation(MsgHookEnTransaction);
    // The pointer is taken before ownership passes to the table, since AHook no longer holds the
    // hook afterwards.
    THookXi* h = AHook.get();
    ATable->FHooks.push_back(std::move(AHook));
    ++ATable->FGenerationHooks;
    return h;
}

// Gives the hook back to the caller, who owns it from then on; null when the table does not have
// it. The search starts with the hooks added last.
Possede<THookXi> TAuxIndexXi::EnleverHook(TXi* ATable, THookXi* AHook)
{
    if (ATable->FInfosTransaction)
        throw EInvalidOperation(MsgHookEnTransaction);
    for (auto it = ATable->FHooks.rbegin(); it != ATable->FHooks.rend(); ++it) {
        if (it->get() == AHook) {
            // Moved out first, as erasing the slot would otherwise destroy the hook.
            Possede<THookXi> h = std::move(*it);
            // The base of a reverse iterator is one element further on: with hooks A, B, C and the
            // iterator on B, its base is C, and the base of the next one is B.
            ATable->FHooks.erase(std::next(it).base());
            ++ATable->FGenerationHooks;
            return h;
        }
    }
    return nullptr;
}

// Indexes with a mode routine of their own are left out, since with them uniqueness may depend on
// the article.
std::vector<TIndexComparaison_*> TAuxIndexXi::ListeIndexesUniquesUniformes(TXi* ATable)
{
    std::vector<TIndexComparaison_*> r;
    for (int32_t i = 0; i < ATable->NombreHooks(); ++i)
        if (auto* index = dynamic_cast<TIndexComparaison_*>(ATable->Hook(i)))
            if (index->UniformementUnique())
                r.push_back(index);
    return r;
}

// Looks for an index whose first fields are the ones asked for, in any order, so that a search on
// its leading fields can serve. For A and B, an index on B, A, C fits and one on A, C, B does not.
// A unique index is returned at once, otherwise the first non-unique one.
TIndexComparaison_* TAuxIndexXi::TrouverIndexPourChamps(TXi* ATable, const QList<TInfoChamp*>& AChamps)
{
    TIndexComparaison_* nonUnique = nullptr;
    for (int32_t i = 0; i < ATable->NombreHooks(); ++i) {
        auto* index = dynamic_cast<TIndexComparaison_*>(ATable->Hook(i));
        // An index with its own mode routine may leave articles out, so it cannot stand for the
        // whole table.
        if (!index || !index->Uniforme() || index->Champs().size() < AChamps.size())
            continue;
        const QList<TInfoChamp*> tete = index->Champs().mid(0, AChamps.size());
        bool couvre = true;
        for (TInfoChamp* c : AChamps)
            couvre = couvre && tete.contains(c);
        if (!couvre)
            continue;
        if (index->UniformementUnique())
            return index;
        if (!nonUnique)
            nonUnique = index;
    }
    return nonUnique;
}

// Made non-unique, so its hooks refuse no creation or modification. The index takes over the
// comparator.
TIndexComparaison_* TAuxIndexXi::CreerIndexPourChamps(TXi* ATable, Possede<TComparateurChamps> AComparateur)
{
    return TIndexComparaison_::CreerDepuisComparateurChamps<TIndexComparaisonInterne_>(
        ATable, &DeclIndexNonUnique, std::move(AComparateur));
}

// Numbers without an article are dropped, and an empty filter keeps all the others. Without a
// comparison the order given is kept.
std::vector<uint32_t> TAuxIndexXi::TrierEtFiltrerNumeros(TXi* ATable, const std::vector<uint32_t>& ANumeros,
                                                         const TFiltreNumero& AFiltre,
                                                         const TComparaisonContenus& AComparaison)
{
    std::vector<uint32_t> r;
    for (uint32_t n : ANumeros) {
        const TArticleXi_* a = ATable->GetArticle_Untyped(n);
        if (a && (!AFiltre || AFiltre(n, ATable->Contenu(a))))
            r.push_back(n);
    }
    if (r.size() > 1 && AComparaison) {
        std::sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
            const int32_t c = AComparaison(ATable->Contenu(ATable->GetArticle_Untyped(a)),
                                           ATable->Contenu(ATable->GetArticle_Untyped(b)));
            // Equal contents are ordered by number, because std::sort does not keep the original
            // order of equals.
            return c != 0 ? c < 0 : a < b;
        });
    }
    return r;
}

// The meta-classes of the classes of IndexXi.h, made here once.
ORV_META_CLASSE_DEFINIE(TIndexXi, THookXi)
ORV_META_CLASSE_DEFINIE(TIndexCreation_, TIndexXi)
ORV_META_CLASSE_DEFINIE(TIndexComparaison_, TIndexXi)
ORV_META_CLASSE_DEFINIE(TIndexComparaisonInterne_, TIndexComparaison_)

} // namespace orv

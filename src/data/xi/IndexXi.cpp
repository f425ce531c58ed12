#include "data/xi/IndexXi.h"

#include "core/application/OptionsLibrairies.h"
#include "data/xi/ExceptionsXi.h"
#include "data/xi/Messages.h"
#include "data/xi/Xi.h"

#include <algorithm>

namespace orv {

namespace {

int32_t ComparaisonNeutre(const void*, const void*, const void*, int32_t)
{
    return 0;
}

} // namespace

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
                   std::unique_ptr<TObject> AComparateurPossede)
    : THookXi(ATable), FOwnerComparateur(std::move(AComparateurPossede)), FComparateur_(AComparateur),
      FDonneesComparateur(ADonneesComparateur)
{
}

TIndexXi::~TIndexXi() = default;

QString TIndexXi::ToString() const
{
    QString texte = ClassType().Nom();
    if (FOwnerComparateur) {
        if (const auto* c = dynamic_cast<const TComparateurChamps*>(FOwnerComparateur.get()))
            texte += QLatin1Char(' ') + c->ToString();
    }
    return texte;
}

std::vector<uint32_t> TIndexXi::RangDesNumeros(const std::vector<uint32_t>& ANumeros)
{
    std::vector<uint32_t> rangs;
    for (uint32_t n : ANumeros)
        if (const uint32_t r = RangDuNumero(n))
            rangs.push_back(r);
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

// ---------------------------------------------------------------------------------------------
// TIndexCreation_

TIndexCreation_::TIndexCreation_(TXi* ATable) : TIndexXi(ATable, &ComparaisonNeutre, nullptr, nullptr)
{
}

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
                                       std::unique_ptr<TObject> AModePossede, TProcComparaisonXi AComparateur,
                                       const void* ADonneesComparateur,
                                       std::unique_ptr<TObject> AComparateurPossede,
                                       const QList<TInfoChamp*>& AChamps)
    : TIndexXi(ATable, AComparateur, ADonneesComparateur, std::move(AComparateurPossede)), FChamps(AChamps),
      FProcModeIndexation_(AProcMode ? AProcMode : &TAuxIndexXi::DeclIndexNonUnique), FDonneesMode(ADonneesMode),
      FModePossede(std::move(AModePossede))
{
}

TIndexComparaison_::~TIndexComparaison_() = default;

void TIndexComparaison_::IndexerArticlesExistants()
{
    // An index made on a table that already holds articles starts with all of them pending.
    for (auto it = FXi->Numeros(); it.Suivant();)
        if (ModeDuNumero(it.Courant()) != TypeModeIndexation::modeNonIndexe)
            FArticlesModifies.Add(it.Courant());
}

const void* TIndexComparaison_::ContenuDuNumero(uint32_t ANumero) const
{
    return FXi->Contenu(FXi->GetArticle_Untyped(ANumero));
}

TypeModeIndexation TIndexComparaison_::ModeDuNumero(uint32_t ANumero) const
{
    const TArticleXi_* a = FXi->GetArticle_Untyped(ANumero);
    return a ? ModeIndexationArticle_(FXi->Contenu(a)) : TypeModeIndexation::modeNonIndexe;
}

bool TIndexComparaison_::UniformementUnique() const
{
    return FProcModeIndexation_ == &TAuxIndexXi::DeclIndexUnique;
}

bool TIndexComparaison_::Uniforme() const
{
    return FProcModeIndexation_ == &TAuxIndexXi::DeclIndexUnique
           || FProcModeIndexation_ == &TAuxIndexXi::DeclIndexNonUnique;
}

int32_t TIndexComparaison_::BorneInferieure(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero,
                                            int32_t ANiveau, int32_t ADebut, bool& ATrouve)
{
    int32_t bas = ADebut;
    int32_t haut = FArticlesTries.Count();
    ATrouve = false;
    bool dernierEgal = false;
    const bool uniforme = Uniforme();
    const TypeModeIndexation modeUniforme =
        UniformementUnique() ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
    while (bas < haut) {
        const int32_t m = bas + (haut - bas) / 2;
        const uint32_t n = FArticlesTries.Get(m);
        const void* contenu = ContenuDuNumero(n);
        const int32_t c = Comparer(contenu, AContenu, ANiveau);
        if (c > 0) {
            haut = m;
            dernierEgal = false;
        } else if (c < 0) {
            bas = m + 1;
            dernierEgal = false;
        } else {
            // The article being changed does not count as an equal of itself.
            if (n != ANumero)
                ATrouve = true;
            dernierEgal = true;
            const TypeModeIndexation mode = uniforme ? modeUniforme : ModeIndexationArticle_(contenu);
            if (AMode < mode || (AMode == mode && n >= ANumero))
                haut = m;
            else
                bas = m + 1;
        }
    }
    if (dernierEgal)
        FDernierRangTrouve = uint32_t(bas) + 1;
    return bas;
}

void TIndexComparaison_::PlacerArticlesEnAttente()
{
    const int32_t enAttente = FArticlesModifies.Count();
    if (enAttente == 0)
        return;
    VerifierSiDemande();
    bool trouve = false;
    if (enAttente > 1) {
        std::vector<uint32_t> numeros = FArticlesModifies.Items();
        FArticlesModifies.Clear();
        // Each pending article with its content and mode, looked up once for the whole sort.
        struct TPlace
        {
            const void* Contenu;
            uint32_t Numero;
            TypeModeIndexation Mode;
        };
        std::vector<TPlace> places;
        places.reserve(numeros.size());
        for (uint32_t n : numeros) {
            const void* contenu = ContenuDuNumero(n);
            const TypeModeIndexation mode = ModeIndexationArticle_(contenu);
            if (mode != TypeModeIndexation::modeNonIndexe)
                places.push_back(TPlace{contenu, n, mode});
        }
        std::sort(places.begin(), places.end(), [this](const TPlace& a, const TPlace& b) {
            const int32_t c = Comparer(a.Contenu, b.Contenu, 0);
            if (c != 0)
                return c < 0;
            if (a.Mode != b.Mode)
                return a.Mode < b.Mode;
            return a.Numero < b.Numero;
        });
        // A sorted run: each one goes after the previous insertion.
        int32_t debut = 0;
        for (const TPlace& e : places) {
            const int32_t p = BorneInferieure(e.Contenu, e.Mode, e.Numero, 0, debut, trouve);
            FArticlesTries.Insert(p, e.Numero);
            debut = p + 1;
        }
    } else {
        const uint32_t n = FArticlesModifies.Get(0);
        FArticlesModifies.Clear();
        const TypeModeIndexation mode = ModeDuNumero(n);
        if (mode != TypeModeIndexation::modeNonIndexe)
            FArticlesTries.Insert(BorneInferieure(ContenuDuNumero(n), mode, n, 0, 0, trouve), n);
    }
    VerifierSiDemande();
}

void TIndexComparaison_::VerifierSiDemande()
{
    if (OptionsLibrairies().xi.verifindexes)
        VerifierTri();
}

void TIndexComparaison_::VerifierTri()
{
    const int32_t n = FArticlesTries.Count();
    for (int32_t i = 0; i + 1 < n; ++i) {
        const uint32_t a = FArticlesTries.Get(i);
        const uint32_t b = FArticlesTries.Get(i + 1);
        const void* ca = ContenuDuNumero(a);
        const void* cb = ContenuDuNumero(b);
        const int32_t c = Comparer(ca, cb, 0);
        if (c > 0)
            throw EExceptionTriIndex(MsgErreurTri);
        if (c == 0) {
            const TypeModeIndexation ma = ModeIndexationArticle_(ca);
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

uint32_t TIndexComparaison_::ChercherRang(const void* AMasque, int32_t ANiveau, bool& ATrouve)
{
    PlacerArticlesEnAttente();
    return uint32_t(BorneInferieure(AMasque, TypeModeIndexation::modeNonIndexe, 0, ANiveau, 0, ATrouve)) + 1;
}

std::vector<uint32_t> TIndexComparaison_::TrouverNumeros_(const void* AMasque, int32_t ANiveau)
{
    std::vector<uint32_t> numeros;
    bool trouve = false;
    const uint32_t rang = ChercherRang(AMasque, ANiveau, trouve);
    if (!trouve)
        return numeros;
    for (int32_t p = int32_t(rang) - 1; p < FArticlesTries.Count(); ++p) {
        const uint32_t n = FArticlesTries.Get(p);
        if (Comparer(ContenuDuNumero(n), AMasque, ANiveau) != 0)
            break;
        numeros.push_back(n);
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

uint32_t TIndexComparaison_::TrouverNumero_(const void* AMasque, int32_t ANiveau)
{
    bool trouve = false;
    const uint32_t rang = ChercherRang(AMasque, ANiveau, trouve);
    return trouve ? FArticlesTries.Get(int32_t(rang) - 1) : 0;
}

uint32_t TIndexComparaison_::NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau)
{
    return uint32_t(TrouverNumeros_(AMasque, ANiveau).size());
}

std::vector<uint32_t> TIndexComparaison_::TrierNumeros(const std::vector<uint32_t>& ANumeros)
{
    std::vector<std::pair<uint32_t, TypeModeIndexation>> v;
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

void TIndexComparaison_::Vider()
{
    FArticlesTries.Clear();
    FArticlesModifies.Clear();
    FDernierRangTrouve = 0;
}

void TIndexComparaison_::Suivant(uint32_t& ARang, uint32_t& ANumero)
{
    PlacerArticlesEnAttente();
    const uint32_t count = uint32_t(FArticlesTries.Count());
    const uint32_t precedent = ARang;
    ++ARang;
    if (precedent >= 1 && precedent <= count && FArticlesTries.Get(int32_t(precedent) - 1) == ANumero) {
        ANumero = ARang <= count ? FArticlesTries.Get(int32_t(ARang) - 1) : 0;
        return;
    }
    // The current article moved: go on after it when it is now further on.
    const uint32_t p = ANumero != 0 ? RangDuNumero(ANumero) : 0;
    if (p > precedent) {
        ARang = p + 1;
        ANumero = ARang <= count ? FArticlesTries.Get(int32_t(ARang) - 1) : 0;
    } else {
        ANumero = 0;
    }
}

uint32_t TIndexComparaison_::NumeroDuRang(uint32_t ARang)
{
    PlacerArticlesEnAttente();
    if (ARang == 0 || ARang > uint32_t(FArticlesTries.Count()))
        return 0;
    return FArticlesTries.Get(int32_t(ARang) - 1);
}

uint32_t TIndexComparaison_::RangDuNumero(uint32_t ANumero)
{
    PlacerArticlesEnAttente();
    const uint32_t count = uint32_t(FArticlesTries.Count());
    const uint32_t r = FDernierRangTrouve;
    if (r >= 1 && r <= count && FArticlesTries.Get(int32_t(r) - 1) == ANumero)
        return r;
    // Sequential walks: the next rank.
    if (r + 1 >= 1 && r + 1 <= count && FArticlesTries.Get(int32_t(r)) == ANumero) {
        FDernierRangTrouve = r + 1;
        return r + 1;
    }
    const TArticleXi_* a = FXi->GetArticle_Untyped(ANumero);
    if (!a)
        return 0;
    const void* contenu = FXi->Contenu(a);
    const TypeModeIndexation mode = ModeIndexationArticle_(contenu);
    if (mode == TypeModeIndexation::modeNonIndexe)
        return 0;
    bool trouve = false;
    const int32_t p = BorneInferieure(contenu, mode, ANumero, 0, 0, trouve);
    if (p < FArticlesTries.Count() && FArticlesTries.Get(p) == ANumero) {
        FDernierRangTrouve = uint32_t(p) + 1;
        return uint32_t(p) + 1;
    }
    return 0;
}

std::vector<uint32_t> TIndexComparaison_::NumerosArticles()
{
    PlacerArticlesEnAttente();
    return FArticlesTries.Items();
}

uint32_t TIndexComparaison_::NombreArticles()
{
    PlacerArticlesEnAttente();
    return uint32_t(FArticlesTries.Count());
}

bool TIndexComparaison_::HookAvantCreation(uint32_t ANumero, const void* AContenu)
{
    FModeIndexation = ModeIndexationArticle_(AContenu);
    if (FModeIndexation != TypeModeIndexation::modeUnique)
        return true;
    bool trouve = false;
    FNouveauRang =
        uint32_t(BorneInferieure(AContenu, TypeModeIndexation::modeUnique, ANumero, 0, 0, trouve)) + 1;
    return !trouve;
}

void TIndexComparaison_::HookApresCreation(uint32_t ANumero)
{
    switch (FModeIndexation) {
    case TypeModeIndexation::modeUnique:
        FArticlesTries.Insert(int32_t(FNouveauRang) - 1, ANumero);
        VerifierSiDemande();
        break;
    case TypeModeIndexation::modeNonUnique:
        FArticlesModifies.Add(ANumero);
        break;
    case TypeModeIndexation::modeNonIndexe:
        break;
    }
}

void TIndexComparaison_::LocaliserAncien(uint32_t ANumero, TypeModeIndexation AAncienMode)
{
    FHintOpAncienArticle = TypeGestionAncienArticle::opAbsentAvant;
    if (AAncienMode == TypeModeIndexation::modeNonIndexe)
        return;
    if (AAncienMode == TypeModeIndexation::modeNonUnique) {
        const int32_t p = FArticlesModifies.Find(ANumero);
        if (p >= 0) {
            FHintOpAncienArticle = TypeGestionAncienArticle::opLazyAvant;
            FAncienRang = uint32_t(p);
            return;
        }
    }
    FAncienRang = RangDuNumero(ANumero);
    if (FAncienRang != 0)
        FHintOpAncienArticle = TypeGestionAncienArticle::opPresentAvant;
}

bool TIndexComparaison_::HookAvantModification(uint32_t ANumero, const void* AAncienContenu,
                                               const void* ANouveauContenu)
{
    FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
    FModeIndexation = ModeIndexationArticle_(ANouveauContenu);
    const TypeModeIndexation ancien = ModeIndexationArticle_(AAncienContenu);
    bool egales = false;
    if (ancien != TypeModeIndexation::modeNonIndexe && FModeIndexation != TypeModeIndexation::modeNonIndexe)
        egales = Comparer(AAncienContenu, ANouveauContenu, 0) == 0;
    if (ancien == FModeIndexation && (egales || FModeIndexation == TypeModeIndexation::modeNonIndexe))
        return true;
    LocaliserAncien(ANumero, ancien);
    if (FModeIndexation == TypeModeIndexation::modeUnique) {
        bool trouve = false;
        FNouveauRang =
            uint32_t(BorneInferieure(ANouveauContenu, TypeModeIndexation::modeUnique, ANumero, 0, 0, trouve)) + 1;
        if (trouve) {
            FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
            return false;
        }
    }
    return true;
}

void TIndexComparaison_::HookApresModification(uint32_t ANumero)
{
    switch (FHintOpAncienArticle) {
    case TypeGestionAncienArticle::opNone:
        return;
    case TypeGestionAncienArticle::opLazyAvant:
        if (FModeIndexation == TypeModeIndexation::modeNonUnique)
            return; // still pending
        FArticlesModifies.Delete(int32_t(FAncienRang));
        break;
    case TypeGestionAncienArticle::opPresentAvant:
        if (FModeIndexation == TypeModeIndexation::modeUnique) {
            const int32_t de = int32_t(FAncienRang) - 1;
            int32_t vers = int32_t(FNouveauRang) - 1;
            if (de < vers)
                --vers;
            FArticlesTries.MovePos(de, vers);
            FDernierRangTrouve = uint32_t(vers) + 1;
            VerifierSiDemande();
            return;
        }
        FArticlesTries.Delete(int32_t(FAncienRang) - 1);
        break;
    case TypeGestionAncienArticle::opAbsentAvant:
        break;
    }
    switch (FModeIndexation) {
    case TypeModeIndexation::modeUnique:
        FArticlesTries.Insert(int32_t(FNouveauRang) - 1, ANumero);
        VerifierSiDemande();
        break;
    case TypeModeIndexation::modeNonUnique:
        FArticlesModifies.Add(ANumero);
        break;
    case TypeModeIndexation::modeNonIndexe:
        break;
    }
}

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
        if (FAncienRang >= 1 && int32_t(FAncienRang) <= FArticlesTries.Count()
            && FArticlesTries.Get(int32_t(FAncienRang) - 1) == ANumero)
            FArticlesTries.Delete(int32_t(FAncienRang) - 1);
        break;
    default:
        break;
    }
    FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
}

std::unique_ptr<TObject> TIndexComparaison_::HookInitTrans()
{
    FArticlesTries.InitTrans();
    FArticlesModifies.InitTrans();
    return nullptr;
}

void TIndexComparaison_::HookRollback(TObject*)
{
    FArticlesModifies.Rollback();
    FArticlesTries.Rollback();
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
    FRang = 1;
    FNumero = AIndex->NumeroDuRang(1);
    FEtatRecherche = TypeEtatRecherche::Initial;
}

void TypeXiSearch_::InitialiserRecherche(TIndexComparaison_* AIndex, const void* AMasque, int32_t ANiveau)
{
    FIndex = AIndex;
    FTableXi = AIndex->Xi();
    bool trouve = false;
    FRang = AIndex->ChercherRang(AMasque, ANiveau, trouve);
    FNumero = AIndex->NumeroDuRang(FRang);
    FEtatRecherche = TypeEtatRecherche::Initial;
}

bool TypeXiSearch_::Avancer()
{
    switch (FEtatRecherche) {
    case TypeEtatRecherche::Initial:
        if (FTableXi && FTableXi->Existe(FNumero)) {
            FEtatRecherche = TypeEtatRecherche::EnCours;
            return true;
        }
        FEtatRecherche = TypeEtatRecherche::Termine;
        FNumero = 0;
        return false;
    case TypeEtatRecherche::EnCours:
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

TProcModeIndexation TAuxIndexXi::SetupUnicite(bool AUnique, TProcModeIndexation AProc)
{
    return AProc ? AProc : GetProcSimpleUnicite(AUnique);
}

THookXi* TAuxIndexXi::AjouterHook(TXi* ATable, std::unique_ptr<THookXi> AHook)
{
    if (ATable->FInfosTransaction)
        throw EInvalidOperation(MsgHookEnTransaction);
    THookXi* h = AHook.get();
    ATable->FHooks.push_back(std::move(AHook));
    ++ATable->FGenerationHooks;
    return h;
}

std::unique_ptr<THookXi> TAuxIndexXi::EnleverHook(TXi* ATable, THookXi* AHook)
{
    if (ATable->FInfosTransaction)
        throw EInvalidOperation(MsgHookEnTransaction);
    for (auto it = ATable->FHooks.rbegin(); it != ATable->FHooks.rend(); ++it) {
        if (it->get() == AHook) {
            std::unique_ptr<THookXi> h = std::move(*it);
            ATable->FHooks.erase(std::next(it).base());
            ++ATable->FGenerationHooks;
            return h;
        }
    }
    return nullptr;
}

std::vector<TIndexComparaison_*> TAuxIndexXi::ListeIndexesUniquesUniformes(TXi* ATable)
{
    std::vector<TIndexComparaison_*> r;
    for (int32_t i = 0; i < ATable->NombreHooks(); ++i)
        if (auto* index = dynamic_cast<TIndexComparaison_*>(ATable->Hook(i)))
            if (index->UniformementUnique())
                r.push_back(index);
    return r;
}

TIndexComparaison_* TAuxIndexXi::TrouverIndexPourChamps(TXi* ATable, const QList<TInfoChamp*>& AChamps)
{
    TIndexComparaison_* nonUnique = nullptr;
    for (int32_t i = 0; i < ATable->NombreHooks(); ++i) {
        auto* index = dynamic_cast<TIndexComparaison_*>(ATable->Hook(i));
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

TIndexComparaison_* TAuxIndexXi::CreerIndexPourChamps(TXi* ATable, std::unique_ptr<TComparateurChamps> AComparateur)
{
    return TIndexComparaison_::CreerDepuisComparateurChamps<TIndexComparaisonInterne_>(
        ATable, &DeclIndexNonUnique, std::move(AComparateur));
}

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
            return c != 0 ? c < 0 : a < b;
        });
    }
    return r;
}

} // namespace orv

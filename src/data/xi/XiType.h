#pragma once
// The typed layer over the untyped tables, indexes and cursors, for a record type T:
//   TArticle<T>            the article object (ArticleXi.h), its content in the field Contenu;
//   TIndexCreation<T>      the creation index;  TIndexComparaison<T>  a comparison index;
//   TypeIter<T>            an iterator over an index;
//   TGestionCourant<T>     a cursor whose window is its own field Contenu;
//   TXiT<T>                a private table (no cursor; C++ cannot give the untyped TXi and a
//                          class template one name, so the typed table is TXiT);
//   TXiC<T>                a private table with a cursor (_Courant).
// Client-server tables over T (XiClientServeurType.h) share the same typed operations.
//
//   TXiC<TypeLigne> lignes;
//   auto* parNom = lignes.CreerIndex(false, {"Nom", "!Date"});
//   lignes.CreerArticle(TypeLigne{"Durand", ...});
//   for (TypeIter<TypeLigne> it = parNom->FromStart(); it.Avancer();)
//       use(it.FArticle->Contenu);

#include "data/xi/ExceptionsXi.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

template <class T>
struct TypeIter
{
    TypeXiSearch_ FSearch;
    TArticle<T>* FArticle = nullptr;

    // Moves on; FArticle is the current article (none at the end).
    bool Avancer()
    {
        const bool positionne = FSearch.Avancer();
        SuivreArticle();
        return positionne;
    }
    // Moves on and copies the current article's content; false at the end.
    bool LireSuivant(T& AContenu)
    {
        const bool positionne = FSearch.LireSuivant(&AContenu);
        SuivreArticle();
        return positionne;
    }

private:
    void SuivreArticle()
    {
        FArticle = FSearch.FNumero != 0 && FSearch.FTableXi
                       ? static_cast<TArticle<T>*>(FSearch.FTableXi->GetArticle_Untyped(FSearch.FNumero))
                       : nullptr;
    }
};

// The number of the article at a rank of an index, its content copied (emptied when none).
template <class T>
uint32_t ArticleDuRangDe(TIndexXi* AIndex, uint32_t ARang, T& AContenu)
{
    const uint32_t n = AIndex->NumeroDuRang(ARang);
    AIndex->Xi()->TryGet_Untyped(n, &AContenu);
    return n;
}

template <class T>
class TIndexCreation : public TIndexCreation_
{
public:
    ORV_META_CLASSE_NOMMEE(TIndexCreation, TIndexCreation_, "TIndexCreation")
    using TIndexCreation_::TIndexCreation_;
    static Possede<TIndexCreation_> Creer(TXi* ATable) { return FairePossede<TIndexCreation>(ATable); }

    uint32_t ArticleDuRang(uint32_t ARang, T& AContenu) { return ArticleDuRangDe(this, ARang, AContenu); }
    TypeIter<T> FromStart()
    {
        TypeIter<T> it;
        it.FSearch.InitialiserDepuisDebut(this);
        return it;
    }
};

template <class T>
class TIndexComparaison : public TIndexComparaison_
{
public:
    ORV_META_CLASSE_NOMMEE(TIndexComparaison, TIndexComparaison_, "TIndexComparaison")
    using TIndexComparaison_::TIndexComparaison_;

    uint32_t TrouverNumero(const T& AMasque, int32_t ANiveauRecherche = 0)
    {
        return TrouverNumero_(&AMasque, ANiveauRecherche);
    }
    // As TrouverNumero; the record receives the found article's content (left as it was when
    // none is found).
    uint32_t TrouverArticle(T& AMasqueEtContenu, int32_t ANiveauRecherche = 0)
    {
        const uint32_t n = TrouverNumero_(&AMasqueEtContenu, ANiveauRecherche);
        if (n != 0)
            Xi()->TryGet_Untyped(n, &AMasqueEtContenu);
        return n;
    }
    std::vector<uint32_t> TrouverNumeros(const T& AMasque, int32_t ANiveauRecherche = 0)
    {
        return TrouverNumeros_(&AMasque, ANiveauRecherche);
    }
    std::vector<TArticle<T>*> TrouverArticles(const T& AMasque, int32_t ANiveauRecherche = 0)
    {
        std::vector<TArticle<T>*> r;
        for (TArticleXi_* a : TrouverArticles_Untyped(&AMasque, ANiveauRecherche))
            r.push_back(static_cast<TArticle<T>*>(a));
        return r;
    }
    uint32_t NombreArticlesEgaux(const T& AMasque, int32_t ANiveauRecherche = 0)
    {
        return NombreArticlesEgaux_(&AMasque, ANiveauRecherche);
    }
    uint32_t ArticleDuRang(uint32_t ARang, T& AContenu) { return ArticleDuRangDe(this, ARang, AContenu); }
    // At the lower bound of the mask: the first equal article, else the next key.
    TypeIter<T> InitSearch(const T& AMasque, int32_t ANiveauRecherche = 0)
    {
        TypeIter<T> it;
        it.FSearch.InitialiserRecherche(this, &AMasque, ANiveauRecherche);
        return it;
    }
    TypeIter<T> FromStart()
    {
        TypeIter<T> it;
        it.FSearch.InitialiserDepuisDebut(this);
        return it;
    }
};

template <class T>
class TGestionCourant : public TGestionCourant_
{
public:
    explicit TGestionCourant(TXiCourant* ATable) : TGestionCourant_(ATable) { DefinirFenetre(&Contenu); }

    T Contenu{};
};

// Options of ModifierArticle: accepted for callers that pass them; they change nothing.
enum TypeOptionModification : uint8_t { autoriserModifReferencement = 1, autoriserModifIdent = 2 };

// The typed operations shared by private and client-server tables over T.
template <class T, class Base>
class TOperationsTypeesXi : public Base
{
public:
    ORV_META_CLASSE_NOMMEE(TOperationsTypeesXi, Base, "TOperationsTypeesXi")

    using TMethodeComparaisonXi = std::function<int32_t(const T& AArticleA, const T& AArticleB, int32_t ANiveau)>;
    using TMethodeModeIndexation = std::function<TypeModeIndexation(const T& AArticle)>;
    using TFiltreArticle = std::function<bool(uint32_t ANumero, const T& AArticle)>;
    using TComparaisonArticles = std::function<int32_t(const T& AArticleA, const T& AArticleB)>;

    TOperationsTypeesXi() : Base(TArticle<T>::Gestion(), &TIndexCreation<T>::Creer) {}

    TIndexCreation<T>* IndexCreation() const { return static_cast<TIndexCreation<T>*>(this->IndexCreation_()); }

    // The initial state of a new record: empty here; tables override it with their defaults.
    virtual void InitialiserArticle(T& AArticle) { ViderArticle(AArticle); }
    void InitialiserArticle_Untyped(void* AContenu) override { InitialiserArticle(*static_cast<T*>(AContenu)); }
    // Releases the record's managed fields and zeroes it.
    static void ViderArticle(T& AArticle) { TArticle<T>::Gestion().FProcFinalise(&AArticle, true); }

    uint32_t CreerArticle(const T& AArticle) { return this->CreerArticle_Untyped(&AArticle); }
    std::vector<THookXi*> SimulationCreation(const T& AArticle) { return this->SimulationCreation_Untyped(&AArticle); }
    bool ModifierArticle(uint32_t ANumero, const T& AArticle, uint8_t AOptions = 0)
    {
        return this->ModifierArticle_Untyped(ANumero, &AArticle);
    }
    bool TryGetArticle(uint32_t ANumero, TArticle<T>*& AArticle) const
    {
        AArticle = GetArticle(ANumero);
        return AArticle != nullptr;
    }
    TArticle<T>* GetArticle(uint32_t ANumero) const
    {
        return static_cast<TArticle<T>*>(this->GetArticle_Untyped(ANumero));
    }
    TArticle<T>* GetArticleEx(uint32_t ANumero) const
    {
        return static_cast<TArticle<T>*>(this->GetArticleEx_Untyped(ANumero));
    }
    // A copy of the article; EExceptionArticleInexistant when there is none.
    T Get(uint32_t ANumero) const { return GetArticleEx(ANumero)->Contenu; }
    bool TryGet(uint32_t ANumero, T& AArticle) const { return this->TryGet_Untyped(ANumero, &AArticle); }

    // An index over a comparison method.
    TIndexComparaison<T>* CreerIndex(bool AUnique, TMethodeComparaisonXi AComparaison);
    // An index over field names ("!" for decreasing order, dotted paths, "[*]" elements);
    // raises EExceptionErreurCreationIndex for an unknown field or one without comparer.
    TIndexComparaison<T>* CreerIndex(bool AUnique, const QStringList& ANomsChamps);
    // The same with the caller's indexing-mode method.
    TIndexComparaison<T>* CreerIndexNonUniforme(const QStringList& ANomsChamps, TMethodeModeIndexation AMode);

    // The given numbers whose article exists and passes the filter (none: all), sorted by the
    // comparison with ties by increasing number.
    std::vector<uint32_t> TrierNumeros(const std::vector<uint32_t>& ANumeros, const TComparaisonArticles& AComparaison,
                                       const TFiltreArticle& AFiltre = nullptr)
    {
        TAuxIndexXi::TFiltreNumero filtre;
        if (AFiltre)
            filtre = [&](uint32_t n, const void* c) { return AFiltre(n, *static_cast<const T*>(c)); };
        TAuxIndexXi::TComparaisonContenus comparaison;
        if (AComparaison)
            comparaison = [&](const void* a, const void* b) {
                return AComparaison(*static_cast<const T*>(a), *static_cast<const T*>(b));
            };
        return TAuxIndexXi::TrierEtFiltrerNumeros(this, ANumeros, filtre, comparaison);
    }

    // Every article in creation order.
    TypeIter<T> Articles() { return IndexCreation()->FromStart(); }

private:
    class TPorteurComparaison : public TObject
    {
    public:
        TMethodeComparaisonXi FMethode;
    };
    class TPorteurMode : public TObject
    {
    public:
        TMethodeModeIndexation FMethode;
    };

    static int32_t ComparerParMethode(const void* AData, const void* A, const void* B, int32_t ANiveau)
    {
        return static_cast<const TPorteurComparaison*>(AData)->FMethode(*static_cast<const T*>(A),
                                                                        *static_cast<const T*>(B), ANiveau);
    }
    static TypeModeIndexation ModeParMethode(const void* AData, const void* AContenu)
    {
        return static_cast<const TPorteurMode*>(AData)->FMethode(*static_cast<const T*>(AContenu));
    }
    Possede<TComparateurChamps> Comparateur(const QStringList& ANomsChamps)
    {
        auto c = FairePossede<TComparateurChamps>();
        c->CreerDepuisChamps(ANomsChamps, this->GetInfosChamps());
        return c;
    }
};

// The index makers are defined apart from the class, so not inline: a table whose instances are
// declared extern (XiClientServeurType.h) has them compiled once, in its own source, and not in
// every file whose constructors call them.
template <class T, class Base>
TIndexComparaison<T>* TOperationsTypeesXi<T, Base>::CreerIndex(bool AUnique, TMethodeComparaisonXi AComparaison)
{
    auto possede = FairePossede<TPorteurComparaison>();
    possede->FMethode = std::move(AComparaison);
    const void* donnees = possede.get();
    return TIndexComparaison_::Enregistrer(FairePossede<TIndexComparaison<T>>(
        this, TAuxIndexXi::GetProcSimpleUnicite(AUnique), nullptr, nullptr, &ComparerParMethode, donnees,
        std::move(possede), QList<TInfoChamp*>()));
}

template <class T, class Base>
TIndexComparaison<T>* TOperationsTypeesXi<T, Base>::CreerIndex(bool AUnique, const QStringList& ANomsChamps)
{
    return TIndexComparaison_::CreerDepuisComparateurChamps<TIndexComparaison<T>>(
        this, TAuxIndexXi::GetProcSimpleUnicite(AUnique), Comparateur(ANomsChamps));
}

template <class T, class Base>
TIndexComparaison<T>* TOperationsTypeesXi<T, Base>::CreerIndexNonUniforme(const QStringList& ANomsChamps,
                                                                        TMethodeModeIndexation AMode)
{
    auto possede = FairePossede<TPorteurMode>();
    possede->FMethode = std::move(AMode);
    const void* donnees = possede.get();
    return TIndexComparaison_::CreerDepuisComparateurChamps<TIndexComparaison<T>>(
        this, &ModeParMethode, Comparateur(ANomsChamps), donnees, std::move(possede));
}

// A private table over T, without cursor.
template <class T>
class TXiT : public TOperationsTypeesXi<T, TXiCourant>
{
    using TMere = TOperationsTypeesXi<T, TXiCourant>;

public:
    ORV_META_CLASSE_NOMMEE(TXiT, TMere, "TXi")
};

// A private table over T with a cursor.
template <class T>
class TXiC : public TXiT<T>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiC, TXiT<T>, "TXiC")
    TXiC()
    {
        this->InstallerGestionCourant();
        FCourant = static_cast<TGestionCourant<T>*>(this->GestionCourant());
    }
    Possede<TGestionCourant_> CreerGestionCourant() override
    {
        return FairePossede<TGestionCourant<T>>(this);
    }
    TGestionCourant<T>* _Courant() const { return FCourant; }

protected:
    TGestionCourant<T>* FCourant = nullptr;
};

} // namespace orv

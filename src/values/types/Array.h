#pragma once
// ARRAY_Classe<M, P>: the typed array over the element type of type-methods class M, whose
// elements travel as typed parameters of class P. The ArrayOf*.h units name its instances.

#include "platform/rtl/RechercheOrdonnee.h"
#include "values/types/CustomArray.h"

#include <QList>

#include <utility>
#include <vector>

namespace orv {

template <class M, class P>
class ARRAY_Classe : public TCustomArray
{
public:
    using T = typename M::TypeValeur;

    ARRAY_Classe() = default;
    ~ARRAY_Classe() override { Vider(); }

    // Iteration over the live array: changes made during the loop are seen.
    class Iterateur
    {
    public:
        explicit Iterateur(ARRAY_Classe* ATableau) : FTableau(ATableau) {}
        bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
        T Current() const { return FTableau->ElementOuValeurNulle(FIndiceCourant); }

    private:
        ARRAY_Classe* FTableau;
        int32_t FIndiceCourant = -1;
    };
    Iterateur GetEnumerator() { return Iterateur(this); }

    int32_t GetNombreElements() const override { return FNombreElements; }
    void SetNombreElements(int32_t ANombre) override
    {
        if (ANombre < 0)
            ANombre = 0;
        if (ANombre > GetTaille())
            FElements.resize(ANombre, M::ValeurVide());
        FNombreElements = ANombre;
    }
    int32_t GetTaille() const override { return static_cast<int32_t>(FElements.size()); }
    void SetTaille(int32_t ATaille) override
    {
        if (ATaille < FNombreElements)
            return;
        FElements.resize(ATaille, M::ValeurVide());
    }
    void LibererElement(int32_t AIndice) override { M::Vider(FElements[AIndice], FLibererElements); }
    int32_t ComparerElements(int32_t I, int32_t J, TObject* AParam, int32_t AMode) override
    {
        return M::Comparer(FElements[I], FElements[J], AMode, AParam);
    }
    QString TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) override
    {
        return M::Tracer(FElements[AIndice], AComplet, ATraceur);
    }
    void SerialiserElement(int32_t AIndice, IFormatter* F, TypeClasseFormatSerialisation AFormat) override
    {
        M::Serialiser(FElements[AIndice], F, AFormat);
    }
    void DeserialiserElement(int32_t AIndice, IFormatter* F, TypeClasseFormatSerialisation AFormat) override
    {
        FElements[AIndice] = M::Deserialiser(F, AFormat);
    }

    const T& operator[](int32_t AIndice) const { return FElements[AIndice]; }
    T ElementOuValeurNulle(int32_t AIndice) const
    {
        return AIndice >= 0 && AIndice < FNombreElements ? FElements[AIndice] : M::ValeurVide();
    }
    bool EstValeurNulle(int32_t AIndice) override
    {
        return AIndice < 0 || AIndice >= FNombreElements || M::EstValeurNulle(FElements[AIndice]);
    }

    void InsererElement(const T& AValeur, int32_t AIndice)
    {
        if (FToujoursTrie || AIndice < 0 || AIndice > FNombreElements)
            return;
        Inserer(AValeur, AIndice);
        FTrie = false;
    }

    int32_t AjouterElement(const T& AValeur)
    {
        if (!FToujoursTrie) {
            Inserer(AValeur, FNombreElements);
            FTrie = false;
            return FNombreElements - 1;
        }
        int32_t position = 0;
        const bool present = ChercherElement(AValeur, position, 0, true);
        if (!present || FDoublonsAutorises)
            Inserer(AValeur, position);
        return position;
    }

    template <class C>
    void AjouterElements(const C& AValeurs)
    {
        for (const T& v : AValeurs)
            AjouterElement(v);
    }

    int32_t SupprimerValeur(const T& AValeur, int32_t AMaxElementsASupprimer)
    {
        int32_t n = 0;
        while (AMaxElementsASupprimer < 0 || n < AMaxElementsASupprimer) {
            int32_t i = 0;
            if (!ChercherElement(AValeur, i, 0, true))
                break;
            Retirer(i, true);
            ++n;
        }
        return n;
    }
    bool SupprimerElement(const T& AValeur) { return SupprimerValeur(AValeur, -1) > 0; }

    void ExtraireElement(int32_t AIndice) override
    {
        if (AIndice >= 0 && AIndice < FNombreElements)
            Retirer(AIndice, true);
    }

    void EchangerElements(int32_t I, int32_t J) override
    {
        if (I != J)
            std::swap(FElements[I], FElements[J]);
    }

    void DeplacerElement(int32_t ASrc, int32_t ADst) override
    {
        if (ASrc == ADst || FToujoursTrie)
            return;
        T v = FElements[ASrc];
        Retirer(ASrc, false);
        Inserer(v, ADst);
        FTrie = false;
    }

    bool ChercherElement(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve,
                         int32_t AIndiceDepart, bool ACroissant) const
    {
        AIndiceTrouve = AIndiceDepart;
        if (AIndiceDepart < 0 || AIndiceDepart >= FNombreElements)
            return false;
        if (TrieSelon(AMode, AParam)) {
            // Ascending: the first equal element from the start on (or the insertion point);
            // descending: the last equal one up to the start.
            const auto signe = [&](int32_t p) { return M::Comparer(AValeur, FElements[p], AMode, AParam); };
            const TResultatRecherche r =
                ACroissant ? ChercherOrdonne(AIndiceDepart, FNombreElements, TypeRechercheOrdonnee::Premier, signe)
                           : ChercherOrdonne(0, AIndiceDepart + 1, TypeRechercheOrdonnee::Dernier, signe);
            AIndiceTrouve = r.Position;
            return r.Trouve;
        }
        const int32_t pas = ACroissant ? 1 : -1;
        for (int32_t i = AIndiceDepart; i >= 0 && i < FNombreElements; i += pas) {
            const int32_t r = M::Comparer(AValeur, FElements[i], AMode, AParam);
            if (r == 0) {
                AIndiceTrouve = i;
                return true;
            }
            if (r != -1 && r != 1) {
                AIndiceTrouve = i;
                return false;
            }
        }
        AIndiceTrouve = ACroissant ? FNombreElements : -1;
        return false;
    }
    bool ChercherElement(const T& AValeur, int32_t& AIndiceTrouve, int32_t AIndiceDepart, bool ACroissant) const
    {
        return ChercherElement(AValeur, FModeComparaison, FParamComparaison, AIndiceTrouve, AIndiceDepart, ACroissant);
    }
    bool ElementExiste(const T& AValeur) const
    {
        int32_t i = 0;
        return ChercherElement(AValeur, i, 0, true);
    }

    bool EstInclusDans(const ARRAY_Classe* AContenant) const
    {
        if (FNombreElements == 0 || !AContenant)
            return false;
        for (int32_t i = 0; i < FNombreElements; ++i)
            if (!AContenant->ElementExiste(FElements[i]))
                return false;
        return true;
    }

    void SetElement(int32_t AIndice, const T& AValeur)
    {
        if (FToujoursTrie || AIndice < 0 || AIndice >= FNombreElements)
            return;
        if constexpr (std::is_pointer_v<T>) {
            if (FElements[AIndice] == AValeur)
                return; // releasing it would leave the array holding a freed object
        }
        if (FLibererElements)
            M::Vider(FElements[AIndice], true);
        FElements[AIndice] = AValeur;
        FTrie = false;
    }

    void Ajouter(TCustomArray* ATableau) override
    {
        auto* src = dynamic_cast<ARRAY_Classe*>(ATableau);
        VerifierMemeClasse(src != nullptr);
        const int32_t n = src->FNombreElements; // adding an array to itself adds its elements once
        for (int32_t i = 0; i < n; ++i)
            AjouterElement(src->FElements[i]);
    }
    void Enlever(TCustomArray* ATableau) override
    {
        auto* src = dynamic_cast<ARRAY_Classe*>(ATableau);
        VerifierMemeClasse(src != nullptr);
        const std::vector<T> valeurs(src->FElements.begin(), src->FElements.begin() + src->FNombreElements);
        for (const T& v : valeurs)
            SupprimerElement(v);
    }

    void GetElementParam(int32_t AIndice, TCustomParametre* AValeur) override { Param(AValeur)->SetValeur(ElementOuValeurNulle(AIndice)); }
    void SetElementParam(int32_t AIndice, TCustomParametre* AValeur) override { SetElement(AIndice, Param(AValeur)->GetValeur()); }
    void InsererElementParam(TCustomParametre* AValeur, int32_t AIndice) override { InsererElement(Param(AValeur)->GetValeur(), AIndice); }
    int32_t AjouterElementParam(TCustomParametre* AValeur) override { return AjouterElement(Param(AValeur)->GetValeur()); }
    int32_t SupprimerValeurParam(TCustomParametre* AValeur, int32_t AMax) override { return SupprimerValeur(Param(AValeur)->GetValeur(), AMax); }
    bool ChercherElementParam(TCustomParametre* AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve,
                              int32_t AIndiceDepart, bool ACroissant) override
    {
        return ChercherElement(Param(AValeur)->GetValeur(), AMode, AParam, AIndiceTrouve, AIndiceDepart, ACroissant);
    }
    using TCustomArray::ChercherElementParam;

    IPtr<IMetaInfo> DeclarerMetaInfoTypeElements() const override { return M::DeclarerMetaInfo(); }

protected:
    bool MemeClasseElements(TCustomArray* ATableau) const override { return dynamic_cast<ARRAY_Classe*>(ATableau) != nullptr; }
    void CopierElements(TCustomArray* ATableau) override
    {
        auto* src = static_cast<ARRAY_Classe*>(ATableau);
        FElements = QList<T>(src->FElements.begin(), src->FElements.begin() + src->FNombreElements);
        FNombreElements = src->FNombreElements;
    }

    // Insertion at p: the storage grows by the increment when full.
    void Inserer(const T& AValeur, int32_t p)
    {
        if (GetTaille() == FNombreElements)
            FElements.resize(FElements.size() + FIncrementTaille, M::ValeurVide());
        for (int32_t i = FNombreElements; i > p; --i)
            FElements[i] = std::move(FElements[i - 1]);
        FElements[p] = AValeur;
        ++FNombreElements;
    }
    void Retirer(int32_t p, bool ALiberer)
    {
        if (ALiberer)
            LibererElement(p);
        for (int32_t i = p; i < FNombreElements - 1; ++i)
            FElements[i] = std::move(FElements[i + 1]);
        --FNombreElements;
        FElements[FNombreElements] = M::ValeurVide();
    }

    static P* Param(TCustomParametre* AValeur)
    {
        auto* p = dynamic_cast<P*>(AValeur);
        VerifierMemeClasse(p != nullptr);
        return p;
    }

    // QList rather than std::vector: vector<bool> has no element references.
    QList<T> FElements;
    int32_t FNombreElements = 0;
};

// Declares the named array class Classe over ARRAY_Classe<Methodes, Param>.
#define ORV_DECLARER_ARRAY(Classe, Methodes, Param)                                             \
    class Classe : public ::orv::ARRAY_Classe<Methodes, Param>                                  \
    {                                                                                           \
    public:                                                                                     \
        ORV_META_CLASSE(Classe, ::orv::TCustomArray)                               \
        Classe() = default; \
        static ::orv::IPtr<::orv::IMetaInfoClasse> DeclarerMetaInfoClasse()                     \
        {                                                                                       \
            return DeclarerMetaInfoClasseArray(::orv::MetaClasseDe<Classe>(), Methodes::DeclarerMetaInfo().get()); \
        }                                                                                       \
    };

} // namespace orv

/*
 * Holds the array behaviour that does not depend on the element type: emptying, copying, sorting,
 * finding duplicates, streaming, tracing and registration. Elements are reached by position,
 * through operations such as ComparerElements and EchangerElements. FTrie is meaningful only
 * together with the comparison mode and parameter of the last sort. The setters tie two options
 * together: refusing duplicates requires permanent sorting, and giving up the sorting allows
 * duplicates again.
 */
#include "values/types/CustomArray.h"

#include "platform/rtl/Possede.h"
#include "values/types/Methodes.h"

#include <algorithm>

namespace orv {


// Elements are released while the count still covers them, and only then does the count fall to
// zero. The capacity is not changed here.
void TCustomArray::Vider()
{
    const int32_t n = GetNombreElements();
    for (int32_t i = 0; i < n; ++i)
        LibererElement(i);
    SetNombreElements(0);
}

void TCustomArray::Assign(TCustomArray* ATableau)
{
    // Copying an array onto itself must stop here, since Vider would destroy the very elements to
    // be copied.
    if (!ATableau || ATableau == this)
        return;
    // Checked before anything changes: a failed copy loses nothing of this array.
    VerifierMemeClasse(MemeClasseElements(ATableau));
    // Comes before the ownership flag is cleared, so the old elements are released under the
    // setting they were held with.
    Vider();
    FIncrementTaille = ATableau->FIncrementTaille;
    // A copy never owns its elements: the source keeps releasing them.
    FLibererElements = false;
    // The settings are copied straight into the fields because the setters could start a sort. The
    // elements are copied in the source's order, so its sorted flag holds for the copy too.
    FTrie = ATableau->FTrie;
    FModeComparaison = ATableau->FModeComparaison;
    // Only the pointer is copied: both arrays then use the same parameter object, which must
    // outlive that use.
    FParamComparaison = ATableau->FParamComparaison;
    FToujoursTrie = ATableau->FToujoursTrie;
    FDoublonsAutorises = ATableau->FDoublonsAutorises;
    FTraceActive = ATableau->FTraceActive;
    CopierElements(ATableau);
}

Possede<TCustomArray> TCustomArray::Dupliquer()
{
    // The meta-class creates an object of the same concrete class as this one; if that yields no
    // array, the result is null.
    auto copie = TranstyperPossession<TCustomArray>(ClassType().Creer());
    if (!copie)
        return nullptr;
    copie->SetIncrementTaille(100);
    copie->Assign(this);
    return copie;
}

// Quicksort on the positions ABas to AHaut, both included. It compares with the stored mode and
// parameter, so Trier must set them first. For {4, 1, 3} the middle value 1 becomes the pivot and
// stays at 0; the rest, {4, 3}, is then ordered by the next turn.
void TCustomArray::TrierPlage(int32_t ABas, int32_t AHaut)
{
    while (ABas < AHaut) {
        // The middle element becomes the pivot and waits at ABas. On input already in order this
        // splits the range evenly, where taking the first element would give the worst case.
        EchangerElements(ABas, (ABas + AHaut) >> 1);
        int32_t dernier = ABas;
        // Throughout the loop, positions ABas + 1 to dernier hold the elements smaller than the
        // pivot.
        for (int32_t k = ABas + 1; k <= AHaut; ++k) {
            // The comparison must return exactly -1, 0 or 1; another value falls into the default
            // branch, even if its sign is clear.
            switch (ComparerElements(k, ABas, FParamComparaison, FModeComparaison)) {
            case -1:
                ++dernier;
                EchangerElements(k, dernier);
                break;
            case 0:
                // An equal pair proves that the array holds duplicates, so the option is turned on
                // to match. The equal element stays on the right of the pivot.
                FDoublonsAutorises = true;
                break;
            case 1:
                break;
            default:
                return; // the two cannot be ordered: this range is abandoned
            }
        }
        // Puts the pivot in its final place, between the two parts; neither part includes it
        // again.
        EchangerElements(ABas, dernier);
        // The smaller part by recursion, the other by iteration: bounded stack depth.
        if (dernier - ABas < AHaut - dernier) {
            TrierPlage(ABas, dernier - 1);
            ABas = dernier + 1;
        } else {
            TrierPlage(dernier + 1, AHaut);
            AHaut = dernier - 1;
        }
    }
}

void TCustomArray::Trier(int32_t AMode, TObject* AParam)
{
    if (TrieSelon(AMode, AParam))
        return;
    // Stored before sorting, because TrierPlage reads the criterion from these fields. An empty
    // array gives the range 0 to -1, which does nothing.
    FModeComparaison = AMode;
    FParamComparaison = AParam;
    TrierPlage(0, GetNombreElements() - 1);
    FTrie = true;
}

// When the array is sorted on the requested criterion, equal elements are neighbours and one pass
// is enough. Otherwise all the pairs are compared, up to n * (n - 1) / 2 of them.
bool TCustomArray::IlYADesDoublons(int32_t AMode, TObject* AParam)
{
    const bool trie = TrieSelon(AMode, AParam);
    // A sorted array that refuses duplicates cannot contain one, so no element is compared.
    if (!FDoublonsAutorises && trie)
        return false;
    const int32_t n = GetNombreElements();
    if (n < 2)
        return false;
    for (int32_t i = 0; i < n - 1; ++i) {
        // For 4 elements and i = 0, j goes only to 1 when sorted and up to 3 when not.
        const int32_t fin = trie ? i + 1 : n - 1;
        for (int32_t j = i + 1; j <= fin; ++j)
            if (ComparerElements(i, j, AParam, AMode) == 0)
                return true;
    }
    return false;
}

void TCustomArray::SetModeComparaison(int32_t AMode)
{
    if (AMode == FModeComparaison)
        return;
    // An array kept sorted must be reordered at once, and Trier records the new mode itself.
    // Otherwise the mode is only noted and the sorted flag dropped, leaving the elements where
    // they are.
    if (FToujoursTrie) {
        Trier(AMode, FParamComparaison);
    } else {
        FModeComparaison = AMode;
        FTrie = false;
    }
}

void TCustomArray::SetParamComparaison(TObject* AParam)
{
    // Only the pointers are compared: changing the content of the same parameter object does not
    // cause a new sort.
    if (AParam == FParamComparaison)
        return;
    if (FToujoursTrie) {
        Trier(FModeComparaison, AParam);
    } else {
        FParamComparaison = AParam;
        FTrie = false;
    }
}

void TCustomArray::SetToujoursTrie(bool A)
{
    if (A == FToujoursTrie)
        return;
    // The existing elements are put in order before the option is recorded, so the option is never
    // on over an unsorted array.
    if (A)
        Trier();
    else
        FDoublonsAutorises = true;
    FToujoursTrie = A;
}

void TCustomArray::SetDoublonsAutorises(bool A)
{
    if (A == FDoublonsAutorises)
        return;
    if (A) {
        FDoublonsAutorises = true;
        return;
    }
    // Duplicates are refused by relying on the order, so sorting comes first. FDoublonsAutorises
    // is still true at this point, which keeps IlYADesDoublons from taking its shortcut and makes
    // it look at the elements.
    SetToujoursTrie(true);
    // An array that already holds duplicates keeps allowing them.
    FDoublonsAutorises = IlYADesDoublons();
}

// The order and type of these writes are the stream format. DeserialiserTout reads them in the
// same order, so a change here needs the same change there.
void TCustomArray::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::SerialiserTout(F, AFormat);
    F->WriteInteger(GetTaille());
    F->WriteInteger(FIncrementTaille);
    F->WriteBool(FLibererElements);
    F->WriteBool(FTrie);
    F->WriteInteger(FModeComparaison);
    F->SerialiserObjet(FParamComparaison, AFormat);
    F->WriteBool(FToujoursTrie);
    F->WriteBool(FDoublonsAutorises);
    F->WriteBool(FTraceActive);
    const int32_t n = GetNombreElements();
    F->WriteInteger(n);
    for (int32_t i = 0; i < n; ++i)
        SerialiserElement(i, F, AFormat);
}

void TCustomArray::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    // The old elements go first, while the ownership flag is still the one they were held with;
    // that flag is overwritten further down.
    Vider();
    TObjetSerialisable::DeserialiserTout(F, AFormat);
    // Held back until the elements are read. A stored capacity of 300 for 2 elements is restored
    // at the end; one of 100000 is ignored because the margin exceeds 65536.
    int32_t taille = 0;
    F->ReadInteger(taille);
    int32_t increment = 100;
    F->ReadInteger(increment);
    SetIncrementTaille(increment);
    F->ReadBool(FLibererElements);
    F->ReadBool(FTrie);
    F->ReadInteger(FModeComparaison);
    // The comparison parameter read is the array's own: it goes with the array.
    FParamComparaisonLu = F->DeserialiserObjet(AFormat);
    // Comparisons use this plain pointer, while FParamComparaisonLu holds the ownership; the two
    // must change together.
    FParamComparaison = FParamComparaisonLu.get();
    // Written directly rather than through the setters, which could sort or change each other's
    // option. The elements are then read in their stored order.
    F->ReadBool(FToujoursTrie);
    F->ReadBool(FDoublonsAutorises);
    F->ReadBool(FTraceActive);
    int32_t n = 0;
    F->ReadInteger(n);
    if (n < 0)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    // The count is not trusted for a single allocation: the storage grows as elements arrive,
    // so a count larger than the data fails on the data, not on memory.
    for (int32_t i = 0; i < n; ++i) {
        // From an empty storage, an increment of 100 and a count of 250 give capacities of 100,
        // 200 and then 250. The sum is made in 64 bits so that it cannot overflow near the int32
        // limit.
        if (GetTaille() <= i)
            SetTaille(std::min<int64_t>(int64_t(i) + FIncrementTaille, n));
        // The count must cover position i before the element is read into it. If that read throws,
        // the elements already read remain in the array.
        SetNombreElements(i + 1);
        DeserialiserElement(i, F, AFormat);
    }
    // The stored capacity is kept when it is a reasonable margin above the count.
    if (taille > n && taille - n <= 65536)
        SetTaille(taille);
}

QString TCustomArray::TracerAttributs(TCustomTraceur* T)
{
    if (!FTraceActive)
        return QString();
    T = TCustomMethodes::TraceurOuDefaut(T);
    auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    QString r;
    r += T->TracerAttribut(QStringLiteral("NombreElements"), QString::number(GetNombreElements()));
    r += T->TracerAttribut(QStringLiteral("Taille"), QString::number(GetTaille()));
    r += T->TracerAttribut(QStringLiteral("IncrementTaille"), QString::number(FIncrementTaille));
    r += T->TracerAttribut(QStringLiteral("LibererElements"), b(FLibererElements));
    r += T->TracerAttribut(QStringLiteral("Trie"), b(FTrie));
    r += T->TracerAttribut(QStringLiteral("ModeComparaison"), QString::number(FModeComparaison));
    r += T->TracerAttribut(QStringLiteral("ToujoursTrie"), b(FToujoursTrie));
    r += T->TracerAttribut(QStringLiteral("DoublonsAutorises"), b(FDoublonsAutorises));
    return r;
}

QString TCustomArray::TracerElements(bool AComplet, TCustomTraceur* T)
{
    if (!FTraceActive)
        return QString();
    T = TCustomMethodes::TraceurOuDefaut(T);
    QString r = T->TracerDebutParagraphe(QStringLiteral("ParamComparaison"), QString());
    r += TMethodesObject::Tracer(FParamComparaison, AComplet, T);
    r += T->TracerFinParagraphe(QStringLiteral("ParamComparaison"));
    r += T->TracerDebutParagraphe(QStringLiteral("Elements"), QString());
    const int32_t n = GetNombreElements();
    for (int32_t i = 0; i < n; ++i) {
        r += T->TracerDebutParagraphe(QStringLiteral("Element"), QString::number(i));
        r += TracerElement(i, AComplet, T);
        r += T->TracerFinParagraphe(QStringLiteral("Element"));
    }
    r += T->TracerFinParagraphe(QStringLiteral("Elements"));
    return r;
}

QString TCustomArray::Tracer(bool AComplet, TCustomTraceur* T)
{
    if (!FTraceActive)
        return QString();
    // The tracer is settled once here and passed down, so the attributes and the elements are
    // written by the same one within the "Tableau" paragraph.
    T = TCustomMethodes::TraceurOuDefaut(T);
    QString r = T->TracerDebutParagraphe(QStringLiteral("Tableau"), ClassType().Nom());
    r += TracerAttributs(T);
    r += TracerElements(AComplet, T);
    r += T->TracerFinParagraphe(QStringLiteral("Tableau"));
    return r;
}

QString TCustomArray::TraceDebug()
{
    return FTraceActive ? Tracer(false, nullptr) : QString();
}

void TCustomArray::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
{
    // One instantiator is attached for each interface, so the entry can be asked for plain
    // creation or for creation with a capacity and an increment.
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID, CreerPartage<TInstanciateurArray>(AClasse));
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateurArray::IID, CreerPartage<TInstanciateurArray>(AClasse));
}

// Links an array class and its element type in both directions in the registry. It can be called
// again without effect: an entry that already knows its element type is returned as it is.
IPtr<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoClasseArray(TClasse AClasse, IMetaInfo* ATypeElements)
{
    // Held until the return, so that the checks and the attachments that depend on them form one
    // step.
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> entree = TSingletonMetaInfo::DeclarerMetaInfoClasse(AClasse);
    if (!entree || !ATypeElements || Supports<IAvecMetaInfoTypeElements>(entree))
        return entree;
    AttacherInstanciateur(entree.get(), IAvecMetaInfoTypeElements::IID,
                          CreerPartage<TAvecMetaInfoTypeElements>(ATypeElements, entree.get()));
    // Only the first array class declared for an element type becomes its link. TArrayOfNumero,
    // declared after TArrayOfCardinal, gets its own entry but leaves that link alone.
    if (!Supports<IAvecClasseArray>(ATypeElements))
        AttacherExtension(ATypeElements, IAvecClasseArray::IID, CreerPartage<TAvecClasseArray>(entree.get()));
    return entree;
}

Possede<TObject> TInstanciateurArray::InstancierTableau(int32_t ATaille, int32_t AIncrementTaille)
{
    Possede<TObject> o = FClasse ? FClasse->Creer() : nullptr;
    // Without a class the object is null and so is the cast; an object that is not an array is
    // returned without being sized.
    if (auto* a = dynamic_cast<TCustomArray*>(o.get())) {
        a->SetTaille(ATaille);
        a->SetIncrementTaille(AIncrementTaille);
    }
    return o;
}

// The element type may still point to this array entry, so the link is cleared before it can
// dangle. It is compared first because it may belong to another array class with the same element
// type.
TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements()
{
    if (IPtr<IAvecClasseArray> lien = Supports<IAvecClasseArray>(FMetaInfoTypeElements))
        if (auto* l = dynamic_cast<TAvecClasseArray*>(lien.get()))
            if (l->ClasseBrute() == FEntreeArray)
                l->SetMetaInfoClasseArray(nullptr);
}

// The meta-classes of the classes of CustomArray.h, made here once.
ORV_META_CLASSE_DEFINIE(TCustomArray, TObjetSerialisable)

} // namespace orv

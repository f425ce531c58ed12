/*
 * Implements the two lists over vectors: one of raw pointers that deletes its elements only while
 * it owns them, one of counted references. Both search linearly by address and act on the first
 * match. Removal and clearing detach elements before letting them go, so that a destructor
 * reaching back into the list finds it already updated.
 */
#include "core/objet/ListeObjets.h"

#include "core/objet/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

namespace {
// With three elements 0 to 2 pass, while -1 and 3 throw; an empty list refuses every index.
void VerifierIndex(int32_t AIndex, size_t ATaille)
{
    if (AIndex < 0 || static_cast<size_t>(AIndex) >= ATaille)
        throw EListError(QString(MsgIndiceHorsLimites).arg(AIndex));
}
} // namespace

TListeObjets::~TListeObjets()
{
    Clear();
}

TObject* TListeObjets::Items(int32_t AIndex) const
{
    VerifierIndex(AIndex, FObjets.size());
    return FObjets[static_cast<size_t>(AIndex)];
}

int32_t TListeObjets::Add(TObject* AObjet)
{
    FObjets.push_back(AObjet);
    return Count() - 1;
}

int32_t TListeObjets::IndexOf(const TObject* AObjet) const
{
    for (size_t i = 0; i < FObjets.size(); ++i)
        if (FObjets[i] == AObjet)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t TListeObjets::Remove(TObject* AObjet)
{
    const int32_t i = IndexOf(AObjet);
    if (i >= 0) {
        // Erased before the delete, so the object's destructor no longer finds itself in the list.
        FObjets.erase(FObjets.begin() + i);
        if (FOwnsObjects)
            delete AObjet;
    }
    return i;
}

// Ownership passes to the caller even when the list owns its objects.
TObject* TListeObjets::Extract(TObject* AObjet)
{
    const int32_t i = IndexOf(AObjet);
    if (i < 0)
        return nullptr;
    FObjets.erase(FObjets.begin() + i);
    return AObjet;
}

void TListeObjets::Clear()
{
    // Detach the elements first: a destructor that looks at the list sees it empty.
    std::vector<TObject*> objets;
    objets.swap(FObjets);
    if (FOwnsObjects)
        for (TObject* o : objets)
            delete o;
}

const IPtr<IInterface>& TListeInterfaces::Items(int32_t AIndex) const
{
    VerifierIndex(AIndex, FInterfaces.size());
    return FInterfaces[static_cast<size_t>(AIndex)];
}

int32_t TListeInterfaces::Add(const IPtr<IInterface>& AInterface)
{
    FInterfaces.push_back(AInterface);
    return Count() - 1;
}

int32_t TListeInterfaces::IndexOf(IInterface* AInterface) const
{
    for (size_t i = 0; i < FInterfaces.size(); ++i)
        if (FInterfaces[i].get() == AInterface)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t TListeInterfaces::Remove(IInterface* AInterface)
{
    const int32_t i = IndexOf(AInterface);
    if (i >= 0) {
        // Holds a reference across the erase: if it is the last one, the object dies on leaving
        // this block, once the vector is consistent again.
        IPtr<IInterface> retenue = FInterfaces[static_cast<size_t>(i)];
        FInterfaces.erase(FInterfaces.begin() + i);
    }
    return i;
}

void TListeInterfaces::Clear()
{
    // The references are released when this local goes out of scope, with FInterfaces already
    // empty.
    std::vector<IPtr<IInterface>> interfaces;
    interfaces.swap(FInterfaces);
}

} // namespace orv

#pragma once
// Plain lists of the object model: TListeObjets, a list of objects that owns them or not, and
// TListeInterfaces, a list of interfaces each held with a reference. Both keep the order of
// addition and may hold the same element twice.
//
// Threads: a list belongs to one thread at a time (per-thread storages give each thread its own).

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeObjets : public TObject
{
public:
    explicit TListeObjets(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
    ~TListeObjets() override;
    TListeObjets(const TListeObjets&) = delete;
    TListeObjets& operator=(const TListeObjets&) = delete;

    bool OwnsObjects() const { return FOwnsObjects; }
    // Changing ownership frees nothing: it only decides what Clear, Remove and the destructor do.
    void SetOwnsObjects(bool AOwnsObjects) { FOwnsObjects = AOwnsObjects; }

    int32_t Count() const { return static_cast<int32_t>(FObjets.size()); }
    TObject* Items(int32_t AIndex) const; // EListError outside 0..Count-1
    int32_t Add(TObject* AObjet);
    int32_t IndexOf(const TObject* AObjet) const;
    // Removes the first occurrence (freed when the list owns its objects); its position or -1.
    int32_t Remove(TObject* AObjet);
    // Removes the first occurrence without freeing it; answers it, or nullptr when absent.
    TObject* Extract(TObject* AObjet);
    void Clear();

    auto begin() const { return FObjets.begin(); }
    auto end() const { return FObjets.end(); }

private:
    std::vector<TObject*> FObjets;
    bool FOwnsObjects;
};

class TListeInterfaces : public TObject
{
public:
    TListeInterfaces() = default;
    ~TListeInterfaces() override = default;
    TListeInterfaces(const TListeInterfaces&) = delete;
    TListeInterfaces& operator=(const TListeInterfaces&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FInterfaces.size()); }
    const IPtr<IInterface>& Items(int32_t AIndex) const; // EListError outside 0..Count-1
    int32_t Add(const IPtr<IInterface>& AInterface);
    // Interfaces are compared by object identity (their IInterface).
    int32_t IndexOf(IInterface* AInterface) const;
    int32_t Remove(IInterface* AInterface);
    void Clear();

    auto begin() const { return FInterfaces.begin(); }
    auto end() const { return FInterfaces.end(); }

private:
    std::vector<IPtr<IInterface>> FInterfaces;
};

} // namespace orv

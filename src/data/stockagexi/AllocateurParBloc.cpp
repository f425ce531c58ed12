/*
 * Hands out fixed-size elements cut from growing blocks, and on top of that manages raw objects
 * with optional construct and destroy callbacks. An allocation takes a released element first,
 * then the next unused one of the newest block, and asks for a new block only when both run out.
 * Released elements form a list threaded through their own first word; their memory leaves the
 * allocator only when all blocks are released together. The element size must be settled before
 * the first allocation. When objects need destroying, an owner slot in each element tells live
 * ones from released ones.
 */
#include "data/stockagexi/AllocateurParBloc.h"

#include "data/stockagexi/Messages.h"
#include "data/stockagexi/ReserveBlocs.h"
#include "platform/rtl/Exception.h"

#include <cstring>
#include <new>

namespace orv {

namespace {

// Rounds up by integer division: 20 to a multiple of 8 is 27 / 8 * 8 = 24. Expects a non-negative
// value and a positive multiple.
int32_t ArrondiAuMultiple(int32_t AValeur, int32_t AMultiple)
{
    return (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

// The bytes of a block of ANombre elements of APas bytes after its header.
size_t OctetsBloc(size_t AEntete, int32_t ANombre, int32_t APas, int32_t AAlignement)
{
    // The factors are widened before the product, so a large block is not computed in 32 bits. The
    // header part must match the offset used by Elements.
    return size_t(ArrondiAuMultiple(int32_t(AEntete), AAlignement)) + size_t(ANombre) * size_t(APas);
}

} // namespace

// Raises small arguments to usable minimums: alignment and element size to at least a pointer, the
// first block to at least one element. With 8-byte pointers, an element of 5 bytes takes 8; one of
// 20 bytes aligned on 16 has a stride of 32.
TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t APremierBloc, int32_t AAlignement)
    : FTailleBloc(ATailleElement),
      FAlignement(AAlignement < int32_t(sizeof(void*)) ? int32_t(sizeof(void*)) : AAlignement),
      FNbElementsProchaineAlloc(APremierBloc < 1 ? 1 : APremierBloc),
      FNbElementsPremierBloc(APremierBloc < 1 ? 1 : APremierBloc)
{
    // A released element keeps the next free one in its first word.
    if (FTailleBloc < int32_t(sizeof(void*)))
        FTailleBloc = int32_t(sizeof(void*));
    FPas = ArrondiAuMultiple(FTailleBloc, FAlignement);
}

TAllocateurParBloc::~TAllocateurParBloc()
{
    LibererTousLesBlocs();
}

char* TAllocateurParBloc::Elements(TEnteteBloc* ABloc) const
{
    return reinterpret_cast<char*>(ABloc) + ArrondiAuMultiple(int32_t(sizeof(TEnteteBloc)), FAlignement);
}

// Valid only once a non-zero offset is defined; 0 stands for "no owner slot", which is why callers
// test it first.
void*& TAllocateurParBloc::SlotOwner(void* AElement) const
{
    return *reinterpret_cast<void**>(static_cast<char*>(AElement) + FOffsetOwner);
}

// Called when the current block is used up. The new block heads the chain, and the next one is
// planned half as large again plus one: 10, 16, 25. The added one makes a block of a single
// element grow too.
void TAllocateurParBloc::NouveauBloc()
{
    const int32_t n = FNbElementsProchaineAlloc;
    const size_t taille = OctetsBloc(sizeof(TEnteteBloc), n, FPas, FAlignement);
    // A table emptied and refilled asks for the same sizes again: the reserve gives back those
    // its blocks were, already mapped.
    void* memoire = AllouerBlocReserve(taille, size_t(FAlignement));
    auto* bloc = static_cast<TEnteteBloc*>(memoire);
    bloc->FPrecedent = FDernierBloc;
    bloc->FNombre = n;
    FDernierBloc = bloc;
    // Remembers the size of the first block ever made, from which the sequence restarts after a
    // full release.
    if (FPremierBlocFait == 0)
        FPremierBlocFait = n;
    FAddrElementLibre = Elements(bloc);
    FNbElemsAvantNouvelleAlloc = n;
    FNbElementsProchaineAlloc = n + n / 2 + 1;
}

void* TAllocateurParBloc::Allouer()
{
    void* e;
    if (FAddrRecyclage) {
        e = FAddrRecyclage;
        // The link to the next free element lies inside the element, so it must be read before the
        // caller gets the memory and overwrites it.
        FAddrRecyclage = *static_cast<void**>(e);
    } else {
        if (FNbElemsAvantNouvelleAlloc == 0)
            NouveauBloc();
        e = FAddrElementLibre;
        FAddrElementLibre += FPas;
        --FNbElemsAvantNouvelleAlloc;
    }
    // From here on the stride is fixed: AgrandirElements refuses to change it.
    FDejaAlloue = true;
    ++FNbElemsAlloues;
    // Marks the element as live. The rest of its content is whatever the memory held before.
    if (FOffsetOwner != 0)
        SlotOwner(e) = this;
    return e;
}

// Puts the element at the head of the free list, so the last one released is the first reused. The
// owner slot is cleared and stays null while the element waits, which is how DetruireObjet
// recognises it.
void TAllocateurParBloc::Liberer(void* AElement)
{
    if (!AElement)
        return;
    if (FOffsetOwner != 0)
        SlotOwner(AElement) = nullptr;
    *static_cast<void**>(AElement) = FAddrRecyclage;
    FAddrRecyclage = AElement;
    --FNbElemsAlloues;
}

// Returns the size before growth, which is the offset of the added bytes. Existing blocks are
// walked and released using the stride, so changing it after an allocation would misplace their
// elements.
int32_t TAllocateurParBloc::AgrandirElements(int32_t AOctets)
{
    if (FDejaAlloue)
        throw EInvalidOperation(MsgAllocateurDejaUtilise);
    const int32_t ancienne = FTailleBloc;
    FTailleBloc += AOctets;
    FPas = ArrondiAuMultiple(FTailleBloc, FAlignement);
    return ancienne;
}

void TAllocateurParBloc::LibererTousLesBlocs()
{
    while (FDernierBloc) {
        TEnteteBloc* precedent = FDernierBloc->FPrecedent;
        // The size is recomputed from the block's count and the stride, and must equal the one
        // asked for in NouveauBloc. The previous link was read first, as the header goes away with
        // the block.
        LibererBlocReserve(FDernierBloc, OctetsBloc(sizeof(TEnteteBloc), FDernierBloc->FNombre, FPas, FAlignement),
                           size_t(FAlignement));
        FDernierBloc = precedent;
    }
    // The free list and the current position pointed into the blocks just released. The stride
    // stays frozen, since FDejaAlloue is not reset.
    FAddrRecyclage = nullptr;
    FAddrElementLibre = nullptr;
    FNbElemsAvantNouvelleAlloc = 0;
    FNbElemsAlloues = 0;
    FNbElementsProchaineAlloc = FPremierBlocFait != 0 ? FPremierBlocFait : FNbElementsPremierBloc;
}

std::vector<int32_t> TAllocateurParBloc::TaillesDesBlocs() const
{
    std::vector<int32_t> tailles;
    // The chain runs from newest to oldest, so inserting at the front gives the order of creation.
    for (TEnteteBloc* b = FDernierBloc; b; b = b->FPrecedent)
        tailles.insert(tailles.begin(), b->FNombre);
    return tailles;
}

TAllocateurRawObjects::TAllocateurRawObjects(int32_t ATailleObjet, bool ADestructeurNecessaire,
                                             int32_t APremierBloc, TProcObjet AConstruire,
                                             TProcObjet ADetruire, const void* AContexte,
                                             int32_t AAlignement)
    : TAllocateurParBloc(ATailleObjet, APremierBloc, AAlignement),
      FDestructeurNecessaire(ADestructeurNecessaire), FTailleObjet(ATailleObjet),
      FConstruire(AConstruire), FDetruire(ADetruire), FContexte(AContexte)
{
    // Adding 0 bytes just reads the current size. For an object of 20 bytes and 8-byte pointers,
    // the slot goes at offset 24 and the element grows by 4 + 8 to 32. FTailleObjet keeps 20, the
    // size to be zeroed.
    if (FDestructeurNecessaire) {
        // A pointer-sized owner slot after the object, aligned for a pointer.
        const int32_t ancienne = AgrandirElements(0);
        const int32_t offset = ArrondiAuMultiple(ancienne, int32_t(sizeof(void*)));
        AgrandirElements(offset - ancienne + int32_t(sizeof(void*)));
        DefinirOffsetOwner(offset);
    }
}

// The objects must be destroyed here: the base destructor runs afterwards and releases the blocks
// they live in.
TAllocateurRawObjects::~TAllocateurRawObjects()
{
    if (FDestructeurNecessaire)
        DetruireTousLesObjets();
}

void* TAllocateurRawObjects::AllouerObjet()
{
    void* e = Allouer();
    // Clears the object's bytes only. Wiping the whole element would erase the owner slot that
    // Allouer has just set.
    std::memset(e, 0, size_t(FTailleObjet));
    if (FConstruire) {
        try {
            FConstruire(FContexte, e);
        } catch (...) {
            // The element goes back to the free list with its slot cleared, so an object whose
            // construction failed is never passed to FDetruire.
            Liberer(e);
            throw;
        }
    }
    return e;
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet)
{
    if (!AObjet)
        return;
    if (FDestructeurNecessaire) {
        // Released already: its owner slot was cleared.
        if (!SlotOwner(AObjet))
            return;
        if (FDetruire)
            FDetruire(FContexte, AObjet);
    }
    // Comes after the destroy callback, because it overwrites the first word of the object with
    // the free-list link.
    Liberer(AObjet);
}

// Destroys the live objects and clears their slots, but does not put the elements back on the free
// list. Both callers release the blocks next, which resets the list and the count.
void TAllocateurRawObjects::DetruireTousLesObjets()
{
    if (!FDestructeurNecessaire)
        return;
    PourChaqueElementEntame([this](void* e) {
        // Elements released earlier have a null slot and are skipped, so no object is destroyed
        // twice.
        if (SlotOwner(e)) {
            if (FDetruire)
                FDetruire(FContexte, e);
            SlotOwner(e) = nullptr;
        }
    });
}

// The order matters: the callbacks need the blocks still in place. Afterwards the allocator can be
// used again, with the same element layout.
void TAllocateurRawObjects::Clear()
{
    DetruireTousLesObjets();
    LibererTousLesBlocs();
}

} // namespace orv

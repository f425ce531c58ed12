#pragma once
// Block allocators: fixed-size elements handed out from large blocks, never one general heap
// call per element. A released element goes on a free list and is the next one handed out (last
// released, first reused: recently touched memory stays hot). Blocks grow geometrically: a
// block of N elements is followed by one of N + N / 2 + 1.
//
//   TAllocateurParBloc a(24, 10);      // elements of 24 bytes, first block of 10
//   void* e = a.Allouer();
//   a.Liberer(e);                       // the next Allouer gives e back
//
// TAllocateurRawObjects hands out objects: each element is zeroed, then built by the
// constructor routine given; releasing runs the destructor routine first when the objects need
// destruction. Such objects carry an owner slot at the end of their element, set while the
// object is handed out, so that clearing the allocator destroys every live object exactly once
// and a second release of the same object does nothing.

#include <cstdint>
#include <vector>

namespace orv {

class TAllocateurParBloc
{
public:
    // AALignement: the alignment of elements (a power of two, at least that of a pointer).
    TAllocateurParBloc(int32_t ATailleElement, int32_t APremierBloc, int32_t AAlignement = 16);
    virtual ~TAllocateurParBloc();

    TAllocateurParBloc(const TAllocateurParBloc&) = delete;
    TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

    // An element of TailleElement() bytes (content undefined, except the owner slot).
    void* Allouer();
    void Liberer(void* AElement);

    // Adds AOctets to the element size and answers the former size; only before the first
    // allocation (raises EInvalidOperation afterwards).
    int32_t AgrandirElements(int32_t AOctets);

    // Frees every block and empties the free list; the next block is again as large as the
    // first one that was made.
    void LibererTousLesBlocs();

    int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
    int32_t TailleElement() const { return FTailleBloc; }
    int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
    // The element counts of the blocks, oldest first.
    std::vector<int32_t> TaillesDesBlocs() const;

protected:
    // The offset of the owner slot (0: elements have none). A derived class sets it once,
    // before the first allocation.
    void DefinirOffsetOwner(int32_t AOffset) { FOffsetOwner = AOffset; }
    int32_t OffsetOwner() const { return FOffsetOwner; }
    // The owner slot of an element (only when elements have one).
    void*& SlotOwner(void* AElement) const;

    // Calls AProc(element) for every element of every block that was ever handed out once (the
    // never-used tail of the newest block is skipped), oldest block first.
    template <class F>
    void PourChaqueElementEntame(F AProc)
    {
        for (TEnteteBloc* b = FDernierBloc; b; b = b->FPrecedent) {
            const int32_t n = (b == FDernierBloc) ? b->FNombre - FNbElemsAvantNouvelleAlloc : b->FNombre;
            char* e = Elements(b);
            for (int32_t i = 0; i < n; ++i)
                AProc(e + static_cast<intptr_t>(i) * FPas);
        }
    }

private:
    struct TEnteteBloc
    {
        TEnteteBloc* FPrecedent;
        int32_t FNombre;
    };

    char* Elements(TEnteteBloc* ABloc) const;
    void NouveauBloc();

    TEnteteBloc* FDernierBloc = nullptr;
    int32_t FNbElemsAlloues = 0;
    int32_t FTailleBloc = 0;             // element size asked
    int32_t FPas = 0;                    // element stride (size rounded to the alignment)
    int32_t FAlignement = 16;
    int32_t FOffsetOwner = 0;
    int32_t FNbElementsProchaineAlloc = 0;
    int32_t FNbElementsPremierBloc = 0;
    int32_t FPremierBlocFait = 0;        // count of the first block made (0: none yet)
    int32_t FNbElemsAvantNouvelleAlloc = 0;
    void* FAddrRecyclage = nullptr;
    char* FAddrElementLibre = nullptr;
    bool FDejaAlloue = false;
};

class TAllocateurRawObjects : public TAllocateurParBloc
{
public:
    // A routine over one object, with the context the allocator was given.
    using TProcObjet = void (*)(const void* AContexte, void* AObjet);

    // AConstruire builds an object in zeroed memory (may be null: zero is the object);
    // ADetruire ends it. Objects need destruction when ADestructeurNecessaire; they then get
    // an owner slot. AContexte (not owned) is handed to both routines.
    TAllocateurRawObjects(int32_t ATailleObjet, bool ADestructeurNecessaire, int32_t APremierBloc,
                          TProcObjet AConstruire, TProcObjet ADetruire, const void* AContexte,
                          int32_t AAlignement = 16);
    ~TAllocateurRawObjects() override;

    // A zeroed, constructed object.
    virtual void* AllouerObjet();
    // Destroys the object (when destruction is needed) and recycles its element; an object
    // already released is left alone.
    void DetruireObjet(void* AObjet);
    // Destroys every live object (when destruction is needed); the blocks stay.
    void DetruireTousLesObjets();
    // DetruireTousLesObjets, then frees every block.
    void Clear();

    bool DestructeurNecessaire() const { return FDestructeurNecessaire; }

private:
    bool FDestructeurNecessaire;
    int32_t FTailleObjet;
    TProcObjet FConstruire;
    TProcObjet FDetruire;
    const void* FContexte;
};

} // namespace orv

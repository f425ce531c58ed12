#include "data/stockagexi/AllocateurParBloc.h"

#include "data/stockagexi/Messages.h"
#include "platform/rtl/Exception.h"

#include <cstring>
#include <new>

namespace orv {

namespace {

int32_t ArrondiAuMultiple(int32_t AValeur, int32_t AMultiple)
{
    return (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

} // namespace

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
    LibererReserve();
}

char* TAllocateurParBloc::Elements(TEnteteBloc* ABloc) const
{
    return reinterpret_cast<char*>(ABloc) + ArrondiAuMultiple(int32_t(sizeof(TEnteteBloc)), FAlignement);
}

void*& TAllocateurParBloc::SlotOwner(void* AElement) const
{
    return *reinterpret_cast<void**>(static_cast<char*>(AElement) + FOffsetOwner);
}

size_t TAllocateurParBloc::OctetsBloc(int32_t ANombre) const
{
    return size_t(ArrondiAuMultiple(int32_t(sizeof(TEnteteBloc)), FAlignement)) + size_t(ANombre) * size_t(FPas);
}

void TAllocateurParBloc::NouveauBloc()
{
    const int32_t n = FNbElementsProchaineAlloc;
    TEnteteBloc* bloc;
    if (FReserve && FReserve->FNombre == n) {
        // The same sequence of sizes as the filling before: its block comes back as it is.
        bloc = FReserve;
        FReserve = FReserve->FPrecedent;
        FOctetsEnReserve -= OctetsBloc(n);
    } else {
        // A kept block of another size would never fit again.
        LibererReserve();
        bloc = static_cast<TEnteteBloc*>(::operator new(OctetsBloc(n), std::align_val_t(size_t(FAlignement))));
    }
    bloc->FPrecedent = FDernierBloc;
    bloc->FNombre = n;
    FDernierBloc = bloc;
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
        FAddrRecyclage = *static_cast<void**>(e);
    } else {
        if (FNbElemsAvantNouvelleAlloc == 0)
            NouveauBloc();
        e = FAddrElementLibre;
        FAddrElementLibre += FPas;
        --FNbElemsAvantNouvelleAlloc;
    }
    FDejaAlloue = true;
    ++FNbElemsAlloues;
    if (FOffsetOwner != 0)
        SlotOwner(e) = this;
    return e;
}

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
    // Reversing the chain (newest first) puts the oldest block first in the reserve, the order
    // in which the next filling asks for them.
    TEnteteBloc* garde = nullptr;
    TEnteteBloc** fin = &garde;
    size_t octets = 0;
    TEnteteBloc* enOrdre = nullptr;
    while (FDernierBloc) {
        TEnteteBloc* precedent = FDernierBloc->FPrecedent;
        FDernierBloc->FPrecedent = enOrdre;
        enOrdre = FDernierBloc;
        FDernierBloc = precedent;
    }
    // The earlier reserve's blocks follow those just used: they are the same sizes' next ones.
    TEnteteBloc** queue = &enOrdre;
    while (*queue)
        queue = &(*queue)->FPrecedent;
    *queue = FReserve;
    FReserve = nullptr;
    FOctetsEnReserve = 0;
    // Kept in order up to the cap: past the first block that does not fit, the next ones (larger)
    // could not be reused in sequence.
    bool plein = false;
    while (enOrdre) {
        TEnteteBloc* suivant = enOrdre->FPrecedent;
        const size_t taille = OctetsBloc(enOrdre->FNombre);
        plein = plein || octets + taille > OctetsReserveMax;
        if (!plein) {
            enOrdre->FPrecedent = nullptr;
            *fin = enOrdre;
            fin = &enOrdre->FPrecedent;
            octets += taille;
        } else {
            ::operator delete(enOrdre, std::align_val_t(size_t(FAlignement)));
        }
        enOrdre = suivant;
    }
    FReserve = garde;
    FOctetsEnReserve = octets;
    FAddrRecyclage = nullptr;
    FAddrElementLibre = nullptr;
    FNbElemsAvantNouvelleAlloc = 0;
    FNbElemsAlloues = 0;
    FNbElementsProchaineAlloc = FPremierBlocFait != 0 ? FPremierBlocFait : FNbElementsPremierBloc;
}

void TAllocateurParBloc::LibererReserve()
{
    while (FReserve) {
        TEnteteBloc* suivant = FReserve->FPrecedent;
        ::operator delete(FReserve, std::align_val_t(size_t(FAlignement)));
        FReserve = suivant;
    }
    FOctetsEnReserve = 0;
}

std::vector<int32_t> TAllocateurParBloc::TaillesDesBlocs() const
{
    std::vector<int32_t> tailles;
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
    if (FDestructeurNecessaire) {
        // A pointer-sized owner slot after the object, aligned for a pointer.
        const int32_t ancienne = AgrandirElements(0);
        const int32_t offset = ArrondiAuMultiple(ancienne, int32_t(sizeof(void*)));
        AgrandirElements(offset - ancienne + int32_t(sizeof(void*)));
        DefinirOffsetOwner(offset);
    }
}

TAllocateurRawObjects::~TAllocateurRawObjects()
{
    if (FDestructeurNecessaire)
        DetruireTousLesObjets();
}

void* TAllocateurRawObjects::AllouerObjet()
{
    void* e = Allouer();
    std::memset(e, 0, size_t(FTailleObjet));
    if (FConstruire) {
        try {
            FConstruire(FContexte, e);
        } catch (...) {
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
    Liberer(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets()
{
    if (!FDestructeurNecessaire)
        return;
    PourChaqueElementEntame([this](void* e) {
        if (SlotOwner(e)) {
            if (FDetruire)
                FDetruire(FContexte, e);
            SlotOwner(e) = nullptr;
        }
    });
}

void TAllocateurRawObjects::Clear()
{
    DetruireTousLesObjets();
    LibererTousLesBlocs();
}

} // namespace orv

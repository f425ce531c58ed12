/*
 * A block's mark, its identity and the program-wide count of cleared permutation marks; identity
 * rests on the course's number, with the slice where asked, and a block without a course hashes as
 * number 0.
 */
#include "controls/grillemodele/InfoBloc.h"

#include "controls/grillemodele/InfoCours.h"

#include <atomic>

namespace orv {

namespace {
std::atomic<int64_t> GNbMarquesPermutablesEffacees{0};
}

void RemettreAZeroMarquesPermutablesEffacees()
{
    GNbMarquesPermutablesEffacees = 0;
}

int64_t NbMarquesPermutablesEffacees()
{
    return GNbMarquesPermutablesEffacees.load();
}

TInfoBloc::TInfoBloc(TInfoCours* AInfoCours, int32_t ATranche) : InfoCours(AInfoCours), Tranche(ATranche) {}

TInfoBloc::~TInfoBloc()
{
    InfoCours = nullptr;
    Tranche = -1;
}

bool TInfoBloc::Marquer(TypeMarqueBloc AMarque)
{
    // Setting the mark already held counts nothing; going from cBlocPermutable to
    // cBlocPermutableAvecPb is a change and adds one.
    if (FMarque == AMarque)
        return false;
    if (FMarque == TypeMarqueBloc::cBlocPermutable || FMarque == TypeMarqueBloc::cBlocPermutableAvecPb)
        ++GNbMarquesPermutablesEffacees;
    FMarque = AMarque;
    return true;
}

TypeHashBloc TInfoBloc::PseudoHash(bool ADetailTranche) const
{
    return {InfoCours ? InfoCours->NumeroRef : 0u, ADetailTranche ? Tranche : 0};
}

TypeHashBloc TInfoBloc::PseudoHashPere(bool ADetailTranche) const
{
    return {InfoCours ? InfoCours->NumeroRefPere() : 0u, ADetailTranche ? Tranche : 0};
}

bool TInfoBloc::ConcerneMemeCours(const TypeInfosBlocs& ABlocs) const
{
    for (const TInfoBloc* b : ABlocs) {
        if (b == this)
            return true;
        // Numbers are compared, not addresses, so two TInfoCours objects sharing a NumeroRef
        // match.
        if (b->InfoCours && InfoCours && b->InfoCours->NumeroRef == InfoCours->NumeroRef)
            return true;
    }
    return false;
}

} // namespace orv

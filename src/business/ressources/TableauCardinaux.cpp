#include "business/ressources/TableauCardinaux.h"

#include "business/ressources/Messages.h"

namespace orv {

void TTableauCardinaux::VerifierIndice(int32_t AIndex) const
{
    if (AIndex < 1 || AIndex > Count())
        throw ETableauCardinauxError(ressources::MsgIndiceListeHorsLimites(AIndex));
}

void TTableauCardinaux::SetCount(int32_t ACount)
{
    if (ACount < 0 || ACount > MaxElements)
        throw ETableauCardinauxError(ressources::MsgIndiceListeHorsLimites(ACount));
    FElements.resize(size_t(ACount), 0);
}

uint32_t TTableauCardinaux::GetElement(int32_t AIndex) const
{
    VerifierIndice(AIndex);
    return FElements[size_t(AIndex - 1)];
}

void TTableauCardinaux::SetElement(int32_t AIndex, uint32_t AValeur)
{
    VerifierIndice(AIndex);
    FElements[size_t(AIndex - 1)] = AValeur;
}

int32_t TTableauCardinaux::Add(uint32_t AValeur)
{
    if (Count() >= MaxElements)
        throw ETableauCardinauxError(ressources::MsgIndiceListeHorsLimites(Count() + 1));
    FElements.push_back(AValeur);
    return Count();
}

int32_t TTableauCardinaux::IndexOf(uint32_t AValeur) const
{
    for (size_t i = 0; i < FElements.size(); ++i)
        if (FElements[i] == AValeur)
            return int32_t(i + 1);
    return -1;
}

} // namespace orv

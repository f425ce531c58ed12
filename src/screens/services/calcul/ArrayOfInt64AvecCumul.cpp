#include "screens/services/calcul/ArrayOfInt64AvecCumul.h"

#include "screens/services/calcul/SemainesServices.h"

namespace orv {

int64_t TypeArrayOfInt64AvecCumul::Semaine(uint32_t ASemaine) const
{
    return ASemaine >= 1 && ASemaine <= NombreSemaines ? FSemaines[ASemaine] : 0;
}

void TypeArrayOfInt64AvecCumul::SetSemaine(uint32_t ASemaine, int64_t AValeur)
{
    if (ASemaine >= 1 && ASemaine <= NombreSemaines)
        FSemaines[ASemaine] = AValeur;
}

int64_t TypeArrayOfInt64AvecCumul::Cumuler(const TypeDomaine& ADomaineFiltre) const
{
    int64_t somme = 0;
    for (uint32_t s = 1; s <= NombreSemaines; ++s)
        if (SemaineDansDomaine(ADomaineFiltre, s))
            somme += FSemaines[s];
    return somme;
}

void TypeArrayOfInt64AvecCumul::Additionner(const TypeArrayOfInt64AvecCumul& ATableau, const TypeDomaine& ADomaineFiltre)
{
    for (uint32_t s = 1; s <= NombreSemaines; ++s)
        if (SemaineDansDomaine(ADomaineFiltre, s))
            FSemaines[s] += ATableau.FSemaines[s];
}

void TypeArrayOfInt64AvecCumul::Remplir(const TypeDomaine& ADomaineFiltre, int64_t AValeur)
{
    for (uint32_t s = 1; s <= NombreSemaines; ++s)
        FSemaines[s] = SemaineDansDomaine(ADomaineFiltre, s) ? AValeur : 0;
}

} // namespace orv

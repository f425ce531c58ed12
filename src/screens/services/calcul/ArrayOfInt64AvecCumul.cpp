#include "screens/services/calcul/ArrayOfInt64AvecCumul.h"

#include "screens/services/calcul/SemainesServices.h"

namespace orv {

namespace {

// All ones when the week is in the mask, else 0: the sums over a week set run without a branch
// per week, which the compiler turns into vector additions (the services add thousands of rows).
int64_t Garde(uint64_t AMasque, uint32_t ASemaine)
{
    return -int64_t((AMasque >> ASemaine) & 1u);
}

} // namespace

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
    const uint64_t masque = ADomaineFiltre.Masquee();
    int64_t somme = 0;
    for (uint32_t s = 1; s <= NombreSemaines; ++s)
        somme += FSemaines[s] & Garde(masque, s);
    return somme;
}

void TypeArrayOfInt64AvecCumul::Additionner(const TypeArrayOfInt64AvecCumul& ATableau, const TypeDomaine& ADomaineFiltre)
{
    const uint64_t masque = ADomaineFiltre.Masquee();
    for (uint32_t s = 1; s <= NombreSemaines; ++s)
        FSemaines[s] += ATableau.FSemaines[s] & Garde(masque, s);
}

void TypeArrayOfInt64AvecCumul::Remplir(const TypeDomaine& ADomaineFiltre, int64_t AValeur)
{
    for (uint32_t s = 1; s <= NombreSemaines; ++s)
        FSemaines[s] = SemaineDansDomaine(ADomaineFiltre, s) ? AValeur : 0;
}

} // namespace orv

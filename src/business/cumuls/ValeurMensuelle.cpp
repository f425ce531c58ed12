/*
 * Keeps thirteen monthly totals and does filtered arithmetic on them. Remplir spreads a value over
 * the months in which a course's weeks fall, and RemplirOV turns a day of the grid into the day
 * offset Remplir expects. The other operations combine, sum or select the months allowed by a
 * filter. Months serve directly as array indexes, so every access stays within 1 to 13.
 */
#include "business/cumuls/ValeurMensuelle.h"

#include "business/parcours/OperationsDomaine.h"

namespace orv {

int32_t TFixedArrayOfValeurMensuelle::GetValeur(uint32_t AMois) const
{
    return AMois >= 1 && AMois <= NombreMois ? FValeurs[AMois] : 0;
}

void TFixedArrayOfValeurMensuelle::SetValeur(uint32_t AMois, int32_t AValeur)
{
    if (AMois >= 1 && AMois <= NombreMois)
        FValeurs[AMois] = AValeur;
}

void TFixedArrayOfValeurMensuelle::Ajouter(const TFixedArrayOfValeurMensuelle& ATableau,
                                           const TypeDomaineMensuel& ADomaineFiltre)
{
    // Added as unsigned so that an overflow wraps instead of being undefined: 2147483647 + 1
    // becomes −2147483648.
    for (uint32_t m = 1; m <= NombreMois; ++m)
        if (ADomaineFiltre.Contient(m))
            FValeurs[m] = int32_t(uint32_t(FValeurs[m]) + uint32_t(ATableau.FValeurs[m]));
}

void TFixedArrayOfValeurMensuelle::Soustraire(const TFixedArrayOfValeurMensuelle& ATableau,
                                              const TypeDomaineMensuel& ADomaineFiltre)
{
    for (uint32_t m = 1; m <= NombreMois; ++m)
        if (ADomaineFiltre.Contient(m))
            FValeurs[m] = int32_t(uint32_t(FValeurs[m]) - uint32_t(ATableau.FValeurs[m]));
}

int32_t TFixedArrayOfValeurMensuelle::Cumuler(const TypeDomaineMensuel& ADomaineFiltre) const
{
    uint32_t somme = 0;
    for (uint32_t m = 1; m <= NombreMois; ++m)
        if (ADomaineFiltre.Contient(m))
            somme += uint32_t(FValeurs[m]);
    return int32_t(somme);
}

TypeDomaineMensuel TFixedArrayOfValeurMensuelle::DomaineValeursPositives(const TypeDomaineMensuel& ADomaineFiltre) const
{
    TypeDomaineMensuel r;
    for (uint32_t m = 1; m <= NombreMois; ++m)
        if (ADomaineFiltre.Contient(m) && FValeurs[m] >= 1)
            r.Inclure(m);
    return r;
}

void TFixedArrayOfValeurMensuelle::Remplir(int32_t AValeur, const TypeDomaine& ASemaines, int32_t ADecalageJours,
                                           const TDateTime& APremiereDate)
{
    // Emptied before the offset is tested, so a negative offset still erases earlier values.
    Vider();
    if (ADecalageJours < 0)
        return;
    // Month 1 is the month of this shifted date, not that of APremiereDate: 31 August plus 5 days
    // makes September month 1.
    const QDate premier = APremiereDate.VersQDate().addDays(ADecalageJours);
    PourChaqueSemaineDe(ASemaines, [&](uint32_t ASemaine) {
        // The signed 64-bit conversion comes before the subtraction, which therefore cannot wrap
        // as unsigned.
        const QDate d = premier.addDays(7 * (int64_t(ASemaine) - 1));
        // From 31 August 2026 to 23 August 2027: 12 + 8 − 8 + 1 = 13.
        const int32_t mois = (d.year() - premier.year()) * 12 + d.month() - premier.month() + 1;
        if (mois >= 1 && mois <= int32_t(NombreMois))
            FValeurs[size_t(mois)] = int32_t(uint32_t(FValeurs[size_t(mois)]) + uint32_t(AValeur));
    });
}

void TFixedArrayOfValeurMensuelleOV::RemplirOV(int32_t AValeur, const TypeDomaine& ASemaines, bool ANonPlace,
                                               TypeJourOV AJour, const TDateTime& APremiereDate)
{
    // The −1 relies on Remplir emptying the array and stopping there; AJour is not converted in
    // that case.
    Remplir(AValeur, ASemaines, ANonPlace ? -1 : TJourOV::IJourOVEnIJourOuvreDesLibrairies(AJour), APremiereDate);
}

TypeDomaineMensuel TousLesMois()
{
    TypeDomaineMensuel r;
    r.FBits = TypeDomaineMensuel::Masque;
    return r;
}

} // namespace orv

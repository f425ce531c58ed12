/*
 * Keeps and combines 52 weekly values, with week k at index k - 1. Access to a single week checks
 * its number first, while the operations on a domain use the weeks listed by EnTableau directly as
 * indexes.
 */
#include "domain/ressources/ValeurHebdomadaire.h"

#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {
// Serves only as a template argument that sets this array's descriptor apart, so it needs no
// definition.
struct TagValeursHebdomadaires;

const TTypeInfo* TypeInfoSemaineDeValeurHebdomadaire()
{
    static const TTypeInfo ti =
        TTypeInfo::Entier(QStringLiteral("TypeIntervalleDomaineHebdomadaire"), TOrdType::otUByte, 1, 52);
    return &ti;
}

bool EstSemaineDeLAnnee(uint32_t ASemaine)
{
    return ASemaine >= 1 && ASemaine <= TypeDomaine::NombreSemainesAnnee;
}
} // namespace

const TTypeInfo* TypeFixedArrayOfValeurHebdomadaire::TypeInfo()
{
    // The 208 is 52 values of 4 bytes.
    static const TTypeInfo ti = ORV_RECORD(
        TypeFixedArrayOfValeurHebdomadaire, 208,
        ORV_CHAMP(TypeFixedArrayOfValeurHebdomadaire, FValeurs,
                  TypeInfoTableauIndexe<TagValeursHebdomadaires>(QStringLiteral("TypeTableauValeursHebdomadaires"),
                                                                 TypeInfoSemaineDeValeurHebdomadaire(),
                                                                 TypeInfoInteger(), int32_t(sizeof(int32_t)))));
    return &ti;
}

int32_t TypeFixedArrayOfValeurHebdomadaire::GetValeur(uint8_t ASemaine) const
{
    // Without the check, week 0 would index far outside the array.
    return EstSemaineDeLAnnee(ASemaine) ? FValeurs[ASemaine - 1u] : 0;
}

void TypeFixedArrayOfValeurHebdomadaire::SetValeur(uint8_t ASemaine, int32_t AValeur)
{
    if (EstSemaineDeLAnnee(ASemaine))
        FValeurs[ASemaine - 1u] = AValeur;
}

void TypeFixedArrayOfValeurHebdomadaire::Initialiser(int32_t AValeur, const TypeDomaine& ADomaine)
{
    Vider();
    for (uint32_t s : ADomaine.EnTableau())
        FValeurs[s - 1] = AValeur;
}

void TypeFixedArrayOfValeurHebdomadaire::AjouterSurDomaine(const TypeFixedArrayOfValeurHebdomadaire& ASource,
                                                           const TypeDomaine& ADomaine)
{
    // Adding as unsigned makes an overflow wrap instead of being undefined: 2147483647 + 1 gives
    // -2147483648.
    for (uint32_t s : ADomaine.EnTableau())
        FValeurs[s - 1] = int32_t(uint32_t(FValeurs[s - 1]) + uint32_t(ASource.FValeurs[s - 1]));
}

int32_t TypeFixedArrayOfValeurHebdomadaire::SommeSurDomaine(const TypeDomaine& ADomaine) const
{
    uint32_t somme = 0;
    for (uint32_t s : ADomaine.EnTableau())
        somme += uint32_t(FValeurs[s - 1]);
    return int32_t(somme);
}

TypeDomaine TypeFixedArrayOfValeurHebdomadaire::DomaineValeursPositives(const TypeDomaine& ADomaine) const
{
    TypeDomaine r;
    for (uint32_t s : ADomaine.EnTableau())
        if (FValeurs[s - 1] > 0)
            r.Ajouter(s);
    return r;
}

int32_t TypeFixedArrayOfValeurHebdomadaire::Minimum() const
{
    // The array is never empty, so the iterator can be dereferenced. Weeks left at 0 count too:
    // after Initialiser(5, weeks 1 to 10) the minimum is 0.
    return *std::min_element(FValeurs.begin(), FValeurs.end());
}

} // namespace orv

/*
 * Edits week sets held as 64-bit masks, one per key. The single-key operations copy the current
 * set, change the copy, write it back through SetValeur and return it. EnleverDomainePartout
 * instead edits the values in place and defers the removals, while the two GetListe forms export
 * pairs in position order.
 */
#include "values/conteneurs/AssociationCardinalDomaine.h"

namespace orv {

TypeDomaine TAssociationCardinalDomaine::Inclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine)
{
    TypeDomaine d = GetValeur(ACle);
    d.Ajouter(ASemaine);
    SetValeur(ACle, d);
    return d;
}

TypeDomaine TAssociationCardinalDomaine::Exclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine)
{
    TypeDomaine d = GetValeur(ACle);
    // The bound also keeps the shift below the 64-bit width. Excluding week 3 clears bit 3, so a
    // mask of 0b1010 becomes 0b0010.
    if (ASemaine <= 55)
        d.FValeur &= ~(uint64_t{1} << ASemaine);
    SetValeur(ACle, d);
    return d;
}

TypeDomaine TAssociationCardinalDomaine::AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine)
{
    const TypeDomaine d((GetValeur(ACle).FValeur | ADomaine.FValeur) & TypeDomaine::Masque);
    SetValeur(ACle, d);
    return d;
}

TypeDomaine TAssociationCardinalDomaine::EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine)
{
    const TypeDomaine d(GetValeur(ACle).FValeur & ~ADomaine.FValeur & TypeDomaine::Masque);
    SetValeur(ACle, d);
    return d;
}

void TAssociationCardinalDomaine::EnleverDomainePartout(const TypeDomaine& ADomaine)
{
    const uint64_t enlever = ADomaine.FValeur & TypeDomaine::Masque;
    for (int32_t p = 0; p < NombreAssociations(); ++p) {
        TypeDomaine& d = ValeurEnPosition(p);
        d.FValeur &= ~enlever & TypeDomaine::Masque;
        // Marking only records the pair, so position p stays valid until the loop ends; removing
        // the key here would move the following ones down and skip one.
        if (d.EstVide())
            MarquerAssoc(NiemeCle(p), d);
    }
    SupprimerAssocsMarquees();
}

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe() const
{
    TypeNumerosEtDomaines r;
    r.reserve(static_cast<size_t>(NombreAssociations()));
    for (int32_t p = 0; p < NombreAssociations(); ++p)
        r.push_back(TypeNumeroEtDomaine{NiemeCle(p), ValeurEnPosition(p), 0});
    return r;
}

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe(const TypeDomaine& ADomaineFiltre) const
{
    TypeNumerosEtDomaines r;
    for (int32_t p = 0; p < NombreAssociations(); ++p) {
        const TypeDomaine commun = TypeDomaine::Intersection(ValeurEnPosition(p), ADomaineFiltre);
        if (!commun.EstVide())
            r.push_back(TypeNumeroEtDomaine{NiemeCle(p), commun, 0});
    }
    return r;
}

} // namespace orv

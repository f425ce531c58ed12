/*
 * Looks up a typology by number and gives its name or its colour. Both methods treat 0 like a
 * number without an article: the name is then empty and the colour is the table's default.
 */
#include "timetable/visu/RequetesVisuTypologieCours.h"

#include "domain/matieres/TypologieCours.h"

namespace orv {

TRequetesVisuTypologieCours::TRequetesVisuTypologieCours(TXiTypologieCours* AXiTypologieCours)
    : FXiTypologieCours(AXiTypologieCours)
{
}

QString TRequetesVisuTypologieCours::StrTypologieNumero(uint32_t ANumeroTypologieCours, bool AVideSiAucun) const
{
    const TArticle<TypeTypologieCours>* a =
        ANumeroTypologieCours != 0 ? FXiTypologieCours->GetArticle(ANumeroTypologieCours) : nullptr;
    if (!a)
        return QString();
    if (!FXiTypologieCours->EstTypologieAucun(ANumeroTypologieCours))
        return a->Contenu.Nom;
    return AVideSiAucun ? QString() : TXiTypologieCours::NomTypologieAucun();
}

TColor TRequetesVisuTypologieCours::CouleurTypologieNumero(uint32_t ANumeroTypologieCours) const
{
    const TArticle<TypeTypologieCours>* a =
        ANumeroTypologieCours != 0 ? FXiTypologieCours->GetArticle(ANumeroTypologieCours) : nullptr;
    // Unlike the name, the colour makes no exception for the typology standing for none: its
    // article's own colour is returned.
    return a ? a->Contenu.Couleur : TXiTypologieCours::CouleurParDefautTypologie();
}

} // namespace orv

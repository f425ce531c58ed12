/*
 * Builds the display text of a group from its number and a set of display flags, and joins such
 * texts into a sorted list. The list method has an index of the resource table put the numbers in
 * order, then passes each one to the single-text method. The table is held by a plain pointer that
 * this class does not free, so it must outlive this object.
 */
#include "timetable/visu/RequetesVisuGroupe.h"

#include "domain/ressources/Ressource.h"
#include "timetable/visu/TextesVisu.h"

namespace orv {

TRequetesVisuGroupe::TRequetesVisuGroupe(TXiRessource* AXiRessource) : FXiRessource(AXiRessource) {}

QString TRequetesVisuGroupe::GetNomRegroupementSelonParametres(uint32_t ANumero,
                                                               const TypeParametresAffichage& AParametres,
                                                               const QString& ASeparateur) const
{
    using P = TypeParametreAffichage;
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    if (!a)
        return QString();
    const TypeRessource& g = a->Contenu;
    const bool chevrons = !AParametres.Contient(P::PAI_SansChevrons);
    QString r;
    // The opening bracket goes in with whichever piece comes first, so r stays empty exactly when
    // no piece was written, and the tests below rely on that. With " - " as separator, "LAT" and
    // "Latin" give "[LAT", then "[LAT - Latin", then "[LAT - Latin]".
    if (AParametres.Contient(P::PAI_Code) && !g.Code.isEmpty())
        r = chevrons ? QLatin1Char('[') + g.Code : g.Code;
    if (AParametres.Contient(P::PAI_Nom) && !g.Nom.isEmpty()) {
        if (!r.isEmpty())
            r += ASeparateur + g.Nom;
        else
            r = chevrons ? QLatin1Char('[') + g.Nom : g.Nom;
    }
    if (chevrons && !r.isEmpty())
        r += QLatin1Char(']');
    return r;
}

QString TRequetesVisuGroupe::StrNomRegroupementsSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                                                const TypeParametresAffichage& AParametres,
                                                                const TypeParamsChampTri& AParamsTri,
                                                                const QString& ASeparateur) const
{
    TIndexComparaison<TypeRessource>* index = AParamsTri.Contient(TypeParamChampTri::CT_Code)
                                                  ? FXiRessource->FIndexParGenreEtCodeEtNom
                                                  : FXiRessource->FIndexParGenreNomEtCode;
    QStringList textes;
    for (uint32_t n : index->TrierNumeros(ATableauNumeros))
        textes.append(GetNomRegroupementSelonParametres(n, AParametres, ASeparateur));
    return JoindreTextes(textes);
}

} // namespace orv

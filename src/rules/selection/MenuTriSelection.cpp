/*
 * Converts between the sort stored in a kind's record and the items of a menu. The record holds
 * two ranks: RangDuTri for a family, RangDuTri2 for a fixed sort other than the name.
 * RemplirMenuTri uses them to find the checked item, ChangerLeTriDeLaSelection splits a tag back
 * into them, and RemplirArbreRubriques lists families from the same source.
 */
#include "rules/selection/MenuTriSelection.h"

#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/SourceSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>

namespace orv {

TypeMenuTriSelection RemplirMenuTri(TContexteSelection& ACtx)
{
    using G = TypeGenreSelection;
    TypeMenuTriSelection menu;
    const auto ajouter = [&](const QString& ALibelle, int32_t ATag) { menu.Elements.push_back({ALibelle, ATag}); };
    const QString espace = QStringLiteral(" ");
    ajouter(espace + Txt_(u"EcrSelecNom"), 0);
    const bool sites = ACtx.Source.ColonneSitesAffichee();
    if (ACtx.Genre == G::SelectionMatieres)
        ajouter(espace + Txt_(u"EcrSelecCode"), -1);
    if (ACtx.Genre == G::SelectionSalles) {
        ajouter(espace + Txt_(u"EcrSelecCapacité"), -1);
        ajouter(espace + Txt_(u"EcrSelecTauxOccupation"), -2);
        if (sites)
            ajouter(espace + Txt_(u"EcrSelecSite"), -3);
    }
    // Subjects are picked out first, since GenreRessourceDeSelection would turn them into classes.
    const TypeGenreFamilles genreFamille = ACtx.Genre == G::SelectionMatieres
                                               ? TypeGenreFamilles::GF_Matieres
                                               : GenreFamilleDeGenreRessource(GenreRessourceDeSelection(ACtx.Genre));
    // Family tags start at 1, leaving 0 for the name and the negatives for the fixed sorts.
    int32_t rang = 0;
    for (uint32_t f : ACtx.Source.FamillesDuGenre(genreFamille))
        ajouter(QStringLiteral(" - ") + ACtx.Source.NomFamille(f), ++rang);

    const TypeSelectionDuGenre& o = ACtx.Options();
    const int32_t nombre = int32_t(menu.Elements.size());
    const int32_t tri2 = int32_t(RangDuTri2Effectif(ACtx));
    int32_t coche;
    // Name and code take indexes 0 and 1, so family 1 sits at index 2; a family rank past the end
    // falls back to the fixed sort.
    if (ACtx.Genre == G::SelectionMatieres)
        coche = o.RangDuTri != 0 && int32_t(o.RangDuTri) + 1 < nombre ? int32_t(o.RangDuTri) + 1 : tri2;
    else if (ACtx.Genre == G::SelectionSalles) {
        // Family 1 of the rooms sits at index 4 when the site item is present, at 3 otherwise.
        coche = o.RangDuTri == 0 ? tri2 : int32_t(o.RangDuTri) + (sites ? 3 : 2);
        if (coche >= nombre)
            coche = tri2;
    } else
        coche = int32_t(o.RangDuTri);
    // For the other kinds, a rank beyond the families listed checks nothing.
    menu.ElementCoche = coche < nombre ? coche : -1;
    return menu;
}

bool ChangerLeTriDeLaSelection(TContexteSelection& ACtx, int32_t ATag)
{
    using G = TypeGenreSelection;
    // At least one of the two ranks stays 0: for rooms, tag -2 gives (0, 2) and tag 3 gives (3,
    // 0). A negative tag foreign to the kind falls back to the name.
    uint32_t tri = 0, tri2 = 0;
    if (ACtx.Genre == G::SelectionMatieres && ATag == -1)
        tri2 = 1;
    else if (ACtx.Genre == G::SelectionSalles && ATag >= -3 && ATag <= -1)
        tri2 = uint32_t(-ATag);
    else
        tri = ATag > 0 ? uint32_t(ATag) : 0;
    TypeSelectionDuGenre& o = ACtx.Options();
    // Choosing the current sort again neither saves it nor asks for a rebuild.
    if (o.RangDuTri == tri && o.RangDuTri2 == tri2)
        return false;
    o.RangDuTri = tri;
    o.RangDuTri2 = tri2;
    if (ACtx.Genre == G::SelectionMatieres && ACtx.SauverTriMatieres)
        ACtx.SauverTriMatieres(tri, tri2);
    return true;
}

std::vector<TypeElementArbreRubriques> RemplirArbreRubriques(TContexteSelection& ACtx, TypeGenreFamilles AGenre,
                                                             const std::vector<uint32_t>& ACochees)
{
    std::vector<TypeElementArbreRubriques> arbre;
    ISourceSelection& s = ACtx.Source;
    for (uint32_t f : s.FamillesDuGenre(AGenre)) {
        const std::vector<uint32_t> sousFamilles = s.SousFamilles(f);
        if (sousFamilles.empty())
            continue;
        arbre.push_back({true, f, s.NomFamille(f), false});
        for (uint32_t sf : sousFamilles)
            arbre.push_back({false, sf, s.NomSousFamille(sf),
                             std::find(ACochees.begin(), ACochees.end(), sf) != ACochees.end()});
    }
    return arbre;
}

} // namespace orv

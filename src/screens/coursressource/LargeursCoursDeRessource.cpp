/*
 * Finds a screen class's column widths by clamping the class to the range of a small table and
 * indexing it from PremiereClasse.
 */
#include "screens/coursressource/LargeursCoursDeRessource.h"

#include "presentation/colonnes/InfosColonne.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// The name and room widths from Taille1152X864 up to TailleImp.
struct TLargeursVariables
{
    int32_t Nom;
    int32_t Salle;
};
constexpr TypeGenreResolution PremiereClasse = TypeGenreResolution::Taille1152X864;
constexpr std::array<TLargeursVariables, 4> LargeursParClasse = {{{145, 60}, {195, 110}, {245, 160}, {370, 285}}};
// The index is a difference of enumerator values, so a class added inside the range without its
// row stops the build.
static_assert(size_t(TypeGenreResolution::TailleImp) - size_t(PremiereClasse) + 1 == LargeursParClasse.size());

} // namespace

TypeGenreResolution ClasseLargeursCoursDeRessource(TypeGenreResolution AClasse)
{
    return std::clamp(AClasse, PremiereClasse, TypeGenreResolution::TailleImp);
}

TLargeursCoursDeRessource LargeursCoursDeRessource(TypeGenreResolution AClasse)
{
    const TLargeursVariables& v =
        LargeursParClasse[size_t(ClasseLargeursCoursDeRessource(AClasse)) - size_t(PremiereClasse)];
    // Only Nom and Salle are overwritten; the other widths keep the defaults of the structure.
    TLargeursCoursDeRessource l;
    l.Nom = v.Nom;
    l.Salle = v.Salle;
    return l;
}

} // namespace orv

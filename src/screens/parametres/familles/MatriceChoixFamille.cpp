/*
 * Keeps one tick per sub-family in FCoches, whose shape mirrors FFamilles index for index.
 * Calculer builds both, clicks then alter the ticks alone, and SousFamillesVertes and
 * SousFamillesGrises read the result back as sub-family numbers. The free functions work on the
 * list's columns, two per family, and aim at the even one that holds the tick.
 */
#include "screens/parametres/familles/MatriceChoixFamille.h"

#include <algorithm>

namespace orv {

void TMatriceChoixFamille::Calculer(std::vector<TypeFamilleChoix> AFamilles, const std::vector<uint32_t>& AElements,
                                    const TEstClasse& AEstClasse)
{
    // FCoches is appended to and FNombreMax only grows below, so a second call needs both reset.
    Vider();
    FFamilles = std::move(AFamilles);
    FCoches.reserve(FFamilles.size());
    for (const TypeFamilleChoix& f : FFamilles) {
        std::vector<TypeCocheFamille>& coches = FCoches.emplace_back();
        coches.reserve(f.SousFamilles.size());
        for (const TypeSousFamilleChoix& s : f.SousFamilles) {
            size_t classes = 0;
            for (const uint32_t e : AElements)
                if (AEstClasse && AEstClasse(e, s.Numero))
                    ++classes;
            // Zero is tested first so that an empty AElements gives Aucune, not Verte. With two
            // elements, one classified gives Grise and two give Verte.
            if (classes == 0)
                coches.push_back(TypeCocheFamille::Aucune);
            else if (classes == AElements.size())
                coches.push_back(TypeCocheFamille::Verte);
            else
                coches.push_back(TypeCocheFamille::Grise);
        }
        FNombreMax = std::max(FNombreMax, uint32_t(f.SousFamilles.size()));
    }
}

void TMatriceChoixFamille::Vider()
{
    FFamilles.clear();
    FCoches.clear();
    FNombreMax = 0;
}

TypeCocheFamille TMatriceChoixFamille::Coche(uint32_t AFamille, uint32_t APosition) const
{
    if (AFamille >= FCoches.size() || APosition >= FCoches[AFamille].size())
        return TypeCocheFamille::Aucune;
    return FCoches[AFamille][APosition];
}

bool TMatriceChoixFamille::Cliquer(int32_t AColonne, int32_t APosition)
{
    // Negative columns are refused before the division, which truncates: -1 / 2 is 0 and would hit
    // the first family.
    if (AColonne < 0 || APosition < 0)
        return false;
    const size_t famille = size_t(AColonne / 2);
    if (famille >= FCoches.size() || size_t(APosition) >= FCoches[famille].size())
        return false;
    TypeCocheFamille& c = FCoches[famille][size_t(APosition)];
    // Grise is cleared like Verte; only Calculer produces it, so a click cannot bring it back.
    c = c == TypeCocheFamille::Aucune ? TypeCocheFamille::Verte : TypeCocheFamille::Aucune;
    return true;
}

namespace {

std::vector<uint32_t> SousFamillesCochees(const std::vector<TypeFamilleChoix>& AFamilles,
                                          const std::vector<std::vector<TypeCocheFamille>>& ACoches,
                                          TypeCocheFamille ACoche)
{
    std::vector<uint32_t> r;
    for (size_t f = 0; f < AFamilles.size(); ++f)
        for (size_t s = 0; s < AFamilles[f].SousFamilles.size(); ++s)
            if (ACoches[f][s] == ACoche)
                r.push_back(AFamilles[f].SousFamilles[s].Numero);
    return r;
}

} // namespace

std::vector<uint32_t> TMatriceChoixFamille::SousFamillesVertes() const
{
    return SousFamillesCochees(FFamilles, FCoches, TypeCocheFamille::Verte);
}

std::vector<uint32_t> TMatriceChoixFamille::SousFamillesGrises() const
{
    return SousFamillesCochees(FFamilles, FCoches, TypeCocheFamille::Grise);
}

int32_t PremiereColonneChoixFamille(uint32_t ARangFamilleCourante)
{
    if (ARangFamilleCourante < 4)
        return 0;
    // The family of rank r has its tick in column 2 * (r - 1), and two families, or 4 columns, are
    // kept before it. Rank 5 gives 10 - 6 = 4, with its own tick in column 8.
    return int32_t(2 * ARangFamilleCourante) - 6;
}

int32_t ColonneApresDefilementChoixFamille(int32_t AAncienne, int32_t ANouvelle)
{
    if (ANouvelle % 2 == 0)
        return ANouvelle;
    // Going from 0 to 1 gives 2, and going from 4 to 3 also gives 2.
    return std::max(0, ANouvelle + (ANouvelle > AAncienne ? 1 : -1));
}

} // namespace orv

#include "screens/impression/listecours/CoursObligatoires.h"

#include "screens/impression/listecours/ChoixCoursImprimes.h"

namespace orv {

std::vector<uint32_t> RassemblerCoursObligatoires(const std::vector<uint32_t>& ACours,
                                                  const std::function<uint32_t(uint32_t)>& APere)
{
    const TOptionsImpCoursListe::TypeEtats tous{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                                TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
    return ChoisirCoursImprimes(ACours, tous, [](uint32_t) { return TypeEtatCours::Pose; }, APere);
}

bool ColonneAutoriseeCoursObligatoire(TypeColonneCours AColonne)
{
    using C = TypeColonneCours;
    switch (AColonne) {
    case C::ColCoursDuree:
    case C::ColCoursPeriode:
    case C::ColCoursPeriodeAnnuelle:
    case C::ColCoursJourHeure:
    case C::ColCoursEtat:
    case C::ColCoursTypologie:
    case C::ColCoursFamille:
    case C::ColCoursMatiere:
    case C::ColCoursProf:
    case C::ColCoursClasse:
    case C::ColCoursCreateur:
    case C::ColCoursAppelOblig:
    case C::ColCoursCursus:
        return true;
    default:
        return false;
    }
}

bool ColonneObligatoireCoursObligatoire(TypeColonneCours AColonne)
{
    return AColonne == TypeColonneCours::ColCoursDuree || AColonne == TypeColonneCours::ColCoursMatiere
           || AColonne == TypeColonneCours::ColCoursProf;
}

std::vector<int32_t> LargeursColonnesQuiTiennent(const std::vector<int32_t>& ALargeurs, int32_t AVisible)
{
    std::vector<int32_t> r;
    int32_t x = 0;
    for (int32_t l : ALargeurs) {
        if (x + l >= AVisible) {
            if (AVisible - x > 0)
                r.push_back(AVisible - x);
            break;
        }
        r.push_back(l);
        x += l;
    }
    return r;
}

TypeCelluleCours CelluleCoursObligatoire(const TypeImpressionCours& ALigne, TypeColonneCours AColonne,
                                         bool ANoirEtBlanc)
{
    using C = TypeColonneCours;
    if (!ColonneAutoriseeCoursObligatoire(AColonne))
        return {};
    const bool pere = ALigne.Cours == TypeFamilleLigneCours::Pere;
    const bool fils = ALigne.Cours == TypeFamilleLigneCours::Fils || ALigne.Cours == TypeFamilleLigneCours::DernierFils;
    switch (AColonne) {
    case C::ColCoursDuree:
        if (fils)
            return {};
        break;
    case C::ColCoursJourHeure:
        if (pere)
            return {};
        break;
    case C::ColCoursEtat:
        // A picture in colour only; a black-and-white print leaves the cell empty.
        if (pere || ANoirEtBlanc)
            return {};
        break;
    case C::ColCoursTypologie:
        if (fils)
            return {};
        break;
    case C::ColCoursAppelOblig:
        if (pere)
            return {};
        break;
    default:
        break;
    }
    TypeImpressionCours ligne = ALigne;
    ligne.BMotifEtat = true;
    return CelluleColonneCours(ligne, AColonne, ANoirEtBlanc);
}

bool BandeFilsSurMoitieHaute(const TTableImpressionCours& ATable, int32_t ARang)
{
    for (int32_t r = ARang + 1; r <= ATable.Nombre(); ++r) {
        const TypeImpressionCours& suivante = ATable.Ligne(r);
        if (suivante.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS)
            continue;
        return suivante.Cours != TypeFamilleLigneCours::Fils && suivante.Cours != TypeFamilleLigneCours::DernierFils;
    }
    return false;
}

} // namespace orv

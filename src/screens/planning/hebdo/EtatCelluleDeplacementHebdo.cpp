#include "screens/planning/hebdo/EtatCelluleDeplacementHebdo.h"

#include "screens/planning/hebdo/SemainesGrilleHebdo.h"

namespace orv {

TypeDomaine SemainesCiblesCelluleHebdo(const TypeEntreesEtatCelluleHebdo& E)
{
    if (E.Selection.NombreSemaines() == 1) {
        // The course may not go to a week it, or a sibling, already takes elsewhere.
        const TypeDomaine prises = SemainesSauf(UnionSemaines(E.DomaineCours, E.Freres), E.Selection);
        return SemainesSauf(SemainesSauf(E.SemainesCellule, prises), E.Verrouillees);
    }
    if (E.CoursMobile)
        return SemainesSauf(E.SemainesCellule & E.DomainePotentiel & E.SemainesGrille,
                            SemainesSauf(E.DomaineCours, E.Selection));
    return E.SemainesCellule & E.DomainePotentiel & E.Selection;
}

int32_t EtatCelluleDeplacementHebdo(const TypeEntreesEtatCelluleHebdo& E)
{
    const TypeDomaine T = SemainesCiblesCelluleHebdo(E);
    // A sibling's week is not held against the cell: the sibling's own diagnosis put it there.
    if (T.EstVide() || !SemainesSauf(T & E.Bloquantes, E.Freres).EstVide())
        return cEtatCelluleAucun;
    if (!SemainesSauf(T & E.Tolerees, E.Freres).EstVide())
        return cEtatCellulePedagogique;
    if (E.Selection.NombreSemaines() == 1)
        return cEtatCellulePossible;
    const uint32_t disponibles = UnionSemaines(E.Meilleures, SemainesSauf(E.DomaineCours, E.Selection)).NombreSemaines();
    if (disponibles < E.NombreSemaines && !SemainesSauf(T, E.Meilleures).EstVide())
        return cEtatCelluleExclu;
    return cEtatCellulePossible;
}

} // namespace orv

#pragma once
// The options of the cumulated list of the courses of a resource: cumulated tree or one line a
// lesson in date order, one resource a page, the optional columns, the groupings' components,
// and (set by the dialog, not saved here) the tree's depth and whether the second resources'
// column comes before the subjects'.

#include "screens/impression/coursderessource/OptionsImpCoursDeRessource.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <cstdint>

namespace orv {

class TOptionsCumul : public TOptionsImpCoursDeRessource
{
public:
    using TOptionsImpCoursDeRessource::TOptionsImpCoursDeRessource;

    TypeGenreAffichageCoursDeRessource TriListe = TypeGenreAffichageCoursDeRessource::CumulRessource;
    bool BUneRessourceParPage = true;
    bool FColRessSecondAvantColMatiere = false;
    // 0 resource, 1 type or family, 2 subject or second resource, 3 the other, 4 lessons.
    uint32_t FNiveauDeploiement = 0;
    bool BColSalle = true;
    bool BColEtat = true;
    bool BColPonderation = false;
    bool BColTotalOcc = false;
    bool BColApport = false;
    bool BColCursus = false;
    bool BCumulDetailComposante = false;

    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
};

} // namespace orv

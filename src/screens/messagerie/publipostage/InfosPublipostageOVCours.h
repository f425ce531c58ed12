#pragma once
// TInfosPublipostageOVCours: a mail-merge run about courses (the course sheet's): one template
// per recipient kind (teachers and students), recipients ticked one by one, and each person
// addressed once per run, about the first course that reaches him. A student of a group is
// addressed unless he already was, wherever he stands in the group.
//
//   TInfosPublipostageOVCours run(monde);
//   run.Init({12, 7});
//   run.RemplirDonnees();
//   run.SetArticleMessageChoisi(GIM_Enseignant, modele);
//   run.ConstruireListeDestinataires(0, FA_Selection);
//
// Threads: the user-interface thread.

#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

struct IMondeActionsPublipostage;

// The course a recipient is addressed about, and the weeks of reference (the user's working
// weeks when made).
class TContextePublipostageCours : public TContextePublipostage
{
public:
    TContextePublipostageCours(TInfosPublipostage* AInfos, uint32_t ANumeroCours, const TypeDomaine& ADomaine)
        : TContextePublipostage(AInfos), FNumeroCours(ANumeroCours), FDomaineCours(ADomaine)
    {
    }
    uint32_t NumeroCours() const { return FNumeroCours; }
    const TypeDomaine& DomaineCours() const { return FDomaineCours; }

private:
    uint32_t FNumeroCours;
    TypeDomaine FDomaineCours;
};

class TInfosPublipostageOVCours : public TInfosPublipostageOV
{
public:
    // AMonde outlives the run.
    explicit TInfosPublipostageOVCours(IMondeActionsPublipostage& AMonde);

    // The courses of the run, kept sorted without repeats.
    void Init(const std::vector<uint32_t>& ATableCours);
    const std::set<uint32_t>& EnsCours() const { return FEnsCours; }

    void RemplirDonnees() override;
    int ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre) override;

private:
    IMondeActionsPublipostage& FMonde;
    std::set<uint32_t> FEnsCours;
};

} // namespace orv

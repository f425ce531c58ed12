/*
 * Tests and widens the display weeks through one-week domains: reads go straight to the
 * parameters, while a change goes through the week editor, which is fetched anew for each one.
 */
#include "app/mondes/cours/EditionSemainesAfficheesProgramme.h"

#include "editing/semaines/EditionSemainesCours.h"
#include "operations/cours/ContexteOperationsCours.h"

namespace orv {

namespace {

TypeDomaine DomaineDeLaSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

} // namespace

bool TEditionSemainesAfficheesProgramme::SemaineAffichee(uint32_t ASemaine)
{
    const TypeDomaine semaine = DomaineDeLaSemaine(ASemaine);
    return !semaine.EstVide() && !(FParametres.DomaineAffichage() & semaine).EstVide();
}

void TEditionSemainesAfficheesProgramme::AjouterSemaineAffichee(uint32_t ASemaine)
{
    // A week already shown, or one whose domain stays empty, returns before the editor is asked
    // for.
    if (SemaineAffichee(ASemaine) || DomaineDeLaSemaine(ASemaine).EstVide())
        return;
    TypeDomaine domaine = FParametres.DomaineAffichage();
    domaine.Ajouter(ASemaine);
    FEdition().ChangerDomaineAffichage(domaine);
}

} // namespace orv

/*
 * Gives the course list's two sort columns, sorts the whole list, and refreshes the sort values of
 * single courses while keeping those in the display weeks. Both sorting paths work on the same
 * FEtat, so a course refreshed alone is handled with the state the whole list was sorted with.
 * Base and settings are looked up at each call.
 */
#include "app/mondes/cours/TriListeCoursProgramme.h"

#include "business/parcours/GardeCurseur.h"
#include "editing/semaines/EditionSemainesCours.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/tri/ClesTriCours.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>

namespace orv {

TypeColonneCours TTriListeCoursProgramme::PremiereColonneTri() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(FBase ? FBase() : nullptr);
    // The settings win over the sort state; the criterion in effect in FEtat answers only when
    // there are no settings.
    return p ? ColonneCoursDeRang(p->TriAffichage.ChampsListeCours1, TypeColonneCours::ColCoursJourHeure)
             : FEtat.EnVigueur1;
}

TypeColonneCours TTriListeCoursProgramme::SecondeColonneTri() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(FBase ? FBase() : nullptr);
    return p ? ColonneCoursDeRang(p->TriAffichage.ChampsListeCours2, TypeColonneCours::ColCoursProf)
             : FEtat.EnVigueur2;
}

void TTriListeCoursProgramme::TrierLesCours(uint8_t AIndicateur, bool AConserverFiche)
{
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    // Every pointer is checked before the client and the context are built from them; on a return
    // here FEtat stays as it was.
    if (AIndicateur == 0 || !base || !base->XiCours() || !parametres)
        return;
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    TContexteTriCours contexte(*base, *client);
    contexte.Monde = FMonde;
    // Both keys are computed again whichever criterion asked for it.
    bool aTrier = true;
    // The prefix orv:: reaches the free function, which this method's own name would otherwise
    // hide.
    orv::TrierLesCours(FEtat, contexte, aTrier, 0, AvecPatienceDes(DonnerDialoguesApplication()), false,
                       AConserverFiche);
}

TListeCours TTriListeCoursProgramme::GarderCoursDansDomaine(const TListeCours& ACours)
{
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    // Missing settings are not refused here, unlike in TrierLesCours, since they have their own
    // path below.
    if (!base || !base->XiCours())
        return {};
    // The base's current course stays the one the screens show.
    TGardeCurseur garde(base->XiCours()->_Courant());
    // Without the user's settings the courses are kept without their sort values.
    if (!parametres)
        return orv::GarderCoursDansDomaine(*base, ACours, {});
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    TContexteTriCours contexte(*base, *client);
    // The callback captures the context and the client's lifetime by reference, which holds
    // because both locals outlive this call. No world is set in the context, so FMonde plays no
    // part here.
    return orv::GarderCoursDansDomaine(*base, ACours, [&](uint32_t ACoursGarde) {
        TrierCoursNumero(FEtat, contexte, ACoursGarde);
    });
}

} // namespace orv

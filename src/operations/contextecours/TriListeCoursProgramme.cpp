/*
 * Sorts the course list on the columns the user's settings name, and filters a list of courses
 * down to those in the domain. Both jobs take the current base and the user's settings afresh at
 * each call, and share the sort state FEtat.
 */
#include "operations/contextecours/TriListeCoursProgramme.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/cours/Cours.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/tri/ClesTriCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>
#include <set>

namespace orv {

TypeColonneCours TTriListeCoursProgramme::PremiereColonneTri() const
{
    const TParametresUtilisateur* p = DonnerParametresUtilisateur();
    // Without user settings the column comes from the sort state instead of a stored rank.
    return p ? ColonneCoursDeRang(p->TriAffichage.ChampsListeCours1, TypeColonneCours::ColCoursJourHeure)
             : FEtat.EnVigueur1;
}

TypeColonneCours TTriListeCoursProgramme::SecondeColonneTri() const
{
    const TParametresUtilisateur* p = DonnerParametresUtilisateur();
    return p ? ColonneCoursDeRang(p->TriAffichage.ChampsListeCours2, TypeColonneCours::ColCoursProf)
             : FEtat.EnVigueur2;
}

void TTriListeCoursProgramme::TrierLesCours(uint8_t AIndicateur, bool AConserverFiche)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    // AIndicateur is only compared with zero: 1, 2 or 3 all lead to the same full sort.
    if (AIndicateur == 0 || !base || !base->XiCours() || !parametres)
        return;
    const std::unique_ptr<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    TContexteTriCours contexte(*base, *client);
    // Both keys are computed again whichever criterion asked for it.
    bool aTrier = true;
    // The orv:: prefix is needed, since the member of the same name hides the free function here.
    orv::TrierLesCours(FEtat, contexte, aTrier, 0, true, false, AConserverFiche);
}

TListeCours TTriListeCoursProgramme::GarderCoursDansDomaine(const TListeCours& ACours)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !base->XiCours())
        return {};
    // Declared before the sort context so that it is destroyed after it, the context being built
    // on *client. Without user settings both stay null: the courses are still filtered, but no key
    // is computed.
    std::unique_ptr<IParametresUtilisateurClient> client;
    std::unique_ptr<TContexteTriCours> contexte;
    if (parametres) {
        client = ClientParametresUtilisateur(*parametres);
        contexte = std::make_unique<TContexteTriCours>(*base, *client);
    }
    // The set drops duplicates and orders the numbers: if all are kept, 7, 3, 7 comes back as 3,
    // 7.
    std::set<uint32_t> gardes;
    {
        TGardeCurseur garde(base->XiCours()->_Courant());
        for (uint32_t c : ACours) {
            if (!base->XiCours()->Existe(c))
                continue;
            // The flag is refreshed before the course is read into lu; the other way round, the
            // test below would see the old flag.
            TRelationParenteCours::MettreAJourDansDomaineCours(c);
            TypeCours lu;
            if (!base->XiCours()->TryGet(c, lu) || !lu.DansDomaine)
                continue;
            gardes.insert(c);
        }
    }
    // Sorted one by one after the flags are all current, so a block's keys read its final state.
    if (contexte)
        for (uint32_t c : gardes)
            TrierCoursNumero(FEtat, *contexte, c);
    return {gardes.begin(), gardes.end()};
}

} // namespace orv

/*
 * Walks the class, part and option rubrics of a course sheet to choose the calendar selected on
 * the week panel. The walk yields a flag, raised when the panel's calendar is already in use, and
 * the first visible candidate. The panel is written only with the flag down and a candidate found.
 */
#include "screens/cours/domaine/CalendrierFicheCours.h"

#include "business/rubriques/Rubrique.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "domain/ressources/Ressource.h"
#include "editing/semaines/CalendriersObjetDomaine.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

bool EstRubriqueDeClasse(const TRubrique& ARubrique)
{
    const TypeGenreRubrique g = ARubrique.GenreRubrique();
    return g == TypeGenreRubrique::RubClasse || g == TypeGenreRubrique::RubTD || g == TypeGenreRubrique::RubOption;
}

// The calendar of the rubric's resource; 0 without resource or calendar.
uint32_t CalendrierDeRubrique(TBaseXiOV& ABase, const TRubrique& ARubrique)
{
    const uint32_t numero = ARubrique.NumeroRessource();
    if (numero == 0 || !ABase.XiRessource()->Existe(numero))
        return 0;
    return ABase.XiRessource()->GetArticleEx(numero)->Contenu.NumeroCalendrier;
}

// A calendar the user sees is the one its own visible rank gives back.
bool CalendrierVisible(const ICalendriersUtilisateur& ACalendriers, uint32_t ACalendrier)
{
    // The rank alone is no proof, since a list may answer rank 0 for a number it lacks: hidden
    // calendar 9 gets rank 0, rank 0 gives back calendar 4, and 4 is not 9.
    return ACalendrier != 0 && ACalendriers.CalendrierVisibleDeRang(ACalendriers.RangCalendrierVisible(ACalendrier)) == ACalendrier;
}

} // namespace

void SynchroniserCalendrierFicheCours(const TypeFicheCours& AFiche, TSXSkinObjetDomaine& APanneau,
                                      const ICalendriersUtilisateur& ACalendriers)
{
    if (AFiche.Cours.empty())
        return;
    TBaseXiOV& base = AFiche.Base();
    const int32_t rang = APanneau.ItemIndexCalendriers();
    const uint32_t courant = rang >= 0 ? ACalendriers.CalendrierVisibleDeRang(uint32_t(rang)) : 0;
    uint32_t choisi = 0;
    bool dejaCourant = false;
    // The walk stops (answers true) at a rubric already on the panel's calendar.
    AFiche.ParcoursTRubriques([&](TRubrique& ARubrique) {
        if (!EstRubriqueDeClasse(ARubrique))
            return false;
        const uint32_t calendrier = CalendrierDeRubrique(base, ARubrique);
        // Without the test on 0, a rubric without calendar would match a panel with nothing
        // selected and end the walk.
        if (courant != 0 && calendrier == courant) {
            dejaCourant = true;
            return true;
        }
        if (choisi == 0 && CalendrierVisible(ACalendriers, calendrier))
            choisi = calendrier;
        return false;
    });
    // The flag outweighs an earlier candidate: panel on 5, rubrics on 3 then 5, choisi is 3 yet
    // nothing is written.
    if (!dejaCourant && choisi != 0)
        APanneau.SetItemIndexCalendriers(int32_t(ACalendriers.RangCalendrierVisible(choisi)));
}

} // namespace orv

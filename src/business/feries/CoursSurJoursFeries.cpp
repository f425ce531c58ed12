/*
 * Finds the weeks of a domain that contain public holidays, and walks the placed courses that fall
 * on one. The walk first asks SemainesFerieesDuDomaine for the holiday weeks and a mask of days
 * per week, then tests each course's weeks and day against them. Weeks count from 1 and days from
 * 0, both starting at the first date of the time settings.
 */
#include "business/feries/CoursSurJoursFeries.h"

#include "business/parcours/GardeCurseur.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <cmath>

namespace orv {

namespace {

// Week numbers above 63 are never in a set.
bool SemaineFerieeDans(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    // The bound is tested first, because shifting a 64-bit value by 64 or more is undefined.
    return ASemaine < 64 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

int64_t JourEntierDe(const TDateTime& ADate)
{
    // Drops the time of day: 45000.75 gives 45000.
    return int64_t(std::floor(ADate.Valeur()));
}

// A resource other than a room takes part in the course in that week.
bool RessourcePresenteSemaine(TXiRelationCours* ARelations, uint32_t ACours, uint32_t ASemaine)
{
    // A relation that can't be read is passed over. Rooms do not count, so a course with just a
    // room in that week is not reported.
    for (const uint32_t n : ARelations->NumerosArticlesDeCoursNumero(ACours)) {
        TypeRelationCours r;
        if (ARelations->TryGet(n, r) && r.Genre != TypeGenreRessource::Salle
            && SemaineFerieeDans(r.DomaineRelation, ASemaine))
            return true;
    }
    return false;
}

} // namespace

void SemainesFerieesDuDomaine(TBaseXiOV& ABase, int32_t AJour, const TypeDomaine& ADomaine,
                              TypeJoursFeriesParSemaine* AJoursParSemaine, TypeDomaine& AResultat)
{
    // The outputs are reset before the early return, so the caller gets empty results and not old
    // values when there is nothing to find.
    AResultat = DomaineVide;
    if (AJoursParSemaine)
        AJoursParSemaine->fill(0);
    TXiJourFerie* feries = ABase.XiJourFerie();
    if (ADomaine.EstVide() || feries->NombreArticles() == 0)
        return;
    const TParametresTemps& temps = *ABase.ParametresTemps();
    const int64_t d0 = JourEntierDe(temps.PremiereDate());
    // The number of open days serves as the value for "any day"; another value is compared with
    // the day's offset from the first date.
    const bool toutJour = AJour == temps.JoursOuvres().Count();
    // First and last day of the domain's span. With d0 = 100 and weeks 2 to 3, they are 100 + 14 -
    // 7 = 107 and 100 + 21 - 1 = 120.
    const double premierJour = double(d0 + 7 * int64_t(ADomaine.PremiereSemaine()) - 7);
    const double dernierJour = double(d0 + 7 * int64_t(ADomaine.DerniereSemaine()) - 1);
    for (const uint32_t n : feries->FIndexParDateDebut->NumerosArticles()) {
        TypeJourFerie f;
        if (!feries->TryGet(n, f) || f.DateDebut.Valeur() < premierJour)
            continue;
        // The index runs by start date, so the holidays that follow start later still and the loop
        // can end.
        if (f.DateDebut.Valeur() > dernierJour)
            break;
        for (int64_t d = JourEntierDe(f.DateDebut); d <= JourEntierDe(f.DateFin); ++d) {
            // With d0 = 100, day 115 gives week 15 / 7 + 1 = 3 and day 15 % 7 = 1, so bit 1 is set
            // in entry 2 of the array.
            const uint32_t semaine = uint32_t((d - d0) / 7 + 1);
            const int32_t jour = int32_t((d - d0) % 7);
            if (!SemaineFerieeDans(ADomaine, semaine) || !(toutJour || AJour == jour))
                continue;
            AResultat.Ajouter(semaine);
            if (AJoursParSemaine && semaine <= AJoursParSemaine->size())
                (*AJoursParSemaine)[semaine - 1] |= uint8_t(1u << jour);
        }
    }
}

int32_t ParcourirCoursSurJoursFeries(TBaseXiOV& ABase, const TFonctionCoursFerie& AFonction, int32_t AValeur,
                                     const TypeDomaine& ADomaine, bool AExtraitsSeulement)
{
    if (ABase.XiJourFerie()->NombreArticles() == 0)
        return 0;
    const TParametresTemps& temps = *ABase.ParametresTemps();
    TypeDomaine feriees;
    TypeJoursFeriesParSemaine jours{};
    // Asks for any day, since the day of each course is tested later through the masks in jours.
    SemainesFerieesDuDomaine(ABase, temps.JoursOuvres().Count(), ADomaine, &jours, feriees);
    const uint32_t placesParJour = temps.PlacesParJour();

    TXiCours* cours = ABase.XiCours();
    TXiRelationCours* relations = ABase.XiRelationCours();
    // The function may move the cursor or the walk may stop early: the guard puts it back.
    TGardeCurseur garde{cours->_Courant()};
    int32_t resultat = 0;
    for (const uint32_t n : cours->NumerosArticles()) {
        TypeCours c;
        // Parent courses are left out, as are courses that are neither Impose nor Pose. With
        // AExtraitsSeulement, a course must also be both extracted and viewable.
        if (!cours->TryGet(n, c) || c.ParenteCours == TypeParenteCours::CoursPere
            || (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose)
            || (AExtraitsSeulement && !(c.EstExtrait && c.EstVisualisable)))
            continue;
        const TypeDomaine candidates = c.DomaineCours & feriees;
        if (candidates.EstVide())
            continue;
        // Day index of the course: with 20 places per day, place 45 falls on day 2. Zero places
        // per day gives 8, which the next test rejects, and so avoids a division by zero.
        const uint32_t jour = placesParJour == 0 ? 8 : c.Place / placesParJour;
        if (jour > 7)
            continue;
        for (uint32_t k = 1; k <= jours.size(); ++k) {
            if (!SemaineFerieeDans(candidates, k) || !(jours[k - 1] & (1u << jour)))
                continue;
            // The week must be a holiday on the course's day and also have someone or something
            // other than a room taking part.
            if (!RessourcePresenteSemaine(relations, n, k))
                continue;
            cours->_Courant()->Acceder(n);
            resultat = AFonction(AValeur);
            // AFonction may have moved the cursor, so the course is made current again.
            cours->_Courant()->Acceder(n);
            // One matching week is enough: a course is handed to the function once, however many
            // holidays it meets.
            break;
        }
        // A non-zero answer from the function ends the walk and becomes the result; 0 means that
        // no call asked to stop.
        if (resultat != 0)
            break;
    }
    return resultat;
}

} // namespace orv

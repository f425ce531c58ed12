/*
 * Computes the minutes each subject occupies, week by week and in total, over the courses of the
 * chosen promotions. CalculerOccupationMatiere first enters the subjects in printing order, then
 * has TCalculOccupationMatiere add the courses one by one, and finally drops the subjects left at
 * zero. The calculator writes straight into the result, feeding the subject's values, the weekly
 * total and the general total together. Subjects must be entered before courses are added, as this
 * fixes their order.
 */
#include "screens/impression/rapports/ValeursOccupationMatiere.h"

#include "business/feries/JoursFeries.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

bool EstNonPlaceOccupation(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser || AEtat == TypeEtatCours::NonPlacable;
}

// The courses of a promotion within the weeks, each once.
std::set<uint32_t> CoursDePromotionOccupation(TBaseXiOV& ABase, uint32_t APromotion, const TypeDomaine& ADomaine)
{
    // One course can have several relations with a promotion, and the set reduces them to one.
    // This holds within a single promotion: a course shared by two comes up once for each.
    std::set<uint32_t> cours;
    for (const uint32_t n : ABase.XiRelationCours()->ListeRelationsDeRessource(APromotion, ADomaine))
        cours.insert(ABase.XiRelationCours()->Get(n).NumeroCours);
    return cours;
}

// Holds references to the context and the result, so both must outlive it.
class TCalculOccupationMatiere
{
public:
    TCalculOccupationMatiere(const TContexteOccupationMatiereImp& AContexte, TOccupationMatiere& AResultat)
        : C(AContexte), R(AResultat), Temps(*AContexte.Base.ParametresTemps())
    {
    }

    bool Visible(uint32_t AMatiere) const
    {
        // Without an active filter, or without a function to ask, every subject is visible.
        return !C.FiltrageDonneesActif || !C.MatiereVisible || C.MatiereVisible(AMatiere);
    }

    void AjouterCours(uint32_t ACours)
    {
        TypeCours cours;
        if (!C.Base.XiCours()->TryGet(ACours, cours) || cours.ParenteCours == TypeParenteCours::CoursPere)
            return;
        // With CompterCoursExtrait set, only the extracted courses pass. Failed, still to place
        // and unplaceable courses need CompterCoursNonPlaces.
        if ((C.CompterCoursExtrait && !cours.EstExtrait) || (EstNonPlaceOccupation(cours.Etat) && !C.CompterCoursNonPlaces))
            return;
        // A subject hidden by the data filter is neither printed nor counted.
        if (!Visible(cours.NumeroMatiere) || !Temps.PlacesParHeureValides())
            return;
        const int64_t parHeure = Temps.PlacesParHeure();
        TypeDomaine s = C.Domaine & cours.DomainePotentiel & DomainePlein;
        TypeDomaine s2;
        TValeursOccupationMatiere* valeurs = R.Matieres.Chercher(cours.NumeroMatiere);
        // A subject not entered beforehand, such as the empty one, lands after the sorted ones.
        // The entry is made before the weeks are known and may stay at zero until SupprimerVides.
        if (!valeurs)
            valeurs = &R.Matieres.Ajouter(cours.NumeroMatiere);
        const bool place = cours.Place < Temps.NONPLACE();
        int64_t d = 0;
        if (place) {
            s = s & cours.DomaineCours;
            // Places become minutes: 3 places at 2 places an hour give 90. A placed course lasts
            // this long in each of its own weeks.
            d = int64_t(cours.Duree) * 60 / parHeure;
        } else if (!s.EstVide()) {
            // An unplaced course has no weeks of its own yet, so its total minutes are spread over
            // its potential weeks. With 90 minutes, 4 weeks to hold and 7 potential weeks, 360 / 7
            // gives 51 a week and a remainder of 3.
            const int64_t m = int64_t(cours.Duree) * 60 / parHeure;
            const int64_t n = cours.NombreSemaines;
            const int64_t p = cours.DomainePotentiel.NombreSemaines();
            if (p == 0)
                return;
            d = m * n / p;
            const int64_t r = (m * n) % p;
            if (r != 0) {
                // The remainder goes as one extra minute to the first potential weeks: above, 3
                // weeks at 52 and 4 at 51 make 360. These weeks are chosen before the cut to the
                // printed weeks, so the chosen period does not change which ones they are. They
                // leave s so that no week is in both sets.
                s2 = TMethodesDomaine::PremieresSemaines(cours.DomainePotentiel, uint32_t(r)) & C.Domaine & DomainePlein;
                s = TypeDomaine(s.Masquee() & ~s2.Masquee());
            }
        }
        if (s.EstVide() && s2.EstVide())
            return;
        if ((cours.Etat == TypeEtatCours::Impose || cours.Etat == TypeEtatCours::Pose) && !C.CompterJoursFeries && place) {
            const uint32_t parJour = std::max<uint32_t>(Temps.FPlacesParJour, 1);
            // Place divided by the places of a day gives the grid day: with 8 a day, place 19 is
            // on grid day 2. The grid day is then converted, as the holiday search expects a day
            // of the week.
            const TypeJourOV jour = Temps.JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(cours.Place / parJour));
            // Only the weeks where that day is a holiday are removed.
            s = TypeDomaine(s.Masquee() & ~DomaineFerieDuJour(C.Base, jour, s, Temps.PremiereDate()).Masquee());
        }
        if (s.EstVide())
            return;
        Ajouter(*valeurs, int32_t(d), s);
        if (!s2.EstVide())
            Ajouter(*valeurs, int32_t(d + 1), s2);
    }

private:
    // Sole point where durations enter the result, which keeps the subject values and both totals
    // in step.
    void Ajouter(TValeursOccupationMatiere& AValeurs, int32_t ADuree, const TypeDomaine& ASemaines)
    {
        AValeurs.Ajouter(ADuree, ASemaines);
        R.TotalHebdo.Ajouter(ADuree, ASemaines);
        R.TotalGeneral += ADuree * int32_t(ASemaines.NombreSemaines());
    }

    const TContexteOccupationMatiereImp& C;
    TOccupationMatiere& R;
    const TParametresTemps& Temps;
};

} // namespace

void TValeursOccupationMatiere::Ajouter(int32_t ADuree, const TypeDomaine& ASemaines)
{
    FMatiereHebdo.Ajouter(ADuree, ASemaines);
    // The duration is per week: 90 minutes over 10 weeks add 900.
    FTotalDomaine += ADuree * int32_t(ASemaines.NombreSemaines());
}

TValeursOccupationMatiere& TListeValeursOccupationMatiere::Ajouter(uint32_t AMatiere)
{
    // Elements are held through owning pointers, so the returned reference stays good when the
    // list grows.
    FElements.push_back(FairePossede<TValeursOccupationMatiere>(AMatiere));
    return *FElements.back();
}

TValeursOccupationMatiere* TListeValeursOccupationMatiere::Chercher(uint32_t AMatiere) const
{
    for (const Possede<TValeursOccupationMatiere>& v : FElements)
        if (v->FMatiere == AMatiere)
            return v.get();
    return nullptr;
}

TValeursOccupationMatiere* TListeValeursOccupationMatiere::Element(int32_t AIndice) const
{
    // An index out of range gives null.
    return AIndice >= 0 && AIndice < Nombre() ? FElements[size_t(AIndice)].get() : nullptr;
}

void TListeValeursOccupationMatiere::SupprimerVides()
{
    std::erase_if(FElements, [](const Possede<TValeursOccupationMatiere>& V) { return V->FTotalDomaine == 0; });
}

TOccupationMatiere CalculerOccupationMatiere(const TContexteOccupationMatiereImp& AContexte)
{
    TOccupationMatiere r;
    TBaseXiOV& base = AContexte.Base;
    TCalculOccupationMatiere calcul(AContexte, r);
    // The subjects the promotions have a course of, in label then code order.
    std::set<uint32_t> matieresDesCours;
    // Read over all weeks and not just the printed ones, so that a subject has its ordered slot
    // whatever the period.
    for (const uint32_t p : AContexte.Promotions)
        for (const uint32_t c : CoursDePromotionOccupation(base, p, DomainePlein)) {
            TypeCours cours;
            if (base.XiCours()->TryGet(c, cours))
                matieresDesCours.insert(cours.NumeroMatiere);
        }
    const uint32_t vide = base.XiMatiere()->FNumeroArticleVide;
    // The index supplies the order and the set only filters it.
    for (const uint32_t m : base.XiMatiere()->FIndexParLibelleEtCodeMatiere->NumerosArticles())
        if (m != vide && m != 0 && calcul.Visible(m) && matieresDesCours.contains(m))
            (void)r.Matieres.Ajouter(m);
    for (const uint32_t p : AContexte.Promotions)
        for (const uint32_t c : CoursDePromotionOccupation(base, p, AContexte.Domaine))
            calcul.AjouterCours(c);
    // Done last, because a subject's total is known only once all promotions have been through.
    r.Matieres.SupprimerVides();
    return r;
}

} // namespace orv

/*
 * Spreads a course's weekly minutes over weeks and months, then adds them to per-teacher records
 * keyed by family and rubric, which the readers at the end look up by name. The table and the list
 * of families belong to each base's own occupation state. The list must be prepared before courses
 * are cumulated, otherwise nothing is counted. Cumulation only adds, so a resource's records have
 * to be emptied before its courses are counted again. Rubric 0 stands for the family as a whole.
 */
#include "business/cumuls/CumulsFamilles.h"

#include "business/cumuls/EtatOccupationBase.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/cumuls/Ponderer.h"
#include "business/familles/Familles.h"
#include "business/feries/JoursFeries.h"
#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The readers and the emptying work on the base's current resource, so the caller must position it
// first; CumulerCoursCourant is given its teacher explicitly instead.
uint32_t RessourceCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

// The record of the current resource for the family and rubric named, none when a name
// designates nothing or the table does not exist.
const TypeCumulFamille* CumulNomme(TBaseXiOV& ABase, bool ASurRessource, const QString& AFamille,
                                   const QString* ARubrique)
{
    TXiCumulFamille* table = CumulsFamilles(ABase);
    if (!table)
        return nullptr;
    const uint32_t famille = NumeroFamilleParNom(ABase, AFamille);
    if (famille == 0)
        return nullptr;
    // Without a rubric name the search keeps 0, the key of the family's own record.
    uint32_t rubrique = 0;
    if (ARubrique) {
        rubrique = NumeroSousFamilleParNom(ABase, *ARubrique, famille);
        // An unknown rubric must stop here: going on with 0 would return the family's record in
        // place of the rubric's.
        if (rubrique == 0)
            return nullptr;
    }
    return table->Trouver(ASurRessource, RessourceCourante(ABase), famille, rubrique);
}

// ACumul is emptied first, so a missing record gives an empty result and never the caller's
// previous values.
void HebdomadaireSurSemaines(const TypeFixedArrayOfValeurHebdomadaire* ASource, const TypeDomaine& ASemaines,
                             TypeFixedArrayOfValeurHebdomadaire& ACumul)
{
    ACumul.Vider();
    if (ASource)
        ACumul.AjouterSurDomaine(*ASource, ASemaines);
}

TFixedArrayOfValeurMensuelle MensuelSurFiltre(const TFixedArrayOfValeurMensuelle* ASource,
                                              const TypeDomaineMensuel& AFiltre)
{
    TFixedArrayOfValeurMensuelle r;
    if (ASource)
        r.Ajouter(*ASource, AFiltre);
    return r;
}

int32_t MultiplierArrondi(int32_t AValeur, double ACoefficient)
{
    return int32_t(std::nearbyint(double(AValeur) * ACoefficient));
}

} // namespace

// ---- table

TXiCumulFamille* CumulsFamilles(TBaseXiOV& ABase)
{
    return TEtatOccupationBase::De(ABase).Cumuls();
}

const std::vector<uint32_t>& FamillesCumulees(TBaseXiOV& ABase)
{
    return TEtatOccupationBase::De(ABase).Familles();
}

void CreerCumulsFamilles(TBaseXiOV& ABase)
{
    TEtatOccupationBase::De(ABase).CreerCumuls();
}

void LibererCumulsFamilles(TBaseXiOV& ABase)
{
    TEtatOccupationBase::De(ABase).LibererCumuls();
}

// Rebuilds the list in place. It is cleared before the mode is tested, so switching the mode off
// leaves no family behind from an earlier preparation.
void PreparerFamillesCumulees(TBaseXiOV& ABase)
{
    std::vector<uint32_t>& familles = TEtatOccupationBase::De(ABase).Familles();
    familles.clear();
    if (!ABase.ParametresConfiguration() || !ABase.ParametresConfiguration()->FActivationCFA)
        return;
    const uint32_t cfa = NumeroFamilleParNomEtGenre(ABase, QStringLiteral("CFA"), TypeGenreFamilles::GF_Matieres);
    if (cfa != 0)
        familles.push_back(cfa);
}

// Zeroes the resource's records without removing them: a reader then finds a record holding zeros.
// The rubric records and the family's own record are both covered, since the search is by resource
// alone.
void ViderCumulsRessourceCourante(TBaseXiOV& ABase)
{
    TXiCumulFamille* table = CumulsFamilles(ABase);
    if (!table)
        return;
    for (uint32_t n : table->ArticlesDeElement(true, RessourceCourante(ABase))) {
        TypeCumulFamille c = table->Get(n);
        c.CumulPeriode = c.CumulPeriodePondere = c.CumulAnnuel = c.CumulAnnuelPondere = 0;
        c.CumulHebdomadaire.Vider();
        c.CumulHebdomadairePondere.Vider();
        // The monthly arrays are the article's own, shared by the copy.
        c.CumulMensuel->Vider();
        c.CumulMensuelPondere->Vider();
        // The period, annual and weekly values were changed in the copy, so they reach the table
        // only through this call.
        table->ModifierArticle(n, c);
    }
}

// ---- spreading

void RepartirServiceCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ASemaines,
                                 TypeFixedArrayOfValeurHebdomadaire& AHebdo1,
                                 TypeFixedArrayOfValeurHebdomadaire& AHebdo2, TFixedArrayOfValeurMensuelle& AMensuel1,
                                 TFixedArrayOfValeurMensuelle& AMensuel2)
{
    // The results are emptied before the first exit, so an unusable grid yields empty arrays. That
    // exit also protects the division by the places per hour below.
    AHebdo1.Vider();
    AHebdo2.Vider();
    AMensuel1.Vider();
    AMensuel2.Vider();
    TParametresTemps* grille = ABase.ParametresTemps();
    if (!grille->PlacesParHeureValides())
        return;
    const TypeCours& cours = ABase.XiCours()->_Courant()->Contenu;
    // Multiplying before dividing keeps the fraction of an hour: 3 places at 2 an hour give 180 /
    // 2 = 90 minutes.
    const uint32_t minutesParSemaine = cours.Duree * 60 / grille->PlacesParHeure();
    const bool place = cours.Place < grille->NONPLACE();
    TypeDomaine semaines = ASemaines;
    uint32_t minutes = minutesParSemaine, enPlus = 0;
    TypeJourOV jour = 1;
    TypeDomaine feries;
    // Three cases choose the weeks: a placed course uses its own weeks and a real day, a mobile
    // unplaced one its potential weeks, and any other unplaced one its own weeks. Public holidays
    // are looked up for placed courses only, as the others have no known day.
    if (place) {
        semaines = semaines & cours.DomaineCours;
        // The integer division turns a place into a day index of the grid: place 25 with 10 places
        // a day gives 2, which is then converted to a day number.
        jour = grille->JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(cours.Place / grille->FPlacesParJour));
        feries = DomaineFerieDuJour(ABase, jour, semaines, grille->PremiereDate());
    } else if (cours.CoursMobile) {
        semaines = semaines & cours.DomainePotentiel;
        const uint32_t potentielles = cours.DomainePotentiel.NombreSemaines();
        if (potentielles == 0) {
            minutes = 0;
        } else {
            // The whole service is shared among the potential weeks, and the remainder is handed
            // out one minute a week. For 120 minutes over 3 weeks and 7 potential weeks, 360 / 7
            // gives 51 and leaves 3: three weeks of 52 and four of 51 make 360 again, provided
            // ASemaines keeps all seven.
            const uint32_t total = minutesParSemaine * cours.NombreSemaines;
            minutes = total / potentielles;
            enPlus = total % potentielles;
        }
    } else {
        semaines = semaines & cours.DomaineCours;
    }
    if (!ParametresOccupation().FOccupationCompterJoursFeries)
        semaines = DifferenceDomaines(semaines, feries);
    // plus and moins do not overlap, so each week is written once below. Outside the mobile case
    // enPlus is 0 and the ordinary weeks carry everything.
    const TypeDomaine plus = TMethodesDomaine::PremieresSemaines(semaines, enPlus);
    const TypeDomaine moins = DifferenceDomaines(semaines, plus);

    // The second weighting applies to the result of the first, not to the raw minutes. The longer
    // weeks are weighted from minutes + 1 through the same chain.
    const int32_t m1 = DureePonderee(ABase, int32_t(minutes), cours.NumeroPonderation);
    const int32_t m2 = DureePonderee(ABase, m1, cours.NumeroPonderationT2);
    const int32_t p1 = DureePonderee(ABase, int32_t(minutes + 1), cours.NumeroPonderation);
    const int32_t p2 = DureePonderee(ABase, p1, cours.NumeroPonderationT2);
    PourChaqueSemaineDe(moins, [&](uint32_t s) {
        AHebdo1.SetValeur(uint8_t(s), m1);
        AHebdo2.SetValeur(uint8_t(s), m2);
    });
    PourChaqueSemaineDe(plus, [&](uint32_t s) {
        AHebdo1.SetValeur(uint8_t(s), p1);
        AHebdo2.SetValeur(uint8_t(s), p2);
    });

    const TDateTime premiere = grille->PremiereDate();
    TFixedArrayOfValeurMensuelleOV mois1, mois2, moisPlus1, moisPlus2;
    // Each kind of week is converted to months separately because its minutes differ; the two
    // results are then added, so a month containing both kinds receives both shares.
    mois1.RemplirOV(m1, moins, !place, jour, premiere);
    mois2.RemplirOV(m2, moins, !place, jour, premiere);
    moisPlus1.RemplirOV(p1, plus, !place, jour, premiere);
    moisPlus2.RemplirOV(p2, plus, !place, jour, premiere);
    const TypeDomaineMensuel moisCouverts = plus.MoisCouverts(premiere);
    mois1.Ajouter(moisPlus1, moisCouverts);
    mois2.Ajouter(moisPlus2, moisCouverts);
    AMensuel1.Copier(mois1);
    AMensuel2.Copier(mois2);
}

// ---- cumulation

void CumulerCoursCourant(TBaseXiOV& ABase, uint32_t AProfesseur, uint32_t AMatiere, uint32_t ADureePeriode,
                         uint32_t ADureePeriodePonderee, uint32_t ADureeAnnuelle, uint32_t ADureeAnnuellePonderee,
                         const TypeFixedArrayOfValeurHebdomadaire& AHebdo1,
                         const TypeFixedArrayOfValeurHebdomadaire& AHebdo2,
                         const TFixedArrayOfValeurMensuelle& AMensuel1, const TFixedArrayOfValeurMensuelle& AMensuel2)
{
    // Without a table there is nothing to feed, and the call does nothing.
    TXiCumulFamille* table = CumulsFamilles(ABase);
    if (!table)
        return;
    const TypeDomaineMensuel tous = TousLesMois();
    for (uint32_t famille : FamillesCumulees(ABase)) {
        if (!ABase.XiFamille()->EstUneFamilleDuGenre(famille, TypeGenreFamilles::GF_Matieres))
            continue;
        const std::vector<uint32_t> rubriques =
            ABase.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
                famille, AMatiere, TypeGenreFamilles::GF_Matieres);
        if (rubriques.empty())
            continue;
        // A subject with several rubrics in the family counts once, in the lowest number: rubrics
        // 7 and 3 give 3. Counting it in each would multiply the teacher's minutes.
        const uint32_t rubrique = *std::min_element(rubriques.begin(), rubriques.end());
        const uint32_t n = table->Obtenir(true, AProfesseur, famille, rubrique);
        TypeCumulFamille c = table->Get(n);
        // The full domain is enough here, since the arrays were already limited to the wanted
        // weeks when they were spread.
        c.CumulHebdomadaire.AjouterSurDomaine(AHebdo1, DomainePlein);
        c.CumulHebdomadairePondere.AjouterSurDomaine(AHebdo2, DomainePlein);
        c.CumulMensuel->Ajouter(AMensuel1, tous);
        c.CumulMensuelPondere->Ajouter(AMensuel2, tous);
        c.CumulPeriode += ADureePeriode;
        c.CumulPeriodePondere += ADureePeriodePonderee;
        c.CumulAnnuel += ADureeAnnuelle;
        c.CumulAnnuelPondere += ADureeAnnuellePonderee;
        table->ModifierArticle(n, c);

        // Only rubric T1 of the apprenticeship family goes on to feed the family's own record. The
        // list finds that family by name whereas this test uses the stored number, so both must
        // designate the same family.
        if (famille != ABase.XiFamille()->FNumeroFamilleCFA
            || NomSousFamilleDeNumero(ABase, rubrique) != QStringLiteral("T1"))
            continue;
        // The larger of the subject's and the status's coefficients wins; the subject's is stored
        // in ten-thousandths, so 12500 means 1.25. If neither record is found it stays 0 and adds
        // no minutes.
        double coefficient = 0;
        TypeMatiere matiere;
        if (ABase.XiMatiere()->TryGet(AMatiere, matiere))
            coefficient = double(matiere.CoeffCCCA) / 10000.0;
        TypeRessource professeur;
        if (ABase.XiRessource()->TryGet(AProfesseur, professeur))
            coefficient = std::max(coefficient, ABase.XiStatutProfesseur()->ValeurCoefficient(professeur.NumeroStatut));
        TypeFixedArrayOfValeurHebdomadaire hebdo;
        // The coefficient applies to the weighted minutes: 120 at 1.25 become 150. Weeks and
        // months are rounded separately, so their sums may differ slightly.
        for (uint8_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s)
            hebdo.SetValeur(s, MultiplierArrondi(AHebdo2.GetValeur(s), coefficient));
        TFixedArrayOfValeurMensuelle mensuel;
        for (uint32_t m = 1; m <= TFixedArrayOfValeurMensuelle::NombreMois; ++m)
            mensuel.SetValeur(m, MultiplierArrondi(AMensuel2.GetValeur(m), coefficient));
        const uint32_t nTotal = table->Obtenir(true, AProfesseur, famille, 0);
        TypeCumulFamille total = table->Get(nTotal);
        // Only the unweighted weekly and monthly fields of the family record are fed, although the
        // minutes come from the weighted arrays. Its period and annual values are left alone.
        total.CumulHebdomadaire.AjouterSurDomaine(hebdo, DomainePlein);
        total.CumulMensuel->Ajouter(mensuel, tous);
        table->ModifierArticle(nTotal, total);
    }
}

// ---- readers

void CumulHebdomadaireFamille(TBaseXiOV& ABase, bool ASurRessource, const TypeDomaine& ASemaines,
                              const QString& AFamille, TypeFixedArrayOfValeurHebdomadaire& ACumul)
{
    // The null rubric selects the family record, so the result holds the T1 minutes after the
    // coefficient, not the sum of all rubrics.
    const TypeCumulFamille* c = CumulNomme(ABase, ASurRessource, AFamille, nullptr);
    HebdomadaireSurSemaines(c ? &c->CumulHebdomadaire : nullptr, ASemaines, ACumul);
}

TFixedArrayOfValeurMensuelle CumulMensuelFamille(TBaseXiOV& ABase, bool ASurRessource,
                                                 const TypeDomaineMensuel& AFiltre, const QString& AFamille)
{
    const TypeCumulFamille* c = CumulNomme(ABase, ASurRessource, AFamille, nullptr);
    return MensuelSurFiltre(c ? c->CumulMensuel.get() : nullptr, AFiltre);
}

void CumulHebdomadaireRubrique(TBaseXiOV& ABase, const TypeDomaine& ASemaines, const QString& AFamille,
                               const QString& ARubrique, TypeFixedArrayOfValeurHebdomadaire& ACumul)
{
    const TypeCumulFamille* c = CumulNomme(ABase, true, AFamille, &ARubrique);
    HebdomadaireSurSemaines(c ? &c->CumulHebdomadaire : nullptr, ASemaines, ACumul);
}

void CumulHebdomadairePondereRubrique(TBaseXiOV& ABase, const TypeDomaine& ASemaines, const QString& AFamille,
                                      const QString& ARubrique, TypeFixedArrayOfValeurHebdomadaire& ACumul)
{
    const TypeCumulFamille* c = CumulNomme(ABase, true, AFamille, &ARubrique);
    HebdomadaireSurSemaines(c ? &c->CumulHebdomadairePondere : nullptr, ASemaines, ACumul);
}

// Unlike the family readers, the rubric readers take no ASurRessource and search the resource
// records only.
TFixedArrayOfValeurMensuelle CumulMensuelRubrique(TBaseXiOV& ABase, const TypeDomaineMensuel& AFiltre,
                                                  const QString& AFamille, const QString& ARubrique)
{
    const TypeCumulFamille* c = CumulNomme(ABase, true, AFamille, &ARubrique);
    return MensuelSurFiltre(c ? c->CumulMensuel.get() : nullptr, AFiltre);
}

TFixedArrayOfValeurMensuelle CumulMensuelPondereRubrique(TBaseXiOV& ABase, const TypeDomaineMensuel& AFiltre,
                                                         const QString& AFamille, const QString& ARubrique)
{
    const TypeCumulFamille* c = CumulNomme(ABase, true, AFamille, &ARubrique);
    return MensuelSurFiltre(c ? c->CumulMensuelPondere.get() : nullptr, AFiltre);
}

} // namespace orv

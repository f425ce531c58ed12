/*
 * Answers which students stay in which resources, at a date or over weeks. Presence at a date
 * rests on SejourCouvreLaDate, which compares days, while presence over weeks rests on
 * ConvertirDatesEntreeEtSortieEnDomaine, which turns the two dates of a stay into a set of weeks;
 * a few methods compare raw date values instead, so that the time of day counts. Lists for a
 * student start from PublicsALaDate, and lists for a resource from ParcourirElevesDeRessource,
 * which replaces a group by its components. Lists that may meet a number twice end in
 * TrierSansDoublon. Nothing is kept between calls.
 */
#include "timetable/requetes/RequetesEleves.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Semaines.h"
#include "timetable/requetes/internal/Tri.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>

namespace orv {

using detail::LireArticle;
using detail::SeRencontrent;
using detail::TrierSansDoublon;

namespace {

// Drops the time of day, so that 100.25 and 100.75 compare as the same day 100.
int64_t JourDe(TDateTime ADate)
{
    return TMethodesCalendrier::JoursEntiers(ADate);
}

} // namespace

TRequetesEleves::TRequetesEleves(TXiEleve* AXiEleve, TXiRessource* AXiRessource,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                 TRequetesRessources* ARequetesRessources, TRequetesClasses* ARequetesClasses,
                                 TParametresTemps* AParametresTemps)
    : FXiEleve(AXiEleve),
      FXiRessource(AXiRessource),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FRequetesRessources(ARequetesRessources),
      FRequetesClasses(ARequetesClasses),
      FParametresTemps(AParametresTemps)
{
}

TypeDomaine TRequetesEleves::ConvertirDatesEntreeEtSortieEnDomaine(TDateTime ADateEntree, TDateTime ADateSortie) const
{
    // This test must come before missing dates are replaced: afterwards a stay open on both sides
    // could no longer be told from one with real dates, and it would get the weeks of the year
    // instead of the full domain.
    if (ADateEntree.Valeur() == 0 && ADateSortie.Valeur() == 0)
        return DomainePlein;
    const TDateTime premiere = FParametresTemps->PremiereDate();
    const TDateTime derniere = FParametresTemps->DerniereDateCorrecte();
    // A missing side takes the bound of the year, so the tests below handle open and dated stays
    // alike.
    TDateTime entree = ADateEntree.Valeur() == 0 ? premiere : ADateEntree;
    TDateTime sortie = ADateSortie.Valeur() == 0 ? derniere : ADateSortie;
    // Stays without a day in the year are refused before the dates are cut to it. For a year
    // running from day 100 to day 400, a stay from 450 to 500 stops here; cut first, its exit
    // would become 400 and precede its entry. A stay from 50 to 150 passes and becomes 100 to 150.
    // An exit before the entry also gives no week.
    if (JourDe(sortie) < JourDe(premiere) || JourDe(entree) > JourDe(derniere) || JourDe(sortie) < JourDe(entree))
        return DomaineVide;
    // A stay reaching beyond the year keeps the weeks it has within it.
    if (JourDe(entree) < JourDe(premiere))
        entree = premiere;
    if (JourDe(sortie) > JourDe(derniere))
        sortie = derniere;
    // By day, both dates now lie within the year and the entry is not after the exit. The first
    // date of the year goes along as the reference for the weeks.
    return TMethodesDomaine::CreerDepuisDates(entree, sortie, premiere);
}

// Both end days belong to the stay: an entry at 100.5 covers a date at 100.25, since both reduce
// to day 100. A date of 0 has no special meaning here and is compared like another, so callers for
// whom 0 means any date must test it first.
bool TRequetesEleves::SejourCouvreLaDate(const TypeRelationRessourceEleve& ASejour, TDateTime ADate)
{
    const int64_t jour = JourDe(ADate);
    return (ASejour.DateEntree.Valeur() == 0 || jour >= JourDe(ASejour.DateEntree)) &&
           (ASejour.DateSortie.Valeur() == 0 || jour <= JourDe(ASejour.DateSortie));
}

// Two stays overlap unless one ends before the other begins, which is tried in both directions.
// The comparison is strict and on raw values: an exit at 200 and an entry at 200 overlap, an exit
// at 200.25 and an entry at 200.5 do not, although they share a day.
bool TRequetesEleves::SejoursSeChevauchent(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B)
{
    // Needs both dates: a missing exit never ends and a missing entry has always begun, so neither
    // can separate two stays.
    const auto finitAvant = [](const TypeRelationRessourceEleve& X, const TypeRelationRessourceEleve& Y) {
        return X.DateSortie.Valeur() != 0 && Y.DateEntree.Valeur() != 0 &&
               X.DateSortie.Valeur() < Y.DateEntree.Valeur();
    };
    return !finitAvant(A, B) && !finitAvant(B, A);
}

// A student may have several stays in the same resource, so each is tried until one covers the
// date. A relation that cannot be read is passed over and does not count as presence.
bool TRequetesEleves::LEleveEstPresentDansLaPromoALaDate(uint32_t ANumeroEleve, uint32_t ANumeroPromo,
                                                         TDateTime ADate) const
{
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo)) {
        const TypeRelationRessourceEleve* sejour = LireArticle(FXiRelationRessourceEleve, n);
        if (sejour && SejourCouvreLaDate(*sejour, ADate))
            return true;
    }
    return false;
}

std::vector<uint32_t> TRequetesEleves::PublicsALaDate(uint32_t ANumeroEleve, TDateTime ADate) const
{
    std::vector<uint32_t> publics;
    // The numbers returned are those of resources, not of relations: they are read in FXiRessource
    // and used as the resource in the presence test. A date of 0 skips that test.
    for (uint32_t r : FXiRelationRessourceEleve->NumerosArticlesClassesTdsEtOptionsDEleveNumero(ANumeroEleve))
        if (LireArticle(FXiRessource, r) &&
            (ADate.Valeur() == 0 || LEleveEstPresentDansLaPromoALaDate(ANumeroEleve, r, ADate)))
            publics.push_back(r);
    return publics;
}

std::vector<uint32_t> TRequetesEleves::PublicsDuGenreALaDate(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                             TDateTime ADate) const
{
    std::vector<uint32_t> publics;
    // GetArticle is dereferenced without a test because PublicsALaDate keeps just the resources
    // that LireArticle could read. A change to that filter must keep this guarantee, on which
    // ListeRessourcesDeLEleveNumero relies too.
    for (uint32_t r : PublicsALaDate(ANumeroEleve, ADate))
        if (FXiRessource->GetArticle(r)->Contenu.Genre == AGenre)
            publics.push_back(r);
    return publics;
}

std::vector<uint32_t> TRequetesEleves::ListeTdDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const
{
    return PublicsDuGenreALaDate(ANumeroEleve, TypeGenreRessource::TD, ADate);
}

std::vector<uint32_t> TRequetesEleves::ListeOptionsDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const
{
    return PublicsDuGenreALaDate(ANumeroEleve, TypeGenreRessource::Option, ADate);
}

std::vector<uint32_t> TRequetesEleves::ListeClassesDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const
{
    return PublicsDuGenreALaDate(ANumeroEleve, TypeGenreRessource::Classe, ADate);
}

// The date filters the classes and parts through which the groups are found; the groups themselves
// are not tested against it. Two parts may lead to the same group, hence the final removal of
// duplicates.
std::vector<uint32_t> TRequetesEleves::ListeGroupesDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const
{
    std::vector<uint32_t> groupes;
    for (uint32_t r : PublicsALaDate(ANumeroEleve, ADate)) {
        const std::vector<uint32_t> g = FRequetesClasses->ListeGroupesDeRessourceNumero(r);
        groupes.insert(groupes.end(), g.begin(), g.end());
    }
    return TrierSansDoublon(std::move(groupes));
}

std::vector<uint32_t> TRequetesEleves::ListeRessourcesDeLEleveNumero(uint32_t ANumeroEleve,
                                                                     TypeListeGenreRessource AGenresRessource,
                                                                     TDateTime ADate) const
{
    std::vector<uint32_t> ressources;
    const bool avecGroupes = AGenresRessource.Contient(TypeGenreRessource::Groupe);
    // The genre test decides only whether the class or part itself is listed. Its groups are added
    // even when its own genre was not asked: with Groupe alone, a class is left out but its groups
    // are kept.
    for (uint32_t r : PublicsALaDate(ANumeroEleve, ADate)) {
        if (AGenresRessource.Contient(FXiRessource->GetArticle(r)->Contenu.Genre))
            ressources.push_back(r);
        if (avecGroupes) {
            const std::vector<uint32_t> g = FRequetesClasses->ListeGroupesDeRessourceNumero(r);
            ressources.insert(ressources.end(), g.begin(), g.end());
        }
    }
    return TrierSansDoublon(std::move(ressources));
}

// Common walk of the two student lists of a resource. An unknown resource calls nothing. A student
// found in two components is handed over twice, once with each, so the callers remove duplicates
// themselves.
template <class F>
void TRequetesEleves::ParcourirElevesDeRessource(uint32_t ANumeroRessource, F AAction) const
{
    const TypeRessource* r = LireArticle(FXiRessource, ANumeroRessource);
    if (!r)
        return;
    // For a group the components replace the group's own number, which is then not examined.
    std::vector<uint32_t> examinees{ANumeroRessource};
    if (r->Genre == TypeGenreRessource::Groupe)
        examinees = FRequetesRessources->ListeComposantesDuGroupe(ANumeroRessource);
    for (uint32_t examinee : examinees)
        for (uint32_t eleve : FXiRelationRessourceEleve->NumerosElevesDeRessourceNumero(examinee))
            AAction(eleve, examinee);
}

std::vector<uint32_t> TRequetesEleves::ListeElevesDeRessourceNumero(uint32_t ANumeroRessource, TDateTime ADate) const
{
    std::vector<uint32_t> eleves;
    ParcourirElevesDeRessource(ANumeroRessource, [&](uint32_t AEleve, uint32_t AExaminee) {
        // Presence is asked in the component examined, not in ANumeroRessource: for a group, the
        // walk found the student through the component's relations. One component that suits the
        // date is enough to keep the student.
        if (ADate.Valeur() == 0 || LEleveEstPresentDansLaPromoALaDate(AEleve, AExaminee, ADate))
            eleves.push_back(AEleve);
    });
    return TrierSansDoublon(std::move(eleves));
}

std::vector<uint32_t> TRequetesEleves::ListeElevesDeRessourceNumeroDansLaDomaine(uint32_t ANumeroRessource,
                                                                                 TypeDomaine ADomaine) const
{
    std::vector<uint32_t> eleves;
    // Unlike the list at a date, there is no value of ADomaine that skips the presence test.
    ParcourirElevesDeRessource(ANumeroRessource, [&](uint32_t AEleve, uint32_t AExaminee) {
        if (LEleveEstPresentDansLaPromoDansLeDomaine(AEleve, AExaminee, ADomaine))
            eleves.push_back(AEleve);
    });
    return TrierSansDoublon(std::move(eleves));
}

bool TRequetesEleves::ALaPromotion(uint32_t ANumeroEleve, TDateTime ADate) const
{
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroEleve)) {
        const TypeRelationRessourceEleve* sejour = LireArticle(FXiRelationRessourceEleve, n);
        // A stay in any resource will do, whatever its genre. Without a date, a readable stay is
        // enough; negative dates count as no date here, whereas PublicsALaDate gives that meaning
        // to 0 alone.
        if (sejour && (ADate.Valeur() <= 0 || SejourCouvreLaDate(*sejour, ADate)))
            return true;
    }
    return false;
}

bool TRequetesEleves::AUnGroupe(uint32_t ANumeroEleve, TDateTime ADate) const
{
    // The groups are gathered whatever the date, and the date is applied below to their
    // components. Passing ADate here would limit the groups to those reached through classes and
    // parts occupied on that day.
    const std::vector<uint32_t> groupes = ListeGroupesDeLEleveNumero(ANumeroEleve, TDateTime());
    if (ADate.Valeur() <= 0)
        return !groupes.empty();
    for (uint32_t g : groupes)
        for (uint32_t c : FRequetesRessources->ListeComposantesDuGroupe(g))
            if (LEleveEstPresentDansLaPromoALaDate(ANumeroEleve, c, ADate))
                return true;
    return false;
}

// Walks the name index and keeps its order, so the result must not go through TrierSansDoublon,
// which would put it in order of number. The iterator has to advance before its first read.
template <class F>
std::vector<uint32_t> TRequetesEleves::ElevesSelon(F AQuestion, bool AGarder) const
{
    std::vector<uint32_t> eleves;
    for (auto it = FXiEleve->FIndexParNomPrenomEtDateNaissance->FromStart(); it.Avancer();)
        if (AQuestion(it.FSearch.FNumero) == AGarder)
            eleves.push_back(it.FSearch.FNumero);
    return eleves;
}

std::vector<uint32_t> TRequetesEleves::ListeElevesAvecPromotions(TDateTime ADate) const
{
    return ElevesSelon([&](uint32_t AEleve) { return ALaPromotion(AEleve, ADate); }, true);
}

// Asks the same question as ListeElevesAvecPromotions with the opposite AGarder, so that for one
// date each student of the index falls in exactly one of the two lists. The lists with and without
// groups are paired in the same way.
std::vector<uint32_t> TRequetesEleves::ListeElevesSansPromotions(TDateTime ADate) const
{
    return ElevesSelon([&](uint32_t AEleve) { return ALaPromotion(AEleve, ADate); }, false);
}

std::vector<uint32_t> TRequetesEleves::ListeElevesAvecGroupes(TDateTime ADate) const
{
    return ElevesSelon([&](uint32_t AEleve) { return AUnGroupe(AEleve, ADate); }, true);
}

std::vector<uint32_t> TRequetesEleves::ListeElevesSansGroupes(TDateTime ADate) const
{
    return ElevesSelon([&](uint32_t AEleve) { return AUnGroupe(AEleve, ADate); }, false);
}

std::vector<uint32_t> TRequetesEleves::NumerosRessourcesDEleveNumeroDansLeDomaine(uint32_t ANumero,
                                                                                  TypeDomaine ADomaine) const
{
    std::vector<uint32_t> ressources;
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumero)) {
        const TypeRelationRessourceEleve* sejour = LireArticle(FXiRelationRessourceEleve, n);
        // The stay is first turned into weeks, so a match is by whole week: a stay that begins
        // late in a week meets a domain holding that week, even if the student was absent for its
        // first days.
        if (sejour &&
            SeRencontrent(ConvertirDatesEntreeEtSortieEnDomaine(sejour->DateEntree, sejour->DateSortie), ADomaine))
            ressources.push_back(sejour->NumeroRessource);
    }
    return TrierSansDoublon(std::move(ressources));
}

std::vector<uint32_t> TRequetesEleves::NumerosRessourcesDEleveNumeroALaDate(uint32_t ANumero, TDateTime ADate) const
{
    std::vector<uint32_t> ressources;
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumero)) {
        const TypeRelationRessourceEleve* sejour = LireArticle(FXiRelationRessourceEleve, n);
        // Raw values are compared, unlike in SejourCouvreLaDate: an exit at 100 no longer covers a
        // date at 100.5. A date of 0 does not mean any date here; a stay with a positive entry is
        // then left out.
        if (sejour && (sejour->DateEntree.Valeur() == 0 || sejour->DateEntree.Valeur() <= ADate.Valeur()) &&
            (sejour->DateSortie.Valeur() == 0 || sejour->DateSortie.Valeur() >= ADate.Valeur()))
            ressources.push_back(sejour->NumeroRessource);
    }
    return TrierSansDoublon(std::move(ressources));
}

// Works by whole weeks and stops at the first stay that shares a week with ADomaine. The overload
// with days refines this at both ends of the shared weeks.
bool TRequetesEleves::LEleveEstPresentDansLaPromoDansLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPromo,
                                                               TypeDomaine ADomaine) const
{
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo)) {
        const TypeRelationRessourceEleve* sejour = LireArticle(FXiRelationRessourceEleve, n);
        if (sejour &&
            SeRencontrent(ConvertirDatesEntreeEtSortieEnDomaine(sejour->DateEntree, sejour->DateSortie), ADomaine))
            return true;
    }
    return false;
}

bool TRequetesEleves::LEleveEstPresentDansLaPromoDansLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPromo,
                                                               TypeDomaine ADomaine, uint32_t AJourDeb,
                                                               uint32_t AJourFin) const
{
    const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
    const TDateTime premiere = FParametresTemps->PremiereDate();
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo)) {
        const TypeRelationRessourceEleve* sejour = LireArticle(FXiRelationRessourceEleve, n);
        if (!sejour)
            continue;
        // Each stay gets its own window, since the first and last weeks below are those it shares
        // with ADomaine.
        const TypeDomaine d = ADomaine & ConvertirDatesEntreeEtSortieEnDomaine(sejour->DateEntree, sejour->DateSortie);
        // The first and last week are meaningful only for a set that is not empty.
        if (d.EstVide())
            continue;
        // The window is continuous, from AJourDeb of the first shared week to AJourFin of the
        // last. For shared weeks 10 to 12 and grid days 1 and 3, it opens on day 1 of week 10 and
        // closes on day 3 of week 12; the days between are not filtered. Grid days are converted
        // first, because the date is computed from the other day numbering.
        const TDateTime debut = TJourOV::DateDuJourOVEtDeLaSemaineNumero(
            jours.IJourDansLaGrilleEnIJourOV(int32_t(AJourDeb)), int32_t(d.PremiereSemaine()), premiere);
        const TDateTime fin = TJourOV::DateDuJourOVEtDeLaSemaineNumero(
            jours.IJourDansLaGrilleEnIJourOV(int32_t(AJourFin)), int32_t(d.DerniereSemaine()), premiere);
        // The weeks already meet, so this drops just the stays that begin after the window closes
        // or end before it opens. An entry on the closing day, or an exit on the opening day,
        // still counts as presence.
        if ((sejour->DateEntree.Valeur() == 0 || JourDe(sejour->DateEntree) <= JourDe(fin)) &&
            (sejour->DateSortie.Valeur() == 0 || JourDe(sejour->DateSortie) >= JourDe(debut)))
            return true;
    }
    return false;
}

TypeDomaine TRequetesEleves::DomainePresenceDeLEleveDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo) const
{
    std::vector<uint32_t> sejours =
        FXiRelationRessourceEleve->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo);
    // The last stay is the one with the highest relation number, not the one with the latest
    // dates. Relations that cannot be read are passed over, and earlier stays do not add their
    // weeks to the result.
    std::sort(sejours.begin(), sejours.end());
    for (auto it = sejours.rbegin(); it != sejours.rend(); ++it)
        if (const TypeRelationRessourceEleve* sejour = LireArticle(FXiRelationRessourceEleve, *it))
            return ConvertirDatesEntreeEtSortieEnDomaine(sejour->DateEntree, sejour->DateSortie);
    return DomaineVide;
}

bool TRequetesEleves::LEleveEstPresentDansLaPartitionDuTDALaDate(uint32_t ANumeroEleve, uint32_t ANumeroTD,
                                                                 TDateTime ADate) const
{
    // One part of the partition is enough, and the parts are tried through their own stays.
    for (uint32_t partie : FRequetesClasses->NumerosTDDeLaMemePartition(ANumeroTD))
        if (LEleveEstPresentDansLaPromoALaDate(ANumeroEleve, partie, ADate))
            return true;
    return false;
}

bool TRequetesEleves::LEleveEstPresentDansToutesLesPromosALaDate(uint32_t ANumeroEleve,
                                                                 const std::vector<uint32_t>& ATableauRessources,
                                                                 TDateTime ADate) const
{
    // An empty list of resources gives true, as no resource contradicts the question.
    return std::all_of(ATableauRessources.begin(), ATableauRessources.end(),
                       [&](uint32_t r) { return LEleveEstPresentDansLaPromoALaDate(ANumeroEleve, r, ADate); });
}

bool TRequetesEleves::TousLesElevesSontPresentsDansLaPromoALaDate(const std::vector<uint32_t>& ATableauEleves,
                                                                  uint32_t ANumeroPromo, TDateTime ADate) const
{
    // With no student in the list the answer is true, whereas
    // AuMoinsUnEleveEstPresentDansLaPromoALaDate answers false for the same list.
    return std::all_of(ATableauEleves.begin(), ATableauEleves.end(),
                       [&](uint32_t e) { return LEleveEstPresentDansLaPromoALaDate(e, ANumeroPromo, ADate); });
}

bool TRequetesEleves::AuMoinsUnEleveEstPresentDansLaPromoALaDate(const std::vector<uint32_t>& ATableauEleves,
                                                                 uint32_t ANumeroPromo, TDateTime ADate) const
{
    return std::any_of(ATableauEleves.begin(), ATableauEleves.end(),
                       [&](uint32_t e) { return LEleveEstPresentDansLaPromoALaDate(e, ANumeroPromo, ADate); });
}

bool TRequetesEleves::AuMoinsUnePartieDeLaPromoEstAffecteeAuTableauEleve(const std::vector<uint32_t>& ATableauEleves,
                                                                         uint32_t ANumeroPromo, TDateTime ADate) const
{
    // Only the parts and options of the class are asked: a student whose sole stay is in the class
    // itself does not make this true. A class without parts gives false.
    for (uint32_t partie : FRequetesClasses->ListeTdsOptionsDeClasseNumero(ANumeroPromo))
        if (AuMoinsUnEleveEstPresentDansLaPromoALaDate(ATableauEleves, partie, ADate))
            return true;
    return false;
}

// Stops at the first overlapping pair of stays, searching the second resource student by student.
// NumerosEtudiantsEnCommun, which must find them all, reads that resource once instead.
bool TRequetesEleves::IlYADesEtudiantsEnCommun(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                               uint32_t AExclureNoEleve) const
{
    std::vector<uint32_t> sejours1 = FXiRelationRessourceEleve->NumerosArticlesDeRessourceNumero(ANumeroRessource1);
    std::sort(sejours1.begin(), sejours1.end());
    for (uint32_t n1 : sejours1) {
        const TypeRelationRessourceEleve* s1 = LireArticle(FXiRelationRessourceEleve, n1);
        if (!s1 || s1->NumeroEleve == AExclureNoEleve)
            continue;
        for (uint32_t n2 :
             FXiRelationRessourceEleve->NumerosArticlesDEleveEtRessourceNumero(s1->NumeroEleve, ANumeroRessource2)) {
            const TypeRelationRessourceEleve* s2 = LireArticle(FXiRelationRessourceEleve, n2);
            // Staying in both resources is not enough: a student who left the first before
            // entering the second is not shared.
            if (s2 && SejoursSeChevauchent(*s1, *s2))
                return true;
        }
    }
    return false;
}

std::vector<uint32_t> TRequetesEleves::NumerosEtudiantsEnCommun(uint32_t ANumeroRessource1,
                                                                uint32_t ANumeroRessource2) const
{
    // The stays in the second resource are read once and sorted by student: each stay in the
    // first then finds that student's stays there in the array, instead of one index search of
    // the whole table per student.
    std::vector<std::pair<uint32_t, const TypeRelationRessourceEleve*>> sejours2;
    // The pointers kept here are used until the end of the method, so nothing in between may
    // change the relation table.
    for (uint32_t n2 : FXiRelationRessourceEleve->NumerosArticlesDeRessourceNumero(ANumeroRessource2))
        if (const TypeRelationRessourceEleve* s2 = LireArticle(FXiRelationRessourceEleve, n2))
            sejours2.emplace_back(s2->NumeroEleve, s2);
    std::vector<uint32_t> eleves;
    if (sejours2.empty())
        return eleves;
    // Compares student numbers alone. Sort and search must share this order, otherwise equal_range
    // would not find the right stays.
    const auto parEleve = [](const auto& A, const auto& B) { return A.first < B.first; };
    std::stable_sort(sejours2.begin(), sejours2.end(), parEleve);
    for (uint32_t n1 : FXiRelationRessourceEleve->NumerosArticlesDeRessourceNumero(ANumeroRessource1)) {
        const TypeRelationRessourceEleve* s1 = LireArticle(FXiRelationRessourceEleve, n1);
        if (!s1)
            continue;
        // The pointer in the searched pair is ignored by parEleve; it is there just to give the
        // key the type of the elements. For student numbers 4, 7, 7, 9 and the key 7, the range
        // holds the two middle stays.
        const auto [debut, fin] = std::equal_range(sejours2.begin(), sejours2.end(),
                                                   std::pair{s1->NumeroEleve, s1}, parEleve);
        // A student with two stays in the first resource can be added twice, which the final sort
        // removes.
        if (std::any_of(debut, fin, [&](const auto& ASejour2) { return SejoursSeChevauchent(*s1, *ASejour2.second); }))
            eleves.push_back(s1->NumeroEleve);
    }
    return TrierSansDoublon(std::move(eleves));
}

bool TRequetesEleves::IlYADesAffectationsHorsDate(TDateTime ADateDebut, TDateTime ADateFin) const
{
    // Looks at the stays of all students and resources and ends at the first one outside the span.
    for (auto it = FXiRelationRessourceEleve->Articles(); it.Avancer() && it.FArticle;) {
        const TypeRelationRessourceEleve& sejour = it.FArticle->Contenu;
        // Only stays wholly outside count. For a span from 100 to 200, an exit at 90 or an entry
        // at 210 answers true, but a stay from 90 to 150 does not. A date of 0, in the stay or in
        // the span, disables the comparison it takes part in.
        const bool finitAvant = sejour.DateSortie.Valeur() != 0 && ADateDebut.Valeur() != 0 &&
                                sejour.DateSortie.Valeur() < ADateDebut.Valeur();
        const bool commenceApres = sejour.DateEntree.Valeur() != 0 && ADateFin.Valeur() != 0 &&
                                   sejour.DateEntree.Valeur() > ADateFin.Valeur();
        if (finitAvant || commenceApres)
            return true;
    }
    return false;
}

} // namespace orv

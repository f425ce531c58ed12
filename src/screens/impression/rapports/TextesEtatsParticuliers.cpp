/*
 * Turns courses of the open base into the material of the special-states report: which courses
 * count, who teaches them and the texts describing each one. The free functions run first, one
 * filtering the chosen course numbers and another grouping the courses by teacher. The class then
 * answers text requests for one course at a time, with the period and labels it was built with.
 * Nothing is cached: each call looks the course up again by number, and a number the base no
 * longer holds gives an empty result. Two notions of weeks coexist, the course's own or potential
 * weeks for dates, and always the potential weeks for resources.
 */
#include "screens/impression/rapports/TextesEtatsParticuliers.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "values/temps/MethodesDomaine.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <utility>

namespace orv {

namespace {

using G = TypeGenreAImprimer;
using GR = TypeGenreRessource;

// Number 0 means no course and is never looked up. The pointer leads into the base's own article,
// so it is used at once and not kept.
const TypeCours* CoursDeNumero(const TBaseXiOV& ABase, uint32_t ACours)
{
    const auto* a = ACours != 0 ? ABase.XiCours()->GetArticle(ACours) : nullptr;
    return a ? &a->Contenu : nullptr;
}

// NONPLACE() is a marker and not a position in the grid, so code that turns Place into a day or an
// hour has to pass this test first.
bool EstPlace(const TBaseXiOV& ABase, const TypeCours& ACours)
{
    return ACours.Place != ABase.ParametresTemps()->NONPLACE();
}

// The weeks that place a course in time: a placed course that is not a parent by its weeks,
// another by its potential weeks.
TypeDomaine SemainesDuCours(const TBaseXiOV& ABase, const TypeCours& ACours)
{
    // A parent course is dated by its potential weeks even when it has a place.
    const bool semainesPropres = EstPlace(ABase, ACours) && ACours.ParenteCours != TypeParenteCours::CoursPere;
    return (semainesPropres ? ACours.DomaineCours : ACours.DomainePotentiel) & TypeDomaine(TypeDomaine::Masque);
}

TypeParametresAffichage Champs(const TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie)
{
    return LireChampsLibelleAffichage(ALibelles, ACategorie, TypeGenreAffichage::GA_Liste);
}

// The offset of the day of a place from the first day of the grid's weeks.
int32_t DecalageJour(const TBaseXiOV& ABase, uint32_t APlace)
{
    // Computed on week 1, whose start is the first date, so the difference is a plain count of
    // days: if the first date is a Monday, a place on Thursday gives 3.
    const TDateTime premiere = ABase.ParametresTemps()->PremiereDate();
    const TypeJourOV jour = ABase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(APlace);
    return int32_t(TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, 1, premiere).Valeur() - premiere.Valeur());
}

} // namespace

std::vector<uint32_t> CoursEtatsParticuliers(const TBaseXiOV& ABase, std::vector<uint32_t> ACours,
                                             const TypeDomaine& APeriode)
{
    // Sorting has to come first, since unique only drops neighbouring duplicates. ACours is a
    // copy, so the caller's list keeps its order.
    std::sort(ACours.begin(), ACours.end());
    ACours.erase(std::unique(ACours.begin(), ACours.end()), ACours.end());
    const uint32_t placesSemaine = ABase.ParametresTemps()->PlacesParSemaine();
    std::vector<uint32_t> r;
    for (const uint32_t n : ACours) {
        const TypeCours* c = CoursDeNumero(ABase, n);
        if (!c || (c->Etat != TypeEtatCours::Impose && c->Etat != TypeEtatCours::Pose))
            continue;
        // One week in common with the period is enough to keep the course.
        if ((SemainesDuCours(ABase, *c) & APeriode).EstVide())
            continue;
        // The sum is made in 64 bits so that a very large Place cannot wrap round and pass as a
        // small one. In a week of 100 places, a course of 4 places at place 95 gives 99 and is
        // kept, while at place 96 it gives 100 and is left out.
        if (uint64_t(c->Place) + c->Duree >= placesSemaine)
            continue;
        r.push_back(n);
    }
    return r;
}

// Builds the list in one pass, adding a teacher on first meeting and then completing that entry.
// The name is therefore worked out once per teacher, and the result follows the order of ACours,
// not the alphabet.
std::vector<TEnseignantDesCours> EnseignantsDesCours(const TBaseXiOV& ABase, const std::vector<uint32_t>& ACours,
                                                     const TypeLibellesAffichage& ALibelles)
{
    const TypeParametresAffichage champs = Champs(ALibelles, TypeCategorieRessource::CR_Enseignants);
    std::vector<TEnseignantDesCours> r;
    for (const uint32_t n : ACours) {
        const TypeCours* c = CoursDeNumero(ABase, n);
        if (!c)
            continue;
        for (const uint32_t prof :
             ABase.RequetesCours()->ListeRessourcesDeCoursNumero(n, c->DomainePotentiel, {GR::Professeur})) {
            auto it = std::find_if(r.begin(), r.end(), [prof](const TEnseignantDesCours& E) { return E.Numero == prof; });
            if (it == r.end()) {
                r.push_back({prof, ABase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(prof, champs, QStringLiteral(" ")), {}});
                // push_back may move the elements, so the iterator is taken again before use.
                it = std::prev(r.end());
            }
            // ACours may be unsorted or repeat a number. This test and the sort keep each
            // teacher's courses unique and ascending whatever the input.
            if (std::find(it->Cours.begin(), it->Cours.end(), n) == it->Cours.end()) {
                it->Cours.push_back(n);
                std::sort(it->Cours.begin(), it->Cours.end());
            }
        }
    }
    return r;
}

// A teacher with no course gives false, and a course gone from the base is skipped. The search
// stops at the first course that matches.
bool EnseignantPresentSurPeriode(const TBaseXiOV& ABase, const TEnseignantDesCours& AEnseignant,
                                 const TypeDomaine& APeriode)
{
    return std::any_of(AEnseignant.Cours.begin(), AEnseignant.Cours.end(), [&](uint32_t ACours) {
        const TypeCours* c = CoursDeNumero(ABase, ACours);
        return c && ABase.RequetesCours()->ExisteRessourceDeCoursNumero(ACours, APeriode & c->DomainePotentiel,
                                                                         {GR::Professeur}, AEnseignant.Numero);
    });
}

TTextesEtatsParticuliersBase::TTextesEtatsParticuliersBase(const TBaseXiOV& ABase, const TypeLibellesAffichage& ALibelles,
                                                           TypeDomaine APeriode)
    : FBase(ABase), FLibelles(ALibelles), FPeriode(APeriode)
{
}

TypeDomaine TTextesEtatsParticuliersBase::SemainesCours(uint32_t ACours)
{
    const TypeCours* c = CoursDeNumero(FBase, ACours);
    return c ? SemainesDuCours(FBase, *c) : TypeDomaine();
}

// ASemaines is taken as given: it is not cut down to the course's weeks or to the print period,
// which is left to the caller, as Textes does for the dates.
QStringList TTextesEtatsParticuliersBase::TextesDates(uint32_t ACours, const TypeDomaine& ASemaines, bool AUnCoursParPage)
{
    const TypeCours* c = CoursDeNumero(FBase, ACours);
    if (!c)
        return {};
    const bool place = EstPlace(FBase, *c);
    const int32_t premier = place ? DecalageJour(FBase, c->Place) : 0;
    // The last occupied place is Place + Duree - 1, so 3 places from place 10 end on 12. A
    // duration of 0 counts as 1, otherwise the end would fall before the start. A course running
    // into a later grid day thus ends its dates on that day.
    const int32_t dernier = place ? DecalageJour(FBase, c->Place + std::max<uint32_t>(c->Duree, 1) - 1) : 0;
    const QString motif = AUnCoursParPage ? QStringLiteral("duau dd mmmm yy") : QStringLiteral("duau dd mmm yy");
    const QString jour = place && AUnCoursParPage
                             ? TJourOV::JourToStr(FBase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c->Place),
                                                  true, false, true) + QStringLiteral(", ")
                             : QString();
    QStringList r;
    // One text per run of consecutive weeks, first run first.
    TypeDomaine reste = ASemaines & TypeDomaine(TypeDomaine::Masque);
    while (!reste.EstVide()) {
        uint32_t debut = 0, fin = 0;
        bool continu = false;
        // Weeks 1, 3 and 5 make three runs and three texts, weeks 3 to 6 a single one.
        reste.PremierIntervalle(debut, fin, continu);
        const TypeDomaine run(TypeDomaine::BitsIntervalle(debut, fin));
        r.append(jour + TMethodesDomaineOV::ToStrDateOV(run, premier, dernier, FBase.ParametresTemps()->PremiereDate(), motif));
        // Taking the run out of what remains is what brings the loop to its end.
        reste = TypeDomaine(reste.Masquee() & ~run.Masquee());
    }
    return r;
}

// A genre other than teachers or rooms falls into the last branch, so this is meant for the three
// genres that Textes passes on.
QStringList TTextesEtatsParticuliersBase::Ressources(uint32_t ACours, TypeGenreAImprimer AGenre)
{
    const TypeCours* c = CoursDeNumero(FBase, ACours);
    if (!c)
        return {};
    // The potential weeks serve here even for a placed course, unlike in SemainesCours.
    const TypeDomaine semaines = FPeriode & c->DomainePotentiel;
    const TRequetesCours& requetes = *FBase.RequetesCours();
    const QString sep = QStringLiteral(" ");
    QStringList r;
    if (AGenre == G::TousLesProfesseurs) {
        const TypeParametresAffichage champs = Champs(FLibelles, TypeCategorieRessource::CR_Enseignants);
        for (const uint32_t n : requetes.ListeRessourcesDeCoursNumero(ACours, semaines, {GR::Professeur}))
            r.append(FBase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(n, champs, sep));
    } else if (AGenre == G::Salle) {
        const TypeParametresAffichage champs = Champs(FLibelles, TypeCategorieRessource::CR_Salles);
        for (const uint32_t n : requetes.ListeRessourcesDeCoursNumero(ACours, semaines, {GR::Salle}))
            r.append(FBase.RequetesVisuSalle()->GetNomSalleSelonParametres(n, champs, sep));
    } else {
        // Groups by the groupings' labels, classes, TD groups and options by the promotions'.
        const TypeParametresAffichage groupes = Champs(FLibelles, TypeCategorieRessource::CR_Regroupements);
        const TypeParametresAffichage diplomes = Champs(FLibelles, TypeCategorieRessource::CR_Diplomes);
        // Two separate queries, because the two families use different labels; they also put the
        // groups ahead of the classes, TD groups and options.
        for (const uint32_t n : requetes.ListeRessourcesDeCoursNumero(ACours, semaines, {GR::Groupe}))
            r.append(FBase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(n, groupes, sep));
        for (const uint32_t n : requetes.ListeRessourcesDeCoursNumero(ACours, semaines, {GR::Classe, GR::TD, GR::Option}))
            r.append(FBase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(n, diplomes, sep));
    }
    return r;
}

// An empty list means that there is nothing to print for this genre, which also covers genres not
// handled here.
QStringList TTextesEtatsParticuliersBase::Textes(TypeGenreAImprimer AGenre, uint32_t ACours, bool AUnCoursParPage)
{
    const TypeCours* c = CoursDeNumero(FBase, ACours);
    if (!c)
        return {};
    switch (AGenre) {
    case G::TousLesProfesseurs:
    case G::Diplome:
    case G::Salle:
        return Ressources(ACours, AGenre);
    case G::Matiere:
        if (c->NumeroMatiere == 0)
            return {};
        return {FBase.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
            c->NumeroMatiere, Champs(FLibelles, TypeCategorieRessource::CR_Matieres), QStringLiteral(" "))};
    case G::Date:
        return TextesDates(ACours, SemainesCours(ACours) & FPeriode, AUnCoursParPage);
    case G::Horaire: {
        if (!EstPlace(FBase, *c))
            return {TxtOuDefaut(u"SupConstNon_placé3", QStringLiteral("non placé"))};
        // At least 1, since it divides below.
        const uint32_t parJour = std::max<uint32_t>(FBase.ParametresTemps()->PlacesParJour(), 1);
        // Last occupied place, whose end hour closes the range. With 8 places a day, a course of 2
        // places at place 10 covers 10 and 11, that is positions 2 and 3 of its day: from the
        // start of position 2 to the end of position 3.
        const uint32_t fin = c->Place + std::max<uint32_t>(c->Duree, 1) - 1;
        const TParametresLibelleHeure& libelles = *FBase.LibelleHeure();
        return {TJourOV::JourToStr(FBase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c->Place), true, false, true) +
                QStringLiteral("  ") + libelles.GetLibelleHeure(TypePositionPlage::H_Debut, c->Place % parJour) +
                QStringLiteral("-") + libelles.GetLibelleHeure(TypePositionPlage::H_Fin, fin % parJour)};
    }
    case G::Memo: {
        if (c->NumeroMemo == 0)
            return {};
        const auto* memo = FBase.XiMemoCOurs()->GetArticle(c->NumeroMemo);
        if (!memo)
            return {};
        QString t = memo->Contenu.Texte;
        // The pair \r\n is tried before the single characters, so that such a line end becomes one
        // space and not two.
        t.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral(" "));
        return {t};
    }
    case G::TypeCours: {
        const QString t = FBase.RequetesVisuTypologieCours()->StrTypologieNumero(c->NumeroTypologie, true);
        // An empty label gives no text at all, where a list holding an empty string would count as
        // one.
        return t.isEmpty() ? QStringList{} : QStringList{t};
    }
    default:
        return {};
    }
}

} // namespace orv

/*
 * Turns the call sheet's user actions into changes of absences and calls, without any widget.
 * ChoisirDate fixes the week and the working day, SelectionnerCours then fills the attendance
 * table, and box clicks or a drag (Appuyer, Deplacer, Relacher) write through the services. The
 * table is not edited in place: after each absence change it is rebuilt from the base, so it shows
 * what was really stored. A locked week or consultation mode blocks absence changes, and service
 * errors are caught and reported in one place, Appeler.
 */
#include "screens/appels/tables/ModeleFeuilleAppel.h"

#include "data/acces/ServicesAbsences.h"
#include "data/base/OutilsErreurs.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Monday 1 .. Sunday 7.
TypeJourOV JourOVDeDate(TDateTime ADate)
{
    // DayOfWeek counts from Sunday 1 to Saturday 7: Sunday gives (1 + 5) % 7 + 1 = 7 and Monday (2
    // + 5) % 7 + 1 = 1.
    return TypeJourOV((DayOfWeek(ADate) + 5) % 7 + 1);
}

} // namespace

// The table receives its own EleveVisible function here, so replacing the one in the world later
// does not reach it.
TModeleFeuilleAppel::TModeleFeuilleAppel(TMondeFeuilleAppel& AMonde)
    : FMonde(AMonde), FTable(TContexteFeuilleAppel{AMonde.Base, AMonde.Parametres, AMonde.EleveVisible})
{
}

void TModeleFeuilleAppel::ChoisirDate(TDateTime ADate)
{
    // The time of day is dropped so that the differences below are whole days.
    FDate = TDateTime(std::floor(ADate.Valeur()));
    FJourOV = JourOVDeDate(FDate);
    const double premiere = std::floor(FMonde.Base.ParametresTemps()->PremiereDate().Valeur());
    // Whole weeks between the two dates, whichever comes first.
    const double semaines = std::floor(std::fabs(FDate.Valeur() - premiere) / 7.0);
    FDomaine = TypeDomaine{};
    // Weeks are numbered from 1: a date 15 days after the first has 2 whole weeks behind it and
    // falls in week 3. Beyond week 55 the domain stays empty, and then no course can be selected.
    if (semaines + 1 <= 55)
        FDomaine.Ajouter(uint32_t(semaines) + 1);
    // The former course was chosen for another day, so the selection, any drag and the rows are
    // dropped.
    SelectionnerCours(0);
}

uint32_t TModeleFeuilleAppel::PremierePlaceDuJour() const
{
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const int32_t jours = grille.JoursOuvres().IJourOVEnIJourDansLaGrille(FJourOV, 1);
    // A negative day index is raised to 0 before the cast, which would otherwise make it a huge
    // place. With 20 places a day, grid day 1 starts at place 20.
    return uint32_t(std::max(jours, 0)) * grille.PlacesParJour();
}

// Needs a chosen week. AfficherFeuilleAppel calls it only with a course selected, which
// SelectionnerCours allows only when the domain is not empty.
TypeSemaineEtPlace TModeleFeuilleAppel::PositionDuJour() const
{
    return FMonde.Base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(
        TypeIntervalleDomaineHebdomadaire(FDomaine.PremiereSemaine()), PremierePlaceDuJour());
}

bool TModeleFeuilleAppel::SemaineVerrouillee() const
{
    return !(FDomaine & FMonde.Base.ParametresTemps()->DomaineVerrouillage()).EstVide();
}

bool TModeleFeuilleAppel::Consultation() const
{
    // Asked again at each call, so the mode may change while the sheet is open; without a function
    // the sheet can be edited.
    return FMonde.Consultation && FMonde.Consultation();
}

std::vector<uint32_t> TModeleFeuilleAppel::CoursDuJour(uint32_t ARessource) const
{
    std::vector<std::pair<uint32_t, uint32_t>> parPlace;
    if (ARessource == 0 || FDomaine.EstVide())
        return {};
    const uint32_t debut = PremierePlaceDuJour();
    // Exclusive bound: with 20 places, a day starting at 20 takes the courses whose first place is
    // 20 to 39.
    const uint32_t fin = debut + FMonde.Base.ParametresTemps()->PlacesParJour();
    TXiCours& cours = *FMonde.Base.XiCours();
    for (auto it = cours.Articles(); it.Avancer() && it.FArticle;) {
        const TypeCours& c = it.FArticle->Contenu;
        // Parent courses and courses neither placed nor imposed are left out. The day is judged by
        // the starting place alone, and the course must also take place in the chosen week.
        if (c.ParenteCours == TypeParenteCours::CoursPere ||
            (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose) || c.Place < debut || c.Place >= fin ||
            (c.DomaineCours & FDomaine).EstVide())
            continue;
        // The resource may be of any kind, but it must belong to the course in the chosen week.
        if (FMonde.Base.RequetesCours()->ExisteRessourceDeCoursNumero(it.FSearch.FNumero, FDomaine,
                                                                      TRequetesCours::TousLesGenres(), ARessource))
            parPlace.emplace_back(c.Place, it.FSearch.FNumero);
    }
    // Pairs compare by place first and then by course number, so courses starting together keep a
    // fixed order.
    std::sort(parPlace.begin(), parPlace.end());
    std::vector<uint32_t> r;
    for (const auto& [place, numero] : parPlace)
        r.push_back(numero);
    return r;
}

void TModeleFeuilleAppel::SelectionnerCours(uint32_t ACours)
{
    FNumeroCoursSelec = FDomaine.EstVide() ? 0 : ACours;
    // The drag cells refer to rows of the list about to be replaced.
    ReinitialiserGlissement();
    AfficherFeuilleAppel();
}

void TModeleFeuilleAppel::AfficherFeuilleAppel()
{
    FTable.Initialiser(FNumeroCoursSelec, FNumeroCoursSelec ? PositionDuJour() : TypeSemaineEtPlace{},
                       FAvecNomsDesClasses);
}

void TModeleFeuilleAppel::SetAvecNomsDesClasses(bool AValeur)
{
    if (AValeur == FAvecNomsDesClasses)
        return;
    FAvecNomsDesClasses = AValeur;
    // Without a course there is nothing to rebuild; the option is stored and applies to the next
    // selection.
    if (FNumeroCoursSelec)
        AfficherFeuilleAppel();
}

// A service supplied by the world takes precedence over the one obtained from the base's proxies;
// ServiceAppels follows the same rule.
IPtr<IServiceAbsenceEleve> TModeleFeuilleAppel::ServiceAbsences() const
{
    return FMonde.ServiceAbsences ? FMonde.ServiceAbsences() : DonnerServiceAbsenceEleve(FMonde.Base.ListeProxies());
}

IPtr<IServiceAppel> TModeleFeuilleAppel::ServiceAppels() const
{
    return FMonde.ServiceAppels ? FMonde.ServiceAppels() : DonnerServiceAppel(FMonde.Base.ListeProxies());
}

// Runs one service call and turns any exception into a message for the user. Nothing propagates,
// so callers carry on and reread the base, whether the call succeeded or not.
bool TModeleFeuilleAppel::Appeler(const std::function<void()>& AAppel) const
{
    QString message;
    try {
        AAppel();
        return true;
    } catch (...) {
        message = base::MessageDeException(std::current_exception());
    }
    if (FMonde.Signaler)
        FMonde.Signaler(message);
    return false;
}

bool TModeleFeuilleAppel::CliquerCase(int32_t ALigne, bool ACochee)
{
    // The conditions are checked again at the click, not only when the sheet is displayed.
    if (SemaineVerrouillee() || Consultation() || FNumeroCoursSelec == 0)
        return false;
    const uint32_t eleve = FTable.NumeroDuRang(ALigne + 1);
    if (eleve == 0)
        return false;
    // A reference into the table, so it must be read before AfficherFeuilleAppel replaces the
    // course.
    const TypeCours& cours = FTable.Cours();
    TypeSemaineEtPlace du =
        FMonde.Base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire(FDomaine.PremiereSemaine()), cours.Place);
    TypeSemaineEtPlace au = du;
    // The box stands for the whole course: place 22 with duration 4 covers 22 to 25, both
    // included.
    if (cours.Duree > 1)
        au.Avancer(cours.Duree - 1);
    const bool justifie = FAbsenceCreeJustif;
    Appeler([&] {
        IPtr<IServiceAbsenceEleve> service = ServiceAbsences();
        // Ticking uses the brush's current kind. Unticking passes no kind, only the student and
        // the period.
        if (ACochee)
            service->AjouterPeriode(eleve, du.Semaine, du.Place, au.Semaine, au.Place, justifie);
        else
            service->SupprimerPeriode(eleve, du.Semaine, du.Place, au.Semaine, au.Place);
    });
    ReinitialiserGlissement();
    AfficherFeuilleAppel();
    // True means that the click was acted on, not that the service accepted it; a refusal has been
    // reported through Appeler, and the rebuilt list shows the stored state.
    return true;
}

void TModeleFeuilleAppel::ReinitialiserGlissement()
{
    FDebut = FFin = FPrec = TCelluleFeuilleAppel{};
}

// Columns count from 1, one per place of the day: on a day starting at place 20, column 3 is place
// 22.
TypeSemaineEtPlace TModeleFeuilleAppel::PositionDeColonne(int32_t AColonne) const
{
    TypeSemaineEtPlace p = PositionDuJour();
    if (AColonne > 1)
        p.Avancer(uint32_t(AColonne - 1));
    return p;
}

void TModeleFeuilleAppel::Appuyer(TCelluleFeuilleAppel ACellule)
{
    if (Consultation() || SemaineVerrouillee() || FCreationAbsence)
        return;
    // Pressing outside the rows or the day's places cancels any drag instead of starting one.
    if (ACellule.Colonne <= 0 || ACellule.Ligne <= 0 || ACellule.Ligne > FTable.Count() ||
        ACellule.Colonne > int32_t(FMonde.Base.ParametresTemps()->PlacesParJour())) {
        ReinitialiserGlissement();
        return;
    }
    FDebut = FFin = FPrec = ACellule;
    TypeIntervalSemaineEtPlace place;
    place.Du = place.Au = PositionDeColonne(ACellule.Colonne);
    TypeAffichageIntervalAbsence absence;
    // Pressing on an absence of the brush's kind erases; anywhere else paints.
    if (FTable.TrouverPremiereAbsenceSurInterval(ACellule.Ligne, place, absence))
        FTypeOp = absence.Reglee == FAbsenceCreeJustif ? TypeOpFeuilleAppel::toSuppresion : TypeOpFeuilleAppel::toCreation;
    else
        FTypeOp = TypeOpFeuilleAppel::toCreation;
}

// Only the column is followed: the drag stays on the row where it began.
void TModeleFeuilleAppel::Deplacer(int32_t AColonne)
{
    if (FCreationAbsence || FDebut.Colonne == -1)
        return;
    if (AColonne <= 0 || AColonne == FPrec.Colonne)
        return;
    const int32_t colonne = std::min(AColonne, int32_t(FMonde.Base.ParametresTemps()->PlacesParJour()));
    const int32_t precedente = FPrec.Colonne;
    // The range follows the mouse on both sides of the cell where the drag began.
    if ((precedente < colonne && FFin.Colonne < colonne) || (colonne < precedente && colonne >= FDebut.Colonne))
        FFin.Colonne = colonne;
    else
        FDebut.Colonne = colonne;
    FPrec.Colonne = colonne;
}

void TModeleFeuilleAppel::Relacher()
{
    if (Consultation() || FCreationAbsence)
        return;
    // While the flag is set, Appuyer, Deplacer, Relacher and Quitter do nothing, so an event
    // handled during the service call cannot start a second change. The scope guard clears it on
    // each way out, exceptions included.
    FCreationAbsence = true;
    const auto fin = qScopeGuard([this] { FCreationAbsence = false; });
    // A positive start column means that a drag is under way; releasing without one writes
    // nothing.
    if (FDebut.Colonne > 0 && !SemaineVerrouillee()) {
        const TypeSemaineEtPlace du = PositionDeColonne(FDebut.Colonne);
        TypeSemaineEtPlace au = du;
        if (FFin.Colonne > FDebut.Colonne)
            au.Avancer(uint32_t(FFin.Colonne - FDebut.Colonne));
        // Drag rows already count from 1, so no + 1 is needed here, unlike in CliquerCase.
        const uint32_t eleve = FTable.NumeroDuRang(FDebut.Ligne);
        const TypeOpFeuilleAppel op = FTypeOp;
        const bool justifie = FAbsenceCreeJustif;
        if (eleve != 0)
            Appeler([&] {
                IPtr<IServiceAbsenceEleve> service = ServiceAbsences();
                if (op == TypeOpFeuilleAppel::toSuppresion)
                    service->SupprimerPeriode(eleve, du.Semaine, du.Place, au.Semaine, au.Place);
                else
                    service->AjouterPeriode(eleve, du.Semaine, du.Place, au.Semaine, au.Place, justifie);
            });
        // Cleared before the rebuild, so DansGlissement no longer marks cells when the new rows
        // are shown.
        ReinitialiserGlissement();
        AfficherFeuilleAppel();
        return;
    }
    ReinitialiserGlissement();
}

// Leaving ends the drag as a release does, so the range covered so far is written.
void TModeleFeuilleAppel::Quitter()
{
    if (!FCreationAbsence)
        Relacher();
}

bool TModeleFeuilleAppel::DansGlissement(int32_t AColonne, int32_t ALigne) const
{
    // Both ends are included, so a press without any move marks its single cell.
    return FDebut.Colonne > 0 && ALigne == FDebut.Ligne && AColonne >= FDebut.Colonne && AColonne <= FFin.Colonne;
}

int TModeleFeuilleAppel::Curseur() const
{
    // The lock comes before the brush, since no absence can be painted in a locked week.
    if (SemaineVerrouillee())
        return CurseurSemaineVerrouillee;
    return FAbsenceCreeJustif ? CurseurPinceauJustifie : CurseurPinceauInjustifie;
}

bool TModeleFeuilleAppel::AppelFait() const
{
    if (FTable.NumeroCours() == 0)
        return false;
    // The call is recorded per course and week, so the same course in another week has its own.
    return FMonde.Base.XiAppel()->NumeroArticleDeCoursEtSemaine(FTable.NumeroCours(), FTable.Jour().Semaine) != 0;
}

bool TModeleFeuilleAppel::CocherAppelTermine(bool ACoche)
{
    // Nothing can change here, so the answer is the box's state before the click: ticking gives
    // false and unticking gives true.
    if (SemaineVerrouillee() || FTable.NumeroCours() == 0)
        return !ACoche;
    const uint32_t appel =
        FMonde.Base.XiAppel()->NumeroArticleDeCoursEtSemaine(FTable.NumeroCours(), FTable.Jour().Semaine);
    // Creates only when no call exists and deletes only when one does, so repeating the same state
    // writes nothing.
    if (ACoche && appel == 0) {
        TypeAppel nouveau;
        nouveau.NumeroCours = FTable.NumeroCours();
        nouveau.Semaine = FTable.Jour().Semaine;
        Appeler([&] {
            uint32_t cree = 0;
            ServiceAppels()->CreerSurModele(nouveau, cree);
        });
    } else if (!ACoche && appel != 0) {
        Appeler([&] { ServiceAppels()->Supprimer(appel); });
    }
    // Read back from the base, so after a failed service call the box returns to the stored state.
    return AppelFait();
}

// A student absent both ways counts once, as unjustified. With unjustified 4 and 7 and justified 7
// and 9, only 9 is added, giving 3 absent of whom 2 unjustified.
QString TModeleFeuilleAppel::TexteEtudiantsAbsents() const
{
    const std::vector<uint32_t> injustifies = FTable.ElevesAbsentsCoursNonJustif();
    size_t justifiesSeulement = 0;
    for (uint32_t e : FTable.ElevesAbsentsCoursJustif())
        if (!std::binary_search(injustifies.begin(), injustifies.end(), e))
            ++justifiesSeulement;
    return TexteEtudiantsAbsents(injustifies.size(), justifiesSeulement);
}

QString TModeleFeuilleAppel::TexteEtudiantsAbsents(size_t AInjustifies, size_t AJustifiesSeulement)
{
    const size_t total = AInjustifies + AJustifiesSeulement;
    if (total == 0)
        return TxtOuDefaut(u"EcrFeuilleAppelAucunAbsent", QStringLiteral("Aucun étudiant absent"));
    // Only the plural text has a %1 to fill, so arg applies to that branch alone. One unjustified
    // absence gives "1 étudiant absent (1 injustifié)" with the default texts.
    QString texte = total == 1
                        ? TxtOuDefaut(u"EcrFeuilleAppelUnAbsent", QStringLiteral("1 étudiant absent"))
                        : TxtOuDefaut(u"EcrFeuilleAppelAbsents", QStringLiteral("%1 étudiants absents")).arg(total);
    if (AInjustifies == 0)
        texte += u' ' + TxtOuDefaut(u"EcrFeuilleAppelAucunInjustifie", QStringLiteral("(aucun injustifié)"));
    else if (AInjustifies == 1)
        texte += u' ' + TxtOuDefaut(u"EcrFeuilleAppelUnInjustifie", QStringLiteral("(1 injustifié)"));
    else
        texte += u' ' + TxtOuDefaut(u"EcrFeuilleAppelInjustifies", QStringLiteral("(%1 injustifiées)")).arg(AInjustifies);
    return texte;
}

} // namespace orv

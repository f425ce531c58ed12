// The texts and matrices around a timetable grid: slot headings, holidays, title, the members of
// a group, the availability matrix and, for the occupation printout, the courses per place.

#include "printing/grillesimprimees/RessourcesGrilles.h"

#include "printing/grillesimprimees/CalendrierGrilles.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"

#include "business/feries/JoursFeries.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/communs/DisponibilitesImp.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/TableauIndices.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"
#include "data/xi/XiCourant.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

// In these layouts a slot is a grid day and its weeks come from the grid itself. In the two others
// the slot is a week number or a day of the month, so slot numbers must not be passed from one
// layout to another.
bool EstGrilleDeJours(TypeGrille AGrille)
{
    return AGrille == TypeGrille::impUneGrillePourPeriode || AGrille == TypeGrille::impUneGrilleParOZMDifferent ||
           AGrille == TypeGrille::impUneGrilleParSemaine;
}

// Null when the options are not timetable options; callers test the result before they read a
// timetable-only field.
const TOptionsImprimableEmploi* OptionsEmploi(const TOptionsImprimableGrille& AOptions)
{
    return dynamic_cast<const TOptionsImprimableEmploi*>(&AOptions);
}

// The offset of a week-day from the first day of the school week.
int32_t DecalageJour(TBaseXiOV& ABase, TypeJourOV AJour)
{
    // The 7 added before the modulo keeps the result within 0 to 6 when the day's value is below
    // the first day's: value 1 with a first day of value 3 gives (1 - 3 + 7) % 7 = 5.
    const TypeJourOV premier = TJourOV::JourOVDuJourDeDate(ABase.ParametresTemps()->PremiereDate());
    return (int32_t(AJour) - int32_t(premier) + 7) % 7;
}

// The resources whose unavailabilities a grid draws: a group's members (expanded), a part's or
// an option's class, any other resource itself.
void AjouterRessourcesDisponibilite(TBaseXiOV& ABase, uint32_t ARessource, std::set<uint32_t>& AResultat,
                                    std::set<uint32_t>& AGroupesVus)
{
    // An unknown number adds nothing, so a group with a missing member still yields its other
    // members.
    TypeRessource r;
    if (!ABase.XiRessource()->TryGet(ARessource, r))
        return;
    switch (r.Genre) {
    case TypeGenreRessource::Groupe: {
        // Each group is expanded once. This ends the recursion when groups contain one another,
        // and saves work when a subgroup is reached by two paths.
        if (!AGroupesVus.insert(ARessource).second)
            return;
        // The members are gathered first and expanded after the walk. The callback reads the
        // table's current record, which the lookups of the recursive call could move in the middle
        // of the walk.
        std::vector<uint32_t> membres;
        TRelationRessources::ParcourirMembresDuGroupe(ABase,
            ARessource,
            [&](void*) {
                membres.push_back(ABase.XiRessource()->_Courant()->Numero());
                return false;
            },
            nullptr);
        for (const uint32_t m : membres)
            AjouterRessourcesDisponibilite(ABase, m, AResultat, AGroupesVus);
        break;
    }
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: {
        // A part or an option is replaced by its class; 0 means that no class was found, and
        // nothing is added.
        const uint32_t classe = TRelationRessources::NumeroClasseDeRessource(ABase, ARessource);
        if (classe != 0)
            AResultat.insert(classe);
        break;
    }
    default: AResultat.insert(ARessource); break;
    }
}

} // namespace

// Translates a slot into the weeks it covers and the day from which its cells are counted; both
// matrix builders place their cells with it. False means that the slot covers no week or that
// there is no current grid; the caller then skips the slot and must not use the outputs.
bool TRessourcesGrilles::SemainesEtJourDeTranche(const TOptionsImprimableGrille& AOptions, TypeTrancheImp ATranche,
                                                 TypeDomaine& ADomaine, int32_t& AJourBase) const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    if (!g)
        return false;
    switch (Layout(AOptions)) {
    case TypeGrille::impUneLigneParSemaine:
        // The slot is itself the week number. The base day stays 0 because the cells along the
        // line supply the day, through ACoordsUtiles.Jour.
        ADomaine = DomaineDeSemaine(uint32_t(ATranche));
        AJourBase = 0;
        break;
    case TypeGrille::impUneGrilleParMois: {
        TDateTime date;
        // Emptied first, so that both ways out without a week, no such day in the month or no
        // school week for the date, end in a false result.
        ADomaine = DomaineVide;
        AJourBase = 0;
        if (!DateDuJourDuMois(Base(), g->MoisRessourceGrille, ATranche, date))
            break;
        const int32_t semaine = SemaineScolaire(Base(), date);
        if (semaine > 0)
            ADomaine = DomaineDeSemaine(uint32_t(semaine));
        AJourBase = JourGrilleDuJourOV(Base(), TJourOV::JourOVDuJourDeDate(date));
        break;
    }
    default:
        // The slot is the grid day, and all the weeks of the grid share it.
        ADomaine = g->DomaineRessourceGrille;
        AJourBase = ATranche;
        break;
    }
    return !ADomaine.EstVide();
}

// Gives the holiday label for a slot, or an empty text. AJourDansGrille counts only when each line
// is a week, since the slot then names the week and not the day; the other layouts find the date
// from the slot alone.
QString TRessourcesGrilles::TexteJourFerie(TypeTrancheImp ATranche, int32_t AJourDansGrille,
                                           const TOptionsImprimableGrille& AOptionsGrille) const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    if (!g)
        return {};
    TBaseXiOV& base = Base();
    bool ferie = false;
    switch (Layout(AOptionsGrille)) {
    case TypeGrille::impUneLigneParSemaine:
        ferie = EstJourFerie(base, DateDuJourGrille(base, AJourDansGrille, ATranche));
        break;
    case TypeGrille::impUneGrilleParMois: {
        TDateTime date;
        ferie = DateDuJourDuMois(base, g->MoisRessourceGrille, ATranche, date) && EstJourFerie(base, date);
        break;
    }
    default: {
        // A day column is a holiday only if the day is one in every week of the grid: over weeks
        // 10 and 11, a holiday in week 10 alone gives no label. The test for no weeks is needed
        // because all_of answers true on an empty range.
        const std::vector<uint32_t> semaines = g->DomaineRessourceGrille.EnTableau();
        ferie = !semaines.empty() && std::all_of(semaines.begin(), semaines.end(), [&](uint32_t s) {
            return EstJourFerie(base, DateDuJourGrille(base, ATranche, int32_t(s)));
        });
        break;
    }
    }
    return ferie ? Txt_(u"SupGrilleFerie") : QString();
}

// Builds a one-line heading. Day columns and days of the month are written here; a line that
// stands for a week takes its text from TextesTranche. Empty when there is no current grid.
QString TRessourcesGrilles::TexteTranche(TypeTrancheImp ATranche, bool ANomLong,
                                         const TOptionsImprimableGrille& AOptions) const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    if (!g)
        return {};
    TBaseXiOV& base = Base();
    const TParametresTemps& temps = *base.ParametresTemps();
    const TypeGrille layout = Layout(AOptions);
    if (EstGrilleDeJours(layout)) {
        const TypeJourOV jour = JourOVDuJourGrille(base, ATranche);
        QString texte = TJourOV::JourToStr(jour, ANomLong, false, true);
        // A date makes sense only when the column stands for a single day, so it is added for
        // one-week grids alone. The same offset is given as start and end to limit the text to
        // that day.
        if (g->DomaineRessourceGrille.NombreSemaines() == 1) {
            const int32_t decalage = DecalageJour(base, jour);
            texte += QLatin1Char(' ') + TMethodesDomaineOV::ToStrDateOV(g->DomaineRessourceGrille, decalage, decalage,
                                                                        temps.PremiereDate(), QStringLiteral("tiret dd mm"));
        }
        return texte;
    }
    if (layout == TypeGrille::impUneLigneParSemaine) {
        // Only the first line is kept. When the options give no week label, that line is the
        // duration of the placed courses, if there is one.
        const QStringList lignes = TextesTranche(ATranche, ANomLong, AOptions, false);
        return lignes.isEmpty() ? QString() : lignes.front();
    }
    if (layout == TypeGrille::impUneGrilleParMois) {
        // The day number always appears; the long form puts the short day name before it when the
        // month has such a date.
        QString texte = QString::number(ATranche);
        TDateTime date;
        if (ANomLong && DateDuJourDuMois(base, g->MoisRessourceGrille, ATranche, date))
            texte = TJourOV::JourToStr(TJourOV::JourOVDuJourDeDate(date), false, false, true) + QLatin1Char(' ') + texte;
        return texte;
    }
    return {};
}

// Builds the heading lines of a week slot: the week label, then the duration of the placed
// courses. Any other case is handed to TexteTranche, which calls back only with a current grid and
// the one-line-per-week layout, so the two methods cannot call each other endlessly.
QStringList TRessourcesGrilles::TextesTranche(TypeTrancheImp ATranche, bool ANomLong,
                                              const TOptionsImprimableGrille& AOptions, bool ATest) const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    if (!g || Layout(AOptions) != TypeGrille::impUneLigneParSemaine)
        return {TexteTranche(ATranche, ANomLong, AOptions)};
    const TOptionsImprimableEmploi* options = OptionsEmploi(AOptions);
    TBaseXiOV& base = Base();
    const TParametresTemps& temps = *base.ParametresTemps();
    QStringList lignes;
    QString premiere;
    // The week number takes precedence over the dates. With neither a number nor dates to show,
    // premiere stays empty and no label line is added.
    if (options && options->AvecLibelleSemaineEnNumero) {
        premiere = Txt_(u"SupConstImpressionInitialeSemaine") + QLatin1Char(' ') +
                   TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(ATranche), temps.PremiereDate(),
                                                              options->AvecSemainesCalendaires);
    } else if (!AOptions.DatesJourParJour && !AOptions.RenduGrille.JoursUtiles.empty()) {
        const TypeDomaine semaine = DomaineDeSemaine(uint32_t(ATranche));
        const QString format = ANomLong ? QStringLiteral("dd mmm") : QStringLiteral("dd mm");
        // The useful days are not assumed to be sorted, so both ends are searched for. The list
        // was found non-empty above, without which reading the two iterators would be invalid.
        const auto [mini, maxi] =
            std::minmax_element(AOptions.RenduGrille.JoursUtiles.begin(), AOptions.RenduGrille.JoursUtiles.end());
        const int32_t debut = DecalageJour(base, JourOVDuJourGrille(base, int32_t(*mini)));
        const int32_t fin = DecalageJour(base, JourOVDuJourGrille(base, int32_t(*maxi)));
        premiere = TMethodesDomaineOV::ToStrDatePremiereSemaineOV(semaine, debut, temps.PremiereDate(), format);
        // With a single useful day both offsets are equal and one date is enough. Offsets 0 and 4
        // give the two dates joined by a dash.
        if (fin != debut)
            premiere += QStringLiteral(" - ") +
                        TMethodesDomaineOV::ToStrDatePremiereSemaineOV(semaine, fin, temps.PremiereDate(), format);
    }
    if (!premiere.isEmpty())
        lignes.append(premiere);
    if (options && options->AvecDureeCoursPlaces) {
        // In test mode a fixed sample text stands in for the duration, and no course is queried.
        // The line is then present even for a week without courses.
        if (ATest) {
            lignes.append(QStringLiteral("99h99"));
        } else {
            EnsembleCardinal ressources;
            for (const uint32_t u : g->RessourcesUtiles)
                ressources.Ajouter(u);
            // One duration for the useful resources taken together, limited to this week and to
            // the hours that the grid shows.
            const uint32_t duree = base.RequetesRessourcesCours()->DureeCoursPlacesDeRessourceDansDomaineEtHoraires(
                ressources, DomaineDeSemaine(uint32_t(ATranche)), AOptions.RenduGrille.HeureDebut,
                AOptions.RenduGrille.HeureFin);
            QString texte;
            // A zero duration leaves the text empty and adds no line, so the number of lines can
            // differ from one week to the next.
            if (duree != 0 && base.RequetesVisuParametresTemps())
                base.RequetesVisuParametresTemps()->DureeEnChaine(2 * duree, texte, QString());
            texte = texte.trimmed();
            if (!texte.isEmpty())
                lignes.append(texte);
        }
    }
    return lignes;
}

QString TRessourcesGrilles::StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions,
                                                   TypeLongueurLibelle ALongueur,
                                                   bool AAvecLimiteDomaineDiscontinu) const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    const TOptionsImprimableEmploi* options = OptionsEmploi(AOptions);
    if (!g || !options)
        return {};
    // Puts the resource cursor back on leaving, whatever the tag replacement reads to write names.
    const TGardeCurseur garde(Base().XiRessource()->_Courant());
    const std::vector<uint32_t>& jours = AOptions.RenduGrille.JoursUtiles;
    // Without useful days both bounds are 0, as min_element and max_element would return an end
    // iterator that must not be read.
    const int32_t premier = jours.empty() ? 0 : int32_t(*std::min_element(jours.begin(), jours.end()));
    const int32_t dernier = jours.empty() ? 0 : int32_t(*std::max_element(jours.begin(), jours.end()));
    // Replacing the tags parses the template into the title's own tag list first.
    auto& titre = const_cast<TOptionsTitre&>(options->OptionsTitre);
    return titre.RemplacerBalises(Base(), g->NumeroRessourceGrille, g->DomaineRessourceGrille, g->MoisRessourceGrille, premier,
                                  dernier, ALongueur, AAvecLimiteDomaineDiscontinu, options->AvecSemainesCalendaires);
}

QString TRessourcesGrilles::GetTextesComposantesRegroupementCourant() const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    TBaseXiOV& base = Base();
    TypeRessource r;
    // The student test must come before the lookup: a student grid holds a student number, which
    // could match the number of an unrelated resource.
    if (!g || g->GenreRessourceGrille == TypeGenreRessourceGrilleImp::EleveImp ||
        !base.XiRessource()->TryGet(g->NumeroRessourceGrille, r) || r.Genre != TypeGenreRessource::Groupe)
        return {};
    QStringList noms;
    TRelationRessources::ParcourirMembresDuGroupe(base,
        g->NumeroRessourceGrille,
        [&](void*) {
            noms.append(base.XiRessource()->_Courant()->Contenu.Nom);
            return false;
        },
        nullptr);
    return noms.join(QStringLiteral(", "));
}

// Appends to the caller's list without clearing it, and adds nothing when there is no current
// grid.
void TRessourcesGrilles::GetTextesPeriodesCalendrierCourant(QStringList& ATextesPeriodes) const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    if (!g)
        return;
    TBaseXiOV& base = Base();
    const TParametresTemps& temps = *base.ParametresTemps();
    const TDateTime premiere = temps.PremiereDate();
    const TypeJourOV jourPremiere = TJourOV::JourOVDuJourDeDate(premiere);
    auto decalage = [jourPremiere](TypeJourOV AJour) { return (int32_t(AJour) - int32_t(jourPremiere) + 7) % 7; };
    // The dates of each period run from the first to the last working day of the week, as offsets
    // from the weekday of the first date.
    const int32_t debut = decalage(temps.JoursOuvres().RecupererLePremierJourOuvre());
    const int32_t fin = decalage(temps.JoursOuvres().RecupererLeDernierJourOuvre());
    std::set<uint32_t> calendriersVus;
    auto ajouter = [&](uint32_t ARessource) {
        TypeRessource r;
        TypeCalendrier calendrier;
        // The order of the tests matters: a calendar is marked as seen only once a class, part or
        // option with a calendar has been found. If two resources of a student share calendar 3,
        // the first prints its periods and the second adds nothing.
        if (!base.XiRessource()->TryGet(ARessource, r) ||
            (r.Genre != TypeGenreRessource::Classe && r.Genre != TypeGenreRessource::TD &&
             r.Genre != TypeGenreRessource::Option) ||
            r.NumeroCalendrier == 0 || !calendriersVus.insert(r.NumeroCalendrier).second ||
            !base.XiCalendrier()->TryGet(r.NumeroCalendrier, calendrier))
            return;
        // Names and week sets are matched by index, so LibPeriodes must hold at least as many
        // entries as Calendrier.
        for (size_t p = 0; p < calendrier.Calendrier.size(); ++p)
            ATextesPeriodes.append(calendrier.LibPeriodes[p] + QStringLiteral(" : ") +
                                   TMethodesDomaineOV::ToStrDateOV(calendrier.Calendrier[p], debut, fin, premiere,
                                                                   QStringLiteral("au dd mmm yy")));
    };
    if (g->GenreRessourceGrille == TypeGenreRessourceGrilleImp::EleveImp) {
        for (const uint32_t r : g->RessourcesUtiles)
            ajouter(r);
    } else {
        ajouter(g->NumeroRessourceGrille);
    }
}

// Finds the resources whose constraints apply to the grid, then marks each cell from its weeks and
// its place in the week. The matrix must have the dimensions of ACoordsUtiles, as both are walked
// with the same indices.
void TRessourcesGrilles::MarquerIndisponibilites(const TOptionsImprimableGrille& AOptions,
                                                 const TCoordsUtilesGrille& ACoordsUtiles,
                                                 TMatriceDisponibilites& AMatrice) const
{
    const TypeDisponibilitesImp dispos = AOptions.RenduGrille.Disponibilites;
    const TypeRessourceGrilleImp* g = GrilleCourante();
    if (!g || (!ContientImp(dispos, impIndisponibilite) && !ContientImp(dispos, impVoeu)))
        return;
    TBaseXiOV& base = Base();
    std::set<uint32_t> ressources, groupesVus;
    {
        // The guard covers only the search for resources, which moves the cursor; the cursor is
        // back in place before the cells are marked.
        const TGardeCurseur garde(base.XiRessource()->_Courant());
        // A student's grid draws those of every resource it belongs to in the grid's weeks.
        const TypeDomaine semaines = g->MoisRessourceGrille != 0
                                         ? TMethodesDomaine::SemainesDuMois(g->MoisRessourceGrille,
                                                                            base.ParametresTemps()->PremiereDate())
                                         : g->DomaineRessourceGrille;
        const std::vector<uint32_t> depart =
            g->GenreRessourceGrille == TypeGenreRessourceGrilleImp::EleveImp
                ? base.RequetesEleves()->NumerosRessourcesDEleveNumeroDansLeDomaine(g->NumeroRessourceGrille, semaines)
                : std::vector<uint32_t>{g->NumeroRessourceGrille};
        for (const uint32_t r : depart)
            AjouterRessourcesDisponibilite(base, r, ressources, groupesVus);
    }
    // Filled from a set, so a class reached through two of its parts, or a resource found in two
    // groups, is entered once.
    TTableauIndices table(16);
    for (const uint32_t r : ressources)
        table.AjouterUnIndice(r);
    const uint32_t placesParJour = base.ParametresTemps()->PlacesParJour();
    const TypeArrayTranchesImp& tranches = ACoordsUtiles.TranchesUtiles();
    // The matrix is addressed by the slot's position i, while tranches[i] gives its meaning. The
    // two differ as soon as the useful slots do not start at 0 or leave gaps.
    for (size_t i = 0; i < tranches.size(); ++i) {
        TypeDomaine semaines;
        int32_t jourBase = 0;
        if (!SemainesEtJourDeTranche(AOptions, tranches[i], semaines, jourBase))
            continue;
        for (int32_t h = 0; h < ACoordsUtiles.NbHoraires(); ++h) {
            const int32_t jour = ACoordsUtiles.Jour(jourBase, h);
            // Places are numbered through the whole week: with 10 places a day, place 3 of day 2
            // is 2 * 10 + 3 = 23.
            const uint32_t place = uint32_t(jour) * placesParJour + ACoordsUtiles.PlaceDansJour(h);
            // The cast gives null for a missing cell or one of another type, which is then left
            // alone.
            if (auto* cellule = dynamic_cast<TDisponibilitesImp*>(AMatrice.GetDispos(int32_t(i), h)))
                MarquerDisponibilitesPlace(AOptions, table, *cellule, semaines, place);
        }
    }
}

Possede<TMatriceDisponibilites> TRessourcesGrilles::GetMatriceDisponibilites(const TOptionsImprimableGrille& AOptions,
                                                                             const TCoordsUtilesGrille& ACoordsUtiles)
{
    // No matrix at all when nothing is to be shown, so callers must accept null. If only
    // occupation is asked for, a matrix is still returned here, with nothing marked by
    // MarquerIndisponibilites.
    if (AOptions.RenduGrille.Disponibilites == 0)
        return nullptr;
    auto matrice = FairePossede<TMatriceDisponibilitesOV>(ACoordsUtiles.NbTranchesUtiles(), ACoordsUtiles.NbHoraires());
    MarquerIndisponibilites(AOptions, ACoordsUtiles, *matrice);
    return matrice;
}

Possede<TMatriceDisponibilites> TRessourcesGrillesDisponibilites::GetMatriceDisponibilites(
    const TOptionsImprimableGrille& AOptions, const TCoordsUtilesGrille& ACoordsUtiles)
{
    if (AOptions.RenduGrille.Disponibilites == 0)
        return nullptr;
    // The cells must be of the occupation kind, as the cast further down finds nowhere to write
    // the count in any other.
    auto matrice =
        FairePossede<TMatriceDisponibilitesOccupationOV>(ACoordsUtiles.NbTranchesUtiles(), ACoordsUtiles.NbHoraires());
    MarquerIndisponibilites(AOptions, ACoordsUtiles, *matrice);
    const TypeRessourceGrilleImp* g = GrilleCourante();
    // Without occupation to show, the matrix goes back with its unavailabilities and wishes alone.
    if (!g || !ContientImp(AOptions.RenduGrille.Disponibilites, impOccupation))
        return matrice;
    TBaseXiOV& base = Base();
    // The lookups below move the resource cursor; the guard puts it back on every way out.
    const TGardeCurseur garde(base.XiRessource()->_Courant());
    const uint32_t placesParJour = base.ParametresTemps()->PlacesParJour();
    const TypeArrayTranchesImp& tranches = ACoordsUtiles.TranchesUtiles();
    for (const uint32_t utile : g->RessourcesUtiles) {
        TypeRessource r;
        if (!base.XiRessource()->TryGet(utile, r))
            continue;
        const bool salle = r.Genre == TypeGenreRessource::Salle;
        for (size_t i = 0; i < tranches.size(); ++i) {
            TypeDomaine semaines;
            int32_t jourBase = 0;
            if (!SemainesEtJourDeTranche(AOptions, tranches[i], semaines, jourBase))
                continue;
            // The placed courses of the resource over the slot's weeks, each once.
            std::vector<TypeCours> cours;
            // Keeps a course listed more than once from being counted twice in a cell.
            std::set<uint32_t> vus;
            for (const uint32_t n :
                 ListerCoursDeRessourceSurDomaine(base, utile, false, false, false, 0, true, semaines)) {
                TypeCours c;
                // Only courses with a place are kept, imposed or placed, since the count below
                // relies on Place. Parent courses are left out.
                if (vus.insert(n).second && base.XiCours()->TryGet(n, c) &&
                    (c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose) &&
                    c.ParenteCours != TypeParenteCours::CoursPere)
                    cours.push_back(c);
            }
            for (int32_t h = 0; h < ACoordsUtiles.NbHoraires(); ++h) {
                const uint32_t place = uint32_t(ACoordsUtiles.Jour(jourBase, h)) * placesParJour +
                                       ACoordsUtiles.PlaceDansJour(h);
                // The end is excluded: a course at place 20 with duration 2 occupies 20 and 21,
                // not 22.
                const auto nombre = std::count_if(cours.begin(), cours.end(), [place](const TypeCours& c) {
                    return place >= c.Place && place < c.Place + c.Duree;
                });
                if (nombre == 0)
                    continue;
                if (auto* cellule = dynamic_cast<TDisponibilitesOccupationImp*>(matrice->GetDispos(int32_t(i), h))) {
                    // Three courses at the same place give 3 for a room and 1 for any other
                    // resource. The complex mark depends on the number of rooms that the resource
                    // stands for, not on the number of courses.
                    cellule->FOccupation = salle ? int32_t(nombre) : 1;
                    cellule->FOccupationComplexe = salle && r.NombreSalles > 1;
                }
            }
        }
    }
    return matrice;
}

} // namespace orv

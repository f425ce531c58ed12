/*
 * Holds a user's settings for one base and tracks whether they have changed. The constructor takes
 * its defaults from the base; after that, setters write through common helpers, and some also
 * publish a notification or signal the holders of copies. The modified state is spread over the
 * object's own flag, the flags of its sub-structures and a set of property trees, which
 * SontModifies gathers and SetSontModifies clears. Working days, locked weeks and the use of sites
 * are read from the base at the time of each call, so several accessors adjust a value to what the
 * base says then.
 */
#include "users/parametres/ParametresUtilisateur.h"

#include "business/textes/RequetesCoursTextes.h"
#include "core/trace/Publisher.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "users/parametres/ChoixLangue.h"
#include "users/parametres/StockageLibellesEtChampsTri.h"

namespace orv {

namespace {

using GA = TypeGenreAffichage;
using CARL = TypeParametreCoursAAfficherRessourceLiee;
using TDOpt = TypeParametreCreationAutoTDOpt;

// SetPonderationCalculateur indexes this table by TypeGenrePonderationCalculateur, so the order of
// the values is tied to that enumeration.
const TypePonderationsCalculateur PonderationsParDefaut{{10, 30, -10, -10, 50, 0, 15, 50, -10}};

// Indexed by TypeGenreOccupation: the first three kinds show a duration and the fourth a rate.
const TypeParametreTableGenreAffichageOccup GenresAffichageOccupParDefaut = {
    TypeAffichageOccupation::AOccup_Duree, TypeAffichageOccupation::AOccup_Duree,
    TypeAffichageOccupation::AOccup_Duree, TypeAffichageOccupation::AOccup_Taux};

// A view "X alone": true when none of the members is in the set; writing true takes the member
// AMembre away, false puts it back.
bool AucunDe(const TypeParametresCoursAAfficherRessourceLiee& AEnsemble, std::initializer_list<CARL> AMembres)
{
    // One member found is enough to answer false; with an empty list of members the answer is
    // true.
    for (CARL m : AMembres)
        if (AEnsemble.Contient(m))
            return false;
    return true;
}

void Basculer(TypeParametresCoursAAfficherRessourceLiee& AEnsemble, CARL AMembre, bool ASeul)
{
    // The flag says "alone" while the set lists what is shown along with the resource, hence the
    // inversion.
    if (ASeul)
        AEnsemble.Exclure(AMembre);
    else
        AEnsemble.Inclure(AMembre);
}

} // namespace

// The typology and the weighting are dereferenced in the initialiser list, so the base must
// already have both when this object is built.
TParametresUtilisateur::TParametresUtilisateur(TBaseXiOV& ABase)
    : FBase(ABase), CreationCours(*ABase.XiTypologieCours(), *ABase.XiPonderation())
{
    // PremierJourOuvre and DernierJourOuvre go through FBase, which the initialiser list has
    // already set.
    FPremierJourPlanning = PremierJourOuvre();
    FDernierJourPlanning = DernierJourOuvre();
    FApportParDefautProfesseur = ABase.ParametresStatutProfesseur()->AncienApportParDefautProfesseur();
    FPonderationsCalculateur = PonderationsParDefaut;
    FTabGenreAffichageOccup = GenresAffichageOccupParDefaut;
    FTrisArchivageCourriers = TrisArchivageCourriersParDefaut();
    FChoixLangue = TChoixLangue::TypeChoixLangueEnCours();
    // The clock is read once so that all the pairs hold the same instant. As these dates are not
    // zero, RecalculerDates will later keep their day of the week instead of taking the first or
    // last working day.
    const TDateTime maintenant = Now();
    for (TypeDatesPeriode& d : FDatesArchivageCourriers)
        d = {maintenant, maintenant};
    // The time parameter holds the number of bitsets per week less one: a value of 3 gives four
    // empty bitsets. The size is fixed here and does not follow a later change of that parameter.
    DisponibiliteTauxOccupationSalle.assign(size_t(ABase.ParametresTemps()->BitsetsParSemaineMoins1() + 1), BitSet{});
    // The labels must be filled before the sort fields, because InitialiserParamsChampsTri passes
    // LibellesAffichage on to build them.
    InitialiserParametresPourLibelleAffichage();
    InitialiserParamsChampsTri();
}

TParametresUtilisateur::~TParametresUtilisateur() = default;

// ---- modification state

std::array<TProprietesAvecEtats*, 11> TParametresUtilisateur::Arbres()
{
    // The two versions of this list must name the same trees: SontModifies reads the const one and
    // SetSontModifies resets through the other, so a tree present in only one would be reported
    // but not reset, or the reverse. The size must follow the list as well, since a slot left over
    // would be a null pointer that both loops dereference.
    return {&AffichageDetailsDesSeances, &AffichageCoursManques,  &AffichageAppelsNonFaits, &AffichageReleveAbsences,
            &AffichageGrilleAbsence,     &AffichageFeuillleAppel, &AffichageTypesModules,   &AffichageTypesCursus,
            &AffichageTypesCursusDePromo, &ListeSplits,           &ChoixCouleurSkin};
}

std::array<const TProprietesAvecEtats*, 11> TParametresUtilisateur::Arbres() const
{
    return {&AffichageDetailsDesSeances, &AffichageCoursManques,  &AffichageAppelsNonFaits, &AffichageReleveAbsences,
            &AffichageGrilleAbsence,     &AffichageFeuillleAppel, &AffichageTypesModules,   &AffichageTypesCursus,
            &AffichageTypesCursusDePromo, &ListeSplits,           &ChoixCouleurSkin};
}

bool TParametresUtilisateur::SontModifies() const
{
    // The plain flags are tested first, and the trees are asked only when none of them is set.
    if (FSontModifies || LibellesAffichage.FSontModifies || ParamsChampsTri.FSontModifies || TriSelection.FSontModifies
        || TriAffichage.FSontModifies || CreationCours.FSontModifies || ParametreAffectationDispo.FSontModifies)
        return true;
    for (const TProprietesAvecEtats* a : Arbres())
        if (a->SontModifies())
            return true;
    return false;
}

void TParametresUtilisateur::SetSontModifies(bool AValeur)
{
    // For true, the object's own flag is enough, since SontModifies answers true as soon as one
    // source is set. For false, each source read there has to be cleared, or the object would
    // still count as modified.
    FSontModifies = AValeur;
    if (AValeur)
        return;
    LibellesAffichage.FSontModifies = false;
    ParamsChampsTri.FSontModifies = false;
    TriSelection.FSontModifies = false;
    TriAffichage.FSontModifies = false;
    CreationCours.FSontModifies = false;
    ParametreAffectationDispo.FSontModifies = false;
    for (TProprietesAvecEtats* a : Arbres())
        a->Reset();
}

QStringList TParametresUtilisateur::Evenement(uint32_t AOperation, const QString& ANomParametre)
{
    // The position in this table is the operation number, so the order must not change: 4 gives
    // "ApresModification", the operation that Notifier sends. A number of 8 or more gives an empty
    // operation name instead of a read past the end.
    static const char* const Operations[] = {"NotifGenerique",       "AvantCreation",    "ApresCreation",
                                             "AvantModification",    "ApresModification", "AvantSuppression",
                                             "ApresSuppression",     "NotifAvantOuverture"};
    const QString operation = AOperation < std::size(Operations) ? QString::fromLatin1(Operations[AOperation]) : QString();
    return {QStringLiteral("PARAMBASE"), QStringLiteral("UTILISATEUR"), operation, ANomParametre};
}

void TParametresUtilisateur::SignalerCopies() const
{
    // The callback is optional; without one, nothing is signalled. It receives the whole object,
    // so it can read whichever settings it mirrors.
    if (SurChangementCopies)
        SurChangementCopies(*this);
}

void TParametresUtilisateur::EcrireCopie(bool& AChamp, bool AValeur)
{
    // Compared before the write, since afterwards the field would normally equal the new value and
    // no change would be seen. The signal comes after the write so that the receiver reads the new
    // value.
    const bool change = AChamp != AValeur;
    EcrireStandard(AChamp, AValeur);
    if (change)
        SignalerCopies();
}

// This setter and the three that follow go through EcrireCopie because their values are mirrored
// elsewhere; a direct write to one of these fields would leave the copies behind.
void TParametresUtilisateur::SetAfficherSemainesCalendaires(bool AValeur)
{
    EcrireCopie(FAfficherSemainesCalendaires, AValeur);
}

void TParametresUtilisateur::SetOccupationCompterJoursFeries(bool AValeur)
{
    EcrireCopie(FOccupationCompterJoursFeries, AValeur);
}

void TParametresUtilisateur::SetOccupationCompterCoursNonPlaces(bool AValeur)
{
    EcrireCopie(FOccupationCompterCoursNonPlaces, AValeur);
}

void TParametresUtilisateur::SetOccupationTotale(bool AValeur)
{
    EcrireCopie(FOccupationTotale, AValeur);
}

void TParametresUtilisateur::Notifier(const char* ANomParametre, void* AValeur)
{
    // Without a Publisher the call does nothing. The value travels as an untyped address, so a
    // subscriber has to know from the parameter name which type to read.
    if (Publisher)
        Publisher->Notifier(Evenement(4, QString::fromLatin1(ANomParametre)), AValeur);
}

// ---- weeks, days and plannings

TypeJourOV TParametresUtilisateur::PremierJourOuvre() const
{
    return FBase.ParametresTemps()->JoursOuvres().RecupererLePremierJourOuvre();
}

TypeJourOV TParametresUtilisateur::DernierJourOuvre() const
{
    return FBase.ParametresTemps()->JoursOuvres().RecupererLeDernierJourOuvre();
}

// Keeps the day of the week of each date and moves it to the first or last week of the display
// domain. With a domain of weeks 5 to 8, a start on a Tuesday and an end at zero, the result is
// the Tuesday of week 5 and the last working day of week 8.
void TParametresUtilisateur::RecalculerDates(TypeDatesPeriode& ADates) const
{
    // An empty domain has no first or last week to compute from, so both dates return to their
    // default and the days of the week they carried are lost.
    if (FDomaineAffichage.EstVide()) {
        ADates = {};
        return;
    }
    const TDateTime premiere = FBase.ParametresTemps()->PremiereDate();
    const TypeJourOV debut = ADates.DateDebut.Valeur() == 0 ? PremierJourOuvre()
                                                            : TJourOV::JourOVDuJourDeDate(ADates.DateDebut);
    const TypeJourOV fin = ADates.DateFin.Valeur() == 0 ? DernierJourOuvre() : TJourOV::JourOVDuJourDeDate(ADates.DateFin);
    ADates.DateDebut =
        TJourOV::DateDuJourOVEtDeLaSemaineNumero(debut, int32_t(FDomaineAffichage.PremiereSemaine()), premiere);
    ADates.DateFin = TJourOV::DateDuJourOVEtDeLaSemaineNumero(fin, int32_t(FDomaineAffichage.DerniereSemaine()), premiere);
}

void TParametresUtilisateur::SetDomaineAffichage(const TypeDomaine& AValeur)
{
    // Weeks outside DomainePlein are cut off before the comparison, so a value that differs only
    // by such weeks does not count as a change.
    const TypeDomaine n = AValeur & DomainePlein;
    // The comparison has to come before the assignment, and a flag that is already set stays set.
    FSontModifies = FSontModifies || n != FDomaineAffichage;
    // Must be stored before the two loops, because RecalculerDates reads the domain from this
    // field and not from an argument.
    FDomaineAffichage = n;
    for (TypeDatesPeriode& d : FDatesServices)
        RecalculerDates(d);
    for (TypeDatesPeriode& d : FDatesArchivageCourriers)
        RecalculerDates(d);
    // Sent once the dates have been moved, so a subscriber that reads them finds them in line with
    // the new domain.
    Notifier("DomaineAffichage", &FDomaineAffichage);
    SignalerCopies();
}

TypeDomaine TParametresUtilisateur::DomaineAffichageNonVerrouille() const
{
    // Keeps the displayed weeks whose lock bit is not set: displayed bits 1110 with locked bits
    // 0110 leave 1000. The mask keeps the result within the bits of a domain.
    return TypeDomaine(FDomaineAffichage.Masquee() & ~FBase.ParametresTemps()->DomaineVerrouillage().FValeur
                       & TypeDomaine::Masque);
}

void TParametresUtilisateur::SetPlacementSurJourFerie(bool AValeur)
{
    EcrireStandard(FPlacementSurJourFerie, AValeur);
    Notifier("PlacementSurJourFerie", &FPlacementSurJourFerie);
}

void TParametresUtilisateur::SetNombreJoursPlanning(int32_t AValeur)
{
    // The number of working days is the upper limit: with five of them, 7 is stored as 5 and 3
    // stays 3. The limit applies at the time of the write only.
    const int32_t ouvres = int32_t(TJourOV::CompterJours(FBase.ParametresTemps()->JoursOuvres().Valeur()));
    EcrireStandard(FNombreJoursPlanning, std::min(AValeur, ouvres));
}

void TParametresUtilisateur::SetPremierJourPlanning(TypeJourOV AJour)
{
    // The range is tested first, so a number beyond Sunday is not looked up in the set. A day that
    // is not worked is replaced by the first working day rather than refused.
    const bool ouvre = AJour <= JourDimanche && FBase.ParametresTemps()->JoursOuvres().Valeur().Contient(AJour);
    EcrireStandard(FPremierJourPlanning, ouvre ? AJour : PremierJourOuvre());
}

void TParametresUtilisateur::SetDernierJourPlanning(TypeJourOV AJour)
{
    // Same test as for the first day, but the fallback is the last working day, so two refused
    // days together give the full span of the working week.
    const bool ouvre = AJour <= JourDimanche && FBase.ParametresTemps()->JoursOuvres().Valeur().Contient(AJour);
    EcrireStandard(FDernierJourPlanning, ouvre ? AJour : DernierJourOuvre());
}

TypeEnsembleJoursOV TParametresUtilisateur::EnsJoursAAfficherPlanning() const
{
    const TypeEnsembleJoursOV ouvres = FBase.ParametresTemps()->JoursOuvres().Valeur();
    TypeEnsembleJoursOV r;
    // Working days are read again here, so a day that has stopped being worked drops out although
    // it lies within the range: days 0 to 4 with day 2 not worked give 0, 1, 3 and 4. A first day
    // after the last one gives an empty set.
    for (uint32_t j = FPremierJourPlanning; j <= FDernierJourPlanning; ++j)
        if (ouvres.Contient(j))
            r.Inclure(j);
    return r;
}

// ---- grids

bool TParametresUtilisateur::SitesActifs() const
{
    return FBase.ParametresSite()->SitesActifs();
}

TypeGenreAffichageCouleurCours TParametresUtilisateur::GenreAffichageCouleurCours() const
{
    // Only the answer changes when sites are not in use; the stored choice is kept and applies
    // again once they are.
    if (FGenreAffichageCouleurCours == TypeGenreAffichageCouleurCours::ACP_Site && !SitesActifs())
        return TypeGenreAffichageCouleurCours::ACP_Matiere;
    return FGenreAffichageCouleurCours;
}

void TParametresUtilisateur::SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AValeur)
{
    EcrireStandard(FGenreAffichageCouleurCours, AValeur);
}

// The three "alone" views have no field of their own: they are read from and written to
// FCoursAAfficherRessourceLiee, so replacing that set changes them too.
bool TParametresUtilisateur::AfficherPartieSeuleSurGrille() const
{
    return AucunDe(FCoursAAfficherRessourceLiee, {CARL::carl_PartiesAvecClasse, CARL::carl_PartiesAvecPartieLiee});
}

void TParametresUtilisateur::SetAfficherPartieSeuleSurGrille(bool AValeur)
{
    Basculer(FCoursAAfficherRessourceLiee, CARL::carl_PartiesAvecPartieLiee, AValeur);
}

bool TParametresUtilisateur::AfficherClasseSeuleSurGrille() const
{
    return AucunDe(FCoursAAfficherRessourceLiee, {CARL::carl_ClasseAvecParties});
}

void TParametresUtilisateur::SetAfficherClasseSeuleSurGrille(bool AValeur)
{
    Basculer(FCoursAAfficherRessourceLiee, CARL::carl_ClasseAvecParties, AValeur);
}

bool TParametresUtilisateur::AfficherGroupeSeuleSurGrille() const
{
    return AucunDe(FCoursAAfficherRessourceLiee, {CARL::carl_GroupeAvecComposantes});
}

void TParametresUtilisateur::SetAfficherGroupeSeuleSurGrille(bool AValeur)
{
    Basculer(FCoursAAfficherRessourceLiee, CARL::carl_GroupeAvecComposantes, AValeur);
}

// The names of the colour sets and the work groups come from the caller through ASources. The
// entries go into ChoixCouleurSkin, one of the trees that SontModifies examines.
void TParametresUtilisateur::InitialiserChoixCouleurSkin(ISourcesChoixCouleurSkin& ASources)
{
    ChoixCouleurSkin.Affecter(QStringLiteral("Boite"), TypeValeurProp::DepuisChaine(ASources.NomJeuCouleurs(1)));
    ChoixCouleurSkin.Affecter(QStringLiteral("FicheCours"), TypeValeurProp::DepuisChaine(ASources.NomJeuCouleurs(3)));
    ChoixCouleurSkin.Affecter(QStringLiteral("Domaine"), TypeValeurProp::DepuisInteger(0xF0F0F0));
    for (const QString& groupe : ASources.GroupesDeTravail())
        ChoixCouleurSkin.Affecter(groupe, TypeValeurProp::DepuisChaine(QString()));
}

// ---- labels and sort fields

void TParametresUtilisateur::InitialiserParametresPourLibelleAffichage()
{
    InitialiserLibellesAffichage(LibellesAffichage);
}

void TParametresUtilisateur::InitialiserParamsChampsTri()
{
    // The use of sites is read at this moment only; a later change has no effect on the sort
    // fields until this method runs again.
    InitialiserChampsTri(ParamsChampsTri, LibellesAffichage, SitesActifs());
}

// ---- per-kind arrays

bool TParametresUtilisateur::GetAvecComposantes(TypeGenreRessource AGenre) const
{
    // The size test comes first and stops the evaluation, so a kind outside the array gives false
    // without being used as an index. The per-kind accessors below follow the same rule: a read
    // out of range gives a neutral value and a write is ignored.
    return size_t(AGenre) < FAvecComposantes.size() && FAvecComposantes[size_t(AGenre)];
}

void TParametresUtilisateur::SetAvecComposantes(TypeGenreRessource AGenre, bool AValeur)
{
    if (size_t(AGenre) < FAvecComposantes.size())
        EcrireStandard(FAvecComposantes[size_t(AGenre)], AValeur);
}

int32_t TParametresUtilisateur::GetPositionListeModelesCourrier(uint32_t AListe) const
{
    // Position 0 is also the answer for an unknown list, so a caller cannot tell it from a stored
    // 0.
    return AListe < FPositionListeModelesCourrier.size() ? FPositionListeModelesCourrier[AListe] : 0;
}

void TParametresUtilisateur::SetPositionListeModelesCourrier(uint32_t AListe, int32_t AValeur)
{
    if (AListe < FPositionListeModelesCourrier.size())
        EcrireStandard(FPositionListeModelesCourrier[AListe], AValeur);
}

bool TParametresUtilisateur::GetAffichageParCumulFamilleCourante(TypeGenreFamilles AGenre) const
{
    return size_t(AGenre) < NombreGenresFamilles && FAffichageParCumulFamilleCourante[size_t(AGenre)];
}

void TParametresUtilisateur::SetAffichageParCumulFamilleCourante(TypeGenreFamilles AGenre, bool AValeur)
{
    if (size_t(AGenre) < NombreGenresFamilles)
        EcrireStandard(FAffichageParCumulFamilleCourante[size_t(AGenre)], AValeur);
}

uint32_t TParametresUtilisateur::GetRangFamilleCourante(TypeGenreFamilles AGenre) const
{
    return size_t(AGenre) < NombreGenresFamilles ? FRangFamilleCourante[size_t(AGenre)] : 0;
}

void TParametresUtilisateur::SetRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t AValeur)
{
    if (size_t(AGenre) < NombreGenresFamilles)
        EcrireStandard(FRangFamilleCourante[size_t(AGenre)], AValeur);
}

uint32_t TParametresUtilisateur::GetIdentFamillePourCumul(TypeGenreFamilles AGenre) const
{
    return size_t(AGenre) < NombreGenresFamilles ? FIdentFamillePourCumul[size_t(AGenre)] : 0;
}

void TParametresUtilisateur::SetIdentFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AValeur)
{
    if (size_t(AGenre) < NombreGenresFamilles)
        EcrireStandard(FIdentFamillePourCumul[size_t(AGenre)], AValeur);
}

// ---- services and weightings

void TParametresUtilisateur::SetDatesServices(const TypeTableDateService& AValeur)
{
    EcrireEnMarquant(FDatesServices, AValeur);
}

void TParametresUtilisateur::SetFormatParDefautDAffichagePonderations(uint8_t AFormat)
{
    // The "default" marker is resolved on writing, so this setter stores a concrete format and
    // readers need no special case for it.
    EcrireStandard(FFormatParDefautDAffichagePonderations,
                   AFormat == FormatPonderationDefaut ? FormatPonderationFractionSimplifiee : AFormat);
}

void TParametresUtilisateur::SetTabGenreAffichageOccup(const TypeParametreTableGenreAffichageOccup& AValeur)
{
    EcrireEnMarquant(FTabGenreAffichageOccup, AValeur);
}

TypeAffichageOccupation TParametresUtilisateur::GetGenreAffichageOccup(TypeGenreOccupation AGenre) const
{
    // An unknown kind is shown as a duration, which is also the default of the first three kinds.
    return size_t(AGenre) < NombreGenresOccupation ? FTabGenreAffichageOccup[size_t(AGenre)]
                                                   : TypeAffichageOccupation::AOccup_Duree;
}

void TParametresUtilisateur::SetGenreAffichageOccup(TypeGenreOccupation AGenre, TypeAffichageOccupation AValeur)
{
    // Set without comparing, so writing the same value again still counts as a change.
    FSontModifies = true;
    if (size_t(AGenre) < NombreGenresOccupation)
        FTabGenreAffichageOccup[size_t(AGenre)] = AValeur;
}

void TParametresUtilisateur::InitialiserGenreAffichageOccupation()
{
    // The constructor uses the same table, so a return to the defaults and a new object agree.
    FTabGenreAffichageOccup = GenresAffichageOccupParDefaut;
}

// ---- placement

TypeEnsembleEtatCours TParametresUtilisateur::EtatsOuLeVerrouillageEstActif(bool AMonoSelection) const
{
    return AMonoSelection ? FEtatsOuLeVerrouillageEstActifEnMono : FEtatsOuLeVerrouillageEstActifEnMutli;
}

void TParametresUtilisateur::SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& AValeur)
{
    EcrireStandard(FEtatsOuLeVerrouillageEstActifEnMono, AValeur);
    Notifier("EtatsOuLeVerrouillageEstActifEnMono", &FEtatsOuLeVerrouillageEstActifEnMono);
}

void TParametresUtilisateur::SetEtatsOuLeVerrouillageEstActifEnMutli(const TypeEnsembleEtatCours& AValeur)
{
    EcrireStandard(FEtatsOuLeVerrouillageEstActifEnMutli, AValeur);
}

void TParametresUtilisateur::SetEtatPourCoursPoseManuellement(TypeEtatCours AValeur)
{
    // A course placed by hand can only become Impose or Pose; another state is ignored and the
    // earlier choice stays.
    if (AValeur == TypeEtatCours::Impose || AValeur == TypeEtatCours::Pose)
        EcrireStandard(FEtatPourCoursPoseManuellement, AValeur);
}

void TParametresUtilisateur::SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeur)
{
    EcrireStandard(FPonderationsCalculateur, AValeur);
}

void TParametresUtilisateur::SetPonderationCalculateur(TypeGenrePonderationCalculateur AGenre, int32_t AValeur)
{
    // A kind at or beyond the number of weightings is ignored, which keeps the write from going
    // past the end of the table.
    if (int32_t(AGenre) < NombrePonderationsCalculateur)
        EcrireStandard(FPonderationsCalculateur[AGenre], AValeur);
}

void TParametresUtilisateur::SetParametresCreationAutoOptions(const TypeParametresCreationAutoTDOpt& AValeur)
{
    // The argument is const, so the two options are removed from a copy. This setter never stores
    // them: a set holding HorsDecomptesHoraires and one other option is saved with that other
    // option alone.
    TypeParametresCreationAutoTDOpt v = AValeur;
    if (v.Contient(TDOpt::PrefixeParNomPartition) || v.Contient(TDOpt::HorsDecomptesHoraires)) {
        v.Exclure(TDOpt::PrefixeParNomPartition);
        v.Exclure(TDOpt::HorsDecomptesHoraires);
    }
    EcrireStandard(FParametresCreationAutoOptions, v);
}

// ---- messages, filtering, language

void TParametresUtilisateur::SetFiltrageDonneesActif(bool AValeur)
{
    EcrireStandard(FFiltrageDonneesActif, AValeur);
    // The published name is not that of the field. Subscribers receive it as text, so it must not
    // be changed along with the member.
    Notifier("FiltrageDonnees", &FFiltrageDonneesActif);
}

void TParametresUtilisateur::SetRangRessourceEleve(int32_t AValeur)
{
    EcrireEnMarquant(FRangRessourceEleve, AValeur);
}

void TParametresUtilisateur::SetChoixLangue(TypeChoixLangue AValeur)
{
    EcrireStandard(FChoixLangue, AValeur);
    // Sent at each call, even when the language is the one already chosen, as nothing here
    // compares the two.
    Notifier("ChangementLangue", &FChoixLangue);
}

// ---- missed courses and the letter archive

const TArrayColonnesCumulCoursManques& TParametresUtilisateur::CumulsListeCoursManques()
{
    // The default columns are filled in at the first read, which is why this getter is not const.
    // An empty list stands for "nothing chosen", so storing one brings the four defaults back at
    // the next read. The reference returned is to the member itself and shows later changes.
    if (FCumulsListeCoursManques.empty())
        FCumulsListeCoursManques = {ColCoursManquesEtudiant, ColCoursManquesMatiere, ColCoursManquesType,
                                    ColCoursManquesEnseignant};
    return FCumulsListeCoursManques;
}

void TParametresUtilisateur::SetCumulsListeCoursManques(const TArrayColonnesCumulCoursManques& AValeur)
{
    FCumulsListeCoursManques = AValeur;
}

void TParametresUtilisateur::SetDatesArchivageCourriers(const TypeTableDatesArchivageCourriers& AValeur)
{
    EcrireEnMarquant(FDatesArchivageCourriers, AValeur);
}

void TParametresUtilisateur::SetTrisArchivageCourriers(const TypeTableTrisArchivageCourriers& AValeur)
{
    EcrireEnMarquant(FTrisArchivageCourriers, AValeur);
}

void TParametresUtilisateur::SetDeploiementsArchivageCourriers(const TypeTableDeploiementsArchivageCourriers& AValeur)
{
    EcrireEnMarquant(FDeploiementsArchivageCourriers, AValeur);
}

void TParametresUtilisateur::SetAffSurPeriodeArchivageCourriers(const TypeTableAffSurPeriodeArchivageCourriers& AValeur)
{
    EcrireEnMarquant(FAffSurPeriodeArchivageCourriers, AValeur);
}

// The rows are matched by position with the other archive tables' kinds of letter, so their order
// matters. The first sorts by recipient then date, the second by class then recipient, the third
// by recipient then target, and the last three share the text message sort, by date then class.
// The strings are column names and have to match those of the archive lists exactly.
TypeTableTrisArchivageCourriers TParametresUtilisateur::TrisArchivageCourriersParDefaut()
{
    const QString destinataire = QStringLiteral("ColArcCourrierDestinataire");
    const TypeTrisArchivageCourriers sms{QStringLiteral("ColArcSMSDate"), QStringLiteral("ColArcSMSClasse")};
    return {TypeTrisArchivageCourriers{destinataire, QStringLiteral("ColArcCourrierDate")},
            TypeTrisArchivageCourriers{QStringLiteral("ColArcCourrierClasse"), destinataire},
            TypeTrisArchivageCourriers{destinataire, QStringLiteral("ColArcCourrierCible")},
            sms,
            sms,
            sms};
}

} // namespace orv

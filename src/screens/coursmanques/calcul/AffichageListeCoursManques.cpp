/*
 * Builds the list of lessons missed by students over a range of weeks and days, with one detail
 * row for each absence and missed session, optionally grouped under head lines that carry totals.
 * Initialiser collects and sorts the detail rows, inserts the head lines, sorts again, sums the
 * groups and numbers the visible rows. FLignes holds the rows in display order; FVisibles and
 * FRangsVisibles translate between its indexes and the 1-based visible ranks used by callers, and
 * must be rebuilt after a change of order or visibility. Remaining display texts are computed when
 * a row is first requested with completion.
 */
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"

#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/textes/StrCours.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "timetable/visu/TriRessource.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/TriSelonChampsTri.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using C = TypeColonneCoursManques;

// Bit n of the mask stands for week n. The bound comes first because shifting by the operand's
// width or more is undefined in C++.
bool SemaineDans(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return ASemaine < 64 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

TypeDomaine SemaineSeule(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

int ComparerSansCasse(const QString& A, const QString& B)
{
    int r = 0;
    ComparerLibellesSansCasse(A, B, r);
    return r;
}

// Compares instead of subtracting, so that distant values cannot overflow.
int ComparerEntiers(int64_t A, int64_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

} // namespace

TAffichageListeCoursManques::TAffichageListeCoursManques(TContexteCoursManques AContexte)
    : FContexte(std::move(AContexte))
{
}

// CalculerColonne stores this text and ComparerSelonColonne recognises it by equality, so both
// must obtain it here; a second wording would lose its place at the head of the sort.
QString TAffichageListeCoursManques::SansEnseignant()
{
    return TxtOuDefaut(u"EcrCoursManquesSansEnseignant", QStringLiteral("Sans enseignant"));
}

// ADuree is in days: 0.0625 gives 5400 seconds, then 90 minutes, shown as 1 hour 30. A negative
// duration is shown as zero.
QString TAffichageListeCoursManques::DureeEnTexte(TDateTime ADuree)
{
    // Whole minutes, the seconds dropped; rounding to the second first keeps 0.5 h from reading
    // as 0h29 after the floating-point sums.
    const int64_t secondes = std::llround(ADuree.Valeur() * 86400.0);
    const int64_t minutes = std::max<int64_t>(0, secondes) / 60;
    return HeureMinutesEnTexte(int32_t(minutes / 60), int32_t(minutes % 60), false);
}

// The three vectors are emptied together because FVisibles holds indexes into FLignes. The group
// columns and the student ranks are kept.
void TAffichageListeCoursManques::Clear()
{
    FLignes.clear();
    FVisibles.clear();
    FRangsVisibles.clear();
}

void TAffichageListeCoursManques::Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                                              const TColonnesCumulCoursManques& AColonnesCumul,
                                              int32_t ANiveauCumulCourant)
{
    Clear();
    FColonnesCumul = AColonnesCumul;
    // The level counts from 1; zero or a negative value is read as 1.
    FNiveauCumulCourant = std::max(1, ANiveauCumulCourant);
    if (ADomaine.EstVide())
        return;
    TBaseXiOV& base = FContexte.Base;
    // Student number to position in the index walk. Positions start at 1, so 0 remains for a
    // number the index did not give.
    FRangsEleves.clear();
    int32_t rang = 0;
    for (auto it = base.XiEleve()->FIndexParNomPrenomEtDateNaissance->FromStart(); it.Avancer();) {
        const uint32_t e = it.FSearch.FNumero;
        if (e >= FRangsEleves.size())
            FRangsEleves.resize(size_t(e) + 1, 0);
        FRangsEleves[e] = ++rang;
    }

    const uint32_t premiere = ADomaine.PremiereSemaine();
    const uint32_t derniere = ADomaine.DerniereSemaine();
    const TRequetesParametresTemps& temps = *base.RequetesParametresTemps();
    // The start and end places are reduced to their days, as the filter below works by whole days.
    const TypeJourOV jourDebut = temps.PlaceDansLaGrilleEnJourOV(APlaceDebut);
    const TypeJourOV jourFin = temps.PlaceDansLaGrilleEnJourOV(APlaceFin);
    const TParametresTemps& grille = *base.ParametresTemps();
    // At least 1, because it divides the lesson's place below.
    const uint32_t placesParJour = std::max<uint32_t>(1, grille.PlacesParJour());
    // The callback is tested as well as the setting, so without one all students pass.
    const bool filtrage = FContexte.Parametres.FiltrageDonneesActif() && FContexte.EleveVisible;

    for (uint32_t n : base.RequetesAbsenceEleve()->ListeAbsencesSurDomaineEtPlace(ADomaine, APlaceDebut, APlaceFin)) {
        TypeAbsenceEleve absence;
        if (!base.XiAbsenceEleve()->TryGet(n, absence))
            continue;
        if (filtrage && !FContexte.EleveVisible(absence.NumeroEleve))
            continue;
        // Covers the whole absence, including weeks outside ADomaine; sessions of those weeks are
        // dropped in the loop.
        TypeDomaine semainesAbsence;
        semainesAbsence.AjouterIntervalle(absence.SemaineDebut, absence.SemaineFin);
        EnsembleSeances seances;
        base.RequetesSeance()->AjouterSeancesSurPeriodePourEleve(seances, absence.NumeroEleve, semainesAbsence,
                                                                 absence.PlaceDebut, absence.PlaceFin);
        for (const TypeSeance& s : seances) {
            TypeCours cours;
            if (!SemaineDans(ADomaine, s.Semaine) || !base.XiCours()->TryGet(s.NumeroCours, cours))
                continue;
            // The lessons of the first and last weeks count from the start day and up to the end
            // day, whatever their hour.
            const TypeJourOV jour = grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(cours.Place / placesParJour));
            // When the range has a single week, both tests apply to it. Weeks in between have no
            // day limit.
            if ((s.Semaine == premiere && jour < jourDebut) || (s.Semaine == derniere && jour > jourFin))
                continue;
            AjouterDetail(n, absence, s);
        }
    }
    // This first sort is what makes the rows of a group adjacent; AjouterLignesCumul only compares
    // neighbours and would otherwise open the same group several times.
    Trier();
    if (!FColonnesCumul.empty()) {
        AjouterLignesCumul();
        // The head lines were appended at the end of FLignes. They must be moved in front of their
        // groups before the totals, which read the rows that follow each head.
        Trier();
        CalculerTotauxCumul();
    }
    // Comes last, since the sorts above move rows and would make stored indexes stale.
    IndexerVisibles();
}

// Computes only what sorting, grouping and totals need; CompleterAffichage fills the other columns
// when the row is requested. A group level missing here would leave its text empty and merge
// groups that differ.
void TAffichageListeCoursManques::AjouterDetail(uint32_t AAbsence, const TypeAbsenceEleve& AContenu,
                                                const TypeSeance& ASeance)
{
    TypeAffichageListeCoursManques ligne;
    ligne.NumeroAbsenceEleve = AAbsence;
    ligne.Seance = ASeance;
    ligne.NumeroCours = ASeance.NumeroCours;
    ligne.AbsenceEleve = AContenu;
    // The date level marks a detail row, as EstLigneDeCumul accepts only levels before it.
    ligne.NiveauCumul = C::ColCoursManquesDate;
    // The sort and the groups read the levels and the date; the totals read both durations.
    CalculerIntervalAbsence(ligne);
    for (C niveau : FColonnesCumul)
        CalculerColonne(niveau, ligne);
    CalculerColonne(C::ColCoursManquesHCours, ligne);
    CalculerColonne(C::ColCoursManquesHOblig, ligne);
    ligne.EstDeploye = EstDeployeParDefaut(C::ColCoursManquesDate);
    FLignes.push_back(std::move(ligne));
}

// Keeps the part of the lesson covered by the absence. For a lesson on places 22 to 25 and an
// absence from 23 to 39 of the same week, the result is 23 to 25. The flag makes later calls
// return at once, and it also protects the interval set by hand on head lines.
void TAffichageListeCoursManques::CalculerIntervalAbsence(TypeAffichageListeCoursManques& ALigne) const
{
    if (ALigne.IntervalAbsenceCalculee)
        return;
    TFactoryTypeSemaineEtPlace& f = *FContexte.Base.FactoryTypeSemaineEtPlace();
    const TypeAbsenceEleve& a = ALigne.AbsenceEleve;
    const TypeIntervalSemaineEtPlace absence = f.GetIntervalSemaineEtPlace(
        TypeIntervalleDomaineHebdomadaire(a.SemaineDebut), a.PlaceDebut, TypeIntervalleDomaineHebdomadaire(a.SemaineFin),
        a.PlaceFin);
    TypeCours cours;
    (void)FContexte.Base.XiCours()->TryGet(ALigne.NumeroCours, cours);
    const TypeIntervalleDomaineHebdomadaire semaine(ALigne.Seance.Semaine);
    TypeIntervalSemaineEtPlace seance = f.GetIntervalSemaineEtPlace(semaine, cours.Place, semaine, cours.Place);
    // Both ends start on the lesson's first place and the end is inclusive, so 4 places move it
    // forward by 3. A duration of 0 or 1 leaves one place and avoids subtracting from zero.
    if (cours.Duree > 1)
        seance.Au.Avancer(cours.Duree - 1);
    TypeIntervalSemaineEtPlace::Intersection(absence, seance, ALigne.IntervalAbsence);
    ALigne.IntervalAbsenceCalculee = true;
}

// The result is in days, like the values DureeEnTexte takes.
TDateTime TAffichageListeCoursManques::DureeManquee(const TypeIntervalSemaineEtPlace& AIntervalle) const
{
    // From the start label of the first place to the end label of the last; a grid whose hour
    // labels cannot be read (both at midnight) counts the places at the grid's places per hour.
    const double duree = AIntervalle.Au.EnDateHeure(TypePositionPlage::H_Fin).Valeur() -
                         AIntervalle.Du.EnDateHeure(TypePositionPlage::H_Debut).Valeur();
    if (duree > 0)
        return duree;
    const TParametresTemps& grille = *FContexte.Base.ParametresTemps();
    // An interval whose end precedes its start counts as no missed time.
    if (!grille.PlacesParHeureValides() || AIntervalle.Au < AIntervalle.Du)
        return 0;
    const double places = double(AIntervalle.NombrePlaces() + 1);
    // 3 places at 2 an hour give 1.5 hours, which divided by 24 is 0.0625 day.
    return places / double(grille.PlacesParHeure()) / 24.0;
}

// Fills one column of one row and works out the interval itself where it needs it, so columns may
// be computed in any order and more than once. It is meant for detail rows: on a head line the two
// duration cases would replace the group's totals.
void TAffichageListeCoursManques::CalculerColonne(C AColonne, TypeAffichageListeCoursManques& ALigne) const
{
    TBaseXiOV& base = FContexte.Base;
    const IParametresUtilisateurClient& parametres = FContexte.Parametres;
    TypeCours cours;
    switch (AColonne) {
    case C::ColCoursManquesEtudiant: {
        const uint32_t e = ALigne.AbsenceEleve.NumeroEleve;
        ALigne.Etudiant = base.RequetesVisuEleve()->GetNomEtudiantSelonParametres(
            e, LireChampsLibelleAffichage(parametres.LibellesAffichage(), TypeCategorieRessource::CR_Etudiants,
                                          TypeGenreAffichage::GA_Liste));
        // The sort uses this rank, not the displayed name; a student number beyond the table gets
        // 0.
        ALigne.RangEtudiantPrTri = e < FRangsEleves.size() ? FRangsEleves[e] : 0;
        break;
    }
    case C::ColCoursManquesMatiere: {
        // If the lesson cannot be read, the column keeps its previous content.
        if (!base.XiCours()->TryGet(ALigne.NumeroCours, cours))
            break;
        ALigne.ParamsAffMatiere = LireChampsLibelleAffichage(parametres.LibellesAffichage(),
                                                             TypeCategorieRessource::CR_Matieres,
                                                             TypeGenreAffichage::GA_Liste);
        TColor couleur = 0;
        ALigne.NomEtCouleurMatiere.Nom = base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
            cours.NumeroMatiere, ALigne.ParamsAffMatiere, couleur, QStringLiteral(" - "));
        TypeMatiere matiere;
        // The row's colour is taken from the subject record, with the default when there is none;
        // the colour returned through couleur is not used.
        ALigne.NomEtCouleurMatiere.Couleur =
            base.XiMatiere()->TryGet(cours.NumeroMatiere, matiere) ? matiere.CouleurMatiere : CouleurMatiereParDefaut;
        ALigne.RangMatierePrTri = int32_t(RangMatiereSelonChampTri(
            base, cours.NumeroMatiere, ChampTriMatiere(parametres.ChampsTri(), TypeGenreAffichage::GA_Liste)));
        break;
    }
    case C::ColCoursManquesType: {
        if (!base.XiCours()->TryGet(ALigne.NumeroCours, cours))
            break;
        ALigne.NomEtCouleurTypologie.Nom = base.RequetesVisuTypologieCours()->StrTypologieNumero(cours.NumeroTypologie, true);
        ALigne.NomEtCouleurTypologie.Couleur =
            base.RequetesVisuTypologieCours()->CouleurTypologieNumero(cours.NumeroTypologie);
        break;
    }
    case C::ColCoursManquesEnseignant: {
        CalculerIntervalAbsence(ALigne);
        const TStrCours textes(base, parametres);
        // Asks for the teachers of the session's week alone, taken from the start of the interval,
        // which is why the interval is computed first.
        ALigne.Enseignant = textes.StrProfesseursDuCours(
            ALigne.NumeroCours, SemaineSeule(uint32_t(ALigne.IntervalAbsence.Du.Semaine)), TypeGenreAffichage::GA_Liste);
        // A lesson without a teacher gets a real text, so that it forms a named group instead of
        // an unlabelled one.
        if (ALigne.Enseignant.isEmpty())
            ALigne.Enseignant = SansEnseignant();
        break;
    }
    case C::ColCoursManquesPromotion: {
        CalculerIntervalAbsence(ALigne);
        const TStrCours textes(base, parametres);
        ALigne.Promotion = textes.StrClassesDuCoursSurDomaine(
            ALigne.NumeroCours, SemaineSeule(uint32_t(ALigne.IntervalAbsence.Du.Semaine)), TypeGenreAffichage::GA_Liste);
        break;
    }
    case C::ColCoursManquesDate:
        CalculerIntervalAbsence(ALigne);
        TypeIntervalSemaineEtPlace::EnTexte(ALigne.IntervalAbsence, true, false, ALigne.StrDate, false);
        break;
    case C::ColCoursManquesHCours:
        CalculerIntervalAbsence(ALigne);
        ALigne.HHCours = DureeManquee(ALigne.IntervalAbsence);
        ALigne.StrHCours = DureeEnTexte(ALigne.HHCours);
        break;
    case C::ColCoursManquesHOblig:
        if (base.XiCours()->TryGet(ALigne.NumeroCours, cours) && cours.AppelOblig) {
            CalculerIntervalAbsence(ALigne);
            ALigne.HHOblig = DureeManquee(ALigne.IntervalAbsence);
            ALigne.StrHOblig = DureeEnTexte(ALigne.HHOblig);
        } else {
            // A lesson without compulsory attendance adds nothing to the group's sum, and its cell
            // is empty rather than a zero duration.
            ALigne.HHOblig = 0;
            ALigne.StrHOblig.clear();
        }
        break;
    case C::ColCoursManquesBidon: break;
    }
}

void TAffichageListeCoursManques::CompleterAffichage(TypeAffichageListeCoursManques& ALigne) const
{
    // Head lines are created with this flag already set, so their totals and deliberately empty
    // columns are never recomputed here.
    if (ALigne.EstCalcule)
        return;
    for (C colonne : {C::ColCoursManquesEtudiant, C::ColCoursManquesMatiere, C::ColCoursManquesType,
                      C::ColCoursManquesEnseignant, C::ColCoursManquesPromotion, C::ColCoursManquesDate,
                      C::ColCoursManquesHCours, C::ColCoursManquesHOblig})
        CalculerColonne(colonne, ALigne);
    ALigne.EstCalcule = true;
}

// The text that tells two groups of a level apart. The detail rows must already have that column
// computed; a column that cannot be a group level gives an empty text.
QString TAffichageListeCoursManques::StrCumulDeTypeNiveau(const TypeAffichageListeCoursManques& AContenu,
                                                          TypeColonneCoursManques ANiveau)
{
    switch (ANiveau) {
    case C::ColCoursManquesEtudiant: return AContenu.Etudiant;
    case C::ColCoursManquesMatiere: return AContenu.NomEtCouleurMatiere.Nom;
    case C::ColCoursManquesType: return AContenu.NomEtCouleurTypologie.Nom;
    case C::ColCoursManquesEnseignant: return AContenu.Enseignant;
    case C::ColCoursManquesPromotion: return AContenu.Promotion;
    default: return {};
    }
}

void TAffichageListeCoursManques::AjouterLignesCumul()
{
    // The detail rows are in display order: a new group starts at every level from the first
    // whose text changes.
    const size_t n = FColonnesCumul.size();
    // Fixed before the loop, because AjouterLigneCumul appends to the same vector and the new head
    // lines must not be read as details.
    const size_t details = FLignes.size();
    for (size_t i = 0; i < details; ++i) {
        // The first row opens a group at each level. For later rows, n means that no level changed
        // and no head line is added.
        size_t premierNiveau = 0;
        if (i > 0) {
            premierNiveau = n;
            for (size_t p = 0; p < n; ++p)
                if (StrCumulDeTypeNiveau(FLignes[i], FColonnesCumul[p]) !=
                    StrCumulDeTypeNiveau(FLignes[i - 1], FColonnesCumul[p])) {
                    premierNiveau = p;
                    break;
                }
        }
        // Inner levels restart with the outer one. With student then subject, a new subject adds
        // one head line, while a new student adds two, even if the subject text stays the same.
        for (size_t p = premierNiveau; p < n; ++p)
            AjouterLigneCumul(p, FLignes[i]);
    }
}

void TAffichageListeCoursManques::AjouterLigneCumul(size_t APosition, const TypeAffichageListeCoursManques& ASource)
{
    TypeAffichageListeCoursManques ligne;
    ligne.EstCalcule = true;
    ligne.NiveauCumul = FColonnesCumul[APosition];
    // Week 1, place 0 puts the head line before its detail rows when ComparerCumul reaches the
    // date.
    ligne.IntervalAbsence = FContexte.Base.FactoryTypeSemaineEtPlace()->GetIntervalSemaineEtPlace(
        TypeIntervalleDomaineHebdomadaire(1), 0, TypeIntervalleDomaineHebdomadaire(1), 0);
    ligne.IntervalAbsenceBis = FContexte.Base.FactoryTypeSemaineEtPlace()->GetIntervalSemaineEtPlace(
        TypeIntervalleDomaineHebdomadaire(ASource.AbsenceEleve.SemaineDebut), ASource.AbsenceEleve.PlaceDebut,
        TypeIntervalleDomaineHebdomadaire(ASource.AbsenceEleve.SemaineDebut), ASource.AbsenceEleve.PlaceDebut);
    ligne.IntervalAbsenceCalculee = true;
    ligne.NumeroCours = ASource.NumeroCours;
    ligne.AbsenceEleve = ASource.AbsenceEleve;
    ligne.EstDeploye = EstDeployeParDefaut(ligne.NiveauCumul);
    // Only this level and the outer ones are copied. The deeper ones keep their initial values,
    // which keeps an outer head line distinct from the inner groups when sorting.
    for (size_t p = 0; p <= APosition; ++p)
        switch (FColonnesCumul[p]) {
        case C::ColCoursManquesEtudiant:
            ligne.Etudiant = ASource.Etudiant;
            ligne.RangEtudiantPrTri = ASource.RangEtudiantPrTri;
            break;
        case C::ColCoursManquesMatiere:
            ligne.NomEtCouleurMatiere = ASource.NomEtCouleurMatiere;
            ligne.ParamsAffMatiere = ASource.ParamsAffMatiere;
            ligne.RangMatierePrTri = ASource.RangMatierePrTri;
            break;
        case C::ColCoursManquesType: ligne.NomEtCouleurTypologie = ASource.NomEtCouleurTypologie; break;
        case C::ColCoursManquesEnseignant: ligne.Enseignant = ASource.Enseignant; break;
        case C::ColCoursManquesPromotion: ligne.Promotion = ASource.Promotion; break;
        default: break;
        }
    // ASource is itself an element of FLignes, and push_back may move the storage, so it must not
    // be read after this point.
    FLignes.push_back(std::move(ligne));
}

void TAffichageListeCoursManques::CalculerTotauxCumul()
{
    // Rows are in display order: a group is its head line and the rows after it up to the next
    // row of its level or an outer one.
    const int32_t n = int32_t(FColonnesCumul.size());
    for (size_t i = 0; i < FLignes.size(); ++i) {
        const int32_t a = PositionNiveau(FLignes[i]);
        // A detail row heads no group and keeps its own durations.
        if (a >= n)
            continue;
        double cours = 0;
        double oblig = 0;
        for (size_t j = i + 1; j < FLignes.size() && PositionNiveau(FLignes[j]) > a; ++j)
            if (PositionNiveau(FLignes[j]) == n) {
                cours += FLignes[j].HHCours.Valeur();
                oblig += FLignes[j].HHOblig.Valeur();
            }
        FLignes[i].HHCours = cours;
        FLignes[i].HHOblig = oblig;
        FLignes[i].StrHCours = DureeEnTexte(cours);
        FLignes[i].StrHOblig = DureeEnTexte(oblig);
    }
}

// With two group columns and a current level of 1, only the outer head lines are visible (index
// 0). At level 2 the inner ones appear as well, and at 3 the first test also shows the details.
// Without group columns all rows are visible, as the level is at least 1.
bool TAffichageListeCoursManques::EstDeployeParDefaut(TypeColonneCoursManques ANiveau) const
{
    const int32_t n = int32_t(FColonnesCumul.size());
    if (n < FNiveauCumulCourant)
        return true;
    return IndexOfColonneCumul(ANiveau) <= FNiveauCumulCourant - 1;
}

// A column that is not a group level gives the number of levels, one past the last index;
// EstDeployeParDefaut relies on this for the date level of detail rows.
int32_t TAffichageListeCoursManques::IndexOfColonneCumul(TypeColonneCoursManques AColonneCumul) const
{
    const auto it = std::find(FColonnesCumul.begin(), FColonnesCumul.end(), AColonneCumul);
    return int32_t(it - FColonnesCumul.begin());
}

int TAffichageListeCoursManques::ComparerSelonColonne(C AColonne, const TypeAffichageListeCoursManques& A,
                                                      const TypeAffichageListeCoursManques& B) const
{
    switch (AColonne) {
    case C::ColCoursManquesEtudiant: return ComparerEntiers(A.RangEtudiantPrTri, B.RangEtudiantPrTri);
    case C::ColCoursManquesMatiere: return ComparerEntiers(A.RangMatierePrTri, B.RangMatierePrTri);
    case C::ColCoursManquesType: return ComparerSansCasse(A.NomEtCouleurTypologie.Nom, B.NomEtCouleurTypologie.Nom);
    case C::ColCoursManquesEnseignant: {
        // Rows without a teacher come before named teachers. Empty texts are excluded because a
        // head line of an outer level has none, and it must still sort before its inner groups.
        if (A.Enseignant != B.Enseignant && !A.Enseignant.isEmpty() && !B.Enseignant.isEmpty()) {
            const QString sans = SansEnseignant();
            if (A.Enseignant == sans)
                return -1;
            if (B.Enseignant == sans)
                return 1;
        }
        return ComparerSansCasse(A.Enseignant, B.Enseignant);
    }
    case C::ColCoursManquesPromotion: return ComparerSansCasse(A.Promotion, B.Promotion);
    case C::ColCoursManquesDate: {
        // Only the start of the missed time counts; the end does not affect the order.
        const TypeSemaineEtPlace& a = A.IntervalAbsence.Du;
        const TypeSemaineEtPlace& b = B.IntervalAbsence.Du;
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    default: return 0;
    }
}

int TAffichageListeCoursManques::ComparerCumul(const TypeAffichageListeCoursManques& A,
                                              const TypeAffichageListeCoursManques& B) const
{
    for (C niveau : FColonnesCumul) {
        if (const int r = ComparerSelonColonne(niveau, A, B))
            return r;
        // Texts that differ only in case sort together, yet are two groups: one after the other,
        // never interleaved.
        const QString a = StrCumulDeTypeNiveau(A, niveau);
        const QString b = StrCumulDeTypeNiveau(B, niveau);
        // Student and subject are exempt because their order is given by rank, not by text.
        if (niveau != C::ColCoursManquesEtudiant && niveau != C::ColCoursManquesMatiere && a != b)
            return a < b ? -1 : 1;
    }
    if (const int r = ComparerSelonColonne(C::ColCoursManquesDate, A, B))
        return r;
    // A head line before the rows of its group, even when a lesson starts at the year's first
    // place.
    return ComparerEntiers(PositionNiveau(A), PositionNiveau(B));
}

void TAffichageListeCoursManques::Trier()
{
    // Rows that compare equal keep the order in which they were added, so the result is repeatable
    // for the same input.
    std::stable_sort(FLignes.begin(), FLignes.end(),
                     [this](const TypeAffichageListeCoursManques& A, const TypeAffichageListeCoursManques& B) {
                         return ComparerCumul(A, B) < 0;
                     });
}

void TAffichageListeCoursManques::IndexerVisibles()
{
    FVisibles.clear();
    // Rank 0 means hidden. If the first and third of three rows are visible, FVisibles is {0, 2}
    // and the ranks are {1, 0, 2}.
    FRangsVisibles.assign(FLignes.size(), 0);
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].EstDeploye) {
            FVisibles.push_back(i);
            FRangsVisibles[i] = uint32_t(FVisibles.size());
        }
}

// The pointer refers into FLignes and is valid only until the list is rebuilt or cleared; a rank
// outside the visible rows gives null.
const TypeAffichageListeCoursManques* TAffichageListeCoursManques::Ligne(uint32_t ARang) const
{
    if (ARang < 1 || ARang > FVisibles.size())
        return nullptr;
    return &FLignes[FVisibles[ARang - 1]];
}

// The row is completed inside the list before being copied, so the texts are computed once and
// later reads reuse them. With a rank out of range, AResultat is left unchanged.
bool TAffichageListeCoursManques::GetElementDeRang(uint32_t ARang, bool ACompleterAffichage,
                                                   TypeAffichageListeCoursManques& AResultat)
{
    if (ARang < 1 || ARang > FVisibles.size())
        return false;
    TypeAffichageListeCoursManques& ligne = FLignes[FVisibles[ARang - 1]];
    if (ACompleterAffichage)
        CompleterAffichage(ligne);
    AResultat = ligne;
    return true;
}

TypeAffichageListeCoursManques TAffichageListeCoursManques::GetElementDeRang(uint32_t ARang, bool ACompleterAffichage)
{
    TypeAffichageListeCoursManques r;
    (void)GetElementDeRang(ARang, ACompleterAffichage, r);
    return r;
}

QString TAffichageListeCoursManques::GetHint(const QString& ANomColonne, uint32_t ALigne)
{
    if (ANomColonne != NomColonneCoursManques(C::ColCoursManquesPromotion))
        return {};
    TypeAffichageListeCoursManques ligne;
    // Completion is requested because the promotion of a detail row may not have been computed
    // yet.
    if (!GetElementDeRang(ALigne, true, ligne))
        return {};
    return ligne.Promotion;
}

int32_t TAffichageListeCoursManques::NumeroDuRang(uint32_t ARang) const
{
    const TypeAffichageListeCoursManques* ligne = Ligne(ARang);
    return ligne ? int32_t(ligne->NumeroAbsenceEleve) : 0;
}

// Folds or unfolds the group under a head line; a detail row, or a rank out of range, changes
// nothing. Ranks obtained earlier may no longer match afterwards.
void TAffichageListeCoursManques::PloyerOuDeployerArticleDeRang(uint32_t ARang)
{
    if (ARang < 1 || ARang > FVisibles.size())
        return;
    const size_t i = FVisibles[ARang - 1];
    const int32_t a = PositionNiveau(FLignes[i]);
    if (a >= int32_t(FColonnesCumul.size()))
        return;
    // fin is one past the group, which ends at the next row of the same or an outer level.
    size_t fin = i + 1;
    while (fin < FLignes.size() && PositionNiveau(FLignes[fin]) > a)
        ++fin;
    if (fin == i + 1)
        return;
    // The first row below the head line shows the current state: hidden means the group is to be
    // opened.
    const bool deployer = !FLignes[i + 1].EstDeploye;
    for (size_t j = i + 1; j < fin; ++j) {
        // Folding hides all depths, but unfolding shows only the next one. With student then
        // subject, opening a student shows the subject head lines and leaves their lessons hidden
        // until each is opened.
        if (!deployer)
            FLignes[j].EstDeploye = false;
        else if (PositionNiveau(FLignes[j]) == a + 1)
            FLignes[j].EstDeploye = true;
    }
    IndexerVisibles();
}

// Returns the visible ranks of the rows below a head line, at all depths; hidden rows have no rank
// and are skipped. The result is empty for a detail row or a rank out of range.
std::vector<uint32_t> TAffichageListeCoursManques::GetRangArticlesPourRangCumul(uint32_t ARang) const
{
    std::vector<uint32_t> r;
    if (ARang < 1 || ARang > FVisibles.size())
        return r;
    const size_t i = FVisibles[ARang - 1];
    const int32_t a = PositionNiveau(FLignes[i]);
    if (a >= int32_t(FColonnesCumul.size()))
        return r;
    for (size_t j = i + 1; j < FLignes.size() && PositionNiveau(FLignes[j]) > a; ++j)
        if (FRangsVisibles[j] != 0)
            r.push_back(FRangsVisibles[j]);
    return r;
}

// Finds the visible row to jump to for a typed text, searching the outermost group level only.
// Without groups, or when no row matches, it returns -1.
int32_t TAffichageListeCoursManques::GetRangPourParseur(const QString& AChaine) const
{
    if (FColonnesCumul.empty())
        return -1;
    const C niveau = FColonnesCumul.front();
    // The student and subject levels are ordered by rank, not by name: there the first row
    // whose name begins with the text.
    const bool parRang = niveau == C::ColCoursManquesEtudiant || niveau == C::ColCoursManquesMatiere;
    // A row made only for comparison: ComparerSelonColonne reads just the field of the level asked
    // for, so filling all three text fields serves whichever level is outermost.
    TypeAffichageListeCoursManques masque;
    masque.NomEtCouleurTypologie.Nom = AChaine;
    masque.Enseignant = AChaine;
    masque.Promotion = AChaine;
    for (size_t r = 0; r < FVisibles.size(); ++r) {
        const TypeAffichageListeCoursManques& ligne = FLignes[FVisibles[r]];
        // On a text level the rows are sorted, so the first one not before the typed text is the
        // target: "du" passes "Bernard" and stops at "Dupont".
        if (parRang ? StrCumulDeTypeNiveau(ligne, niveau).startsWith(AChaine, Qt::CaseInsensitive)
                    : ComparerSelonColonne(niveau, ligne, masque) >= 0)
            return int32_t(r + 1);
    }
    return -1;
}

bool TAffichageListeCoursManques::EstLigneDeCumul(const TypeAffichageListeCoursManques& AContenu)
{
    // Depends on the order of the enumeration: the columns that can be group levels must be
    // declared before the date column.
    return AContenu.NiveauCumul < C::ColCoursManquesDate;
}

} // namespace orv

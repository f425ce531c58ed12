/*
 * Turns stored unavailability and wish records, public holidays and break settings into diagnoses
 * for the places where a course could start. Each family's GenererContraintes creates its
 * constraints, Appliquer gathers the data from the base and returns false when there is nothing to
 * report, and CalculerDiagnostic then reads only what was gathered. For records, AjouterIndispo
 * keeps each one once in a list and attaches its index to the start places concerned; the
 * diagnosis and the value of a place both follow those indexes. Appliquer must therefore run
 * first, and the list and the per-place references must be rebuilt together.
 */
#include "solver/familles/ContraintesDisponibilite.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/matieres/JourFerie.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/MethodesCalendrier.h"

#include <cmath>

namespace orv {

namespace {

using S = TypeSymptome;

// AValide tells whether the symptom has a kind of value. When it is false the returned kind is
// only a filler and must not be used.
TypeGenreValPlace GenreValeurDeSymptome(TypeSymptome ASymptome, bool& AValide)
{
    AValide = true;
    switch (ASymptome) {
    case S::DIndispoCours:
        return TypeGenreValPlace::GVP_IndisposDuresCours;
    case S::DIndispoRessource:
        return TypeGenreValPlace::GVP_IndisposDuresRessource;
    case S::DVoeuRessource:
        return TypeGenreValPlace::GVP_VoeuxRessource;
    case S::DVoeuCours:
        return TypeGenreValPlace::GVP_VoeuxCours;
    default:
        AValide = false;
        return TypeGenreValPlace::GVP_VoeuxCours;
    }
}

} // namespace

TContrainteIndispo::~TContrainteIndispo() = default;

bool TContrainteIndispo::Appliquer()
{
    // A new reference table comes with an emptied list: the references are positions in FIndispos,
    // so keeping either from an earlier call would point at the wrong records.
    FIndisposParPlace = FairePossede<TInfosParPlace>(FContexte->FGrilleEval);
    FIndispos.clear();
    CollecterIndispos();
    // The answer depends on what AjouterIndispo kept, so records that exist but miss the grid
    // count as none.
    return !FIndispos.empty();
}

// Converts the places covered by a record into the start places from which the course would touch
// it, then clips that range to the grid.
void TContrainteIndispo::AjouterIndispo(const TypeIndispo& AIndispo)
{
    const TypeGrille& g = FContexte->FGrilleEval;
    if (g.EstVide())
        return;
    // Moves the start back by the duration less one. For a record starting at place 5 and a course
    // of 3 places, 5 + 1 - 3 = 3: a course at 3 covers 3 to 5 and just touches it.
    TypeCoordGrille debut = TypeCoordGrille::Creer(AIndispo.CoordDebut.Jour,
                                                   AIndispo.CoordDebut.Horaire + 1 - FContexte->FDureeEvaluee);
    // A course does not begin on the previous day, so the shift stops at the first place of the
    // day. A record at place 1 with a duration of 4 gives -2, raised to 0 on a grid starting at 0.
    if (debut.Horaire < g.FCoordDebut.Horaire)
        debut.Horaire = g.FCoordDebut.Horaire;
    if (TypeCoordGrille::Comparer(debut, g.FCoordDebut) < 0)
        debut = g.FCoordDebut;
    TypeCoordGrille fin = AIndispo.CoordFin;
    if (TypeCoordGrille::Comparer(fin, g.FCoordFin) > 0)
        fin = g.FCoordFin;
    // The position the record will have if it is kept. It is written into the places before the
    // record itself is added, so nothing else may be added in between.
    const int64_t reference = int64_t(FIndispos.size());
    bool parcouru = false;
    // The end is included. The walk runs through the places of a day, then goes on at the first
    // grid place of the next day, so a record may span several days.
    for (TypeCoordGrille c = debut; TypeCoordGrille::Comparer(c, fin) <= 0;) {
        if (g.Contient(c)) {
            FIndisposParPlace->AjouterReferenceSurDomaine(c, reference, AIndispo.Diag.Domaine);
            parcouru = true;
        }
        // With grid places 0 to 9, a duration of 2 and a record from day 1 place 8 to day 2 place
        // 1, the places visited are 7, 8, 9 and then 0, 1 of the next day.
        if (c.Horaire >= g.FCoordFin.Horaire)
            c = TypeCoordGrille::Creer(c.Jour + 1, g.FCoordDebut.Horaire);
        else
            ++c.Horaire;
    }
    // Adding only a record that some place refers to keeps the numbering right: a rejected one
    // leaves its index free for the next.
    if (parcouru) {
        // Grows by 100 entries at a time. The places hold indexes and not addresses, so moving the
        // list in memory does not break them.
        if (FIndispos.size() == FIndispos.capacity())
            FIndispos.reserve(FIndispos.size() + 100);
        FIndispos.push_back(AIndispo);
    }
}

void TContrainteIndispo::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    // The table is null until Appliquer has run, in which case there is nothing to report.
    if (ADiagCible.DomaineDiag().EstVide() || !FIndisposParPlace)
        return;
    for (const TInfoPlace* info = FIndisposParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante)
        if (info->Concerne(ADiagCible.DomaineDiag()))
            ADiagCible.Ajouter(FIndispos[size_t(info->Reference)].Diag);
}

TypeSymptome TContrainteIndispoOV::CauseDisponibiliteCours(uint8_t AGenre)
{
    switch (TypeGenreDisponibilite(AGenre)) {
    case TypeGenreDisponibilite::GRVoeu:
        return S::DVoeuCours;
    case TypeGenreDisponibilite::GRDisponibilite:
        return S::DIndispoCours;
    }
    // Reached when the raw byte matches neither kind; callers drop the record on DAucune.
    return S::DAucune;
}

TypeSymptome TContrainteIndispoOV::CauseDisponibiliteRessource(uint8_t AGenre)
{
    switch (TypeGenreDisponibilite(AGenre)) {
    case TypeGenreDisponibilite::GRVoeu:
        return S::DVoeuRessource;
    case TypeGenreDisponibilite::GRDisponibilite:
        return S::DIndispoRessource;
    }
    return S::DAucune;
}

// A null resource means the constraint stands for the course itself, otherwise for one of its
// resources.
void TContrainteIndispoOV::CollecterIndispos()
{
    TBaseXiOV& base = Base();
    if (!FRessource) {
        // Leaves the list empty for a course missing from the base, so Appliquer returns false.
        if (!base.XiCours()->Existe(FContexte->FCoursEvalue))
            return;
        // The records are looked up under the number NumeroPere returns, not directly under the
        // evaluated course.
        const uint32_t pere = base.RequetesCours()->NumeroPere(FContexte->FCoursEvalue);
        AjouterDisponibilitesCours(base.RequetesCours()->ListeDisponibilitesDeCours(pere));
        return;
    }
    const TRessourceEvalueeOV* r = RessourceOV();
    TXiDisponibiliteRessource* dispos = base.XiDisponibiliteRessource();
    if (r->Genre() != TypeGenreRessource::TD && r->Genre() != TypeGenreRessource::Option) {
        AjouterDisponibilitesRessource(dispos->ListeDisponibilitesDeRessource(r->FNumero, FContexte->FDomaineEvalue));
        return;
    }
    // A part linked to two classes collects the records of both, while one linked to none collects
    // nothing. The reports still name the part, as FRessource does not change.
    for (uint32_t classe : TRelationRessources::ListeRessourcesDeGenreLieesA(base, r->FNumero,
                                                                             TypeGenreRessource::Classe))
        AjouterDisponibilitesRessource(dispos->ListeDisponibilitesDeRessource(classe, FContexte->FDomaineEvalue));
}

void TContrainteIndispoOV::AjouterDisponibilitesCours(const std::vector<uint32_t>& ADisponibilites)
{
    TXiDisponibiliteCours* table = Base().XiDisponibiliteCours();
    for (uint32_t n : ADisponibilites) {
        TypeDisponibiliteCours d;
        // A number whose record can't be read is skipped, and the others are still handled.
        if (!table->TryGet(n, d))
            continue;
        // Cuts the record down to the evaluated weeks here, so a record outside them never reaches
        // the grid.
        const TypeDomaine semaines = d.DomaineDisponibilite & FContexte->FDomaineEvalue;
        const TypeSymptome cause = CauseDisponibiliteCours(uint8_t(d.Genre));
        if (semaines.EstVide() || cause == S::DAucune)
            continue;
        TypeIndispo i;
        i.CoordDebut = FContexte->ContexteMaster().PlaceEnCoord(d.PlaceDebut);
        i.CoordFin = FContexte->ContexteMaster().PlaceEnCoord(d.PlaceFin);
        i.Diag.Symptome = cause;
        i.Diag.Domaine = semaines;
        AjouterIndispo(i);
    }
}

void TContrainteIndispoOV::AjouterDisponibilitesRessource(const std::vector<uint32_t>& ADisponibilites)
{
    TXiDisponibiliteRessource* table = Base().XiDisponibiliteRessource();
    // Requires a context made for evaluating a course, since the cast is not checked at run time.
    const auto& contexte = static_cast<const TContexteEvalCours&>(*FContexte);
    // Weeks in which the course could run without this resource are not charged to it.
    const TypeDomaine sansLaRessource =
        DifferenceDomaines(contexte.FContenuCoursEvalue.DomainePotentiel, FRessource->DomainePresence);
    for (uint32_t n : ADisponibilites) {
        TypeDisponibiliteRessource d;
        if (!table->TryGet(n, d))
            continue;
        // If the course could run in weeks 1 to 10 and the resource is present in 1 to 6, weeks 7
        // to 10 are removed: a record on weeks 5 to 8 is then charged for 5 and 6 only.
        const TypeDomaine semaines = DifferenceDomaines(d.DomaineDisponibilite & FContexte->FDomaineEvalue, sansLaRessource);
        const TypeSymptome cause = CauseDisponibiliteRessource(uint8_t(d.Genre));
        if (semaines.EstVide() || cause == S::DAucune)
            continue;
        TypeIndispo i;
        i.CoordDebut = FContexte->ContexteMaster().PlaceEnCoord(d.PlaceDebut);
        i.CoordFin = FContexte->ContexteMaster().PlaceEnCoord(d.PlaceFin);
        // Names the evaluated resource even when the record belongs to one of its classes.
        i.Diag.Ressource = FRessource;
        i.Diag.Symptome = cause;
        i.Diag.Domaine = semaines;
        AjouterIndispo(i);
    }
}

void TContrainteIndispoOV::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur)
{
    // Other kinds of value are left unchanged, with no error.
    auto* valeur = dynamic_cast<TValeurPlaceCours*>(&ACibleValeur);
    if (!valeur || !FIndisposParPlace)
        return;
    // The last place occupied, included, on the same day as the start.
    const TypeCoordGrille fin = TypeCoordGrille::Creer(ACoord.Jour, ACoord.Horaire + FContexte->FDureeEvaluee - 1);
    for (const TInfoPlace* info = FIndisposParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante) {
        const TypeIndispo& i = FIndispos[size_t(info->Reference)];
        // Measures how much of the course is hit. A course at places 4 to 6 against a record on 6
        // to 9 of the same day shares 1 place, so 1 is added and not the length of the record.
        const int32_t n = TypeCoordGrille::NbPlacesCommunes(ACoord, fin, i.CoordDebut, i.CoordFin);
        bool valide = false;
        const TypeGenreValPlace genre = GenreValeurDeSymptome(i.Diag.Symptome, valide);
        if (n > 0 && valide)
            valeur->AjouterValeur(n, genre, i.Diag.Domaine);
    }
}

const TMetaContrainteIndispo& TMetaContrainteIndispo::Classe()
{
    // Built at the first call and kept until the program ends, so its address can serve as the
    // family's identity.
    static const TMetaContrainteIndispo classe;
    return classe;
}

TypeListeContraintes TMetaContrainteIndispo::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    // The null resource is what sends CollecterIndispos to the course's own records.
    AjouterContrainteAListe(FairePossede<TContrainteIndispoOV>(AContexte, nullptr), l);
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees)
        AjouterContrainteAListe(FairePossede<TContrainteIndispoOV>(AContexte, r), l);
    return l;
}

bool TContrainteJourFerie::Appliquer()
{
    // Clears weeks left by an earlier call, as the loop below only adds to them.
    FDomaineOuFerie.fill(DomaineVide);
    TBaseXiOV& base = Base();
    TParametresTemps* temps = base.ParametresTemps();
    const int32_t joursOuvres = temps->JoursOuvres().Count();
    const TDateTime premiere = temps->PremiereDate();
    bool trouve = false;
    TypeJourFerie f;
    for (auto it = base.XiJourFerie()->FIndexParDateDebut->FromStart(); it.LireSuivant(f);) {
        // The whole part of a date is the day and the fraction is the time, so rounding down
        // compares whole days.
        const double debut = std::floor(f.DateDebut.Valeur());
        const double fin = std::floor(f.DateFin.Valeur());
        // Both ends are included: a holiday starting and ending on the same day makes one pass,
        // and one from day 100 to day 102 makes three.
        for (double jour = debut; jour <= fin; jour += 1.0) {
            int32_t semaine = 0;
            int32_t jourSemaine = 0;
            TMethodesCalendrier::DateEnSemaineEtJour(TDateTime(jour), premiere, semaine, jourSemaine);
            // Drops days outside the year's weeks, outside the working days or outside the
            // evaluated weeks. Days are numbered from 0, so with 5 working days the indexes 0 to 4
            // pass and 5 does not. The test against the array's size protects the write below.
            if (semaine < 1 || semaine > int32_t(TypeDomaine::NombreSemainesAnnee) || jourSemaine < 0
                || jourSemaine >= joursOuvres || jourSemaine >= int32_t(FDomaineOuFerie.size())
                || !DomaineContient(FContexte->FDomaineEvalue, uint32_t(semaine)))
                continue;
            FDomaineOuFerie[size_t(jourSemaine)].Ajouter(uint32_t(semaine));
            trouve = true;
        }
    }
    return trouve;
}

void TContrainteJourFerie::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    // Must come before the array is read, as the place's day is used directly as an index.
    if (ACoord.Jour < 0 || ACoord.Jour >= int32_t(FDomaineOuFerie.size()))
        return;
    // The holiday weeks are narrowed to the weeks asked; the whole day is blocked, whatever the
    // place's hour or the course's duration.
    const TypeDomaine w = FContexte->FDomaineEvalue & FDomaineOuFerie[size_t(ACoord.Jour)] & ADiagCible.DomaineDiag();
    if (w.EstVide())
        return;
    TypeElementDiagnostic e;
    e.Symptome = S::DJourFerie;
    e.Domaine = w;
    ADiagCible.Ajouter(e);
}

const TMetaContrainteJourFerie& TMetaContrainteJourFerie::Classe()
{
    static const TMetaContrainteJourFerie classe;
    return classe;
}

TypeListeContraintes TMetaContrainteJourFerie::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    AjouterContrainteAListe(FairePossede<TContrainteJourFerie>(AContexte), l);
    return l;
}

bool TContrainteRecreation::Appliquer()
{
    FRecres.clear();
    const TParametresDemiPension* dp = Base().DemiPension();
    // Breaks are numbered from 1, and inactive ones are left out, so their stored place has no
    // effect.
    for (int32_t pause = 1; pause <= TParametresDemiPension::NombrePauses; ++pause)
        if (dp->GetPauseActive(pause))
            FRecres.push_back(int32_t(dp->GetPausePlace(pause)));
    return !FRecres.empty();
}

void TContrainteRecreation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    if (ADiagCible.DomaineDiag().EstVide())
        return;
    // A break at p falls just before place p. With p = 4 and a course of 2 places, a start at 3
    // covers 3 and 4 and is reported, while starts at 2 and at 4 are not.
    for (int32_t p : FRecres)
        if (ACoord.Horaire < p && p <= ACoord.Horaire + FContexte->FDureeEvaluee - 1) {
            TypeElementDiagnostic e;
            e.Symptome = S::DPauses;
            e.Domaine = ADiagCible.DomaineDiag();
            ADiagCible.Ajouter(e);
            // One report covers all the weeks asked, so crossing a second break adds nothing.
            return;
        }
}

const TMetaContrainteRecreation& TMetaContrainteRecreation::Classe()
{
    static const TMetaContrainteRecreation classe;
    return classe;
}

TypeListeContraintes TMetaContrainteRecreation::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    // For a context of another kind the cast gives null and the list stays empty.
    const auto* contexte = dynamic_cast<const TContexteEvalCours*>(&AContexte);
    if (contexte && contexte->FContenuCoursEvalue.RespecterPauses)
        AjouterContrainteAListe(FairePossede<TContrainteRecreation>(AContexte), l);
    return l;
}

} // namespace orv

/*
 * Fills the detail table of one course by really splitting it into one-week courses, inside a
 * transaction that is rolled back on the way out. A guard object holds the cursor, the compaction
 * lock and the transaction for the whole call, and each row is turned into texts before the guard
 * ends. The findings on the course decide whether it is split itself, replaced by its sub-courses
 * or not detailed at all. The table does the sorting by date; this code only settles the order of
 * ties.
 */
#include "exchange/lumerel/DetailExportLumerel.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/Compactage.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/lumerel/AffichageDetailExportLumerel.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/PreparationLumerel.h"
#include "operations/textes/StrCours.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

using I = TypeInfoComplementaireLumerel;

bool EstPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

bool EstBloque(const TypeInfosComplementairesLumerel& AInfos) { return !(AInfos & KInfosLumerelBloquantes).EstVide(); }

// Everything the detail changes, undone on every way out: the course sheet put back last, once
// the transaction is rolled back and the lock released.
class TSimulationDetailLumerel
{
public:
    // The order matters: the cursor and the sheet are noted before anything changes, then
    // compaction is locked, and the transaction is opened last.
    explicit TSimulationDetailLumerel(const TContexteDetailExportLumerel& AContexte)
        : FCurseur(AContexte.Base.XiCours()->_Courant())
    {
        if (AContexte.GarderFicheCours)
            FRestaurerFiche = AContexte.GarderFicheCours();
        VerrouillerCompactage();
        // When a constructor throws its destructor does not run, so the lock and the sheet must be
        // given back here.
        try {
            FTransaction = AContexte.Base.CreerTransaction(true);
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            Terminer();
            throw;
        }
    }
    ~TSimulationDetailLumerel()
    {
        // An exception leaving a destructor would end the program, and it would also skip the
        // unlocking below.
        try {
            if (FTransaction)
                FTransaction->Rollback();
        } catch (...) {
            // The detail only read: there is nothing more to undo.
        }
        Terminer();
    }
    TSimulationDetailLumerel(const TSimulationDetailLumerel&) = delete;
    TSimulationDetailLumerel& operator=(const TSimulationDetailLumerel&) = delete;

private:
    void Terminer()
    {
        DeverrouillerCompactage();
        // Empty when the context gave no GarderFicheCours, or when that returned nothing to call.
        if (FRestaurerFiche) {
            try {
                FRestaurerFiche();
            } catch (...) {
                // The sheet stays as the rollback left it.
            }
        }
    }

    // Declared first, so destroyed last: after the rollback, the unlocking and the sheet, and
    // after the transaction is released.
    TGardeCurseur FCurseur;
    std::function<void()> FRestaurerFiche;
    IPtr<ITransactionBase> FTransaction;
};

int32_t DecalageDuJour(const TParametresTemps& ATemps, TypeJourOV AJour)
{
    const TDateTime premiere = ATemps.PremiereDate();
    // Days from the year's first date to this weekday in week 1: 4 if the first date is a Monday
    // and the day is the Friday after it.
    return int32_t(TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, 1, premiere).Valeur() - premiere.Valeur());
}

// The row of a one-week course (or of an unplaced sub-course, on its weeks).
TypeAffichageDetailExportLumerel Ligne(const TContexteDetailExportLumerel& AContexte, uint32_t ACours)
{
    TBaseXiOV& B = AContexte.Base;
    const TParametresTemps& temps = *B.ParametresTemps();
    const TypeCours c = B.XiCours()->Get(ACours);
    TypeAffichageDetailExportLumerel l;
    l.NumeroCours = ACours;
    // A one-week course has just this week; an unplaced sub-course may have several and is filed
    // under its first.
    l.NumeroSemaine = c.DomaineCours.PremiereSemaine();
    if (EstPlace(c.Etat) && temps.PlacesParJour() != 0) {
        const TypeJourOV jour = B.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place);
        l.Date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(l.NumeroSemaine), temps.PremiereDate());
        // The remainder is the place within its day, which is what the start labels are indexed
        // by.
        l.Periode = TJourOV::JourToStr(jour, false, false, false) + u' '
                    + FormatDateTime(QStringLiteral("dd mmm"), l.Date, FormatSettingsFrancais()) + u' '
                    + Txt_(u"SupConstà1") + u' '
                    + B.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, c.Place % temps.PlacesParJour());
    } else {
        const TJoursOuvres& jours = temps.JoursOuvres();
        // Without a place there is no day, so the last working day of the first week stands in for
        // it and sorts the row after courses placed earlier that week.
        l.Date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jours.RecupererLeDernierJourOuvre(), int32_t(l.NumeroSemaine),
                                                          temps.PremiereDate());
        // The two offsets bound each week by its first and last working days when the weeks are
        // written as dates.
        l.Periode = TMethodesDomaineOV::ToStrDatesOV(c.DomaineCours, DecalageDuJour(temps, jours.RecupererLePremierJourOuvre()),
                                                     DecalageDuJour(temps, jours.RecupererLeDernierJourOuvre()),
                                                     temps.PremiereDate(), QStringLiteral("au dd mmm"),
                                                     QStringLiteral(", "));
    }
    B.RequetesVisuParametresTemps()->DureeEnChaine(2 * c.Duree, l.DureeDuCours, QString());
    const TStrCours textes(B, AContexte.Parametres);
    l.ClasseDuCours = textes.StrClassesDuCoursSurDomaine(ACours, c.DomaineCours, TypeGenreAffichage::GA_Liste);
    l.ProfesseurDuCours = textes.StrProfesseursDuCours(ACours, c.DomaineCours, TypeGenreAffichage::GA_Liste);
    // Subjects 0 and 1 (the blank one) read empty.
    l.LibelleMatiere = textes.StrMatiereDuCours(ACours, TypeGenreAffichage::GA_Liste);
    // Worked out for this very course, not for the one it was split from; the two flags and the
    // text come from the same findings and so agree.
    const TypeInfosComplementairesLumerel infos = CalculerInfosComplementairesExportLumerel(B, ACours);
    l.ExportImpossible = EstBloque(infos);
    l.ExportNotation = infos.Contient(I::TICL_NonExportable_NonPlaceExportService);
    l.Information = TexteInformationLumerel(infos);
    return l;
}

// The one-week courses of a placed course, split as the export splits it.
void AjouterSemaines(TBaseXiOV& ABase, uint32_t ACours, std::vector<uint32_t>& ACours_)
{
    // A context of its own starts with an empty set, so the courses added are those of this split
    // alone.
    TContexteExportLumerel export_(ABase);
    FractionnerCoursParSemaine(export_, ACours);
    ACours_.insert(ACours_.end(), export_.CoursUneSemaine.begin(), export_.CoursUneSemaine.end());
}

} // namespace

TResultatDetailExportLumerel RemplirDetailExportLumerel(const TContexteDetailExportLumerel& AContexte, uint32_t ACours,
                                                        TAffichageDetailExportLumerel& ATable)
{
    // Emptied before the early returns, which therefore leave an empty table and a default result.
    ATable.Vider();
    TResultatDetailExportLumerel r;
    TBaseXiOV& B = AContexte.Base;
    // Must come before the first access to the course and last until the return: the courses made
    // by the split are read below, before its rollback.
    TSimulationDetailLumerel simulation(AContexte);
    TypeCours c;
    if (ACours == 0 || !B.XiCours()->TryGet(ACours, c))
        return r;
    const TypeInfosComplementairesLumerel infos = CalculerInfosComplementairesExportLumerel(B, ACours);
    if (EstBloque(infos) || c.StatusExportationLumerel == TypeStatusExportationLumerel::SLM_NonExporte)
        return r;
    std::vector<uint32_t> cours;
    // Splitting by period takes precedence over the sub-courses. With neither finding the list
    // stays empty and there is nothing to show.
    if (infos.Contient(I::TICL_ADetailler_Periodes)) {
        AjouterSemaines(B, ACours, cours);
    } else if (infos.Contient(I::TICL_ADetailler_AfficherFils)) {
        for (const uint32_t fils : B.RequetesCours()->ListeFils(ACours)) {
            TypeCours f;
            if (!B.XiCours()->TryGet(fils, f))
                continue;
            // An unplaced sub-course goes in whole and unfiltered, so its row may be marked as
            // impossible to export; a placed one that is blocked gets no row.
            if (!EstPlace(f.Etat))
                cours.push_back(fils);
            else if (EstPlace(f.Etat) && !EstBloque(CalculerInfosComplementairesExportLumerel(B, fils)))
                AjouterSemaines(B, fils, cours);
        }
    }
    // Ajouter keeps equal rows in order of arrival, so this sort makes rows of the same date and
    // week follow the course numbers.
    std::sort(cours.begin(), cours.end());
    for (const uint32_t n : cours) {
        TypeAffichageDetailExportLumerel l = Ligne(AContexte, n);
        // Set by a single row exported as a service only; a row that is impossible to export does
        // not set it.
        r.AvecInformation = r.AvecInformation || l.ExportNotation;
        ATable.Ajouter(std::move(l));
    }
    r.AAfficher = ATable.NombreLignes() != 0;
    return r;
}

} // namespace orv

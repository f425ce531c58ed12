/*
 * Adds up, per subject, the lesson time a student missed and the time planned within a period, and
 * serves the rows by rank in a chosen order. Initialiser goes through the base once: absences
 * create the rows, planned lessons then complete them, and texts and sorting come last. Each row
 * keeps its single absence shares, so SetAbsencesActives can redo the totals of the selected
 * absences from them. The rows stay ordered by subject number in FLignes, while FTri holds the
 * indexes of the extracted ones in display order; a change of rows or of extraction must be
 * followed by Trier.
 */
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"

#include "domain/cours/Cours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/visu/TriRessource.h"

#include <QStringList>

#include <algorithm>
#include <bit>

namespace orv {

namespace {

using CM = TypeColonneAbsenceEleveMatiere;

// Bit n of the mask stands for week n, so a mask of binary 1010 holds weeks 1 and 3. The bound
// comes first because shifting a 64-bit value by 64 or more is undefined.
bool SemaineDansDomaine(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return ASemaine < 64 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

// Empty parts are left out so no stray dash appears: "MA", "" and "Maths" give "MA - Maths", and
// three empty parts give an empty text.
QString LibelleMatiere(const TypeMatiere& AMatiere)
{
    QStringList parties;
    for (const QString& p : {AMatiere.CodeMatiere, AMatiere.Libelle, AMatiere.NomComplet})
        if (!p.isEmpty())
            parties << p;
    return parties.join(QStringLiteral(" - "));
}

uint32_t DureeSelonColonne(const TypeAffichageListeAbsenceEleveMatiere& L, CM AColonne)
{
    switch (AColonne) {
    case CM::ColAbsenceEleveMatiereAbsenceCours: return L.DureeAbsenceCours;
    case CM::ColAbsenceEleveMatiereAbsenceMatiereOblig: return L.DureeAbsenceAppelOblig;
    case CM::ColAbsenceEleveMatiereAbsenceCoursPeriode: return L.DureeAbsenceCoursPeriode;
    case CM::ColAbsenceEleveMatiereAbsenceMatiereObligPeriode: return L.DureeAbsenceAppelObligPeriode;
    case CM::ColAbsenceEleveMatiereCoursPrevuPeriode: return L.DureeCoursPrevuPeriode;
    case CM::ColAbsenceEleveMatiereCoursObligPrevuPeriode: return L.DureeCoursObligPrevuPeriode;
    // The subject column and the Bidon one have no duration; the equal zeros make Trier fall
    // through to the names.
    default: return 0;
    }
}

} // namespace

QString NomColonneAbsenceEleveMatiere(TypeColonneAbsenceEleveMatiere AColonne)
{
    switch (AColonne) {
    case CM::ColAbsenceEleveMatiereBidon: return QStringLiteral("ColAbsenceEleveMatiereBidon");
    case CM::ColAbsenceEleveMatiereMatiere: return QStringLiteral("ColAbsenceEleveMatiereMatiere");
    case CM::ColAbsenceEleveMatiereAbsenceCours: return QStringLiteral("ColAbsenceEleveMatiereAbsenceCours");
    case CM::ColAbsenceEleveMatiereAbsenceMatiereOblig: return QStringLiteral("ColAbsenceEleveMatiereAbsenceMatiereOblig");
    case CM::ColAbsenceEleveMatiereAbsenceCoursPeriode: return QStringLiteral("ColAbsenceEleveMatiereAbsenceCoursPeriode");
    case CM::ColAbsenceEleveMatiereAbsenceMatiereObligPeriode:
        return QStringLiteral("ColAbsenceEleveMatiereAbsenceMatiereObligPeriode");
    case CM::ColAbsenceEleveMatiereCoursPrevuPeriode: return QStringLiteral("ColAbsenceEleveMatiereCoursPrevuPeriode");
    case CM::ColAbsenceEleveMatiereCoursObligPrevuPeriode:
        return QStringLiteral("ColAbsenceEleveMatiereCoursObligPrevuPeriode");
    }
    // Reached for a value outside the enum, which gives an empty name.
    return {};
}

// Keeps a reference to the base, which must outlive the list; nothing is read before Initialiser.
TAffichageListeAbsenceEleveMatiere::TAffichageListeAbsenceEleveMatiere(TBaseXiOV& ABase, CM AColTri)
    : FBase(ABase), FColTri(AColTri)
{
}

// FTri holds indexes into FLignes, so the two are emptied together. The selected absences and
// FToutExtraire stay, and apply again to the next rows computed.
void TAffichageListeAbsenceEleveMatiere::Clear()
{
    FLignes.clear();
    FTri.clear();
    FListeAbsences.clear();
}

void TAffichageListeAbsenceEleveMatiere::Initialiser(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                     uint32_t ASemaineFin, uint32_t APlaceFin, CM AColTri,
                                                     const TypeParametresAffichage& AParamsAffMatiere)
{
    FNumeroEleve = ANumeroEleve;
    Clear();
    // The order matters: CalculerCoursPrevus completes rows that exist already, CalculerTextes
    // needs both totals and decides which rows are extracted, and the sort in SetColTri relies on
    // that.
    CalculerAbsences(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    CalculerCoursPrevus(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    CalculerTextes();
    FParamsAffMatiere = AParamsAffMatiere;
    SetColTri(AColTri);
}

void TAffichageListeAbsenceEleveMatiere::CalculerAbsences(uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                          uint32_t ASemaineFin, uint32_t APlaceFin)
{
    FListeAbsences = FBase.XiAbsenceEleve()->NumerosAbsenceEleveParEleveEtPeriode(FNumeroEleve, ASemaineDebut,
                                                                                  APlaceDebut, ASemaineFin, APlaceFin);
    const uint32_t placesSemaine = FBase.ParametresTemps()->PlacesParSemaine();
    const TRequetesElevesCours& requetes = *FBase.RequetesElevesCours();
    for (uint32_t n : FListeAbsences) {
        TypeAbsenceEleve a;
        // An absence listed but no longer readable is passed over.
        if (!FBase.XiAbsenceEleve()->TryGet(n, a))
            continue;
        // The absence is cut to the period, then taken week by week, since places restart at 0
        // each week.
        for (uint32_t w = std::max(a.SemaineDebut, ASemaineDebut); w <= std::min(a.SemaineFin, ASemaineFin); ++w) {
            TypeDomaine semaine;
            semaine.Ajouter(w);
            for (uint32_t c : requetes.NumerosCoursEleveSurDomaine(FNumeroEleve, semaine, false)) {
                TypeCours cours;
                if (!FBase.XiCours()->TryGet(c, cours) || !SemaineDansDomaine(cours.DomaineCours, w))
                    continue;
                // First place missed this week: 0, unless the period or the absence starts in this
                // week; when both do, the later start wins.
                uint32_t s = w == ASemaineDebut ? APlaceDebut : 0;
                if (w == a.SemaineDebut)
                    s = std::max(s, a.PlaceDebut);
                // Last place missed, itself included. In a week that neither the period nor the
                // absence ends, the bound lies past the last place, and the lesson's own end
                // limits the result.
                uint32_t e = w == ASemaineFin ? APlaceFin : placesSemaine;
                if (w == a.SemaineFin)
                    e = std::min(e, a.PlaceFin);
                // One past the lesson's last place, unlike e, which is why the tests below use >=
                // for one side and > for the other.
                const uint32_t finCours = cours.Place + cours.Duree;
                if (s >= finCours || cours.Place > e)
                    continue;
                // Places shared by lesson and absence. A lesson at place 10 lasting 4 ends before
                // 14; missed from 12 to 20 it gives min(14, 21) - max(10, 12) = 2, and missed from
                // 12 to 12 it gives 13 - 12 = 1.
                AjouterDureeAbsence(n, c, std::min(finCours, e + 1) - std::max(cours.Place, s));
            }
        }
    }
}

// The pointer leads into FLignes and holds until the next row is inserted; null when the subject
// has no row yet.
TypeAffichageListeAbsenceEleveMatiere* TAffichageListeAbsenceEleveMatiere::LigneMatiere(uint32_t AMatiere)
{
    for (TypeAffichageListeAbsenceEleveMatiere& l : FLignes)
        if (l.NumeroMatiere == AMatiere)
            return &l;
    return nullptr;
}

// Finds or creates the subject's row, then records the share and adds it to the period totals. The
// totals of the selected absences are left to CalculerTextes.
void TAffichageListeAbsenceEleveMatiere::AjouterDureeAbsence(uint32_t AAbsence, uint32_t ACours, uint32_t ADuree)
{
    const TypeCours cours = FBase.XiCours()->Get(ACours);
    const uint32_t oblig = cours.AppelOblig ? ADuree : 0;
    TypeAffichageListeAbsenceEleveMatiere* ligne = LigneMatiere(cours.NumeroMatiere);
    if (!ligne) {
        TypeAffichageListeAbsenceEleveMatiere nouvelle;
        nouvelle.NumeroMatiere = cours.NumeroMatiere;
        nouvelle.EstExtrait = FToutExtraire;
        TypeMatiere matiere;
        if (FBase.XiMatiere()->TryGet(cours.NumeroMatiere, matiere)) {
            nouvelle.NomEtCouleurMatiere.Nom = LibelleMatiere(matiere);
            nouvelle.NomEtCouleurMatiere.Couleur = matiere.CouleurMatiere;
        } else {
            // A subject that can't be read still gets its row, with an empty name and the default
            // colour, so its missed time is not lost.
            nouvelle.NomEtCouleurMatiere.Couleur = CouleurMatiereParDefaut;
        }
        // Rows stay ordered by subject number.
        const auto ou = std::lower_bound(FLignes.begin(), FLignes.end(), cours.NumeroMatiere,
                                         [](const TypeAffichageListeAbsenceEleveMatiere& L, uint32_t M) {
                                             return L.NumeroMatiere < M;
                                         });
        // Inserting may move the rows, so the pointer is taken from the insertion's result.
        ligne = &*FLignes.insert(ou, std::move(nouvelle));
    }
    ligne->TableauAbsenceDuree.push_back({AAbsence, ADuree, oblig});
    ligne->DureeAbsenceCoursPeriode += ADuree;
    ligne->DureeAbsenceAppelObligPeriode += oblig;
}

// Adds planned time to the rows the absences made; it relies on running once after them, since it
// adds without resetting.
void TAffichageListeAbsenceEleveMatiere::CalculerCoursPrevus(uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                             uint32_t ASemaineFin, uint32_t APlaceFin)
{
    TypeDomaine periode;
    periode.AjouterIntervalle(ASemaineDebut, ASemaineFin);
    const TRequetesElevesCours& requetes = *FBase.RequetesElevesCours();
    for (uint32_t c : requetes.NumerosCoursEleveSurDomaine(FNumeroEleve, periode, false)) {
        TypeCours cours;
        // Parent lessons are left out, as are those whose state is neither Impose nor Pose.
        if (!FBase.XiCours()->TryGet(c, cours) || cours.ParenteCours == TypeParenteCours::CoursPere ||
            (cours.Etat != TypeEtatCours::Impose && cours.Etat != TypeEtatCours::Pose))
            continue;
        // One bit per week of the period in which the student is present in the lesson.
        uint64_t semaines = (periode & requetes.GetDomainePresenceEtudiantDansCours(FNumeroEleve, c)).Masquee();
        // A lesson of the first week before the period's start, or of the last week after its
        // end, is not planned within the period.
        if (cours.Place < APlaceDebut && ASemaineDebut < 64)
            semaines &= ~(uint64_t(1) << ASemaineDebut);
        if (cours.Place > APlaceFin && ASemaineFin < 64)
            semaines &= ~(uint64_t(1) << ASemaineFin);
        if (semaines == 0)
            continue;
        TypeAffichageListeAbsenceEleveMatiere* ligne = LigneMatiere(cours.NumeroMatiere);
        // A subject without a missed lesson has no row and gets none here, so it does not appear
        // in the list.
        if (!ligne)
            continue;
        // Weeks left times length. For a lesson of 4 places at place 5, with a period of weeks 10
        // to 12 starting at place 8, week 10 drops out and 2 * 4 = 8 places are planned.
        const uint32_t duree = uint32_t(std::popcount(semaines)) * cours.Duree;
        ligne->DureeCoursPrevuPeriode += duree;
        if (cours.AppelOblig)
            ligne->DureeCoursObligPrevuPeriode += duree;
    }
}

QString TAffichageListeAbsenceEleveMatiere::DureeEnTexte(uint32_t APlaces) const
{
    // No time shows as a dash, without going through the base's formatting.
    if (APlaces == 0)
        return QStringLiteral("    -");
    QString texte;
    FBase.RequetesVisuParametresTemps()->DureeEnChaine(2 * APlaces, texte, QString());
    return texte;
}

void TAffichageListeAbsenceEleveMatiere::CalculerTextes()
{
    for (TypeAffichageListeAbsenceEleveMatiere& l : FLignes) {
        // These two totals start again from zero so that each change of selection can call this
        // method; the period totals are not touched.
        l.DureeAbsenceCours = 0;
        l.DureeAbsenceAppelOblig = 0;
        l.EstExtrait = FToutExtraire;
        for (const TypeAbsenceDuree& d : l.TableauAbsenceDuree)
            if (std::find(FAbsencesActives.begin(), FAbsencesActives.end(), d.NumeroAbsenceEleve) !=
                FAbsencesActives.end()) {
                // With shares {7, 4, 4} and {9, 2, 0} and absence 9 selected, the row shows 2
                // places missed and 0 compulsory. An absence selected twice still counts once, as
                // the test is mere membership.
                l.DureeAbsenceCours += d.DureeAbsenceCours;
                l.DureeAbsenceAppelOblig += d.DureeAbsenceAppelOblig;
                // One selected absence is enough to show the row, even when FToutExtraire is
                // false.
                l.EstExtrait = true;
            }
        l.StrHCours = DureeEnTexte(l.DureeAbsenceCours);
        l.StrHOblig = DureeEnTexte(l.DureeAbsenceAppelOblig);
        l.StrHCoursPeriode = DureeEnTexte(l.DureeAbsenceCoursPeriode);
        l.StrHObligPeriode = DureeEnTexte(l.DureeAbsenceAppelObligPeriode);
        l.StrHPrevuePeriode = DureeEnTexte(l.DureeCoursPrevuPeriode);
        l.StrHPrevueObligPeriode = DureeEnTexte(l.DureeCoursObligPrevuPeriode);
    }
}

// Texts come before the sort, which reads the extraction marks and durations they have just
// renewed. With an empty selection and AToutExtraire false, no row is shown.
void TAffichageListeAbsenceEleveMatiere::SetAbsencesActives(const std::vector<uint32_t>& AAbsences, bool AToutExtraire)
{
    FToutExtraire = AToutExtraire;
    FAbsencesActives = AAbsences;
    CalculerTextes();
    Trier();
}

void TAffichageListeAbsenceEleveMatiere::SetColTri(CM AValeur)
{
    FColTri = AValeur;
    Trier();
}

void TAffichageListeAbsenceEleveMatiere::Trier()
{
    FTri.clear();
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].EstExtrait)
            FTri.push_back(i);
    // Shortest duration first, then by name. The sort is stable and the indexes start in row
    // order, so equal names stay ordered by subject number.
    std::stable_sort(FTri.begin(), FTri.end(), [this](size_t A, size_t B) {
        const TypeAffichageListeAbsenceEleveMatiere& a = FLignes[A];
        const TypeAffichageListeAbsenceEleveMatiere& b = FLignes[B];
        const uint32_t da = DureeSelonColonne(a, FColTri);
        const uint32_t db = DureeSelonColonne(b, FColTri);
        if (da != db)
            return da < db;
        int r = 0;
        ComparerLibellesSansCasse(a.NomEtCouleurMatiere.Nom, b.NomEtCouleurMatiere.Nom, r);
        return r < 0;
    });
}

bool TAffichageListeAbsenceEleveMatiere::GetElementDeRang(uint32_t ARang,
                                                          TypeAffichageListeAbsenceEleveMatiere& AResultat) const
{
    // Ranks start at 1 and count the extracted rows: rank 1 reads FTri[0]. Outside the range the
    // caller's row is left as it was.
    if (ARang < 1 || ARang > FTri.size())
        return false;
    AResultat = FLignes[FTri[ARang - 1]];
    return true;
}

TypeAffichageListeAbsenceEleveMatiere TAffichageListeAbsenceEleveMatiere::GetElementDeRang(uint32_t ARang) const
{
    // An invalid rank gives this default row, with subject number 0; use the other overload to
    // tell failure apart.
    TypeAffichageListeAbsenceEleveMatiere r;
    (void)GetElementDeRang(ARang, r);
    return r;
}

} // namespace orv

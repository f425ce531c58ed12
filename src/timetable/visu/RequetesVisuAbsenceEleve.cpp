/*
 * Writes the texts about a student's absences: one line per absence with its interval and course
 * time, and the subjects of the courses missed. The list method sorts and filters the absences,
 * then asks StrHeuresAbsence for the end of each line. The subject method instead walks the
 * absence week by week, compares its places with those of the student's courses, and hands the
 * subjects found to the subject queries for naming.
 */
#include "timetable/visu/RequetesVisuAbsenceEleve.h"

#include "platform/rtl/Format.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/visu/Messages.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "values/temps/Domaine.h"

#include <cmath>

namespace orv {

// The pointers are kept as given and used later without a null check; the class does not delete
// them, so the objects must outlive it.
TRequetesVisuAbsenceEleve::TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TXiCours* AXiCours,
                                                     TRequetesElevesCours* ARequetesElevesCours,
                                                     TRequetesSeance* ARequetesSeance,
                                                     TRequetesVisuMatiere* ARequetesVisuMatiere,
                                                     TParametresTemps* AParametresTemps)
    : FXiAbsenceEleve(AXiAbsenceEleve), FXiCours(AXiCours), FRequetesElevesCours(ARequetesElevesCours),
      FRequetesSeance(ARequetesSeance), FRequetesVisuMatiere(ARequetesVisuMatiere), FParametresTemps(AParametresTemps)
{
}

QString TRequetesVisuAbsenceEleve::StrHeuresAbsence(uint32_t ANumeroAbsenceEleve) const
{
    // HCours is a fraction of a day: 2 hours is 0.0833..., which rounds to 7200000 ms, then 120
    // minutes, then 2 and 0.
    const double duree = FRequetesSeance->GetHeuresAbsencesDeAbsence(ANumeroAbsenceEleve).HCours;
    // Whole milliseconds, as a time of day is decoded, so that 2 hours summed from places do not
    // read 1h59; seconds are dropped.
    const int64_t millisecondes = duree > 0 ? std::llround(duree * 86400000.0) : 0;
    const int64_t minutesTotales = millisecondes / 60000;
    // Hours are not wrapped at 24, so a long absence can read 30h00.
    const int32_t heures = int32_t(minutesTotales / 60);
    const int32_t minutes = int32_t(minutesTotales % 60);
    // Less than one whole minute counts as no course time.
    if (heures == 0 && minutes == 0)
        return QString();
    return Format(LoadResString(Visu_RS_SoitDeCours),
                  {HeureMinutesEnTexteAvecRemplissage(heures, minutes, QLatin1Char(' '), false)});
}

void TRequetesVisuAbsenceEleve::ListerAbsencesNumeros(const std::vector<uint32_t>& ATableAbsences,
                                                      TypeListingAbsence AListingAbs, QString& AResultat) const
{
    AResultat.clear();
    for (uint32_t numero : FXiAbsenceEleve->FIndexParPlaceDebut->TrierNumeros(ATableAbsences)) {
        const TArticle<TypeAbsenceEleve>* a = FXiAbsenceEleve->GetArticle(numero);
        if (!a)
            continue;
        // LA_Toutes matches neither this test nor the next, so it keeps both kinds.
        if (AListingAbs == TypeListingAbsence::LA_Justifiees && !a->Contenu.Reglee)
            continue;
        if (AListingAbs == TypeListingAbsence::LA_Injustifiees && a->Contenu.Reglee)
            continue;
        QString heures = StrHeuresAbsence(numero);
        // The comma and the final stop come with the hours; a line without course time ends right
        // after its interval.
        if (!heures.isEmpty())
            heures = QStringLiteral(", ") + heures + QLatin1Char('.');
        QString intervalle;
        TypeIntervalSemaineEtPlace::EnTexte(FRequetesSeance->GetIntervalleAbsenceDeAbsence(numero), true, true,
                                            intervalle, false);
        AResultat += QStringLiteral("\r\n - ") + intervalle + heures;
    }
    // Tested on the text and not on the table, so it also covers absences that were all unknown or
    // filtered out.
    if (AResultat.isEmpty())
        AResultat = QStringLiteral("\r\n") + LoadResString(Visu_RS_AucuneAbsence);
}

void TRequetesVisuAbsenceEleve::ListerMatieresAbsenceNumero(uint32_t ANumeroAbsence, QString& AResultat) const
{
    AResultat.clear();
    const TArticle<TypeAbsenceEleve>* article = ANumeroAbsence != 0 ? FXiAbsenceEleve->GetArticle(ANumeroAbsence) : nullptr;
    if (!article)
        return;
    const TypeAbsenceEleve& absence = article->Contenu;
    TypeDomaine semaines;
    semaines.AjouterIntervalle(absence.SemaineDebut, absence.SemaineFin);
    const uint32_t premiere = semaines.PremiereSemaine();
    const uint32_t derniere = semaines.DerniereSemaine();
    std::vector<uint32_t> matieres;
    // Weeks are taken one at a time because the place bounds differ between them. A course met in
    // two weeks therefore adds its subject twice.
    for (uint32_t semaine : semaines.EnTableau()) {
        TypeDomaine laSemaine;
        laSemaine.Ajouter(semaine);
        // Only the first and last weeks are cut. From week 5 place 40 to week 6 place 1, week 5
        // runs from 40 to the end of the week and week 6 from 0 to 1.
        const uint32_t debut = semaine == premiere ? absence.PlaceDebut : 0;
        const uint32_t fin = semaine == derniere ? absence.PlaceFin : FParametresTemps->PlacesParSemaine();
        for (uint32_t numeroCours :
             FRequetesElevesCours->NumerosCoursEleveSurDomaine(absence.NumeroEleve, laSemaine, false)) {
            const TArticle<TypeCours>* c = FXiCours->GetArticle(numeroCours);
            if (!c || TypeDomaine::Intersection(c->Contenu.DomaineCours, laSemaine).EstVide())
                continue;
            // A course fills the places from Place up to, but not including, Place + Duree, while
            // fin is included. A course at 0 lasting 4 is met from place 3 (4 > 3) but not from
            // place 4.
            if (c->Contenu.Place + c->Contenu.Duree > debut && c->Contenu.Place <= fin)
                matieres.push_back(c->Contenu.NumeroMatiere);
        }
    }
    // With no subject found, the text stays empty as cleared above.
    if (!matieres.empty())
        AResultat = FRequetesVisuMatiere->ListerMatieres(matieres);
}

} // namespace orv

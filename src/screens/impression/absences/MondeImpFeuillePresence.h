#pragma once
// IMondeImpFeuillePresence: what the attendance-sheet dialog asks of the program: the display it
// was opened over (the call sheet of a teacher or of a promotion and its date, the absence grid
// by promotion or by grouping and its resources, else the timetable grid or the course list),
// the year's dates and hours, the courses a resource attends on a week, the courses selected in
// the course list with the user's display weeks, the students of a course, the order of the
// course display table, the content the sheets print, and what every print dialog's report
// asks (IMondeImpressionRapport). The program answers it over the open base
// (app/mondes/appels); tests hand in a small table of their own.
//
//   std::vector<uint32_t> cours = monde.CoursDeRessource(promotion, semaine);
//   if (monde.CoursAEleves(12, domaine)) ...
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IContenuFeuillesPresence;
class TDateTime;
struct TypeCours;

// Where the dialog takes its lessons; the first four are by date.
enum class TypeRessourceOrigine : uint8_t {
    troFeuillePromotion,
    troFeuilleEnseignant,
    troGrillePromotion,
    troGrilleRegroupement,
    troOZMPlanning,
    troListeCours,
};

inline bool OrigineParDate(TypeRessourceOrigine AOrigine)
{
    return AOrigine != TypeRessourceOrigine::troOZMPlanning && AOrigine != TypeRessourceOrigine::troListeCours;
}

class IMondeImpFeuillePresence : public IMondeImpressionRapport
{
public:
    // ---- the display the dialog is opened over
    // The current display's work group, tab and display (levels 0, 1, 2).
    virtual QString IdentifiantAffichage(int32_t ANiveau) const = 0;
    // The call sheet lists teachers (else promotions).
    virtual bool FeuilleAppelEnseignant() const = 0;
    // The date the call sheet shows.
    virtual TDateTime DateFeuilleAppel() const = 0;
    // The absence grid shows groupings (else promotions).
    virtual bool GrilleParRegroupement() const = 0;
    // The resources of the absence grid the dialog starts with, as the grid's current entry
    // says.
    virtual std::vector<uint32_t> RessourcesGrille() const = 0;
    // The selected, extracted and all resources of the call sheet's list kind.
    virtual TypeDecompteDonneesImp DecompteFeuilleAppel() const = 0;
    // The promotions (or teachers) of the base, whatever the user's lists show.
    virtual uint32_t NombreRessourcesFeuilleAppel(bool AEnseignants) const = 0;
    // The promotions or teachers of that data choice, in display order.
    virtual std::vector<uint32_t> RessourcesFeuilleAppel(bool AEnseignants, TypeChoixDonneesImp AChoix) const = 0;
    // The number of promotions (or groupings) of the base.
    virtual uint32_t NombreRessources(bool ARegroupements) const = 0;
    // The promotions (or groupings) ticked in the selection box, from AListe; false when the box
    // was cancelled (AListe then unchanged).
    virtual bool ChoisirRessources(bool ARegroupements, std::vector<uint32_t>& AListe) = 0;
    // The courses selected in the course list (ascending numbers) and the user's display weeks.
    virtual std::vector<uint32_t> CoursSelectionnesListe() const = 0;
    virtual TypeDomaine DomaineAffichage() const = 0;

    // ---- the year
    virtual int32_t PlacesParJour() const = 0;
    virtual TDateTime PremiereDate() const = 0;
    virtual TDateTime DerniereDate() const = 0;
    virtual TypeDomaine SemainesAnnee() const = 0;
    // The week of the year of a date (past 55 when none).
    virtual uint32_t SemaineDeDate(TDateTime ADate) const = 0;
    // Monday 1 .. Sunday 7.
    virtual int32_t JourDeDate(TDateTime ADate) const = 0;
    // The week-day of a place of the week, Monday 1 .. Sunday 7.
    virtual int32_t JourDePlace(uint32_t APlace) const = 0;
    virtual bool EstUnJourOuvre(TDateTime ADate) const = 0;
    // The label of the start (or end) of a place of the day.
    virtual QString LibelleHeure(bool AFin, int32_t APlace) const = 0;

    // ---- the courses
    // The courses of the resource's course relations whose weeks hold that week, one a relation.
    virtual std::vector<uint32_t> CoursDeRessource(uint32_t ARessource, uint32_t ASemaine) const = 0;
    // False when the course no longer exists.
    virtual bool Cours(uint32_t ANumeroCours, TypeCours& ACours) const = 0;
    // The course has students over those weeks.
    virtual bool CoursAEleves(uint32_t ANumeroCours, const TypeDomaine& ASemaines) const = 0;
    // The courses, each once, in the order of a course display table sorted for that order
    // (by class, or by teacher for a teacher's call sheet, when by promotion).
    virtual std::vector<uint32_t> OrdonnerCours(const std::vector<uint32_t>& ACours, TypeTriFeuillePresence ATri,
                                                bool AParEnseignant) const = 0;

    // ---- the print
    virtual const IContenuFeuillesPresence& Contenu() const = 0;
    // The message box of "nothing to print".
    virtual void Informer(const QString& ATitre, const QString& AMessage) = 0;
};

} // namespace orv

#pragma once
// The contribution ("apport") given to every teacher selected in the teachers' list: the
// annual contribution, set for the whole selection in one call, or, with the apprenticeship-
// centre follow-up on, one of the teacher quotas of that follow-up, set teacher by teacher.
// Quotas are stored in centi-hours and entered in minutes; the number of months is a count.
// A teacher whose change was refused does not stop the others: he is named in the result.
//
// IMondeApport is what the dialog needs of the session: the current tab, the follow-up
// switch, the selection, the teacher service, the default values and the lists. The program's
// answer (CreerMondeApportProgramme) reads the open base; tests hand a spy.
//
// Threads: the user-interface thread only.
//
// `screens/planning/parametres` holds the establishment settings pages (half-days and lunch break,
// over a grid made by `PreparerGrilleJoursHoraires`; sites with their breaks, maximum site changes
// and travel delays) and the contribution dialog of the teachers. The pages write each change at
// once and read everything through `IMondeParametresEtablissement` (rights, time grid, the
// lunch-break block and service, the sites catalogue `ICatalogueSites` over the business layer's
// `TSites`, the boxes), the dialog through `IMondeApport`; the start-up registers both pages in the
// frame-class registry over the world it makes for them (`app/mondes/parametres`), and the menu
// command opens the dialog with `SaisirApportProfesseurs` over a world made for the run. A refused
// write puts the page back on what the base holds and says why; teachers whose contribution was
// refused are named once the others are done.

#include "platform/rtl/Statut.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreSaisie : uint8_t {
    GS_QuotiteProfesseur,
    GS_QuotiteHebdoProfesseur,
    GS_QuotiteT1Professeur,
    GS_QuotiteT3Professeur,
    GS_NbMoisProfesseur,
    GS_T1MaxHebdoProfesseur,
    GS_T1MaxCycleProfesseur,
    GS_QuotiteMensuelProfesseur,
    GS_DureeApportModule
};

inline constexpr int32_t NombreMoisMin = 1;
inline constexpr int32_t NombreMoisMax = 12;

class IMondeApport
{
public:
    virtual ~IMondeApport() = default;

    // The identifier of the main window's current tab ("PROFESSEURS", "MODULESCURSUS"…).
    virtual QString OngletCourant() const = 0;
    virtual bool CFAActive() const = 0;
    // The relations selected in the current list, and the teacher of each (0 when it cannot
    // be reached).
    virtual std::vector<uint32_t> RelationsSelectionnees() const = 0;
    virtual uint32_t ProfesseurDeRelation(uint32_t ARelation) const = 0;
    virtual QString NomProfesseur(uint32_t AProfesseur) const = 0;
    // The teacher service: a failure carries the service's reason.
    virtual TStatut ModifierApportAnnuelDuTableau(const std::vector<uint32_t>& AProfesseurs, int32_t ACentiemes) = 0;
    // One quota of the follow-up (centi-hours, or months for GS_NbMoisProfesseur).
    virtual TStatut ModifierQuotite(TypeGenreSaisie AGenre, uint32_t AProfesseur, int32_t AValeur) = 0;
    // The weeks on which the teacher's status applies.
    virtual uint32_t NombreSemainesStatut(uint32_t AProfesseur) const = 0;
    // The initial value of a kind: minutes, or months for GS_NbMoisProfesseur.
    virtual int32_t ValeurInitiale(TypeGenreSaisie AGenre, bool ACFAActive) const = 0;
    virtual void AfficherPatience(const QString& ATexte) = 0;
    virtual void MasquerPatience() = 0;
    // The current display's list shown again (list only).
    virtual void RafraichirListeCourante() = 0;
    virtual void TrierListes() = 0;
    // The selected lines of the current primary list updated.
    virtual void MettreAJourLignesSelectionnees() = 0;
    virtual void Alerter(const QString& AMessage) = 0;
    virtual QString Traduire(QStringView ACle) const = 0;
};

struct TypeResultatApport
{
    // Something was given to teachers (the teachers' tab).
    bool Applique = false;
    // The teachers whose change failed, and the first failure's reason.
    std::vector<uint32_t> NonModifies;
    QString Raison;
};

// Gives AValeur (minutes, or months for GS_NbMoisProfesseur) to the selection of the current
// tab as the kind says.
TypeResultatApport AppliquerApport(IMondeApport& AEnvironnement, TypeGenreSaisie AGenre, int32_t AValeur);

// The message naming the teachers not changed, then the reason (when given) on its own line;
// empty when there is none.
QString MessageProfesseursNonModifies(const IMondeApport& AEnvironnement,
                                      const std::vector<uint32_t>& ANonModifies, const QString& ARaison = {});

} // namespace orv

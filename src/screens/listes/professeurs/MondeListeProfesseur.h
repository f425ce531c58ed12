#pragma once
// IMondeListeProfesseur: what the teacher list screen and its columns ask outside themselves,
// handed to the screen's constructor: the open base, the common columns' world and service
// wrappers, the row table's context, the user's settings of the teacher list (sort column,
// listing by families, the family used, the default contribution), the rights, the current
// display, the column catalogue, the apprenticeship-centre period texts, the teacher services
// the list calls itself (creation, deletion) and the pop-ups it opens. The program answers over
// the open base (app/mondes/listeprofesseurs); tests with MondeListeProfesseurEssai.h.
//
// Threads: the user-interface thread only.
//
// The teacher list on screen:
// `TFicheListeProfesseur` is the primary list of the teachers tab's displays, registered as
// "TFicheListeProfesseur" by `TEcransListeProfesseurs` while a base is open (start-up does not make
// that object yet: with the real list on the teachers tab, two program tests that set the teacher
// selection or the column settings behind the list's back still fail); its rows are a
// `TAffichageListeProfesseur` (`screens/listes/ressources`), its columns
// `TInfoColonneOVListeProfesseur`. It is built like the room list. Decisions:
//
// - **A world handed in** (`IMondeListeProfesseur`), as for the rooms; the program's answer
//   `TMondeListeProfesseurProgramme` reuses the room list's common-columns world, told the teacher
//   kinds, the base's civilities and the teachers' password length.
//
// - **Two column sets.** "PRESENCE" shows the weeks strip (`ColProfPresents`, sorted by the days of
//   presence) and creates nothing; the other displays show the identity, quota, apprenticeship
//   period and ownership columns. The password column exists only for an administrator of the
//   current server profile; the occupancy and quota columns only with the right to see them.
//
// - **Creation ends on the last typed cell**: after the first name, or after the name when the
//   first-name column is hidden; a refusal beeps, tells why and keeps the typed values.
//
// - **The apprenticeship period texts are computed once per teacher** between two changes of the
//   rows (the program's world keeps them; every rebuild or line update forgets them), not for every
//   painted cell.
//
// - **`IAffichageListeTitreOV`** (`users/parametres/AffichageListeTitreOV.h`) lets a screen that
//   shows two lists take over the list's title and family combo.
//
// - **Measured** in `bench/EcranListeProfesseurs_bench.cpp` (100, 400 and 4,000 teachers with the
//   apprenticeship columns; a sort change).
//
// - **Not built yet**: the call-sheet date is held by the screen (`DefinirDateListe`), not by the
//   list control; the week hints of the weeks strip; the main window's week-set refresh flag (the
//   main window keeps no week-set object).

#include "domain/enums/Enumerations.h"
#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"
#include "screens/listes/fiche/MondeListeRessources.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

// The rights the teacher list asks.
enum class TypeDroitListeProfesseur : uint8_t {
    Creation,
    Modification,
    Suppression,
    // The occupancy and quota columns are shown.
    OccupationConsultation,
    // The connected user administers the current server profile (the password column).
    AdministrateurProfil
};

// The texts of the four apprenticeship-centre period columns of one teacher: T1, theoretical
// T2, realised T2 and T3 over the user's displayed weeks.
using TTextesPeriodeCFA = std::array<QString, 4>;

// The common columns, the list, the sort column, the rights, the current display and family, the
// catalogue, the grid and the pop-ups: IMondeListeRessourcesParFamilles.
struct IMondeListeProfesseur : IHoteEcran,
                               TParametresListeHote<IMondeListeProfesseur, TypeGenreFamilles::GF_Professeurs>,
                               IMondeListeRessourcesParFamilles<TypeColonneProf, TypeDroitListeProfesseur>
{
    // ---- the user's settings of the teacher list
    // The contribution a new teacher gets, centi-hours.
    virtual int32_t ApportParDefaut() = 0;

    // ---- the base's switches and the current display
    // The apprenticeship-centre follow-up of the base is on.
    virtual bool ActivationCFA() = 0;
    // The main window's week-set object is to be refreshed (raised on each selection with the
    // apprenticeship follow-up on).
    virtual void SignalerSemainesARafraichir() = 0;

    // ---- the base's set-up
    // The families of teachers in their display order: (ident, name).
    virtual std::vector<std::pair<uint32_t, QString>> FamillesDeProfesseurs() = 0;
    // The occupancy calculation text of the occupancy columns' title hints.
    virtual QString TexteCalculOccupation() = 0;
    virtual TTextesPeriodeCFA TextesPeriodeCFA(uint32_t AProfesseur) = 0;
    // The rows changed: the period texts are computed again when next asked.
    virtual void OublierTextesPeriodeCFA() = 0;
    // The weeks the teacher teaches (the weeks strip of the presence display).
    virtual TypeDomaine DomainePresence(uint32_t AProfesseur) = 0;
    // The weeks the teacher is wholly unavailable (crossed on the strip).
    virtual TypeDomaine DomaineIndisponibiliteTotale(uint32_t AProfesseur) = 0;
    // The hint of one week of the strip: the week and its dates, the teacher's hours of presence
    // when he has some, whether he is wholly unavailable then, whether the week is all holidays.
    virtual QString TexteSemainePresence(uint32_t AProfesseur, uint32_t ASemaine) = 0;
    // The teacher's name per the user's display labels (the drag ghost); empty: none.
    virtual QString NomProfesseurSelonLibelles(uint32_t AProfesseur) = 0;

    // ---- the teacher services the list calls itself
    // A new teacher, marked extracted: his number, or why he was refused (the service's reason).
    virtual TStatutOu<uint32_t> CreerProfesseur(const QString& ACode, const QString& ANom, const QString& APrenom,
                                                int32_t AApport) = 0;
    // The teachers of those relations deleted after the user's confirmation.
    virtual bool SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) = 0;
};

} // namespace orv

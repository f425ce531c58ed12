#pragma once
// IMondeGrilleAbsence: what the monthly absence entry reaches outside itself: the open base and
// the user's settings and preferences its grids read, the grid frames' world, the absence list's
// world (rows, access, rights, justification and templates), the absence service the grids write
// through, the students selected in the display's student list, today, the month tab last shown
// (kept while the program runs), the way a refusal is told and the waiting box shown while the
// grids are refilled. The program answers it over the open base
// (app/mondes/absences); tests a fake.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "data/acces/ServicesAbsences.h"
#include "data/lignes/AffichageLignes.h"
#include "platform/rtl/DateTime.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IMondeCadresGrille;
class TBaseXiOV;
class TParametresUtilisateur;
class TSXSkinListe;
struct IMondeListeAbsenceEleve;
struct IPreferencesGrilleCours;

class IMondeGrilleAbsence : public IHoteEcran
{
public:
    virtual TParametresUtilisateur& Parametres() = 0;
    virtual IMondeCadresGrille& Cadres() = 0;
    // The user's preferences the month grids read (none: their defaults).
    virtual IPreferencesGrilleCours* PreferencesGrille() { return nullptr; }
    virtual IMondeListeAbsenceEleve& Absences() = 0;
    // Null: the grid refuses every change.
    virtual IPtr<IServiceAbsenceEleve> ServiceAbsences() = 0;
    virtual std::vector<uint32_t> ElevesSelectionnes() = 0;
    virtual TDateTime Aujourdhui() = 0;
    // -1 until a month has been shown.
    virtual int32_t& OngletMoisCourant() = 0;
    virtual void DireRefus(const QString& ARefus) = 0;
    // Runs the work behind the endless waiting box showing that text, the box gone afterwards
    // (also when the work raises).
    virtual void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) = 0;

    // ---- the month list's columns in the catalogue
    // The kinds (TypeColonneGrilleAbsenceEleve) the catalogue shows.
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    // The catalogue's widths, ranks, shown and editable columns applied to the list.
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    // The list's widths and ranks stored after the user resized or moved a column.
    virtual void EnregistrerColonnes(TSXSkinListe& AListe) = 0;
    // The list-customisation dialog of the month list.
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
};

} // namespace orv

#pragma once
// What the detail of a course's occurrences is handed: the open base and the user's label
// settings for its texts, the user's saved layout of the window, the per-week changes of one
// occurrence and the dialogs that choose them, the attached-document dialog, and the facts of
// the session it filters by (public holidays, the occupation display). The program answers it
// over its course operations; tests script it.
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TProprietes;
struct IParametresUtilisateurClient;

struct TContexteDetailPlaceCours
{
    TBaseXiOV* Base = nullptr;
    const IParametresUtilisateurClient* Parametres = nullptr;
    // The user's saved columns and window size; read when the window builds, written when it
    // closes. None: the defaults, nothing saved.
    TProprietes* Reglages = nullptr;

    // The changes of one course in one week; false when refused (the service told the user).
    std::function<bool(uint32_t ACours, uint32_t ASemaine, uint32_t ADuree)> ModifierDuree;
    std::function<bool(uint32_t ACours, uint32_t ASemaine, uint32_t ATypologie)> ModifierTypologie;
    std::function<bool(uint32_t ACours, uint32_t ASemaine, const QString& AMemo)> ModifierMemo;
    // The choices: false when cancelled. ADuree in places, ATypologie a course type.
    std::function<bool(uint32_t ACours, uint32_t& ADuree)> ChoisirDuree;
    std::function<bool(uint32_t ACours, uint32_t& ATypologie)> ChoisirTypologie;
    // The memo input: AMemo starts as the current memo; AEditable false shows it read-only.
    std::function<bool(bool AEditable, QString& AMemo)> SaisirMemo;
    // The right to modify courses.
    std::function<bool()> PeutModifierCours;
    // The attached documents of the course's teachers in that week.
    std::function<void(uint32_t ACours, uint32_t ASemaine)> AfficherDocuments;
    // The teaching content of a course in a week and whether it has attached documents.
    std::function<QString(uint32_t ACours, uint32_t ASemaine)> TexteContenu;
    std::function<bool(uint32_t ACours, uint32_t ASemaine)> AvecDocumentJoint;

    // A date in a public-holiday period.
    std::function<bool(const TDateTime& ADate)> EstJourFerie;
    // While the occupation display is on show: the places the user's occupation counts as
    // available (an occurrence lying wholly on them has no row).
    std::function<bool(uint32_t APlace)> PlaceDisponibleOccupation;
    // The current display refreshed once the window is closed.
    std::function<void()> ActualiserAffichageCourant;
};

} // namespace orv

#pragma once
// IMondeCreationCoursDuCursus: what the course creation dialog asks of the user and the
// program's dialogs; the open base and the session's access are the host's (IHoteEcran, the
// access read when the columns are defined and when the context menu opens). The program
// answers it over the open base (app/mondes/creationcursus); the tests hand in a fake that
// records the messages and answers the questions.
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace orv {

class TSXSkinObjetDomaine;
struct TContexteCursus;

struct IMondeCreationCoursDuCursus : IHoteEcran
{
    // The user's labels and filters the lines are named with.
    virtual const TContexteCursus& Cursus() = 0;
    virtual uint32_t IdentModeleCoursCourant() = 0;
    // The user's setting: a message that only informs is shown when it is on.
    virtual bool ConfirmerMessages() = 0;

    // An information box (OK).
    virtual void Information(const QString& AMessage, const QString& ATitre) = 0;
    // A question with yes, no and cancel; true only for yes.
    virtual bool QuestionOuiNonAnnuler(const QString& AMessage) = 0;
    // The numeric input window; nothing when cancelled.
    virtual std::optional<int32_t> SaisirNombre(const QString& ATitre, const QString& ALibelle, int32_t AMin,
                                                int32_t AMax) = 0;
    // A duration of 1 to the places of a day chosen next to the control, in places.
    virtual std::optional<int32_t> ChoisirDuree(QWidget* AControle) = 0;
    // The placement-properties dialog, the place changeable and all mobilities allowed; false
    // when cancelled (the values are then as given).
    virtual bool ChoisirProprietesPlacement(bool& AVariable, int32_t& AMobilite) = 0;
    // The course-template choice; false when cancelled.
    virtual bool ChoisirModeleCours(uint32_t& ANumeroModele) = 0;
    // Runs the creation behind the waiting box.
    virtual void ExecuterAvecAttente(const std::function<void()>& ATravail) = 0;
    // The created courses loaded into the course sheet and selected.
    virtual void SelectionnerCours(const std::vector<uint32_t>& ACours) = 0;
    // Binds the week editor to the user's calendars (its list, the periods of the current one,
    // the dates of a hovered week), or unbinds it; nothing by default.
    virtual void LierCalendriers(TSXSkinObjetDomaine& /*AEditeur*/, bool /*ALier*/) {}
};

} // namespace orv

#pragma once
// IModelesSMS: what the SMS-template list and editor ask of the open base beside the host: the
// SMS templates, the absences that refer to one, the template service's calls (each refusal with
// the service's reason), the recipient filter kept in the user's settings, the recipient-kind
// pick-list of a new template, and the SMS list on show whose selection the editor edits. Part
// of the displays' world (IMondeModelesMessages); the program answers it over the open base.
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSType.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class TFicheListeSMS;

struct IModelesSMS
{
    IModelesSMS() = default;
    virtual ~IModelesSMS() = default;
    IModelesSMS(const IModelesSMS&) = delete;
    IModelesSMS& operator=(const IModelesSMS&) = delete;

    // Every SMS template with its number, in recipient kind, category then label order.
    virtual std::vector<std::pair<uint32_t, TypeSMSType>> ModelesSMS() = 0;
    virtual bool SMSTypeExiste(uint32_t ANumero) = 0;
    // The stored record; an empty record for a missing template.
    virtual TypeSMSType SMSType(uint32_t ANumero) = 0;
    // A student's absence refers to the template.
    virtual bool AbsenceRefereSMSType(uint32_t ANumero) = 0;

    // A user template with an empty text: its number, or the service's reason.
    virtual TStatutOu<uint32_t> CreerSMSType(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                                             const QString& ALibelle, const TypeOptionsVisibiliteMessage& AOptions) = 0;
    virtual TStatut ModifierLibelleSMSType(uint32_t ANumero, const QString& ALibelle) = 0;
    virtual TStatut ModifierTexteSMSType(uint32_t ANumero, const QString& ATexte) = 0;
    virtual TStatut ModifierProposeParDefautSMSType(uint32_t ANumero, bool AParDefaut) = 0;
    virtual TStatut ModifierProposeParDefautSMSTypes(const std::vector<uint32_t>& ANumeros, bool AParDefaut) = 0;
    virtual TStatut SupprimerSMSType(uint32_t ANumero) = 0;

    // The line of the recipient filter kept in the user's settings, and its change.
    virtual int32_t FiltreSMSTypes() = 0;
    virtual void DefinirFiltreSMSTypes(int32_t ALigne) = 0;
    // The recipient-kind pick-list of a new template over these choices; the chosen one, none
    // when cancelled.
    virtual std::optional<size_t> ChoisirGenreSMS(const QStringList& AChoix) = 0;
    // The SMS template list on show (null once it goes), whose selected template the editor edits.
    virtual void DefinirListeSMS(TFicheListeSMS* AListe) = 0;
    virtual TFicheListeSMS* ListeSMS() = 0;
};

} // namespace orv

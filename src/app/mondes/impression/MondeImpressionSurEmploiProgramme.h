#pragma once
// TMondeImpressionSurEmploiProgramme<TInterface>: a print world whose report services are those
// of the timetable print world (TMondeImpressionEmploiProgramme): the report's stamp, the
// user's rights, the printers, the file dialogs, the common options and the print format
// dialog's context are asked of it. The prints of missed courses, absence statements,
// information sheets, particular states and courses of a resource derive from it and add their
// data.
//
// Threads: the user-interface thread only.

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "users/base/DroitsFonctionnels.h"

#include <functional>
#include <utility>

namespace orv {

template <class TInterface>
class TMondeImpressionSurEmploiProgramme : public TInterface
{
public:
    // AEmploi answers the timetable print world (null between bases).
    explicit TMondeImpressionSurEmploiProgramme(std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
        : FEmploi(std::move(AEmploi))
    {
    }

    TIdentiteRapportOV IdentiteRapport() const override { return Emploi().IdentiteRapport(); }
    TypeDroitsFonctionnels Droits() const override { return Emploi().Droits(); }
    IImprimanteCourante& Imprimante() override { return Emploi().Imprimante(); }
    IDialoguesCible& Dialogues() override { return Emploi().Dialogues(); }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Emploi().OptionsCommunes(); }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return Emploi().ContexteFormatImpression(); }

protected:
    // The dialogs are made only while the timetable print world is there (Disponible).
    TMondeImpressionEmploiProgramme& Emploi() const { return *FEmploi(); }

    std::function<TMondeImpressionEmploiProgramme*()> FEmploi;
};

} // namespace orv

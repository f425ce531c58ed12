#pragma once
// The program's message boxes and waiting box as the application layer reaches them. The skinned
// dialogs live in a later layer, which installs its own implementation with
// DefinirDialoguesApplication; until then (and in tests) a headless implementation has no
// waiting box. Messages, installed or not, take the one road of controls/socle/MessageOzm.h.

#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Resultat.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

// The waiting box with its trace panel.
class IFichePatience
{
public:
    virtual ~IFichePatience() = default;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
    // Appends a text to the trace panel.
    virtual void Tracer(const QString& ATexte) = 0;
    // Appends "Fin de traitement" and a line break and waits until the user presses the button.
    virtual void TerminerTraitement() = 0;
};

class IDialoguesApplication
{
public:
    virtual ~IDialoguesApplication() = default;
    // The program's message box; answers the modal result.
    virtual int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                               TOzMMsgDlgButtons ABoutons) = 0;
    // The message box that closes itself after ADelaiMs milliseconds.
    virtual int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelaiMs,
                                        TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons) = 0;
    virtual Possede<IFichePatience> CreerFichePatience(const QString& ACaption, const QString& ATexte,
                                                       bool ATraceInverse, bool AAvecInterruption,
                                                       bool AAvecJauge) = 0;
};

// The installed implementation, or the headless one.
IDialoguesApplication& DonnerDialoguesApplication();
// Installs an implementation (not owned); nullptr puts the headless one back.
void DefinirDialoguesApplication(IDialoguesApplication* ADialogues);

// The full text of a result: its message, then, when it has sub-results, a blank line, "Détail :"
// and each sub-result's message on its own line.
QString TexteCompletResultat(IResultat* AResultat);

} // namespace orv

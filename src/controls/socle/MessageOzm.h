#pragma once
// The program's message box with an optional panel shown inside it (check boxes, choices, a
// combo, dates). Without a panel the box is the application's, which the application layer
// installs at start-up (DefinirProcBoiteSansPanneau; until then the default answer of a box
// nobody sees); with one it is shown by a replaceable procedure: by default a modal dialog holding the panel
// and the buttons when a screen is there, otherwise the default answer. Tests install their own
// procedure, which may act on the panel's controls before answering.

#include "controls/socle/TypesBoiteMessage.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

struct TypeDemandeOzmMessage
{
    QString Message;
    QString Titre;
    TOzMMsgDlgType Type = TOzMMsgDlgType::MDTInformation;
    TOzMMsgDlgButtons Boutons = MDBOK;
    // The panel shown inside the box, or nullptr; it stays its owner's.
    QWidget* Conteneur = nullptr;
    bool LargeurAuto = true;
    bool Traiter = true;
};

using TProcOzmMessage = std::function<int32_t(const TypeDemandeOzmMessage& ADemande)>;

using TProcBoiteSansPanneau = std::function<int32_t(const QString& AMessage, const QString& ATitre,
                                                    TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons)>;

// Installs the box shown without a panel (an empty one puts the default answer back); answers
// the previous one.
TProcBoiteSansPanneau DefinirProcBoiteSansPanneau(TProcBoiteSansPanneau AProc);

// Replaces the procedure that shows a box with a panel (an empty one puts the default back);
// answers the previous one.
TProcOzmMessage DefinirProcOzmMessage(TProcOzmMessage AProc);

// The answer of a box that is not shown: yes when it offers yes, otherwise OK.
int32_t ReponseParDefautOzmMessage(TOzMMsgDlgButtons ABoutons);

// Shows the box and answers the modal result of the button pressed (6 yes, 7 no, 1 OK,
// 2 cancel). When AConfirme is false nothing is shown and the default answer comes back.
int32_t OzmMessage(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                   TOzMMsgDlgButtons ABoutons, QWidget* AConteneur = nullptr, bool ALargeurAuto = true,
                   bool ATraiter = true);

} // namespace orv

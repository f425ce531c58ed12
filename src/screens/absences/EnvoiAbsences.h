#pragma once
// What the absence lists share about sending letters and SMS: the little panel holding a send
// button that a template column's title carries, and the message told when no selected absence has
// a template of the medium.
//
//   QWidget* panel = CreerPanelEnvoiAbsences(liste, QStringLiteral("PanelBtnSMS"), QStringLiteral("EnvoiSMS"),
//                                            absences::MsgHintEnvoiSMS(), bouton, [this] { BtnSMSClick(); });
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

class TSXFlatBoutonImage;
enum class TypeMediaMessage : uint8_t;

// The panel (hidden, owned by AParent) and its button (ABouton) showing picture AImage with the
// hint AHint, AClic run on a click.
QWidget* CreerPanelEnvoiAbsences(QWidget* AParent, const QString& ANom, const QString& AImage, const QString& AHint,
                                 TSXFlatBoutonImage*& ABouton, std::function<void()> AClic);

// "Envoi impossible !": the user is asked to choose a template of the medium first.
void DireEnvoiImpossible(TypeMediaMessage AMedia);

} // namespace orv

#pragma once
// IDialogueEmailImp: what a print dialog (or the preview, when it prints) asks before it mails a
// printout: "Imprimer/Mailer", on the e-mail target's options, choosing whom the mails go to,
// what happens for the recipients without an address and whether the paper copies name their
// recipient. The printing floor declares it; the program answers it with its mail dialogs
// (app/mondes/messagerie), a test with a recording answer.
//
//   TDemandeEmailImp demande;
//   demande.ImpressionPermise = droits.ActivationImpressions;
//   demande.Carnet = &communes.OptionsEmail();
//   if (!dialogue.Choisir(cible.OptionsEmailOV(), demande, this)) ... nothing printed nor mailed
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

class TOptionsEmailOV;
class TProprietes;

// What the choice of teachers per class shows of a resource: its name, its rank in the
// resources' order and, for a class row, whether it is an active one (class, TD part or option)
// and drawn in italics (TD parts and options).
struct TDescriptionRessourceEmail
{
    QString Nom;
    uint32_t Rang = 0;
    bool Active = true;
    bool Italique = false;
};
using TDescriptionsRessourcesEmail = std::function<TDescriptionRessourceEmail(uint32_t ARessource)>;

struct TDemandeEmailImp
{
    // The connected user may print: the modes that print and "A l'attention de" are offered.
    bool ImpressionPermise = true;
    bool AvecOptionTexteImpression = true;
    // The teachers of each printed class are chosen among those the options hold per class.
    bool AvecSelectionProfesseurs = false;
    // How the classes and teachers are named and ordered (their numbers when unset).
    TDescriptionsRessourcesEmail Descriptions;
    // Where the address book of the other addresses is kept (the common e-mail options); null:
    // the other addresses cannot be typed.
    TProprietes* Carnet = nullptr;
};

class IDialogueEmailImp
{
public:
    virtual ~IDialogueEmailImp() = default;
    // Shown modally over AParent: true when the user validated (the options hold his choices),
    // false when he cancelled (the options are left as they were).
    virtual bool Choisir(TOptionsEmailOV& AOptions, const TDemandeEmailImp& ADemande, QWidget* AParent) = 0;
};

} // namespace orv

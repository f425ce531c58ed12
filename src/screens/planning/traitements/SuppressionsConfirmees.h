#pragma once
// The deletions the screens ask the user to confirm: the rules build the question (or the alert
// that deletes nothing) and delete, answering a refusal with its reason; here the screen's side
// asks, runs the deletion once the user said yes, and tells the refusal once. The rules below
// the screens open no dialog.
//
//   if (SupprimerStatutsAvecConfirmation(DonnerDialoguesApplication(), selection)) ... refresh ...
//
// Threads: the user-interface thread only.

#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

class IDialoguesApplication;
class TBaseXiOV;

// What a confirmed deletion shows: the question, or the alert that deletes nothing; a waiting box
// while the deletion runs when it may be long; how its refusal is told.
struct TypeDemandeSuppression
{
    QString Texte;
    bool Question = false;
    bool Patience = false;
    QString TitreRefus;
    TOzMMsgDlgType TypeRefus = TOzMMsgDlgType::MDTAlerte;
    // How the text is shown when it does not ask, and under which title.
    TOzMMsgDlgType TypeAlerte = TOzMMsgDlgType::MDTAlerte;
    QString TitreAlerte;

    // A question (or an alert) whose refusal is an untitled alert.
    static TypeDemandeSuppression De(const QString& ATexte, bool AQuestion, bool APatience = false)
    {
        TypeDemandeSuppression d;
        d.Texte = ATexte;
        d.Question = AQuestion;
        d.Patience = APatience;
        return d;
    }
    // The same, its refusal told as AType under ATitre.
    TypeDemandeSuppression RefusDit(const QString& ATitre, TOzMMsgDlgType AType) const
    {
        TypeDemandeSuppression d = *this;
        d.TitreRefus = ATitre;
        d.TypeRefus = AType;
        return d;
    }
    // The same, the text that does not ask shown as AType under ATitre.
    TypeDemandeSuppression AlerteDite(TOzMMsgDlgType AType, const QString& ATitre = QString()) const
    {
        TypeDemandeSuppression d = *this;
        d.TypeAlerte = AType;
        d.TitreAlerte = ATitre;
        return d;
    }
};

// An alert answers false and deletes nothing; a question answered No too. Yes runs ASupprimer and
// answers true, its refusal told once with its reason (what went through stays done).
bool ConfirmerSuppression(IDialoguesApplication& ADialogues, const TypeDemandeSuppression& ADemande,
                          const std::function<TStatut()>& ASupprimer);

// The confirmed deletions of the resource rules; each answers false at once for an empty selection.
bool SupprimerStatutsAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AStatuts);
bool SupprimerSousFamillesAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                           const std::vector<uint32_t>& ASousFamilles);
// Those in use and the default one set aside, the others deleted once the user said yes.
bool SupprimerCalendriersAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                          const std::vector<uint32_t>& ACalendriers);
// Behind a waiting box; when nothing can be deleted the text is an information.
bool SupprimerFamillesAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                       const std::vector<uint32_t>& AFamilles);
// Those in use or refused by the table set aside; when nothing can be deleted, an alert under its
// title.
bool SupprimerPonderationsAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                           const std::vector<uint32_t>& APonderations);
// Those in use set aside.
bool SupprimerCivilitesAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                        const std::vector<uint32_t>& ACivilites);
// The default type and those in use set aside; when nothing can be deleted, an information under
// its title.
bool SupprimerTypologiesCoursAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                              const std::vector<uint32_t>& ATypologies);
// AMettreAJourLignes (may be empty) is handed the selection when its one subject had gone.
bool SupprimerMatieresAvecConfirmation(TBaseXiOV& ABase,
    IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AMatieres,
    const std::function<void(const std::vector<uint32_t>&)>& AMettreAJourLignes = {});
// AActualiser (may be empty) refreshes the current display when every selected cursus had gone.
bool SupprimerCursusAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& ACursus,
                                     const std::function<void()>& AActualiser = {});
// False at once when there is nothing to remove.
bool EnleverDesCursusAvecConfirmation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& ACursus,
                                      const std::vector<uint32_t>& AModules,
                                      const std::vector<uint32_t>& AMatieresCursus,
                                      const std::vector<uint32_t>& ALibelles);

} // namespace orv

#pragma once
// What the owner of a box with choices sets before showing it and reads after it closed: four
// texts (a bold message title, the message, a bold question title, the question), the choices
// (check boxes, radio buttons or push buttons, each found by its name), one check box at the
// bottom, and the bounds of the content.

#include <QString>

#include <functional>

class QWidget;

namespace orv {

// The click of a choice; the sender is the choice's control.
using TEvenementChoix = std::function<void(QWidget* AEmetteur)>;

class INCheckBoxable
{
public:
    virtual QString GetTexteMessage() const = 0;
    virtual QString GetTexteQuestion() const = 0;
    virtual QString GetTexteCheckBoxBas() const = 0;
    virtual QString GetTitreMessage() const = 0;
    virtual QString GetTitreQuestion() const = 0;
    virtual void SetTexteMessage(const QString& ATexte) = 0;
    virtual void SetTexteQuestion(const QString& ATexte) = 0;
    virtual void SetTexteCheckBoxBas(const QString& ATexte) = 0;
    virtual void SetTitreMessage(const QString& ATexte) = 0;
    virtual void SetTitreQuestion(const QString& ATexte) = 0;
    virtual bool GetCheckBoxBasChecked() const = 0;
    virtual void SetCheckBoxBasChecked(bool AValeur) = 0;

    // The choice of that name; false, 0 or no event for a name that is not there (and for the
    // state and group of a push button).
    virtual bool GetCheckBoxChecked(const QString& ANom) const = 0;
    virtual bool GetCheckBoxEnabled(const QString& ANom) const = 0;
    virtual int GetCheckBoxGroupe(const QString& ANom) const = 0;
    virtual TEvenementChoix GetCheckBoxOnClick(const QString& ANom) const = 0;
    virtual void SetCheckBoxChecked(const QString& ANom, bool AValeur) = 0;
    virtual void SetCheckBoxEnabled(const QString& ANom, bool AValeur) = 0;
    virtual void SetCheckBoxGroupe(const QString& ANom, int AGroupe) = 0;
    virtual void SetCheckBoxOnClick(const QString& ANom, TEvenementChoix AEvenement) = 0;
    // The visible choices, and the name of the N-th of them counting from 1 (empty beyond).
    virtual int GetNbCheckBox() const = 0;
    virtual QString GetNomCheckBox(int AN) const = 0;

    virtual void SetHauteurMin(int AValeur) = 0;
    virtual int GetHauteurMin() const = 0;
    virtual void SetHauteurMax(int AValeur) = 0;
    virtual int GetHauteurMax() const = 0;
    virtual void SetLargeur(int AValeur) = 0;
    virtual int GetLargeur() const = 0;

    // A new choice indented by ANiveau steps of 8 pixels; a negative position or one beyond the
    // count appends it. An empty name names it by its caption.
    virtual void AjouterUneCheckBox(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                                    int APosition, const QString& ANom) = 0;
    virtual void AjouterUnRadioButton(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                                      int APosition, const QString& ANom) = 0;
    virtual void AjouterUnBouton(const QString& ATitre, const QString& ANom, TEvenementChoix AOnClick,
                                 int APosition) = 0;
    virtual void SupprimerUneCkeckBox(const QString& ANom) = 0;
    virtual void SupprimerUnRadioButton(const QString& ANom) = 0;

protected:
    ~INCheckBoxable() = default;
};

} // namespace orv

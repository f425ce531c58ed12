#pragma once
// The choices of a box, reached through the box: every call goes to the box's content frame
// when it is a frame with choices (texts, choices and bounds then size the box to its frame
// again); otherwise reads answer nothing and writes do nothing.

#include "controls/dialogues/NCheckBoxable.h"

namespace orv {

class TFrameNCheckBox;
class TSXCustomBoiteDeDialogue;

class TSXCustomNCheckBox : public INCheckBoxable
{
public:
    explicit TSXCustomNCheckBox(TSXCustomBoiteDeDialogue* ABoite) : FParent(ABoite) {}

    QString GetTexteMessage() const override;
    QString GetTexteQuestion() const override;
    QString GetTexteCheckBoxBas() const override;
    QString GetTitreMessage() const override;
    QString GetTitreQuestion() const override;
    void SetTexteMessage(const QString& ATexte) override;
    void SetTexteQuestion(const QString& ATexte) override;
    void SetTexteCheckBoxBas(const QString& ATexte) override;
    void SetTitreMessage(const QString& ATexte) override;
    void SetTitreQuestion(const QString& ATexte) override;
    bool GetCheckBoxBasChecked() const override;
    void SetCheckBoxBasChecked(bool AValeur) override;
    bool GetCheckBoxChecked(const QString& ANom) const override;
    bool GetCheckBoxEnabled(const QString& ANom) const override;
    int GetCheckBoxGroupe(const QString& ANom) const override;
    TEvenementChoix GetCheckBoxOnClick(const QString& ANom) const override;
    void SetCheckBoxChecked(const QString& ANom, bool AValeur) override;
    void SetCheckBoxEnabled(const QString& ANom, bool AValeur) override;
    void SetCheckBoxGroupe(const QString& ANom, int AGroupe) override;
    void SetCheckBoxOnClick(const QString& ANom, TEvenementChoix AEvenement) override;
    int GetNbCheckBox() const override;
    QString GetNomCheckBox(int AN) const override;
    void SetHauteurMin(int AValeur) override;
    int GetHauteurMin() const override;
    void SetHauteurMax(int AValeur) override;
    int GetHauteurMax() const override;
    void SetLargeur(int AValeur) override;
    int GetLargeur() const override;
    void AjouterUneCheckBox(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                            int APosition, const QString& ANom) override;
    void AjouterUnRadioButton(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                              int APosition, const QString& ANom) override;
    void AjouterUnBouton(const QString& ATitre, const QString& ANom, TEvenementChoix AOnClick,
                         int APosition) override;
    void SupprimerUneCkeckBox(const QString& ANom) override;
    void SupprimerUnRadioButton(const QString& ANom) override;

    // The box's frame with choices, or nothing.
    TFrameNCheckBox* Cadre() const;

private:
    // Runs the change on the frame, then sizes the box to it.
    template <class F>
    void Modifier(F AChangement);

    TSXCustomBoiteDeDialogue* FParent;
};

// A box that has choices.
class IAvecNCheckBox
{
public:
    virtual INCheckBoxable& NCheckBox() = 0;

protected:
    ~IAvecNCheckBox() = default;
};

} // namespace orv

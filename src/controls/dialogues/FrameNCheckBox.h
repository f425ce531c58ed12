/*
 * Declares the content frame of the boxes with choices, together with the state it is laid out
 * from. The owner of a box works through INCheckBoxable, while the box itself and the tests can
 * reach the controls directly. The stored texts, bounds and list of choices are the reference: the
 * setters change them and the private layout methods carry them over to the controls.
 */
#pragma once
// The content of the boxes with choices: up to four texts stacked (message title, message,
// question title, question), a panel of choices, one check box at the bottom (it sits at the
// bottom of the minimal area), and a vertical scroll bar when the whole is taller than the
// allowed maximum. The frame is Largeur wide and between HauteurMin and HauteurMax high.

#include "controls/dialogues/NCheckBoxable.h"
#include "controls/formes/SXFrame.h"

#include <QList>

class QLabel;

namespace orv {

class TSXbsSkinScrollBar;
class TSXSkinCheckBox;

class TFrameNCheckBox : public TSXFrame, public INCheckBoxable
{
public:
    explicit TFrameNCheckBox(QWidget* AParent = nullptr);

    QString GetTexteMessage() const override { return FMessage; }
    QString GetTexteQuestion() const override { return FMessageQuestion; }
    QString GetTexteCheckBoxBas() const override { return FTexteCheckBoxBas; }
    QString GetTitreMessage() const override { return FTitreMessage; }
    QString GetTitreQuestion() const override { return FTitreQuestion; }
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
    int GetHauteurMin() const override { return FHauteurMin; }
    void SetHauteurMax(int AValeur) override;
    int GetHauteurMax() const override { return FHauteurMax; }
    void SetLargeur(int AValeur) override;
    int GetLargeur() const override { return FLargeur; }

    void AjouterUneCheckBox(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                            int APosition, const QString& ANom) override;
    void AjouterUnRadioButton(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                              int APosition, const QString& ANom) override;
    void AjouterUnBouton(const QString& ATitre, const QString& ANom, TEvenementChoix AOnClick,
                         int APosition) override;
    void SupprimerUneCkeckBox(const QString& ANom) override { SupprimerUnBouton(ANom); }
    void SupprimerUnRadioButton(const QString& ANom) override { SupprimerUnBouton(ANom); }
    // The two removals above end here as well, so the name alone decides and the kind of the
    // choice is not checked.
    void SupprimerUnBouton(const QString& ANom);

    // The controls, for the box and the tests.
    TSXbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
    // The controls stay owned by their Qt parents, so a caller must not delete them. A position or
    // size set from outside lasts only until the next layout.
    QWidget* PanelMessages() const { return FPanelMessages; }
    QWidget* PanelCheckBox() const { return FPanelCheckBox; }
    QLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
    QLabel* LabelMessage() const { return FLabelMessage; }
    QLabel* LabelTitreQuestion() const { return FLabelTitreQuestion; }
    QLabel* LabelMessageQuestion() const { return FLabelMessageQuestion; }
    TSXSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
    // The control of the choice of that name, or nothing.
    QWidget* ControleChoix(const QString& ANom) const;

private:
    struct TChoix
    {
        QString Nom;
        // A child of FPanelCheckBox, which frees it; when the control is deleted earlier, its
        // entry must leave the list too.
        QWidget* Controle;
        // Kept for GetCheckBoxOnClick; a click runs the copy that BrancherClic gave to the
        // control.
        TEvenementChoix OnClick;
    };

    enum class TGenreChoix
    {
        CheckBox,
        RadioButton,
        Bouton,
    };

    void AjouterChoix(TGenreChoix AGenre, const QString& ATexte, int ANiveau, TEvenementChoix AOnClick, bool AChecked,
                      int APosition, const QString& ANom);
    // Null for an unknown name, which the getters turn into false, 0, null or an empty event and
    // the setters ignore.
    const TChoix* Chercher(const QString& ANom) const;
    TChoix* Chercher(const QString& ANom);
    void BrancherClic(TChoix& AChoix);
    // The layout steps run in the order AppliquerLargeur, AppliquerTextes, Disposer. A change of
    // text can leave out the first, as the widths stay the same.
    void AppliquerLargeur();
    void AppliquerTextes();
    void EmpilerChoix();
    // Calls itself again when the scroll bar has to appear or go.
    void Disposer();
    void ScrollBarChange(int APosition);
    int LargeurTexte() const;

    // These pointers have no initial value: the constructor must create every control before it
    // calls a layout method.
    TSXbsSkinScrollBar* FScrollBar;
    QWidget* FPanelMessages;
    QLabel* FLabelTitreMessage;
    QLabel* FLabelMessage;
    QLabel* FLabelTitreQuestion;
    QLabel* FLabelMessageQuestion;
    // A child of FPanelMessages, so the choices scroll along with the texts.
    QWidget* FPanelCheckBox;
    TSXSkinCheckBox* FCheckBoxBas;

    QString FTitreMessage;
    QString FMessage;
    QString FTitreQuestion;
    QString FMessageQuestion;
    QString FTexteCheckBoxBas;
    // The constructor already lays out with these values, so they need their defaults here.
    int FLargeur = 418;
    int FHauteurMin = 118;
    int FHauteurMax = 418;
    // In the order shown from top to bottom. Names may repeat; a search then takes the first.
    QList<TChoix> FListeBoutonChoix;
};

} // namespace orv

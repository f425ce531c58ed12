#pragma once
// The message panel shown inside the program's message box: a bold title and a word-wrapped
// text, then up to 10 check boxes or radio buttons (box i has the Tag i, from 1), each followed
// by a label whose click toggles or selects it, radio buttons optionally with a date field under
// their label, and optionally a combo preceded by a text. The builders fill the panel and give
// it back to be embedded in the box (OzmMessage).
//
// The panel holds three stacked parts: the texts (title and text, inside a strip with a scroll
// bar), the choices and the combo. Its height is theirs plus 24 pixels, at least the minimum
// asked; above the maximum the texts strip is cut to fit, a scroll bar appears at its right
// (the panel widens by the bar's width) and only the texts scroll: the choices stay in view.

#include "platform/rtl/DateTime.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLabel;
class QScrollBar;

namespace orv {

// A click or change handler of a control of the panel; the sender is the control.
using TEvenementControle = std::function<void(QObject* ASender)>;

struct TypeTexteEventCheckedPourCheckBox
{
    QString Texte;
    TEvenementControle Event;
    bool Checked = false;
};
using TListeCheckBox = std::array<TypeTexteEventCheckedPourCheckBox, 10>;

struct TypeTexteEventCheckedPourCheckBoxAvecComboDate
{
    QString Texte;
    TEvenementControle Event;
    bool Checked = false;
    bool AvecComboDate = false;
    TDateTime Date;
    TDateTime MinDate;
    TDateTime MaxDate;
    TEvenementControle EventComboDate;
};
using TListeCheckBoxAvecComboDate = std::array<TypeTexteEventCheckedPourCheckBoxAvecComboDate, 10>;

inline constexpr int NombreMaxBoitesPanel = 10;
// The room the panel keeps under its parts, in pixels.
inline constexpr int MargeBasPanelOZMMessage = 24;

class TFichePanelOZMMessage : public QWidget
{
public:
    explicit TFichePanelOZMMessage(QWidget* AParent = nullptr);
    ~TFichePanelOZMMessage() override;

    // ANombreCheckBox boxes (at most 10), radio buttons when ARadioButton; box i takes the text,
    // event and starting state of description i − 1. ACheckBoxDansAngle puts the boxes at the
    // bottom of the panel instead of under the text.
    QWidget* CreerPanelOZMMessageAvecCheckBox(const QString& ATitre, const QString& ATexte, int ALargeur,
                                              int AHauteurMin, int AHauteurMax, bool ACheckBoxDansAngle,
                                              bool ARadioButton, int ANombreCheckBox,
                                              const TListeCheckBox& AListeDeCheckBox);
    // The same (boxes only when AAvecBoiteACocher), then ATexteAvantCheckBox and a combo of
    // AListeChaines starting at AItemIndex whose choice calls AEventComboBox.
    QWidget* CreerPanelOZMMessageAvecCheckBoxEtComboBox(const QString& ATitre, const QString& ATexte, int ALargeur,
                                                        int AHauteurMin, int AHauteurMax, bool ACheckBoxDansAngle,
                                                        bool ARadioButton, bool AAvecBoiteACocher, int ANombreCheckBox,
                                                        const TListeCheckBox& AListeDeCheckBox,
                                                        const QStringList& AListeChaines, int AItemIndex,
                                                        const QString& ATexteAvantCheckBox,
                                                        const TEvenementControle& AEventComboBox);
    // Radio buttons whose description asks for a date get a date field under their label,
    // bounded by MinDate and MaxDate, whose changes call EventComboDate; check boxes get none.
    // No choice at all unless AAvecBoiteACocher.
    QWidget* CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(const QString& ATitre, const QString& ATexte,
                                                                int ALargeur, int AHauteurMin, int AHauteurMax,
                                                                bool ACheckBoxDansAngle, bool ARadioButton,
                                                                bool AAvecBoiteACocher, int ANombreCheckBox,
                                                                const TListeCheckBoxAvecComboDate& AListe);
    // The texts and a combo of AListeChaines (without a text before it) under them, as wide as
    // the combo part's own width, whose choice calls AEvent.
    QWidget* CreerPanelOZMMessageAvecComboBox(const QString& ATitre, const QString& ATexte, int ALargeur,
                                              int AHauteurMin, int AHauteurMax, const QStringList& AListeChaines,
                                              int AItemIndex, const TEvenementControle& AEvent);

    // The box of that Tag (from 1), nullptr when none.
    QAbstractButton* Boite(int ATag) const;
    int NombreBoites() const { return int(FBoites.size()); }
    bool BoitesSontRadio() const { return FRadio; }
    // The date field of the box of that Tag, nullptr when none.
    QDateEdit* ChampDate(int ATag) const;
    QComboBox* ComboBox() const { return FComboBox; }
    QLabel* LibelleTitre() const { return FTitre; }
    QLabel* LibelleTexte() const { return FTexte; }
    QLabel* LibelleAvantCombo() const { return FTexteAvantCombo; }
    // The label of the box of that Tag, nullptr when none.
    QLabel* LibelleBoite(int ATag) const;
    // The parts of the panel: the texts (inside their strip), the strip's scroll bar, the
    // choices and the combo.
    QWidget* PanelTexte() const { return FPanelTexte; }
    QWidget* PanelTexteEtScrollBar() const { return FPanelTexteEtScrollBar; }
    QScrollBar* ScrollBarPanel() const { return FScrollBar; }
    QWidget* PanelCheckBoxEtRadioBouton() const { return FPanelChoix; }
    QWidget* PanelComboBox() const { return FPanelCombo; }

    // The Tag of a control of the panel (0 when it has none).
    static int TagDe(const QObject* AControle);
    // The date a field shows; 0 when it was cleared.
    static TDateTime DateDuChamp(const QDateEdit* AChamp);
    // Shows the date in the field of the box of that Tag (0 clears it) and tells its handler,
    // as a user's entry would.
    void DefinirDateDuChamp(int ATag, TDateTime ADate);

protected:
    // A click on a choice's label clicks its box.
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    // Where the choices and the combo go.
    enum class TPlacement { ChoixSousTexte, ComboPuisTexteEtChoix, TexteComboPuisChoix };

    void Vider();
    void CreerTitreEtTexte(int ALargeur, const QString& ATitre, const QString& ATexte);
    void CreerBoites(int ALargeur, bool ARadioButton, bool AAvecDates, int ANombre,
                     const std::function<TypeTexteEventCheckedPourCheckBoxAvecComboDate(int)>& ADescription);
    void CreerComboBox(int ALargeur, const QStringList& AListeChaines, int AItemIndex, const QString& ATexteAvant,
                       const TEvenementControle& AEvent);
    void Disposer(int ALargeur, int AHauteurMin, int AHauteurMax, bool ACheckBoxDansAngle, TPlacement APlacement);

    QWidget* FPanelTexteEtScrollBar = nullptr;
    QWidget* FPanelTexte = nullptr;
    QScrollBar* FScrollBar = nullptr;
    QWidget* FPanelChoix = nullptr;
    QWidget* FPanelCombo = nullptr;
    std::vector<QLabel*> FLibelles;
    QLabel* FTitre = nullptr;
    QLabel* FTexte = nullptr;
    std::vector<QAbstractButton*> FBoites;
    std::vector<QDateEdit*> FDates;
    std::vector<TEvenementControle> FEvenementsDates;
    QLabel* FTexteAvantCombo = nullptr;
    QComboBox* FComboBox = nullptr;
    bool FRadio = false;
};

} // namespace orv

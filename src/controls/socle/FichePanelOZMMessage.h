#pragma once
// The message panel shown inside the program's message box: a bold title, a word-wrapped text,
// then up to 10 check boxes or radio buttons (box i has the Tag i, from 1), each optionally
// followed by a date field, and optionally a combo preceded by a text. The builders fill the
// panel and give it back to be embedded in the box (OzmMessage).
//
// Layout, in pixels from the panel's top-left corner: a margin of 8 around everything; the
// title, then the text 4 below it, then each row (box, date field, combo) 4 below the previous
// one. The panel's width is the one asked; its height is what it holds, kept between the
// minimum and the maximum asked.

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
inline constexpr int MargePanelOZMMessage = 8;
inline constexpr int EcartLignesPanelOZMMessage = 4;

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
    // Boxes whose description asks for a date get a date field after their text, bounded by
    // MinDate and MaxDate, whose changes call EventComboDate.
    QWidget* CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(const QString& ATitre, const QString& ATexte,
                                                                int ALargeur, int AHauteurMin, int AHauteurMax,
                                                                bool ACheckBoxDansAngle, bool ARadioButton,
                                                                int ANombreCheckBox,
                                                                const TListeCheckBoxAvecComboDate& AListe);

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

    // The Tag of a control of the panel (0 when it has none).
    static int TagDe(const QObject* AControle);
    // The date a field shows; 0 when it was cleared.
    static TDateTime DateDuChamp(const QDateEdit* AChamp);
    // Shows the date in the field of the box of that Tag (0 clears it) and tells its handler,
    // as a user's entry would.
    void DefinirDateDuChamp(int ATag, TDateTime ADate);

private:
    void Vider();
    void CreerTitreEtTexte(const QString& ATitre, const QString& ATexte);
    void CreerBoites(bool ARadioButton, int ANombre,
                     const std::function<const TypeTexteEventCheckedPourCheckBox&(int)>& ADescription);
    void Disposer(int ALargeur, int AHauteurMin, int AHauteurMax, bool ACheckBoxDansAngle);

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

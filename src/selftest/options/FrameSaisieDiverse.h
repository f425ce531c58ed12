#pragma once
// TFrameDeSaisieDiverse: the content of the small dialog through which the developer options
// window asks for one new value: a combo of names (enumerations, or integers with names), a
// numeric edit (integers, Extended), a text edit (strings, Int64, sets without names), one check
// box per member (sets with names) or a date edit, one shown at a time in a scroll box.
// SaisirValeur builds the dialog over it and reads the value back.
//
//   int32_t n = 3;
//   if (SaisirValeur(&n, QStringLiteral("Modification de NotreInt (Integer)"), 4, {},
//                    TypeSaisieDiverse::Entier, fenetre)) ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TSXbsSkinComboBox;
class TSXbsSkinDateEdit;
class TSXbsSkinEdit;
class TSXbsSkinNumericEdit;
class TSXbsSkinScrollBar;
class TSXbsSkinScrollBox;
class TSXbsSkinData;
class TSXSkinCheckBox;

// The kind of value asked, and the type of the caller's value: int32_t, uint32_t, int64_t,
// long double, QString, TypeByteSet (32 bytes), TDateTime.
enum class TypeSaisieDiverse : uint8_t { Entier, Cardinal, Int64, Extended, Chaine, Ensemble, Date };

class TFrameDeSaisieDiverse : public TSXSkinFrame
{
public:
    explicit TFrameDeSaisieDiverse(QWidget* AParent = nullptr);
    ~TFrameDeSaisieDiverse() override;

    // Shows the control of that kind holding the value at AValeur; AListeValeurs: the names of
    // the values (integers) or of the members (sets), ATaille the size of a set in bytes.
    void Preparer(TypeSaisieDiverse AType, const void* AValeur, int ATaille, const QStringList& AListeValeurs);
    // The value shown, into AValeur (untouched on failure); false, and told, when none is chosen
    // or the text does not read as one.
    bool LireValeur(void* AValeur) const;

    TypeSaisieDiverse TypeASaisir() const { return FTypeASaisir; }
    QWidget* ControleSaisie() const { return FControlFocused; }
    const std::vector<TSXSkinCheckBox*>& CasesEnsemble() const { return FListeCB; }

    TSXbsSkinScrollBox* ScrollBox = nullptr;
    TSXbsSkinComboBox* ComboSaisie = nullptr;
    TSXbsSkinEdit* EditChaine = nullptr;
    TSXbsSkinNumericEdit* EditNumerique = nullptr;
    TSXbsSkinDateEdit* EditDate = nullptr;
    TSXbsSkinScrollBar* ScrollBarVerticale = nullptr;
    TSXbsSkinScrollBar* ScrollBarHorizontale = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void Placer(QWidget* AControle);
    void ViderCases();

    TypeSaisieDiverse FTypeASaisir = TypeSaisieDiverse::Entier;
    QStringList FListeValeurs;
    QWidget* FControlFocused = nullptr;
    int FTaille = 0;
    // An Extended as it came and the text it was shown as: the edit holds a double only.
    long double FValeurExtended = 0;
    QString FTexteInitial;
    // The check boxes of a set, children of the scroll box's content.
    std::vector<TSXSkinCheckBox*> FListeCB;
    QWidget* FContenu = nullptr;
};

// The dialog (its skin data ASkin, nothing for the default) over the frame, centred on AParent
// when one is given; true when "OK" closed it and the value read is valid, the value then
// copied to AValeur. A value that does not read is told and leaves AValeur as it was.
bool SaisirValeur(TSXbsSkinData* ASkin, void* AValeur, const QString& ATitre, int ATaille,
                  const QStringList& AListeValeurs, TypeSaisieDiverse AType, QWidget* AParent);

} // namespace orv

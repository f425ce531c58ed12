#pragma once
// TFrameInsererBalises: the tags an e-mail about courses or booking requests may hold in its
// subject and body ("<<Matière>>", "<<Enseignant(s)>>"...), offered by one button (one tag is
// inserted at once, several open a menu) into the subject or the body, whichever has the focus,
// and replaced by a course's or a request's values when the mails are made.
//
//   frame.Init(TypeBalisesEMail::tbeCours, editObjet, memoCorps);
//   const QString objet = frame.RemplacerBalisesDansTexte(editObjet->toPlainText(), cours, true);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <cstdint>

class QMenu;
class QPlainTextEdit;

namespace orv {

class IMondeEmail;
class TImpBaliseListe;
class TSXbsSkinButton;
class TSXSkinPopupMenu;

enum class TypeBalisesEMail : uint8_t { tbeCours, tbeResa };

class TFrameInsererBalises : public TSXSkinFrame
{
public:
    // The world outlives the frame.
    TFrameInsererBalises(IMondeEmail& AMonde, QWidget* AParent = nullptr);
    ~TFrameInsererBalises() override;

    // The memos stay the caller's and outlive the frame.
    void Init(TypeBalisesEMail AGenreListe, QPlainTextEdit* AObjet, QPlainTextEdit* AContenu);
    void ActualiserActivationButtonInserer(bool AActif);
    // A new menu (the caller's) holding a copy of every entry, to extend another menu.
    QMenu* CopierPopupMenu(QWidget* AParent) const;
    // Every offered tag of the text replaced by its value for the course or request ANumero;
    // with AInterdireMultiLignes, the line ends of a value become " - ".
    QString RemplacerBalisesDansTexte(const QString& ATexte, uint32_t ANumeroRessource, bool AInterdireMultiLignes) const;

    // The button's click: inserts the only tag, or opens the menu under the button.
    void ButtonInsererClick();
    // Inserts the tag at that position of the list.
    void InsererBalise(int32_t ANumero);
    const TImpBaliseListe& Balises() const { return *FBalises; }

    TSXbsSkinButton* ButtonInserer = nullptr;
    TSXSkinPopupMenu* PopUpInserer = nullptr;
    // The menu was opened instead of a tag inserted (tests read it; the menu opens non-modally).
    bool MenuOuvert = false;

private:
    void ConstruirePopup();
    QString ValeurBalise(int32_t ANumero, uint32_t ANumeroRessource) const;

    IMondeEmail& FMonde;
    QPlainTextEdit* FMemoEMailObjet = nullptr;
    QPlainTextEdit* FMemoEMailContenu = nullptr;
    Possede<TImpBaliseListe> FBalises;
};

} // namespace orv

#pragma once
// TFrameModeleEmail: the saved e-mail templates of one category in a list with a creation row.
// Choosing one fills the subject and body memos; its label is edited in place (a label already
// used is refused with an alert); the subject and body typed are saved back into the chosen
// template.
//
//   frame.Init(TypeCategorieModeleMail::CMM_FicheCours, objet, corps, [this] { Actualiser(); });
//   if (frame.UnModeleChoisi()) frame.EnregistrerModele();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "controls/listes/TypesListe.h"
#include "domain/messages/EnumerationsMessages.h"

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orv {

class IMondeEmail;
class TSXSkinListe;

class TFrameModeleEmail : public TSXSkinFrame
{
public:
    // The world outlives the frame.
    TFrameModeleEmail(IMondeEmail& AMonde, QWidget* AParent = nullptr);
    ~TFrameModeleEmail() override;

    // The memos stay the caller's and outlive the frame; APostSelect runs after every choice.
    void Init(TypeCategorieModeleMail AGenreModele, QPlainTextEdit* AObjet, QPlainTextEdit* AContenu,
              std::function<void()> APostSelect);
    // With AvecRelecture the templates are read again; AModeleSelect (0 for none) is then chosen.
    void Actualiser(bool AvecRelecture, uint32_t AModeleSelect);
    // A template is chosen and still exists.
    bool UnModeleChoisi() const;
    // Saves the memos' subject, then body, into the chosen template where they differ; false
    // without a chosen template or when a change is refused.
    bool EnregistrerModele();

    // The list's handlers, public for the tests that drive them.
    void ListeSelection();
    // The in-place edit of a row of the inner list (the creation row or a template's label).
    void EditerLigne(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
    void SupprimerSelection();

    uint32_t NumeroSelection() const { return FNumeroSelection; }
    const std::vector<uint32_t>& Modeles() const { return FModeles; }

    QWidget* PanelTop = nullptr;
    QLabel* LabelChoixModele = nullptr;
    TSXSkinListe* ListeMail = nullptr;

private:
    void DefinirColonne();
    QString LibelleModele(uint32_t ANumero) const;
    void Selectionner(uint32_t ANumero);

    IMondeEmail& FMonde;
    QPlainTextEdit* FMemoEMailObjet = nullptr;
    QPlainTextEdit* FMemoEMailContenu = nullptr;
    std::function<void()> FToDoPostSelect;
    uint32_t FNumeroSelection = 0;
    TypeCategorieModeleMail FGenreModele = TypeCategorieModeleMail::CMM_Divers;
    std::vector<uint32_t> FModeles;
};

} // namespace orv

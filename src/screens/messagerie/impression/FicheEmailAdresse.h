#pragma once
// TFicheEmailAdresse: "Saisie des autres destinataires", the other addresses of a mailed
// printout as direct ("A", several lines), copy ("Cc") and hidden-copy ("Cci") recipients. Line
// breaks become the address separator as they are typed (Enter adds none); leaving a field puts
// every address of the three fields into the address book, each once, with an empty name; each
// button opens the book with its field's addresses ticked and writes back the ticked ones joined
// by "; ". "Valider" writes the three texts into the e-mail options.
//
//   TFicheEmailAdresse fiche(carnet, parent);
//   fiche.SetOptionsEmail(cible.OptionsEmailOV());
//   if (fiche.Executer() == mrOk) ... carnet and options changed
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"

#include <functional>

class QLabel;

namespace orv {

class TOptionsEmailOV;
class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXSkinMemo;
class TTableEmailDestinataires;

class TFicheEmailAdresse : public TSXSkinFormImpression
{
public:
    // The book outlives the form.
    explicit TFicheEmailAdresse(TTableEmailDestinataires& ACarnet, QWidget* AProprietaire = nullptr);

    // The three fields from the options' other addresses, whose addresses enter the book.
    void SetOptionsEmail(TOptionsEmailOV& AOptionsEmail);
    // Shown modally; mrOk when validated.
    int32_t Executer();

    // Every address of the three fields into the book (each address absent from it, empty name).
    void AjouterAdressesAuCarnet();
    // What a button does: the book opened on its field, the ticked addresses written back.
    void ChoisirDansCarnet(QWidget* AChamp);

    // Opens the address book on the whole book and the field's addresses, true when validated
    // (both rewritten). By default the book's dialog; tests hand in their own.
    std::function<bool(TTableEmailDestinataires& ACommun, TTableEmailDestinataires& ACoches)> OuvrirCarnet;

    TSXSkinMemo* MemoA = nullptr;
    TSXbsSkinEdit* EditCc = nullptr;
    TSXbsSkinEdit* EditCci = nullptr;
    TSXbsSkinButton* ButtonA = nullptr;
    TSXbsSkinButton* ButtonCc = nullptr;
    TSXbsSkinButton* ButtonCci = nullptr;
    TSXbsSkinButton* ButtonValider = nullptr;
    TSXbsSkinButton* ButtonAnnuler = nullptr;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    QString TexteDe(QWidget* AChamp) const;
    void SetTexteDe(QWidget* AChamp, const QString& ATexte);
    void Valider();

    TTableEmailDestinataires& FCarnet;
    TOptionsEmailOV* FOptionsEmail = nullptr;
    int32_t FResultat = 0;
};

} // namespace orv

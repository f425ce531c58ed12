#pragma once
// TFicheSaisieValeur<TGenre>: one value typed in place, on the value panel of a
// TFicheSaisieEnPlace; the panel shows the value (Saisie) as the kind writes it, its in-place
// editor changes it, and "Valider" takes the focus once the input ends. The kind names the value's
// type (TGenre::TValeur) and gives, in its own source, the dialog's layout (the constructor), the
// value's text (Texte) and the in-place editor (Saisir).
//
//   struct TGenreSaisieECTS
//   {
//       using TValeur = double;
//   };
//   using TFicheSaisieECTS = TFicheSaisieValeur<TGenreSaisieECTS>;
//   template <> TFicheSaisieECTS::TFicheSaisieValeur(QWidget* AParent) : TFicheSaisieEnPlace(...) {...}
//
// Threads: the user-interface thread only.

#include "controls/boutons/PanelSaisieValeur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "screens/dialogues/FicheSaisieEnPlace.h"

#include <QString>

class QLabel;
class QWidget;

namespace orv {

template <class TGenre>
class TFicheSaisieValeur final : public TFicheSaisieEnPlace
{
public:
    using TValeur = typename TGenre::TValeur;

    // The kind's layout: the label, the value panel and the buttons.
    explicit TFicheSaisieValeur(QWidget* AParent = nullptr);

    // The value as the panel shows it.
    static QString Texte(TValeur AValeur);

    // The label beside the value panel.
    QLabel* MsgAide = nullptr;
    TValeur Saisie{};

protected:
    void AfficherValeur() override { PanelSaisie->SetTexte(Texte(Saisie)); }
    void SaisirValeur() override
    {
        Saisie = Saisir(Saisie);
        AfficherValeur();
        BtnValider->setFocus();
    }

private:
    // The panel's in-place editor over the value: the value to keep once it ends.
    TValeur Saisir(TValeur AValeur);
};

} // namespace orv

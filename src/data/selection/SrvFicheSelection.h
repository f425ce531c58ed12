#pragma once
// TSrvFicheSelection: the small stay-on-top window that shows a list next to the place the user
// clicked and lets him pick one or more items, type to search, and confirm with "Valider" or
// leave with "Annuler". Afficher runs the window's own event loop, so the caller waits for the
// choice as with a modal dialog while the window behaves as a pop-up: it closes (cancelled) when
// it loses the focus, and when the application ends meanwhile.
//
//   TSrvFicheSelection fiche;
//   fiche.SrvListeSelection()->SetSurTexteCellule([&](int32_t, int32_t l) { return noms[l]; });
//   if (fiche.Afficher(rectangleClique, noms.size(), false, false, parseur, nullptr) == mrOk)
//       use(fiche.SrvListeSelection()->LignesSelectionnees());
//
// The window is sized and placed within the available area of the screen that holds the clicked
// place: at most two thirds of its height, a scroll bar when the rows do not fit.
//
// Threads: the user-interface thread only, as every widget.

#include "platform/rtl/Possede.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPushButton;
class QWidget;

namespace orv {

class IListeSelection;

class TSrvFicheSelection
{
public:
    // Answers whether the choice is accepted; a window that is not modal stays open when not.
    using TFaireSurValidation = std::function<bool()>;
    // The type-ahead text -> the data row it names (from 1), negative for none.
    using TFaireSurParseur = std::function<int32_t(const QString& AChaine)>;

    // The window is a top-level window, hidden until Afficher.
    TSrvFicheSelection();
    ~TSrvFicheSelection();
    TSrvFicheSelection(const TSrvFicheSelection&) = delete;
    TSrvFicheSelection& operator=(const TSrvFicheSelection&) = delete;

    // Shows ANombre items next to ARect (screen coordinates) and waits for the choice: the modal
    // result (mrOk, mrCancel). With no item and AAutoriserVide false, an information box says so
    // and the answer is 0 at once.
    int32_t Afficher(const QRect& ARect, int32_t ANombre, bool ADrapeau, bool AAutoriserVide,
                     TFaireSurParseur AParseur, TFaireSurValidation AValidation);
    // Gives the list a new number of items: hidden, selection emptied, resized, and shown again
    // when it was visible or Ctrl was held when it last lost the focus.
    void Actualiser(int32_t ANombre, int32_t AModeAffichage);
    // Sizes the window for its rows within the screen, and lays the controls out.
    void CalculTailleFenetre();

    IListeSelection* SrvListeSelection() const;
    QWidget* Fenetre() const;
    QWidget* PanelBoutons() const;
    QPushButton* BoutonAnnuler() const;
    QPushButton* BoutonValider() const;

    // The window's outer size (frame and caption included) as last computed or resized.
    QSize TailleFenetre() const;
    int32_t ModalResult() const;
    void SetModalResult(int32_t AValeur);

    TFaireSurValidation FaireSurValidation;
    TFaireSurParseur FaireSurParseur;
    bool EstModale = false;

    // The window's own states: whether Ctrl was held when it last lost the focus, whether its
    // first display is done, and the flag last given to Afficher.
    bool CtrlEnfonceSurDesactivation() const;
    bool PremierAffichageFait() const;
    bool DrapeauAffichage() const;

    class TFenetre;

private:
    struct TEtats
    {
        bool CtrlEnfonce = false;
        bool PremierAffichage = false;
        bool Drapeau = false;
    };
    TEtats FEtats;
    Possede<TFenetre> FFenetre;
};

} // namespace orv

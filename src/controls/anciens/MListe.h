#pragma once
// The hosting list: the multi-column list with the controls it owns (the editors and buttons a
// screen lays over its cells, freed with the list or on request), a maximum number of rows shown,
// and the Delete key asking the derived list to delete. The multi-list screens derive from it.
//
// A derived list sets itself up in InitialiserListe, run once its construction is over: made by
// CreerMListe, at once; otherwise before its first showing.
//
//   auto liste = CreerMListe<TMaListe>(parent);

#include "controls/listes/OzMStringList.h"
#include "platform/rtl/Possede.h"

#include <QObject>

#include <memory>
#include <vector>

namespace orv {

class TMListe : public TOzMStringList
{
public:
    explicit TMListe(QWidget* AParent = nullptr);
    ~TMListe() override;

    // At most that many rows are shown by HauteurMaximale.
    int32_t MaxRows = 0;
    // The smaller of MaxRows and RowCount, in rows of DefaultRowHeight and their line.
    int32_t HauteurMaximale() const;

    // The list owns the control from now on; a control freed elsewhere leaves the list.
    void AjouterControl(Possede<QObject> AControl);
    // Frees every control the list owns.
    void DetruireControls();
    int NombreControls() const { return int(FListeControl.size()); }

    // Kept for the screens that set it; the list itself never fires it.
    TNotification SurTopLeftChange;

    // Runs InitialiserListe unless it has run already.
    void Initialiser();

protected:
    // The Delete key without Ctrl, after the list's own handling of the key.
    virtual void SupprimerDemande() = 0;
    // Sets the derived list up; AOwner is the widget the list was made in.
    virtual void InitialiserListe(QWidget* AOwner) = 0;

    void keyPressEvent(QKeyEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    std::vector<Possede<QObject>> FListeControl;
    QWidget* FOwner;
    bool FInitialisee = false;
};

// Makes a hosting list of that class and sets it up at once.
template <class T, class... A>
Possede<T> CreerMListe(A&&... AArguments)
{
    auto liste = FairePossede<T>(std::forward<A>(AArguments)...);
    liste->Initialiser();
    return liste;
}

} // namespace orv

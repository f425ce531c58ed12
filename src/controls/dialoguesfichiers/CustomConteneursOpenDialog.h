#pragma once
// TCustomConteneursOpenDialog: an open dialog with two containers the caller fills: one above
// the whole dialog ("MonConteneurHaut") and one under the file list ("MonConteneurMilieu"), each
// as high as set, as wide as the dialog. The containers belong to this object (they exist
// before and after a run); while the dialog runs they lie in its window, and the file name and
// type fields with OK and Cancel move down under the middle one. OnResize and OnAlign fire when
// the window changes size.
//
//   TCustomConteneursOpenDialog d;
//   d.SetHauteurConteneurHaut(40);
//   new QLabel(texte, d.ConteneurHaut());
//   d.Execute();
//
// Threads: the user-interface thread only.

#include "controls/dialoguesfichiers/OpenDialog.h"
#include "platform/rtl/Possede.h"

#include <QObject>

#include <memory>

namespace orv {

class TCustomConteneursOpenDialog : public TOpenDialog
{
public:
    explicit TCustomConteneursOpenDialog(QWidget* AOwner = nullptr);
    ~TCustomConteneursOpenDialog() override;

    QWidget* ConteneurHaut() const { return FConteneurHaut.get(); }
    QWidget* ConteneurMilieu() const { return FConteneurMilieu.get(); }
    bool ConteneurHautVisible() const { return FConteneurHautVisible; }
    void SetConteneurHautVisible(bool AValeur) { FConteneurHautVisible = AValeur; }
    bool ConteneurMilVisible() const { return FConteneurMilVisible; }
    void SetConteneurMilVisible(bool AValeur) { FConteneurMilVisible = AValeur; }
    int HauteurConteneurHaut() const { return FHauteurConteneurHaut; }
    void SetHauteurConteneurHaut(int AHauteur) { FHauteurConteneurHaut = AHauteur; }
    int HauteurConteneurMilieu() const { return FHauteurConteneurMilieu; }
    void SetHauteurConteneurMilieu(int AHauteur) { FHauteurConteneurMilieu = AHauteur; }

    std::function<void(TCustomConteneursOpenDialog& ASender)> OnResize;
    std::function<void(TCustomConteneursOpenDialog& ASender)> OnAlign;

protected:
    virtual void DoAlign();
    virtual void DoResize();
    virtual Possede<QWidget> CreerConteneurHaut();
    virtual Possede<QWidget> CreerConteneurMilieu();
    void DoShow() override;
    void DoClose() override;

private:
    class TSuiviTaille;

    void Reprendre(QWidget& AConteneur);

    Possede<QWidget> FConteneurHaut;
    Possede<QWidget> FConteneurMilieu;
    Possede<TSuiviTaille> FSuiviTaille;
    bool FConteneurHautVisible = true;
    bool FConteneurMilVisible = true;
    int FHauteurConteneurHaut = 50;
    int FHauteurConteneurMilieu = 50;
};

} // namespace orv

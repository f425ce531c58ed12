#pragma once
// The program's one course sheet window and its four operations: show (optionally keeping a
// screen zone clear), refresh, hide, and the redraw of its lists. The window is made at the
// first show or when a base's user settings are loaded (PreparerFenetre), hidden, as a tool
// window of the main window, and lives until this object or the main window goes. Refreshing or
// hiding before it is made does nothing.
//
// The sheet's model is the open base's, which a new base replaces: the object reads it from its
// source each time and the window forgets a model that is no longer the source's.
//
//   TGestionFicheCours fiche([] { return fenetrePrincipale; }, [] { return modele; });
//   fiche.AfficherFicheCours(true);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cours/fiche/ParametresFicheCours.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class IFenetreFicheCours;
class TAbonneDiagnosticFicheCours;
class TCommandesFicheCours;
struct TContexteCommandesFicheCours;
class TFicheCours;
class TypeFicheCours;

class TGestionFicheCours
{
public:
    using TSourceFenetrePrincipale = std::function<QWidget*()>;
    using TSourceModele = std::function<TypeFicheCours*()>;

    TGestionFicheCours(TSourceFenetrePrincipale AFenetrePrincipale, TSourceModele AModele,
                       const TParametresFicheCours& AParametres = {});
    ~TGestionFicheCours();
    TGestionFicheCours(const TGestionFicheCours&) = delete;
    TGestionFicheCours& operator=(const TGestionFicheCours&) = delete;

    // Makes the window, hidden, when it does not exist yet: a base's user settings were loaded,
    // so that the refreshes that follow find it.
    void PreparerFenetre();
    // Nothing happens without a model (no base open).
    void AfficherFicheCours(bool AMasquerSiVide);
    void AfficherFicheCoursEnEvitantZone(bool AMasquerSiVide, const QRect& AZone);
    void ActualiserFicheCours();
    void MasquerFicheCours();
    void RedessinerFicheCours();

    bool FenetreVisible() const;
    std::vector<uint32_t> RubriquesSelectionnees() const;
    // Null before the first show and after the main window took the window with it.
    TFicheCours* Fenetre() const;
    IFenetreFicheCours* FenetreFicheCours() const;
    // The sheet as the grids' subscriber (it lasts as long as this object): showing, repainting
    // and keeping clear of a zone go to the window; the rest of its context is the program's.
    TAbonneDiagnosticFicheCours& AbonneGrilles() const;
    // What the commands of the lines call (the program fills it before the first show); the
    // commands themselves, made with the window (null before).
    TContexteCommandesFicheCours& ContexteCommandes() const;
    TCommandesFicheCours* Commandes() const;

private:
    TFicheCours* Creer();

    struct TEtat;
    Possede<TEtat> FEtat;
};

} // namespace orv

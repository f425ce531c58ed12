#pragma once
// TRegistreFichesImpression: the print dialogs by class name. Each dialog's library registers a
// maker under the dialog's class name (over the world the program hands it, as the frame classes
// of the displays are registered, display/arbre/RegistreClassesCadres.h), and the print catalogue
// makes the dialog of an entry's class from it. A class nobody registered makes nothing: its
// print is not in this version.
//
//   registre.Enregistrer(QStringLiteral("TFicheImpSalleListe"), [monde](QWidget* AProprietaire) {
//       return FairePossede<TFicheImpSalleListe>(*monde, AProprietaire).release();
//   });
//   Possede<TSXSkinFormImpression> fiche = registre.Creer(QStringLiteral("TFicheImpSalleListe"), fenetre);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace orv {

class TSXSkinFormImpression;

class TRegistreFichesImpression
{
public:
    // Makes a dialog of the class owned by AProprietaire's window (a dialog stays a window of its
    // own whatever its owner); the caller frees it.
    using TFabrique = std::function<TSXSkinFormImpression*(QWidget* AProprietaire)>;

    // The registry the print dialogs of the program register into.
    static TRegistreFichesImpression& Programme();

    // A second maker of the same class replaces the first.
    void Enregistrer(const QString& AClasse, TFabrique AFabrique);
    void Retirer(const QString& AClasse);
    bool EstEnregistree(const QString& AClasse) const;
    void Vider() { FFabriques.clear(); }

    // The dialog of that class, made through the skin manager when there is one (so that it wears
    // the forms' skin); null for an empty or unregistered class and when the maker makes nothing.
    // What the maker raises goes on.
    Possede<TSXSkinFormImpression> Creer(const QString& AClasse, QWidget* AProprietaire) const;

private:
    std::map<QString, TFabrique> FFabriques;
};

} // namespace orv

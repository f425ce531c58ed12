#pragma once
// The frame classes that displays name: each screen registers a maker under its class name,
// and the composition asks the registry for an instance. A name nobody registered yet gives a
// labelled placeholder frame, so that a tree can name screens that come later.

#include <QString>

#include <functional>
#include <map>

class QWidget;

namespace orv {

class TRegistreClassesCadres
{
public:
    using TFabrique = std::function<QWidget*(QWidget* AProprietaire)>;

    // The registry the screens of the program register into.
    static TRegistreClassesCadres& Programme();

    void Enregistrer(const QString& AClasse, TFabrique AFabrique);
    void Retirer(const QString& AClasse);
    bool EstEnregistree(const QString& AClasse) const;
    void Vider() { FFabriques.clear(); }

    // Nil for an empty name; a placeholder owned by AProprietaire for an unknown one.
    QWidget* Creer(const QString& AClasse, QWidget* AProprietaire) const;
    // The labelled placeholder of AClasse, owned by AProprietaire.
    static QWidget* CreerProvisoire(const QString& AClasse, QWidget* AProprietaire);

private:
    std::map<QString, TFabrique> FFabriques;
};

} // namespace orv

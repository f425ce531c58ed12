#pragma once
// A colour set of the interface: seven shades from the lightest to the darkest, and its name.
// Colours are 0x00BBGGRR values. A set whose seven colours are all 0 is the empty set.

#include <QList>
#include <QString>

#include <cstdint>

namespace orv {

struct TJeuxCouleurs
{
    int32_t CouleurLight = 0;
    int32_t CouleurLegere = 0;
    int32_t CouleurClaire = 0;
    int32_t CouleurMoyen1 = 0;
    int32_t CouleurMoyen2 = 0;
    int32_t CouleurFoncee = 0;
    int32_t CouleurSombre = 0;
    QString Nom;

    bool EstVide() const;
    // The same seven colours (the name does not count).
    bool MemesCouleurs(const TJeuxCouleurs& AAutre) const;
};

// The key of a set: its colours from the darkest to the lightest in upper-case hexadecimal
// without leading zeros ("0000000" for the empty set); the name does not enter it.
QString CleJeuxCouleurs(const TJeuxCouleurs& AJeu);

// The 21 colour sets the user picks from, sorted by name.
const QList<TJeuxCouleurs>& CatalogueJeuxCouleurs();
// The set of that name (letter case ignored); false when none has it.
bool ChercherJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeu);
// The reference set "Olive": the colours in which every picture is drawn.
const TJeuxCouleurs& JeuxCouleursReference();
// The grey set "Souris", the default colours of the controls.
const TJeuxCouleurs& JeuxCouleursGris();

} // namespace orv

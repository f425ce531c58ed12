#pragma once
// The program's pictures by resource name (":/orvanel/images/<name>.<png|ico|jpg>"), with a
// colour-blind variant ("Daltonien" before the name) for the pictures declared to have one.
// The colour-blind option and the list of declared variants hold for the whole run.

#include "controls/socle/CacheImages.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QFont;
class QImage;
class QPainter;
class QRect;

namespace orv {

void DefinirOptionAccessibiliteCouleur(bool AValeur);
bool OptionAccessibiliteCouleur();
// Declares that the picture of that class and name has a colour-blind variant.
void DeclarerVarianteDaltonien(TypeClasseGraphique AClasse, const QString& ANom);
// The cache keys ("<class name>-#<name>") of the pictures with a variant; letter case ignored.
bool EstVarianteDaltonienDeclaree(const QString& AClef);
bool ExisteVarianteDaltonien(TypeClasseGraphique AClasse, const QString& ANom);
QStringList ListeVariantesDaltonien();
// Back to the start of a run: option off, no variant declared.
void ReinitialiserVariantesDaltonien();

// A new picture of that class (a bitmap is opaque, magenta standing for transparent; a PNG
// picture keeps its alpha). A name that no resource has never raises: a 2 by 2 picture (an
// empty one for an icon).
QImage ChargerGraphiqueRessource(TypeClasseGraphique AClasse, const QString& ANom);
// The names asked of ChargerGraphiqueRessource since the last call that no resource has (each
// once, in the order asked), and the list emptied: how the screen tour and the tests find a
// screen that draws the placeholder.
QStringList PrendreGraphiquesAbsents();

// Writes the text centred on the picture, in that font and colour; a picture other than a
// bitmap is written on over magenta, which a PNG picture then takes as transparent.
void EcrireTexteSurGraphique(QImage& AImage, TypeClasseGraphique AClasse, const QString& ATexte, const QFont& APolice,
                             int32_t ACouleur);
// Draws the picture centred in the rectangle (at its top-left corner when it is too small).
void DessinerGraphiqueCentre(const QImage& AImage, QPainter& APeintre, const QRect& ARect);

} // namespace orv

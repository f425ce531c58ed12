#pragma once
// The small panel of a list column's title: a 17 × 16 panel holding one 15 × 15 flat picture
// button. List screens make one per family or occupancy column; the column's title places it
// over itself when drawn and the screen hides it again on every scroll or column change.
//
//   FPanelBtnFamille = CreerPanelBoutonImage(FListe, QStringLiteral("PanelBtnFamille"),
//                                            DonnerImageDepuisCache(QStringLiteral("choixFamille")),
//                                            [this] { BtnFamilleClick(); });
//
// Threads: the user-interface thread only.

#include <functional>

class QImage;
class QString;
class QWidget;

namespace orv {

// A hidden panel named ANom, owned by AParent; its button shows AImage and calls AClic.
QWidget* CreerPanelBoutonImage(QWidget* AParent, const QString& ANom, const QImage& AImage, std::function<void()> AClic);

} // namespace orv

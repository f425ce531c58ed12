#pragma once
// The brushes over a painted grid (unavailabilities and wishes, unjustified and justified
// absences): a flat picture button per brush, the brushes of one panel in one exclusive group,
// and beside each its label, whose click clicks the brush.
//
//   TSXFlatBoutonImage* rouge = CreerBoutonPinceau(panel, QStringLiteral("PinceauRouge"), QStringLiteral("BtnRouge"));
//   QLabel* libelle = CreerLibellePinceau(Txt_(u"..."), panel, [rouge] { rouge->click(); });

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace orv {

class TSXFlatBoutonImage;

// The exclusive group the brushes of a panel share.
inline constexpr int GroupeBoutonsPinceaux = 1;

// A brush: the picture of the program's resources named AImage; owned by AParent.
TSXFlatBoutonImage* CreerBoutonPinceau(QWidget* AParent, const QString& AImage, const QString& ANom);
// A brush's label: Arial 9, sized to its text; a left click, while the label is enabled, runs
// AClic. Owned by AParent.
QLabel* CreerLibellePinceau(const QString& ATexte, QWidget* AParent, std::function<void()> AClic);

} // namespace orv

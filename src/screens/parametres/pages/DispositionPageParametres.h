#pragma once
// The frame of a page of the settings window, laid out as every such page is: named after its
// class, at its designed size, its controls in a vertical layout under its title. The title is a
// label named "PanelTitre" (unless another name is given), its text after a blank, owned by the
// page.
//
//   QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 200}, titre);
//   disposition->addWidget(FCheckBoxActiver);
//
// Threads: the user-interface thread only.

#include <QSize>
#include <QString>

class QBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace orv {

// The page named ANomClasse and sized ATaille; its new vertical layout, the title in its first row.
QVBoxLayout* DisposerPageParametres(QWidget& APage, const char* ANomClasse, QSize ATaille, const QString& ATitre);

// The title label added to ADisposition.
QLabel* AjouterTitrePageParametres(QWidget& APage, QBoxLayout& ADisposition, const QString& ATitre,
                                   const QString& ANom = QStringLiteral("PanelTitre"));

} // namespace orv

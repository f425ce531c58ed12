#pragma once
// The title of a preferences page: a bold label named "PanelTitre", its text after a blank, added
// at the top of the page's vertical layout.

class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

namespace orv {

QLabel* AjouterTitrePagePreference(QWidget& APage, QVBoxLayout& ADisposition, const QString& ATexte);

} // namespace orv

#pragma once
// The layout of Qt's own file dialog as the program's dialogs rearrange it: its controls by
// their object names ("listView", "splitter", "fileNameEdit", "fileNameLabel", "fileTypeCombo",
// "fileTypeLabel", "buttonBox", "lookInCombo"…) and rows inserted into its grid.

#include <QString>
#include <QStringList>

#include <initializer_list>

class QFileDialog;
class QGridLayout;
class QWidget;

namespace orv::dialoguesfichiers {

// Qt's filters "Texte (*.a *.b)" from "Texte|*.a;*.b|…"; a text that names its masks in
// parentheses already keeps them.
QStringList FiltresDialogue(const QString& AFiltre);

QGridLayout* GrilleDe(QFileDialog& ADialogue);
QWidget* ControleNomme(QFileDialog& ADialogue, const char* ANom);
// The grid row of a widget of the dialog's grid (-1 when it is not in it).
int LigneDe(QGridLayout& AGrille, QWidget* AWidget);
// Moves every row from ARang on one row down and lays AWidget across the whole row ARang.
void InsererLigne(QGridLayout& AGrille, int ARang, QWidget* AWidget);
// Puts every given control out of sight and out of reach.
void Masquer(QFileDialog& ADialogue, std::initializer_list<const char*> ANoms);

} // namespace orv::dialoguesfichiers

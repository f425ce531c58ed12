#pragma once
// TBarreOutilsEditeur: the editing toolbar of the letter editor, bound to its editor: font face
// (the screen's fonts), size (from 4 points), text and background colours, bold, italic,
// underline, the four alignments, undo and redo, copy, cut and paste, and the tables (insert a
// table, select, insert and delete a row, insert and delete a column, split and merge cells).
// The buttons follow the format at the caret. The frame adds its own controls after them.
//
// Threads: the user-interface thread.

#include <QWidget>

#include <functional>

class QAction;
class QBrush;
class QColor;
class QComboBox;
class QFontComboBox;
class QHBoxLayout;
class QTextCharFormat;
class QTextFormat;
class QTextEdit;
class QToolButton;

namespace orv {

class TBarreOutilsEditeur : public QWidget
{
public:
    TBarreOutilsEditeur(QTextEdit* AEditeur, QWidget* AParent = nullptr);

    // A control of the frame's, after the toolbar's own.
    void AjouterControle(QWidget* AControle);
    // The editor's document changed (the footer shown, or the body again).
    void Actualiser();

    // Which colour the user picks; a colour dialog by default. An invalid colour: none picked.
    std::function<QColor(const QColor& AActuelle)> ChoisirCouleur;

    QFontComboBox* ComboPolice = nullptr;
    QComboBox* ComboTaille = nullptr;
    QAction* ActionCouleurTexte = nullptr;
    QAction* ActionCouleurFond = nullptr;
    QAction* ActionGras = nullptr;
    QAction* ActionItalique = nullptr;
    QAction* ActionSouligne = nullptr;
    QAction* ActionGauche = nullptr;
    QAction* ActionDroite = nullptr;
    QAction* ActionJustifie = nullptr;
    QAction* ActionCentre = nullptr;
    QAction* ActionAnnuler = nullptr;
    QAction* ActionRetablir = nullptr;
    QAction* ActionCopier = nullptr;
    QAction* ActionCouper = nullptr;
    QAction* ActionColler = nullptr;
    QAction* ActionCreerTableau = nullptr;
    QAction* ActionSelectionnerLigne = nullptr;
    QAction* ActionInsererLigne = nullptr;
    QAction* ActionSupprimerLigne = nullptr;
    QAction* ActionInsererColonne = nullptr;
    QAction* ActionSupprimerColonne = nullptr;
    QAction* ActionScinderCellule = nullptr;
    QAction* ActionFusionnerCellules = nullptr;

    // The sizes offered, in points.
    static constexpr int TaillesPoints[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

private:
    QAction* Action(const QString& AIndice, const QString& ADessin, std::function<void()> AFaire, bool ACochable = false);
    void Separateur();
    void FormatChange(const QTextCharFormat& AFormat);
    void AppliquerFormat(const QTextCharFormat& AFormat);
    // The colour the user picks, offered from AActuelle, set on the selection by ADefinir (its
    // text or its background); nothing when he picks none.
    void AppliquerCouleur(const QColor& AActuelle, void (QTextFormat::*ADefinir)(const QBrush&));
    void Aligner(Qt::Alignment AAlignement);
    void OperationTable(int AOperation);

    QTextEdit* FEditeur;
    QHBoxLayout* FDisposition;
};

} // namespace orv

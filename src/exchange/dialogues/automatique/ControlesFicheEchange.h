#pragma once
// TControlesFicheEchange: the controls the exchange dialogs (export, import, directory, SQL and
// users' imports) lay on their pages, named as the tests find them and sized by the dialog's
// dimensions: a label, an edit, a check box and a radio button one text line high, a skinned
// button of the dialog's button size. A dialog makes one over its dimensions in its constructor.
//
//   const TControlesFicheEchange controles{d.HauteurCase, d.LargeurBouton, d.HauteurBouton};
//   controles.Label(Cle(u"EcrImportSource", "Fichier à importer :"), panneau, 0, 2, 150);
//   BtnSaveFormat = controles.Bouton("BtnSaveFormat", Cle(u"SupConstEnregistrer1", "Enregistrer"), client);
//
// Threads: the user-interface thread only.

#include <QString>

class QLabel;
class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

struct TControlesFicheEchange
{
    // The height of a label, an edit, a check box and a radio button.
    int HauteurTexte = 0;
    int LargeurBouton = 0;
    int HauteurBouton = 0;

    QLabel* Label(const QString& ATexte, QWidget* AConteneur, int AX, int AY, int ALargeur) const;
    TSXbsSkinEdit* Saisie(const char* ANom, QWidget* AConteneur, int AX, int AY, int ALargeur) const;
    // A radio button of the group AGroupe of its container.
    TSXSkinRadioButton* Radio(const char* ANom, const QString& ATexte, QWidget* AConteneur, int AX, int AY, int ALargeur,
                              int AGroupe) const;
    // Where the dialog places it afterwards, or at (AX, AY).
    TSXSkinCheckBox* Case(const char* ANom, const QString& ATexte, QWidget* AConteneur, int ALargeur) const;
    TSXSkinCheckBox* Case(const char* ANom, const QString& ATexte, QWidget* AConteneur, int AX, int AY, int ALargeur) const;
    // Of the dialog's button width, or of ALargeur when it is positive.
    TSXbsSkinButton* Bouton(const char* ANom, const QString& ATexte, QWidget* AConteneur) const;
    TSXbsSkinButton* Bouton(const char* ANom, const QString& ATexte, QWidget* AConteneur, int AX, int AY,
                            int ALargeur = 0) const;
};

} // namespace orv

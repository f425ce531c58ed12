/*
 * Builds the controls of the exchange dialogs in one way: create the control for its container,
 * name it, size it, then set its caption. Heights come from the struct's three dimensions, while
 * positions and most widths come from the caller. The returned pointers are for use, not for
 * deletion.
 */
#include "exchange/dialogues/automatique/ControlesFicheEchange.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "platform/rtl/Possede.h"

#include <QLabel>

namespace orv {

// No object name is set here, unlike on the other controls, so a label cannot be looked up by
// name. The QLabel is a child of AConteneur, which deletes it.
QLabel* TControlesFicheEchange::Label(const QString& ATexte, QWidget* AConteneur, int AX, int AY, int ALargeur) const
{
    auto* l = new QLabel(ATexte, AConteneur);
    l->setGeometry(AX, AY, ALargeur, HauteurTexte);
    return l;
}

TSXbsSkinEdit* TControlesFicheEchange::Saisie(const char* ANom, QWidget* AConteneur, int AX, int AY, int ALargeur) const
{
    // release() takes the control out of its temporary owning handle, which would otherwise
    // destroy it at the end of this statement.
    auto* e = FairePossede<TSXbsSkinEdit>(AConteneur).release();
    e->setObjectName(QString::fromLatin1(ANom));
    e->setGeometry(AX, AY, ALargeur, HauteurTexte);
    return e;
}

TSXSkinRadioButton* TControlesFicheEchange::Radio(const char* ANom, const QString& ATexte, QWidget* AConteneur, int AX,
                                                  int AY, int ALargeur, int AGroupe) const
{
    auto* r = FairePossede<TSXSkinRadioButton>(AConteneur).release();
    r->setObjectName(QString::fromLatin1(ANom));
    r->setGeometry(AX, AY, ALargeur, HauteurTexte);
    r->SetCaption(ATexte);
    r->SetGroupeIndex(AGroupe);
    return r;
}

TSXSkinCheckBox* TControlesFicheEchange::Case(const char* ANom, const QString& ATexte, QWidget* AConteneur,
                                              int ALargeur) const
{
    auto* c = FairePossede<TSXSkinCheckBox>(AConteneur).release();
    c->setObjectName(QString::fromLatin1(ANom));
    // Only the size is set, so the caller still has to place the box; the overload below does it
    // with move().
    c->resize(ALargeur, HauteurTexte);
    c->SetCaption(ATexte);
    return c;
}

TSXSkinCheckBox* TControlesFicheEchange::Case(const char* ANom, const QString& ATexte, QWidget* AConteneur, int AX,
                                              int AY, int ALargeur) const
{
    TSXSkinCheckBox* c = Case(ANom, ATexte, AConteneur, ALargeur);
    c->move(AX, AY);
    return c;
}

TSXbsSkinButton* TControlesFicheEchange::Bouton(const char* ANom, const QString& ATexte, QWidget* AConteneur) const
{
    auto* b = FairePossede<TSXbsSkinButton>(AConteneur).release();
    b->setObjectName(QString::fromLatin1(ANom));
    b->resize(LargeurBouton, HauteurBouton);
    b->SetCaption(ATexte);
    return b;
}

TSXbsSkinButton* TControlesFicheEchange::Bouton(const char* ANom, const QString& ATexte, QWidget* AConteneur, int AX,
                                                int AY, int ALargeur) const
{
    TSXbsSkinButton* b = Bouton(ANom, ATexte, AConteneur);
    // A width of 0 or less means the dialog's own: with LargeurBouton at 100, ALargeur 0 gives 100
    // and 150 gives 150. The height stays HauteurBouton.
    b->setGeometry(AX, AY, ALargeur > 0 ? ALargeur : LargeurBouton, HauteurBouton);
    return b;
}

} // namespace orv

#pragma once
// The child controls of the identity screens, made by ControleNomme (owned by their parent and
// named, so that tests find them by name): the plain-text label and the box's two buttons.

#include "screens/dialogues/ControleNomme.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace orv {

class TSXbsSkinButton;

// A label that shows its text as it is.
inline QLabel* CreerLabelIdentite(QWidget* AParent, const char* ANom)
{
    QLabel* l = ControleNomme<QLabel>(AParent, ANom);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The box's "Valider" button (its default) and "Annuler" button (its cancel), named ANom, AClic on
// a click.
TSXbsSkinButton* CreerBoutonValiderIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic);
TSXbsSkinButton* CreerBoutonAnnulerIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic);

} // namespace orv

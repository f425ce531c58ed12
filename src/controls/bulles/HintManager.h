#pragma once
// The hint manager: the application's handler of tool-tip events. For a control with a hint
// text it picks the window class associated with that very object, else the one associated
// with the control's exact class, else the default class, and shows the text in a window of
// that class with the hint settings of the manager. The default class at first is none: the
// platform's own tool tip.
//
//   THintManager bulles;
//   bulles.DefautTypeHint = ClasseHint<TSXHintBulle>();
//   bulles.AjouterAssociationClasseHint<TOzMStringList>(ClasseHint<TSXHintArrondiBlanc>());
//   qApp->installEventFilter(&bulles);

#include "controls/bulles/SXHint.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QPoint>

#include <memory>
#include <typeindex>

namespace orv {

// A hint window class: makes a window of that class. Null: the platform's own tool tip.
using TClasseHint = Possede<TSXHint> (*)();

template <class T>
TClasseHint ClasseHint()
{
    return [] () -> Possede<TSXHint> { return FairePossede<T>(); };
}

class THintManager : public QObject
{
public:
    THintManager();
    ~THintManager() override;

    TClasseHint DefautTypeHint = nullptr;
    TSXHintProprietes& HintPropriete() { return FHintPropriete; }

    // That object's hints use that class (until the object goes).
    void AjouterAssociationObjetHint(QObject* AObjet, TClasseHint AClasse);
    void SupprimerAssociationObjetHint(QObject* AObjet);
    // The hints of the controls of exactly that class use that class.
    void AjouterAssociationClasseHint(std::type_index AClasseControle, TClasseHint AClasse);
    template <class C>
    void AjouterAssociationClasseHint(TClasseHint AClasse)
    {
        AjouterAssociationClasseHint(std::type_index(typeid(C)), AClasse);
    }
    // The class that shows that control's hints.
    TClasseHint ChoisirClasse(const QObject& AControle) const;

    // Shows the control's hint (its tool tip) near the point (screen coordinates); false, with
    // nothing made, for an empty text or when the platform's tool tip is to show it.
    bool AfficherBulle(QWidget* AControle, const QPoint& APositionGlobale);
    void MasquerBulle();
    // The window showing a hint now, or nothing. It goes when the mouse leaves its control,
    // and on the events the window says close it.
    TSXHint* FenetreCourante() const { return FFenetre.get(); }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    TSXHintProprietes FHintPropriete;
    QHash<const QObject*, TClasseHint> FAssociationObjet;
    QHash<std::type_index, TClasseHint> FAssociationClasse;
    Possede<TSXHint> FFenetre;
    QPointer<QWidget> FControle; // the control whose hint shows
};

} // namespace orv

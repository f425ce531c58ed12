/*
 * Adapts the skinned week-set editor to the interface the free-room search uses for a room row.
 * The constructor creates and configures the widget, reads and writes of the weeks are passed on
 * to it, and its events are forwarded to the callbacks of the settings.
 */
#include "editing/libres/EditeurSemainesSalleSkinne.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "platform/rtl/Possede.h"

#include <QPointer>

#include <memory>

namespace orv {

struct TEditeurSemainesSalleSkinne::TDonnees
{
    // Becomes null by itself when the parent deletes the widget, which is what the destructor and
    // the accessors rely on.
    QPointer<TSXSkinCustomDomaine> Editeur;
};

TEditeurSemainesSalleSkinne::TEditeurSemainesSalleSkinne(QWidget* AParent,
                                                         const TReglagesEditeurSemainesSalle& AReglages)
    : D(FairePossede<TDonnees>())
{
    D->Editeur = FairePossede<TSXSkinCustomDomaine>(AParent).release();
    TSXSkinCustomDomaine* editeur = D->Editeur.data();
    editeur->hide();
    editeur->SetCouleurSelection(AReglages.CouleurSelection);
    editeur->SetCouleurNonSelection(AReglages.CouleurNonSelection);
    editeur->SetCellHint(true);
    // The callback is copied into the lambda, so the settings may go after construction. An empty
    // one is not wired, as calling it would throw.
    if (AReglages.SurAccederInfoFantome)
        editeur->SurAccederInfoFantome = [f = AReglages.SurAccederInfoFantome](TSXSkinCustomDomaine&, int32_t ACellule) {
            return f(ACellule);
        };
    if (AReglages.SurModification)
        editeur->SurPostModificationDomaine = [f = AReglages.SurModification](TSXSkinCustomDomaine&) { f(); };
}

TEditeurSemainesSalleSkinne::~TEditeurSemainesSalleSkinne()
{
    // The row goes with the search; its editor with it, unless the screen's list already took it.
    Possede<TSXSkinCustomDomaine> editeur(D->Editeur.data());
}

TypeDomaine TEditeurSemainesSalleSkinne::DomaineSaisi() const
{
    // With the widget gone, the answer is the empty week set.
    return D->Editeur ? D->Editeur->Domaine() : DomaineVide;
}

void TEditeurSemainesSalleSkinne::DefinirDomaineSaisi(const TypeDomaine& ADomaine)
{
    if (D->Editeur)
        D->Editeur->SetDomaine(ADomaine);
}

TSXSkinCustomDomaine* TEditeurSemainesSalleSkinne::Editeur() const
{
    return D->Editeur.data();
}

} // namespace orv

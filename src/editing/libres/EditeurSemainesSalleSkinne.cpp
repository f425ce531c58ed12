#include "editing/libres/EditeurSemainesSalleSkinne.h"

#include "controls/domaine/SXSkinCustomDomaine.h"

#include <QPointer>

#include <memory>

namespace orv {

struct TEditeurSemainesSalleSkinne::TDonnees
{
    QPointer<TSXSkinCustomDomaine> Editeur;
};

TEditeurSemainesSalleSkinne::TEditeurSemainesSalleSkinne(QWidget* AParent,
                                                         const TReglagesEditeurSemainesSalle& AReglages)
    : D(std::make_unique<TDonnees>())
{
    D->Editeur = std::make_unique<TSXSkinCustomDomaine>(AParent).release();
    TSXSkinCustomDomaine* editeur = D->Editeur.data();
    editeur->hide();
    editeur->SetCouleurSelection(AReglages.CouleurSelection);
    editeur->SetCouleurNonSelection(AReglages.CouleurNonSelection);
    editeur->SetCellHint(true);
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
    std::unique_ptr<TSXSkinCustomDomaine> editeur(D->Editeur.data());
}

TypeDomaine TEditeurSemainesSalleSkinne::DomaineSaisi() const
{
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

#include "display/menus/etat/PasseEtatMenus.h"

#include "display/menus/EcrMenus.h"
#include "display/menus/etat/AppliqueurEtatMenus.h"
#include "display/menus/etat/EtatMenus.h"

#include <QMenu>

namespace orv {

namespace {

bool MemeFenetre(const TypeEtatFenetre& A, const TypeEtatFenetre& B)
{
    return A.Top == B.Top && A.Left == B.Left && A.Height == B.Height && A.Width == B.Width &&
           A.Maximisee == B.Maximisee;
}

template<typename F, typename... Args>
void Appeler(const F& AFonction, Args&&... AArguments)
{
    if (AFonction)
        AFonction(std::forward<Args>(AArguments)...);
}

} // namespace

TPasseEtatMenus::TPasseEtatMenus(TFicheMenus& AMenus, TSourceEtatMenus ASource)
    : FMenus(AMenus), FSource(std::move(ASource)), FAppliqueur(std::make_unique<TAppliqueurEtatMenus>(AMenus)),
      FEtat(std::make_unique<TEtatMenus>())
{
}

TPasseEtatMenus::~TPasseEtatMenus() = default;

void TPasseEtatMenus::Executer()
{
    Appeler(FSource.LibererObjetsDifferes);
    FMenus.ReactiverMenuSortieEdition();
    Appeler(FSource.CacherPanneauxEcran);

    FContexte = TContexteEtatMenus{};
    Appeler(FSource.Rassembler, FContexte);
    CalculerDrapeauxContexte(FContexte);
    FMenus.ContexteCours = FContexte.ContexteCours;
    *FEtat = CalculerEtatMenus(FContexte);
    FChangements = FAppliqueur->Appliquer(*FEtat);
    if (FContexte.BaseOuverte)
        for (const char16_t* menu : {u"Editer1", u"MenuEtat"})
            FMenus.CentrerTitresMenu(FMenus.SousMenu(menu));

    Appeler(FSource.Nouvelles, FContexte.BaseOuverte);
    Appeler(FSource.MettreAJourBoutonRapides);
    Appeler(FSource.MettreAJourObjetDomaine);
    if (FContexte.BaseOuverte) {
        if (FSource.MettreAJourArbre && FSource.MettreAJourArbre())
            FMenus.ViderMenuAfficher();
        FMenus.ConstruireMenuAfficher();
    }
    Appeler(FSource.MettreAJourFicheCreation);
    SauverPosition();
}

void TPasseEtatMenus::SauverPosition()
{
    if (!FSource.EtatFenetre)
        return;
    const std::optional<TypeEtatFenetre> fenetre = FSource.EtatFenetre();
    if (!fenetre || (FDerniereFenetre && MemeFenetre(*fenetre, *FDerniereFenetre)))
        return;
    Appeler(FSource.SauverFenetre, *fenetre);
    FDerniereFenetre = fenetre;
}

} // namespace orv

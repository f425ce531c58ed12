/*
 * Runs one full refresh of the menu state: Executer gathers a new context through the source's
 * callbacks, computes the state from it, applies it to the form, then updates the news, the week
 * widget, the display menu and the saved window position. The order matters, because the later
 * steps read the FContexte filled at the start. FDerniereFenetre is what lasts from pass to pass
 * to avoid saving an unchanged window.
 */
#include "display/menus/etat/PasseEtatMenus.h"

#include "display/menus/EcrMenus.h"
#include "display/menus/etat/AppliqueurEtatMenus.h"
#include "display/menus/etat/EtatMenus.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QMenu>

namespace orv {

namespace {

bool MemeFenetre(const TypeEtatFenetre& A, const TypeEtatFenetre& B)
{
    return A.Top == B.Top && A.Left == B.Left && A.Height == B.Height && A.Width == B.Width &&
           A.Maximisee == B.Maximisee;
}

// Makes each callback optional: an empty one is skipped, where calling an empty std::function
// would throw.
template<typename F, typename... Args>
void Appeler(const F& AFonction, Args&&... AArguments)
{
    if (AFonction)
        AFonction(std::forward<Args>(AArguments)...);
}

} // namespace

TPasseEtatMenus::TPasseEtatMenus(TFicheMenus& AMenus, TSourceEtatMenus ASource)
    : FMenus(AMenus), FSource(std::move(ASource)), FAppliqueur(FairePossede<TAppliqueurEtatMenus>(AMenus)),
      FEtat(FairePossede<TEtatMenus>())
{
}

TPasseEtatMenus::~TPasseEtatMenus() = default;

void TPasseEtatMenus::Executer()
{
    Appeler(FSource.LibererObjetsDifferes);
    FMenus.ReactiverMenuSortieEdition();
    Appeler(FSource.CacherPanneauxEcran);

    // Starting from a fresh context keeps values of the previous pass from surviving when
    // Rassembler leaves a field unset.
    FContexte = TContexteEtatMenus{};
    Appeler(FSource.Rassembler, FContexte);
    // The recent-bases lists are the form's own.
    const auto premierVisible = [this](const char16_t* ASousMenu) {
        const QMenu* menu = FMenus.SousMenu(ASousMenu);
        return menu && !menu->actions().isEmpty() && menu->actions().first()->isVisible();
    };
    // Filled in before CalculerDrapeauxContexte and CalculerEtatMenus, which receive the completed
    // context.
    FContexte.RecentFichierVisible = premierVisible(u"RechargerBase");
    FContexte.RecentDebutVisible = premierVisible(u"RechargerBaseDebut");
    CalculerDrapeauxContexte(FContexte);
    FMenus.ContexteCours = FContexte.ContexteCours;
    *FEtat = CalculerEtatMenus(FContexte);
    FChangements = FAppliqueur->Appliquer(*FEtat);
    if (FContexte.BaseOuverte)
        for (const char16_t* menu : {u"Editer1", u"MenuEtat"})
            FMenus.CentrerTitresMenu(FMenus.SousMenu(menu));

    Nouvelles();
    Appeler(FSource.MettreAJourBoutonRapides);
    Appeler(FSource.MettreAJourObjetDomaine);
    if (FContexte.BaseOuverte) {
        // The menu is emptied only when the tree callback returns true, but is built on each pass
        // with an open base.
        if (FSource.MettreAJourArbre && FSource.MettreAJourArbre())
            FMenus.ViderMenuAfficher();
        FMenus.ConstruireMenuAfficher();
    }
    Appeler(FSource.MettreAJourFicheCreation);
    SauverPosition();
}

void TPasseEtatMenus::Nouvelles()
{
    const IPtr<IGestionInfosDynamiques> gestion = FSource.GestionNouvelles ? FSource.GestionNouvelles() : nullptr;
    if (!gestion)
        return;
    // States 0 and 2: only the news of priority 3.
    const int32_t statut = gestion->GetStatut();
    const bool toutes = statut != 0 && statut != 2;
    const bool base = FContexte.BaseOuverte;
    if (!toutes)
        gestion->AfficherNews({3}, false);
    else
        gestion->AfficherNews(base ? QList<int32_t>{1, 3, 2} : QList<int32_t>{1, 3}, false);
    QAction* place = FMenus.Item(base ? u"CmdParametrerContenu" : u"CmdParametrerContenuDebut");
    QMenu* menu = nullptr;
    // Stops at the first menu holding the action; menu stays null if there is none.
    for (QObject* o : place ? place->associatedObjects() : QList<QObject*>{})
        if ((menu = qobject_cast<QMenu*>(o)))
            break;
    gestion->GererMenusDynamiques(menu, place, base, false);
}

void TPasseEtatMenus::SauverPosition()
{
    if (!FSource.EtatFenetre)
        return;
    const std::optional<TypeEtatFenetre> fenetre = FSource.EtatFenetre();
    // No window state, or one equal to the last saved, writes nothing. The first state obtained is
    // saved, as there is nothing to compare it with.
    if (!fenetre || (FDerniereFenetre && MemeFenetre(*fenetre, *FDerniereFenetre)))
        return;
    Appeler(FSource.SauverFenetre, *fenetre);
    FDerniereFenetre = fenetre;
}

} // namespace orv

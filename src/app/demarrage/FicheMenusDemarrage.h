#pragma once
// The main menus the start-up gives the main window until the menu form of the program takes
// their place: a "Fichier" menu (open, save, close the base, quit) without and with a base, and
// the quick buttons' commands that reach the base-file manager. The other commands do nothing.

#include "display/principal/FicheMenus.h"

#include <functional>
#include <memory>

namespace orv {

class TFicheMenusDemarrage : public IFicheMenus
{
public:
    // AQuitter: closes the main window (the quit questions are the window's).
    explicit TFicheMenusDemarrage(std::function<void()> AQuitter);
    ~TFicheMenusDemarrage() override;

    QMenuBar* MenuPrincipal(bool AAvecBase) override;
    bool ItemVisible(TypeItemMenuRapide AItem) override;
    void SetItemActif(TypeItemMenuRapide, bool) override {}
    void ExecuterCommande(TypeCommandeRapide ACommande) override;
    QMenu* ActualiserMenuReouvrir() override { return nullptr; }
    void DebutBoucleMenu() override {}
    void FinBoucleMenu() override {}
    void LibererRaccourcisCopierColler() override {}

private:
    std::unique_ptr<QMenuBar> CreerMenu(bool AAvecBase);

    std::function<void()> FQuitter;
    std::unique_ptr<QMenuBar> FMenuSansBase;
    std::unique_ptr<QMenuBar> FMenuAvecBase;
};

} // namespace orv

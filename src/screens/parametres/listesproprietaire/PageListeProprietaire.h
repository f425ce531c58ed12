#pragma once
// TPageListeProprietaire<TTable, TMonde>: what the settings pages of owned articles (calendars,
// course templates) share around their list: the rows' table (TAffichageListeProprietaire) and the
// list that shows them kept in step, the columns made from their definitions, the menu's commands
// on the selection (select all, change the owner, show or hide for the user, show all) and the
// list gone before the table its columns reach. A page gives the world's visibility operations,
// its menu's preparation and deletion, and what follows a change of the selection (its detail).
//
//   class TFicheCalendrier : public TPageListeProprietaire<TAffichageListeCalendrier, IMondeCalendriers>
//
// TMonde answers Consultation() and ModifierProprietaires(articles).
// Threads: the user-interface thread only.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichageParametre.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/listesproprietaire/ColonneOVListeProprietaire.h"
#include "screens/parametres/listesproprietaire/ListeProprietaire.h"
#include "screens/parametres/listesproprietaire/MenuListeProprietaire.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv {

template <class TTable, class TMonde>
class TPageListeProprietaire : public TImplFrameAffichageParametre
{
public:
    TTable& TableAffichage() const { return *FTableAffichage; }
    // The list's menu and its commands.
    const TMenuListeProprietaire& Menu() const { return *FMenu; }

    // These rows made again and selected, in the table and in the list; then the page follows.
    void MettreAJourEtSelectionner(const std::vector<uint32_t>& AArticles)
    {
        FSurRafraichissement = true;
        FTableAffichage->MettreAJourLignes(AArticles);
        FTableAffichage->SetSelectionSelonNumeros(AArticles);
        SelectionnerDansListe();
        FSurRafraichissement = false;
        SelectionChangee();
    }

    // ---- the menu's commands on the selection
    void ToutSelectionner()
    {
        SelectionnerToutListe(*FListe, FTableAffichage->NombreArticlesVisibles());
        SurSelectionListe();
    }
    void ModifierProprietaireSelection()
    {
        const std::vector<uint32_t> selection = ArticlesSelectionnes();
        if (selection.empty() || FMonde.Consultation() || !FMonde.ModifierProprietaires(selection))
            return;
        MettreAJourEtSelectionner(selection);
    }
    void RendreVisibleSelection() { ModifierVisibiliteSelection(true); }
    virtual void RendreNonVisibleSelection() { ModifierVisibiliteSelection(false); }
    void RendreToutVisible()
    {
        RendreTousArticlesVisibles();
        ActualiserListeArticles();
    }

protected:
    // AMonde outlives the page.
    TPageListeProprietaire(QWidget* AProprietaire, TMonde& AMonde)
        : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
    {
    }
    ~TPageListeProprietaire() override { LibererListe(); }

    // The columns reach the table: they go with the list first. A page calls it from its own
    // destructor, so that what the list tells while it goes still finds the page whole.
    void LibererListe()
    {
        Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
        liste.reset();
    }

    // The articles selected in the table, increasing.
    std::vector<uint32_t> ArticlesSelectionnes() const { return FTableAffichage->GetNumerosSelectionnes(); }

    // The list set up as every owned list is, the rows' names as its ghosts and their hints as
    // its cells'.
    void ConfigurerListe(TConfigurationListeProprietaire AConfiguration)
    {
        AConfiguration.NomDuRang = [this](uint32_t ARang) {
            typename TTable::TLigneListe ligne;
            return FTableAffichage->GetElementDeRang(ARang, false, ligne) ? ligne.Nom : QString();
        };
        AConfiguration.HintDuRang = [this](const QString& ANomColonne, uint32_t ARang) {
            return FTableAffichage->GetHint(ANomColonne, ARang);
        };
        ConfigurerListeProprietaire(*FListe, AConfiguration);
    }

    // One column of the list: its kind, width and hint, and whether its cells may be edited.
    struct TDefinitionColonne
    {
        typename TTable::TColonneListe Genre;
        int32_t Largeur = 0;
        QString Hint;
        bool Editable = false;
    };
    // The columns made in this order; a new article is made by typing its name.
    // ADefinirEnEdition is told when a cell's edit starts and ends (a page that need not know
    // leaves it out).
    template <class TColonne>
    void AjouterColonnes(std::initializer_list<TDefinitionColonne> ADefinitions,
                         const std::function<void(bool)>& ADefinirEnEdition = nullptr)
    {
        for (const TDefinitionColonne& d : ADefinitions) {
            const uint32_t numero = FListe->AjouterColonne(FairePossede<TColonne>(
                TParametresColonneListeProprietaire<TTable, TMonde>{
                    *FTableAffichage, *FListe, FMonde, d.Genre, d.Largeur, d.Hint, d.Editable,
                    [this](const std::vector<uint32_t>& AArticles) { MettreAJourEtSelectionner(AArticles); },
                    [this] { ViderSelection(); }, ADefinirEnEdition}));
            if (d.Genre == FTableAffichage->Colonnes().Nom)
                FListe->Liste()->DefinirOrdreCreation(int32_t(numero), 1);
        }
    }

    // The menu on the list: the shared commands, and the page's deletion and preparation.
    void CreerMenu(std::function<void()> ASupprimer, std::function<void()> APreparer)
    {
        FMenu = FairePossede<TMenuListeProprietaire>();
        FMenu->Creer(*FListe->MenuContextuel(),
                     TCommandesListeProprietaire{[this] { ToutSelectionner(); }, [this] { ModifierProprietaireSelection(); },
                                                 [this] { RendreVisibleSelection(); }, [this] { RendreToutVisible(); },
                                                 [this] { RendreNonVisibleSelection(); }, std::move(ASupprimer),
                                                 std::move(APreparer)});
    }

    // The table's selection shown in the list.
    void SelectionnerDansListe()
    {
        MontrerSelectionListe(*FListe, FTableAffichage->NombreArticlesVisibles(), FTableAffichage->GetSelection());
    }
    // The rows filled again, the selected articles kept.
    void ActualiserListeArticles()
    {
        const std::vector<uint32_t> selection = ArticlesSelectionnes();
        FSurRafraichissement = true;
        FTableAffichage->Initialiser(false);
        FSurRafraichissement = false;
        MettreAJourEtSelectionner(selection);
    }
    // Nothing selected, in the table and in the list; then the page follows.
    void ViderSelection()
    {
        FTableAffichage->SetSelection({});
        ViderSelectionListe(*FListe);
        SelectionChangee();
    }
    // The selected articles shown or hidden for the user, their rows made again.
    void ModifierVisibiliteSelection(bool AVisible)
    {
        const std::vector<uint32_t> selection = ArticlesSelectionnes();
        for (uint32_t a : selection)
            ModifierVisibiliteArticle(a, AVisible);
        MettreAJourEtSelectionner(selection);
    }

    // What the list's change of selection runs.
    virtual void SurSelectionListe() = 0;
    // After the table's selection was set by the page (its detail shown again).
    virtual void SelectionChangee() {}
    virtual void ModifierVisibiliteArticle(uint32_t AArticle, bool AVisible) = 0;
    virtual void RendreTousArticlesVisibles() = 0;

    TMonde& FMonde;
    Possede<TTable> FTableAffichage;
    TSXSkinListe* FListe = nullptr;
    Possede<TMenuListeProprietaire> FMenu;
    // The page sets the list's selection itself: the list's own events are ignored meanwhile.
    bool FSurRafraichissement = false;
};

} // namespace orv

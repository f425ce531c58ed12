#pragma once
// TFicheCalendrier: the settings page on which the user keeps the calendars of the base. The
// calendar list (name, default mark, the user's eye, owner, owner's profile) with its creation
// row; under it the five period editors of the one selected calendar, a duplicate button and the
// detailed calendar's print. Each change goes to the base through the calendar service at once.
//
//   TFicheCalendrier::Enregistrer(registre, [&]() -> IMondeCalendriers* { return monde; });
//
// Editor e of the panel shows period 6 - e (the panel's rows count from the bottom). With two
// rows or none selected the editors are empty and disabled. Without the right to edit calendars
// the list keeps one fixed row, has no creation row nor deletion key, and the panel is disabled;
// in consultation nothing but the user's own visibility changes.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/calendriers/AffichageListeCalendrier.h"
#include "screens/parametres/listesproprietaire/PageListeProprietaire.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QGroupBox;

namespace orv {

class TSXSkinObjetDomaine;
class TSXSkinPanelTitre;
class TSXbsSkinButton;
struct IMondeCalendriers;
struct TypeDomaine;

class TFicheCalendrier : public TPageListeProprietaire<TAffichageListeCalendrier, IMondeCalendriers>,
                         public TEcranSurMonde<TFicheCalendrier, IMondeCalendriers>
{
public:
    static constexpr const char* NomClasse = "TFicheCalendrier";

    TFicheCalendrier(QWidget* AProprietaire, IMondeCalendriers& AMonde);
    ~TFicheCalendrier() override;

    // The rows filled again, the selected calendars kept.
    void Actualiser() override;
    void ActualiserListeCalendrier() { ActualiserListeArticles(); }

    // ---- what the list, the panel, the buttons and the menu run (public so that tests reach them)
    void ListeCalendrierSurSelection();
    void ListeCalendrierSurSuppression();
    bool ListeCalendrierSurTerminerCreation();
    void ListeCalendrierSurTerminerEdition();
    void DomainesCalendrierSurPostModification(int32_t AEditeur);
    void DomainesCalendrierSurModificationLibelle();
    void BtnDupliquerClick();
    void ButtonImprimerDetailleClick();
    // The default calendar stays visible; the detail shows the selection again.
    void RendreNonVisibleSelection() override;
    // Enables the menu's commands as they stand (run before the menu pops up).
    void PreparerMenuCalendriers();

    std::vector<uint32_t> CalendriersSelectionnes() const { return ArticlesSelectionnes(); }
    TSXSkinListe* ListeCalendrier() const { return FListe; }
    TSXSkinObjetDomaine* DomainesCalendrier() const { return FDomainesCalendrier; }
    QWidget* PanelCalendrier() const { return FPanelCalendrier; }
    QGroupBox* GroupNomCalendrier() const { return FGroupNomCalendrier; }
    TSXbsSkinButton* BtnDupliquer() const { return FBtnDupliquer; }
    TSXbsSkinButton* ButtonImprimerDetaille() const { return FButtonImprimerDetaille; }
    // The week set editor e (1 to 5) shows.
    TypeDomaine DomaineEditeur(int32_t AEditeur) const;
    void DefinirDomaineEditeur(int32_t AEditeur, const TypeDomaine& ADomaine);

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;
    void SurSelectionListe() override { ListeCalendrierSurSelection(); }
    void ModifierVisibiliteArticle(uint32_t ACalendrier, bool AVisible) override;
    void RendreTousArticlesVisibles() override;

private:
    void CreerColonnes();
    void CreerImagesCommandes();
    void Disposer();
    void ViderDetailCalendrier();
    void AfficherPeriodesParDefaut(const QString& ANomCalendrier);

    Possede<TContexteListeCalendrier> FContexteTable;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    QWidget* FPanelListe = nullptr;
    QGroupBox* FGroupNomCalendrier = nullptr;
    QWidget* FPanelCalendrier = nullptr;
    TSXSkinObjetDomaine* FDomainesCalendrier = nullptr;
    // The period names the editors were last given, to tell a name typed from a field left as it was.
    QStringList FLibellesMontres;
    TSXbsSkinButton* FBtnDupliquer = nullptr;
    TSXbsSkinButton* FButtonImprimerDetaille = nullptr;
    // The menu's eye pictures: "Oeil", "OeilBarre", "OeilBarrePourMenuInactif", "OeilPourMenuInactif".
    struct TImagesCommandes;
    Possede<TImagesCommandes> FImagesCommandes;
};

// The print catalogue's entry of the detailed calendar, which reads the live page's selection.
QStringList CheminImpressionCalendrierDetaille();

// Opens the settings window on the calendars page, then refreshes the main window's calendar
// list; the main window's calendar button and the week-set panels' edit command run it.
void AfficherParametresCalendrier();

} // namespace orv

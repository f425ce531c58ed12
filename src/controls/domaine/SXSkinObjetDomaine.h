#pragma once
// The multi-row week-set panel: a rounded panel stacking week-set editors (rows numbered from 1,
// row 1 at the bottom) that share the first day and the number of weeks, with a calendar list,
// information and close buttons, validate and cancel buttons, and a popup menu per row that
// assigns, adds or removes predefined week sets, fills, empties or thins the selection, sets it
// to the current week or copies the second row into the first.
//
// With OdNormal the first change of a row starts a modal edit: every other window refuses input
// and the validate and cancel captions blink until one of them is clicked; cancelling gives the
// edited row back its masked selection from the start of the edit.
//
// Buttons on top (ObHaut): when the validation strip or the calendar panel shows, they share an
// 18-pixel strip along the top (validation strip at the left, 120 pixels; calendar panel at the
// right, 120 pixels) and the rows take the rest below it; with neither, the rows take the whole
// panel as with no buttons.

#include "controls/anciens/OzMPanel.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace orv {

class TGardeFenetresDesactivees;
class TOzmSpeedButton;
class TSXFlatBoutonImage;
class TSXSkinCustomDomaine;
class TSXSkinCustomPanelDomaine;
class TSXbsSkinComboBox;

enum class TypeOrientationBoutons : uint8_t { ObHaut, ObDroite };
enum class TypeOptionDomaine : uint8_t { OdNormal, OdEdition, OdDefinition, OdSansBouton };
enum class TypeBoutonDomaine : uint8_t { BoutonT, BoutonR, BoutonP1, BoutonP2, BoutonP3, BoutonP4, BoutonP5 };
inline constexpr int NombreBoutonsDomaine = 7;

class TSXSkinObjetDomaine : public TSXCustomPanelArrondi, public TSkinnableParLien
{
public:
    using TNotifyEvent = std::function<void(TSXSkinObjetDomaine& ASender)>;
    using TypeBooleanNotifyEvent = std::function<bool(TSXSkinObjetDomaine& ASender)>;
    // ANumero: a row from 1, or the calendar item from 0.
    using TypeNotifyDomaineEvent = std::function<void(TSXSkinObjetDomaine& ASender, int32_t ANumero)>;
    using TChaineEventFils =
        std::function<QString(TSXSkinObjetDomaine& ASender, TSXSkinCustomDomaine& AFils, int32_t ACellule)>;
    using TCelluleMouseMoveEvent = std::function<void(TSXSkinObjetDomaine& ASender, int32_t ACellule)>;
    using TColorCellEvent = std::function<int32_t(TSXSkinObjetDomaine& ASender, int32_t ACellule)>;
    using TypeBoutonClickEvent = std::function<void(TSXSkinObjetDomaine& ASender, TypeBoutonDomaine ABouton)>;
    using TypeInfoDomaineEvent = std::function<void(TSXSkinObjetDomaine& ASender)>;
    using TypeBoutonCalendrier2ClickEvent = std::function<void(TSXFlatBoutonImage& ASender)>;

    explicit TSXSkinObjetDomaine(QWidget* AParent = nullptr);
    ~TSXSkinObjetDomaine() override;

    // The skin link: the outline in the skin's deep colour, the separators in its darkest, and the
    // skin data handed down to the rows.
    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    // Row ARang from 1; std::out_of_range outside 1..NombreDomaines.
    TSXSkinCustomDomaine& DonnerDomaine(int32_t ARang) const;
    // The separator under row ARang; give it back with SetPanelSeparateur after changing its
    // height or visibility so that the rows are laid out again.
    QWidget& PanelSeparateur(int32_t ARang) const;
    void SetPanelSeparateur(int32_t ARang, QWidget& ASeparateur);
    const TypeDomaine& DomaineBouton(TypeBoutonDomaine ABouton) const { return FDomaineBouton[size_t(ABouton)]; }
    void SetDomaineBouton(TypeBoutonDomaine ABouton, const TypeDomaine& ADomaine);
    QString LibelleBouton(TypeBoutonDomaine ABouton) const { return FLibelleBoutons[int(ABouton)]; }
    // An empty text restores the default label.
    void SetLibelleBouton(TypeBoutonDomaine ABouton, const QString& ALibelle);

    int32_t NombreDomaines() const { return FNombreDomaines; }
    void SetNombreDomaines(int32_t ANombre);
    int32_t ItemIndexDomaines() const { return FItemIndexDomaines; }
    void SetItemIndexDomaines(int32_t AIndex);
    // The row being edited, none between edits.
    TSXSkinCustomDomaine* DomaineEdition() const { return FDomaineEdition; }
    int32_t NombreCalendriers() const { return FNombreCalendriers; }
    void SetNombreCalendriers(int32_t ANombre);
    int32_t ItemIndexCalendriers() const { return FItemIndexCalendriers; }
    void SetItemIndexCalendriers(int32_t AIndex);
    TypeOptionDomaine OptionDomaine() const { return FOptionDomaine; }
    void SetOptionDomaine(TypeOptionDomaine AOption);
    TypeOrientationBoutons OrientationBoutons() const { return FOrientationBoutons; }
    void SetOrientationBoutons(TypeOrientationBoutons AOrientation);
    bool AvecCopie() const { return FAvecCopie; }
    void SetAvecCopie(bool A);
    bool InfosMois() const { return FInfosMois; }
    void SetInfosMois(bool A);
    int32_t CouleurFondMois() const { return FCouleurFondMois; }
    void SetCouleurFondMois(int32_t ACouleur);
    QFont FontInfosMois() const { return FFontInfosMois; }
    void SetFontInfosMois(const QFont& APolice);
    QFont FontNombres() const;
    void SetFontNombres(const QFont& APolice);
    const TDateTime& PremierJour() const { return FPremierJour; }
    QString PremierJourTexte() const;
    void SetPremierJourTexte(const QString& ATexte);
    TDateTime DernierJour() const;
    QString DernierJourTexte() const;
    void SetDernierJourTexte(const QString& ATexte);
    int32_t NombreSemaines() const { return FNombreSemaines; }
    void SetNombreSemaines(int32_t ANombre);
    // Passed to every row.
    void SetSemainesCalendaires(bool A);
    void SetAfficherTotal(bool A);
    bool Sur1Chiffre() const { return FSur1Chiffre; }
    void SetSur1Chiffre(bool A);
    int32_t LeftDomaines() const { return FLeftDomaines; }
    void SetLeftDomaines(int32_t A);
    void SetCellHint(bool A);
    bool AvecCouleursParametrables() const { return FAvecCouleursParametrables; }
    void SetAvecCouleursParametrables(bool A);
    TBevelCut DomaineBevelInner() const { return FItemDomaineBevelInner; }
    void SetDomaineBevelInner(TBevelCut ABevel);
    TBevelCut DomaineBevelOuter() const { return FItemDomaineBevelOuter; }
    void SetDomaineBevelOuter(TBevelCut ABevel);
    void SetEncadreNombreSemaines(bool A);
    const QStringList& LibelleDomaines() const { return FLibelleDomaines; }
    void SetLibelleDomaines(const QStringList& ALibelles);
    // Applies to the separators made afterwards.
    bool AvecTraitSeparation() const { return FAvecTraitSeparation; }
    void SetAvecTraitSeparation(bool A) { FAvecTraitSeparation = A; }
    bool InfoDomaineEnabled() const;
    void SetInfoDomaineEnabled(bool A);
    QString BoutonInfoHint() const;
    void SetBoutonInfoHint(const QString& AHint);
    bool BoutonCalendrier2Enabled() const;
    void SetBoutonCalendrier2Enabled(bool A);
    bool ListeCalendrierEnabled() const;
    void SetListeCalendrierEnabled(bool A);
    void SetSurClickInfoDomaine(TypeInfoDomaineEvent AEvenement);
    void SetSurClickBoutonCloturer(TypeInfoDomaineEvent AEvenement);

    // A modal edit is running.
    bool EnEditionModale() const { return bool(FFenetresDesactivees); }
    // The calendar button's handler: the event, then the edited row repainted.
    void SurClickBoutonCalendrier2EtActualiser();
    void BoutonValiderClick();
    void BoutonAnnulerClick();

    // ---- children, for the layout and the tests
    TOzMPanel& PanelDomaines() const { return *FPanelDomaine; }
    TOzMPanel& PanelCalendrier() const { return *FPanelCalendrier; }
    TOzMPanel& PanelAideEtRaccourci() const { return *FPanelAideEtRaccourci; }
    TOzMPanel& PanelValidation() const { return *FPanelValidation; }
    TOzMPanel& BoutonCalendrier() const { return *FBoutonCalendrier; }
    TSXbsSkinComboBox& ListeCalendrier() const { return *FListeCalendrier; }
    TSXFlatBoutonImage& BoutonCalendrier2() const { return *FBoutonCalendrier2; }
    TSXFlatBoutonImage& BoutonInfo() const { return *FBoutonInfo; }
    TSXFlatBoutonImage& BoutonCloturer() const { return *FBoutonCloturer; }
    TOzmSpeedButton& BoutonValider() const { return *FBoutonValider; }
    TOzmSpeedButton& BoutonAnnuler() const { return *FBoutonAnnuler; }

    // Keeps the first selected week and one in AN counted from it; the other selected weeks up
    // to the last are removed.
    static TypeDomaine GarderUneSemaineSurN(const TypeDomaine& ADomaine, uint32_t AN);

    TNotifyEvent SurClickEditer;
    TypeBooleanNotifyEvent SurClickValider;
    TypeBooleanNotifyEvent SurClickAnnuler;
    TNotifyEvent SurClickCalendrier;
    TypeNotifyDomaineEvent SurChangeCalendrier;
    TypeNotifyDomaineEvent SurPreModificationDomaine;
    TypeNotifyDomaineEvent SurPostModificationDomaine;
    TypeNotifyDomaineEvent SurSaisieValeurHorsInterval;
    TNotifyEvent SurModificationLibelle;
    TNotifyEvent SurPreValidationDomaine;
    TNotifyEvent SurPostValidationDomaine;
    TNotifyEvent SurPreAnnulationDomaine;
    TNotifyEvent SurPostAnnulationDomaine;
    TChaineEventFils SurAccederInfoFantome;
    TCelluleMouseMoveEvent SurCelluleMouseMove;
    TColorCellEvent SurCouleurCelluleInerte;
    TColorCellEvent SurCouleurCelluleActive;
    TypeBoutonClickEvent SurClickBoutonDomaine;
    TypeBoutonCalendrier2ClickEvent SurClickBoutonCalendrier2;
    // Every tick of the blinking while a modal edit runs.
    TNotifyEvent SurTimer;

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    bool event(QEvent* AEvenement) override;

private:
    struct TLigneDomaine;

    void SurInitialiserSkin(TSXbsSkinData* ASkinData);
    void Disposer();
    void DisposerDomaines();
    void DisposerCalendrier();
    void DisposerValidation();
    void CreerLigne(int32_t ARang);
    void AppliquerOption(TSXSkinCustomDomaine& ADomaine);
    int32_t NumeroDe(const TSXSkinCustomDomaine& ADomaine) const;
    void DomainePreModification(TSXSkinCustomDomaine& ADomaine);
    void DomainePostModification(TSXSkinCustomDomaine& ADomaine);
    void CommencerEdition();
    void TerminerEdition();
    void Clignoter();
    void RemplirPopUpEdition(TSXSkinCustomDomaine& ADomaine);
    void RemplirPopUpDefinition(TSXSkinCustomDomaine& ADomaine);
    void AjouterRemplissages(TSXSkinCustomDomaine& ADomaine);
    void MettreAJourLibelleEdition(TSXSkinCustomDomaine& ADomaine);
    void MenuPeriodeClick(int ATag);
    void MenuRemplissageClick(int ATag);
    void AffecterAujourdhui();
    void AjusterSurDomaineSuivant();
    void ListeCalendrierChange();
    void RepeindreDomaines();

    TSXCustomSkinnable FSXSkinnable;
    Possede<TOzMPanel> FPanelDomaine;
    Possede<TOzMPanel> FPanelAideEtRaccourci;
    Possede<TSXFlatBoutonImage> FBoutonInfo;
    Possede<TSXFlatBoutonImage> FBoutonCloturer;
    Possede<TOzMPanel> FPanelCalendrier;
    Possede<TSXFlatBoutonImage> FBoutonCalendrier2;
    Possede<TOzMPanel> FBoutonCalendrier;
    Possede<TSXbsSkinComboBox> FListeCalendrier;
    Possede<TOzMPanel> FPanelValidation;
    Possede<TOzmSpeedButton> FBoutonValider;
    Possede<TOzmSpeedButton> FBoutonAnnuler;
    std::array<TypeDomaine, NombreBoutonsDomaine> FDomaineBouton;
    std::vector<TLigneDomaine> FLignes;
    TSXSkinCustomDomaine* FDomaineEdition = nullptr;
    int32_t FCouleurFondMois;
    TypeOrientationBoutons FOrientationBoutons = TypeOrientationBoutons::ObDroite;
    int32_t FNombreCalendriers = 0;
    int32_t FItemIndexCalendriers = -1;
    int32_t FItemIndexDomaines = -1;
    int32_t FNombreDomaines = 0;
    QStringList FLibelleBoutons;
    QStringList FLibelleDomaines;
    TypeOptionDomaine FOptionDomaine = TypeOptionDomaine::OdNormal;
    bool FAvecCopie = false;
    bool FAfficherTotal = false;
    bool FSur1Chiffre = false;
    bool FCellHint = false;
    bool FInfosMois = true;
    bool FSemainesCalendaires = false;
    bool FAvecCouleursParametrables = false;
    TDateTime FPremierJour;
    int32_t FNombreSemaines = 52;
    int32_t FLeftDomaines = -1;
    QFont FFontInfosMois;
    TypeDomaine DomaineTravailSauve;
    Possede<QTimer> TimerObj;
    TBevelCut FItemDomaineBevelInner = TBevelCut::bvNone;
    TBevelCut FItemDomaineBevelOuter = TBevelCut::bvRaised;
    bool FEncadreNombreSemaines = true;
    QStringList FLibellesBoutonsParDefaut;
    bool FAvecTraitSeparation = true;
    TypeInfoDomaineEvent FSurClickInfoDomaine;
    TypeInfoDomaineEvent FSurClickBoutonCloturer;
    // The windows a modal edit disabled; none outside one.
    Possede<TGardeFenetresDesactivees> FFenetresDesactivees;
};

} // namespace orv

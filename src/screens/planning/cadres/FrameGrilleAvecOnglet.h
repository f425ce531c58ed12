#pragma once
// TFrameGrilleAvecOnglet: a grid frame with one grid per tab: a planning shows one grid per day
// of the week (or one for the week), the absence screen one per month. The derived frame gives
// each tab an integer tag (a day, -1 for the week, a month) and its caption; a tab's grid is made
// the first time the tab is shown, or for every tab when the set selects a single unplaced or
// parent course. A refresh keeps the grids of the tags that stay and frees the others.
// TFrameGrilleAvecOngletEtRadioBouton adds two radio buttons to the title: one tab per day, or a
// single tab for the week.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameGrille.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TSXbsSkinTabControl;
class TSXSkinRadioButton;

struct TGrilleTag
{
    TSXGrilleCours* Grille = nullptr;
    int32_t NumeroOnglet = 0;
    int32_t Tag = 0;
};
using TArrayGrilleTag = std::vector<TGrilleTag>;

using TNotifyChangeOnglet = std::function<void(int32_t ATagGrille)>;

class TFrameGrilleAvecOnglet : public TFrameGrille
{
public:
    TFrameGrilleAvecOnglet(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrilleAvecOnglet() override;

    int32_t GetTag(int32_t ANumeroOnglet) const;
    int32_t GetNumeroOnglet() const;
    // Only kept for the next refresh.
    virtual void SetNumeroOnglet(int32_t ANumero) { FOngletInitial = ANumero; }
    int32_t GetTotalOnglets() const;
    const TArrayGrilleTag& Grilles() const { return FGrilles; }
    TSXbsSkinTabControl* ListeOnglet() const { return FListeOnglet; }
    // Fired with the tab's position when a tab is activated.
    std::vector<TNotifyChangeOnglet> OnActiverOnglet;

    void ActiverOnglet(int32_t ANumero);
    void CreerGrilleOnglet(TGrilleTag& AEntree);
    void CreerGrilleOngletEtReselectionner(TGrilleTag& AEntree);
    void ReconstruireGrillesOnglets(const std::vector<int32_t>& ATags);
    void SetLibellesOnglets(const QStringList& ALibelles);
    bool AvecPlusieursOnglets() const { return FGrilles.size() > 1; }
    void AppliquerMarges(QWidget* AControle, bool AAvecMarges);
    void ListeOngletChange();

    virtual QStringList GetLibellesOnglets() const = 0;
    virtual std::vector<int32_t> GetTagsOnglets() const = 0;

    void CreerGrille() override;
    void PreparerActualisation() override;
    void ReappliquerOptions() override;
    void ActualiserVisibilite(bool AAvecTitre) override;
    void AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine) override;
    Possede<TDetailSelectionGrille> CreerDetailSelection() const override;
    void CreerGrillesManquantes() override;
    void MontrerGrilles(const std::vector<TSXGrille*>& AVues) override;

protected:
    void Disposer() override;

private:
    // The area of the grids below the tabs.
    QRect ZoneOnglet(bool AAvecMarges) const;

    TSXbsSkinTabControl* FListeOnglet = nullptr;
    TArrayGrilleTag FGrilles;
    int32_t FOngletInitial = 0;
    std::vector<TypeRessourceEx> FRessources;
    TypeDomaine FDomaine;
    bool FChangementInterne = false;
};

enum class TypeFrameRadioBouton : uint8_t { frb_ParJour, frb_ParSemaine };

// The tag of the single tab of the week.
inline constexpr int32_t cTagSemaine = -1;

class TFrameGrilleAvecOngletEtRadioBouton : public TFrameGrilleAvecOnglet
{
public:
    TFrameGrilleAvecOngletEtRadioBouton(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);

    void SetBoutonCheckEtOnglet(TypeFrameRadioBouton ABouton, int32_t AOnglet);
    TypeFrameRadioBouton GetBoutonCheck() const;
    void RbParJourClick();
    void RbParSemaineClick();
    void PanneauTitreResize();

    TSXSkinRadioButton* RbParJour = nullptr;
    TSXSkinRadioButton* RbParSemaine = nullptr;

    // Per day: the days shown in plannings; per week: the week's tag; neither: no tab.
    std::vector<int32_t> GetTagsOnglets() const override;
    void ActualiserAffichage() override;

protected:
    void Disposer() override;

private:
    int32_t AOngletSauve = 0;
};

} // namespace orv

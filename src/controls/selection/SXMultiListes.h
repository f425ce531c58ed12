#pragma once
// Several skinned lists stacked full width in one panel, sharing its height: each list shows as
// many rows as it needs when there is room, and when there is not, the rows that fit are handed
// out among the lists that need more (the lists with most rows served first). All the lists have
// the same columns, options and row height, set once on the panel. A selection in one list
// clears the others, so that the panel behaves as one list in sections; each list scrolls by
// itself. The panel's events name the list that raised them.

#include "controls/listes/InfoColonne.h"
#include "controls/mobilier/SXSkinPanel.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

class TSXMListe;
class TSXSkinListe;

class TSXMultiListes : public TSXSkinPanel
{
public:
    using TNotification = std::function<void(TSXSkinListe* ASender)>;

    explicit TSXMultiListes(QWidget* AParent = nullptr);
    ~TSXMultiListes() override;

    // The N-th list (from 1) in display order, null outside.
    TSXMListe* Liste(int32_t AN) const;
    int32_t NombreLignes(int32_t AN) const;
    // List N gets that many rows (title row included) and the panel is laid out again.
    void DefinirNombreLignes(int32_t AN, int32_t AValeur);
    // The position (from 1) of a list, or of the list owning an inner list; 0 for a stranger.
    int32_t IndexOf(const QObject* AItem) const;

    // A column defined in every list; answers its number.
    uint32_t DefinirColonne(const QString& ANom, int32_t ALargeur,
                            TInfoColonneCallbacks::TOzMDrawCellProc ADessinTitre = {},
                            TInfoColonneCallbacks::TOzMDrawCellProc ADessinCreation = {},
                            TInfoColonneCallbacks::TOzMDrawCellProc ADessin = {},
                            TInfoColonneCallbacks::TOzMEditCellProc AEdition = {});
    void SupprimerColonnes();
    int32_t LargeurColonne(int32_t AN) const;
    void ModifierLargeurColonne(int32_t AN, int32_t ALargeur);
    void AfficherColonneParNom(const QString& ANom, bool AVisible);
    void DeselectionnerLignes();
    void InvalidateListes();
    int32_t LargeurScrollBar() const;
    // The lists' heights, the shared borders counted once.
    int32_t GetHauteurUtileTotale() const;
    int32_t GetLargeurHabillageMaxi(bool AAvecPanelDroite) const;
    int32_t NombreLignesSelectionnees() const;

    // The layout: rows handed out, lists stacked.
    void DisposerListes();

    bool PourFicheT() const { return FPourFicheT; }
    void SetPourFicheT(bool AValeur);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool AValeur);
    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t AValeur);
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t AValeur);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t AValeur);
    int32_t ListCount() const { return int32_t(FListes.size()); }
    void SetListCount(int32_t AValeur);
    // The first list's (empty without list); written to every list.
    TListOptions Options() const;
    void SetOptions(TListOptions AValeur);
    TOzMOptions OzMOptions() const;
    void SetOzMOptions(TOzMOptions AValeur);

    // Any object of the caller's (not owned).
    void* Data = nullptr;

    TNotification SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
    std::function<bool(TSXSkinListe*, const TListCoord&)> SurRequeteSuppression;
    std::function<QString(TSXSkinListe*, int32_t ACol, int32_t ARow)> SurAccederInfoFantome;
    std::function<void(TSXSkinListe*, int32_t& ACouleurFond, int32_t& ACouleurForme)> SurAccederCouleursFantome;
    std::function<void(TSXMultiListes*, int32_t ANoListe, int32_t ANombre)> SurNombreLignesChange;
    std::function<void(TSXMultiListes*, int32_t ANoListe, int32_t ANumCol)> SurRetaillerColonne;
    // ANoListe from 0.
    std::function<QString(TSXMultiListes*, int32_t ANoListe, uint32_t AColonne, uint32_t ALigne, QString& ANomCol,
                          int32_t& ALargeurSup)>
        SurListeAccederHint;
    std::function<bool(TSXMultiListes*, int32_t ANoListe, uint32_t ALigne, const QString& ANomCol)> SurListeAutoriserHint;
    std::function<void(TSXSkinListe*, int32_t ANoListe)> SurTopLeftChange;

    // Rows handed out to the lists whose priority positions wait in FTableRepartition (shared
    // with the tests through DisposerListes).
    void RepartirLignes(int32_t ALignes);

protected:
    void AvantRedimensionnement() override;
    void InitialiserSkin(TSXbsSkinData* ASkinData) override;

private:
    friend class TSXMListe;
    void TrierPriorites();
    void Liberer();
    void Relier(TSXMListe* AListe);
    void SelectionDansListe(TSXSkinListe* AListe);

    std::vector<TSXMListe*> FListes;   // display order, owned as children
    std::vector<TSXMListe*> FPriorite; // the order in which rows are handed out
    std::set<int32_t> FTableRepartition;
    int32_t FColCount = 2;
    int32_t FDefaultColWidth = 64;
    int32_t FDefaultRowHeight = 24;
    bool FShowHint = false;
    bool FPourFicheT = false;
    bool FEnDisposition = false;
};

} // namespace orv

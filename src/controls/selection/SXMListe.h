#pragma once
// A skinned list stacked in a multi-list panel (TSXMultiListes): it shows at most MaxRows rows
// (title row included) as the panel shares its height, owns the controls a screen lays over
// its cells, and has no scroll bar while it holds fewer than three rows.

#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"

#include <QObject>

#include <memory>
#include <vector>

namespace orv {

class TSXMultiListes;

class TSXMListe : public TSXSkinListe
{
public:
    explicit TSXMListe(TSXMultiListes* APanel);
    ~TSXMListe() override;

    // Rows (title row included) the list may show.
    int32_t MaxRows = 0;
    // The whole list's height when it may show every row, else MaxRows rows and the border.
    int32_t MaxHeight() const;
    // Sets the row count; no scroll bar under three rows, a vertical one from three on.
    void SetRowCount(int32_t AValeur);
    int32_t GetHauteurPourNLignes(int32_t ANbLignes) const;

    // The list owns the control from now on.
    void AjouterControl(Possede<QObject> AObjet);
    void DetruireControls();
    int NombreControls() const { return int(FListeControl.size()); }

    TSXMultiListes* GetMultiListesOwner() const { return FPanel; }

protected:
    int32_t InitCreateColor() const override;
    int32_t InitCreateFontColor() const override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    TSXMultiListes* FPanel;
    std::vector<Possede<QObject>> FListeControl;
};

} // namespace orv

#pragma once
// TFicheExportSelectionChamps: the chooser of the fields an export writes. Every field of the
// kind is listed with a check mark, in the kind's order; the user checks the fields (the title's
// mark checks or clears them all) and orders them with the up and down buttons. Valider puts the
// view table's fields in the chooser's order and exports the checked ones in that order.
//
//   TFicheExportSelectionChamps choix(fenetre);
//   choix.InitChampsExport(*vue->ViewTable());
//   if (choix.Executer() == mrOk) ... rebuild the preview ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TSXbsSkinButton;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TViewImportExportTable;

class TFicheExportSelectionChamps : public TSXSkinFormArrondie
{
public:
    struct TypeInfoChamps
    {
        QString NomRef;
        QString Libelle;
    };

    explicit TFicheExportSelectionChamps(QWidget* AParent = nullptr);
    ~TFicheExportSelectionChamps() override;

    // The fields of the table (lent: Valider changes it), those exported now chosen.
    void InitChampsExport(TViewImportExportTable& AViewTable);
    // Where the form opens (the button that opened it, in screen coordinates), kept on its
    // monitor.
    void SetAncrage(const QRect& ARect) { FRect = ARect; }
    // Shows the form modally; mrOk after Valider.
    int32_t Executer();

    // The fields listed, in the chooser's order, and the chosen ones.
    const std::vector<TypeInfoChamps>& ListeChamps() const { return FListeChamps; }
    bool EstChoisi(int32_t ALigne) const;
    // The title's mark: every field chosen, or none, or those missing added.
    void BasculerTous();
    // A row's mark (rows from 1).
    void BasculerChamp(int32_t ALigne);
    // The selected row (from 1; 0 for none); the up and down buttons follow it.
    void SelectionnerLigne(int32_t ALigne);
    int32_t LigneSelectionnee() const { return FLigneSelectionnee; }
    // The selected field exchanges its place with the one above (-1) or below (+1).
    void Deplacer(int32_t ASens);
    // Puts the table's fields in the chooser's order and exports the chosen ones; closes (mrOk).
    void Valider();
    void Annuler();

    TSXSkinListe* ListeSelection = nullptr;
    TSXFlatBoutonImage* BtnUp = nullptr;
    TSXFlatBoutonImage* BtnDown = nullptr;
    TSXbsSkinButton* ButtonOK = nullptr;
    TSXbsSkinButton* ButtonAnnuler = nullptr;

protected:
    void DisposerClient() override;

private:
    void MettreAJour();
    void Presser(int32_t AX, int32_t AY);

    TViewImportExportTable* FViewTable = nullptr;
    std::vector<TypeInfoChamps> FListeChamps;
    QStringList FChampsSelect;
    bool FTousSelectionnes = false;
    QRect FRect;
    int32_t FLigneSelectionnee = 0;
    int32_t FModalResult = 0;
    QImage FCocheVerte, FCocheVerteCadre, FCocheVideCadre, FCocheGriseCadre;
};

} // namespace orv

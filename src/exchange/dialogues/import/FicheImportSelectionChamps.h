#pragma once
// TFicheImportSelectionChamps: the chooser of the columns a directory or data-source import
// reads. Every selectable field of the source is listed with a check mark; for a directory the
// fields come under a bold row per object class, whose mark checks or clears its fields and is
// checked while all of them are. The title's mark checks or clears them all. Valider makes the
// checked fields, in order, the source's columns.
//
//   TFicheImportSelectionChamps choix(fenetre);
//   choix.InitChamps(TypeSourceImport::tsiLDAP, source);
//   if (choix.Executer() == mrOk) ... the correspondence and the grid made again ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TSourceImportAvecSelection;
class TSXbsSkinButton;
class TSXSkinListe;
enum class TypeSourceImport : uint8_t;

class TFicheImportSelectionChamps : public TSXSkinFormArrondie
{
public:
    struct TypeChampAffiche
    {
        bool Selectionne = false;
        bool EstGroupe = false;
        QString Nom;
        QString Groupe;
    };

    explicit TFicheImportSelectionChamps(QWidget* AParent = nullptr);
    ~TFicheImportSelectionChamps() override;

    // The source's selectable fields (lent: Valider changes its columns), its columns now checked;
    // grouped by table for a directory.
    void InitChamps(TypeSourceImport ATypeSource, TSourceImportAvecSelection& ASource);
    void SetAncrage(const QRect& ARect) { FRect = ARect; }
    // Shows the form modally; mrOk after Valider.
    int32_t Executer();

    const std::vector<TypeChampAffiche>& ListeChamps() const { return FListeChamps; }
    bool TousSelectionnes() const { return FTousSelectionnes; }
    bool AucunSelectionne() const { return FAucunSelectionne; }
    // The title's mark; a row's mark (rows from 1).
    void BasculerTous();
    void Basculer(int32_t ALigne);
    // The checked fields, in order, become the source's columns; closes (mrOk).
    void Valider();
    void Annuler();

    TSXSkinListe* ListeSelection = nullptr;
    TSXbsSkinButton* ButtonOK = nullptr;
    TSXbsSkinButton* ButtonAnnuler = nullptr;

protected:
    void DisposerClient() override;

private:
    // The groups' marks and the all/none flags recomputed from the fields'.
    void Recalculer();
    void Presser(int32_t AX, int32_t AY);

    TSourceImportAvecSelection* FSourceImport = nullptr;
    std::vector<TypeChampAffiche> FListeChamps;
    bool FTousSelectionnes = true;
    bool FAucunSelectionne = true;
    QRect FRect;
    int32_t FModalResult = 0;
    QImage FCocheVerte, FCocheVerteCadre, FCocheVideCadre, FCocheGriseCadre;
};

} // namespace orv

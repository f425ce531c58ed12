#pragma once
// TCibleExportDBase: the dBase target of the export runs: each exported line becomes one record
// of a dBase III file written to the run's stream, one character field a column, named after
// the column's title and as wide as the field's width in the table's view (TailleFixe, by path),
// else that of the nearest enclosing field that has one. Values are written through code page
// 850, padded or cut to the width.
//
// So that the file stays one a dBase reader takes: a title cut to 10 characters that meets an
// earlier column's name has its last character(s) replaced by a digit (NOM_PRENOM1,
// NOM_PRENOM2, ...); widths are held within 1 to 255 (a column without any width takes 255) and
// a column that would make the record longer than 65,535 bytes is narrowed to what remains (none
// left: EDBError, the export stops). A number column (a derived target's column kind) whose
// value does not fit or does not read is reported as the line's writing error (code 22) and
// that record is not written.
//
//   TFichierSortieExport fichier(chemin);
//   { TCibleExportDBase cible(fichier.Flux(), options); cible.SetTableLongueur(largeurs); exp->LancerExport(cible, ...); }
//   fichier.Valider();

#include "exchange/dbase/TypesDBase.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/vues/TypesViewImportExport.h"
#include "core/objet/IPtr.h"

#include <cstdint>
#include <vector>

namespace orv {

class TChampImportExport;
class TFichierDBase;
class TInfoChampDBase;
class TStream;

class TCibleExportDBase : public TCibleExport
{
public:
    // AStream and AOptionsFormat are lent: they must outlive the target.
    TCibleExportDBase(TStream& AStream, TOptionsFormatImportExport& AOptionsFormat);
    ~TCibleExportDBase() override;

    // Declares one field a column, then writes the header and the descriptors.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override;
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override;
    // The end byte and the final header; the file model is freed.
    void FinaliserCible() override;
    TOptionsFormatImportExport* GetOptionsFormat() const override { return FOptionsFormat; }

    // The kind of a column's field: a character field.
    virtual TypeChampDBase GenreChampColonne(const TChampImportExport* AChamp) const;
    // The width of a column's field before it is held within the limits; -1 when neither the
    // field nor an enclosing one has a width.
    virtual int32_t LongueurChampColonne(const TChampImportExport* AChamp) const;

    // The widths, by field path (NomRef) and width (TailleFixe).
    void SetTableLongueur(TListeViewImportExportChampsComplet ATable) { FTableLongueur = std::move(ATable); }

private:
    TStream& FStream;
    IPtr<TFichierDBase> FFichierDBase;
    std::vector<TInfoChampDBase*> FChampsDBase;
    TOptionsFormatImportExport* FOptionsFormat;
    TListeViewImportExportChampsComplet FTableLongueur;
};

} // namespace orv

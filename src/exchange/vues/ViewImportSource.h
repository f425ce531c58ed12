#pragma once
// TViewImportSource: what the import dialogs know of a source: its columns, and how many lines a
// preview reads. The source is lent by whoever made it (the import preview) and must outlive its
// use here; the text, directory and data-source views derive from this one.

#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

class TSourceImport;

class TViewImportSource : public TObject
{
public:
    TViewImportSource();
    ~TViewImportSource() override;
    TViewImportSource(const TViewImportSource&) = delete;
    TViewImportSource& operator=(const TViewImportSource&) = delete;

    // The source's columns; none without a source.
    virtual int32_t GetNbChampsSources() const;
    // The column name at APosition, empty outside the columns or without a source.
    virtual QString GetChampSource(int32_t APosition) const;
    // The position of the column of that name (exactly), -1 when the source has none.
    virtual int32_t IndexDuChamp(const QString& ANom) const;

    TSourceImport* Source() const { return FSource; }
    void SetSource(TSourceImport* ASource) { FSource = ASource; }
    // The lines a preview reads, -1 for all; 10 at first.
    int32_t NombreLignesASimuler() const { return FNombreLignesASimuler; }
    void SetNombreLignesASimuler(int32_t AValeur) { FNombreLignesASimuler = AValeur; }

protected:
    int32_t FNombreLignesASimuler = 10;
    TSourceImport* FSource = nullptr;
};

} // namespace orv

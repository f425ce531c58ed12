#pragma once
// TSourceImport: where an import reads its tuples (a text file, the clipboard, a directory, a
// data source). A run initialises it, asks for tuples while there are some, has each delivered
// into the correspondence (ImporterTuple calls NotifierDonneeImport for its columns) and
// finalises it. The source knows its column names and the format options its values follow
// (lent: they must outlive the source).

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TCorrespondanceImport;
class TOptionsFormatImportExport;
struct IProgression;

class TSourceImport : public TObject
{
public:
    TSourceImport();
    ~TSourceImport() override;
    TSourceImport(const TSourceImport&) = delete;
    TSourceImport& operator=(const TSourceImport&) = delete;

    virtual void InitialiserSource() = 0;
    // True when a further tuple is available (it becomes the current one).
    virtual bool ProchainTupleImport() = 0;
    // Delivers the current tuple's values to the correspondence.
    virtual void ImporterTuple(TCorrespondanceImport& ACorrespondance) = 0;
    virtual void FinaliserSource();
    // Prepares the correspondence for this source's columns, making one when none is given.
    virtual void InitialiserCorrespondance(Possede<TCorrespondanceImport>& ACorrespondance) = 0;
    virtual TOptionsFormatImportExport* GetOptionsFormat() const;
    // The column name at APosition, or the empty string outside the columns.
    virtual QString GetChampSource(int32_t APosition) const;
    virtual int32_t GetNbChampsSources() const;

    const QStringList& ChampsSource() const { return FChampSource; }
    IProgression* Progression() const { return FProgression.get(); }
    void SetProgression(IPtr<IProgression> AProgression);
    void SetOptionsFormat(TOptionsFormatImportExport* AOptions) { FOptionsFormat = AOptions; }

protected:
    IPtr<IProgression> FProgression;
    TOptionsFormatImportExport* FOptionsFormat = nullptr;
    QStringList FChampSource;
};

} // namespace orv

#pragma once
// A text field whose column is headed by a name known only once the display is handed in (the
// family the user chose); its declared header until then.

#include "exchange/champs/ChampExportString.h"

namespace orv {

class TChampNomColonneVariable : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    QString GetNomColonne() const override { return FNomColonne.isEmpty() ? TChampExportString::GetNomColonne() : FNomColonne; }
    // Empty: the declared header again.
    void SetNomColonne(const QString& ANom) { FNomColonne = ANom; }

private:
    QString FNomColonne;
};

} // namespace orv

#pragma once
// TChampImportEnumere: a text among accepted ones (found without regard to case), each possibly
// carrying an object the kind reads back through ValeurObjet. The string rule runs first; a text
// outside the accepted ones takes the default with auto-correction, or raises
// EExceptionImportExportEnumere listing them.

#include "exchange/champs/ChampImportString.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <vector>

namespace orv {

struct TValeurEnumereeImport
{
    QString Texte;
    // Owned with the list; may be none.
    Possede<TObject> Objet;
};

class TChampImportEnumere : public TChampImportString
{
public:
    TChampImportEnumere(const QString& ANom, bool AEstObligatoire, int32_t ALgMax = -1, int32_t ALgMin = -1);
    ~TChampImportEnumere() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() const override;

    // The accepted values, handed over with their objects.
    void SetListeValeurs(std::vector<TValeurEnumereeImport> AValeurs);
    void SetListeValeurs(const QStringList& AValeurs);
    // The object of the accepted value the field holds, or none.
    TObject* ValeurObjet() const;

private:
    const TValeurEnumereeImport* Chercher(const QString& ATexte) const;

    std::vector<TValeurEnumereeImport> FListeValeurs;
};

} // namespace orv

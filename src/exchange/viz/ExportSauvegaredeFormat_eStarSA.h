#pragma once
// TExportSauvegaredeFormat_eStarSA: the settings of the vIZ export kept between sessions in
// "FormatOVExportCoursVIZ.xml" of the user's documents folder: the target's settings with the
// export options (the sequence length, whether durations are kept), the table's section, and the
// properties "Repertoire" (the export folder) and "ChoixPromos" (0 the selected classes, 1 the
// extracted ones, 2 all).
//
//   TExportSauvegaredeFormat_eStarSA reglages(TExportSauvegaredeFormat_eStarSA::RepertoireDocuments());
//   reglages.InitialiserLesParametresDExport(vueBase, vueCible, dossier, choix);
//   ...
//   reglages.EnregistrerLesParametresDexport(vueBase, vueCible, dossier, choix);
//
// The choice of fields is never read back: every column, in the files' order. Whatever the file
// says, the target is tab-separated ANSI text with its header, values as strings, lists joined
// by "+".

#include "exchange/formats/ImportExportSauvegardeFormat.h"

#include <QString>

#include <cstdint>

namespace orv {

class TViewExportBase_eStarSA;
class TViewExportCibleOV;
enum class TypeChoixDonneesImp : uint8_t;

class TExportSauvegaredeFormat_eStarSA : public TImportExportSauvegardeFormat
{
public:
    // The folder of the settings file and the default export folder.
    explicit TExportSauvegaredeFormat_eStarSA(const QString& ARepertoireParDefaut);
    ~TExportSauvegaredeFormat_eStarSA() override;

    // The user's documents folder, with a trailing separator.
    static QString RepertoireDocuments();
    static QString NomFichierFormat() { return QStringLiteral("FormatOVExportCoursVIZ.xml"); }

    const QString& RepertoireParDefaut() const { return FRepertoireParDefaut; }
    QString CheminFichierFormat() const;

    // The defaults, then the file's settings when it exists (written with the defaults when it
    // does not), then the forced target settings. The table must be active.
    void InitialiserLesParametresDExport(TViewExportBase_eStarSA& AViewBase, TViewExportCibleOV& AViewCible,
                                         QString& ARepertoire, TypeChoixDonneesImp& AChoixPromos);
    // The properties replaced by the folder and the choice, then the file written; false when it
    // could not be (the message shown).
    bool EnregistrerLesParametresDexport(TViewExportBase_eStarSA& AViewBase, TViewExportCibleOV& AViewCible,
                                         const QString& ARepertoire, TypeChoixDonneesImp AChoixPromos);

private:
    QString FRepertoireParDefaut;
};

} // namespace orv

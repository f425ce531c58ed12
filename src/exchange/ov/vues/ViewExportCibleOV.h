#pragma once
// TViewExportCibleOV: the target of a timetable export with the timetable's export options
// (OptionsFormatExportOV.h), which it owns and saves in the same settings as the target's. It
// makes the engine's targets: separated text (a preview shows "»" for a tab, the file keeps the
// tab), fixed columns (also every other preview), XML (lists always one value per column),
// dBase, the clipboard and the in-memory preview.
//
//   TViewExportCibleOV cible;
//   cible.LireOptions(general);
//   Possede<TCibleExport> c = cible.InitCibleExport(&fichier.Flux(), *vue->ViewTable(), false);

#include "exchange/vues/ViewExportCible.h"

namespace orv {

class TOptionsFormatExportOV;

class TViewExportCibleOV : public TViewExportCible
{
public:
    TViewExportCibleOV();
    ~TViewExportCibleOV() override;

    // A new target on AStream (lent) for the table's fields; none for a file target without a
    // stream or for an unknown kind.
    Possede<TCibleExport> InitCibleExport(TStream* AStream, const TViewImportExportTable& ATable,
                                          bool APourApercu) override;
    // "txt" for text, "dbf" for dBase, "xml" for XML, empty otherwise.
    QString GetExtensionCible() const override;
    QString GetFiltreCible() const override;
    // The target's settings, then the export options, in the same tree.
    void LireOptions(const TProprietes& AProprietes) override;
    void EcrireOptions(TProprietes& AProprietes) const override;

    // The Cap Valley layout: tab-separated text without header, durations in hours and
    // minutes, resources deployed, one line per session, TDs and options by their promotion's
    // code, the teacher's name and first name.
    void InitialiserCapValley(bool AvecCapValley);

    TOptionsFormatExportOV& OptionsFormat() const { return *FOptionsFormat; }

private:
    Possede<TOptionsFormatExportOV> FOptionsFormat;
};

} // namespace orv

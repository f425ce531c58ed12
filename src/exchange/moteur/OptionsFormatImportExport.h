#pragma once
// TOptionsFormatImportExport: the settings of one import or export format that every field
// reads while it converts a value: what the untyped values hold, durations in decimal hours or
// in hours and minutes, the layout of list values, the list separator, and whether the dialog
// that ran the action closes afterwards. The options of the data kinds derive from it and save
// their own settings through LireOptions and EcrireOptions.
//
// It also carries the number and date symbols of the conversions (ReglagesFormat): French unless
// the caller gives others, never the machine's, so that a file reads the same on every machine.
// They are not part of a saved format.

#include "core/objet/MetaClasseHorsLigne.h"
#include "exchange/moteur/TypesImportExport.h"
#include "platform/rtl/FormatSettings.h"

#include <QChar>

namespace orv {

class TProprietes;

class TOptionsFormatImportExport : public TObject
{
public:
    ORV_META_CLASSE_DECLAREE(TOptionsFormatImportExport, TObject)
    // Texts, hours and minutes, the current value of lists, no separator (the null character).
    TOptionsFormatImportExport() = default;
    ~TOptionsFormatImportExport() override;

    TypeFormatImportExport TypeFormat() const { return FTypeFormat; }
    void SetTypeFormat(TypeFormatImportExport AValeur) { FTypeFormat = AValeur; }
    bool DureeEnDecimal() const { return FDureeEnDecimal; }
    void SetDureeEnDecimal(bool AValeur) { FDureeEnDecimal = AValeur; }
    TypeFormatExportListe OptionListe() const { return FOptionListe; }
    void SetOptionListe(TypeFormatExportListe AValeur) { FOptionListe = AValeur; }
    QChar SeparateurListe() const { return FSeparateurListe; }
    void SetSeparateurListe(QChar AValeur) { FSeparateurListe = AValeur; }
    bool FermerApresAction() const { return FFermerApresAction; }
    void SetFermerApresAction(bool AValeur) { FFermerApresAction = AValeur; }

    const TFormatSettings& ReglagesFormat() const { return FReglagesFormat; }
    void SetReglagesFormat(const TFormatSettings& AValeur) { FReglagesFormat = AValeur; }

    // Read and write the options of a saved format; nothing in the base.
    virtual void LireOptions(const TProprietes& AProprietes);
    virtual void EcrireOptions(TProprietes& AProprietes) const;

private:
    TypeFormatImportExport FTypeFormat = TypeFormatImportExport::ieFormatString;
    bool FDureeEnDecimal = false;
    TypeFormatExportListe FOptionListe = TypeFormatExportListe::tfelValeurUnique;
    QChar FSeparateurListe;
    bool FFermerApresAction = false;
    TFormatSettings FReglagesFormat = FormatSettingsFrancais();
};

} // namespace orv

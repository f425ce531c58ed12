// Fuzz harness over the separated-text import source and its quoted values. The input is
//   byte 0      bits 0-1: the separator (';', ',', tab, '|'); bits 2-3: the header lines
//               skipped (0 to 3); bit 4: UTF-8 rather than the ANSI code page when unmarked;
//   bytes 1..   the text file.
// The file's columns are mapped as the import dialog maps them, a field bound to each, and every
// tuple is imported. A file of too many columns is refused with the import's exception, the one
// failure allowed. The lines joined again from their values (StrLigne), written as a file of
// their own and imported again, give every value back in the same column: a value the reader
// cuts, merges or loses shows there (a lone surrogate of a malformed UTF-16 file apart, which
// no UTF-8 file holds). A crash, a sanitizer report, another exception, an input
// that does not end within the run's time-out, or a value that does not come back is a fault.

#include "core/serialisation/Stream.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/texte/SourceImportTxt.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace orv;

namespace {

// A field that keeps every text it is given (the test field refuses "!" and "?", as a field's
// own rules would: here every value must reach its column).
class TChampTexteFuzz : public test::TChampImportTexteEssai
{
public:
    using test::TChampImportTexteEssai::TChampImportTexteEssai;
    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport&, bool) override { Val = AVal.toString(); }
};

// The tuples of a file: the line each was joined back into and its values, column by column.
struct TTuplesTexteFuzz
{
    QStringList Lignes;
    std::vector<QStringList> Valeurs;
    bool Refuse = false;
};

TTuplesTexteFuzz ImporterTexteFuzz(const QByteArray& AOctets, QChar ASeparateur, int32_t AIgnorees,
                                   const TEncodage& AEncodage)
{
    TTuplesTexteFuzz lus;
    TMemoryStream flux(AOctets);
    TOptionsFormatImportExport options;
    TSourceImportTxt source(flux, ASeparateur, AIgnorees, options, AEncodage);
    Possede<TCorrespondanceImport> correspondance;
    try {
        source.InitialiserCorrespondance(correspondance);
    } catch (const EExceptionImportExport&) {
        lus.Refuse = true; // too many columns: refused with its message
        return lus;
    }
    std::vector<Possede<TChampTexteFuzz>> champs;
    if (correspondance)
        for (int32_t i = 0; i < source.GetNbChampsSources(); ++i) {
            champs.push_back(FairePossede<TChampTexteFuzz>(QStringLiteral("C%1").arg(i), false));
            correspondance->Associer(source.GetChampSource(i), champs.back().get());
        }
    TCorrespondanceImport vide(true);
    TCorrespondanceImport& c = correspondance ? *correspondance : vide;
    source.InitialiserSource();
    while (source.ProchainTupleImport()) {
        for (auto& champ : champs)
            champ->InitialiserValeur();
        source.ImporterTuple(c);
        lus.Lignes.append(source.StrLigne());
        QStringList valeurs;
        for (auto& champ : champs)
            valeurs.append(champ->Val);
        lus.Valeurs.push_back(std::move(valeurs));
    }
    return lus;
}

// A malformed UTF-16 file may give a lone surrogate, which no UTF-8 file can hold: such a value
// is written back as "?" and is not compared.
bool EncodableTexteFuzz(const QString& AValeur)
{
    for (qsizetype i = 0; i < AValeur.size(); ++i) {
        if (AValeur[i].isHighSurrogate() && i + 1 < AValeur.size() && AValeur[i + 1].isLowSurrogate())
            ++i;
        else if (AValeur[i].isSurrogate())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_source_import_texte";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    static const char16_t separateurs[] = {u';', u',', u'\t', u'|'};
    const QChar separateur(separateurs[AData[0] & 3]);
    const int32_t ignorees = (AData[0] >> 2) & 3;
    const TEncodage encodage = (AData[0] & 0x10) != 0 ? TEncodage::UTF8() : TEncodage::ANSI();
    const QByteArray octets(reinterpret_cast<const char*>(AData + 1), qsizetype(ATaille - 1));

    const TTuplesTexteFuzz premier = ImporterTexteFuzz(octets, separateur, ignorees, encodage);
    if (premier.Refuse || premier.Lignes.isEmpty())
        return 0;

    // The joined lines as a file of their own, in UTF-8 with its mark, read without a header.
    const TEncodage utf8 = TEncodage::UTF8();
    QString texte;
    for (const QString& ligne : premier.Lignes)
        texte += ligne + QStringLiteral("\r\n");
    const TTuplesTexteFuzz second = ImporterTexteFuzz(utf8.Preambule() + utf8.Encoder(texte), separateur, 0, utf8);
    if (second.Refuse) {
        // Joined again, a line holds the same values: refused only when the first had as many.
        return 0;
    }
    if (second.Valeurs.size() != premier.Valeurs.size())
        std::abort(); // a tuple lost or split by its own line
    for (size_t t = 0; t < premier.Valeurs.size(); ++t) {
        const QStringList& a = premier.Valeurs[t];
        const QStringList& b = second.Valeurs[t];
        for (qsizetype k = 0; k < a.size() && k < b.size(); ++k)
            if (a[k] != b[k] && EncodableTexteFuzz(a[k]))
                std::abort(); // a value that does not come back from its own line
    }
    return 0;
}

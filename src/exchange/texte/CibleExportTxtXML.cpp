/*
 * Writes an XML document with one root element, one numbered element per tuple and nested elements
 * for composite fields. InitialiserCible opens the root and FinaliserCible closes it, so the
 * output is well formed only when both surround the ExporterTuple calls. Each tuple is built in a
 * string and written once complete. Element names go through NomBaliseXML and are cached per
 * field, while values go through TexteXML.
 */
#include "exchange/texte/CibleExportTxtXML.h"

#include "core/outils/Chaines.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/ExceptionsImportExport.h"

#include <new>

namespace orv {

namespace {

const QString KSautDeLigne = QStringLiteral("\r\n");

// Limited to ASCII letters and digits, though XML allows more; NomBaliseXML replaces whatever
// fails this test.
bool EstCaractereNomXML(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-' || c == u'.';
}

// The text with "&", "<" and ">" escaped (and the double quote in an attribute); the characters
// XML cannot carry at all (most control characters, lone surrogates) written as "?", so that the
// file always parses.
bool EstSansEchappement(QChar c)
{
    // Stricter than the escaping itself: tabs, line breaks and quotes in element content fail
    // here, yet the loop in TexteXML copies them unchanged. The cost is a slower pass, not a
    // different text.
    const char16_t u = c.unicode();
    return u >= 0x20 && u != u'&' && u != u'<' && u != u'>' && u != u'"' && !c.isSurrogate() && u < 0xFFFE;
}

// For example a<"b" becomes a&lt;"b" in content and a&lt;&quot;b&quot; in an attribute.
QString TexteXML(const QString& ATexte, bool AAttribut)
{
    // Most values need nothing: they are kept as they are.
    bool tel = true;
    for (QChar c : ATexte)
        if (!EstSansEchappement(c)) {
            tel = false;
            break;
        }
    if (tel)
        return ATexte;
    QString r;
    r.reserve(ATexte.size());
    const qsizetype n = ATexte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ATexte[i];
        const char16_t u = c.unicode();
        if (u == u'&')
            r += QLatin1String("&amp;");
        else if (u == u'<')
            r += QLatin1String("&lt;");
        else if (u == u'>')
            r += QLatin1String("&gt;");
        else if (u == u'"' && AAttribut)
            r += QLatin1String("&quot;");
        else if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            r += QLatin1Char('?');
        else if (c.isHighSurrogate() && i + 1 < n && ATexte[i + 1].isLowSurrogate()) {
            // Both halves of a valid pair are copied together and the index moves past the second,
            // which would otherwise be taken for a lone surrogate and written as "?".
            r += c;
            r += ATexte[++i];
        } else if (c.isSurrogate())
            r += QLatin1Char('?');
        else
            r += c;
    }
    return r;
}

QString DeclarationXML(const TEncodage& AEncodage)
{
    // Any encoding other than the two tested below is declared as UTF-8.
    const char* nom = "UTF-8";
    if (AEncodage.GetNature() == TEncodage::Nature::UTF16LE)
        nom = "UTF-16";
    else if (AEncodage.GetNature() == TEncodage::Nature::Windows1252)
        nom = "windows-1252";
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\" standalone=\"yes\"?>").arg(QLatin1String(nom));
}

} // namespace

// "Prix (HT)" gives "Prix_HT". Different texts can give the same name: "A B" and "A_B" both end as
// "A_B".
QString NomBaliseXML(const QString& ATexte)
{
    QString nom = ConvertirParEncodage(Transliterer(ATexte), TEncodage::ASCII());
    nom.replace(QLatin1Char(' '), QLatin1Char('_'));
    nom.remove(QLatin1Char('('));
    nom.remove(QLatin1Char(')'));
    for (QChar& c : nom)
        if (!EstCaractereNomXML(c))
            c = QLatin1Char('_');
    // An XML name cannot start with a digit, a hyphen or a dot, so "2024" becomes "_2024". A text
    // left empty, such as "()", becomes "_".
    if (nom.isEmpty() || (nom[0] >= u'0' && nom[0] <= u'9') || nom[0] == u'-' || nom[0] == u'.')
        nom.prepend(QLatin1Char('_'));
    return nom;
}

TCibleExportTxtXML::TCibleExportTxtXML(TStream& AStream, const TEncodage& AEncoding,
                                       TOptionsFormatImportExport& AOptionsFormat)
    : FWriter(FairePossede<TTextStreamWriter>(AStream, AEncoding)), FOptionsFormat(&AOptionsFormat)
{
}

TCibleExportTxtXML::~TCibleExportTxtXML() = default;

void TCibleExportTxtXML::InitialiserCible(TCorrespondanceExport& ACorrespondance)
{
    ACorrespondance.InitialiserArbre(*FOptionsFormat);
    // The cache is keyed by field address, so names from an earlier run must not survive into this
    // one.
    FNomsBalises.clear();
    FNomRacine = NomBaliseXML(ACorrespondance.NomRacine());
    // The attribute keeps more of the name than the element does: "Prix (HT)" is written as
    // Prix_(HT) here, since an attribute value needs escaping only.
    QString nomTable = ACorrespondance.NomRacine();
    nomTable.replace(QLatin1Char(' '), QLatin1Char('_'));
    // The declaration takes its encoding from the writer, so that it agrees with the bytes
    // written.
    FWriter->EcrireLigne(DeclarationXML(FWriter->Encodage()) + QStringLiteral("<TABLE nom=\"") +
                         TexteXML(nomTable, true) + QStringLiteral("\">"));
}

const QString& TCibleExportTxtXML::NomBalise(const TChampImportExport& AChamp)
{
    auto it = FNomsBalises.find(&AChamp);
    if (it == FNomsBalises.end()) {
        // An export field is named by its column title, any other field, such as a composite that
        // is not one, by its own name.
        const auto* champExport = dynamic_cast<const TChampExport*>(&AChamp);
        it = FNomsBalises.insert(&AChamp, NomBaliseXML(champExport != nullptr ? champExport->GetNomColonne() : AChamp.Nom()));
    }
    return it.value();
}

// Appends to ATexte and writes nothing itself, so an exception from any depth lets the caller drop
// the whole record.
void TCibleExportTxtXML::EcrireChampXML(TChampImportExport& AChamp, QString& ATexte)
{
    const QString& nom = NomBalise(AChamp);
    if (AChamp.EstComposite()) {
        ATexte += QLatin1Char('<') + nom + QLatin1Char('>') + KSautDeLigne;
        // Subfields are written in their index order; a composite without any still gets its
        // opening and closing tags.
        for (int32_t i = 0; i < AChamp.NbSousChamps(); ++i)
            EcrireChampXML(*AChamp.SousChamp(i), ATexte);
        ATexte += QStringLiteral("</") + nom + QLatin1Char('>') + KSautDeLigne;
        return;
    }
    auto* champExport = dynamic_cast<TChampExport*>(&AChamp);
    if (champExport == nullptr)
        throw EChampExportVide(AChamp.Nom());
    QVariant valeur;
    // A failed conversion skips the record, as in the other text targets, instead of ending the
    // whole export.
    try {
        // The order of the handlers matters. Import/export exceptions pass unchanged, other errors
        // are wrapped with the field's name, and bad_alloc is caught before std::exception, its
        // base, so that running out of memory is not reported as a bad field.
        champExport->GetAs(*FOptionsFormat, valeur);
    } catch (const EExceptionImportExport&) {
        throw;
    } catch (const Exception& e) {
        throw EWrappeurExceptionChampImportExport(AChamp.Nom(), e.Message());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw EWrappeurExceptionChampImportExport(AChamp.Nom(), QString::fromUtf8(e.what()));
    }
    const QString texte = valeur.toString();
    ATexte += QLatin1Char('<');
    ATexte += nom;
    // Null and empty values look alike in the output: both give a self-closed element such as
    // <NOM/>.
    if (texte.isEmpty()) {
        ATexte += QLatin1String("/>\r\n");
        return;
    }
    ATexte += QLatin1Char('>');
    ATexte += TexteXML(texte, false);
    ATexte += QLatin1String("</");
    ATexte += nom;
    ATexte += QLatin1String(">\r\n");
}

void TCibleExportTxtXML::ExporterTuple(TCorrespondanceExport& ACorrespondance)
{
    QString texte = QLatin1Char('<') + FNomRacine + QStringLiteral(" numero=\"") + QString::number(FNumeroData) +
                    QStringLiteral("\">") + KSautDeLigne;
    ACorrespondance.InitialiserParcoursArbre();
    try {
        TChampImportExport* champ = nullptr;
        QString titre;
        while (ACorrespondance.GetNextNomColonne(champ, titre)) {
            // A column without a field has no name or value to write, so the tuple is abandoned.
            if (champ == nullptr)
                throw EChampExportVide(QString());
            EcrireChampXML(*champ, texte);
        }
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        ACorrespondance.FinaliserParcoursArbre();
        throw;
    }
    ACorrespondance.FinaliserParcoursArbre();
    texte += QStringLiteral("</") + FNomRacine + QLatin1Char('>') + KSautDeLigne;
    FWriter->EcrireLigne(texte);
    // Advanced only after the write, so a tuple that throws uses up no number and the next one
    // written takes it.
    ++FNumeroData;
}

// Closes the element opened by InitialiserCible; tuples must not be exported after it.
void TCibleExportTxtXML::FinaliserCible() { FWriter->EcrireLigne(QStringLiteral("</TABLE>")); }

} // namespace orv

/*
 * Keeps a letter as a structure (label, recipient kind, category, page options), a text document
 * and a foot document, and stores it as a binary header followed by RTF. Reading takes the version
 * first, picks the reader for it, applies the header and body together, then brings older tags up
 * to date. Merging loads the model letter, prepares the catalogue of fields for the recipient and
 * replaces each tag in the text. The foot document is made along with the text document, so
 * methods test FDocument before using either.
 */
#include "mail/courrier/Courrier.h"

#include "mail/courrier/ConvertisseurWPRichTextMhtml.h"
#include "mail/courrier/PeintreCourrier.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/rubriques/Rubriques.h"
#include "platform/richtext/EcrivainRtf.h"
#include "platform/richtext/EntetePiedRtf.h"
#include "platform/richtext/LecteurRtf.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// 1440 twips to the inch, divided by 2.54 cm.
constexpr double TwipsParCm = 566.929;

// The number is cast only when it lies within the enumeration: it can come straight from a stored
// letter. Anything below 0 or above GIM_Parent becomes GIM_Enseignant.
TypeGenreIndividuMessage GenreBorne(int32_t A)
{
    return A >= 0 && A <= int32_t(TypeGenreIndividuMessage::GIM_Parent) ? TypeGenreIndividuMessage(A)
                                                                          : TypeGenreIndividuMessage::GIM_Enseignant;
}

TypeCategorieMessage CategorieBornee(int64_t A)
{
    return A >= 0 && A <= int64_t(TypeCategorieMessage::CM_Absence) ? TypeCategorieMessage(A)
                                                                      : TypeCategorieMessage::CM_MotDePasse;
}

} // namespace

// A document passed in is used without being taken into FDocumentPropre, which holds only one made
// here. With neither, the letter has a structure but no text.
TCourrier::TCourrier(QTextDocument* ADocument, bool ACreerDocumentSiNul)
{
    if (ADocument) {
        FDocument = ADocument;
    } else if (ACreerDocumentSiNul) {
        FDocumentPropre = FairePossede<QTextDocument>();
        FDocument = FDocumentPropre.get();
    }
    if (FDocument)
        FPied = FairePossede<QTextDocument>();
}

TCourrier::~TCourrier() = default;

// Rounds to the nearest twip: 10.9 cm is 6179.53 and gives 6180.
int32_t TCourrier::CmEnTwips(double ACm)
{
    return int32_t(std::lround(ACm * TwipsParCm));
}

TRubriquesCourrier& TCourrier::RubriquesCourrier()
{
    // Made at first use: the catalogue's class is the derived letter's choice.
    if (!FRubriquesCourrier)
        FRubriquesCourrier = CreerRubriquesCourrier();
    return *FRubriquesCourrier;
}

// Like the two setters below, raises the flag even when the value does not change.
void TCourrier::SetEnteteEtablissement(bool A)
{
    FStructure.MiseEnPage.AvecEnteteEtablissement = A;
    FEstStructureModifiee = true;
}

void TCourrier::SetEnveloppeAFenetre(bool A)
{
    FStructure.MiseEnPage.EstEnveloppeAFenetre = A;
    FEstStructureModifiee = true;
}

void TCourrier::SetNumerotationPages(bool A)
{
    FStructure.MiseEnPage.AvecNumeroPages = A;
    FEstStructureModifiee = true;
}

// The foot counts as much as the text. A change of page options is tracked apart, so it shows even
// on a letter without a document.
bool TCourrier::CourrierModifier() const
{
    return (FDocument && (FDocument->isModified() || FPied->isModified())) || FEstStructureModifiee;
}

void TCourrier::MarquerEnregistre()
{
    FEstStructureModifiee = false;
    if (FDocument)
        FDocument->setModified(false);
    if (FPied)
        FPied->setModified(false);
}

void TCourrier::Actualiser()
{
    if (FDocument)
        FDocument->markContentsDirty(0, FDocument->characterCount());
}

// Toggles bold, italic or underline for a control key, at the cursor or over its selection. A
// handled key is set to null and the answer is true; otherwise the key is untouched.
bool TCourrier::GereRaccourci(QChar& AKey, QTextCursor& ACurseur) const
{
    if (AKey.isNull())
        return false;
    // A control character is its letter less 64: Ctrl+B arrives as 2, and 2 + 64 is 66, 'B'.
    const QChar lettre(char16_t(AKey.unicode() + 64));
    // The shortcut is the first letter of a translated text, so it follows the language. An empty
    // translation gives a null character, which no control letter equals.
    const auto premiere = [](QStringView ACle) {
        const QString t = Txt_(ACle);
        return t.isEmpty() ? QChar() : t.at(0).toUpper();
    };
    // Holds just the property being toggled, so that merging it leaves the font, size and other
    // styles of the selection alone.
    QTextCharFormat f;
    const QTextCharFormat actuel = ACurseur.charFormat();
    if (lettre == premiere(u"CourrierStructureRaccourciGras"))
        f.setFontWeight(actuel.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
    else if (lettre == premiere(u"CourrierStructureRaccourciItalique"))
        f.setFontItalic(!actuel.fontItalic());
    else if (lettre == premiere(u"CourrierStructureRaccourciSouligne"))
        f.setFontUnderline(!actuel.fontUnderline());
    else
        return false;
    ACurseur.mergeCharFormat(f);
    AKey = QChar();
    return true;
}

// ---- reading and writing ------------------------------------------------------------------

int32_t TCourrier::LireNumeroVersion(TStream& AStream)
{
    // Rewound before and after: the version is only peeked at, and the reader chosen from it
    // starts again from the first byte.
    AStream.SetPosition(0);
    TBinaryFormatter f(TEncodage::UTF8(), true, &AStream, false);
    int32_t version = 0;
    f.ReadLongInt(version);
    AStream.SetPosition(0);
    return version;
}

// The first entry with exactly this version reads the stream; a version with no entry gives false
// and the stream is not read.
bool TCourrier::LireSelonTable(TStream& AStream, int32_t AVersion, const std::vector<TypeLectureVersionCourrier>& ATable)
{
    for (const TypeLectureVersionCourrier& l : ATable)
        if (l.NumeroVersionATraiter == AVersion)
            return l.FctLectureVersion(AStream);
    return false;
}

bool TCourrier::LireCourrier(TStream* AStream)
{
    // Lowered before anything is checked, so it stays lowered even when the read fails.
    FEstStructureModifiee = false;
    if (!AStream)
        return false;
    const int32_t version = LireNumeroVersion(*AStream);
    if (version < VersionCourrierMin)
        return false;
    std::vector<TypeLectureVersionCourrier> table;
    // One entry for each version from the oldest accepted to the one written; a newer letter finds
    // none and is refused. The version is captured by value because the readers run after the
    // loop.
    for (int32_t v = VersionCourrierMin; v <= VersionCourrierEcrite; ++v)
        table.push_back({v, [this, v](TStream& s) { return LireVersion20x(s, v); }});
    return LireSelonTable(*AStream, version, table);
}

bool TCourrier::LireVersion20x(TStream& AStream, int32_t AVersion)
{
    AStream.SetPosition(0);
    TBinaryFormatter f(TEncodage::UTF8(), true, &AStream, false);
    // Filled apart from FStructure, so that a letter whose body is refused leaves the current
    // structure as it was.
    TypeStructureCourrier s;
    f.ReadLongInt(s.NumeroVersion);
    f.ReadLongInt(s.NumeroSousVersion);
    // A count of 0 or below is the empty label; a positive one is checked against the bytes
    // left by the formatter before anything is allocated.
    int32_t compte = 0;
    f.ReadLongInt(compte);
    if (compte > 0) {
        // ReadString reads the count itself, so the stream goes back over the 4 bytes just taken.
        AStream.Seek(-4, TSeekOrigin::soCurrent);
        f.ReadString(s.Libelle);
    }
    f.ReadLongInt(s._GenreDestinataire);
    f.ReadLongInt(s._Categorie);
    // The oldest version has no such field: reading one would shift every field after it.
    if (AVersion != VersionCourrierMin)
        f.ReadBool(s.MiseEnPage.AvecNumeroPages);
    f.ReadBool(s.MiseEnPage.AvecEnteteEtablissement);
    f.ReadBool(s.MiseEnPage.EstEnveloppeAFenetre);
    f.ReadDouble(s.DateCreation);
    f.ReadBool(s.EstModifiable);
    const bool lu = AppliquerLecture(s, AStream);
    // Tags are converted once the body is in the document, and only for a letter older than the
    // version written.
    if (lu && AVersion < VersionCourrierEcrite)
        RemplacerBalisesDepuisVersion(AVersion);
    Actualiser();
    return lu;
}

// Takes the rest of the stream as the body. Without a document, the structure alone is applied and
// the body is left unread.
bool TCourrier::AppliquerLecture(const TypeStructureCourrier& AStructure, TStream& AStream)
{
    if (!FDocument) {
        FStructure = AStructure;
        return true;
    }
    QByteArray corps(qsizetype(AStream.TailleRestante()), '\0');
    if (!corps.isEmpty())
        corps.resize(qsizetype(AStream.Read(corps.data(), corps.size())));
    // A body that is not RTF changes nothing; an empty one is an empty letter.
    if (!corps.isEmpty() && !corps.startsWith("{\\rtf"))
        return false;
    // Set only after the body is accepted, so structure and text change together.
    FStructure = AStructure;
    // Starts from default page settings, or an empty body would keep the margins of the letter
    // read before.
    FPage = TPageRtf{};
    if (corps.isEmpty()) {
        FDocument->clear();
        FPied->clear();
    } else {
        const TEntetePiedRtf pied{nullptr, FPied.get()};
        LireRtf(corps, *FDocument, {}, &FPage, &pied);
    }
    // Filling the documents marks them as modified; a letter just read must not look like one the
    // user has edited.
    FDocument->setModified(false);
    FPied->setModified(false);
    return true;
}

// The steps add up, in order: a letter of version 200 or 201 goes through both, one of version 202
// through the second alone.
void TCourrier::RemplacerBalisesDepuisVersion(int32_t ANumeroVersion)
{
    for (int32_t v = ANumeroVersion; v <= 202; ++v) {
        if (v == 201)
            RemplacerBalisesVersion201();
        if (v == 202)
            RemplacerBalisesVersion202();
    }
}

// The fields must keep the order and types that LireVersion20x reads. The letter is written in the
// current version whatever it was read from, and without a document only the header is written.
// The modified flags are left to MarquerEnregistre.
bool TCourrier::EcrireCourrier(TStream* AStream)
{
    if (!AStream)
        return false;
    FStructure.NumeroVersion = VersionCourrierEcrite;
    FStructure.NumeroSousVersion = 0;
    TBinaryFormatter f(TEncodage::UTF8(), true, AStream, false);
    f.WriteLongInt(FStructure.NumeroVersion);
    f.WriteLongInt(FStructure.NumeroSousVersion);
    f.WriteString(FStructure.Libelle);
    f.WriteLongInt(FStructure._GenreDestinataire);
    f.WriteLongInt(FStructure._Categorie);
    f.WriteBool(FStructure.MiseEnPage.AvecNumeroPages);
    f.WriteBool(FStructure.MiseEnPage.AvecEnteteEtablissement);
    f.WriteBool(FStructure.MiseEnPage.EstEnveloppeAFenetre);
    f.WriteDouble(FStructure.DateCreation);
    f.WriteBool(FStructure.EstModifiable);
    if (FDocument) {
        const QByteArray rtf = EcrireRtf(*FDocument, FPage, TEntetePiedRtf{nullptr, FPied.get()});
        f.WriteRaw(rtf.constData(), int32_t(rtf.size()));
    }
    return true;
}

// ---- merging ------------------------------------------------------------------------------

void TCourrier::InitRubriques()
{
    // The two codes are bounded first, as the structure may hold numbers outside the enumerations.
    RubriquesCourrier().Init(GenreBorne(FStructure._GenreDestinataire), CategorieBornee(FStructure._Categorie),
                             TypeMediaMessage::MM_Lettre);
}

// The order matters: the load brings in the text with its tags and the page options, the catalogue
// must know the recipient's kind before the tags are replaced, and the header choice reads the
// options just loaded. A failed load leaves the catalogue and FAvecLogo alone.
bool TCourrier::PubliposterDestinataire(TDestinataire& ADestinataire, bool AAvecLogo)
{
    if (!LireCourrierDeLettreTypeNumero(ADestinataire.NumeroSupportType()))
        return false;
    RubriquesCourrier().Init(ADestinataire.GenreDestinataireMessageConverti(),
                             CategorieBornee(ADestinataire.CategorieMessageConverti()), TypeMediaMessage::MM_Lettre);
    RubriquesCourrier().InstancierBalises(*this, &ADestinataire);
    // The header is painted on the merged letter when the run asks for it and the letter has it.
    FAvecLogo = AAvecLogo && FStructure.MiseEnPage.AvecEnteteEtablissement;
    return true;
}

// Returns true on every path, even when the tag is absent or of a kind not handled here.
bool TCourrier::ChercheEtRemplaceBalise(TRubriqueItem& ARubriqueItem)
{
    if (!FDocument)
        return true;
    const EnumTypeBalise genre = ARubriqueItem.TypeBalise();
    if (genre != EnumTypeBalise::TB_SimpleTexte && genre != EnumTypeBalise::TB_Tableau)
        return true;
    const QString balise = ARubriqueItem.BaliseAInserer();
    if (balise.isEmpty())
        return true;
    bool calcule = false;
    QString texte;
    Possede<TDefinitionTableau2D> tableau;
    QTextCursor c(FDocument);
    for (;;) {
        // The search resumes after what was just inserted, so a value that contains its own tag is
        // not replaced again and the loop ends.
        c = FDocument->find(balise, c);
        if (c.isNull())
            break;
        // The value is computed at the first occurrence only.
        if (!calcule) {
            calcule = true;
            if (genre == EnumTypeBalise::TB_SimpleTexte)
                texte = ARubriqueItem.GetValeur();
            else
                tableau = ARubriqueItem.GetValeurTableau();
        }
        if (genre == EnumTypeBalise::TB_SimpleTexte) {
            c.insertText(texte);
            continue;
        }
        // The tag goes even when there is no table to put in its place.
        c.removeSelectedText();
        if (!tableau || tableau->NbLig() < 1 || tableau->NbCol() < 1)
            continue;
        QTextTableFormat format;
        QList<QTextLength> largeurs;
        for (int col = 1; col <= tableau->NbCol(); ++col) {
            // Columns count from 1 here and widths from 0. A twip is 1/1440 inch, so 15 make a
            // pixel: 5 cm is 2835 twips, or 189 pixels. A width of 0 or less lets the column size
            // itself.
            const int cm = tableau->LargeurColonne(col - 1);
            // Twips to the document's 96-dpi pixels.
            largeurs << (cm > 0 ? QTextLength(QTextLength::FixedLength, CmEnTwips(cm) / 15.0)
                                : QTextLength(QTextLength::VariableLength, 0));
        }
        format.setColumnWidthConstraints(largeurs);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        QTextTable* t = c.insertTable(tableau->NbLig(), tableau->NbCol(), format);
        for (int l = 0; l < tableau->NbLig(); ++l)
            for (int col = 0; col < tableau->NbCol(); ++col)
                t->cellAt(l, col).firstCursorPosition().insertText(tableau->Cellule(l, col));
        // Steps out of the last cell, so that the search goes on in the text after the table.
        c = t->lastCursorPosition();
        c.movePosition(QTextCursor::NextCharacter);
    }
    return true;
}

// Returns the number of tags replaced. Text containing the tag is not searched again, as the
// cursor stands after each insertion.
int TCourrier::RemplacerTexte(const QString& ABalise, const QString& ATexte)
{
    if (!FDocument || ABalise.isEmpty())
        return 0;
    int n = 0;
    // A cursor of its own holds the edit block, which makes one undo step: the search cursor is
    // null at the end and could not close it.
    QTextCursor bloc(FDocument);
    bloc.beginEditBlock();
    QTextCursor c(FDocument);
    for (;;) {
        c = FDocument->find(ABalise, c);
        if (c.isNull())
            break;
        c.insertText(ATexte);
        ++n;
    }
    bloc.endEditBlock();
    return n;
}

// Replaces one tag by several, separated by spaces, where a name of "\r\n" stands for a new
// paragraph. The names A, "\r\n", B give tag A, a space, a paragraph break, then tag B. True when
// at least one tag was found.
bool TCourrier::RemplaceNomBalise(const QString& AOldBalise, const QStringList& ANoms)
{
    QString texte;
    const QString finLigne = QStringLiteral("\r\n");
    for (qsizetype i = 0; i < ANoms.size(); ++i) {
        if (ANoms.at(i) == finLigne) {
            // A new paragraph, as the text finder inserts it.
            texte += u'\n';
            continue;
        }
        texte += TRubriqueItem::GetBaliseAInsererSimple(ANoms.at(i));
        if (i + 1 < ANoms.size())
            texte += u' ';
    }
    return RemplacerTexte(TRubriqueItem::GetBaliseAInsererSimple(AOldBalise), texte) > 0;
}

bool TCourrier::EffaceNomBalise(const QString& AOldBalise)
{
    return RemplacerTexte(TRubriqueItem::GetBaliseAInsererSimple(AOldBalise), QString()) > 0;
}

void TCourrier::InsererEnveloppeAdresse(TRubriques* ARubriques)
{
    if (!FDocument)
        return;
    // The margins are only ever reduced, so that the address can start at its place on the page;
    // smaller ones are kept.
    FPage.MargeGauche = std::min(FPage.MargeGauche, CmEnTwips(10.9));
    FPage.MargeHaut = std::min(FPage.MargeHaut, CmEnTwips(4.4));
    // Measured from the left margin, not the page edge: with a margin of 1134 twips, 6191 - 1134
    // gives 5057. The cap above keeps it positive.
    const int32_t tab = CmEnTwips(10.92) - FPage.MargeGauche;
    TRubriques* rubriques = ARubriques ? ARubriques : RubriquesCourrier().GetRubriques();
    const TInfosEnveloppeAdresse a = rubriques ? rubriques->GetInfosEnveloppeAdresse() : TInfosEnveloppeAdresse{};

    QStringList lignes;
    // Blank lines fill the height from the top margin down to 4.42 cm: with a margin of 1134,
    // (2506 - 1134) / 229.6 is 5.97, cut to 5 lines. At the capped margin of 2494 there are none.
    const int blancs = int((CmEnTwips(4.42) - FPage.MargeHaut) / 229.606245);
    for (int i = 0; i < blancs; ++i)
        lignes << QStringLiteral(" ");
    const QString tabulation = QStringLiteral("\t");
    // Trimming avoids a leading space when the title is empty.
    lignes << tabulation + (a.Civilite + u' ' + a.Nom).trimmed() + u' ' + a.Prenom;
    // The first two address lines are kept even when empty; the third, the fourth and the country
    // take a line only when filled.
    lignes << tabulation + a.Adresse1 << tabulation + a.Adresse2;
    if (!a.Adresse3.isEmpty())
        lignes << tabulation + a.Adresse3;
    if (!a.Adresse4.isEmpty())
        lignes << tabulation + a.Adresse4;
    lignes << tabulation + a.CodePostal + u' ' + a.Ville;
    if (!a.Pays.isEmpty())
        lignes << tabulation + a.Pays;
    for (int i = 0; i < 4; ++i)
        lignes << QStringLiteral(" ");

    QTextCharFormat caracteres;
    caracteres.setFontFamilies({QStringLiteral("Arial")});
    caracteres.setFontPointSize(10);
    QTextBlockFormat paragraphe;
    paragraphe.setTabPositions({QTextOption::Tab(tab / 15.0, QTextOption::LeftTab)});

    QTextCursor c(FDocument);
    c.beginEditBlock();
    c.movePosition(QTextCursor::Start);
    // An empty paragraph before the text, which the block then fills.
    c.insertBlock();
    // Inserting the block left the cursor on the letter's text; without going back, the address
    // format would fall on its first paragraph.
    c.movePosition(QTextCursor::PreviousBlock);
    c.setBlockFormat(paragraphe);
    c.setBlockCharFormat(caracteres);
    // The first line fills the empty paragraph already there; each later one opens its own.
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            c.insertBlock(paragraphe, caracteres);
        c.insertText(lignes.at(i), caracteres);
    }
    c.endEditBlock();
    Actualiser();
}

TPeintureFiligrane TCourrier::Filigrane() const
{
    // The function reads the letter when it paints, not when it is made: later changes of options
    // show, and the letter must outlive it.
    return [this](TCanevasImp& ACanvas, int APage, int AXRes, int AYRes, bool AImpression) {
        if (EnveloppeAFenetre())
            DessineCadreAdresse(ACanvas, APage, AXRes, AYRes, AImpression);
        if (FAvecLogo)
            EcrireLogo(ACanvas, APage, AXRes, AYRes, AImpression);
    };
}

void TCourrier::EcrireLogo(TCanevasImp&, int, int, int, bool) const {}

void TCourrier::TraduireEnMhtml(TObjetMime& ADocumentMhtml, bool AExpliciterDisposition)
{
    // Runs before the conversion so that what it changes in the text is in the mail; it is called
    // even without a document, when nothing is converted.
    PreparerConversionMhtml();
    if (FDocument)
        TConvertisseurWPRichTextMhtml().Convertir(*FDocument, ADocumentMhtml, AExpliciterDisposition);
}

} // namespace orv

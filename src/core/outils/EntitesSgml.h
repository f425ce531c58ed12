#pragma once
// Character entities of SGML, XML and HTML: a two-way table between characters and named
// entities ("&amp;"), and routines that escape and decode whole texts.
//
// Character references are decimal ("&#233;") and carry whole code points up to U+10FFFF: a
// character outside the basic plane is written as one reference ("&#128512;"), never as two
// surrogate references, which XML forbids. Pairs of surrogate references written by older
// versions still decode to the right character.

#include "platform/rtl/Encodage.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace orv {

class TEntitesSgml
{
public:
    // The entities every SGML dialect shares: &quot; &amp; &lt; &gt;.
    TEntitesSgml();
    virtual ~TEntitesSgml() = default;

    // Adds the pair in both directions; a later entry for the same code or text replaces the
    // earlier one.
    void AjouterEntite(uint32_t ACode, const QString& AEntite);

    // The named entity of the code point, or its decimal reference.
    QString EntiteDuCaractere(uint32_t ACaractere) const;

    // Every named entity replaced by its decimal reference; references kept. Raises EConvertError
    // for an unterminated, unknown or invalid entity.
    QString RemplacerNomsEntitesParCodes(const QString& AChaine) const;
    // Every decimal reference whose code has a named entity replaced by it; the others kept.
    QString RemplacerCodesEntitesParNoms(const QString& AChaine) const;

    // The code of a named entity ("&lt;" -> 60); false when the table does not have it.
    bool CodeDeLEntite(const QString& AEntite, uint32_t& ACode) const;

private:
    QHash<uint32_t, QString> FDict;
    QHash<QString, uint32_t> FRevDict;
};

// The XML table: the SGML entities and &apos;.
class TEntitesXml : public TEntitesSgml
{
public:
    TEntitesXml();
};

// "&" -> "&amp;", then "<" -> "&lt;", then ">" -> "&gt;"; with `AvecGuillemets` then '"' ->
// "&quot;".
QString EchapperCaracteresXML(const QString& texte, bool AvecGuillemets);

// The text with its entities decoded. With `GarderEntitesAscii` the references of ASCII
// characters stay (as named entities where the table has one), so the result is still valid
// markup while every other character is decoded.
QString RemplacerEntitesParCaracteres(const QString& texte, const TEntitesSgml& table, bool GarderEntitesAscii);

// Every character the encoding cannot carry replaced by its entity (named when the table has
// one). A null encoding stands for the default single-byte one.
QString RemplacerCaracteresNonEncodables(const QString& texte, const TEncodage& encodage, const TEntitesSgml& table);

// Every CR LF replaced by "<br>" followed by CR LF.
QString SautsDeLigneEnHtml(const QString& texte);

} // namespace orv

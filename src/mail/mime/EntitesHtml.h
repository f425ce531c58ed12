#pragma once
// TEntitesHtml: the 252 named character entities of HTML 4.01 (the Latin-1, symbol and special
// sets), through which an HTML mail's page stays seven-bit: every character beyond ASCII is
// written as its entity, by name where it has one ("&eacute;", "&euro;"), else as its decimal
// reference ("&#349;").
//
// Threads: the shared table is made once, at its first use, and only read afterwards: any thread.

#include "core/outils/EntitesSgml.h"

namespace orv {

class TEntitesHtml : public TEntitesSgml
{
public:
    // The four of SGML and the 248 others of HTML 4.01.
    TEntitesHtml();
    // 252.
    static int NombreEntites();
};

// The table every HTML mail shares, made at its first use and freed at the end of the program.
const TEntitesHtml& DonnerEntitesHtml();

// The text with every character beyond ASCII replaced by its HTML entity; the ASCII characters,
// markup included, unchanged.
QString EncoderEnAsciiHtml(const QString& ATexte);

} // namespace orv

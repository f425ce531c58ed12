#pragma once
// Limits shared by the readers of files that come from outside the program (option files,
// property trees, settings, language modules, serialised documents), and the checks that go
// with them. docs/architecture.md ("Hostile input") lists every limit of the readers.
//
//   if (!VerifierProfondeurXML(octets, ProfondeurMaxArbres, &erreur))
//       ...   // refused before a document object is built from the bytes

#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace orv {

// The deepest tree any reader accepts: the nesting of levels and the segments of dotted names
// ("a.b.c" is three levels) counted together. Trees of the program are a few levels deep; the
// limit keeps every walk of a tree (reading, copying, writing, freeing) within a small stack.
inline constexpr int ProfondeurMaxArbres = 256;

// Whether ANombre records of ATaille bytes each lie within the AReste bytes left. Both values
// come from the file: the count is compared with the bytes left divided by the size, in unsigned
// arithmetic, and never multiplied by it (two values near 2^32 overflow a signed 64-bit
// product). Once true, ANombre * ATaille is at most AReste.
constexpr bool EnregistrementsDansLeReste(uint64_t ANombre, uint64_t ATaille, int64_t AReste)
{
    return AReste >= 0 && (ATaille == 0 || ANombre <= uint64_t(AReste) / ATaille);
}

// Levels an XML document may hold above the property tree it carries: its document element and
// the containers the program writes around a tree. The bytes of a document are checked against
// ProfondeurMaxArbres plus these, so that a tree at the limit, once written, is read again.
inline constexpr int ProfondeurEnveloppeXML = 8;
inline constexpr int ProfondeurMaxDocumentXML = ProfondeurMaxArbres + ProfondeurEnveloppeXML;

// Number of levels a dotted name spans: its "." plus one.
int NiveauxDuNom(QStringView ANom);

// Scans an XML document with a streaming reader and refuses it when an element lies deeper than
// AProfondeurMax (the document element is level 1). A document object is built and freed
// recursively: it must not be built from such a document. A document the scanner cannot read
// further is not refused here: the parser that comes next reports it.
TStatut VerifierProfondeurXML(const QByteArray& ADocument, int AProfondeurMax);

// The bytes with every sequence that is not valid UTF-8 replaced by U+FFFD (EF BF BD). The
// numbers of the lines (from 1) that held one go to ALignes, each once. Valid text comes back
// unchanged.
QByteArray RemplacerUtf8Invalide(const QByteArray& AOctets, QList<int>* ALignes = nullptr);

} // namespace orv

#pragma once
// IMondeModelesImpression: what the templates page asks outside itself, handed to its
// constructor: the open base's print formats (table and operations) and the folder of the
// templates' files; the access, the question and alert boxes and the in-place input are the
// host's (IHoteEcran). The program answers it over the open base (app/mondes/personnalisation);
// tests over a small base with a print-format service of their own.
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"

#include <QString>

namespace orv {

class TFormatsImpression;
class TXiFormatImpression;

// The access is read when the page is made.
struct IMondeModelesImpression : IHoteEcran
{
    // Both outlive the page.
    virtual TXiFormatImpression& TableFormats() = 0;
    virtual TFormatsImpression& Formats() = 0;
    // The folder where the base keeps the templates' files.
    virtual QString DossierModeles() = 0;
};

} // namespace orv

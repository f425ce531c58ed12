#pragma once
// The PDF files' second pass over libqpdf: the author and the producer written into the
// document's information, and the protection against modification. Its interface holds
// standard types only, so that its source includes libqpdf and nothing of the project.

#include <cstddef>
#include <string>

namespace orv {

struct TParametresPasseFinalePDF
{
    std::string Auteur;
    // Not modifiable: the document is encrypted with the owner password below and no user
    // password, printable or not as asked.
    bool Modifiable = true;
    bool Imprimable = true;
    std::string MotDePasseProprietaire;
};

// The document written again; raises libqpdf's exceptions (std::exception) when it cannot read
// or write it.
std::string PasseFinalePDF(const char* APdf, size_t ATaille, const TParametresPasseFinalePDF& AParametres);

} // namespace orv

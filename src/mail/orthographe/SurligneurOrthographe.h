#pragma once
// TSurligneurOrthographe: live spell checking of a rich-text document. Each paragraph is checked
// as it is laid out and its misspelt words get a red wavy underline, drawn over the text but not
// part of its formats (the RTF and the printed pages do not carry it). The merge tags of the
// letter's catalogue, which the highlighter keeps, are never underlined.
//
//   auto* s = new TSurligneurOrthographe(editeur->document(), DonnerCorrecteurOrthographique());
//   s->SetBalisesIgnorees(catalogue.ConstruireBaliseIgnore());
//
// Threads: the user-interface thread.

#include "platform/rtl/Possede.h"

#include <QSyntaxHighlighter>

namespace orv {

class TBaliseIgnore;
class TModuleCorrecteurOrthographique;

class TSurligneurOrthographe : public QSyntaxHighlighter
{
public:
    TSurligneurOrthographe(QTextDocument* ADocument, const TModuleCorrecteurOrthographique& AModule);
    ~TSurligneurOrthographe() override;

    void SetBalisesIgnorees(Possede<TBaliseIgnore> AIgnore);
    const TBaliseIgnore* BalisesIgnorees() const { return FIgnore.get(); }
    // Off: nothing underlined. Either way the document is checked again.
    void SetActif(bool AActif);
    bool Actif() const { return FActif; }

protected:
    void highlightBlock(const QString& ATexte) override;

private:
    const TModuleCorrecteurOrthographique& FModule;
    Possede<TBaliseIgnore> FIgnore;
    bool FActif = true;
};

} // namespace orv

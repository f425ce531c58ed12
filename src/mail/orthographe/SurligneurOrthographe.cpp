/*
 * Qt calls highlightBlock for a paragraph that needs formatting; it asks the spelling module for
 * the misspelt ranges and underlines them. Both setters store their value first and then
 * rehighlight the document, so that the underlines already drawn follow the change.
 */
#include "mail/orthographe/SurligneurOrthographe.h"

#include "mail/orthographe/ModuleCorrecteurOrthographique.h"
#include "mail/rubriques/BaliseIgnore.h"

#include <QTextCharFormat>

namespace orv {

TSurligneurOrthographe::TSurligneurOrthographe(QTextDocument* ADocument, const TModuleCorrecteurOrthographique& AModule)
    : QSyntaxHighlighter(ADocument), FModule(AModule)
{
}

TSurligneurOrthographe::~TSurligneurOrthographe() = default;

void TSurligneurOrthographe::SetBalisesIgnorees(Possede<TBaliseIgnore> AIgnore)
{
    FIgnore = std::move(AIgnore);
    rehighlight();
}

void TSurligneurOrthographe::SetActif(bool AActif)
{
    FActif = AActif;
    rehighlight();
}

void TSurligneurOrthographe::highlightBlock(const QString& ATexte)
{
    if (!FActif)
        return;
    QTextCharFormat faute;
    faute.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    faute.setUnderlineColor(QColor(Qt::red));
    // Debut and Longueur count from the start of this block's text, as setFormat expects.
    for (const TMotFautif& m : FModule.MotsFautifs(ATexte, FIgnore.get()))
        setFormat(m.Debut, m.Longueur, faute);
}

} // namespace orv

#include "storage/referentiel/EchecsArticlesInitiaux.h"

#include "runtime/traduction/Dictionnaire.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Format.h"
#include "storage/referentiel/Messages.h"

#include <exception>

namespace orv {

void TEchecsArticlesInitiaux::Noter(const QString& AArticle)
{
    FEchecs.append(Format(stockagereferentiel::MsgCreationArticleInitial,
                          {AArticle, base::MessageDeException(std::current_exception())}));
}

void TEchecsArticlesInitiaux::Signaler() const
{
    if (FEchecs.isEmpty())
        return;
    throw EExceptionNet(Format(stockagereferentiel::MsgArticlesInitiauxNonCrees, {FEchecs.join(QStringLiteral(" ; "))}));
}

QString TexteOuDefaut(const char16_t* ACle, const QString& ADefaut)
{
    const QString texte = Txt_(QStringView(ACle));
    return texte.isEmpty() ? ADefaut : texte;
}

} // namespace orv

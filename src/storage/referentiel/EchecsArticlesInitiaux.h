#pragma once
// The failures of one initial-articles manager: each creation that fails is noted with the
// article it concerned, the others go on, and the manager raises them as one error at the end,
// which the base reports with the other failures of its initial articles.
//
//   TEchecsArticlesInitiaux echecs;
//   try { service->Creer(nom, numero); } catch (...) { echecs.Noter(nom); }
//   echecs.Signaler();

#include <QString>
#include <QStringList>

namespace orv {

class TEchecsArticlesInitiaux
{
public:
    // Notes the exception being handled as the failure of AArticle.
    void Noter(const QString& AArticle);
    bool EstVide() const { return FEchecs.isEmpty(); }
    // Raises EExceptionNet naming every failure; nothing when none.
    void Signaler() const;

private:
    QStringList FEchecs;
};

// Txt_(ACle), or ADefaut when the language file holds no text for the key.
QString TexteOuDefaut(const char16_t* ACle, const QString& ADefaut);

} // namespace orv

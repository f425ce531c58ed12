/*
 * Finds untested operations by looking their expected test names up in a set.
 */
#include "selftest/services/DescripteurServiceTeste.h"

#include "selftest/services/Messages.h"

namespace orv {

QStringList TestsManquants(const TDescripteurServiceTeste& AService, const std::set<QString>& AMethodes)
{
    const QString tester = QStringLiteral("Tester");
    QStringList manquants;
    for (const QString& operation : AService.Operations) {
        bool teste = AMethodes.contains(tester + operation);
        // CreerTableau is sought as TesterCreerTableau, then as TesterCreer; the removal works on
        // a copy, so the report keeps the full name.
        if (!teste && operation.contains(QStringLiteral("Tableau")))
            teste = AMethodes.contains(tester + QString(operation).remove(QStringLiteral("Tableau")));
        if (!teste)
            manquants << QString::fromUtf8(MessagesTestService::TestManquant) + AService.Nom + QStringLiteral("->") + operation;
    }
    return manquants;
}

} // namespace orv

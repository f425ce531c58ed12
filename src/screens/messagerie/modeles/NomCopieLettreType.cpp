/*
 * Builds a copy's file name by counting, among the neighbouring names, the copies exactly one
 * prefix level deeper than the source. Both functions read the prefix from the translations, so
 * the depth depends on the loaded language.
 */
#include "screens/messagerie/modeles/NomCopieLettreType.h"

#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

namespace {

QString PrefixeCopie() { return Txt_(u"SupAffCourrierCopiePrefixe"); }

} // namespace

int32_t ProfondeurCopieLettreType(const QString& ANom)
{
    const QString prefixe = PrefixeCopie();
    const qsizetype longueur = prefixe.trimmed().size();
    // The trimmed length divides below, so a missing or blank prefix must leave here with depth 0.
    if (prefixe.isEmpty() || longueur == 0)
        return 0;
    QString sans = ANom;
    sans.remove(prefixe);
    return int32_t((ANom.size() - sans.size()) / longueur);
}

TypeNomCopieLettreType NomCopieLettreType(const QString& ALibelle, const std::vector<QString>& ANomsVoisins)
{
    const QString source = ALibelle + QStringLiteral(".COU");
    const QString prefixe = PrefixeCopie();
    const int32_t profondeur = ProfondeurCopieLettreType(ALibelle);
    TypeNomCopieLettreType r;
    int32_t copies = 0;
    for (const QString& nom : ANomsVoisins) {
        if (!nom.contains(source))
            continue;
        if (nom == source)
            r.SourceTrouvee = true;
        else if (!prefixe.isEmpty() && nom.startsWith(prefixe) && ProfondeurCopieLettreType(nom) == profondeur + 1)
            ++copies;
    }
    // With "Copie de Avis.COU" already among the names, copies is 1 and i is 2, giving "Copie 2 de
    // Avis.COU".
    const int32_t i = 1 + copies;
    r.NomFichier = i < 2 ? Format(Txt_(u"SupAffCourrierCopieDe"), {source})
                         : Format(Txt_(u"SupAffCourrierNiemeCopieDe"), {i, source});
    return r;
}

} // namespace orv

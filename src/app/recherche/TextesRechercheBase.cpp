/*
 * Gives the search screen its texts by key, with a built-in French text to fall back on. Texte
 * finds the key's French text in the table and hands it to TxtOuDefaut as the default; the failure
 * message goes through Texte as well, so its wording follows the same path.
 */
#include "app/recherche/TextesRechercheBase.h"

#include "platform/rtl/RefusCumules.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <array>
#include <utility>

namespace orv::recherche {

namespace {

// The screen's own texts, each under its key.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 24> KTextesParDefaut{{
    {u"EcrRechercheBaseRechercheDeBase", u"Rechercher une base"},
    {u"EcrRechercheBaseVerrouillageAutoInactif", u"Verrouillage automatique inactif"},
    {u"EcrRechercherBaseRechFichiers", u"Rechercher des fichiers"},
    {u"SupConstNom", u"Nom"},
    {u"SupConstDans", u"dans"},
    {u"EcrRechercherBase", u"Base"},
    {u"EcrRechercherBaseArreter", u"Arrêter"},
    {u"EcrRechercherBaseResultats", u"Résultats"},
    {u"EcrRechercherBaseOuvrirFichier", u"Ouvrir le fichier"},
    {u"SupConstAnnuler", u"Annuler"},
    {u"EcrRechercherBaseDansDossier", u"Dans le dossier"},
    {u"EcrRechercherBaseTaille", u"Taille"},
    {u"EcrRechercherBaseModifie", u"Modifié le"},
    {u"EcrRechercherBaseComboRech1", u"*.orv (bases Orvanel)"},
    {u"EcrRechercherBaseComboRech2", u"*.orv;*.smp (toutes les bases)"},
    {u"EcrRechercherBaseComboRech3", u"*.smp (bases de l'ancien format)"},
    {u"EcrRechercherBaseFichiersTrouves", u"fichier(s) trouvé(s),"},
    {u"EcrRechercherBaseDossiersParcourus", u"dossier(s) parcouru(s)"},
    {u"EcrRechercherBaseDossiersParcourusStop", u"dossier(s) parcouru(s) : recherche arrêtée"},
    {u"SupConstKo1", u"Ko"},
    {u"EcrRechercherBaseDans", u"Rechercher dans le dossier"},
    {u"SupConstValider", u"Valider"},
    {u"EcrRechercherBaseEcraser", u"Voulez-vous supprimer définitivement ce fichier ?"},
    {u"EcrRechercherBaseEchecSuppression", u"Impossible de supprimer le fichier :"},
}};

} // namespace

QString Texte(QStringView ACle)
{
    // The keys are compared exactly, letter case included, and the first match ends the scan. A
    // new text therefore needs its own entry in the table.
    for (const auto& [cle, texte] : KTextesParDefaut)
        if (ACle == QStringView(cle))
            return TxtOuDefaut(ACle, QString::fromUtf16(texte));
    // A key absent from the table is still looked up, but with an empty default.
    return TxtOuDefaut(ACle, QString());
}

QString MsgSuppressionImpossible(const QString& AChemin, const QString& ARaison)
{
    // The path goes on a line of its own below the sentence, which ends in a colon; ARaison is
    // joined by TexteAvecRaison.
    return TexteAvecRaison(Texte(u"EcrRechercherBaseEchecSuppression") + QStringLiteral("\r\n") + AChemin, ARaison);
}

} // namespace orv::recherche

#include "screens/listes/etudiants/ColonnesEleve.h"

#include <array>

namespace orv {

namespace {

const std::array<const char*, NombreColonnesEleve> NomsColonnesEleve = {
    "ColEleveBidon",        "ColEleveNom",          "ColElevePrenom",
    "ColEleveNaissance",    "ColEleveSexe",         "ColEleveClasse",
    "ColEleveTD",           "ColEleveOption",       "ColEleveMajeur",
    "ColEleveNoNation",     "ColEleveFamille",      "ColEleveGroupes",
    "ColEleveProprietaire", "ColEleveProfil",       "ColEleveNbJoursPresent",
    "ColElevePresents",     "ColEleveVisible",      "ColElevePubliable",
    "ColEleveEmail",        "ColEleveMotDePasse",   "ColEleveIdentifiant",
    "ColEleveIdentifiantCAS", "ColEleveIdentifiantConnexion", "ColEleveSMS",
    "ColEleveCivilite",     "ColEleveDateEntree",   "ColEleveDateSortie",
};

} // namespace

QString NomColonneEleve(TypeColonneEleve AColonne)
{
    const auto i = size_t(AColonne);
    return i < NomsColonnesEleve.size() ? QString::fromLatin1(NomsColonnesEleve[i]) : QString();
}

bool ColonneEleveDeNom(const QString& ANom, TypeColonneEleve& AColonne)
{
    for (size_t i = 0; i < NomsColonnesEleve.size(); ++i)
        if (ANom == QLatin1String(NomsColonnesEleve[i])) {
            AColonne = TypeColonneEleve(i);
            return true;
        }
    return false;
}

TypeColonneEleve ColonneTriEleveDeNom(const QString& ANom, int32_t ANiveau)
{
    TypeColonneEleve colonne = ANiveau == 1 ? TypeColonneEleve::ColEleveNom : TypeColonneEleve::ColElevePrenom;
    (void)ColonneEleveDeNom(ANom, colonne);
    return colonne;
}

} // namespace orv

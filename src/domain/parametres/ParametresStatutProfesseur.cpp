/*
 * Resets, edits, copies and exports the settings block. An edit command carries an identifier and
 * one unnamed integer and ends in the same setter as a direct call, so both routes pass through
 * ModifierChamp. Export takes two calls that share one list of column names: GetInfosStructure
 * declares the columns, then GetValeursStructure looks each one up by name and fills it. The two
 * Ancien fields take part in reset and copy only.
 */
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "platform/rtl/Possede.h"

#include <iterator>

namespace orv {

// Repeats the member initialisers of the header, so a default changed there must be changed here
// too. In centihours, 18450 is 184.5 hours and 143500 is 1435 hours.
void TParametresStatutProfesseur::Initialiser()
{
    FNbMoisParDefaut = 12;
    FT3Min = 18450;
    FCycleT1 = 3;
    FSeuilHSS = 3500;
    FMaxHSS = 300;
    FSeuilHSA = 143500;
    FMaxHSA = 13000;
    FAncienApportEnAnnuel = true;
    FAncienApportParDefautProfesseur = 0;
}

// True means the identifier is known, not that the value changed: a command carrying the value
// already held also returns true.
bool TParametresStatutProfesseur::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                              const TDictionnaireParametres& AParametres)
{
    switch (AIdentifiantMethode) {
    case cModifNbMoisParDefaut: SetNbMoisParDefaut(AParametres.GetInteger(QString())); break;
    case cModifT3MinParDefaut: SetT3MinParDefaut(AParametres.GetInteger(QString())); break;
    case cModifCycleT1: SetCycleT1(AParametres.GetInteger(QString())); break;
    case cModifSeuilHSS: SetSeuilHSS(AParametres.GetInteger(QString())); break;
    case cModifMaxHSS: SetMaxHSS(AParametres.GetInteger(QString())); break;
    case cModifSeuilHSA: SetSeuilHSA(AParametres.GetInteger(QString())); break;
    case cModifMaxHSA: SetMaxHSA(AParametres.GetInteger(QString())); break;
    default: return false;
    }
    return true;
}

void TParametresStatutProfesseur::Assign(const TParametresBase& ASource)
{
    // A source of another type leaves the whole block as it was. The copy writes the fields
    // directly instead of going through ModifierChamp.
    const auto* s = dynamic_cast<const TParametresStatutProfesseur*>(&ASource);
    if (!s)
        return;
    FNbMoisParDefaut = s->FNbMoisParDefaut;
    FT3Min = s->FT3Min;
    FCycleT1 = s->FCycleT1;
    FSeuilHSS = s->FSeuilHSS;
    FMaxHSS = s->FMaxHSS;
    FSeuilHSA = s->FSeuilHSA;
    FMaxHSA = s->FMaxHSA;
    FAncienApportEnAnnuel = s->FAncienApportEnAnnuel;
    FAncienApportParDefautProfesseur = s->FAncienApportParDefautProfesseur;
}

namespace {
// Position matters: entry i names the column that receives valeurs[i] in GetValeursStructure.
const char* const ColonnesStatutEns[] = {"NBMOISPARDEFAUT", "T3MIN", "CYCLET1", "SEUILHSS",
                                         "MAXHSS",          "SEUILHSA", "MAXHSA"};
} // namespace

bool TParametresStatutProfesseur::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_STATUTENS"));
    for (const char* nom : ColonnesStatutEns)
        AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QLatin1String(nom)));
    return true;
}

void TParametresStatutProfesseur::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    // Same order as ColonnesStatutEns. This array sets the loop bound, so a value added here needs
    // its column name added there, or the loop reads past the names.
    const int32_t valeurs[] = {FNbMoisParDefaut, FT3Min, FCycleT1, FSeuilHSS, FMaxHSS, FSeuilHSA, FMaxHSA};
    for (size_t i = 0; i < std::size(valeurs); ++i)
        AChamps.GetChamp(QLatin1String(ColonnesStatutEns[i]))->SetValeur(valeurs[i]);
}

// The meta-classes of the classes of ParametresStatutProfesseur.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresStatutProfesseur, TParametresBaseOV)

} // namespace orv

/*
 * Keeps the rules for moving between sites: it computes default breaks from the time grid, sends
 * each change as a numbered command and replays such commands. The setters go through
 * ModifierChamp, and TraiterCommandeModification calls the same setters after checking the numbers
 * it receives. Initialiser and Assign write the fields directly and so send nothing. The last two
 * methods describe the SQL record and fill it, and must agree on the column names.
 */
#include "timetable/parametres/ParametresSite.h"

#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

QString GenreActivationEnChaine(TypeGenreActivation AValeur)
{
    switch (AValeur) {
    case TypeGenreActivation::Aucune: return QStringLiteral("Aucune");
    case TypeGenreActivation::ToutMoment: return QStringLiteral("ToutMoment");
    case TypeGenreActivation::SurPauses: return QStringLiteral("SurPauses");
    }
    return QString();
}

TParametresSite::TParametresSite(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

// Reads the grid, so FParametresTemps must point to one before the call, through the constructor
// or SetParametresTemps.
void TParametresSite::Initialiser()
{
    const uint32_t pj = FParametresTemps->FPlacesParJour;
    FActivation = TypeGenreActivation::Aucune;
    for (bool& a : FPauseActivation)
        a = false;
    FPausePosition[0] = 1;
    // The second break is at mid-day but never before place 3. The third is computed from it, so
    // the order of these lines matters, and it always lies at least two places later. With 20
    // places a day they are 10 and max(13, 20) - 1 = 19; with 4 places they are 3 and max(6, 4) -
    // 1 = 5.
    FPausePosition[1] = std::max<uint32_t>(3, pj / 2);
    FPausePosition[2] = std::max<uint32_t>(FPausePosition[1] + 3, pj) - 1;
    FMaxChangementProf = 3;
    FMaxChangementEleves = 3;
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur)
{
    // ModifierChamp gets the field, the new value, the command number and a function that builds
    // the command's parameters. The parameter names used there must be those
    // TraiterCommandeModification reads. Setting the value already stored sends no command.
    ModifierChamp(FActivation, AValeur, cModifGenreActivation,
                  [&] { return QList<IPtr<ICustomParametre>>{MakeCardinal(uint32_t(AValeur), QString())}; });
}

// APause counts from 1 while the array counts from 0. The range is the caller's duty: the public
// setters pass 1, 2 or 3, and the replay checks the number first.
void TParametresSite::SetPauseActivation(int32_t APause, bool AValeur)
{
    ModifierChamp(FPauseActivation[APause - 1], AValeur, cModifPauseActivation, [&] {
        return QList<IPtr<ICustomParametre>>{MakeCardinal(uint32_t(APause), QStringLiteral("PAU")),
                                             MakeBoolean(AValeur, QStringLiteral("ACT"))};
    });
}

void TParametresSite::SetPausePosition(int32_t APause, uint32_t AValeur)
{
    ModifierChamp(FPausePosition[APause - 1], AValeur, cModifPausePosition, [&] {
        return QList<IPtr<ICustomParametre>>{MakeCardinal(uint32_t(APause), QStringLiteral("PAU")),
                                             MakeCardinal(AValeur, QStringLiteral("POS"))};
    });
}

void TParametresSite::SetMaxChangements(uint32_t AGenre, uint32_t AValeur)
{
    // Any AGenre other than 0 would reach the students' field, which is why the replay lets only 0
    // and 1 through.
    ModifierChamp(AGenre == 0 ? FMaxChangementProf : FMaxChangementEleves, AValeur, cModifMaxChangements, [&] {
        return QList<IPtr<ICustomParametre>>{MakeCardinal(AGenre, QStringLiteral("GRES")),
                                             MakeCardinal(AValeur, QStringLiteral("MAX"))};
    });
}

// The result tells whether the command number is known, not whether something changed: a known
// command with an invalid break, kind or mode is ignored and still returns true. Only an unknown
// number returns false.
bool TParametresSite::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                  const TDictionnaireParametres& AParametres)
{
    switch (AIdentifiantMethode) {
    case cModifGenreActivation: {
        const uint32_t genre = AParametres.GetCardinal(QString());
        // A mode that does not exist comes from a damaged command: nothing to apply.
        if (genre <= uint32_t(TypeGenreActivation::SurPauses))
            SetGenreActivation(TypeGenreActivation(genre));
        break;
    }
    case cModifPauseActivation:
    case cModifPausePosition: {
        const uint32_t pause = AParametres.GetCardinal(QStringLiteral("PAU"));
        // Must come before the setters, which index the arrays with pause - 1: 0 or 4 would fall
        // outside the three entries.
        if (pause < 1 || pause > uint32_t(NombrePauses))
            return true;
        if (AIdentifiantMethode == cModifPauseActivation)
            SetPauseActivation(int32_t(pause), AParametres.GetBoolean(QStringLiteral("ACT")));
        else
            SetPausePosition(int32_t(pause), AParametres.GetCardinal(QStringLiteral("POS")));
        break;
    }
    case cModifMaxChangements: {
        const uint32_t genre = AParametres.GetCardinal(QStringLiteral("GRES"));
        if (genre <= 1)
            SetMaxChangements(genre, AParametres.GetCardinal(QStringLiteral("MAX")));
        break;
    }
    default: return false;
    }
    return true;
}

void TParametresSite::Assign(const TParametresBase& ASource)
{
    // A source of another class, or the object itself, leaves everything as it is. The grid
    // pointer is not copied, so the target stays tied to its own grid.
    const auto* s = dynamic_cast<const TParametresSite*>(&ASource);
    if (!s || s == this)
        return;
    FActivation = s->FActivation;
    for (int32_t i = 0; i < NombrePauses; ++i) {
        FPauseActivation[i] = s->FPauseActivation[i];
        FPausePosition[i] = s->FPausePosition[i];
    }
    FMaxChangementProf = s->FMaxChangementProf;
    FMaxChangementEleves = s->FMaxChangementEleves;
}

// Declares 1 + 3 x 2 + 2 = 9 columns, with activation and position side by side for each break.
// The mode is a text column because its name is stored, not its number.
bool TParametresSite::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_SITE"));
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("ACTIVATION"), 50));
    for (int32_t n = 1; n <= NombrePauses; ++n) {
        AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("PAUSE%1ACTIVATION").arg(n)));
        AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("PAUSE%1POSITION").arg(n)));
    }
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("MAXCHANGEMENTPROF")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("MAXCHANGEMENTELEVES")));
    return true;
}

// Looks each column up by name, so a column renamed in GetInfosStructure has to be renamed here
// too. The record number is not used, as there is a single record.
void TParametresSite::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    AChamps.GetChamp(QStringLiteral("ACTIVATION"))->SetValeur(GenreActivationEnChaine(FActivation));
    for (int32_t n = 1; n <= NombrePauses; ++n) {
        AChamps.GetChamp(QStringLiteral("PAUSE%1ACTIVATION").arg(n))->SetValeur(FPauseActivation[n - 1]);
        AChamps.GetChamp(QStringLiteral("PAUSE%1POSITION").arg(n))->SetValeur(FPausePosition[n - 1]);
    }
    AChamps.GetChamp(QStringLiteral("MAXCHANGEMENTPROF"))->SetValeur(FMaxChangementProf);
    AChamps.GetChamp(QStringLiteral("MAXCHANGEMENTELEVES"))->SetValeur(FMaxChangementEleves);
}

// The meta-classes of the classes of ParametresSite.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresSite, TParametresBaseOV)

} // namespace orv
